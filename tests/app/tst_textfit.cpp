// Every text the forms show reads whole: each caption, button, check box, radio
// button, group title, pop-up's shown row, table heading and table or list cell of
// every registered window and every page of its page panels fits its box in the
// control's own font.
// Windows come from the window registry and pages from each window's page panels,
// so windows and pages added later are checked without a change here.
//
// The measure here is this test's own (font metrics and the style's text rects), not
// the one the forms use to fit their captions, so that a fault in either shows.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>
#include <QtMath>

#include <optional>

#include "kit/forms.h"
#include "kit/textfit.h"
#include "kit/timer.h"
#include "kit/window.h"
#include "support/appfixture.h"
#include "support/panels.h"
#include "support/testmain.h"

namespace {

// A text that does not fit: how wide it is against its box's width, and where its
// ink lies down the box (rows from the box's top) against the box's height.
struct Misfit {
    QString where;  // window/control
    QString text;
    int need = 0;
    int have = 0;
    int lines = 1;
    int inkTop = 0;
    int inkBottom = 0;
    int height = 0;
};

// Buttons and group titles draw no mnemonic markers (labels show their text as is).
QString plain(QString text) {
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

bool ownedByQt(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QMenuBar*>(p))
            return true;
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// A text as the painter lays it out in a box of that size with those flags: the
// widest line, and the ink's top and bottom rows (relative to the box). Lines are
// broken at line breaks and, with Qt::TextWordWrap, between words; a word longer
// than the box stays whole and makes its line wider than the box. Lines with no ink
// (a trailing line break) still take their place. Glyphs are drawn on whole device
// pixels down the box: the baseline lies on the nearest.
struct Drawn {
    int lines = 0;
    qreal width = 0;
    qreal inkTop = 0;
    qreal inkBottom = 0;
};

Drawn layOut(const QFont& font, const QString& text, QSize box, int flags, qreal ratio) {
    QString t = text;
    t.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(t, font);
    QTextOption option;
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap
                                                  : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const QFontMetricsF fm(font);
    qreal height = 0;
    Drawn d;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        height += fm.leading();
        line.setPosition(QPointF(0, height));
        height += line.height();
        d.width = std::max(d.width, line.naturalTextWidth());
        ++d.lines;
    }
    layout.endLayout();
    qreal top = 0;
    if (flags & Qt::AlignVCenter)
        top = (box.height() - height) / 2;
    else if (flags & Qt::AlignBottom)
        top = box.height() - height;
    bool inked = false;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString part = t.mid(line.textStart(), line.textLength()).trimmed();
        if (part.isEmpty())
            continue;
        const QRectF ink = fm.tightBoundingRect(part);
        const qreal baseline = qRound((top + line.y() + line.ascent()) * ratio) / ratio;
        d.inkTop = inked ? std::min(d.inkTop, baseline + ink.top()) : baseline + ink.top();
        d.inkBottom = std::max(d.inkBottom, baseline + ink.bottom());
        inked = true;
    }
    return d;
}

class Measure {
  public:
    explicit Measure(const QString& window) : window_(window) {}
    QList<Misfit> misfits;
    int measured = 0;

    void control(QWidget* w) {
        if (ownedByQt(w))
            return;
        clip_ = shownPart(w);
        if (auto* l = qobject_cast<QLabel*>(w))
            label(l);
        else if (auto* b = qobject_cast<QPushButton*>(w))
            push(b);
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            indicator(c, QStyle::SE_CheckBoxContents);
        else if (auto* r = qobject_cast<QRadioButton*>(w))
            indicator(r, QStyle::SE_RadioButtonContents);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            group(g);
        else if (auto* p = qobject_cast<QComboBox*>(w))
            popup(p);
        else if (auto* h = qobject_cast<QHeaderView*>(w))
            header(h);
        else if (auto* v = qobject_cast<QAbstractItemView*>(w))
            cells(v);
    }

  private:
    // Beyond any window's edge: what scrolls into view is not cut there.
    static constexpr int kFar = 1 << 20;
    QString window_;
    QRect clip_;  // the part of the control its window shows, in its coordinates

    // A control's containers cut it off at their edges, up to the window's content.
    static QRect shownPart(const QWidget* w) {
        QRect r = w->rect();
        QPoint at(0, 0);  // the control's origin in the current container
        for (const QWidget* c = w; c->parentWidget() && !c->isWindow(); c = c->parentWidget()) {
            at += c->pos();
            const QWidget* up = c->parentWidget();
            QRect area = up->rect();
            // A page not on screen may not be laid out: its panel's size holds.
            if (auto* stack = qobject_cast<const QStackedWidget*>(up->parentWidget()))
                area = QRect(QPoint(0, 0), stack->size());
            r &= area.translated(-at);
            if (up->isWindow() || qobject_cast<const QMainWindow*>(up->parentWidget()))
                break;
        }
        return r;
    }

    // The text fits when no line is wider than the box and its ink lies within
    // the box's height, or within the area the text may ink where that is given.
    void check(const QWidget* w, const QFont& font, const QString& text, qreal extra, QRect box,
               int flags, const QString& part = {}, bool mayLieBeyond = true,
               std::optional<QRect> inkArea = std::nullopt) {
        // A control wholly beyond its window's edge is not shown at this size.
        if (mayLieBeyond && !box.intersects(clip_))
            return;
        ++measured;
        const Drawn d = layOut(font, text, box.size(), flags, w->devicePixelRatioF());
        const int need = qCeil(d.width + extra);
        int left = 0;
        if (flags & Qt::AlignRight)
            left = box.width() - need;
        else if (flags & Qt::AlignHCenter)
            left = (box.width() - need) / 2;
        // Ink rows are pixel rows: a glyph whose ink ends at 14.3 covers row 14.
        const int top = qFloor(d.inkTop);
        const int bottom = qCeil(d.inkBottom);
        // What lies beyond the window's edge does not show.
        const QRect shown = (inkArea.value_or(box) & clip_).translated(-box.topLeft());
        if (need <= box.width() && left >= shown.left() && left + need <= shown.right() + 1 &&
            top >= shown.top() && bottom <= shown.bottom() + 1)
            return;
        QString where = window_ + QLatin1Char('/') + w->objectName();
        if (!part.isEmpty())
            where += QLatin1Char(' ') + part;
        misfits.append({where, text, need, shown.width(), d.lines, top, bottom, shown.height()});
    }

    void label(QLabel* l) {
        if (l->text().isEmpty() || l->pixmap().cacheKey() != 0)
            return;
        QRect box =
            l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        // A label's own indent, or half an x's width when it has a frame.
        int indent = l->indent();
        if (indent < 0)
            indent =
                l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        if (indent > 0)
            box.adjust(indent, 0, -indent, 0);
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap())
                doc.setTextWidth(box.width());
            ++measured;
            const QSize need(qCeil(doc.idealWidth()), qCeil(doc.size().height()));
            box &= clip_;
            if (need.width() > box.width() || need.height() > box.height())
                misfits.append({window_ + QLatin1Char('/') + l->objectName(), l->text(),
                                need.width(), box.width(), doc.lineCount(), 0, need.height(),
                                box.height()});
            return;
        }
        int flags = int(l->alignment());
        if (l->wordWrap())
            flags |= Qt::TextWordWrap;
        check(l, l->font(), l->text(), 0, box, flags);
    }

    // The style's description of a button's text and icon, as it paints them.
    static QStyleOptionButton buttonOption(const QAbstractButton* b) {
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        return opt;
    }

    // The text and icon of a button, centred in the rectangle the style gives its
    // contents.
    void push(QPushButton* b) {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt = buttonOption(b);
        if (b->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        if (b->autoDefault() || b->isDefault())
            opt.features |= QStyleOptionButton::AutoDefaultButton;
        const QRect box = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        check(b, b->font(), plain(b->text()), icon, box, Qt::AlignCenter);
    }

    // Check boxes and radio buttons: the text beside the indicator.
    void indicator(QAbstractButton* b, QStyle::SubElement contents) {
        if (b->text().isEmpty())
            return;
        QStyleOptionButton opt = buttonOption(b);
        const QRect box = b->style()->subElementRect(contents, &opt, b);
        check(b, b->font(), plain(b->text()), 0, box, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // A group's title, from where the style puts it to the box's right edge.
    void group(QGroupBox* g) {
        if (g->title().isEmpty())
            return;
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable())
            opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title =
            g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        const QRect box(std::max(0, title.left()), title.top(),
                        g->width() - std::max(0, title.left()), title.height());
        check(g, g->font(), plain(g->title()), 0, box, Qt::AlignLeft | Qt::AlignVCenter);
    }

    void popup(QComboBox* p) {
        if (p->currentText().isEmpty() || p->isEditable())
            return;
        QStyleOptionComboBox opt;
        opt.initFrom(p);
        opt.currentText = p->currentText();
        opt.editable = false;
        opt.frame = p->hasFrame();
        const QRect box =
            p->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, p);
        check(p, p->font(), p->currentText(), 0, box, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // Headings of a table or list: each in its section, less the style's margins.
    // Once a row is chosen, a header that highlights sections draws the headings of
    // the chosen row's columns bold (any column can be among them): those are
    // measured in the bold font too.
    void header(QHeaderView* h) {
        if (h->isHidden() || h->orientation() != Qt::Horizontal || !h->model())
            return;
        QWidget* table = h->parentWidget();
        while (table && table->objectName().isEmpty())
            table = table->parentWidget();
        // Headings beyond the view's edge scroll into view with its columns.
        if (auto* view = qobject_cast<QAbstractItemView*>(h->parentWidget());
            view && view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            clip_ = QRect(-kFar, clip_.top(), 2 * kFar, clip_.height());
        const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        auto* view = qobject_cast<QAbstractItemView*>(h->parentWidget());
        const bool rowChosen = view && view->selectionMode() != QAbstractItemView::NoSelection &&
                               h->highlightSections() && h->sectionsClickable() &&
                               h->model()->rowCount(view->rootIndex()) > 0;
        for (int s = 0; s < h->count(); ++s) {
            if (h->isSectionHidden(s))
                continue;
            const QString text = h->model()->headerData(s, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            QFont font = h->font();
            const QVariant f = h->model()->headerData(s, Qt::Horizontal, Qt::FontRole);
            if (f.canConvert<QFont>())
                font = qvariant_cast<QFont>(f).resolve(font);
            int room = h->sectionSize(s) - 2 * margin;
            if (h->isSortIndicatorShown() && h->sortIndicatorSection() == s)
                room -= h->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, h) + margin;
            QVariant align = h->model()->headerData(s, Qt::Horizontal, Qt::TextAlignmentRole);
            const int flags = align.isValid() ? align.toInt() : int(h->defaultAlignment());
            const QRect box(h->sectionViewportPosition(s) + margin, 0, room, h->height());
            check(table ? table : h, font, text, 0, box, flags,
                  QStringLiteral("heading %1").arg(s));
            if (rowChosen) {
                font.setBold(true);
                check(table ? table : h, font, text, 0, box, flags,
                      QStringLiteral("heading %1 with a row chosen").arg(s));
            }
        }
    }
    // Cells of a table or list: every row's text in its cell, in the cell's own font,
    // within the room the style leaves for text in the cell, laid out as the item
    // painter lays it out (its own line breaks, and between words when the view
    // wraps). Rows scroll into view; columns do too when the view can scroll
    // across, else a cell beyond the view's edge is cut.
    void cells(QAbstractItemView* v) {
        QAbstractItemModel* model = v->model();
        if (!model || !v->isVisible())
            return;
        auto* table = qobject_cast<QTableView*>(v);
        auto* tree = qobject_cast<QTreeView*>(v);
        auto* list = qobject_cast<QListView*>(v);
        const QHeaderView* heads = table  ? table->horizontalHeader()
                                   : tree ? tree->header()
                                          : nullptr;
        const bool wrap = table  ? table->wordWrap()
                          : tree ? tree->wordWrap()
                          : list ? list->wordWrap()
                                 : false;
        // The view's shown part, in its viewport's coordinates.
        const QWidget* port = v->viewport();
        QRect shown = shownPart(v).translated(-port->pos()) & port->rect();
        if (v->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            shown = QRect(-kFar, shown.top(), 2 * kFar, shown.height());
        if (v->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
            shown = QRect(shown.left(), -kFar, shown.width(), 2 * kFar);
        clip_ = shown;
        const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
        const QModelIndex root = v->rootIndex();
        for (int r = 0; r < model->rowCount(root); ++r) {
            if ((table && table->isRowHidden(r)) || (tree && tree->isRowHidden(r, root)) ||
                (list && list->isRowHidden(r)))
                continue;
            for (int c = 0; c < model->columnCount(root); ++c) {
                if (list ? c != list->modelColumn() : heads && heads->isSectionHidden(c))
                    continue;
                const QModelIndex at = model->index(r, c, root);
                const QString text = at.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                QStyleOptionViewItem opt;
                opt.initFrom(v);
                opt.widget = v;
                opt.index = at;
                opt.rect = v->visualRect(at);
                const QVariant f = at.data(Qt::FontRole);
                opt.font =
                    f.canConvert<QFont>() ? qvariant_cast<QFont>(f).resolve(v->font()) : v->font();
                opt.fontMetrics = QFontMetrics(opt.font);
                opt.text = text;
                opt.features |= QStyleOptionViewItem::HasDisplay;
                if (wrap)
                    opt.features |= QStyleOptionViewItem::WrapText;
                const QVariant align = at.data(Qt::TextAlignmentRole);
                opt.displayAlignment = align.isValid() ? Qt::Alignment(align.toInt())
                                                       : Qt::AlignLeft | Qt::AlignVCenter;
                const QVariant icon = at.data(Qt::DecorationRole);
                if (icon.isValid()) {
                    opt.features |= QStyleOptionViewItem::HasDecoration;
                    opt.icon = qvariant_cast<QIcon>(icon);
                    opt.decorationSize =
                        v->iconSize().isValid()
                            ? v->iconSize()
                            : QSize(v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v),
                                    v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v));
                }
                if (at.data(Qt::CheckStateRole).isValid())
                    opt.features |= QStyleOptionViewItem::HasCheckIndicator;
                QString t = text;
                t.replace(QChar::LineSeparator, QLatin1Char('\n'));
                const QRect room = v->style()
                                       ->subElementRect(QStyle::SE_ItemViewItemText, &opt, v)
                                       .adjusted(margin, 0, -margin, 0);
                int flags = int(opt.displayAlignment);
                if (wrap)
                    flags |= Qt::TextWordWrap;
                // The painter cuts the text at the cell's edges, not at its text room.
                const QRect cell(room.left(), opt.rect.top(), room.width(), opt.rect.height());
                check(v, opt.font, t, 0, room, flags,
                      QStringLiteral("row %1 column %2").arg(r).arg(c), false, cell);
            }
        }
    }
};

}  // namespace

// Measures every text of a window: each page of its page panels as it is shown,
// then the rest of the window.
Measure measureWindow(kit::Window* w, bool logFits = false) {
    if (!w->isVisible())
        w->show();
    QCoreApplication::processEvents();
    Measure m(w->objectName());
    QSet<QWidget*> done;
    // Each page is measured as it is shown, so that it is laid out.
    kelvaratest::forEachPage(w, [&](QWidget* page) {
        for (QWidget* c : page->findChildren<QWidget*>())
            if (!done.contains(c)) {
                done.insert(c);
                m.control(c);
            }
    });
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!done.contains(c))
            m.control(c);
        // What the forms did to make texts fit, for whoever reads the log.
        if (const kit::Fit fit = kit::fitOf(c); logFits && fit != kit::Fit::Fits)
            qInfo("%s/%s %s", qPrintable(w->objectName()), qPrintable(c->objectName()),
                  fit == kit::Fit::Widened  ? "widened"
                  : fit == kit::Fit::Shrunk ? "font shrunk"
                                            : "elided");
    }
    return m;
}

void report(const QList<Misfit>& misfits, int measured) {
    for (const Misfit& f : misfits)
        qWarning("%s \"%s\" is %d wide in %d on %d line(s), inked from row %d to %d of %d",
                 qPrintable(f.where), qPrintable(f.text), f.need, f.have, f.lines, f.inkTop,
                 f.inkBottom, f.height);
    QVERIFY2(misfits.isEmpty(), qPrintable(QStringLiteral("%1 of %2 texts do not fit their box")
                                               .arg(misfits.size())
                                               .arg(measured)));
}

class TestTextFit : public QObject {
    Q_OBJECT
  private slots:
    void init() { kelvaratest::startApp(); }
    void cleanupTestCase() { kelvaratest::stopApp(); }

    void everyTextFitsItsBox() {
        QList<Misfit> misfits;
        int measured = 0;
        for (const QString& name : kit::registeredWindows()) {
            kit::Window* w = kit::window(name);
            if (!w)
                continue;
            const Measure m = measureWindow(w, true);
            misfits += m.misfits;
            measured += m.measured;
        }
        qInfo("%d texts measured", measured);
        report(misfits, measured);
    }

    // Texts a window writes when its main actions run, table rows among them: the
    // window measured again. Each step writes a field ("name=text") or presses a
    // control ("name").
    void afterTheMainAction_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<int>("ticks");
        // The heat-exchange table's headings appear with its first row, and its
        // times pass through "0.8000001".
        QTest::newRow("heat exchange run")
            << "Thermowindow" << QStringList{"PushButton1"} << "Timer1" << 60;
        const QStringList launch{"initialvelocity=37.3", "theta=41.7", "mass=2.3"};
        // More rows than the tables show, and a row of the strip under each.
        QTest::newRow("projectile, ideal table")
            << "trajectory"
            << launch + QStringList{"PushButton4", "iincrementsize=40", "PushButton11",
                                    "listboxtime=1.37", "PushButton10"}
            << QString() << 0;
        QTest::newRow("projectile, drag table")
            << "trajectory"
            << launch + QStringList{"Dragcheckbox", "PushButton5",        "incrementsize2=40",
                                    "PushButton13", "dragtimeenter=1.37", "PushButton12"}
            << QString() << 0;
    }

    void afterTheMainAction() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QString, timer);
        QFETCH(int, ticks);
        kit::Window* w = kit::window(window);
        QVERIFY(w);
        w->show();
        kelvaratest::runSteps(w, steps);
        if (!timer.isEmpty()) {
            auto* t = w->findChild<kit::Timer*>(timer);
            QVERIFY(t);
            for (int i = 0; i < ticks; ++i)
                t->fire();
        }
        const Measure m = measureWindow(w);
        report(m.misfits, m.measured);
    }
};

KELVARA_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
