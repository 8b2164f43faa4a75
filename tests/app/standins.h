#pragma once
// Small stand-ins for windows that other parts of the program build, registered
// only while the real window class is not part of the program: the three main
// windows (a page panel of ten pages, the two one-shot timers of Set One, Close
// Window closing them) and plain tool windows.

#include <QHash>
#include <QStackedWidget>

#include <functional>

#include "kit/forms.h"
#include "kit/timer.h"
#include "kit/window.h"

namespace apptest {

inline QHash<QString, int>& opens() {
    static QHash<QString, int> counts;
    return counts;
}

// Runs when a stand-in window opens (tests look at what it finds then).
inline std::function<void(kit::Window*)>& onOpen() {
    static std::function<void(kit::Window*)> hook;
    return hook;
}

class StandInWindow : public kit::Window {
  public:
    explicit StandInWindow(const QString& name, bool closes = true) : kit::Window(name) {
        setFormSize(400, 300);
        if (closes)
            bindMenu(QStringLiteral("FileCloseWindow"), [this] {
                close();
                return false;
            });
        else
            bindMenu(QStringLiteral("FileCloseWindow"), [this] {
                setVisible(false);
                return false;
            });
    }
    void open() override {
        ++opens()[objectName()];
        if (onOpen())
            onOpen()(this);
    }
};

class StandInMain : public StandInWindow {
  public:
    explicit StandInMain(const QString& name) : StandInWindow(name) {
        kit::build(content(), {kit::pages("PagePanel1", 0, 0, 400, 300, 10)});
        new kit::Timer(this, QStringLiteral("morvanewait"), 0, 10);
        new kit::Timer(this, QStringLiteral("superwait"), 0, 10);
    }
};

inline void registerStandIn(const QString& name, bool closes = true) {
    if (!kit::isRegistered(name))
        kit::registerWindow(name, [name, closes] { return new StandInWindow(name, closes); });
}

// Returns true when the stand-ins are used (the real main windows are not part of
// the program yet).
inline bool registerMainStandIns() {
    static bool standIns = !kit::isRegistered(QStringLiteral("mainwindow1"));
    for (const char* n : {"mainwindow1", "mainwindow2", "mainwindow3"}) {
        const QString name = QLatin1String(n);
        if (!kit::isRegistered(name))
            kit::registerWindow(name, [name] { return new StandInMain(name); });
    }
    return standIns;
}

inline QStackedWidget* pagePanel(kit::Window* w) {
    return w ? w->findChild<QStackedWidget*>(QStringLiteral("PagePanel1")) : nullptr;
}

}  // namespace apptest
