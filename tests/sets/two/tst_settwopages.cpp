// The gases, fluid, thermodynamics and tools pages in the real "Kelvara - Set Two"
// window: built without a missing control, Next and Previous Formula step onto
// their formulas from any page, and the pages work with the fields they build.

#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/canvas.h"
#include "kit/numbers.h"
#include "sets/frame/setwindow.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

// The cast gives null for a window of another class, so this name must stay paired with SetWindow.
SetWindow* setTwo() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow2")));
}

// Installed by initTestCase as the precision source, which is why computed texts below stop at
// three decimals, as in 22.508.
kit::Precision thousandths() {
    return kit::Precision::Thousandths;
}

// The warnings logged while a test runs.
QStringList g_warnings;
// Null except while buildsWithoutMissingControls has its handler installed, so recordWarnings
// tests it before forwarding.
QtMessageHandler g_previous = nullptr;
// An installed handler takes the place of the earlier one, so each message is passed on as well as
// recorded; otherwise the test log would lose it.
void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg)
        g_warnings << text;
    if (g_previous)
        g_previous(type, context, text);
}

// Set Two's formulas on these pages, by number, with their names.
const struct {
    // The numbers run from 22 to 43 with 40 left out, so no row steps onto that one.
    int number;
    // The formula's own page index, used only to choose a different page to start from.
    int page;
    const char* name;
    // Expected as the backdrop name of Canvas1 once the formula is shown.
    const char* picture;
} kFormulas[] = {
    {22, 3, "Kinetic Theory of Gases", "kinetictheoryofgases1"},
    {23, 3, "Ideal Gas Law", "pvnrt"},
    {24, 3, "Combined Gas Law", "idealgaslaw2"},
    {25, 3, "Boyle's Law", "boyleslaw1"},
    {26, 3, "Charles/Gay-Lussac Law", "charleslaw1"},
    {27, 4, "Density", "fluiddensity1"},
    {28, 4, "Simple Pressure", "fluidsimplepressure"},
    {29, 4, "Pressure in a Fluid", "fluidpressure3"},
    {30, 4, "Fluid Flow Rate Proportion", "fluidflowrate4"},
    {31, 4, "Bernoulli's Equation", "fluidbernoulli5"},
    {32, 4, "Volume Flow Rate", "fluidvolumeflowrate6"},
    {33, 5, "Latent Heat of Fusion/Vaporization", "thermoheatoffusion"},
    {34, 5, "Heat", "heat"},
    {35, 5, "Linear Expansion", "lenghtexpansion1"},
    {36, 5, "Velocity of Molecules", "thermovrms"},
    {37, 5, "Mean Free Path", "thermomeanfreepath"},
    {38, 5, "Efficiency", "thermoefficiency"},
    {39, 5, "Carnot Engine Proportion", "thermorelationship"},
    {41, 7, "Percent Error", "percenterror2"},
    {42, 7, "Efficiency", "efficiency"},
    {43, 7, "Quadratic Formula", "quadratic1"},
};

}  // namespace

class TestSetTwoPages : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        framefixture::ensurePreferences();
        for (const char* name : {"motionanalysis", "dodorarev", "relativitywindow", "superposition",
                                 "mainwindow3", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
        // Fixes the rounding for the whole run; cleanupTestCase hands back null so the source does
        // not outlast these tests.
        kit::setPrecisionSource(thousandths);
    }
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
        framefixture::setPreference(QStringLiteral("CheckBox2"), false);
    }
    void cleanup() { framefixture::closeAll(); }
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    void buildsWithoutMissingControls() {
        // The window has to be built while the handler is recording, so any earlier one is closed
        // first and the list emptied.
        framefixture::closeAll();
        g_warnings.clear();
        g_previous = qInstallMessageHandler(recordWarnings);
        SetWindow* w = setTwo();
        for (const int page : {3, 4, 5, 7, 8})
            w->setPage(page);
        // Every "?" of these pages, pressed as Next Formula does.
        for (const auto& f : kFormulas)
            kit::press(w, QStringLiteral("formulapush%1").arg(f.number));
        // No check that could return early stands between installing the handler and this line. A
        // failing QVERIFY or QCOMPARE in between would leave recordWarnings installed for the
        // following tests.
        qInstallMessageHandler(g_previous);
        g_previous = nullptr;
        QStringList missing;
        // Only warnings that start with "kit:" count, so unrelated Qt warnings do not fail the
        // test.
        for (const QString& text : g_warnings)
            if (text.startsWith(QLatin1String("kit:")))
                missing << text;
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    // From any page, Next Formula steps onto each formula of these pages and shows it.
    void nextFormulaShowsEachFormula() {
        SetWindow* w = setTwo();
        auto* pages = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"));
        for (const auto& f : kFormulas) {
            // Starts away from the formula's own page: formulas of page 3 start from page 8, the
            // others from page 3.
            w->setPage(f.page == 3 ? 8 : 3);
            const int page = pages->currentIndex();
            // The property holds the number of the current formula, so one less makes the next
            // press land on this row: 40 leads to 41.
            w->setProperty("abcdefg", f.number - 1);
            kit::press(w, QStringLiteral("PushButton155"));
            QCOMPARE(w->property("abcdefg").toInt(), f.number);
            QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")), QString(f.name));
            QCOMPARE(kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"))->backdropName(),
                     QString(f.picture));
            // Showing a formula must leave the user on the page where the button was pressed.
            QCOMPARE(pages->currentIndex(), page);
        }
    }

    void previousFormulaWalksBack() {
        SetWindow* w = setTwo();
        w->setProperty("abcdefg", 39);
        // The first press goes from 39 to 38 and the last from 23 to 22, so the name checked after
        // the loop is that of formula 22.
        for (int n = 38; n >= 22; --n) {
            kit::press(w, QStringLiteral("PushButton157"));
            QCOMPARE(w->property("abcdefg").toInt(), n);
        }
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Kinetic Theory of Gases"));
        // Formulas 38 and 42 are both named "Efficiency", so the number text below is what shows
        // that 42 was reached.
        w->setProperty("abcdefg", 43);
        kit::press(w, QStringLiteral("PushButton157"));
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")), QStringLiteral("Efficiency"));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral("0.0% = ( 0.0 * 100  )\r / 0.0)"));
    }

    // The thermodynamics and fluid groups compute with the fields of their own pages.
    void pagesComputeWithTheirOwnFields() {
        SetWindow* w = setTwo();
        w->setPage(5);
        kit::setText(w, QStringLiteral("carnot1"), QStringLiteral("300"));
        kit::setText(w, QStringLiteral("carnot2"), QStringLiteral("600"));
        kit::setText(w, QStringLiteral("carnot3"), QStringLiteral("500"));
        kit::press(w, QStringLiteral("PushButton10"));
        // A proportion: 300 is to 600 as 500 is to 1000, that is 500 * 600 / 300.
        QCOMPARE(kit::text(w, QStringLiteral("carnot4")), QStringLiteral("1000.0"));
        kit::setText(w, QStringLiteral("path1"), QStringLiteral("0.01"));
        kit::setText(w, QStringLiteral("path2"), QStringLiteral("1"));
        kit::press(w, QStringLiteral("PushButton6"));
        QCOMPARE(kit::text(w, QStringLiteral("path3")), QStringLiteral("22.508"));

        w->setPage(4);
        kit::setText(w, QStringLiteral("pressure1"), QStringLiteral("100"));
        kit::setText(w, QStringLiteral("pressure2"), QStringLiteral("10"));
        kit::setText(w, QStringLiteral("pressure4"), QStringLiteral("2"));
        kit::press(w, QStringLiteral("PushButton35"));
        // 100 + 10 * 9.8 * 2 = 296. The test types no 9.8, so that factor has to come from the
        // page.
        QCOMPARE(kit::text(w, QStringLiteral("pressure5")), QStringLiteral("296.0"));

        // Each page keeps its texts across page changes.
        w->setPage(7);
        w->setPage(5);
        // By now the window has gone from page 5 to 4, 7 and back, so a page rebuilt on each visit
        // would have lost this result.
        QCOMPARE(kit::text(w, QStringLiteral("carnot4")), QStringLiteral("1000.0"));
        // The test does not type into this field; the text is the one the page was built with.
        QCOMPARE(kit::text(w, QStringLiteral("piv2")), QStringLiteral(".08206"));
    }
};

KELVARA_TEST_MAIN(TestSetTwoPages)
#include "tst_settwopages.moc"
