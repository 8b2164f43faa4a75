// The "Kelvara - Set Three" window: the shared set frame with Set Three's table.
// Its pages run in another order than their tabs, its page change keeps the
// formula shown, and its fifty formulas are stepped through by their "?" buttons.

#include "sets/three/setthree.h"

#include "kit/canvas.h"
#include "kit/forms.h"
#include "sets/fieldlists.h"
#include "sets/frame/setwindow.h"
#include "sets/pages.h"

namespace sets::three {

const std::vector<std::pair<int, PageDef>>& pages() {
    static const std::vector<std::pair<int, PageDef>> table{
        {0, {electricForm, buildElectricPage}},   {1, {relativityForm, buildRelativityPage}},
        {2, {magnetismForm, buildMagnetismPage}}, {4, {modernForm, buildModernPage}},
        {5, {opticsForm, buildOpticsPage}},       {6, {componentsForm, buildComponentsPage}},
        {8, {circuitsForm, buildCircuitsPage}},   {9, {atomicForm, buildAtomicPage}},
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
    kit::find<kit::Canvas>(&w, QStringLiteral("tab2"))->setBackdrop(QStringLiteral("S3dark2"));
    w.setTabs(2);
}

// The hidden canvas beyond the right edge takes the switcher picture on these
// pages; it never shows, so this is bookkeeping only.
void afterPageChange(SetWindow& w) {
    switch (w.page()) {
        case 0:
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
            kit::find<kit::Canvas>(&w, QStringLiteral("tab1"))
                ->setBackdrop(QStringLiteral("s1switcher"));
            break;
        default:
            break;
    }
}

}  // namespace

SetTable setThreeTable() {
    SetTable t;
    t.className = QStringLiteral("mainwindow3");
    t.title = QStringLiteral("Kelvara - Set Three");
    // The form asks for a maximum height below the starting one; the window keeps
    // its full height and stays fixed instead of being cut off.
    t.size = QSize(968, 663);
    t.maximumSize = t.size;
    t.modeProperty = QStringLiteral("performa");

    t.pagePanel = QRect(103, 42, 927, 438);
    t.pageCount = 10;

    t.panel = {QStringLiteral("Canvas4"), QRect(115, 480, 861, 166)};
    t.formPanel = QRect(125, 489, 206, 113);
    t.picture = QRect(136, 496, 188, 100);
    t.numericCanvas = QRect(136, 496, 182, 100);
    t.numeric = QRect(139, 529, 174, 49);
    t.description = QRect(336, 523, 325, 64);
    t.noFormulaName = QStringLiteral("No Formula selected");
    t.noFormulaDescription = QStringLiteral(
        "There is currently no formula selected. To make a selection select the question mark "
        "button next to the desired formula.");

    t.stepping = Stepping::ClampAfter;
    t.formulaCount = 50;
    t.formulaButton = formulaPushButton;

    // Tab order, left to right: page Value, tab number, picture number. The Atomic
    // tab is `tab10` but counts (and draws) as 9. Formulas are numbered along this
    // order, and a page change keeps the one shown.
    struct Row {
        const char* name;
        int page;
        int number;
    };
    const Row rows[] = {
        {"tab2", 0, 2}, {"tab3", 8, 3}, {"tab4", 6, 4}, {"tab5", 2, 5},
        {"tab6", 5, 6}, {"tab7", 1, 7}, {"tab8", 4, 8}, {"tab10", 9, 9},
    };
    for (int i = 0; i < 8; ++i) {
        const Row& r = rows[i];
        t.tabs.push_back({QString::fromLatin1(r.name), QRect(103 + 100 * i, 8, 100, 23), r.page,
                          r.number, QStringLiteral("S3light%1").arg(r.number),
                          QStringLiteral("S3dark%1").arg(r.number), kKeepFormula});
    }
    t.darkTabAtCreation = 0;  // the Open handler draws the Electric tab dark
    t.switcher = {QStringLiteral("tab9"), QRect(903, 8, 49, 23)};
    t.switcherClicks = true;
    t.settingsBeforeSoundPage = -1;
    t.pageChangeResetsSwitcher = false;
    t.activationResetsTabPosition = false;

    t.switchRows = {
        {QStringLiteral("Go to Equation Set One"),
         [](SetWindow& w) { w.switchTo(QStringLiteral("mainwindow1")); }},
        {QStringLiteral("Go to Equation Set Two"),
         [](SetWindow& w) { w.switchTo(QStringLiteral("mainwindow2")); }},
    };
    t.moreRows = standardMoreRows();

    t.sidebarToggle = {QStringLiteral("Canvas5"), QRect(20, 48, 72, 20)};
    t.moreBar = {QStringLiteral("Canvas6"), QRect(20, 621, 72, 20)};
    t.sidebar = standardSidebar();
    for (SidebarButton& b : t.sidebar)
        if (b.name == QLatin1String("b3"))
            b.second = Opens::show(QStringLiteral("superposition"));  // at once, no timer

    t.decorationsBefore = {
        kit::canvas(QStringLiteral("Canvas3"), -3, 30, 1020, 9).pic(QStringLiteral("longbar1")),
    };
    t.decorationsAfter = {
        kit::ctl(kit::Kind::Line, QStringLiteral("Line1"), -19, 30, 123, 1)
            .color(QColor(0x80, 0x80, 0x80)),
        kit::ctl(kit::Kind::Line, QStringLiteral("Line2"), 946, 30, 74, 2)
            .color(QColor(0x80, 0x80, 0x80)),
        kit::canvas(QStringLiteral("Canvas7"), 20, 68, 72, 2).pic(QStringLiteral("spacing")),
        kit::canvas(QStringLiteral("Canvas8"), 20, 619, 72, 2).pic(QStringLiteral("spacing")),
        // Lies beyond the right edge and never shows.
        kit::canvas(QStringLiteral("tab1"), 1156, 16, 72, 20)
            .pic(QStringLiteral("barbottom1"))
            .hidden(),
    };

    t.buildPages = buildPages;
    t.open = open;
    t.editLists = fieldLists().edit;
    t.afterPageChange = afterPageChange;
    return t;
}

namespace {

class SetThreeWindow : public SetWindow {
  public:
    SetThreeWindow() : SetWindow(setThreeTable()) {}
};

}  // namespace
}  // namespace sets::three

KIT_REGISTER_WINDOW("mainwindow3", sets::three::SetThreeWindow)
