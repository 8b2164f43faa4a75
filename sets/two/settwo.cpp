// The "Kelvara - Set Two" window: the shared set frame with Set Two's table. The
// window opens on its rotation page, which stands last in the page panel but first
// in the tab row.

#include "sets/two/settwo.h"

#include "kit/canvas.h"
#include "kit/forms.h"
#include "sets/fieldlists.h"
#include "sets/pages.h"

namespace sets::two {
namespace {

constexpr int kRotationPage = 8;
constexpr int kFormulaCount = 43;

// The tab row, left to right: each tab's page, the first formula on that page and
// its two pictures (the names keep the case they were made with).
struct TabRow {
    int page;
    int firstFormula;
    const char* light;
    const char* dark;
};
constexpr TabRow kTabs[8] = {
    {8, 1, "s2light1", "S2dark1"},   // Rotation
    {0, 9, "s2light2", "s2dark2"},   // Waves
    {1, 16, "S2light3", "S2dark3"},  // Sound
    {3, 22, "S2light4", "S2dark4"},  // Gases
    {4, 27, "S2light5", "S2dark5"},  // Fluid
    {5, 33, "S2light6", "S2dark6"},  // Thermodynamics
    {2, 40, "S2light7", "S2dark7"},  // Center of Mass
    {7, 41, "S2light8", "S2dark8"},  // Tools; page 6 is empty and has no tab
};

}  // namespace

const std::vector<std::pair<int, PageDef>>& pages() {
    static const std::vector<std::pair<int, PageDef>> table{
        {8, {rotationForm, buildRotationPage}},
        {0, {wavesForm, buildWavesPage}},
        {1, {soundForm, buildSoundPage}},
        {2, {centerOfMassForm, buildCenterOfMassPage}},
        {3, {gasesForm, buildGasesPage}},
        {4, {fluidForm, buildFluidPage}},
        {5, {thermodynamicsForm, buildThermodynamicsPage}},
        {7, {toolsForm, buildToolsPage}},
    };
    return table;
}

namespace {

void buildPages(SetWindow& w) {
    // A hidden working field on no page.
    kit::build(w.content(),
               {kit::field(QStringLiteral("fbdtype"), 813, 577, 80, 22).size(12).hidden()});
    for (const auto& [value, page] : pages())
        deferPage(&w, value, page);
}

void open(SetWindow& w) {
    w.setMode(1);
    w.setFeaturesflag(1);
    w.setTabs(1);
    // The form's page is 0, so this runs the page change for the rotation page.
    w.setPage(kRotationPage);
    kit::find<kit::Canvas>(&w, QStringLiteral("tab1"))->setBackdrop(QStringLiteral("S2dark1"));
}

}  // namespace

SetTable setTwoTable() {
    SetTable t;
    t.className = QStringLiteral("mainwindow2");
    t.title = QStringLiteral("Kelvara - Set Two");
    t.modeProperty = QStringLiteral("performa");
    t.pagePanel = QRect(103, 40, 925, 433);
    t.pageCount = 9;

    t.panel = {QStringLiteral("Canvas3"), QRect(115, 480, 839, 169)};
    t.formPanel = QRect(125, 489, 206, 113);
    t.picture = QRect(136, 496, 188, 100);
    t.numericCanvas = QRect(136, 496, 182, 100);
    t.numeric = QRect(139, 529, 174, 49);
    t.description = QRect(336, 523, 366, 69);
    t.noFormulaName = QStringLiteral("No Formula selected");
    t.noFormulaDescription = QStringLiteral(
        "There is currently no formula selected. To make a selection select the question mark "
        "button next to the desired formula.");

    // Every formula has its "?" button; the ends of the range hold.
    t.stepping = Stepping::ClampAfter;
    t.formulaCount = kFormulaCount;
    t.formulaButton = formulaPushButton;

    for (int i = 0; i < 8; ++i) {
        const TabRow& r = kTabs[i];
        // The first tab is a pixel taller and meets the bar below the row.
        t.tabs.push_back({QStringLiteral("tab%1").arg(i + 1),
                          QRect(104 + 100 * i, 8, 100, i == 0 ? 24 : 23), r.page, i + 1,
                          QString::fromLatin1(r.light), QString::fromLatin1(r.dark),
                          r.firstFormula});
    }
    t.darkTabAtCreation = 0;  // Open draws the first tab dark
    t.switcher = {QStringLiteral("tab9"), QRect(904, 8, 100, 23)};
    t.switcherClicks = true;
    t.settingsBeforeSoundPage = -1;

    t.switchRows = {
        {QStringLiteral("Go to Equation Set One"),
         [](SetWindow& w) { w.switchTo(QStringLiteral("mainwindow1")); }},
        {QStringLiteral("Go to Equation Set Three"),
         [](SetWindow& w) { w.switchTo(QStringLiteral("mainwindow3")); }},
    };
    t.moreRows = standardMoreRows();

    t.sidebarToggle = {QStringLiteral("Canvas4"), QRect(20, 48, 72, 20)};
    t.moreBar = {QStringLiteral("Canvas5"), QRect(20, 621, 72, 20)};
    t.sidebar = standardSidebar();
    // The bar under the tab row lies under the first tab's last pixel row; the line
    // right of the row is drawn over the set-switch tab.
    t.decorationsBefore = {
        kit::canvas(QStringLiteral("Canvas13"), -2, 31, 1000, 5).pic(QStringLiteral("longbar1")),
        kit::ctl(kit::Kind::Line, QStringLiteral("Line1"), -1, 30, 105, 1)
            .color(QColor(0x80, 0x80, 0x80)),
    };
    t.decorationsAfter = {
        kit::ctl(kit::Kind::Line, QStringLiteral("Line16"), 947, 30, 166, 1)
            .color(QColor(0x00, 0x00, 0x00)),
        kit::canvas(QStringLiteral("Canvas6"), 20, 68, 72, 2).pic(QStringLiteral("spacing")),
        kit::canvas(QStringLiteral("Canvas7"), 20, 619, 72, 2).pic(QStringLiteral("spacing")),
    };

    t.buildPages = buildPages;
    t.open = open;
    t.editLists = fieldLists().edit;
    return t;
}

namespace {

class SetTwoWindow : public SetWindow {
  public:
    SetTwoWindow() : SetWindow(setTwoTable()) {}
};

}  // namespace
}  // namespace sets::two

KIT_REGISTER_WINDOW("mainwindow2", sets::two::SetTwoWindow)
