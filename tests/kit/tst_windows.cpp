// The window registry: one instance per class, created and opened on first
// reference, rebuilt after Close, kept by Hide, safe against re-entrant references.

#include <QSignalSpy>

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
};

KELVARA_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
