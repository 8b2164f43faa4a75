#include "kit/textfit.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <vector>

namespace kit {
namespace {

const char* const kFit = "kitFit";
const char* const kWhole = "kitWholeText";
const char* const kElided = "kitElidedText";
const char* const kHelp = "kitHelpTag";

int g_sessions = 0;
std::vector<QPointer<QWidget>>& waiting() {
    static std::vector<QPointer<QWidget>> list;
    return list;
}

enum class Sort { None, Label, Push, Indicator, Group, Popup };

Sort sortOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->pixmap().cacheKey() == 0 && !l->text().isEmpty() ? Sort::Label : Sort::None;
    if (qobject_cast<const QPushButton*>(w))
        return Sort::Push;
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w))
        return Sort::Indicator;
    if (qobject_cast<const QGroupBox*>(w))
        return Sort::Group;
    if (auto* p = qobject_cast<const QComboBox*>(w))
        return p->isEditable() ? Sort::None : Sort::Popup;
    return Sort::None;
}

QString textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

void setTextOf(QWidget* w, const QString& text) {
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(text);
}

// Mnemonic markers are not drawn on buttons and group titles.
QString drawn(Sort sort, QString text) {
    if (sort == Sort::Label || sort == Sort::Popup)
        return text;
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

qreal widestLine(const QFont& font, const QString& text) {
    const QFontMetricsF fm(font);
    qreal widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// The width of the box that the control's frame, indicator, arrow or margins take,
// beside its text (it does not depend on the font).
int measureChrome(QWidget* w, Sort sort);

// Buttons, check boxes, radio buttons, group boxes and pop-ups of one style and look
// take the same width beside their text, whatever their size: measured once.
int chromeWidth(QWidget* w, Sort sort) {
    if (sort == Sort::Label)
        return measureChrome(w, sort);
    quint64 look = quint64(sort);
    if (auto* b = qobject_cast<QPushButton*>(w))
        look |= (b->isFlat() ? 0x10 : 0) | (b->autoDefault() || b->isDefault() ? 0x20 : 0) |
                (b->icon().isNull() ? 0 : 0x40);
    if (qobject_cast<QCheckBox*>(w))
        look |= 0x80;
    if (auto* g = qobject_cast<QGroupBox*>(w))
        look |= quint64(g->alignment()) << 8;
    if (auto* p = qobject_cast<QComboBox*>(w))
        look |= p->hasFrame() ? 0x100 : 0;
    static QHash<QPair<const QStyle*, quint64>, int> known;
    const auto key = qMakePair(static_cast<const QStyle*>(w->style()), look);
    // Icons differ in size: a button with one is measured each time.
    if (look & 0x40)
        return measureChrome(w, sort);
    auto it = known.constFind(key);
    if (it != known.constEnd())
        return *it;
    const int chrome = measureChrome(w, sort);
    known.insert(key, chrome);
    return chrome;
}

int measureChrome(QWidget* w, Sort sort) {
    QStyle* style = w->style();
    switch (sort) {
        case Sort::Label: {
            auto* l = static_cast<QLabel*>(w);
            int indent = l->indent();
            if (indent < 0)
                indent = l->frameWidth() > 0
                             ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                             : 0;
            return w->width() - l->contentsRect().width() + 2 * l->margin() + 2 * indent;
        }
        case Sort::Push: {
            auto* b = static_cast<QPushButton*>(w);
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            if (b->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            if (b->autoDefault() || b->isDefault())
                opt.features |= QStyleOptionButton::AutoDefaultButton;
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            return w->width() -
                   style->subElementRect(QStyle::SE_PushButtonContents, &opt, w).width() + icon;
        }
        case Sort::Indicator: {
            QStyleOptionButton opt;
            opt.initFrom(w);
            opt.text = textOf(w);
            const auto contents = qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents
                                                              : QStyle::SE_RadioButtonContents;
            return w->width() - style->subElementRect(contents, &opt, w).width();
        }
        case Sort::Group: {
            auto* g = static_cast<QGroupBox*>(w);
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = g->title();
            opt.lineWidth = 1;
            opt.textAlignment = g->alignment();
            opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title =
                style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
            // As much room after the title as before it.
            return 2 * std::max(0, title.left());
        }
        case Sort::Popup: {
            auto* p = static_cast<QComboBox*>(w);
            QStyleOptionComboBox opt;
            opt.initFrom(p);
            opt.currentText = p->currentText();
            opt.frame = p->hasFrame();
            return w->width() -
                   style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p)
                       .width();
        }
        case Sort::None:
            break;
    }
    return 0;
}

// The text a pop-up must show whole: its widest row, so any row the user picks reads.
QString popupText(const QComboBox* p, const QFont& font) {
    QString widest;
    qreal most = -1;
    for (int i = 0; i < p->count(); ++i) {
        const qreal width = widestLine(font, p->itemText(i));
        if (width > most) {
            most = width;
            widest = p->itemText(i);
        }
    }
    return widest;
}

// A label's text block taller than one line (word wrap or line breaks): the height
// its lines take at the box's width. A top-aligned label's trailing line breaks draw
// nothing; under any other alignment they move the text.
struct Need {
    int width = 0;
    int height = 0;  // 0: a single line, whose height is left as drawn
};

Need need(QWidget* w, Sort sort, const QFont& font, const QString& text, int chrome) {
    Need n;
    n.width = qCeil(widestLine(font, drawn(sort, text))) + chrome;
    auto* l = qobject_cast<QLabel*>(w);
    if (!l)
        return n;
    QString block = text;
    if (l->alignment() & Qt::AlignTop)
        while (block.endsWith(QLatin1Char('\n')))
            block.chop(1);
    if (!l->wordWrap() && !block.contains(QLatin1Char('\n')))
        return n;
    const int room = std::max(1, w->width() - chrome);
    int flags = Qt::TextExpandTabs | int(l->alignment());
    if (l->wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect r = QFontMetrics(font).boundingRect(QRect(0, 0, room, 1 << 20), flags, block);
    const int vchrome = w->height() - l->contentsRect().height() + 2 * l->margin();
    // A pixel above and below for glyphs hinted taller at another scale.
    n.height = r.height() + vchrome + 2;
    if (l->wordWrap())
        n.width = std::max(r.width() + chrome, std::min(n.width, w->width()));
    return n;
}

// The area a control may take within its container: the container itself, or for a
// page of a page panel the panel's size (a page not shown yet may not be laid out).
QRect bounds(const QWidget* container) {
    if (auto* stack = qobject_cast<const QStackedWidget*>(container->parentWidget()))
        return QRect(QPoint(0, 0), stack->size());
    return container->rect();
}

bool isFormRoot(const QWidget* w) {
    const QWidget* up = w->parentWidget();
    return !up || w->isWindow() || up->isWindow() || up->objectName().isEmpty() ||
           up->objectName().startsWith(QLatin1String("qt_"));
}

// Every other control that could stand in the way, in the container's coordinates:
// the control's siblings, and the siblings of each container around it up to the
// form's root.
std::vector<QRect> others(const QWidget* control) {
    std::vector<QRect> found;
    const QWidget* container = control->parentWidget();
    const QWidget* inner = control;
    for (const QWidget* outer = container; outer; outer = outer->parentWidget()) {
        const QPoint shift = container->mapTo(outer, QPoint(0, 0));
        for (const QObject* o : outer->children()) {
            auto* s = qobject_cast<const QWidget*>(o);
            if (!s || s == inner || s->isWindow() || s->objectName().isEmpty() ||
                s->objectName().startsWith(QLatin1String("qt_")))
                continue;
            found.push_back(s->geometry().translated(-shift));
        }
        if (isFormRoot(outer))
            break;
        inner = outer;
    }
    return found;
}

// Whether the box may grow from `was` to `grown` past another control at `other`: no
// new overlap, a box inside a frame stays inside it, an overlap does not grow.
bool keepsClear(const QRect& was, const QRect& grown, const QRect& other) {
    if (!was.intersects(other))
        return !grown.intersects(other);
    const QRect inner = other.adjusted(2, 2, -2, -2);
    if (inner.contains(was))
        return inner.contains(grown);
    if (other.contains(was))
        return other.contains(grown);
    if (was.contains(other))
        return true;
    return (grown & other) == (was & other);
}

// Where the box can take dw more pixels across and dh more down, beside it on the
// side its text is aligned away from first.
std::optional<QRect> freeRoom(QWidget* w, Sort sort, int dw, int dh) {
    const QRect was = w->geometry();
    const QRect area = bounds(w->parentWidget());
    const std::vector<QRect> around = others(w);
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto* l = qobject_cast<QLabel*>(w))
        align = l->alignment();
    else if (sort == Sort::Push)
        align = Qt::AlignCenter;
    // Left edge moves by, for each way across; top edge moves by, for each way down.
    std::vector<int> across;
    if (dw <= 0)
        across = {0};
    else if (align & Qt::AlignRight)
        across = {dw, dw / 2, 0};
    else if (align & Qt::AlignHCenter)
        across = {dw / 2, 0, dw};
    else
        across = {0, dw, dw / 2};
    std::vector<int> down;
    if (dh <= 0)
        down = {0};
    else if (align & Qt::AlignBottom)
        down = {dh, dh / 2, 0};
    else if (align & Qt::AlignTop)
        down = {0, dh / 2, dh};
    else
        down = {dh / 2, 0, dh};
    for (int dy : down)
        for (int dx : across) {
            const QRect grown = was.adjusted(-dx, -dy, std::max(dw, 0) - dx, std::max(dh, 0) - dy);
            if (!area.contains(grown))
                continue;
            if (std::all_of(around.begin(), around.end(),
                            [&](const QRect& other) { return keepsClear(was, grown, other); }))
                return grown;
        }
    return std::nullopt;
}

bool fitsIn(QWidget* w, Sort sort, const QFont& font, const QString& text, int chrome) {
    const Need n = need(w, sort, font, text, chrome);
    return n.width <= w->width() && n.height <= w->height();
}

// The longest start of the text that, with an ellipsis, fits the box as it stands.
QString elided(QWidget* w, Sort sort, const QString& text, int chrome) {
    const QString dots(QChar(0x2026));
    int lo = 0;
    int hi = int(text.size()) - 1;
    while (lo < hi) {
        const int mid = (lo + hi + 1) / 2;
        if (fitsIn(w, sort, w->font(), text.left(mid).trimmed() + dots, chrome))
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.left(lo).trimmed() + dots;
}

void mark(QWidget* w, Fit fit) {
    w->setProperty(kFit, int(fit));
}

}  // namespace

Fit fitText(QWidget* w) {
    const Sort sort = sortOf(w);
    if (sort == Sort::None)
        return Fit::Fits;
    const QFont base = w->font();
    const int chrome = chromeWidth(w, sort);
    auto* popup = qobject_cast<QComboBox*>(w);
    const QString text = popup ? popupText(popup, base) : textOf(w);
    if (text.isEmpty())
        return Fit::Fits;
    // Two pixels smaller at most, and never below 6 (a font sized in points stays).
    const int largest = base.pixelSize();
    const int smallest = largest > 0 ? std::max(6, largest - 2) : largest;
    for (int px = largest; px >= smallest; --px) {
        QFont font = base;
        if (px != largest)
            font.setPixelSize(px);
        const Need n = need(w, sort, font, popup ? popupText(popup, font) : text, chrome);
        const int dw = n.width - w->width();
        const int dh = n.height - w->height();
        std::optional<QRect> room;
        if (dw <= 0 && dh <= 0)
            room = w->geometry();
        else
            room = freeRoom(w, sort, dw, dh);
        if (!room)
            continue;
        if (px == largest && *room == w->geometry()) {
            mark(w, Fit::Fits);
            return Fit::Fits;
        }
        w->setGeometry(*room);
        const Fit fit = px == largest ? Fit::Widened : Fit::Shrunk;
        if (fit == Fit::Shrunk)
            w->setFont(font);
        mark(w, fit);
        return fit;
    }
    // A pop-up's rows are its data: it keeps them whole (and its box is mended by hand).
    if (popup)
        return Fit::Fits;
    const QString shown = elided(w, sort, text, chrome);
    w->setProperty(kWhole, text);
    w->setProperty(kElided, shown);
    setTextOf(w, shown);
    const QString help = w->toolTip();
    w->setProperty(kHelp, help);
    w->setToolTip(help.isEmpty() || help == text ? text : text + QLatin1Char('\n') + help);
    mark(w, Fit::Elided);
    return Fit::Elided;
}

void fitWhenBuilt(QWidget* control) {
    if (g_sessions > 0)
        waiting().emplace_back(control);
    else
        fitText(control);
}

FormSession::FormSession() {
    ++g_sessions;
}

FormSession::~FormSession() {
    if (--g_sessions > 0)
        return;
    // Fitting builds nothing, but take the list first all the same.
    const std::vector<QPointer<QWidget>> controls = std::move(waiting());
    waiting().clear();
    for (const QPointer<QWidget>& w : controls)
        if (w)
            fitText(w);
}

void forgetElision(QObject* control) {
    if (!control->property(kElided).isValid())
        return;
    if (auto* w = qobject_cast<QWidget*>(control))
        w->setToolTip(control->property(kHelp).toString());
    control->setProperty(kElided, QVariant());
    control->setProperty(kWhole, QVariant());
    control->setProperty(kHelp, QVariant());
}

Fit fitOf(const QObject* control) {
    const QVariant fit = control ? control->property(kFit) : QVariant();
    return fit.isValid() ? Fit(fit.toInt()) : Fit::Fits;
}

QString wholeText(const QObject* control, const QString& shown) {
    if (!control)
        return shown;
    const QVariant elidedText = control->property(kElided);
    if (elidedText.isValid() && elidedText.toString() == shown)
        return control->property(kWhole).toString();
    return shown;
}

int cellWidth(const QAbstractItemView* view, const QString& text) {
    // The size the style gives a cell's contents, as the item painter asks for it.
    QStyleOptionViewItem opt;
    opt.initFrom(view);
    opt.font = view->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.text = text;
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    return view->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), view).width();
}

int headingWidth(const QHeaderView* header, const QString& text) {
    QList<QFont> fonts{header->font()};
    if (header->highlightSections() && header->sectionsClickable()) {
        fonts << header->font();
        fonts.back().setBold(true);
    }
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int widest = 0;
    for (const QFont& font : fonts) {
        // Fractional advances, rounded up: a rounded width can be a pixel short.
        const QFontMetricsF fm(font);
        for (const QString& line : text.split(QLatin1Char('\n')))
            widest = std::max(widest, qCeil(fm.horizontalAdvance(line)) + 2 * margin);
    }
    return widest;
}

}  // namespace kit
