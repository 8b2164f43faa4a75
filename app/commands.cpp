#include "app/commands.h"

#include <QGuiApplication>
#include <QStackedWidget>

#include <functional>

#include "app/clearall.h"
#include "app/links.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/timer.h"
#include "kit/window.h"

namespace app {
namespace {

const QString kMain[] = {QStringLiteral("mainwindow1"), QStringLiteral("mainwindow2"),
                         QStringLiteral("mainwindow3")};

struct Command {
    const char* name;
    std::function<void()> run;
};

std::function<void()> show(const char* window) {
    return [window] { showWindow(QLatin1String(window)); };
}

std::function<void()> visible(const char* window) {
    return [window] { makeVisible(QLatin1String(window)); };
}

// Opens a tool window through a one-shot timer of the Set One window, whose
// action shows it a moment later.
std::function<void()> deferred(const char* timer) {
    return [timer] {
        kit::Window* one = kit::window(kMain[0]);
        if (!one)
            return;
        if (auto* t = one->findChild<kit::Timer*>(QLatin1String(timer)))
            t->setMode(1);
    };
}

// Shows main window `set` (1..3) after hiding the other two in the given order;
// the chosen window keeps its page.
std::function<void()> switchTo(int set, int firstHidden, int secondHidden) {
    return [=] {
        hideWindow(kMain[firstHidden - 1]);
        hideWindow(kMain[secondHidden - 1]);
        makeVisible(kMain[set - 1]);
    };
}

void setPage(kit::Window* w, int page) {
    if (auto* panel =
            qobject_cast<QStackedWidget*>(kit::findObject(w, QStringLiteral("PagePanel1"))))
        panel->setCurrentIndex(page);
}

// Goes to a topic page of main window `set`: the other two are hidden (the lower
// numbered first), the page is set while the window may still be hidden, then the
// window is shown. With showFirst the window is shown on its former page first.
std::function<void()> gotoTopic(int set, int page, bool showFirst = false) {
    return [=] {
        for (int i = 1; i <= 3; ++i)
            if (i != set)
                hideWindow(kMain[i - 1]);
        kit::Window* w = kit::window(kMain[set - 1]);
        if (!w)
            return;
        if (showFirst)
            showWindow(kMain[set - 1]);
        setPage(w, page);
        if (!showFirst)
            showWindow(kMain[set - 1]);
    };
}

void nothing() {}

const std::vector<Command>& commands() {
    static const std::vector<Command> list{
        {"About", show("aboutwindow")},
        {"ApplePreferences", show("preferences")},
        {"HelpHelp", visible("newhelpwindow")},
        {"FeaturesAtwoodCalculator", visible("atwoodcalc")},
        {"Featurescircuit", show("splash")},
        {"FeaturesDodorArev", show("dodorarev")},
        {"FeaturesUnitConverter", show("mrunit")},
        {"FeaturesMotionAnalysis", visible("motionanalysis")},
        {"colorbandcal", visible("resistorcalc")},
        {"FeaturesProjectileSimulator", show("trajectory")},
        {"FeaturesStandardDevitation", visible("standarddeviation")},
        {"FeaturesFreeBodySimulator", show("fbdsim")},
        {"FeaturesOscillations", show("GraphWindow")},
        {"FeaturesTachora", deferred("morvanewait")},
        {"GotoSemester1", switchTo(1, 2, 3)},
        {"GotoSemester2", switchTo(2, 3, 1)},
        // The windows answer Close Window themselves.
        {"FileCloseWindow", nothing},
        {"FeaturesElemira", show("elemira")},
        {"InternetEmailsupportostrelsoftware", mailSupport},
        {"GotoSetThree", switchTo(3, 1, 2)},
        {"GotoCenterofMass", gotoTopic(2, 2)},
        {"GotoKinematics", gotoTopic(1, 0)},
        {"GotoEnergy", gotoTopic(1, 5)},
        {"GotoProjectiles", gotoTopic(1, 2)},
        {"GotoGravitation", gotoTopic(1, 7)},
        {"GotoMomentum", gotoTopic(1, 6)},
        {"GotoWork", gotoTopic(1, 4)},
        {"GotoDynamics", gotoTopic(1, 3)},
        {"GotoVectors", gotoTopic(1, 1)},
        {"GotoComponents", gotoTopic(3, 6)},
        {"GotoMagnetic", gotoTopic(3, 2)},
        {"GotoRelativity", gotoTopic(3, 1)},
        {"GotoModern", gotoTopic(3, 4)},
        {"GotoOptics", gotoTopic(3, 5)},
        {"GotoElectric", gotoTopic(3, 0)},
        {"GotoFluid", gotoTopic(2, 4)},
        {"GotoGases", gotoTopic(2, 3)},
        {"GotoSound", gotoTopic(2, 1)},
        {"GotoThermodynamics", gotoTopic(2, 5)},
        {"GotoWaves", gotoTopic(2, 0)},
        {"FeaturesOrbits", show("orbits")},
        {"FeaturesLabReport", show("labx")},
        {"InternetVisittheWebsite", openWebsite},
        // The submenu's items open what their captions say.
        {"WhatsNewinVersion6Abbreviations", show("spectrum")},
        {"WhatsNewinVersion6Superposition", show("rockets")},
        {"WhatsNewinVersion6Optics", show("Thermowindow")},
        {"Gotoa", gotoTopic(3, 9, true)},
        {"GotoRotation", gotoTopic(2, 8, true)},
        {"FeaturesSuperposition", deferred("superwait")},
        {"FeaturesOptics", show("optics")},
        {"FeaturesAbbreviations", show("abbreviationwindow")},
        // The main windows answer Next Tab themselves.
        {"GotoNextTab", nothing},
        {"FeaturesSpectrum", show("spectrum")},
        {"FeaturesThermodynamics", show("Thermowindow")},
        {"FeaturesOrbitalSimulator", show("rockets")},
        {"FeaturesClearallFields", clearAllFields},
    };
    return list;
}

}  // namespace

QStringList commandNames() {
    QStringList names;
    for (const Command& c : commands())
        names << QLatin1String(c.name);
    return names;
}

void bindCommands() {
    for (const Command& c : commands()) {
        kit::bindAppMenu(QLatin1String(c.name), [run = c.run] {
            run();
            return false;
        });
    }
    kit::setAppMenuEnabler(&enableMenuItems);
}

void enableMenuItems() {
    for (const Command& c : commands())
        if (qstrcmp(c.name, "GotoNextTab") != 0)
            kit::enableMenuItem(QLatin1String(c.name));
}

void showWindow(const QString& name) {
    if (kit::Window* w = kit::window(name)) {
        w->show();
        // Platforms without window stacking (offscreen) would only warn.
        static const bool stacking = QGuiApplication::platformName() != QLatin1String("offscreen");
        if (stacking)
            w->raise();
        w->activateWindow();
    }
}

void makeVisible(const QString& name) {
    if (kit::Window* w = kit::window(name))
        w->setVisible(true);
}

void hideWindow(const QString& name) {
    if (kit::Window* w = kit::window(name))
        w->hide();
}

}  // namespace app
