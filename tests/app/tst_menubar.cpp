// The menu bar against its table: every menu and item in order, with its name,
// caption, shortcut, auto-enable flag and role; the web menu's captions from the
// settings.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "kit/menus.h"
#include "kit/settings.h"
#include "standins.h"
#include "support/appfixture.h"
#include "support/testmain.h"

using namespace kelvaratest;

namespace {

// The table's short form of Qt's menu roles; qtRole turns it into the real ones.
enum Role { Plain, About, Prefs, Quit };

// One expected entry of the bar. The order of the rows is part of the expectation: over the whole
// table it is the build order, and among rows of one parent it is the position in that menu. A
// submenu has a row in its parent and is in turn the parent of later rows.
struct Row {
    const char* parent;  // "" for a menu of the bar
    // Has to be unique, since item() finds the action by it and also uses it as the tag of the
    // data row.
    const char* name;
    // "-" stands for a separator. Titles of the bar's menus are compared with their "&" removed,
    // other captions exactly as they are.
    const char* caption;
    const char* keys;  // Qt's form: Cmd is Ctrl, Option is Alt
    // Compared only for entries that do not open a menu themselves.
    bool autoEnable;
    // Compared for entries inside a menu, separators among them, but not for the menus of the bar.
    Role role;
};

// clang-format off
const Row kTable[] = {
    {"", "UntitledMenu4", "File", "", false, Plain},
    {"UntitledMenu4", "FileCloseWindow", "Close Window", "Ctrl+W", false, Plain},
    {"UntitledMenu4", "UntitledSeparator1", "-", "", false, Plain},
    {"UntitledMenu4", "FileQuit", "Quit", "Ctrl+Q", true, Quit},
    {"", "UntitledMenu2", "Edit", "", false, Plain},
    {"UntitledMenu2", "EditUndo", "Undo", "Ctrl+Z", false, Plain},
    {"UntitledMenu2", "UntitledMenu3", "-", "", false, Plain},
    {"UntitledMenu2", "EditCut", "Cut", "Ctrl+X", false, Plain},
    {"UntitledMenu2", "EditCopy", "Copy", "Ctrl+C", false, Plain},
    {"UntitledMenu2", "EditPaste", "Paste", "Ctrl+V", false, Plain},
    {"UntitledMenu2", "EditClear", "Clear", "", false, Plain},
    {"", "Action", "Go to", "", false, Plain},
    {"Action", "GotoSemester1", "Set One", "Ctrl+1", false, Plain},
    {"Action", "GotoSemester2", "Set Two", "Ctrl+2", false, Plain},
    {"Action", "GotoSetThree", "Set Three", "Ctrl+3", false, Plain},
    {"Action", "UntitledSeparator0", "-", "", false, Plain},
    {"Action", "GotoNextTab", "Next Tab", "Ctrl+`", true, Plain},
    {"Action", "GotoPreviousTab", "Previous Tab", "Ctrl+Alt+`", true, Plain},
    {"Action", "UntitledSeparator", "-", "", false, Plain},
    {"Action", "Gotoa", "Atomic", "", false, Plain},
    {"Action", "GotoCenterofMass", "Center of Mass", "", false, Plain},
    {"Action", "GotoComponents", "Components", "", false, Plain},
    {"Action", "GotoDynamics", "Dynamics", "", false, Plain},
    {"Action", "GotoElectric", "Electric", "", false, Plain},
    {"Action", "GotoEnergy", "Energy", "", false, Plain},
    {"Action", "GotoFluid", "Fluid", "", false, Plain},
    {"Action", "GotoGases", "Gases", "", false, Plain},
    {"Action", "GotoGravitation", "Gravitation", "", false, Plain},
    {"Action", "GotoKinematics", "Kinematics", "", false, Plain},
    {"Action", "GotoMagnetic", "Magnetic", "", false, Plain},
    {"Action", "GotoModern", "Modern", "", false, Plain},
    {"Action", "GotoMomentum", "Momentum", "", false, Plain},
    {"Action", "GotoOptics", "Optics", "", false, Plain},
    {"Action", "GotoProjectiles", "Projectiles", "", false, Plain},
    {"Action", "GotoRelativity", "Relativity", "", false, Plain},
    {"Action", "GotoRotation", "Rotation", "", false, Plain},
    {"Action", "GotoSound", "Sound", "", false, Plain},
    {"Action", "GotoThermodynamics", "Thermodynamics", "", false, Plain},
    {"Action", "GotoVectors", "Vectors", "", false, Plain},
    {"Action", "GotoWaves", "Waves", "", false, Plain},
    {"Action", "GotoWork", "Work", "", false, Plain},
    {"Action", "UntitledSeparator2", "-", "", false, Plain},
    {"Action", "GotoWhatsNewinVersion6", "What's New in Version 7.0", "", false, Plain},
    {"GotoWhatsNewinVersion6", "WhatsNewinVersion6Abbreviations", "Spectrum", "", false, Plain},
    {"GotoWhatsNewinVersion6", "WhatsNewinVersion6Optics", "Thermodynamics", "", false, Plain},
    {"GotoWhatsNewinVersion6", "WhatsNewinVersion6Superposition", "Orbital Motion", "", false, Plain},
    {"", "Features", "Features", "", false, Plain},
    {"Features", "FeaturesClearallFields", "Clear all Fields", "", false, Plain},
    {"Features", "UntitledSeparator9", "-", "", false, Plain},
    {"Features", "FeaturesAbbreviations", "Abbreviations", "", false, Plain},
    {"Features", "FeaturesFreeBodySimulator", "Free Body Simulator", "Ctrl+F", false, Plain},
    {"Features", "FeaturesLabReport", "Lab Report", "", false, Plain},
    {"Features", "UntitledSeparator5", "-", "", false, Plain},
    {"Features", "FeaturesMotionAnalysis", "Motion Analysis", "Ctrl+M", false, Plain},
    {"Features", "FeaturesOptics", "Optics", "", false, Plain},
    {"Features", "FeaturesOrbits", "Orbits", "Ctrl+S", false, Plain},
    {"Features", "UntitledSeparator4", "-", "", false, Plain},
    {"Features", "FeaturesOrbitalSimulator", "Orbital Motion", "", false, Plain},
    {"Features", "FeaturesOscillations", "Oscillations", "Ctrl+O", false, Plain},
    {"Features", "FeaturesProjectileSimulator", "Projectile Simulator", "Ctrl+P", false, Plain},
    {"Features", "UntitledSeparator6", "-", "", false, Plain},
    {"Features", "FeaturesElemira", "Elemira", "Ctrl+T", false, Plain},
    {"Features", "FeaturesDodorArev", "DodorArev", "Ctrl+L", false, Plain},
    {"Features", "Featurescircuit", "Resistor Circuit Analysis", "Ctrl+R", false, Plain},
    {"Features", "UntitledSeparator8", "-", "", false, Plain},
    {"Features", "colorbandcal", "Resistor Color Code Calculator", "Ctrl+B", false, Plain},
    {"Features", "FeaturesTachora", "Tachora", "", false, Plain},
    {"Features", "FeaturesSpectrum", "Spectrum", "", false, Plain},
    {"Features", "UntitledSeparator7", "-", "", false, Plain},
    {"Features", "FeaturesSuperposition", "Superposition", "", false, Plain},
    {"Features", "FeaturesThermodynamics", "Thermodynamics", "", false, Plain},
    {"Features", "FeaturesUnitConverter", "Unit Converter", "Ctrl+U", false, Plain},
    {"", "UntitledMenu0", "Internet", "", false, Plain},
    {"UntitledMenu0", "InternetVisittheWebsite", "Go to www.kelvara.example", "", false, Plain},
    {"UntitledMenu0", "InternetEmailsupportostrelsoftware", "Mail support@kelvara.example", "", false, Plain},
    {"", "Helpmenu", "Help", "", false, Plain},
    {"Helpmenu", "HelpHelp", "Help", "Ctrl+?", false, Plain},
    {"Helpmenu", "About", "About", "", false, About},
    {"Helpmenu", "ApplePreferences", "Preferences", "", false, Prefs},
};
// clang-format on

QAction::MenuRole qtRole(Role r) {
    // There is no default label, so a compiler can warn when a Role is added without a case here.
    switch (r) {
        case About:
            return QAction::AboutRole;
        case Prefs:
            return QAction::PreferencesRole;
        case Quit:
            return QAction::QuitRole;
        case Plain:
            break;
    }
    // A new QAction starts with TextHeuristicRole, with which Qt on macOS may guess a role from
    // the caption and move the item to the application menu. Expecting NoRole means that each
    // plain entry, even a separator, must have had its role set explicitly.
    return QAction::NoRole;
}

}  // namespace

// The tests share the one bar behind kit::MenuBar::instance(). They fetch it where they need it
// instead of keeping a pointer, because webCaptionsFollowTheSettings starts the application again
// partway through.
class TestMenuBar : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:9");
        apptest::registerMainStandIns();
        startApp();
    }
    void cleanupTestCase() { stopApp(); }

    // Compares the complete list, so it also catches an entry the table does not know; item() goes
    // through the table's rows and would not notice an extra one at the end of a menu.
    void namesInBuildOrder() {
        QStringList expected;
        for (const Row& r : kTable)
            expected << r.name;
        QCOMPARE(kit::MenuBar::instance()->itemNames(), expected);
    }

    void sixMenusInOrder() {
        QStringList titles;
        for (QMenu* m : kit::MenuBar::instance()->topMenus())
            titles << m->title().remove(QLatin1Char('&'));
        QCOMPARE(titles, (QStringList{"File", "Edit", "Go to", "Features", "Internet", "Help"}));
    }

    // Each title underlines a letter of its own, so Alt and that letter open it.
    void menuTitlesCarryMnemonics() {
        // QKeySequence::mnemonic gives Alt plus the letter after "&", or an empty sequence if
        // there is none, so a title without a mnemonic shows up as an empty string. Features takes
        // A because File already has F.
        QStringList keys;
        for (QMenu* m : kit::MenuBar::instance()->topMenus())
            keys << QKeySequence::mnemonic(m->title()).toString();
        QCOMPARE(keys, (QStringList{"Alt+F", "Alt+E", "Alt+G", "Alt+A", "Alt+I", "Alt+H"}));
    }

    // Passes the row's index rather than its contents: item() needs the position to count the
    // siblings that come before it.
    void item_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kTable)); ++i)
            QTest::newRow(kTable[i].name) << i;
    }
    void item() {
        QFETCH(int, row);
        const Row& r = kTable[row];
        auto* bar = kit::MenuBar::instance();
        QAction* a = bar->item(r.name);
        QVERIFY(a);
        QCOMPARE(a->objectName(), QString(r.name));
        // A menu of the bar is checked by its title and its place among the top menus, then left:
        // its shortcut, role and auto-enable flag are not compared.
        if (QString(r.parent).isEmpty()) {
            QVERIFY(bar->menu(r.name));
            QCOMPARE(bar->menu(r.name)->title().remove(QLatin1Char('&')), QString(r.caption));
            QVERIFY(bar->topMenus().contains(bar->menu(r.name)));
            return;
        }
        // In its parent menu, in table order among the parent's entries.
        QMenu* parent = bar->menu(r.parent);
        QVERIFY(parent);
        // The expected position is the number of earlier rows with the same parent. For FileQuit,
        // row 3, those are FileCloseWindow and UntitledSeparator1, so it must be action 2 of its
        // menu; row 0 has the parent "" and does not count. One side is made a QString so that the
        // texts are compared, not the pointers.
        int index = 0;
        for (int i = 0; i < row; ++i)
            if (QString(kTable[i].parent) == r.parent)
                ++index;
        // QVERIFY leaves the function when it fails, so a menu that is too short is reported here
        // instead of reaching at() with an index out of range.
        QVERIFY(index < parent->actions().size());
        QCOMPARE(parent->actions().at(index), a);
        if (QString(r.caption) == "-") {
            QVERIFY(a->isSeparator());
        } else {
            QVERIFY(!a->isSeparator());
            QCOMPARE(a->text(), QString(r.caption));
        }
        QCOMPARE(a->shortcut(), QKeySequence(QString(r.keys)));
        // If a key string in the table parsed to an empty sequence, the comparison above would
        // pass for an item without a shortcut; this one would not.
        QCOMPARE(a->shortcut().isEmpty(), QString(r.keys).isEmpty());
        QCOMPARE(a->menuRole(), qtRole(r.role));
        // Bar menus have returned by now, so this leaves out only an entry that opens a submenu,
        // such as GotoWhatsNewinVersion6.
        if (!bar->menu(r.name))
            QCOMPARE(bar->autoEnable(r.name), r.autoEnable);
    }

    // The numbers are written out rather than taken from kTable, so a row dropped from both the
    // table and the menu still fails. They have to agree with each other: 3 + 6 + 31 + 3 + 25 + 2
    // + 3 is 73, which is also 11 separators plus 62 commands. Adding an item means changing its
    // menu's count and one of the two totals.
    void countsOfEntries() {
        auto* bar = kit::MenuBar::instance();
        auto entries = [bar](const char* menu) { return bar->menu(menu)->actions().size(); };
        QCOMPARE(entries("UntitledMenu4"), 3);
        QCOMPARE(entries("UntitledMenu2"), 6);
        QCOMPARE(entries("Action"), 31);
        QCOMPARE(entries("GotoWhatsNewinVersion6"), 3);
        QCOMPARE(entries("Features"), 25);
        QCOMPARE(entries("UntitledMenu0"), 2);
        QCOMPARE(entries("Helpmenu"), 3);
        int separators = 0, commands = 0;
        for (const QString& name : bar->itemNames()) {
            // Skips the six titles of the bar only. The submenu GotoWhatsNewinVersion6 is not
            // among the top menus, so it is counted as a command, just as it counts as one of the
            // 31 entries of its parent.
            if (bar->menu(name) && bar->topMenus().contains(bar->menu(name)))
                continue;
            bar->item(name)->isSeparator() ? ++separators : ++commands;
        }
        QCOMPARE(separators, 11);
        QCOMPARE(commands, 62);
    }

    // The website caption shows just the host, without the scheme and the path, while the mail
    // caption shows the whole support address. The application is started again after the
    // overrides, and only then is the bar fetched and read.
    void webCaptionsFollowTheSettings() {
        kit::overrideSetting("address/website", "https://physics.example.org/kelvara/");
        kit::overrideSetting("address/support", "help@example.org");
        startApp();
        auto* bar = kit::MenuBar::instance();
        QCOMPARE(bar->item("InternetVisittheWebsite")->text(),
                 QString("Go to physics.example.org"));
        QCOMPARE(bar->item("InternetEmailsupportostrelsoftware")->text(),
                 QString("Mail help@example.org"));
        // This drops the version server override of initTestCase as well, so it is set again
        // before the restart. That last startApp gives the tests that follow a bar built without
        // the two addresses used here.
        kit::clearSettingOverrides();
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:9");
        startApp();
    }

    // Goes through the names the application binds to handlers and checks that each has an item in
    // the bar, apart from two that are bound but must have none.
    void boundNamesWithoutItems() {
        auto* bar = kit::MenuBar::instance();
        for (const QString& name : kit::appMenuBindings()) {
            const bool inert =
                name == "FeaturesAtwoodCalculator" || name == "FeaturesStandardDevitation";
            // The two sides must differ: an ordinary name needs an item (true against false), an
            // inert one must lack it (false against true). Giving FeaturesAtwoodCalculator an item
            // would therefore fail here until it is taken out of the inert names.
            QVERIFY2(bool(bar->item(name)) != inert, qPrintable(name));
        }
        // The application leaves Previous Tab to the main windows.
        QVERIFY(!kit::hasAppMenuHandler("GotoPreviousTab"));
        // FileQuit is in the bar, yet it must have no application handler either.
        QVERIFY(!kit::hasAppMenuHandler("FileQuit"));
    }

    void everyMainWindowShowsTheBar() {
        // kit::existing is used so that the check fails if startApp has not already made this
        // window; the preferences window is asked for through kit::window instead.
        kit::Window* one = kit::existing("mainwindow1");
        QVERIFY(one);
        QVERIFY(one->menuBar());
        // The actions of the bar itself are its menus, so both windows must show the same six that
        // sixMenusInOrder lists.
        QCOMPARE(one->menuBar()->actions().size(), 6);
        kit::Window* prefs = kit::window("preferences");
        QCOMPARE(prefs->menuBar()->actions().size(), 6);
    }
};

KELVARA_TEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
