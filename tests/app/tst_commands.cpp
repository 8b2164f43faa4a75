// The application's menu commands: dispatch order, the window commands, the two
// deferred ones, set switches, going to a topic, links, enabling, Close Window on
// each kind of window, and Clear all Fields.

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QUrl>

#include "app/clearall.h"
#include "app/commands.h"
#include "kit/menus.h"
#include "kit/settings.h"
#include "kit/timer.h"
#include "standins.h"
#include "support/appfixture.h"
#include "support/testmain.h"

using namespace kelvaratest;

namespace {

const char* const kToolWindows[] = {
    "aboutwindow",      "newhelpwindow", "atwoodcalc",        "splash", "mrunit",
    "resistorcalc",     "trajectory",    "standarddeviation", "fbdsim", "GraphWindow",
    "spectrum",         "rockets",       "Thermowindow",      "optics", "abbreviationwindow",
    "relativitywindow", "superposition"};
// Tool windows whose Close Window only hides them.
const char* const kHidingToolWindows[] = {"dodorarev", "motionanalysis", "elemira", "orbits",
                                          "labx"};

// Looks the window up by name on every call, so a window that was closed and made again gives its
// new panel. The window must already exist, because kit::existing does not create one.
QStackedWidget* panel(const char* window) {
    return apptest::pagePanel(kit::existing(window));
}

}  // namespace

// Takes the addresses handed to the system instead of a browser.
class UrlSink : public QObject {
    Q_OBJECT
  public:
    // Kept in order of arrival and compared as a whole list, so opening the right address twice
    // fails too.
    QList<QUrl> opened;
  public slots:
    // QDesktopServices finds this slot by its name, "open", at run time. Renaming it, or taking
    // something other than one QUrl, still compiles but no address arrives here.
    void open(const QUrl& url) { opened << url; }
};

class TestCommands : public QObject {
    Q_OBJECT
    UrlSink sink;

  private slots:
    void initTestCase() {
        // A loopback address keeps this setting from pointing at an outside server during the run.
        // links() clears all overrides and has to set this one again.
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:9");
        apptest::registerMainStandIns();
        for (const char* name : kToolWindows)
            apptest::registerStandIn(name);
        for (const char* name : kHidingToolWindows)
            apptest::registerStandIn(name, false);
        apptest::registerStandIn("closingtool");
        apptest::registerStandIn("hidingtool", false);
        // Schemes that links() expects to be refused are caught as well. Without their handlers
        // such an address would go to the desktop and the sink would still look empty, so the test
        // would pass wrongly.
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"})
            QDesktopServices::setUrlHandler(scheme, &sink, "open");
    }
    void cleanupTestCase() {
        // QDesktopServices keeps a pointer to the sink, which is a member of this object, so the
        // handlers are removed while the sink still exists.
        for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Qt Test calls this before every data row, not just once for each test function.
    void init() {
        // Written before startApp, so the application starts from this content and not from the
        // seven bytes that the preferences test leaves behind.
        writePreferencesFile(QByteArray());
        startApp();
        // Cleared after the start, so that nothing opened while starting is counted as the work of
        // a command.
        sink.opened.clear();
        clearRecorded();
    }
    void cleanup() { stopApp(); }

    // The front window is asked first. Its handler ends the dispatch by returning true; if it
    // returns false, or there is no handler, the application's own command runs.
    void dispatchOrder_data() {
        QTest::addColumn<bool>("windowBinds");
        QTest::addColumn<bool>("windowAnswer");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("appRan");
        QTest::newRow("window answers") << true << true << QStringList{"window"} << false;
        QTest::newRow("window returns false") << true << false << QStringList{"window"} << true;
        QTest::newRow("window has none") << false << false << QStringList{} << true;
    }
    void dispatchOrder() {
        QFETCH(bool, windowBinds);
        QFETCH(bool, windowAnswer);
        QFETCH(QStringList, calls);
        QFETCH(bool, appRan);
        kit::Window* front = kit::window("closingtool");
        QStringList seen;
        if (windowBinds)
            front->bindMenu("About", [&seen, windowAnswer] {
                // The application's command has not run yet.
                seen << (kit::existing("aboutwindow") ? "late" : "window");
                return windowAnswer;
            });
        kit::setFrontWindowOverride(front);
        kit::dispatchMenu("About");
        QCOMPARE(seen, calls);
        // The existence of "aboutwindow" is the sign that the application's command ran. This
        // works because the application is new for this row and nothing else here makes that
        // window.
        QCOMPARE(bool(kit::existing("aboutwindow")), appRan);
    }

    void windowCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("window");
        // The windows are those the commands really open, which the item names do not always
        // suggest: "FeaturesOptics" opens "optics", but "WhatsNewinVersion6Optics" opens
        // "Thermowindow".
        const QList<QPair<const char*, const char*>> rows{
            {"About", "aboutwindow"},
            {"ApplePreferences", "preferences"},
            {"HelpHelp", "newhelpwindow"},
            {"FeaturesAbbreviations", "abbreviationwindow"},
            {"FeaturesFreeBodySimulator", "fbdsim"},
            {"FeaturesLabReport", "labx"},
            {"FeaturesMotionAnalysis", "motionanalysis"},
            {"FeaturesOptics", "optics"},
            {"FeaturesOrbits", "orbits"},
            {"FeaturesOrbitalSimulator", "rockets"},
            {"FeaturesOscillations", "GraphWindow"},
            {"FeaturesProjectileSimulator", "trajectory"},
            {"FeaturesElemira", "elemira"},
            {"FeaturesDodorArev", "dodorarev"},
            {"Featurescircuit", "splash"},
            {"colorbandcal", "resistorcalc"},
            {"FeaturesSpectrum", "spectrum"},
            {"FeaturesThermodynamics", "Thermowindow"},
            {"FeaturesUnitConverter", "mrunit"},
            {"WhatsNewinVersion6Abbreviations", "spectrum"},
            {"WhatsNewinVersion6Optics", "Thermowindow"},
            {"WhatsNewinVersion6Superposition", "rockets"},
            // No menu item carries these two; they are reached by name only.
            {"FeaturesAtwoodCalculator", "atwoodcalc"},
            {"FeaturesStandardDevitation", "standarddeviation"},
        };
        for (const auto& [item, window] : rows)
            QTest::newRow(item) << QString(item) << QString(window);
    }
    void windowCommands() {
        QFETCH(QString, item);
        QFETCH(QString, window);
        // The window may exist already but must not be on screen, otherwise the visibility check
        // below would pass without the command doing anything.
        QVERIFY(!kit::existing(window) || !kit::existing(window)->isVisible());
        // A command of the application that has run still gives false, so the return value cannot
        // be used to tell whether an item was handled.
        QCOMPARE(kit::dispatchMenu(item), false);
        QVERIFY(kit::existing(window));
        QVERIFY(kit::existing(window)->isVisible());
        // A second choice reaches the same instance.
        kit::Window* first = kit::existing(window);
        kit::dispatchMenu(item);
        QCOMPARE(kit::existing(window), first);
    }

    void menuChoiceReachesTheCommand() {
        // What a shortcut or a click does: the item's action is triggered.
        kit::MenuBar::instance()->item("FeaturesOrbits")->trigger();
        QVERIFY(kit::existing("orbits") && kit::existing("orbits")->isVisible());
        kit::MenuBar::instance()->item("WhatsNewinVersion6Optics")->trigger();
        QVERIFY(kit::existing("Thermowindow") && kit::existing("Thermowindow")->isVisible());
    }

    void deferredCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<bool>("setOneClosed");
        QTest::newRow("Tachora") << "FeaturesTachora"
                                 << "morvanewait" << false;
        QTest::newRow("Superposition") << "FeaturesSuperposition"
                                       << "superwait" << false;
        QTest::newRow("Tachora, Set One closed") << "FeaturesTachora"
                                                 << "morvanewait" << true;
    }
    void deferredCommands() {
        QFETCH(QString, item);
        QFETCH(QString, timer);
        QFETCH(bool, setOneClosed);
        if (setOneClosed) {
            // A closed set window is gone from kit::existing at once, so the dispatch below has to
            // make Set One again before it can start a timer on it.
            kit::existing("mainwindow1")->close();
            QVERIFY(!kit::existing("mainwindow1"));
        }
        kit::dispatchMenu(item);
        kit::Window* one = kit::existing("mainwindow1");
        QVERIFY(one);
        QVERIFY(one->isVisible());
        // The timer is a child of the Set One window and is found by its object name; findChild
        // gives null when there is none, hence the check before it is used.
        auto* t = one->findChild<kit::Timer*>(timer);
        QVERIFY(t);
        QCOMPARE(t->mode(), 1);
        // Only the armed timer is checked. The test does not wait for it to fire, so what happens
        // afterwards is not covered here.
        QVERIFY(t->isActive());
        QCOMPARE(t->period(), 10);
    }

    void setSwitches_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("shown");
        QTest::newRow("Set One") << "GotoSemester1" << 1;
        QTest::newRow("Set Two") << "GotoSemester2" << 2;
        QTest::newRow("Set Three") << "GotoSetThree" << 3;
    }
    void setSwitches() {
        QFETCH(QString, item);
        QFETCH(int, shown);
        const char* names[] = {"mainwindow1", "mainwindow2", "mainwindow3"};
        // Gives the sets pages 3, 4 and 5. As they all differ, a switch that moved a set to a
        // fixed page or copied a page from another set would show up.
        for (int i = 0; i < 3; ++i)
            panel(names[i])->setCurrentIndex(i + 3);
        kit::dispatchMenu(item);
        for (int i = 0; i < 3; ++i) {
            // The sets are numbered from 1 and the array from 0: with shown at 2, only i = 1 may
            // be visible.
            QCOMPARE(kit::existing(names[i])->isVisible(), i + 1 == shown);
            QCOMPARE(panel(names[i])->currentIndex(), i + 3);  // a switch keeps each page
        }
    }

    // A set is counted from 1 and a page from 0. shownFirst tells whether the set window is
    // already visible when its page changes; only "GotoRotation" and "Gotoa" work in that order,
    // the others turn the page while the window is still hidden.
    void gotoTopic_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("shownFirst");
        const struct {
            const char* item;
            int set, page;
            bool shownFirst;
        } rows[] = {
            {"GotoKinematics", 1, 0, false},   {"GotoVectors", 1, 1, false},
            {"GotoProjectiles", 1, 2, false},  {"GotoDynamics", 1, 3, false},
            {"GotoWork", 1, 4, false},         {"GotoEnergy", 1, 5, false},
            {"GotoMomentum", 1, 6, false},     {"GotoGravitation", 1, 7, false},
            {"GotoWaves", 2, 0, false},        {"GotoSound", 2, 1, false},
            {"GotoCenterofMass", 2, 2, false}, {"GotoGases", 2, 3, false},
            {"GotoFluid", 2, 4, false},        {"GotoThermodynamics", 2, 5, false},
            {"GotoRotation", 2, 8, true},      {"GotoElectric", 3, 0, false},
            {"GotoRelativity", 3, 1, false},   {"GotoMagnetic", 3, 2, false},
            {"GotoModern", 3, 4, false},       {"GotoOptics", 3, 5, false},
            {"GotoComponents", 3, 6, false},   {"Gotoa", 3, 9, true},
        };
        for (const auto& r : rows)
            QTest::newRow(r.item) << QString(r.item) << r.set << r.page << r.shownFirst;
    }
    void gotoTopic() {
        QFETCH(QString, item);
        QFETCH(int, set);
        QFETCH(int, page);
        QFETCH(bool, shownFirst);
        const char* names[] = {"mainwindow1", "mainwindow2", "mainwindow3"};
        // Every set hidden and on another page, so that the page really changes.
        int other[3];
        for (int i = 0; i < 3; ++i) {
            kit::existing(names[i])->hide();
            // Picks a page other than the target as long as the panel has at least two. The
            // remainder keeps the index in range: for page 7 in a panel of eight pages it gives 0.
            other[i] = (page + 1) % panel(names[i])->count();
            panel(names[i])->setCurrentIndex(other[i]);
        }
        kit::Window* w = kit::existing(names[set - 1]);
        QList<bool> visibleAtChange;
        // Connected after the starting pages are set, so only changes made by the command are
        // recorded.
        connect(panel(names[set - 1]), &QStackedWidget::currentChanged, w,
                [&visibleAtChange, w] { visibleAtChange << w->isVisible(); });
        kit::dispatchMenu(item);
        // The list must hold exactly one entry, so passing through another page on the way fails,
        // as does not changing the page at all.
        QCOMPARE(visibleAtChange, QList<bool>{shownFirst});
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(kit::existing(names[i])->isVisible(), i + 1 == set);
            // The chosen set is on the topic's page, while the two others still have the page
            // given to them above.
            QCOMPARE(panel(names[i])->currentIndex(), i + 1 == set ? page : other[i]);
        }
    }

    void waysBackToAPage() {
        // "Go to" "Waves", then "Set One", then "Set Two": Set Two is on Waves.
        panel("mainwindow2")->setCurrentIndex(8);
        kit::dispatchMenu("GotoWaves");
        kit::dispatchMenu("GotoSemester1");
        kit::dispatchMenu("GotoSemester2");
        QVERIFY(kit::existing("mainwindow2")->isVisible());
        QCOMPARE(panel("mainwindow2")->currentIndex(), 0);
    }

    // Going to a topic in Set One also deals with the other sets, and one that was closed is made
    // again just to be hidden. Clear all Fields behaves differently and leaves a closed set
    // closed.
    void closedMainWindowComesBackToBeHidden() {
        kit::existing("mainwindow2")->close();
        QVERIFY(!kit::existing("mainwindow2"));
        kit::dispatchMenu("GotoKinematics");
        QVERIFY(kit::existing("mainwindow2"));
        QVERIFY(!kit::existing("mainwindow2")->isVisible());
        QVERIFY(kit::existing("mainwindow1")->isVisible());
    }

    // Each row puts one value in a setting and names the address that must reach the system. An
    // empty "opened" means that nothing may be opened.
    void links_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("opened");
        QTest::newRow("web site") << "InternetVisittheWebsite"
                                  << "address/website"
                                  << "http://www.kelvara.example/"
                                  << "http://www.kelvara.example/";
        QTest::newRow("web site, https") << "InternetVisittheWebsite"
                                         << "address/website"
                                         << "https://physics.example.org/k?x=1"
                                         << "https://physics.example.org/k?x=1";
        // The web site command passes on http and https addresses; this one and the script below
        // are dropped, not changed into something else.
        QTest::newRow("web site, local file") << "InternetVisittheWebsite"
                                              << "address/website"
                                              << "file:///etc/passwd"
                                              << "";
        QTest::newRow("web site, script") << "InternetVisittheWebsite"
                                          << "address/website"
                                          << "javascript:alert(1)"
                                          << "";
        QTest::newRow("support mail") << "InternetEmailsupportostrelsoftware"
                                      << "address/support"
                                      << "support@kelvara.example"
                                      << "mailto:support@kelvara.example";
        // An address with a query part is refused as a whole. It is not cut down to the part
        // before the question mark.
        QTest::newRow("support mail with extra recipients")
            << "InternetEmailsupportostrelsoftware"
            << "address/support"
            << "support@kelvara.example?cc=someone@example.org"
            << "";
        // Without an address no mail is started, not even a bare "mailto:" with no recipient.
        QTest::newRow("support mail, empty") << "InternetEmailsupportostrelsoftware"
                                             << "address/support"
                                             << ""
                                             << "";
    }
    void links() {
        QFETCH(QString, item);
        QFETCH(QString, key);
        QFETCH(QString, setting);
        QFETCH(QString, opened);
        kit::overrideSetting(key, setting);
        // The result is false whether the address was opened or refused, so only the sink can tell
        // the two apart.
        QCOMPARE(kit::dispatchMenu(item), false);
        // This drops every override, including the one from initTestCase, which is why it is set
        // again. Both calls come before the checks on the sink because a failed check leaves the
        // function at once.
        kit::clearSettingOverrides();
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:9");
        // An empty expectation needs its own branch: a list holding QUrl("") has one element and
        // would never equal an empty list.
        if (opened.isEmpty())
            QVERIFY(sink.opened.isEmpty());
        else
            QCOMPARE(sink.opened, QList<QUrl>{QUrl(opened)});
    }

    void applicationEnablesItsItems() {
        auto* bar = kit::MenuBar::instance();
        // Everything is switched off first, so an item found enabled afterwards was enabled by the
        // call under test and not by starting the application.
        for (const QString& name : bar->itemNames())
            bar->item(name)->setEnabled(false);
        app::enableMenuItems();
        QStringList enabled;
        // Items that open a menu and separators are left out, so the count below covers only items
        // that can be chosen.
        for (const QString& name : bar->itemNames())
            if (!bar->menu(name) && bar->item(name)->isEnabled() && !bar->item(name)->isSeparator())
                enabled << name;
        // The exact number catches an item gained or lost. It has to change together with the set
        // of items that app::enableMenuItems turns on.
        QCOMPARE(enabled.size(), 53);
        QVERIFY(!enabled.contains("GotoNextTab"));
        QVERIFY(!enabled.contains("GotoPreviousTab"));
        QVERIFY(!enabled.contains("FileQuit"));
        QVERIFY(!enabled.contains("EditCopy"));
        QVERIFY(enabled.contains("FileCloseWindow"));
        QVERIFY(enabled.contains("WhatsNewinVersion6Optics"));
    }

    void preferencesEnablesItsItems() {
        auto* bar = kit::MenuBar::instance();
        for (const QString& name : bar->itemNames())
            bar->item(name)->setEnabled(false);
        // Called directly on the window, without the application's own enabling, so the list shows
        // what the preferences window contributes alone.
        kit::window("preferences")->enableMenuItems();
        QStringList enabled;
        for (const QString& name : bar->itemNames())
            if (!bar->menu(name) && bar->item(name)->isEnabled())
                enabled << name;
        // Sorting makes the comparison independent of menu order. QString sorts capitals before
        // small letters, so "colorbandcal" comes last in the expected list.
        enabled.sort();
        QCOMPARE(enabled, (QStringList{"About", "Featurescircuit", "FileCloseWindow", "HelpHelp",
                                       "InternetVisittheWebsite", "colorbandcal"}));
    }

    // "hidden" means the same window is kept but is off screen, "nothing" means it stays visible,
    // and "closed" means it can no longer be found by name.
    void closeWindow_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("preferences") << "preferences"
                                     << "hidden";
        QTest::newRow("start window") << "splashscreen"
                                      << "nothing";
        QTest::newRow("portrait") << "morvanewindow"
                                  << "nothing";
        QTest::newRow("projectile message") << "projectileerror"
                                            << "nothing";
        QTest::newRow("circuit message") << "errorwindow"
                                         << "nothing";
        QTest::newRow("Set One") << "mainwindow1"
                                 << "closed";
        QTest::newRow("tool that closes") << "closingtool"
                                          << "closed";
        QTest::newRow("tool that hides") << "hidingtool"
                                         << "hidden";
    }
    void closeWindow() {
        QFETCH(QString, window);
        QFETCH(QString, outcome);
        // A QPointer turns null when its window is deleted, so the checks after the dispatch never
        // touch a deleted window.
        QPointer<kit::Window> w = kit::window(window);
        QVERIFY(w);
        w->show();
        kit::setFrontWindowOverride(w);
        QCOMPARE(kit::dispatchMenu("FileCloseWindow"), false);
        // Objects given to deleteLater are deleted only when their event is delivered. The test
        // does not return to the event loop here, so it delivers those events itself.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (outcome == "closed") {
            QVERIFY(!kit::existing(window));
            // Both ways of closing are accepted: the window has been deleted, or it still exists
            // but is off screen.
            QVERIFY(w.isNull() || !w->isVisible());
        } else {
            QCOMPARE(kit::existing(window), w.data());
            QCOMPARE(w->isVisible(), outcome == "nothing");
        }
    }

    void preferencesKeepTheirOptionsAfterCloseWindow() {
        // The length is given because the data starts with a zero byte; without it QByteArray
        // would take the text as ending there and be empty.
        writePreferencesFile(QByteArray("\0\0\0\1\1\1\0", 7));  // Auto-Input on
        // init has already started the application with the other file, so it is started again to
        // read this one.
        startApp();
        kit::Window* prefs = kit::window("preferences");
        kit::dispatchMenu("ApplePreferences");
        QVERIFY(prefs->isVisible());
        kit::press(prefs, "checkten");
        kit::press(prefs, "allowsounds");
        kit::setFrontWindowOverride(prefs);
        kit::dispatchMenu("FileCloseWindow");
        // If Close Window had scheduled the window for deletion, it would be deleted here, and the
        // comparison with the first instance below would fail.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kit::setFrontWindowOverride(nullptr);
        kit::dispatchMenu("ApplePreferences");
        QCOMPARE(kit::existing("preferences"), prefs);
        QVERIFY(prefs->isVisible());
        QVERIFY(kit::find<QAbstractButton>(prefs, "checkten")->isChecked());
        QVERIFY(kit::find<QAbstractButton>(prefs, "allowsounds")->isChecked());
        // Close writes what the window holds: Auto-Input stays on.
        kit::press(prefs, "PushButton1");
        // All seven bytes are compared, so an option that was not pressed but lost its value on
        // the way is caught as well.
        QCOMPARE(readPreferencesFile(), QByteArray("\0\1\0\0\1\1\1", 7));
    }

    void clearAllFields() {
        const QStringList names{"mainwindow1", "mainwindow2", "mainwindow3"};
        QList<app::FieldClearer> saved;
        QStringList cleared;
        for (const QString& n : names) {
            // The present clearer is read before it is replaced, because it has to be put back at
            // the end.
            saved << app::fieldClearer(n);
            app::setFieldClearer(n, [&cleared](kit::Window* w) { cleared << w->objectName(); });
        }
        // Leaves Sets One and Three visible and Set Two hidden. The first dispatch then has two
        // candidates, and the second has to pass over a hidden window.
        kit::existing("mainwindow2")->hide();
        kit::existing("mainwindow3")->show();
        kit::dispatchMenu("FeaturesClearallFields");
        // Only the first visible main window.
        QCOMPARE(cleared, (QStringList{"mainwindow1"}));
        // A closed main window is not made again: the next visible one is cleared.
        cleared.clear();
        kit::existing("mainwindow1")->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        kit::dispatchMenu("FeaturesClearallFields");
        QCOMPARE(cleared, (QStringList{"mainwindow3"}));
        // Checked after the dispatch, to show that looking for a window to clear did not bring Set
        // One back.
        QVERIFY(!kit::existing("mainwindow1"));
        QVERIFY(!kit::existing("mainwindow2")->isVisible());
        // The replacements refer to the local list "cleared", which ends with this function, so
        // they must not stay registered.
        for (int i = 0; i < names.size(); ++i)
            app::setFieldClearer(names[i], saved[i]);
    }
};

// The classes with Q_OBJECT are defined in this .cpp, so the moc file named after it has to be
// included below their definitions.
KELVARA_TEST_MAIN(TestCommands)
#include "tst_commands.moc"
