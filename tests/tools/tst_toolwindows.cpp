// The three calculator windows behind their class names: registration, frame,
// and Close Window as the menu bar dispatches it (the calculator hides and keeps
// its state, the other two close).

#include <QAction>
#include <QLineEdit>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "support/testmain.h"

// Opens the windows by name through the kit registry and drives their closing through the shared
// menu bar. The File menu is built once in initTestCase, because the tests look up and dispatch
// its FileCloseWindow item. A dispatched command goes to the window named by the front window
// override, so a test sets that first. The override and the open windows outlive a single test, so
// cleanup resets both.
class TestToolWindows : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("FileMenu", "File");
        bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
    }
    void cleanup() {
        // The override goes first, so that it no longer names a window that closeAllWindows is
        // about to close.
        kit::setFrontWindowOverride(nullptr);
        kit::closeAllWindows();
    }

    void windows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("hidesOnClose");
        QTest::newRow("calculator") << "dodorarev"
                                    << "DodorArev" << QSize(192, 438) << true;
        QTest::newRow("standard deviation") << "standarddeviation"
                                            << "Standard Deviation" << QSize(334, 345) << false;
        QTest::newRow("atwood") << "atwoodcalc"
                                << "Atwood Calculator" << QSize(222, 442) << false;
    }

    void windows() {
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(bool, hidesOnClose);
        QVERIFY(kit::isRegistered(name));
        kit::Window* w = kit::window(name);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->content()->size(), size);

        // In front, the window enables Close Window for itself.
        QAction* close = kit::MenuBar::instance()->item("FileCloseWindow");
        // Switched off by hand first, so that an enabled item afterwards can only come from
        // updateMenuEnabling.
        close->setEnabled(false);
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        QVERIFY(close->isEnabled());

        kit::dispatchMenu("FileCloseWindow");
        QVERIFY(!w->isVisible());
        // One comparison serves both outcomes: the calculator must still be found as the same
        // object, while for the other two the name must no longer lead to w.
        QCOMPARE(kit::existing(name) == w, hidesOnClose);
    }

    void calculatorComesBackWithItsState() {
        kit::Window* w = kit::window("dodorarev");
        kit::setText(w, "maindisplay", "12");
        // PushButton3 turns 12 into the pending "12 +"; after the reopening, 3 and PushButton1
        // finish it as 12 + 3 = 15.
        kit::press(w, "PushButton3");
        kit::setFrontWindowOverride(w);
        kit::dispatchMenu("FileCloseWindow");
        kit::setFrontWindowOverride(nullptr);
        kit::Window* again = kit::window("dodorarev");
        QCOMPARE(again, w);
        again->show();
        QCOMPARE(kit::text(again, "uppertext"), QString("12 +"));
        kit::setText(again, "maindisplay", "3");
        kit::press(again, "PushButton1");
        QCOMPARE(kit::text(again, "maindisplay"), QString("15"));
    }
};

KELVARA_TEST_MAIN(TestToolWindows)
#include "tst_toolwindows.moc"
