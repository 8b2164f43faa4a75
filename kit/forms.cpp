/*
 * Turns tables of Ctl rows into Qt widgets and lets window code reach them by name. build()
 * creates, places and styles the rows in order, then has their texts fitted. Pages passed to
 * deferPage wait in a per-window list until they are shown, asked for, or a lookup needs a name
 * their form holds. The text, handler and press functions find their control through such lookups,
 * so a plain read can build a page. The list and the count of running button handlers are shared,
 * unlocked state.
 */
#include "kit/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "kit/canvas.h"
#include "kit/listbox.h"
#include "kit/longtext.h"
#include "kit/media.h"
#include "kit/textfit.h"
#include "kit/window.h"

namespace kit {
namespace {

// How many button handlers are running: a page panel whose page a button changes
// comes into view as the button acts, one whose page changes otherwise (a page
// chosen from code, an answer arriving from the network) leaves the view alone.
int buttonsActing = 0;

// Counts one running handler for as long as it lives, also when the handler throws. Handlers can
// nest, as when one presses another button, so this is a count and not a flag. A copy would
// subtract twice for one addition, hence no copying.
struct ButtonActing {
    ButtonActing() { ++buttonsActing; }
    ~ButtonActing() { --buttonsActing; }
    ButtonActing(const ButtonActing&) = delete;
    ButtonActing& operator=(const ButtonActing&) = delete;
};

// The search covers the whole tree under the root, so a container made by an earlier row is found,
// as are the page widgets that Pages and Tabs rows make. A row must therefore come after its
// container; otherwise it lands on the root with a warning.
QWidget* resolveParent(QWidget* root, const QString& parentName) {
    if (parentName.isEmpty())
        return root;
    if (auto* w = root->findChild<QWidget*>(parentName))
        return w;
    qWarning("kit: no container %s for a control", qPrintable(parentName));
    return root;
}

// Makes the bare widget and sets what depends on its kind; build() adds the name, place and look.
// What `text` and `value` mean varies: `text` is a caption, a list of entries separated by line
// feeds, or for Pages the number of pages, and `value` is a checked state, an index or a position.
QWidget* create(const Ctl& c, QWidget* parent) {
    switch (c.kind) {
        case Kind::Label: {
            auto* l = new QLabel(c.text, parent);
            l->setTextFormat(Qt::PlainText);
            return l;
        }
        case Kind::Field: {
            // A field written from code shows the start of its text (kit/longtext.h).
            auto* f = new Field(c.text, parent);
            f->setReadOnly(c.readOnly);
            return f;
        }
        case Kind::Area: {
            auto* a = new QTextEdit(parent);
            a->setPlainText(c.text);
            a->setReadOnly(c.readOnly);
            return a;
        }
        case Kind::Button:
            return new QPushButton(c.text, parent);
        case Kind::Bevel: {
            auto* b = new QPushButton(c.text, parent);
            b->setFlat(true);
            return b;
        }
        case Kind::Radio: {
            auto* r = new QRadioButton(c.text, parent);
            // Otherwise Qt would make radio buttons with the same parent exclude each other, and
            // would refuse to uncheck the checked one, which onSolve does after its handler.
            r->setAutoExclusive(false);
            r->setChecked(c.value != 0);
            return r;
        }
        case Kind::Check: {
            auto* b = new QCheckBox(c.text, parent);
            b->setChecked(c.value != 0);
            return b;
        }
        case Kind::Group:
            return new QGroupBox(c.text, parent);
        case Kind::Popup: {
            auto* p = new QComboBox(parent);
            // Splitting an empty string gives one empty entry, so without this test an empty
            // pop-up would hold a blank item.
            if (!c.text.isEmpty())
                p->addItems(c.text.split(QLatin1Char('\n')));
            // An index of -1 means that nothing is chosen, the only state an empty pop-up can
            // have.
            p->setCurrentIndex(p->count() > 0 ? c.value : -1);
            return p;
        }
        case Kind::List: {
            auto* l = new QListWidget(parent);
            if (!c.text.isEmpty())
                l->addItems(c.text.split(QLatin1Char('\n')));
            return l;
        }
        case Kind::ListBox:
            return new ListBox(parent, c.value);
        case Kind::ComputedListBox:
            return new ComputedListBox(parent, c.value);
        case Kind::Slider: {
            auto* s = new QSlider(
                c.place.width() >= c.place.height() ? Qt::Horizontal : Qt::Vertical, parent);
            // The range goes first because setValue clamps to it: a new slider runs from 0 to 99,
            // so a value of 150 meant for a range up to 200 would be cut to 99.
            s->setRange(c.minimum, c.maximum);
            s->setValue(c.value);
            return s;
        }
        case Kind::Canvas:
            return new Canvas(parent);
        case Kind::Rect:
            return new Shape(Shape::Form::Rect, parent);
        case Kind::Oval:
            return new Shape(Shape::Form::Oval, parent);
        case Kind::Line:
            return new Shape(Shape::Form::Line, parent);
        case Kind::Separator: {
            auto* f = new QFrame(parent);
            f->setFrameShape(c.place.width() >= c.place.height() ? QFrame::HLine : QFrame::VLine);
            f->setFrameShadow(QFrame::Sunken);
            return f;
        }
        case Kind::Placard: {
            auto* f = new QFrame(parent);
            f->setFrameShape(QFrame::StyledPanel);
            f->setAutoFillBackground(true);
            return f;
        }
        case Kind::Pages: {
            auto* s = new QStackedWidget(parent);
            // A text of "3" makes pages 0 to 2; a text that is no number gives 0 and an empty
            // panel.
            const int count = c.text.toInt();
            for (int i = 0; i < count; ++i) {
                auto* p = new QWidget(s);
                p->setObjectName(page(c.name, i));
                s->addWidget(p);
            }
            // Connected after the pages are added, so the first page becoming current during the
            // build does not set it off. Later changes scroll the panel into view only while an
            // onAction handler runs.
            QObject::connect(s, &QStackedWidget::currentChanged, s, [s] {
                if (buttonsActing > 0)
                    if (auto* w = qobject_cast<Window*>(s->window()))
                        w->bringIntoView(s);
            });
            return s;
        }
        case Kind::Tabs: {
            auto* t = new QTabWidget(parent);
            // An empty text still gives one page, with an empty caption, since the split yields
            // one entry.
            const QStringList captions = c.text.split(QLatin1Char('\n'));
            for (int i = 0; i < captions.size(); ++i) {
                auto* p = new QWidget(t);
                p->setObjectName(page(c.name, i));
                t->addTab(p, captions[i]);
            }
            return t;
        }
        case Kind::Progress: {
            auto* p = new QProgressBar(parent);
            p->setRange(c.minimum, c.maximum);
            p->setValue(c.value);
            return p;
        }
    }
    return new QWidget(parent);
}

// Applies the settings that rows of different kinds share. A setting left at its default mostly
// keeps what the widget already has, but the font, enabled state and visibility are set for each
// row.
void applyLook(const Ctl& c, QWidget* w) {
    w->setFont(formFont(c.fontSize, c.bold, c.italic));
    if (!c.fontFamily.isEmpty()) {
        QFont f = w->font();
        f.setFamily(c.fontFamily);
        w->setFont(f);
    }
    if (c.fg.isValid() || c.bg.isValid()) {
        QPalette pal = w->palette();
        // A text field's own colours are those of its enabled states: disabled, it
        // looks disabled, as the fields without colours of their own do.
        const bool typed = c.kind == Kind::Field || c.kind == Kind::Area;
        auto setTextColour = [&](QPalette::ColorRole role, const QColor& colour) {
            if (!typed) {
                pal.setColor(role, colour);
                return;
            }
            // The Disabled group is left alone here, so a disabled field keeps the usual grey
            // look.
            pal.setColor(QPalette::Active, role, colour);
            pal.setColor(QPalette::Inactive, role, colour);
        };
        if (c.fg.isValid()) {
            // Widgets draw their text with different palette roles: labels use WindowText, fields
            // Text and buttons ButtonText. Setting all three spares a test for the kind.
            pal.setColor(QPalette::WindowText, c.fg);
            setTextColour(QPalette::Text, c.fg);
            pal.setColor(QPalette::ButtonText, c.fg);
        }
        if (c.bg.isValid()) {
            setTextColour(QPalette::Base, c.bg);
            pal.setColor(QPalette::Window, c.bg);
            pal.setColor(QPalette::Button, c.bg);
            // These do not paint their own background by default, so the colour would not show
            // without this.
            if (c.kind == Kind::Label || c.kind == Kind::Placard)
                w->setAutoFillBackground(true);
        }
        w->setPalette(pal);
        // Shape paints from its own members and ignores the palette, so the background becomes its
        // fill and the foreground its border.
        if (auto* shape = qobject_cast<Shape*>(w)) {
            if (c.bg.isValid())
                shape->setFillColor(c.bg);
            if (c.fg.isValid())
                shape->setBorderColor(c.fg);
        }
    }
    if (!c.help.isEmpty())
        w->setToolTip(c.help);
    if (c.align != 0) {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->setAlignment(Qt::Alignment(c.align));
        else if (auto* f = qobject_cast<QLineEdit*>(w))
            f->setAlignment(Qt::Alignment(c.align));
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // Judged by the height in the table: with a line spacing of 15, a label 30 high wraps and one
    // 29 high stays on a single line.
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Labels drawn taller than two lines wrap their text.
        l->setWordWrap(c.place.height() >= 2 * QFontMetrics(l->font()).lineSpacing());
        if (!c.picture.isEmpty())
            l->setPixmap(picture(c.picture));
    }
    // A canvas gets only the name and loads the picture when first drawn, while a button's icon is
    // loaded here at once and sized to the button's whole place.
    if (!c.picture.isEmpty()) {
        if (auto* canvas = qobject_cast<Canvas*>(w))
            canvas->setBackdrop(c.picture);
        else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            b->setIcon(QIcon(picture(c.picture)));
            b->setIconSize(c.place.size());
        }
    }
    w->setEnabled(c.enabled);
    // Set even when true: Qt keeps a child added to a window already on screen hidden until it is
    // shown explicitly.
    w->setVisible(c.visible);
}

// Watches one widget's mouse for the onMouse functions without subclassing it. It is a child of
// the widget it watches, so it goes when the widget does. A `down` handler that returns true
// swallows the press, and the widget then does not see it; enter and leave are only observed and
// always passed on.
class MouseFilter : public QObject {
  public:
    MouseFilter(QWidget* target) : QObject(target) { target->installEventFilter(this); }
    std::function<bool(QPoint)> down;
    std::function<void()> enter;
    std::function<void()> exit;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
                if (down)
                    return down(static_cast<QMouseEvent*>(e)->position().toPoint());
                break;
            case QEvent::Enter:
                if (enter)
                    enter();
                break;
            case QEvent::Leave:
                if (exit)
                    exit();
                break;
            default:
                break;
        }
        return false;
    }
};

// Returns the control's one filter, making it on the first call, so the press, enter and exit
// handlers of a control share it. Registering the same kind of handler again replaces the earlier
// one, unlike onAction, which adds another.
MouseFilter* mouseFilter(const QObject* window, const QString& name) {
    QWidget* w = find<QWidget>(window, name);
    // MouseFilter has no meta-object of its own, so findChild<MouseFilter*> would take
    // any child object (a field's own helpers) for one: find it by its name instead.
    static const QString kName = QStringLiteral("kitMouseFilter");
    MouseFilter* f = nullptr;
    for (QObject* child : w->children())
        if (child->objectName() == kName)
            f = dynamic_cast<MouseFilter*>(child);
    if (!f) {
        f = new MouseFilter(w);
        f->setObjectName(kName);
        w->setAttribute(Qt::WA_Hover, true);
    }
    return f;
}

// A tab panel lays its pages out only when it is first shown (under its tab bar),
// after the form has placed their controls. This keeps those controls at their
// window coordinates: when the pages move, their controls move back by as much.
class TabPageKeeper : public QObject {
  public:
    TabPageKeeper(QWidget* stack, QWidget* root) : QObject(stack), root_(root) {
        stack->installEventFilter(this);
    }

    // Does nothing unless the page belongs to a QTabWidget, which keeps its pages in an inner
    // stack: the page's parent is that stack and the stack's parent the tab widget. It must run
    // before the first control is placed on the page, as it records the page position that the
    // placing relies on.
    static void track(QWidget* page, QWidget* root) {
        QWidget* stack = page->parentWidget();
        if (!stack || !qobject_cast<QTabWidget*>(stack->parentWidget()))
            return;
        // The mark on the stack keeps it to one keeper; two would be redundant filters on the same
        // pages.
        if (!stack->property(kKept).toBool()) {
            stack->setProperty(kKept, true);
            new TabPageKeeper(stack, root);
        }
        // Recorded once only. Later values come from the event filter, which stores the new
        // position together with moving the controls.
        if (!page->property(kOrigin).isValid())
            page->setProperty(kOrigin, page->mapTo(root, QPoint(0, 0)));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Move && e->type() != QEvent::Resize)
            return false;
        auto* stack = static_cast<QWidget*>(watched);
        for (QWidget* page : stack->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            const QVariant was = page->property(kOrigin);
            if (!was.isValid() || !root_)
                continue;
            const QPoint now = page->mapTo(root_, QPoint(0, 0));
            // If a page recorded at (0, 0) is now at (2, 26), the shift is (-2, -26): a control at
            // (50, 60) in the page moves to (48, 34) and so stays at (50, 60) in the window.
            const QPoint shift = was.toPoint() - now;
            if (shift.isNull())
                continue;
            for (QWidget* c : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                c->move(c->pos() + shift);
            // The next shift counts from here; keeping the old position would move the controls by
            // the same amount again.
            page->setProperty(kOrigin, now);
        }
        return false;
    }

  private:
    static constexpr const char* kOrigin = "kitFormOrigin";
    static constexpr const char* kKept = "kitFormPagesKept";
    QPointer<QWidget> root_;
};

}  // namespace

// Label property holding the text as written, set only when it contains a CR, so that text() can
// return it unchanged.
const char* const kRawText = "kitRawText";
// Window property: while it is true, PageShowWatch leaves a page that shows unbuilt.
const char* const kOpening = "kitOpening";

// A label of one line shows a CR as nothing, having no line to break to; a taller
// one breaks its line there. The text itself keeps its CRs.
QString shownText(const QLabel* label, const QString& text) {
    const bool oneLine =
        !label->wordWrap() && label->height() < 2 * label->fontMetrics().lineSpacing();
    const QString lineBreak = oneLine ? QString() : QStringLiteral("\n");
    QString shown = text;
    // Pairs go first; replacing single CRs first would leave "\n\n" for each pair, a blank line
    // too many.
    shown.replace(QLatin1String("\r\n"), lineBreak);
    shown.replace(QLatin1Char('\r'), lineBreak);
    return shown;
}

// The size is set in pixels despite the parameter's name, so it matches the pixel places in the
// form tables whatever the screen's resolution. Zero or less means 12.
QFont formFont(int points, bool bold, bool italic) {
    QFont f = QApplication::font();
    f.setPixelSize(points > 0 ? points : 12);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Rows run in table order, and each widget is named before the next row looks for its parent.
// Places are in root coordinates whatever the parent is. Fitting waits for a second pass because
// it needs the finished neighbours as well.
void build(QWidget* root, std::span<const Ctl> table) {
    std::vector<QWidget*> built;
    built.reserve(table.size());
    for (const Ctl& c : table) {
        QWidget* parent = resolveParent(root, c.parent);
        QWidget* w = create(c, parent);
        w->setObjectName(c.name);
        if (parent != root)
            TabPageKeeper::track(parent, root);
        // Converts the place to the parent's coordinates: a control at (120, 80) in a group at
        // (100, 50) is put at (20, 30) inside it.
        const QPoint origin = parent == root ? QPoint(0, 0) : parent->mapTo(root, QPoint(0, 0));
        w->setGeometry(c.place.translated(-origin));
        applyLook(c, w);
        // A group box goes under its siblings, or it would cover controls from earlier rows that
        // lie within its frame but are not its children.
        if (c.kind == Kind::Group)
            w->lower();
        built.push_back(w);
    }
    // Once the whole table stands, each text takes the room it needs (kit/textfit.h);
    // while a window or page is being put together, once the code that places
    // controls itself has run too.
    for (QWidget* w : built)
        fitWhenBuilt(w);
}

// The span only views the list, which lives until the call ends; build() keeps no reference to it.
void build(QWidget* root, std::initializer_list<Ctl> table) {
    build(root, std::span<const Ctl>(table.begin(), table.size()));
}

// ---- pages built on first use ----------------------------------------------------

namespace {

// A page waiting to be built. `form` only supplies the rows so that names can be looked up;
// `builder` is what makes the controls.
struct DeferredPage {
    QString panel;
    int value = 0;
    std::function<std::vector<Ctl>()> form;
    std::function<void()> builder;
    // The names of the page's form, read at the first lookup that misses.
    std::optional<QSet<QString>> names;
};

// Pages registered but not built yet, per window. A page leaves the list before its
// builder runs, so a builder that looks up controls of other pages (and so builds
// them) never builds itself twice.
QHash<const QObject*, std::vector<DeferredPage>>& deferredPages() {
    static QHash<const QObject*, std::vector<DeferredPage>> pages;
    return pages;
}

// The list is keyed by address, so an entry left behind could be taken for that of a later window
// at the same address.
void forgetWindow(const QObject* window) {
    deferredPages().remove(window);
}

// Builds the pending pages of `window` that match; all of them when panel is empty.
// Returns whether any was built.
bool buildPending(const QObject* window, const QString& panel, int value) {
    auto& all = deferredPages();
    bool built = false;
    for (;;) {
        // Looked up afresh on each round, because a builder may defer or build other pages and so
        // change both the hash and the vector.
        auto it = all.find(window);
        if (it == all.end())
            return built;
        auto& pending = it.value();
        auto match = std::find_if(pending.begin(), pending.end(), [&](const DeferredPage& p) {
            return panel.isEmpty() || (p.panel == panel && p.value == value);
        });
        if (match == pending.end())
            return built;
        // Moved out first, since erasing the entry destroys it along with the builder it holds.
        std::function<void()> builder = std::move(match->builder);
        pending.erase(match);
        // A window with nothing left to build has no entry, which pageBuilt and buildShownPages
        // read as all done.
        if (pending.empty())
            all.erase(it);
        FormSession session;
        builder();
        built = true;
    }
}

// Builds a page of a page panel when it is first shown.
class PageShowWatch : public QObject {
  public:
    PageShowWatch(QWidget* page, const QObject* window, const QString& panel, int value)
        : QObject(page), window_(window), panel_(panel), value_(value) {
        page->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // While a window opens, its form's first page may show for a moment before
        // the Open handler turns to another: buildShownPages decides after Open.
        if (e->type() == QEvent::Show && !window_->property(kOpening).toBool()) {
            // Showing is needed once only. The object is inside its own event filter here, so it
            // is deleted later and not at once. If a lookup has already built the page, the call
            // below finds nothing to do.
            watched->removeEventFilter(this);
            deleteLater();
            buildPending(window_, panel_, value_);
        }
        return false;
    }

  private:
    const QObject* window_;
    QString panel_;
    int value_;
};

}  // namespace

// Registers a page to be built later. The panel and its page widget must already exist, as they
// carry the show event that starts the building; without them the builder runs at once, so the
// controls are not lost.
void deferPage(QWidget* window, const QString& panel, int value,
               std::function<std::vector<Ctl>()> form, std::function<void()> builder) {
    auto* stack = window->findChild<QWidget*>(panel);
    QWidget* pageWidget = stack ? stack->findChild<QWidget*>(page(panel, value)) : nullptr;
    if (!pageWidget) {
        qWarning("kit: no page %d of %s to defer; building it now", value, qPrintable(panel));
        builder();
        return;
    }
    auto& all = deferredPages();
    // Connected when the window gets an entry. A window whose entry was used up and made again
    // gets a second connection, which does no harm: removing a missing entry does nothing.
    if (!all.contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { forgetWindow(window); });
    all[window].push_back({panel, value, std::move(form), std::move(builder), std::nullopt});
    // Already on screen: build it now, as showing it would have.
    if (pageWidget->isVisible())
        buildPending(window, panel, value);
    else
        new PageShowWatch(pageWidget, window, panel, value);
}

void buildShownPages(const QObject* window) {
    auto it = deferredPages().constFind(window);
    if (it == deferredPages().constEnd())
        return;
    // Collected first, since building erases entries from the list being walked. A page that
    // another one's builder has built in the meantime is skipped by buildPending.
    std::vector<std::pair<QString, int>> shown;
    for (const DeferredPage& p : *it) {
        const auto* stack = window->findChild<QWidget*>(p.panel);
        const auto* pageWidget =
            stack ? stack->findChild<QWidget*>(page(p.panel, p.value)) : nullptr;
        if (pageWidget && pageWidget->isVisible())
            shown.emplace_back(p.panel, p.value);
    }
    for (const auto& [panel, value] : shown)
        buildPending(window, panel, value);
}

// Does nothing when the page is already built. An empty panel name would match, and so build,
// every waiting page of the window.
void buildPage(const QObject* window, const QString& panel, int value) {
    buildPending(window, panel, value);
}

// The empty panel name matches each entry, so the 0 is not looked at.
void buildAllPages(const QObject* window) {
    buildPending(window, QString(), 0);
}

// Tells only that the page is not waiting: a page that was never deferred, or does not exist, also
// counts as built, and so does one whose builder is still running.
bool pageBuilt(const QObject* window, const QString& panel, int value) {
    auto it = deferredPages().constFind(window);
    if (it == deferredPages().constEnd())
        return true;
    return std::none_of(it->begin(), it->end(), [&](const DeferredPage& p) {
        return p.panel == panel && p.value == value;
    });
}

namespace {

// The pending page of `window` whose form holds `name`, if any: {panel, value}.
std::optional<std::pair<QString, int>> pendingPageHolding(const QObject* window,
                                                          const QString& name) {
    auto it = deferredPages().find(window);
    if (it == deferredPages().end())
        return std::nullopt;
    for (DeferredPage& p : *it) {
        // The form is read once and its names kept, so repeated misses cost only set lookups. A
        // page without a form gets an empty set and is not found by name; nor are controls that
        // its builder makes outside the form.
        if (!p.names) {
            QSet<QString> names;
            if (p.form)
                for (const Ctl& c : p.form())
                    names.insert(c.name);
            p.names = std::move(names);
        }
        if (p.names->contains(name))
            return std::make_pair(p.panel, p.value);
    }
    return std::nullopt;
}

}  // namespace

// The lookup behind the functions below. An existing object wins; otherwise one waiting page may
// be built, which runs its builder within the call. Code that must not cause this uses created().
QObject* findObject(const QObject* window, const QString& name) {
    if (!window)
        return nullptr;
    if (QObject* found = window->findChild<QObject*>(name))
        return found;
    // Not built yet? Build the one page whose form holds the name, and only that.
    if (const auto holder = pendingPageHolding(window, name)) {
        // The holder is a copy of the panel name and page number, as building destroys the entry
        // they came from. The second search can still fail if the builder did not make the
        // control.
        buildPending(window, holder->first, holder->second);
        return window->findChild<QObject*>(name);
    }
    return nullptr;
}

// Does not build anything, so a control on a waiting page counts as not created, where exists()
// would build the page and find it.
bool created(const QObject* window, const QString& name) {
    return window && window->findChild<QObject*>(name) != nullptr;
}

void reportMissing(const QObject* window, const QString& name, const char* type) {
    static QSet<QString> reported;
    // The type is not part of the key: a control reported once stays silent even when later asked
    // for as another type. Windows with the same object name share their reports.
    const QString key =
        (window ? window->objectName() : QStringLiteral("?")) + QLatin1Char('/') + name;
    if (reported.contains(key))
        return;
    reported.insert(key);
    qWarning("kit: no control %s of type %s", qPrintable(key), type);
}

bool exists(const QObject* window, const QString& name) {
    return findObject(window, name) != nullptr;
}

// Reads whatever text the control's class has. A control of a class without text gives an empty
// string without a warning; only a missing control is reported.
QString text(const QObject* window, const QString& name) {
    QObject* o = findObject(window, name);
    if (auto* f = qobject_cast<QLineEdit*>(o))
        return f->text();
    if (auto* a = qobject_cast<QTextEdit*>(o))
        return a->toPlainText();
    if (auto* l = qobject_cast<QLabel*>(o)) {
        // A text written with CR line breaks reads back as written.
        const QVariant raw = l->property(kRawText);
        // The raw text counts only while the label still shows it. If code has since set the label
        // directly, the property is stale and the label's own text is returned.
        if (raw.isValid() && shownText(l, raw.toString()) == l->text())
            return raw.toString();
        return wholeText(l, l->text());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return wholeText(b, b->text());
    if (auto* p = qobject_cast<QComboBox*>(o))
        return p->currentText();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return wholeText(g, g->title());
    if (!o)
        reportMissing(window, name, "text control");
    return {};
}

// Writes by the control's class, and warns for a missing control as well as for one without text.
// On a pop-up that cannot be edited this selects the entry with that text and changes nothing when
// there is none.
void setText(const QObject* window, const QString& name, const QString& value) {
    QObject* o = findObject(window, name);
    // A text written from code replaces one the form elided to fit (kit/textfit.h).
    if (o)
        forgetElision(o);
    if (auto* f = qobject_cast<QLineEdit*>(o))
        writeField(f, value);
    else if (auto* a = qobject_cast<QTextEdit*>(o))
        a->setPlainText(value);
    else if (auto* l = qobject_cast<QLabel*>(o)) {
        // Labels show CR (the numerical forms' line break) as a line break; the text
        // keeps it. A written text too long for its line shows its start.
        l->setText(shownText(l, value));
        showStart(l);
        // An invalid QVariant removes the property, so a text without CRs leaves no older raw text
        // behind.
        l->setProperty(kRawText, value.contains(QLatin1Char('\r')) ? QVariant(value) : QVariant());
    } else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(value);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(value);
    else if (auto* p = qobject_cast<QComboBox*>(o))
        p->setCurrentText(value);
    else
        reportMissing(window, name, "text control");
}

// Each call adds a handler; earlier ones stay and run first. The button is the connection's
// context, so the handler goes with it.
void onAction(const QObject* window, const QString& name, std::function<void()> handler) {
    auto* b = find<QAbstractButton>(window, name);
    QObject::connect(b, &QAbstractButton::clicked, b, [h = std::move(handler)] {
        // Lives until the handler returns, so a page panel turned by the handler scrolls into
        // view.
        const ButtonActing acting;
        h();
    });
}

// The signal also comes when code changes the text, so a handler that writes a different text to
// its own field is called again from within.
void onTextChange(const QObject* window, const QString& name, std::function<void()> handler) {
    QObject* o = findObject(window, name);
    if (auto* f = qobject_cast<QLineEdit*>(o))
        QObject::connect(f, &QLineEdit::textChanged, f, [h = std::move(handler)] { h(); });
    else if (auto* a = qobject_cast<QTextEdit*>(o))
        QObject::connect(a, &QTextEdit::textChanged, a, [h = std::move(handler)] { h(); });
    else
        reportMissing(window, name, "QLineEdit");
}

// Picks the signal that tells of a new choice, page or value in each class. These signals also
// follow changes made by code, but setting the value a control already has does not raise them.
void onChange(const QObject* window, const QString& name, std::function<void()> handler) {
    QObject* o = findObject(window, name);
    if (auto* p = qobject_cast<QComboBox*>(o))
        QObject::connect(p, &QComboBox::currentIndexChanged, p, [h = std::move(handler)] { h(); });
    else if (auto* s = qobject_cast<QStackedWidget*>(o))
        QObject::connect(s, &QStackedWidget::currentChanged, s, [h = std::move(handler)] { h(); });
    else if (auto* t = qobject_cast<QTabWidget*>(o))
        QObject::connect(t, &QTabWidget::currentChanged, t, [h = std::move(handler)] { h(); });
    else if (auto* l = qobject_cast<QListWidget*>(o))
        QObject::connect(l, &QListWidget::currentRowChanged, l, [h = std::move(handler)] { h(); });
    else if (auto* lb = qobject_cast<ListBox*>(o))
        QObject::connect(lb, &QTreeWidget::itemSelectionChanged, lb,
                         [h = std::move(handler)] { h(); });
    else if (auto* sl = qobject_cast<QSlider*>(o))
        QObject::connect(sl, &QSlider::valueChanged, sl, [h = std::move(handler)] { h(); });
    else
        reportMissing(window, name, "QComboBox");
}

// Makes a checkable button act as a momentary one: the handler runs while it is checked, then it
// is unchecked. setChecked does not emit clicked, so this does not run the handler again.
void onSolve(const QObject* window, const QString& name, std::function<void()> handler) {
    auto* b = find<QAbstractButton>(window, name);
    // The handler may delete the button, for instance by closing its window; the guard is then
    // null and the reset is skipped.
    QPointer<QAbstractButton> guard(b);
    QObject::connect(b, &QAbstractButton::clicked, b, [guard, h = std::move(handler)] {
        h();
        if (guard)
            guard->setChecked(false);
    });
}

// Runs the handlers before returning, as a user's click would; Qt ignores click() on a disabled
// button.
void press(const QObject* window, const QString& name) {
    find<QAbstractButton>(window, name)->click();
}

// The handler returns true to keep the press from the control, or false to let the control act on
// it too.
void onMouseDown(const QObject* window, const QString& name, std::function<bool(QPoint)> handler) {
    mouseFilter(window, name)->down = std::move(handler);
}

void onMouseEnter(const QObject* window, const QString& name, std::function<void()> handler) {
    mouseFilter(window, name)->enter = std::move(handler);
}

void onMouseExit(const QObject* window, const QString& name, std::function<void()> handler) {
    mouseFilter(window, name)->exit = std::move(handler);
}

}  // namespace kit
