#pragma once
// Clear all Fields: empties the formula fields of the visible main windows. Each
// set registers how its window's fields are cleared (its input and result fields
// emptied, its constants fields given back their form texts).

#include <QString>

#include <functional>

namespace kit {
class Window;
}

namespace app {

using FieldClearer = std::function<void(kit::Window*)>;
// Registers the clearer of a main window ("mainwindow1", "mainwindow2", "mainwindow3").
void setFieldClearer(const QString& window, FieldClearer clearer);

// References mainwindow1, mainwindow2 and mainwindow3 in this order and clears the
// fields of each one that is visible.
void clearAllFields();

}  // namespace app
