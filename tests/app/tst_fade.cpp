// The fading window: the opacity of one moment of a fade (clamped, a zero span
// done at once), fades that run on the event loop and stop, and closing after
// the fade-out.

#include <QSignalSpy>
#include <QTimer>

#include "app/fadewindow.h"
#include "support/testmain.h"

namespace {
// Bare window registered under the same name it hands its base class, so the tests can get it from
// kit::window and look for it with kit::existing.
class Faded : public app::FadeWindow {
  public:
    Faded() : app::FadeWindow(QStringLiteral("fadetestwin"), false) { setFormSize(100, 80); }
};
}  // namespace
KIT_REGISTER_WINDOW("fadetestwin", Faded)

class TestFade : public QObject {
    Q_OBJECT

  private slots:
    // QTest runs this after every test function and after each data row, so a window left half
    // faded by one is not picked up by the next.
    void cleanup() { kit::closeAllWindows(); }

    // Fading in, alpha is elapsed / span held within 0 to 1; fading out, it is one minus that. For
    // example 60 of 240 gives 0.25, so a fade-out stands at 0.75. A fade is done once elapsed
    // reaches the span.
    void step_data() {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<double>("span");
        QTest::addColumn<bool>("fadingIn");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<bool>("done");
        QTest::newRow("in, start") << 0.0 << 60.0 << true << 0.0 << false;
        QTest::newRow("in, half") << 30.0 << 60.0 << true << 0.5 << false;
        QTest::newRow("in, end") << 60.0 << 60.0 << true << 1.0 << true;
        QTest::newRow("in, late") << 75.0 << 60.0 << true << 1.0 << true;
        QTest::newRow("in, before the start") << -4.0 << 60.0 << true << 0.0 << false;
        QTest::newRow("out, start") << 0.0 << 240.0 << false << 1.0 << false;
        QTest::newRow("out, quarter") << 60.0 << 240.0 << false << 0.75 << false;
        QTest::newRow("out, late") << 300.0 << 240.0 << false << 0.0 << true;
        QTest::newRow("out, before the start") << -1.0 << 240.0 << false << 1.0 << false;
        // Dividing here would give 0 / 0, so a span of zero or less has to yield the end state
        // without a division.
        QTest::newRow("in, zero span") << 0.0 << 0.0 << true << 1.0 << true;
        QTest::newRow("out, zero span") << 0.0 << 0.0 << false << 0.0 << true;
        QTest::newRow("out, negative span") << 5.0 << -3.0 << false << 0.0 << true;
        // Comparisons with NaN are false, so a plain clamp could let it through as an opacity. The
        // row wants the start of the fade, not yet done.
        QTest::newRow("in, undefined reading") << qQNaN() << 60.0 << true << 0.0 << false;
    }
    void step() {
        QFETCH(double, elapsed);
        QFETCH(double, span);
        QFETCH(bool, fadingIn);
        QFETCH(double, alpha);
        QFETCH(bool, done);
        const app::FadeStep s = app::fadeStep(elapsed, span, fadingIn);
        // QCOMPARE allows doubles a small relative error, but against 0.0 that leaves no slack:
        // the rows expecting 0 need exactly 0.
        QCOMPARE(s.alpha, alpha);
        QCOMPARE(s.done, done);
    }

    void fadeInRunsAndStops() {
        auto* w = kit::window<app::FadeWindow>("fadetestwin");
        w->hide();
        w->showFaded();
        QVERIFY(w->isVisible());
        // A bound rather than exactly 0, so the check does not depend on how far the fade has got
        // when alpha is read.
        QVERIFY(w->alpha() < 0.5);
        QVERIFY(w->isFading());
        // The macro keeps running the event loop while it waits, which the fade needs in order to
        // advance.
        QTRY_VERIFY_WITH_TIMEOUT(!w->isFading(), 5000);
        QCOMPARE(w->alpha(), 1.0);
    }

    void fadeOutLeavesTheWindowShown() {
        auto* w = kit::window<app::FadeWindow>("fadetestwin");
        w->fadeOut();
        QTRY_VERIFY_WITH_TIMEOUT(!w->isFading(), 5000);
        QCOMPARE(w->alpha(), 0.0);
        QVERIFY(w->isVisible());
        // Showing it again fades it in from nothing.
        w->showFaded();
        QVERIFY(w->alpha() < 0.5);
        // No events are processed between this call and the checks, so finishFade must set the
        // final opacity and stop the fade itself.
        w->finishFade();
        QCOMPARE(w->alpha(), 1.0);
        QVERIFY(!w->isFading());
    }

    void closeFadesOutFirst_data() {
        QTest::addColumn<bool>("hiddenFirst");
        QTest::newRow("shown") << false;
        QTest::newRow("hidden") << true;
    }
    void closeFadesOutFirst() {
        QFETCH(bool, hiddenFirst);
        // QPointer turns null when the window is deleted; the last check relies on that, where a
        // raw pointer would dangle.
        QPointer<app::FadeWindow> w = kit::window<app::FadeWindow>("fadetestwin");
        if (hiddenFirst)
            w->hide();
        QSignalSpy closing(w.data(), &app::FadeWindow::closing);
        w->close();
        // Still there while it fades out.
        QCOMPARE(kit::existing("fadetestwin"), w.data());
        // Holds for the hidden row too: a window hidden before the close still goes through the
        // fade.
        QVERIFY(w->isFading());
        QCOMPARE(closing.count(), 0);
        w->close();  // a second request while fading changes nothing
        QTRY_VERIFY_WITH_TIMEOUT(!kit::existing("fadetestwin"), 5000);
        QCOMPARE(closing.count(), 1);
        // Delivers a pending deleteLater now, so the null check does not hang on a later event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull());
    }

    void quitIsNotHeldBack() {
        // Quitting closes every shown window and gives up when one refuses: a
        // fading window lets the close go at once.
        QPointer<app::FadeWindow> w = kit::window<app::FadeWindow>("fadetestwin");
        w->show();
        // quit() has no effect before exec() runs, so a zero timer calls it on the loop's first
        // turn.
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        // If the window held the quit back, exec() would not return. After ten seconds the guard
        // ends it with 42, and the comparison with 0 fails instead of hanging.
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(42); });
        guard.start(10000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!kit::existing("fadetestwin"));
    }
};

KELVARA_TEST_MAIN(TestFade)
#include "tst_fade.moc"
