#include "app/fadewindow.h"

#include "app/quitwatch.h"

#include <QCloseEvent>
#include <QGuiApplication>

#include <algorithm>

namespace app {

FadeStep fadeStep(double elapsedMs, double spanMs, bool fadingIn) {
    const double target = fadingIn ? 1.0 : 0.0;
    // A zero span has no fraction to speak of (0/0): the fade is simply over.
    if (!(spanMs > 0.0) || elapsedMs >= spanMs)
        return {target, true};
    // Clamped: a reading a little before the start or after the end stays in 0..1.
    const double fraction = elapsedMs > 0.0 ? std::clamp(elapsedMs / spanMs, 0.0, 1.0) : 0.0;
    return {fadingIn ? fraction : 1.0 - fraction, false};
}

FadeWindow::FadeWindow(const QString& className, bool withMenuBar)
    : kit::Window(className, withMenuBar) {
    watchQuit();
    // About 60 frames a second; the fade's length comes from the clock, not from
    // a count of steps.
    ticker_.setInterval(16);
    ticker_.setTimerType(Qt::PreciseTimer);
    connect(&ticker_, &QTimer::timeout, this, &FadeWindow::step);
}

void FadeWindow::showFaded() {
    show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        raise();
    activateWindow();
    fadeIn();
}

void FadeWindow::fadeIn() {
    startFade(true, kFadeInMs);
}

void FadeWindow::fadeOut() {
    startFade(false, kFadeOutMs);
}

void FadeWindow::startFade(bool fadingIn, int spanMs) {
    fadingIn_ = fadingIn;
    spanMs_ = spanMs;
    clock_.start();
    step();  // the first opacity now, not one tick late
    if (!fadeStep(0.0, spanMs_, fadingIn_).done)
        ticker_.start();
}

void FadeWindow::step() {
    const FadeStep s =
        fadeStep(static_cast<double>(clock_.nsecsElapsed()) / 1e6, spanMs_, fadingIn_);
    alpha_ = s.alpha;
    // Platforms without window opacity (offscreen, minimal) would only warn.
    static const bool opacity = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                                QGuiApplication::platformName() != QLatin1String("minimal");
    if (opacity)
        setWindowOpacity(alpha_);
    if (!s.done)
        return;
    ticker_.stop();
    if (closeAfterFade_) {
        closeAfterFade_ = false;
        fadedForClose_ = true;
        emit closing();
        close();
    }
}

void FadeWindow::finishFade() {
    if (!ticker_.isActive())
        return;
    spanMs_ = 0;
    step();
}

void FadeWindow::closeEvent(QCloseEvent* event) {
    // Quitting closes every shown window and stops when one refuses: holding the
    // close back for the fade would cancel the quit.
    if (fadedForClose_ || quitting()) {
        ticker_.stop();
        closeAfterFade_ = false;
        kit::Window::closeEvent(event);
        if (!event->isAccepted())
            fadedForClose_ = false;
        return;
    }
    // Otherwise the window fades out first and goes when the fade is over.
    event->ignore();
    if (!closeAfterFade_) {
        closeAfterFade_ = true;
        fadeOut();
    }
}

}  // namespace app
