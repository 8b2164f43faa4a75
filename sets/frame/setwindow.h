#pragma once
// The frame shared by the three formula-set windows: page panel with its tab row
// and set-switch tab, formula panel (picture or numerical form, name, description,
// Next / Previous Formula, form toggle), sidebar of tool buttons with its two sets,
// the more-menu, the two deferred-open timers and the window's own menu commands.
// Everything that differs between the sets is data in a SetTable; a set adds its
// table and registers its window class (see sets/one/setone.cpp).

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "kit/forms.h"
#include "kit/window.h"
#include "sets/fieldlists.h"

class QMenu;

namespace sets {

class SetWindow;

// A control of the frame: its name and place in window content coordinates.
struct Place {
    QString name;
    QRect rect;
};

// How Next and Previous Formula move the formula number.
enum class Stepping {
    // A number outside 1..count becomes 1 first, then the step; a number without a
    // button afterwards ends the press (Set One, with its gaps).
    RestartOutside,
    // Step first, then clamp to 1..count; every number has a button (Sets Two, Three).
    ClampAfter,
};

// What a sidebar press or a more-menu row opens.
struct Opens {
    enum class Kind { Nothing, Show, Timer };
    Kind kind = Kind::Nothing;
    QString target;  // window class (Show) or timer name (Timer)
    static Opens nothing() { return {}; }
    static Opens show(const QString& w) { return {Kind::Show, w}; }
    static Opens timer(const QString& t) { return {Kind::Timer, t}; }
};

struct SidebarButton {
    QString name;  // b1 .. b10
    int top = 0;
    QString help;
    QString face, hover;  // first set
    Opens first;
    // Second set. Empty backHover: the pointer changes nothing. inertInSecond: a press
    // does nothing at all, not even the click.
    QString backFace, backHover;
    Opens second;
    bool inertInSecond = false;
    // The first set's window comes up before the click (b9, b10), else after it.
    bool soundAfterOpen = false;
};

struct PageTab {
    QString name;  // tab1 ..
    QRect place;
    int page = 0;    // PagePanel1 Value it selects
    int number = 0;  // the value of `tabs` that marks it dark
    QString light, dark;
    int formula = 0;  // `abcdefg` on entering its page; kKeepFormula leaves it
};
inline constexpr int kKeepFormula = -1;

struct MenuRow {
    QString text;  // "-" is a separator
    std::function<void(SetWindow&)> action;
};

struct SetTable {
    // The window.
    QString className;
    QString title;
    QSize size{968, 663};
    QSize maximumSize{968, 663};
    QString modeProperty = QStringLiteral("imacg5");  // 1 picture, 0 numerical form

    // Page panel and its pages.
    QRect pagePanel{103, 40, 925, 433};
    int pageCount = 9;

    // Formula panel. The frame's fixed names are used for the rest (PushButton155
    // Next, PushButton156 toggle, PushButton157 Previous, PagePanel2, Canvas1,
    // Canvas2, numericaldiscription, formulanamedisplay, formuladescription).
    Place panel{QStringLiteral("Canvas3"), {115, 480, 870, 164}};
    QRect next{805, 494, 124, 20};
    QRect toggle{137, 604, 182, 20};
    QRect previous{805, 526, 124, 20};
    QRect formPanel{125, 489, 203, 114};
    QRect picture{136, 496, 190, 100};
    QRect numericCanvas{136, 496, 190, 100};
    QRect numeric{140, 530, 174, 49};
    QRect name{336, 497, 427, 20};
    QRect description{336, 523, 370, 59};
    QString noFormulaName;
    QString noFormulaDescription;

    // Formula stepping: number -> "?" button name ("" = none). forward tells Next
    // from Previous, for tables whose rows differ between the two.
    Stepping stepping = Stepping::ClampAfter;
    int formulaCount = 0;
    std::function<QString(int number, bool forward)> formulaButton;

    // Tab row, in tab order (position 1 = first entry). The switcher pops up the
    // set-switch menu.
    std::vector<PageTab> tabs;
    int darkTabAtCreation = 0;  // position of the tab the form draws dark; 0 none
    Place switcher{QStringLiteral("tab9"), {907, 8, 48, 27}};
    QString switcherHelp;
    bool switcherClicks = false;  // the switcher plays the click when pressed
    // The page whose tab settings come before the click (the others' after it);
    // -1: the click always comes first.
    int settingsBeforeSoundPage = -1;
    // A page change puts the switcher back to its resting picture.
    bool pageChangeResetsSwitcher = true;
    // Becoming the active window puts the Next / Previous Tab position back to 1.
    bool activationResetsTabPosition = true;

    // Rows of the set-switch menu ContextuagotoMenu; the more-menu ends with them too.
    std::vector<MenuRow> switchRows;
    // Rows of the more-menu before its separator and the set switches.
    std::vector<MenuRow> moreRows;

    // Sidebar.
    Place sidebarToggle{QStringLiteral("Canvas8"), {20, 50, 72, 20}};
    Place moreBar{QStringLiteral("Canvas9"), {20, 621, 72, 20}};
    std::vector<SidebarButton> sidebar;       // in creation order
    std::vector<kit::Ctl> decorationsBefore;  // lines and bars under the frame
    std::vector<kit::Ctl> decorationsAfter;   // lines and spacers over it

    // The set's own parts: its pages and extra controls (built after the page panel,
    // before the tab row), its Open handler, and what follows every page change.
    std::function<void(SetWindow&)> buildPages;
    std::function<void(SetWindow&)> open;
    std::function<void(SetWindow&)> afterPageChange;

    // The fields the window's field edit methods walk (sets/*/fieldlists.cpp).
    EditLists editLists;
};

// The sidebar, more-menu rows and pictures every set shares.
std::vector<SidebarButton> standardSidebar();
std::vector<MenuRow> standardMoreRows();
// The "?" button of a formula in Sets Two and Three: `formulapush` and its number.
QString formulaPushButton(int number, bool forward);
// Pages added to every set window after its own, as it is built: the benchmarks
// measure start-up with many pages through it. Empty by default.
void setExtraPages(std::function<void(SetWindow&)> builder);

class SetWindow : public kit::Window {
    Q_OBJECT
    Q_PROPERTY(int abcdefg MEMBER abcdefg_)
    Q_PROPERTY(int tabs MEMBER tabs_)
    Q_PROPERTY(int tabinc MEMBER tabinc_)
    Q_PROPERTY(int featuresflag MEMBER featuresflag_)
    Q_PROPERTY(int marker MEMBER marker_)
    Q_PROPERTY(double anglemarker MEMBER anglemarker_)
    Q_PROPERTY(double componentmarker MEMBER componentmarker_)
  public:
    explicit SetWindow(SetTable table);

    const SetTable& table() const { return table_; }

    void open() override;
    void enableMenuItems() override;

    // Window state, as the handlers read and write it.
    int abcdefg() const { return abcdefg_; }
    void setAbcdefg(int n) { abcdefg_ = n; }
    int tabs() const { return tabs_; }
    void setTabs(int n) { tabs_ = n; }
    int tabinc() const { return tabinc_; }
    void setTabinc(int n) { tabinc_ = n; }
    int featuresflag() const { return featuresflag_; }
    void setFeaturesflag(int n) { featuresflag_ = n; }
    int mode() const;
    void setMode(int m);

    // The page panel's Value; setting another Value runs the page change.
    int page() const;
    void setPage(int value);

    // Handlers, public so that commands and tests reach them as the events do.
    void pageChanged();           // PagePanel1_Change
    void nextFormula();           // PushButton155_Action
    void previousFormula();       // PushButton157_Action
    void toggleForm();            // PushButton156_Action
    void nextTab();               // _GotoNextTab_Action
    void previousTab();           // _GotoPreviousTab_Action
    void activated();             // Event_Activate
    void tabDown(int position);   // tabN_MouseDown (position 1..)
    void tabEnter(int position);  // tabN_MouseEnter
    void tabExit(int position);   // tabN_MouseExit
    void sidebarDown(const QString& button);
    void sidebarEnter(const QString& button);
    void sidebarExit(const QString& button);
    void toggleSidebar();                       // the sidebar toggle's MouseDown
    void chooseSwitchRow(const QString& text);  // ContextuagotoMenu_Action
    void chooseMoreRow(const QString& text);    // moremenu_Action

    // Field edit methods: each acts on the first disabled field of its list (cut,
    // copy, paste through the clipboard; clear empties it). Nothing in the program
    // calls them; the Edit menu acts on the focus widget.
    void cutmethod();
    void copymethod();
    void pastemethod();
    void clearmethod();

    // Hides this window and makes the set window `target` visible.
    void switchTo(const QString& target);
    // Shows a window by class name (nothing when no such class is registered yet).
    static void showWindow(const QString& className);
    // Arms one of this window's one-shot timers.
    void armTimer(const QString& name);
    // Plays the click when the preferences allow sounds.
    static void clickSound();

    // The two contextual menus (tests read their rows).
    QMenu* switchMenu() const { return switchMenu_; }
    QMenu* moreMenu() const { return moreMenu_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void buildFrame();
    void buildFormulaPanel();
    void buildTabRow();
    void buildSidebar();
    void buildMenusAndTimers();
    void stepFormula(int delta);
    void applyTab(const PageTab& tab);
    const SidebarButton* button(const QString& name) const;
    void setBackdrop(const QString& canvas, const QString& picture);
    void runOpens(const Opens& opens);

    SetTable table_;
    int abcdefg_ = 0;
    int tabs_ = 0;
    int tabinc_ = 0;
    int featuresflag_ = 0;
    int marker_ = 0;
    double anglemarker_ = 0;
    double componentmarker_ = 0;
    QMenu* switchMenu_ = nullptr;
    QMenu* moreMenu_ = nullptr;
};

}  // namespace sets
