#pragma once
// Clear all Fields: empties the formula fields of the first visible main window.
// Each set registers how its window's fields are cleared (its input and result
// fields emptied, its constants fields given back their form texts).

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace kit {
class Window;
}

namespace app {

using FieldClearer = std::function<void(kit::Window*)>;
// Registers the clearer of a main window ("mainwindow1", "mainwindow2", "mainwindow3").
void setFieldClearer(const QString& window, FieldClearer clearer);
// The clearer registered for a main window (empty when none).
FieldClearer fieldClearer(const QString& window);

// Looks at the main windows that exist, in the order Set One, Set Two, Set Three,
// and clears the first one that is visible. A closed window is not made again: the
// user cannot be working in it.
void clearAllFields();

// The clearing block every set uses: empties each field of `emptying` in order
// (each write is an ordinary change: the field's change handler runs inside it),
// then writes each (name, text) of `restores`. Fields are reached by name, so a
// page not built yet is built first and ends as a built one would.
void clearFields(kit::Window* window, const QStringList& emptying,
                 const std::vector<std::pair<QString, QString>>& restores);

}  // namespace app
