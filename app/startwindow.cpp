#include "app/startwindow.h"

#include <QGuiApplication>

#include "app/preferences.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/timer.h"

namespace app {

StartWindow::StartWindow() : FadeWindow(QStringLiteral("splashscreen"), false) {
    setWindowTitle(QStringLiteral("Untitled"));
    // A plain frame with no title bar; the backdrop fills the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The start window alone never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFormSize(999, 582);
    kit::build(content(), {kit::canvas("backdrop", 0, 0, 999, 582).pic(QStringLiteral("kvr_v7"))});
    setPlacement(Placement::ScreenCentre);
    timer_ = new kit::Timer(this, QStringLiteral("Timer1"), 2, 2000, [this] { timerAction(); });
}

void StartWindow::timerAction() {
    setVisible(false);
    timer_->setMode(0);
}

void StartWindow::open() {
    // The options are in place before any main window is created: their Open
    // handlers read them.
    loadPreferencesAtStartup();
    if (kit::Window* one = kit::window(QStringLiteral("mainwindow1")))
        one->setVisible(true);
    for (const char* name : {"mainwindow2", "mainwindow3"}) {
        if (kit::Window* w = kit::window(QLatin1String(name))) {
            w->show();
            w->hide();
        }
    }
    // Over Set One, so that the fade-out is seen once the event loop draws.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    fadeOut();
}

void finishStartWindow() {
    if (auto* start = kit::existing<StartWindow>(QStringLiteral("splashscreen"))) {
        start->finishFade();
        if (start->timer()->mode() != 0)
            start->timer()->fire();
    }
}

}  // namespace app

KIT_REGISTER_WINDOW("splashscreen", app::StartWindow)
