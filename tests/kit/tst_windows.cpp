// The window registry: one instance per class, created and opened on first
// reference, rebuilt after Close, kept by Hide, safe against re-entrant references.

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

#include "kit/forms.h"
#include "kit/window.h"
#include "support/testmain.h"

namespace {

int opens = 0;
int reentrantInner = 0;

class Plain : public kit::Window {
    Q_OBJECT
  public:
    Plain() : kit::Window(QStringLiteral("plainwin")) {}
    void open() override { ++opens; }
};

class Hidden : public kit::Window {
    Q_OBJECT
  public:
    Hidden() : kit::Window(QStringLiteral("hiddenwin")) { setFormVisible(false); }
};

// Its Open references a window whose Open references it back.
class Outer : public kit::Window {
    Q_OBJECT
  public:
    Outer() : kit::Window(QStringLiteral("outerwin")) {}
    void open() override { kit::window(QStringLiteral("innerwin")); }
};

class Inner : public kit::Window {
    Q_OBJECT
  public:
    Inner() : kit::Window(QStringLiteral("innerwin")) {}
    void open() override {
        if (kit::window(QStringLiteral("outerwin")))
            ++reentrantInner;
    }
};

class ClosesItself : public kit::Window {
    Q_OBJECT
  public:
    ClosesItself() : kit::Window(QStringLiteral("shortlived")) {}
    void open() override { close(); }
};

}  // namespace

KIT_REGISTER_WINDOW("plainwin", Plain)
KIT_REGISTER_WINDOW("hiddenwin", Hidden)
KIT_REGISTER_WINDOW("outerwin", Outer)
KIT_REGISTER_WINDOW("innerwin", Inner)
KIT_REGISTER_WINDOW("shortlived", ClosesItself)

class TestWindows : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        kit::closeAllWindows();
        opens = 0;
        reentrantInner = 0;
    }

    void firstReferenceCreatesAndOpens() {
        QVERIFY(!kit::existing("plainwin"));
        kit::Window* w = kit::window("plainwin");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("plainwin"));
        QVERIFY(w->isVisible());
        QCOMPARE(opens, 1);
        QCOMPARE(kit::window("plainwin"), w);
        QCOMPARE(opens, 1);
    }

    void formVisibilityIsKept() {
        kit::Window* w = kit::window("hiddenwin");
        QVERIFY(w);
        QVERIFY(!w->isVisible());
    }

    void closeDestroysAndNextReferenceRebuilds() {
        QPointer<kit::Window> first = kit::window("plainwin");
        first->close();
        QVERIFY(!kit::existing("plainwin"));
        kit::Window* second = kit::window("plainwin");
        QVERIFY(second != first.data() || first.isNull());
        QCOMPARE(opens, 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(kit::existing("plainwin"), second);
    }

    void hideKeepsTheInstance() {
        kit::Window* w = kit::window("plainwin");
        w->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(kit::existing("plainwin"), w);
        QCOMPARE(kit::window("plainwin"), w);
        QCOMPARE(opens, 1);
    }

    void reentrantReferencesReachTheSameInstance() {
        kit::Window* outer = kit::window("outerwin");
        QVERIFY(outer);
        QCOMPARE(reentrantInner, 1);
        QVERIFY(kit::existing("innerwin"));
        QCOMPARE(kit::existingWindows().size(), 2);
    }

    void windowClosedByItsOwnOpen() {
        QVERIFY(!kit::window("shortlived"));
        QVERIFY(!kit::existing("shortlived"));
    }

    void unknownClassGivesNull() {
        QVERIFY(!kit::window("nosuchwindow"));
        QVERIFY(kit::isRegistered("plainwin"));
        QVERIFY(!kit::isRegistered("nosuchwindow"));
    }

    // A fixed window larger than the screen's available area scrolls inside one that
    // fits, with its title bar on screen; one that fits is only moved on screen.
    void windowsLargerThanTheScreenScroll() {
        kit::Window big(QStringLiteral("bigwindow"));
        big.setFormSize(968, 682);
        kit::build(big.content(), {kit::field("far", 900, 650, 60, 22, "x")});
        big.move(-100, -200);
        big.fitToScreen(QRect(0, 0, 800, 600));
        QVERIFY(big.scroller());
        QVERIFY(big.width() <= 800);
        QVERIFY(big.height() <= 570);
        QVERIFY(big.pos().x() >= 0);
        QVERIFY(big.pos().y() >= 0);
        QCOMPARE(big.content()->size(), QSize(968, 682));
        auto* far = kit::find<QLineEdit>(&big, "far");
        QCOMPARE(far->mapTo(big.content(), QPoint(0, 0)), QPoint(900, 650));
        big.show();
        QVERIFY(big.scroller()->verticalScrollBar()->maximum() > 0);
        QVERIFY(big.scroller()->horizontalScrollBar()->maximum() > 0);

        kit::Window small(QStringLiteral("smallwindow"));
        small.setFormSize(400, 300);
        small.move(700, -50);
        small.fitToScreen(QRect(0, 0, 800, 600));
        QVERIFY(!small.scroller());
        QCOMPARE(small.content()->size(), QSize(400, 300));
        QVERIFY(small.pos().y() >= 0);
        QVERIFY(small.pos().x() + small.width() <= 800);
    }
};

KELVARA_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
