#include "app/clearall.h"

#include <QHash>

#include "kit/window.h"

namespace app {
namespace {
QHash<QString, FieldClearer>& clearers() {
    static QHash<QString, FieldClearer> c;
    return c;
}
}  // namespace

void setFieldClearer(const QString& window, FieldClearer clearer) {
    clearers().insert(window, std::move(clearer));
}

void clearAllFields() {
    for (const char* name : {"mainwindow1", "mainwindow2", "mainwindow3"}) {
        const QString key = QLatin1String(name);
        kit::Window* w = kit::window(key);  // a closed main window comes back, visible
        if (!w || !w->isVisible())
            continue;
        if (const auto it = clearers().constFind(key); it != clearers().constEnd() && *it)
            (*it)(w);
    }
}

}  // namespace app
