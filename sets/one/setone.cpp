// The "Kelvara - Set One" window: the shared set frame with Set One's table, its
// update-notice page and the version check made when the window opens.

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QTextEdit>

#include "app/links.h"
#include "kit/forms.h"
#include "kit/options.h"
#include "kit/textarea.h"
#include "sets/fieldlists.h"
#include "sets/frame/setwindow.h"
#include "sets/frame/versioncheck.h"
#include "sets/pages.h"

namespace sets::one {
namespace {

// Index of the update notice, one past the eight formula pages 0 to 7. It also sizes the code
// table in writePageCode and bounds its index, so a new formula page moves this number, that table
// and the page count together.
constexpr int kNoticePage = 8;

// Formula number -> its "?" button. 36 has no formula: Next Formula goes on to
// 37's button from there, Previous Formula shows nothing.
QString formulaButton(int number, bool forward) {
    // Number 36 is left out, and no entry maps to 0, so 0 can stand for "no button" in the lookup
    // below.
    static const QHash<int, int> buttons{
        {1, 3},    {2, 5},    {3, 7},   {4, 9},   {5, 15},  {6, 13},   {7, 11},
        {8, 17},   {9, 19},   {10, 21}, {11, 23}, {12, 25}, {13, 27},  {14, 29},
        {15, 31},  {16, 33},  {17, 38}, {18, 35}, {19, 37}, {20, 40},  {21, 42},
        {22, 44},  {23, 46},  {24, 48}, {25, 50}, {26, 52}, {27, 148}, {28, 150},
        {29, 152}, {30, 154}, {31, 54}, {32, 56}, {33, 58}, {34, 72},  {35, 74},
        {37, 60},  {38, 62},  {39, 64}, {40, 66}, {41, 68}, {42, 70},
    };
    // This test comes before the lookup because the table would give an empty name for 36 in both
    // directions.
    if (number == 36)
        return forward ? QStringLiteral("PushButton60") : QString();
    const int button = buttons.value(number, 0);
    // Formula 17, for instance, gives "PushButton38", while 0 or 43 is not in the table and gives
    // an empty name.
    return button ? QStringLiteral("PushButton%1").arg(button) : QString();
}

// Builds the notice page with an empty text area; the text arrives later through the handler in
// startVersionCheck. The controls must be built before the lookups and bindings below, which find
// them by name.
void buildNoticePage(SetWindow& w) {
    const QString page = kit::page(QStringLiteral("PagePanel1"), kNoticePage);
    kit::build(
        w.content(),
        {
            kit::ctl(kit::Kind::Placard, QStringLiteral("Placard1"), 128, 59, 801, 323).in(page),
            kit::label(QStringLiteral("StaticText57"), 144, 68, 309, 20,
                       QStringLiteral("The following update is available:"))
                .in(QStringLiteral("Placard1")),
            kit::area(QStringLiteral("EditFieldversiondes"), 142, 97, 769, 268)
                .in(QStringLiteral("Placard1")),
            kit::button(QStringLiteral("PushButton76"), 128, 397, 263, 20,
                        QStringLiteral("Disable Internet Version Checking"))
                .in(page),
            kit::button(QStringLiteral("PushButton75"), 766, 397, 163, 20,
                        QStringLiteral("Download Now"))
                .in(page),
            kit::label(QStringLiteral("StaticText58"), 126, 429, 408, 28,
                       QStringLiteral("To use the program normally just click the desired "
                                      "section or feature."))
                .color(QColor(0x99, 0x99, 0x99))
                .in(page),
        });
    auto* notice = kit::find<QTextEdit>(&w, QStringLiteral("EditFieldversiondes"));
    // Text from the network is shown as it is, never as markup.
    notice->setAcceptRichText(false);
    notice->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    kit::find<QPushButton>(&w, QStringLiteral("PushButton75"))->setDefault(true);
    // With auto-default off, keyboard focus on one of these buttons does not move the default role
    // away from PushButton75.
    for (const char* b : {"PushButton76", "PushButton75"})
        kit::find<QPushButton>(&w, QString::fromLatin1(b))->setAutoDefault(false);

    kit::onAction(&w, QStringLiteral("PushButton75"), [] { app::openDownloadPage(); });
    // Turns the check off by working the preferences window's own controls: the box is cleared
    // first, then PushButton1 is pressed, so the record is written with the new state. open()
    // tests the option of the same name, CheckBox1.
    kit::onAction(&w, QStringLiteral("PushButton76"), [] {
        kit::Window* prefs = kit::window(QStringLiteral("preferences"));
        if (!prefs)
            return;
        if (kit::exists(prefs, QStringLiteral("CheckBox1")))
            kit::find<QAbstractButton>(prefs, QStringLiteral("CheckBox1"))->setChecked(false);
        // The preferences window's Close writes the whole record and hides it.
        if (kit::exists(prefs, QStringLiteral("PushButton1")))
            kit::press(prefs, QStringLiteral("PushButton1"));
        // Hides the window even where PushButton1 does not exist and nothing was pressed.
        prefs->hide();
    });
}

}  // namespace

// The table is made at the first call and lives until the program ends, so the returned reference
// stays valid. Its keys are the page indexes that the tabs select; the notice page is absent
// because buildPages makes it directly.
const std::vector<std::pair<int, PageDef>>& pages() {
    static const std::vector<std::pair<int, PageDef>> table{
        {0, {kinematicsForm, buildKinematicsPage}},
        {1, {vectorsForm, buildVectorsPage}},
        {2, {projectilesForm, buildProjectilesPage}},
        {3, {dynamicsForm, buildDynamicsPage}},
        {4, {workForm, buildWorkPage}},
        {5, {energyForm, buildEnergyPage}},
        {6, {momentumForm, buildMomentumPage}},
        {7, {gravitationForm, buildGravitationPage}},
    };
    return table;
}

namespace {

void buildPages(SetWindow& w) {
    // `fbdtype` has to exist before the first page turn, since writePageCode writes into it. Its
    // starting "1" equals the code of page 0.
    kit::build(w.content(),
               {
                   kit::field(QStringLiteral("EditField1"), 813, 551, 80, 22)
                       .size(12)
                       .hidden()
                       .in(QStringLiteral("Canvas3")),
                   // A hidden working field: the code of the formula page shown.
                   kit::field(QStringLiteral("fbdtype"), 813, 577, 80, 22, QStringLiteral("1"))
                       .size(12)
                       .hidden(),
               });
    for (const auto& [value, page] : pages())
        deferPage(&w, value, page);
    // Built at once, unlike the deferred formula pages, so that the version check can turn to it
    // and find its text area whenever an answer comes.
    buildNoticePage(w);
}

// The Vectors page's entry pop-up starts on its first row whenever the window is
// made and whenever the page changes. A page not built yet has it there already.
void resetVectorEntry(SetWindow& w) {
    // The existence test comes first because the Vectors page is deferred and may not have made
    // `vectorpop` yet.
    if (kit::created(&w, QStringLiteral("vectorpop")))
        kit::find<QComboBox>(&w, QStringLiteral("vectorpop"))->setCurrentIndex(0);
}

// Each turn to a formula page writes that page's code into `fbdtype` (Vectors shares
// Kinematics' code); the update notice leaves it.
void writePageCode(SetWindow& w) {
    // Indexed by page: pages 0 and 1 both give 1, page 2 gives 3 and page 7 gives 8. The range
    // test below keeps page 8, the notice, from reading past the end.
    static const int codes[kNoticePage] = {1, 1, 3, 4, 5, 6, 7, 8};
    const int page = w.page();
    if (page >= 0 && page < kNoticePage)
        kit::setText(&w, QStringLiteral("fbdtype"), QString::number(codes[page]));
}

void afterPageChange(SetWindow& w) {
    writePageCode(w);
    resetVectorEntry(w);
}

void startVersionCheck(SetWindow& w) {
    auto* check =
        new VersionCheck(VersionCheck::serverSetting(), VersionCheck::timeoutSetting(), &w);
    // Remembered by value when the check starts, so that the late answer can be compared with it.
    // A user who went from page 0 to page 2 is left there; one who went away and came back to page
    // 0 still gets the notice.
    const int openingPage = w.page();
    QObject::connect(check, &VersionCheck::newer, &w, [&w, check, openingPage] {
        // The user may have moved on while the answer was on its way.
        if (w.page() != openingPage) {
            check->stop();
            return;
        }
        // The page is turned first and the text requested afterwards, so the notice area stays
        // empty until `notice` is emitted.
        w.setPage(kNoticePage);
        check->fetchNotice();
    });
    QObject::connect(check, &VersionCheck::notice, &w, [&w](const QString& text) {
        kit::setAreaText(kit::find<QTextEdit>(&w, QStringLiteral("EditFieldversiondes")), text);
    });
    // Started only after both handlers are connected, so no answer can come before there is
    // something to receive it.
    check->start();
}

void open(SetWindow& w) {
    if (kit::Window* prefs = kit::window(QStringLiteral("preferences")))
        prefs->hide();
    w.setAbcdefg(0);
    w.setMode(1);
    w.setTabs(1);
    // Comes after the mode and tabs are set, because startVersionCheck takes the page current at
    // this moment as the opening page.
    if (kit::option(QStringLiteral("CheckBox1")))
        startVersionCheck(w);
    w.setFeaturesflag(1);
    resetVectorEntry(w);
    // The report button belongs to the window's decorations, not to the deferred Vectors page, so
    // it is bound here rather than in buildVectorsPage.
    bindVectorsReport(&w);
}

SetTable setOneTable() {
    SetTable t;
    t.className = QStringLiteral("mainwindow1");
    t.title = QStringLiteral("Kelvara - Set One");
    t.modeProperty = QStringLiteral("imacg5");
    // Eight formula pages plus the notice page at index 8.
    t.pageCount = 9;
    t.noFormulaName = QStringLiteral("No Formula Selected");
    t.noFormulaDescription = QStringLiteral(
        "There is currently no formula selected. To make a selection, select the question mark "
        "button next to the desired formula.");
    t.stepping = Stepping::RestartOutside;
    // The highest key in formulaButton; number 36 counts here although it has no button.
    t.formulaCount = 42;
    t.formulaButton = formulaButton;

    // Tab N selects page N - 1; entering a page sets the formula number to one less
    // than its first formula (Vectors has none and takes Projectiles').
    const int formulas[8] = {1, 7, 7, 15, 19, 22, 30, 36};
    // Each tab is 100 wide, so they run from 107 for the first to 807 for the eighth, which ends
    // at 907, where the switcher tab begins.
    for (int i = 0; i < 8; ++i)
        t.tabs.push_back({QStringLiteral("tab%1").arg(i + 1), QRect(107 + 100 * i, 8, 100, 23), i,
                          i + 1, QStringLiteral("S1light%1").arg(i + 1),
                          QStringLiteral("S1dark%1").arg(i + 1), formulas[i]});
    t.darkTabAtCreation = 1;
    t.switcher = {QStringLiteral("tab9"), QRect(907, 8, 48, 27)};
    t.switcherHelp = QStringLiteral("Go to Set Two of Equations");
    t.switcherClicks = false;
    t.settingsBeforeSoundPage = 0;

    // The rows capture nothing and are handed the window, so the table can be filled before any
    // window exists.
    t.switchRows = {
        {QStringLiteral("Go to Equation Set Two"),
         [](SetWindow& w) { w.switchTo(QStringLiteral("mainwindow2")); }},
        {QStringLiteral("Go to Equation Set Three"),
         [](SetWindow& w) { w.switchTo(QStringLiteral("mainwindow3")); }},
    };
    t.moreRows = standardMoreRows();

    t.sidebarToggle = {QStringLiteral("Canvas8"), QRect(20, 50, 72, 20)};
    t.moreBar = {QStringLiteral("Canvas9"), QRect(20, 621, 72, 20)};
    t.sidebar = standardSidebar();
    t.decorationsBefore = {
        kit::ctl(kit::Kind::Line, QStringLiteral("Line1"), -22, 36, 1248, 1)
            .color(QColor(0xcc, 0xcc, 0xcc)),
        kit::canvas(QStringLiteral("Canvas13"), -12, 31, 1012, 5).pic(QStringLiteral("longbar1")),
    };
    t.decorationsAfter = {
        kit::ctl(kit::Kind::Line, QStringLiteral("Line8"), -19, 30, 126, 1)
            .color(QColor(0x80, 0x80, 0x80)),
        kit::ctl(kit::Kind::Line, QStringLiteral("Line15"), 947, 30, 75, 1)
            .color(QColor(0x80, 0x80, 0x80)),
        kit::canvas(QStringLiteral("Canvas10"), 20, 68, 72, 2)
            .pic(QStringLiteral("spacing"))
            .in(QStringLiteral("Canvas8")),
        kit::canvas(QStringLiteral("Canvas11"), 20, 619, 72, 2).pic(QStringLiteral("spacing")),
        kit::button(QStringLiteral("PushButton82"), 719, 802, 124, 20, QStringLiteral("Report"))
            .size(12)
            .hidden(),
    };

    t.buildPages = buildPages;
    t.open = open;
    t.afterPageChange = afterPageChange;
    t.editLists = fieldLists().edit;
    return t;
}

class SetOneWindow : public SetWindow {
  public:
    // The class adds no behaviour of its own: what sets this window apart is the table and the
    // functions hooked into it.
    SetOneWindow() : SetWindow(setOneTable()) {}
};

}  // namespace
}  // namespace sets::one

// Stands outside the namespaces and so needs the full class name. The registered name is the same
// as the table's className, and the switch rows name their target windows in the same way.
KIT_REGISTER_WINDOW("mainwindow1", sets::one::SetOneWindow)
