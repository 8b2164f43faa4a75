// Menu dispatch: the front window's handler first, then the application's when
// the window has none or returns false; enabling before a menu opens.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "kit/menus.h"
#include "kit/window.h"
#include "support/testmain.h"

namespace {
class Front : public kit::Window {
    Q_OBJECT
  public:
    Front() : kit::Window(QStringLiteral("frontwin")) {}
};
}  // namespace
KIT_REGISTER_WINDOW("frontwin", Front)

class TestMenus : public QObject {
    Q_OBJECT
    QStringList calls;

  private slots:
    void initTestCase() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("UntitledMenu4", "File");
        bar->addItem("UntitledMenu4", "FileCloseWindow", "Close Window", "Cmd+W");
        bar->addItem("UntitledMenu4", "UntitledSeparator1", "-");
        bar->addItem("UntitledMenu4", "FileQuit", "Quit", "Cmd+Q", false, kit::MenuRole::Quit);
        bar->addMenu("Action", "Go to");
        bar->addItem("Action", "GotoPreviousTab", "Previous Tab", "Cmd+Option+`");
        bar->addItem("Action", "GotoKinematics", "Kinematics");
        bar->addSubmenu("Action", "GotoWhatsNewinVersion6", "What's New");
        bar->addItem("GotoWhatsNewinVersion6", "WhatsNewinVersion6Optics", "Optics", {}, true);
    }
    void init() {
        calls.clear();
        kit::clearAppMenuHandlers();
        kit::closeAllWindows();
        kit::setFrontWindowOverride(nullptr);
    }

    void treeAndShortcuts() {
        auto* bar = kit::MenuBar::instance();
        QCOMPARE(bar->item("FileCloseWindow")->text(), QString("Close Window"));
        QCOMPARE(bar->item("FileCloseWindow")->shortcut(), QKeySequence("Ctrl+W"));
        QCOMPARE(bar->item("GotoPreviousTab")->shortcut(), QKeySequence("Ctrl+Alt+`"));
        QVERIFY(bar->item("UntitledSeparator1")->isSeparator());
        QCOMPARE(bar->item("FileQuit")->menuRole(), QAction::QuitRole);
        QVERIFY(bar->item("WhatsNewinVersion6Optics"));  // found inside the submenu
        QCOMPARE(bar->itemNames().first(), QString("UntitledMenu4"));
    }

    void everyWindowShowsTheSameActions() {
        auto* a = static_cast<QMainWindow*>(kit::window("frontwin"));
        const auto menus = a->menuBar()->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus.first()->menu(), kit::MenuBar::instance()->menu("UntitledMenu4"));
    }

    void dispatchOrder_data() {
        QTest::addColumn<bool>("windowBinds");
        QTest::addColumn<bool>("windowAnswer");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("window handles") << true << true << QStringList{"window"};
        QTest::newRow("window returns false") << true << false << QStringList{"window", "app"};
        QTest::newRow("window has none") << false << false << QStringList{"app"};
    }
    void dispatchOrder() {
        QFETCH(bool, windowBinds);
        QFETCH(bool, windowAnswer);
        QFETCH(QStringList, expected);
        kit::Window* w = kit::window("frontwin");
        if (windowBinds)
            w->bindMenu("GotoKinematics", [&, windowAnswer] {
                calls << "window";
                return windowAnswer;
            });
        kit::bindAppMenu("GotoKinematics", [&] {
            calls << "app";
            return false;
        });
        kit::setFrontWindowOverride(w);
        kit::MenuBar::instance()->item("GotoKinematics")->trigger();
        QCOMPARE(calls, expected);
    }

    void appBindingWithoutAnItemIsInert() {
        kit::bindAppMenu("FeaturesStandardDevitation", [&] {
            calls << "sd";
            return false;
        });
        QVERIFY(!kit::MenuBar::instance()->item("FeaturesStandardDevitation"));
        QVERIFY(calls.isEmpty());
        QVERIFY(kit::appMenuBindings().contains("FeaturesStandardDevitation"));
    }

    void enablingBeforeTheMenuOpens() {
        kit::Window* w = kit::window("frontwin");
        w->bindMenu("GotoPreviousTab", [] { return false; });
        kit::setAppMenuEnabler([] { kit::enableMenuItem("GotoKinematics"); });
        kit::setFrontWindowOverride(w);
        emit kit::MenuBar::instance()->menu("Action")->aboutToShow();
        auto* bar = kit::MenuBar::instance();
        QVERIFY(bar->item("GotoPreviousTab")->isEnabled());           // the window binds it
        QVERIFY(bar->item("GotoKinematics")->isEnabled());            // the application enables it
        QVERIFY(bar->item("WhatsNewinVersion6Optics")->isEnabled());  // auto-enable
        QVERIFY(!bar->item("FileCloseWindow")->isEnabled());          // nobody
    }
};

KELVARA_TEST_MAIN(TestMenus)
#include "tst_menus.moc"
