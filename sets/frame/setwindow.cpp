/*
 * Builds a set's window from a SetTable and then runs it: formula panel, page stack, tab row,
 * menus, timers and sidebar all take their names, places and pictures from that table. buildFrame
 * creates the parts in a fixed order and binds the page and button handlers last. Tabs and the
 * next and previous commands only call setPage; the resulting page change runs pageChanged, which
 * calls applyTab to bring the tab position, tab number, formula number and tab pictures into step.
 * Stepping formulas goes through the shared formula number and presses the button named for it.
 * The sidebar has two sides, and featuresflag_ decides which pictures and which window a button
 * uses.
 */
#include "sets/frame/setwindow.h"

#include "sets/frame/formulatext.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <algorithm>

#include "kit/canvas.h"
#include "kit/fieldedit.h"
#include "kit/media.h"
#include "kit/menus.h"
#include "kit/options.h"
#include "kit/timer.h"

namespace sets {
namespace {

// The numerical form keeps the carriage returns its writers put between lines and
// shows them as line breaks.
QPoint originOf(QWidget* root, QWidget* parent) {
    // mapTo needs an ancestor of the widget as its target, so root itself is answered directly
    // with (0, 0).
    return parent == root ? QPoint(0, 0) : parent->mapTo(root, QPoint(0, 0));
}

}  // namespace

// The default sidebar. Only the top of a button is given here; buildSidebar adds the common left
// edge and size.
std::vector<SidebarButton> standardSidebar() {
    const QString motion =
        QStringLiteral("Motion Analysis - Explore the graphs of distance and velocity versus time");
    const QString fbd = QStringLiteral(
        "FDB Simulator - Calculate various quantities of seven common FDB scenarios");
    const QString ballistra =
        QStringLiteral("Ballistra - Graph a projectile and calculate the various quantities");
    // Derives a button's pictures from its number: 3 gives name b3, face light3 and hover dark3,
    // and on the second side light3back and light3backdark.
    auto b = [](int n, int top, const QString& help, Opens first, Opens second) {
        SidebarButton s;
        s.name = QStringLiteral("b%1").arg(n);
        s.top = top;
        s.help = help;
        s.face = QStringLiteral("light%1").arg(n);
        s.hover = QStringLiteral("dark%1").arg(n);
        s.first = first;
        if (n <= 7) {
            s.backFace = QStringLiteral("light%1back").arg(n);
            s.backHover = QStringLiteral("light%1backdark").arg(n);
        } else {
            // From 8 on there is no numbered back picture. Button 8 gets the blank one for hover
            // too, so hovering changes nothing visible; 9 and 10 get an empty hover name, which
            // makes sidebarEnter and sidebarExit leave the picture alone on the second side.
            s.backFace = QStringLiteral("blankback");
            s.backHover = n == 8 ? QStringLiteral("blankback") : QString();
        }
        s.second = second;
        // Buttons 9 and 10 ignore clicks on the second side. Button 8 is not inert there: it opens
        // nothing, but sidebarDown still plays the click.
        s.inertInSecond = n >= 9;
        s.soundAfterOpen = n >= 9;
        return s;
    };
    using O = Opens;
    // Creation order; b4 stands above b3 in the column.
    return {
        b(1, 70, motion, O::show("motionanalysis"), O::show("abbreviationwindow")),
        b(2, 124, fbd, O::show("fbdsim"), O::show("optics")),
        b(3, 234, ballistra, O::show("trajectory"), O::timer("superwait")),
        b(4, 179, {}, O::show("GraphWindow"), O::show("Thermowindow")),
        b(5, 289, {}, O::show("splash"), O::show("labx")),
        b(7, 399, {}, O::timer("morvanewait"), O::show("rockets")),
        b(8, 454, {}, O::show("elemira"), O::nothing()),
        b(9, 509, {}, O::show("dodorarev"), O::nothing()),
        b(10, 564, {}, O::show("mrunit"), O::nothing()),
        b(6, 344, {}, O::show("orbits"), O::show("spectrum")),
    };
}

// Takes the two arguments stepFormula passes to the table's formulaButton. The direction makes no
// difference here: formula 4 gives formulapush4 whether it is reached from 3 or from 5.
QString formulaPushButton(int number, bool) {
    return QStringLiteral("formulapush%1").arg(number);
}

// Rows for the upper part of the "more" menu. They open their windows directly, except
// Superposition, which arms the superwait timer of the window the menu belongs to and so needs the
// SetWindow argument.
std::vector<MenuRow> standardMoreRows() {
    auto show = [](const char* w) {
        const QString name = QString::fromLatin1(w);
        return [name](SetWindow&) { SetWindow::showWindow(name); };
    };
    return {
        {QStringLiteral("About"), show("aboutwindow")},
        {QStringLiteral("Abbreviations"), show("abbreviationwindow")},
        {QStringLiteral("Optics"), show("optics")},
        {QStringLiteral("Orbital Motion"), show("rockets")},
        {QStringLiteral("Superposition"),
         [](SetWindow& w) { w.armTimer(QStringLiteral("superwait")); }},
        {QStringLiteral("Spectrum"), show("spectrum")},
        {QStringLiteral("Thermodynamics"), show("Thermowindow")},
    };
}

namespace {
// One builder shared by all set windows. As a function-local static it is constructed on first
// use, so it can be set from other static initialisers; until then it is an empty function, which
// buildFrame tests for.
std::function<void(SetWindow&)>& extraPages() {
    static std::function<void(SetWindow&)> builder;
    return builder;
}
}  // namespace

// Must be called before a window is constructed, because buildFrame reads the builder once. A
// second call replaces the first builder and does not touch windows already built.
void setExtraPages(std::function<void(SetWindow&)> builder) {
    extraPages() = std::move(builder);
}

// The base class is initialised before the members, so className is read before the table is moved
// into table_. From then on use table_; the parameter has been moved from.
SetWindow::SetWindow(SetTable table) : kit::Window(table.className), table_(std::move(table)) {
    setWindowTitle(table_.title);
    setFormSize(table_.size.width(), table_.size.height());
    // The table gives form sizes, while setMaximumSize bounds the whole window, so the height the
    // window has beyond the form is added. A form 500 high in a window 520 high with a maximum of
    // 600 gets 620. setFormSize must run first, since size() is read here.
    if (table_.maximumSize != table_.size)
        setMaximumSize(table_.maximumSize.width(),
                       table_.maximumSize.height() + (size().height() - table_.size.height()));
    setPlacement(Placement::ScreenCentre);
    buildFrame();
}

// Creation order is also stacking order, as Qt draws later siblings over earlier ones:
// decorationsBefore end up beneath the controls and decorationsAfter above them.
void SetWindow::buildFrame() {
    QWidget* root = content();
    kit::build(root, std::span<const kit::Ctl>(table_.decorationsBefore));
    buildFormulaPanel();
    kit::build(root,
               {kit::pages(QStringLiteral("PagePanel1"), table_.pagePanel.x(), table_.pagePanel.y(),
                           table_.pagePanel.width(), table_.pagePanel.height(), table_.pageCount)});
    // Runs once PagePanel1 and the formula panel exist, so the builder can fill the pages. The
    // extra builder follows it and can rely on the table's own pages being there.
    if (table_.buildPages)
        table_.buildPages(*this);
    if (extraPages())
        extraPages()(*this);
    buildTabRow();
    buildMenusAndTimers();
    buildSidebar();
    kit::build(root, std::span<const kit::Ctl>(table_.decorationsAfter));

    // Handlers are bound after the form's values are in place, so the form's page
    // runs no page change.
    kit::onChange(this, QStringLiteral("PagePanel1"), [this] { pageChanged(); });
    kit::onAction(this, QStringLiteral("PushButton155"), [this] { nextFormula(); });
    kit::onAction(this, QStringLiteral("PushButton157"), [this] { previousFormula(); });
    kit::onAction(this, QStringLiteral("PushButton156"), [this] { toggleForm(); });

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
    bindMenu(QStringLiteral("GotoNextTab"), [this] {
        nextTab();
        return false;
    });
    bindMenu(QStringLiteral("GotoPreviousTab"), [this] {
        previousTab();
        return false;
    });
}

void SetWindow::buildFormulaPanel() {
    const SetTable& t = table_;
    const QString panel = t.panel.name;
    // Puts the table's rectangle over the zeros given to the kit calls below, so every place in
    // this panel comes from the table.
    auto at = [](kit::Ctl c, const QRect& r) {
        c.place = r;
        return c;
    };
    kit::build(
        content(),
        {
            at(kit::canvas(panel, 0, 0, 0, 0), t.panel.rect).pic(QStringLiteral("groupboxie42")),
            at(kit::button(QStringLiteral("PushButton155"), 0, 0, 0, 0,
                           QStringLiteral("Next Formula")),
               t.next)
                .size(12)
                .in(panel),
            at(kit::button(QStringLiteral("PushButton156"), 0, 0, 0, 0,
                           QStringLiteral("Show Numerical Form")),
               t.toggle)
                .size(12)
                .in(panel),
            at(kit::button(QStringLiteral("PushButton157"), 0, 0, 0, 0,
                           QStringLiteral("Previous Formula")),
               t.previous)
                .size(12)
                .in(panel),
            at(kit::pages(QStringLiteral("PagePanel2"), 0, 0, 0, 0, 2), t.formPanel).in(panel),
            at(kit::canvas(QStringLiteral("Canvas1"), 0, 0, 0, 0), t.picture)
                .pic(QStringLiteral("blankformula1"))
                .in(kit::page(QStringLiteral("PagePanel2"), 0)),
            at(kit::canvas(QStringLiteral("Canvas2"), 0, 0, 0, 0), t.numericCanvas)
                .pic(QStringLiteral("blank1"))
                .in(kit::page(QStringLiteral("PagePanel2"), 1)),
            at(kit::label(QStringLiteral("formuladescription"), 0, 0, 0, 0, t.noFormulaDescription),
               t.description)
                .size(11)
                .aligned(Qt::AlignLeft | Qt::AlignTop)
                .in(panel),
            at(kit::label(QStringLiteral("formulanamedisplay"), 0, 0, 0, 0, t.noFormulaName),
               t.name)
                .size(14)
                .in(panel),
        });
    // With both off, Qt does not press one of these buttons when Enter is typed in a field of a
    // dialog.
    for (const char* name : {"PushButton155", "PushButton156", "PushButton157"}) {
        auto* b = kit::find<QPushButton>(this, QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Clicking a picture must not take the keyboard focus from the field being edited.
    for (const char* name : {"Canvas1", "Canvas2"})
        kit::find<QWidget>(this, QString::fromLatin1(name))->setFocusPolicy(Qt::NoFocus);
    kit::find<QLabel>(this, QStringLiteral("formuladescription"))->setWordWrap(true);

    auto* canvas2 = kit::find<QWidget>(this, QStringLiteral("Canvas2"));
    // Canvas2 owns the label as its Qt parent, and also serves as the box the label may spread
    // over when a form is too long for its place.
    auto* numeric = new FormulaText(QStringLiteral("No Data Available"), canvas2);
    numeric->setObjectName(QStringLiteral("numericaldiscription"));
    // Plain text keeps signs such as "<" in a formula from being read as markup.
    numeric->setTextFormat(Qt::PlainText);
    numeric->setFont(kit::formFont(11));
    numeric->setAlignment(Qt::AlignCenter);
    // FormulaText breaks the lines itself, so the label's own wrapping stays off.
    numeric->setWordWrap(false);
    // The table gives the place in the coordinates of the window's content, but setPlace wants
    // those of the parent. With Canvas2 at (300, 400) in the content, a place at (310, 420)
    // becomes (10, 20). Canvas2 must already stand in its final place.
    numeric->setPlace(t.numeric.translated(-originOf(content(), canvas2)));
}

void SetWindow::buildTabRow() {
    for (std::size_t i = 0; i < table_.tabs.size(); ++i) {
        const PageTab& tab = table_.tabs[i];
        // Positions count from 1, as in tabinc_ and darkTabAtCreation. The handlers capture the
        // position by value and look the tab up again when they run.
        const int position = int(i) + 1;
        kit::build(content(),
                   {kit::canvas(tab.name, tab.place.x(), tab.place.y(), tab.place.width(),
                                tab.place.height())
                        .pic(position == table_.darkTabAtCreation ? tab.dark : tab.light)});
        auto* c = kit::find<kit::Canvas>(this, tab.name);
        c->setFocusPolicy(Qt::NoFocus);
        c->mouseDown = [this, position](QPoint) {
            tabDown(position);
            return false;
        };
        c->mouseEnter = [this, position] { tabEnter(position); };
        c->mouseExit = [this, position] { tabExit(position); };
    }
    const Place& s = table_.switcher;
    kit::build(content(),
               {kit::canvas(s.name, s.rect.x(), s.rect.y(), s.rect.width(), s.rect.height())
                    .pic(QStringLiteral("S2switcher"))
                    .tip(table_.switcherHelp)});
    auto* sw = kit::find<kit::Canvas>(this, s.name);
    sw->setFocusPolicy(Qt::NoFocus);
    sw->mouseEnter = [this] { setBackdrop(table_.switcher.name, QStringLiteral("S2switcherd")); };
    sw->mouseExit = [this] { setBackdrop(table_.switcher.name, QStringLiteral("S2switcher")); };
    sw->mouseDown = [this](QPoint) {
        if (table_.switcherClicks)
            clickSound();
        // The menu is created after this row, in buildMenusAndTimers; the handler reads the member
        // only when clicked, by which time it is set.
        switchMenu_->popup(QCursor::pos());
        return false;
    };
}

void SetWindow::buildMenusAndTimers() {
    // ContextuagotoMenu_Open and moremenu_Open: the rows are added once, here.
    switchMenu_ = new QMenu(this);
    switchMenu_->setObjectName(QStringLiteral("ContextuagotoMenu"));
    for (const MenuRow& row : table_.switchRows) {
        // The action keeps the row's text, not the row, and chooseSwitchRow finds the row again by
        // it. Two rows with the same text would both run the first one's action.
        const QString text = row.text;
        QObject::connect(switchMenu_->addAction(text), &QAction::triggered, this,
                         [this, text] { chooseSwitchRow(text); });
    }
    moreMenu_ = new QMenu(this);
    moreMenu_->setObjectName(QStringLiteral("moremenu"));
    auto addMore = [this](const QString& text) {
        QObject::connect(moreMenu_->addAction(text), &QAction::triggered, this,
                         [this, text] { chooseMoreRow(text); });
    };
    for (const MenuRow& row : table_.moreRows)
        addMore(row.text);
    moreMenu_->addSeparator();
    // The switch rows are repeated below the separator. chooseMoreRow looks through moreRows
    // first, so a text present in both lists runs the action from moreRows.
    for (const MenuRow& row : table_.switchRows)
        addMore(row.text);

    // armTimer finds these timers by name, so the names must match the targets given to
    // Opens::timer and to the Superposition row.
    new kit::Timer(this, QStringLiteral("morvanewait"), 0, 10,
                   [] { showWindow(QStringLiteral("relativitywindow")); });
    new kit::Timer(this, QStringLiteral("superwait"), 0, 10,
                   [] { showWindow(QStringLiteral("superposition")); });
}

void SetWindow::buildSidebar() {
    for (const SidebarButton& b : table_.sidebar) {
        kit::build(content(), {kit::canvas(b.name, 20, b.top, 72, 55).pic(b.face).tip(b.help)});
        auto* c = kit::find<kit::Canvas>(this, b.name);
        c->setFocusPolicy(Qt::NoFocus);
        // The handlers hold a copy of the name and look the button up when they run, since what it
        // does depends on the side showing at that moment.
        const QString name = b.name;
        c->mouseDown = [this, name](QPoint) {
            sidebarDown(name);
            return false;
        };
        c->mouseEnter = [this, name] { sidebarEnter(name); };
        c->mouseExit = [this, name] { sidebarExit(name); };
    }
    const Place& t = table_.sidebarToggle;
    const Place& m = table_.moreBar;
    kit::build(content(),
               {
                   kit::canvas(t.name, t.rect.x(), t.rect.y(), t.rect.width(), t.rect.height())
                       .pic(QStringLiteral("bartop")),
                   kit::canvas(m.name, m.rect.x(), m.rect.y(), m.rect.width(), m.rect.height())
                       .pic(QStringLiteral("barbottom1")),
               });
    auto* toggle = kit::find<kit::Canvas>(this, t.name);
    toggle->setFocusPolicy(Qt::NoFocus);
    toggle->mouseDown = [this](QPoint) {
        toggleSidebar();
        return false;
    };
    auto* more = kit::find<kit::Canvas>(this, m.name);
    more->setFocusPolicy(Qt::NoFocus);
    more->mouseEnter = [this] {
        setBackdrop(table_.moreBar.name, QStringLiteral("barbottomdark1"));
    };
    more->mouseExit = [this] { setBackdrop(table_.moreBar.name, QStringLiteral("barbottom1")); };
    more->mouseDown = [this](QPoint) {
        moreMenu_->popup(QCursor::pos());
        return false;
    };
}

// Leaves the work to the table's hook; a table without one does nothing here.
void SetWindow::open() {
    if (table_.open)
        table_.open(*this);
}

void SetWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
    kit::enableMenuItem(QStringLiteral("GotoNextTab"));
    kit::enableMenuItem(QStringLiteral("GotoPreviousTab"));
}

void SetWindow::changeEvent(QEvent* event) {
    kit::Window::changeEvent(event);
    // Qt sends ActivationChange both when the window gains and when it loses activation; the
    // second test lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activated();
}

// Resets the position alone, not the page. With the flag set, the next GotoNextTab goes to the
// second tab whichever tab was showing before.
void SetWindow::activated() {
    if (table_.activationResetsTabPosition)
        tabinc_ = 1;
}

// The mode lives in a Qt property whose name comes from the table, not in a member. A property
// that was never set reads as 0. The temporary byte array lasts until the end of the full
// expression, so the pointer stays valid for the call.
int SetWindow::mode() const {
    return property(table_.modeProperty.toLatin1().constData()).toInt();
}

void SetWindow::setMode(int m) {
    setProperty(table_.modeProperty.toLatin1().constData(), m);
}

int SetWindow::page() const {
    return kit::find<QStackedWidget>(this, QStringLiteral("PagePanel1"))->currentIndex();
}

// Qt ignores an index that is out of range or already current, so choosing the tab of the page on
// show causes no page change and no click.
void SetWindow::setPage(int value) {
    kit::find<QStackedWidget>(this, QStringLiteral("PagePanel1"))->setCurrentIndex(value);
}

void SetWindow::setBackdrop(const QString& canvas, const QString& picture) {
    kit::find<kit::Canvas>(this, canvas)->setBackdrop(picture);
}

// The tab must be an element of table_.tabs, not a copy, because it is recognised by its address.
// A copy would leave tabinc_ at 1 and draw all the tabs light.
void SetWindow::applyTab(const PageTab& tab) {
    tabinc_ = 1;
    for (std::size_t i = 0; i < table_.tabs.size(); ++i)
        if (&table_.tabs[i] == &tab)
            tabinc_ = int(i) + 1;
    // tabinc_ holds the position in the row, which nextTab and previousTab step; tabs_ holds the
    // tab's own number, which tabExit compares.
    tabs_ = tab.number;
    // kKeepFormula marks a tab that leaves the current formula number as it was.
    if (tab.formula != kKeepFormula)
        abcdefg_ = tab.formula;
    for (const PageTab& t : table_.tabs)
        setBackdrop(t.name, &t == &tab ? t.dark : t.light);
    if (table_.pageChangeResetsSwitcher)
        setBackdrop(table_.switcher.name, QStringLiteral("S2switcher"));
}

// Runs after the stack has changed, whichever control caused it. If two tabs name the same page,
// the later one wins. A page without a tab keeps the old tab and formula state, but still clicks
// and runs the table's hook.
void SetWindow::pageChanged() {
    const int v = page();
    const PageTab* tab = nullptr;
    for (const PageTab& t : table_.tabs)
        if (t.page == v)
            tab = &t;
    // On one page named by the table the tab state is set before the click sound; on the others
    // the sound comes first.
    const bool settingsFirst = v == table_.settingsBeforeSoundPage;
    if (tab && settingsFirst)
        applyTab(*tab);
    clickSound();
    if (tab && !settingsFirst)
        applyTab(*tab);
    // Comes last, so the hook sees the new tab and formula numbers.
    if (table_.afterPageChange)
        table_.afterPageChange(*this);
}

// Moves the formula number by one and presses that formula's button, so a step takes the same path
// as choosing the formula by hand.
void SetWindow::stepFormula(int delta) {
    int n = abcdefg_;
    if (table_.stepping == Stepping::RestartOutside) {
        // Here only the starting number is brought into range, not the result. With five formulas,
        // 5 steps on to 6; the next step finds 6 outside, starts again from 1 and gives 2.
        if (n < 1 || n > table_.formulaCount)
            n = 1;
        n += delta;
    } else {
        // Here the result is held within 1 and formulaCount. With five formulas, a step on from 5
        // gives 5 again, and that button is still pressed.
        n += delta;
        if (n > table_.formulaCount)
            n = table_.formulaCount;
        else if (n < 1)
            n = 1;
    }
    // Stored before the press, so code run by the button already finds the new number.
    abcdefg_ = n;
    if (!table_.formulaButton)
        return;
    const QString name = table_.formulaButton(n, delta > 0);
    // A formula whose page is not built yet builds it; a set without that page
    // (still to come) shows nothing.
    if (!name.isEmpty() && kit::exists(this, name))
        kit::press(this, name);
}

void SetWindow::nextFormula() {
    stepFormula(+1);
}

void SetWindow::previousFormula() {
    stepFormula(-1);
}

// Mode 1 goes with page 0, the picture, and mode 0 with page 1, the numbers. The button's text
// names the form the next press brings, not the one on show. Any other mode is left untouched.
void SetWindow::toggleForm() {
    const int m = mode();
    auto* panel = kit::find<QStackedWidget>(this, QStringLiteral("PagePanel2"));
    if (m == 1) {
        setMode(0);
        kit::setText(this, QStringLiteral("PushButton156"), QStringLiteral("Show Visual Form"));
        panel->setCurrentIndex(1);
    } else if (m == 0) {
        setMode(1);
        kit::setText(this, QStringLiteral("PushButton156"), QStringLiteral("Show Numerical Form"));
        panel->setCurrentIndex(0);
    }
}

// Wraps round: with four tabs, position 4 becomes 5, which is out of range and so turns into 1.
// The table must have at least one tab. When the page does change, applyTab sets tabinc_ again
// from the tab it finds.
void SetWindow::nextTab() {
    const int count = int(table_.tabs.size());
    tabinc_ += 1;
    if (tabinc_ > count || tabinc_ < 1)
        tabinc_ = 1;
    setPage(table_.tabs[std::size_t(tabinc_ - 1)].page);
}

// Stops at the first tab: position 1 becomes 0, which is turned back into 1. This too needs at
// least one tab.
void SetWindow::previousTab() {
    const int count = int(table_.tabs.size());
    tabinc_ -= 1;
    if (tabinc_ > count || tabinc_ < 1)
        tabinc_ = 1;
    setPage(table_.tabs[std::size_t(tabinc_ - 1)].page);
}

void SetWindow::tabDown(int position) {
    setPage(table_.tabs[std::size_t(position - 1)].page);
}

void SetWindow::tabEnter(int position) {
    const PageTab& t = table_.tabs[std::size_t(position - 1)];
    setBackdrop(t.name, t.dark);
}

// The tab in use stays dark when the pointer leaves it; the others go back to light.
void SetWindow::tabExit(int position) {
    const PageTab& t = table_.tabs[std::size_t(position - 1)];
    setBackdrop(t.name, tabs_ == t.number ? t.dark : t.light);
}

// The pointer refers into table_.sidebar and holds only while that list is left unchanged. An
// unknown name gives null, which the callers check.
const SidebarButton* SetWindow::button(const QString& name) const {
    for (const SidebarButton& b : table_.sidebar)
        if (b.name == name)
            return &b;
    return nullptr;
}

void SetWindow::runOpens(const Opens& opens) {
    switch (opens.kind) {
        case Opens::Kind::Nothing:
            break;
        case Opens::Kind::Show:
            showWindow(opens.target);
            break;
        case Opens::Kind::Timer:
            armTimer(opens.target);
            break;
    }
}

void SetWindow::sidebarDown(const QString& name) {
    const SidebarButton* b = button(name);
    if (!b)
        return;
    // featuresflag_ is 1 while the first side shows and 2 while the second does; toggleSidebar
    // switches between them.
    const bool first = featuresflag_ == 1;
    if (!first && b->inertInSecond)
        return;
    // For these buttons the window opens before the click sounds; for the rest the sound comes
    // first.
    if (first && b->soundAfterOpen) {
        runOpens(b->first);
        clickSound();
        return;
    }
    clickSound();
    runOpens(first ? b->first : b->second);
}

void SetWindow::sidebarEnter(const QString& name) {
    const SidebarButton* b = button(name);
    if (!b)
        return;
    const QString pic = featuresflag_ == 1 ? b->hover : b->backHover;
    // An empty name means no hover picture on this side, so the face stays.
    if (!pic.isEmpty())
        setBackdrop(name, pic);
}

void SetWindow::sidebarExit(const QString& name) {
    const SidebarButton* b = button(name);
    if (!b)
        return;
    // Goes back to the face only where sidebarEnter could have changed it.
    if (featuresflag_ == 1)
        setBackdrop(name, b->face);
    else if (!b->backHover.isEmpty())
        setBackdrop(name, b->backFace);
}

void SetWindow::toggleSidebar() {
    // Set the faces in button-number order, b1 to b10.
    auto byNumber = [this] {
        std::vector<const SidebarButton*> out;
        for (const SidebarButton& b : table_.sidebar)
            out.push_back(&b);
        // Compares the number after the first letter. Compared as text, b10 would come before b2.
        std::sort(out.begin(), out.end(),
                  [](auto* a, auto* b) { return a->name.mid(1).toInt() < b->name.mid(1).toInt(); });
        return out;
    };
    if (featuresflag_ == 1) {
        for (const SidebarButton* b : byNumber())
            setBackdrop(b->name, b->backFace);
        featuresflag_ = 2;
        setBackdrop(table_.sidebarToggle.name, QStringLiteral("bartopdark"));
    } else if (featuresflag_ == 2) {
        for (const SidebarButton* b : byNumber())
            setBackdrop(b->name, b->face);
        featuresflag_ = 1;
        setBackdrop(table_.sidebarToggle.name, QStringLiteral("bartop"));
    }
}

void SetWindow::chooseSwitchRow(const QString& text) {
    for (const MenuRow& row : table_.switchRows)
        if (row.text == text) {
            row.action(*this);
            return;
        }
}

// The "more" menu holds both lists, so a text not found among its own rows is looked up among the
// switch rows.
void SetWindow::chooseMoreRow(const QString& text) {
    for (const MenuRow& row : table_.moreRows)
        if (row.text == text) {
            row.action(*this);
            return;
        }
    chooseSwitchRow(text);
}

void SetWindow::cutmethod() {
    kit::editFirstDisabled(this, table_.editLists.cut, kit::FieldEdit::Cut);
}

void SetWindow::copymethod() {
    kit::editFirstDisabled(this, table_.editLists.copy, kit::FieldEdit::Copy);
}

void SetWindow::pastemethod() {
    kit::editFirstDisabled(this, table_.editLists.paste, kit::FieldEdit::Paste);
}

void SetWindow::clearmethod() {
    kit::editFirstDisabled(this, table_.editLists.clear, kit::FieldEdit::Clear);
}

void SetWindow::switchTo(const QString& target) {
    // Never hide this window when there is no window to switch to.
    if (!kit::isRegistered(target))
        return;
    // Comes only after the check above. Hiding does not destroy the window, so its page and
    // formula number remain for when it is shown again.
    setVisible(false);
    if (kit::Window* w = kit::window(target))
        w->setVisible(true);
}

// show alone does not bring forward a window that is already visible, hence raise and
// activateWindow. A null window is skipped.
void SetWindow::showWindow(const QString& className) {
    if (kit::Window* w = kit::window(className)) {
        w->show();
        w->raise();
        w->activateWindow();
    }
}

// Looks for the timer by object name among this window's children; an unknown name does nothing.
// Which window opens is decided by the callback given in buildMenusAndTimers.
void SetWindow::armTimer(const QString& name) {
    if (auto* t = findChild<kit::Timer*>(name))
        t->setMode(1);
}

// The option is read on every call, so changing it takes effect at the next click.
void SetWindow::clickSound() {
    if (kit::option(QStringLiteral("allowsounds")))
        kit::playSound(QStringLiteral("click"));
}

}  // namespace sets
