/*
 * Clears the first visible main window by looking up, under that window's name, the function that
 * setFieldClearer stored in one shared table, and calling it with the window.
 */
#include "app/clearall.h"

#include <QHash>
#include <QPointer>

#include "kit/forms.h"
#include "kit/window.h"

namespace app {
namespace {
QHash<QString, FieldClearer>& clearers() {
    static QHash<QString, FieldClearer> c;
    return c;
}
}  // namespace

void setFieldClearer(const QString& window, FieldClearer clearer) {
    // A second registration under the same name replaces the first.
    clearers().insert(window, std::move(clearer));
}

FieldClearer fieldClearer(const QString& window) {
    return clearers().value(window);
}

void clearAllFields() {
    for (const char* name : {"mainwindow1", "mainwindow2", "mainwindow3"}) {
        const QString key = QLatin1String(name);
        kit::Window* w = kit::existing(key);
        if (!w || !w->isVisible())
            continue;
        if (const FieldClearer clear = fieldClearer(key))
            clear(w);
        // The search ends here even when the visible window has no clearer, so a later one is not
        // cleared in its place.
        return;
    }
}

void clearFields(kit::Window* window, const QStringList& emptying,
                 const std::vector<std::pair<QString, QString>>& restores) {
    // A change handler runs inside each write; should one close the window, stop.
    const QPointer<kit::Window> alive(window);
    for (const QString& name : emptying) {
        if (!alive)
            return;
        kit::setText(window, name, QString());
    }
    // Restored last, so a handler run by the emptying cannot overwrite these texts.
    for (const auto& [name, text] : restores) {
        if (!alive)
            return;
        kit::setText(window, name, text);
    }
}

}  // namespace app
