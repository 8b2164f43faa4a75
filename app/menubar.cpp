/*
 * Fills the one kit::MenuBar with six menus, mostly from tables of rows that addEntries passes on
 * one by one. Each builder adds its menu first and then its items, which name that menu as their
 * parent. Items carry no action here: the item's name is the key under which commands.cpp binds
 * what it does, so a name must be changed in both places. Only the web menu takes its captions
 * from the settings.
 */
#include "app/menubar.h"

#include <QAction>
#include <QMenu>
#include <QUrl>

#include "kit/menus.h"
#include "kit/settings.h"

namespace app {
namespace {

using kit::MenuRole;

// One menu row. The texts are bare pointers, so they must outlive the addEntries call, as string
// literals do. Trailing members may be left out: {"EditClear", "Clear"} gets no shortcut,
// autoEnable false and the Plain role.
struct Entry {
    const char* name;
    const char* caption;
    const char* shortcut = "";
    bool autoEnable = false;
    MenuRole role = MenuRole::Plain;
};

// The parent is the menu's name, not its caption: "UntitledMenu4" is the menu shown as File. Rows
// are added in the order of the list.
void addEntries(const QString& parent, std::initializer_list<Entry> entries) {
    auto* bar = kit::MenuBar::instance();
    // Captions are read as UTF-8 and may hold any character, while names and shortcuts are read as
    // Latin-1 and should stay plain ASCII.
    for (const Entry& e : entries)
        bar->addItem(parent, QLatin1String(e.name), QString::fromUtf8(e.caption),
                     QLatin1String(e.shortcut), e.autoEnable, e.role);
}

// The application's command for FileCloseWindow does nothing, since the windows answer it
// themselves. FileQuit is not in the command table; startup() binds it with the framework's own
// items.
void buildFileMenu() {
    kit::MenuBar::instance()->addMenu(QStringLiteral("UntitledMenu4"), QStringLiteral("File"));
    addEntries(QStringLiteral("UntitledMenu4"),
               {
                   {"FileCloseWindow", "Close Window", "Cmd+W"},
                   {"UntitledSeparator1", "-"},
                   {"FileQuit", "Quit", "Cmd+Q", true, MenuRole::Quit},
               });
}

// None of these names is in the application's command table; the Edit items belong to the
// framework's own items, bound in startup().
void buildEditMenu() {
    kit::MenuBar::instance()->addMenu(QStringLiteral("UntitledMenu2"), QStringLiteral("Edit"));
    addEntries(QStringLiteral("UntitledMenu2"), {
                                                    {"EditUndo", "Undo", "Cmd+Z"},
                                                    {"UntitledMenu3", "-"},
                                                    {"EditCut", "Cut", "Cmd+X"},
                                                    {"EditCopy", "Copy", "Cmd+C"},
                                                    {"EditPaste", "Paste", "Cmd+V"},
                                                    {"EditClear", "Clear"},
                                                });
}

// The topic rows stand in order of their captions, and the page each one opens is set in
// commands.cpp. Moving a row therefore changes no target: GotoKinematics is the tenth topic here
// but goes to page 0 of the first main window.
void buildGotoMenu() {
    auto* bar = kit::MenuBar::instance();
    bar->addMenu(QStringLiteral("Action"), QStringLiteral("Go to"));
    addEntries(QStringLiteral("Action"),
               {
                   {"GotoSemester1", "Set One", "Cmd+1"},
                   {"GotoSemester2", "Set Two", "Cmd+2"},
                   {"GotoSetThree", "Set Three", "Cmd+3"},
                   {"UntitledSeparator0", "-"},
                   {"GotoNextTab", "Next Tab", "Cmd+`", true},
                   {"GotoPreviousTab", "Previous Tab", "Cmd+Option+`", true},
                   {"UntitledSeparator", "-"},
                   {"Gotoa", "Atomic"},
                   {"GotoCenterofMass", "Center of Mass"},
                   {"GotoComponents", "Components"},
                   {"GotoDynamics", "Dynamics"},
                   {"GotoElectric", "Electric"},
                   {"GotoEnergy", "Energy"},
                   {"GotoFluid", "Fluid"},
                   {"GotoGases", "Gases"},
                   {"GotoGravitation", "Gravitation"},
                   {"GotoKinematics", "Kinematics"},
                   {"GotoMagnetic", "Magnetic"},
                   {"GotoModern", "Modern"},
                   {"GotoMomentum", "Momentum"},
                   {"GotoOptics", "Optics"},
                   {"GotoProjectiles", "Projectiles"},
                   {"GotoRelativity", "Relativity"},
                   {"GotoRotation", "Rotation"},
                   {"GotoSound", "Sound"},
                   {"GotoThermodynamics", "Thermodynamics"},
                   {"GotoVectors", "Vectors"},
                   {"GotoWaves", "Waves"},
                   {"GotoWork", "Work"},
                   {"UntitledSeparator2", "-"},
               });
    // The submenu is always open to the user, whatever window is in front.
    if (QMenu* sub =
            bar->addSubmenu(QStringLiteral("Action"), QStringLiteral("GotoWhatsNewinVersion6"),
                            QStringLiteral("What's New in Version 7.0")))
        sub->menuAction()->setMenuRole(QAction::NoRole);  // never moved by the platform
    // Names and captions differ on purpose: the captions say what the items open.
    addEntries(QStringLiteral("GotoWhatsNewinVersion6"),
               {
                   {"WhatsNewinVersion6Abbreviations", "Spectrum"},
                   {"WhatsNewinVersion6Optics", "Thermodynamics"},
                   {"WhatsNewinVersion6Superposition", "Orbital Motion"},
               });
}

// The names are keys and need not resemble the caption or the window: "Featurescircuit" is shown
// as Resistor Circuit Analysis and opens the window "splash". Some rows share a target with the
// What's New submenu, as FeaturesSpectrum does with WhatsNewinVersion6Abbreviations, yet each
// needs its own name to be bound.
void buildFeaturesMenu() {
    kit::MenuBar::instance()->addMenu(QStringLiteral("Features"), QStringLiteral("Features"));
    addEntries(QStringLiteral("Features"),
               {
                   {"FeaturesClearallFields", "Clear all Fields"},
                   {"UntitledSeparator9", "-"},
                   {"FeaturesAbbreviations", "Abbreviations"},
                   {"FeaturesFreeBodySimulator", "Free Body Simulator", "Cmd+F"},
                   {"FeaturesLabReport", "Lab Report"},
                   {"UntitledSeparator5", "-"},
                   {"FeaturesMotionAnalysis", "Motion Analysis", "Cmd+M"},
                   {"FeaturesOptics", "Optics"},
                   {"FeaturesOrbits", "Orbits", "Cmd+S"},
                   {"UntitledSeparator4", "-"},
                   {"FeaturesOrbitalSimulator", "Orbital Motion"},
                   {"FeaturesOscillations", "Oscillations", "Cmd+O"},
                   {"FeaturesProjectileSimulator", "Projectile Simulator", "Cmd+P"},
                   {"UntitledSeparator6", "-"},
                   {"FeaturesElemira", "Elemira", "Cmd+T"},
                   {"FeaturesDodorArev", "DodorArev", "Cmd+L"},
                   {"Featurescircuit", "Resistor Circuit Analysis", "Cmd+R"},
                   {"UntitledSeparator8", "-"},
                   {"colorbandcal", "Resistor Color Code Calculator", "Cmd+B"},
                   {"FeaturesTachora", "Tachora"},
                   {"FeaturesSpectrum", "Spectrum"},
                   {"UntitledSeparator7", "-"},
                   {"FeaturesSuperposition", "Superposition"},
                   {"FeaturesThermodynamics", "Thermodynamics"},
                   {"FeaturesUnitConverter", "Unit Converter", "Cmd+U"},
               });
}

// The captions are made once, when the menu is built, whereas the two commands ask for their
// address each time they run. An address changed later is thus opened by the command, but nothing
// here renews the caption.
void buildWebMenu() {
    auto* bar = kit::MenuBar::instance();
    bar->addMenu(QStringLiteral("UntitledMenu0"), QStringLiteral("Internet"));
    // The captions show the same addresses that the two commands open.
    const QUrl site(kit::address(QStringLiteral("address/website")));
    // An address with scheme, host and path is shown as its host alone. A bare domain parses as a
    // path with no host, so the whole text is shown instead.
    const QString domain = site.host().isEmpty() ? site.toString() : site.host();
    // Added directly rather than through addEntries, because Entry holds only plain character
    // pointers and these captions are put together at run time.
    bar->addItem(QStringLiteral("UntitledMenu0"), QStringLiteral("InternetVisittheWebsite"),
                 QStringLiteral("Go to ") + domain);
    bar->addItem(QStringLiteral("UntitledMenu0"),
                 QStringLiteral("InternetEmailsupportostrelsoftware"),
                 QStringLiteral("Mail ") + kit::address(QStringLiteral("address/support")));
}

// About and Preferences have no shortcut, but the role is the last member of Entry, so the empty
// shortcut and the false before it must be written out.
void buildHelpMenu() {
    kit::MenuBar::instance()->addMenu(QStringLiteral("Helpmenu"), QStringLiteral("Help"));
    addEntries(QStringLiteral("Helpmenu"),
               {
                   {"HelpHelp", "Help", "Cmd+?"},
                   {"About", "About", "", false, MenuRole::About},
                   {"ApplePreferences", "Preferences", "", false, MenuRole::Preferences},
               });
}

}  // namespace

void buildMenuBar() {
    // The File menu is built first and stands for all six. Its name must match the one in
    // buildFileMenu, or this check would miss it and a second call would add the menus again.
    if (kit::MenuBar::instance()->menu(QStringLiteral("UntitledMenu4")))
        return;
    buildFileMenu();
    buildEditMenu();
    buildGotoMenu();
    buildFeaturesMenu();
    buildWebMenu();
    buildHelpMenu();
}

}  // namespace app
