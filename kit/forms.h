#pragma once
// Forms: a window or page is declared as a table of controls, built once by one
// builder. Places are in window content coordinates, exactly as the form gives
// them, whatever the control's container. Every control gets objectName = its
// name and is found again by window and name.

#include <QColor>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <vector>

class QAbstractButton;
class QRadioButton;

namespace kit {

enum class Kind {
    Label,      // static text (QLabel)
    Field,      // single-line text field (QLineEdit)
    Area,       // multi-line styled text (QTextEdit)
    Button,     // push button (QPushButton)
    Bevel,      // bevel button (QPushButton, flat look, may show a picture)
    Radio,      // radio button (QRadioButton, auto-exclusive off: momentary solve-for)
    Check,      // check box (QCheckBox)
    Group,      // group box (QGroupBox), kept behind the rows it frames
    Popup,      // pop-up menu (QComboBox); rows from text, separated by '\n'
    List,       // list box (QListWidget)
    ListBox,    // list box with columns and a heading row (kit::ListBox); value = columns
    Slider,     // slider (QSlider)
    Canvas,     // kit::Canvas
    Rect,       // rectangle control (kit::Shape)
    Oval,       // oval control (kit::Shape)
    Line,       // line control (kit::Shape)
    Separator,  // separator line (QFrame)
    Placard,    // placard (QFrame panel)
    Pages,      // page panel (QStackedWidget); text = number of pages
    Tabs,       // tab panel (QTabWidget); text = tab captions separated by '\n'
    Progress,   // progress bar (QProgressBar)

    // A list box like ListBox whose rows are computed when shown
    // (kit::ComputedListBox); value = columns.
    ComputedListBox,
};

// One control of a form. Built with the helpers below and chained modifiers:
//   kit::radio("RadioButton14", 126, 84, 56, 20, "Vi:").tip("Initial Velocity").size(11)
struct Ctl {
    Kind kind = Kind::Label;
    QString name;
    QRect place;
    QString text;
    QString help;      // help tag (tool tip)
    int fontSize = 0;  // points; 0 = the system font's size
    bool bold = false;
    bool italic = false;
    QString fontFamily;  // empty = system font
    QColor fg;           // text colour (invalid = default)
    QColor bg;           // background (invalid = default)
    bool visible = true;
    bool enabled = true;
    bool readOnly = false;
    int align = 0;    // Qt::Alignment flags; 0 = left for labels and fields
    QString parent;   // container's name: a group box, or a page "PagePanel1#3"
    QString picture;  // named picture (bevel buttons, canvases backdrops, labels)
    int value = 0;    // initial value: checked for Radio/Check; row for Popup; slider value
    int minimum = 0, maximum = 100;  // slider / progress range

    Ctl& tip(const QString& t) {
        help = t;
        return *this;
    }
    Ctl& size(int pt) {
        fontSize = pt;
        return *this;
    }
    Ctl& boldFont(bool b = true) {
        bold = b;
        return *this;
    }
    Ctl& italicFont(bool b = true) {
        italic = b;
        return *this;
    }
    Ctl& family(const QString& f) {
        fontFamily = f;
        return *this;
    }
    Ctl& color(const QColor& c) {
        fg = c;
        return *this;
    }
    Ctl& background(const QColor& c) {
        bg = c;
        return *this;
    }
    Ctl& hidden(bool h = true) {
        visible = !h;
        return *this;
    }
    Ctl& disabled(bool d = true) {
        enabled = !d;
        return *this;
    }
    Ctl& readonly(bool r = true) {
        readOnly = r;
        return *this;
    }
    Ctl& aligned(int a) {
        align = a;
        return *this;
    }
    Ctl& in(const QString& p) {
        parent = p;
        return *this;
    }
    Ctl& pic(const QString& p) {
        picture = p;
        return *this;
    }
    Ctl& checked(bool c = true) {
        value = c ? 1 : 0;
        return *this;
    }
    Ctl& row(int r) {
        value = r;
        return *this;
    }
    Ctl& range(int lo, int hi, int v) {
        minimum = lo;
        maximum = hi;
        value = v;
        return *this;
    }
};

inline Ctl ctl(Kind k, const QString& name, int x, int y, int w, int h, const QString& text = {}) {
    Ctl c;
    c.kind = k;
    c.name = name;
    c.place = QRect(x, y, w, h);
    c.text = text;
    return c;
}
inline Ctl label(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Label, n, x, y, w, h, t);
}
inline Ctl field(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Field, n, x, y, w, h, t);
}
inline Ctl area(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Area, n, x, y, w, h, t);
}
inline Ctl button(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Button, n, x, y, w, h, t);
}
inline Ctl bevel(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Bevel, n, x, y, w, h, t);
}
inline Ctl radio(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Radio, n, x, y, w, h, t);
}
inline Ctl check(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Check, n, x, y, w, h, t);
}
inline Ctl group(const QString& n, int x, int y, int w, int h, const QString& t = {}) {
    return ctl(Kind::Group, n, x, y, w, h, t);
}
inline Ctl popup(const QString& n, int x, int y, int w, int h, const QString& rows = {}) {
    return ctl(Kind::Popup, n, x, y, w, h, rows);
}
inline Ctl list(const QString& n, int x, int y, int w, int h, const QString& rows = {}) {
    return ctl(Kind::List, n, x, y, w, h, rows);
}
// A list box with `columns` columns (kit::ListBox, kit/listbox.h).
inline Ctl listbox(const QString& n, int x, int y, int w, int h, int columns = 1) {
    Ctl c = ctl(Kind::ListBox, n, x, y, w, h);
    c.value = columns;
    return c;
}
// A list box with `columns` columns whose rows are computed when shown
// (kit::ComputedListBox, kit/listbox.h).
inline Ctl computedListbox(const QString& n, int x, int y, int w, int h, int columns = 1) {
    Ctl c = ctl(Kind::ComputedListBox, n, x, y, w, h);
    c.value = columns;
    return c;
}
inline Ctl canvas(const QString& n, int x, int y, int w, int h) {
    return ctl(Kind::Canvas, n, x, y, w, h);
}
inline Ctl pages(const QString& n, int x, int y, int w, int h, int count) {
    return ctl(Kind::Pages, n, x, y, w, h, QString::number(count));
}

// The name of page `index` of page panel `panel`, for Ctl::in().
inline QString page(const QString& panel, int index) {
    return panel + QLatin1Char('#') + QString::number(index);
}

// Builds the controls of a table on the window's content (or under `root`). Controls
// are created in table order; a container (group box, page) must come before the
// controls in it. Group boxes stay behind the controls over them. A text wider than
// its box is fitted to it by one rule (kit/textfit.h).
void build(QWidget* root, std::span<const Ctl> table);
void build(QWidget* root, std::initializer_list<Ctl> table);

// Pages built on first use. A page of a page panel (a formula page: its form table
// and handler bindings) registers its builder instead of creating its widgets; the
// builder runs once, the first time the page is shown or a lookup by name (find,
// text, setText, exists, the event binders, press, the number module's field reads
// and writes) asks for a control of that page that is not there yet. `form` gives
// the page's form table: a lookup that misses reads it (once) to learn which page
// holds the name, and builds that page only. The builder creates the controls of
// that table and nothing else. Start-up then does not grow with the number of pages.
// A page already on screen is built at once.
void deferPage(QWidget* window, const QString& panel, int value,
               std::function<std::vector<Ctl>()> form, std::function<void()> builder);
// Builds the pending pages that are on screen now. The window registry calls it
// when the event loop turns after a window's Open handler has run: while a window
// opens (its property kOpening is true), showing a page builds nothing, since Open
// may turn the page panel to another page, or hide the window, at once.
void buildShownPages(const QObject* window);
extern const char* const kOpening;
// Builds page `value` of `panel` now if it is still pending (rendering a page).
void buildPage(const QObject* window, const QString& panel, int value);
// Builds every pending page of the window.
void buildAllPages(const QObject* window);
// Whether page `value` of `panel` is built (or was never deferred).
bool pageBuilt(const QObject* window, const QString& panel, int value);
// Whether a control of that name has been created, without building any page.
bool created(const QObject* window, const QString& name);

// Looks a control up by window and name. A missing name is a programming error:
// it is reported (qWarning "kit: no control ...") and a detached stand-in is
// returned so that a release build never crashes.
QObject* findObject(const QObject* window, const QString& name);
// The stand-in for a missing control (reported once per name).
void reportMissing(const QObject* window, const QString& name, const char* type);
template <class T>
T* standIn(const QObject* window, const QString& name) {
    reportMissing(window, name, T::staticMetaObject.className());
    // Never shown; lives for the program. Abstract types get a concrete one.
    static T* dummy = [] {
        if constexpr (!std::is_abstract_v<T>)
            return new T;
        else
            return static_cast<T*>(new QPushButton);
    }();
    return dummy;
}
template <class T>
T* find(const QObject* window, const QString& name) {
    if (auto* found = qobject_cast<T*>(findObject(window, name)))
        return found;
    return standIn<T>(window, name);
}
// Whether a control of that name exists (building pending pages to find out).
bool exists(const QObject* window, const QString& name);

// Text of a control (field, area, label, button, popup's current row) and writing it.
QString text(const QObject* window, const QString& name);
void setText(const QObject* window, const QString& name, const QString& text);

// Events. Action: a click (by the user or click() from code), never toggled.
void onAction(const QObject* window, const QString& name, std::function<void()> handler);
// TextChange: textChanged (writes from code too).
void onTextChange(const QObject* window, const QString& name, std::function<void()> handler);
// Pop-up Change: currentIndexChanged; a kit::ListBox's Change: its selection changed
// (to no selection too).
void onChange(const QObject* window, const QString& name, std::function<void()> handler);
// A solve-for button: the handler runs on click and the button is then unselected,
// also when the handler showed a message.
void onSolve(const QObject* window, const QString& name, std::function<void()> handler);

// Clicks a control from code (a "?" button pressed by Next Formula, a radio button ...).
void press(const QObject* window, const QString& name);

}  // namespace kit

namespace kit {
// MouseDown/Enter/Exit on any control (labels, pictures): through an event filter.
// MouseDown returns true when the press is tracked further.
void onMouseDown(const QObject* window, const QString& name, std::function<bool(QPoint)> handler);
void onMouseEnter(const QObject* window, const QString& name, std::function<void()> handler);
void onMouseExit(const QObject* window, const QString& name, std::function<void()> handler);
// The font the forms use for a size in points (the form's points are pixels on
// screen, as the layouts were drawn for 72 dpi).
QFont formFont(int points, bool bold = false, bool italic = false);
}  // namespace kit
