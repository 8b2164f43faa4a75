/*
 * Builds a help window from the page data: a topic list beside a stack of pages, whose bars and
 * fraction parts are fitted to the measured lines of the body text. The constructor makes the
 * controls with provisional positions; placeDecorations() then finds them by name and moves them,
 * so it must run after the build. Choosing a row switches the stack by title. A font change in a
 * body text reaches eventFilter(), which places that page's decorations again.
 */
#include "help/balhelpwindow.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>

#include "help/balhelppages.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/menus.h"

KIT_REGISTER_WINDOW("balhelp", help::BalhelpWindow)

namespace help {

using balhelp::BodyLayout;
using balhelp::Decoration;
using balhelp::Page;

namespace {

const QString kPanel = QStringLiteral("PagePanel1");

// Takes r in root's coordinates and converts it, because setGeometry() counts from the parent:
// with a parent at (217, 0), x 239 becomes 22. The parent must be root or lie inside it, as
// mapTo() requires.
void placeIn(QWidget* root, QWidget* w, const QRect& r) {
    QWidget* parent = w->parentWidget();
    const QPoint origin = parent == root ? QPoint(0, 0) : parent->mapTo(root, QPoint(0, 0));
    w->setGeometry(r.translated(-origin));
}

}  // namespace

BalhelpWindow::BalhelpWindow() : kit::Window(QStringLiteral("balhelp")) {
    setWindowTitle(QStringLiteral("Ballistra Help"));
    setFormSize(583, 443, true);
    // The pages are laid out for the opening size: it cannot be made smaller.
    content()->setMinimumSize(583, 443);

    const auto& all = balhelp::pages();
    kit::build(content(), {
                              kit::listbox("ListBox1", -1, 0, 218, 443, 1).size(12),
                              kit::pages(kPanel, 217, 0, 366, 443, balhelp::kPages),
                          });
    auto* list = kit::find<kit::ListBox>(this, "ListBox1");
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const Page& p : all)
        list->addRow(p.title);
    list->setListIndex(-1);

    for (int v = 0; v < static_cast<int>(all.size()); ++v) {
        const Page& p = all[static_cast<size_t>(v)];
        const QString page = kit::page(kPanel, v);
        std::vector<kit::Ctl> form{
            kit::label(p.headingName, 239, 12, 308, 20, p.heading)
                .size(14)
                .color(Qt::black)
                .in(page),
        };
        if (!p.bodyName.isEmpty())
            form.push_back(kit::label(p.bodyName, p.body.x(), p.body.y(), p.body.width(),
                                      p.body.height(), p.lines.join(QLatin1Char('\r')))
                               .size(11)
                               .color(Qt::black)
                               .aligned(Qt::AlignLeft | Qt::AlignTop)
                               .in(page));
        // Copied, since the page data is const while an empty parent has to be filled in. An extra
        // that names its own parent keeps it.
        for (kit::Ctl c : p.extras) {
            if (c.parent.isEmpty())
                c.parent = page;
            form.push_back(c);
        }
        for (const Decoration& d : p.decorations) {
            // These positions are provisional until placeDecorations() runs. A name left empty
            // builds nothing, so a decoration must carry the names that its kind looks up there.
            if (!d.bar.isEmpty())
                form.push_back(kit::ctl(kit::Kind::Separator, d.bar, 239, 0, 10, 4).in(page));
            if (!d.numerator.isEmpty())
                form.push_back(kit::label(d.numerator, 239, 0, 10, 18, d.numeratorText)
                                   .size(11)
                                   .color(Qt::black)
                                   .aligned(d.numeratorLeft ? Qt::AlignLeft | Qt::AlignVCenter
                                                            : Qt::AlignCenter)
                                   .in(page));
            if (!d.denominator.isEmpty())
                form.push_back(kit::label(d.denominator, 239, 0, 10, 18, d.denominatorText)
                                   .size(11)
                                   .color(Qt::black)
                                   .aligned(Qt::AlignCenter)
                                   .in(page));
        }
        kit::build(content(), std::span<const kit::Ctl>(form.data(), form.size()));
        if (!p.bodyName.isEmpty()) {
            // Written again so that its carriage returns show as line breaks.
            kit::setText(this, p.bodyName, p.lines.join(QLatin1Char('\r')));
            auto* body = kit::find<QLabel>(this, p.bodyName);
            // Must agree with BodyLayout, which breaks lines as a word-wrapping label does;
            // otherwise the measured lines would not be the drawn ones.
            body->setWordWrap(true);
            body->installEventFilter(this);
        }
    }
    placeDecorations();

    kit::onChange(this, QStringLiteral("ListBox1"), [this] { topicChanged(); });
    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void BalhelpWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

void BalhelpWindow::topicChanged() {
    auto* list = kit::find<kit::ListBox>(this, "ListBox1");
    const int row = list->listIndex();
    if (row < 0)
        return;
    const QString title = list->cell(row, 0);
    const auto& all = balhelp::pages();
    // Titles link the list to the pages, so they must be unique: with two alike, the loop stops at
    // the first.
    for (size_t v = 0; v < all.size(); ++v) {
        if (all[v].title == title) {
            kit::find<QStackedWidget>(this, kPanel)->setCurrentIndex(static_cast<int>(v));
            return;
        }
    }
}

bool BalhelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Qt sends FontChange after the widget's font has been replaced, so body->font() already gives
    // the new metrics here.
    if (event->type() == QEvent::FontChange) {
        const auto& all = balhelp::pages();
        for (size_t v = 0; v < all.size(); ++v)
            if (!all[v].bodyName.isEmpty() && watched->objectName() == all[v].bodyName)
                placeDecorations(static_cast<int>(v));
    }
    return kit::Window::eventFilter(watched, event);
}

void BalhelpWindow::placeDecorations() {
    for (int v = 0; v < balhelp::kPages; ++v)
        placeDecorations(v);
}

// Works in content() coordinates throughout. v is used unchecked and must be a valid page index.
void BalhelpWindow::placeDecorations(int v) {
    const Page& p = balhelp::pages()[static_cast<size_t>(v)];
    if (p.bodyName.isEmpty() || p.decorations.empty())
        return;
    QWidget* root = content();
    auto* body = kit::find<QLabel>(this, p.bodyName);
    const QRect bodyRect(body->mapTo(root, body->contentsRect().topLeft()),
                         body->contentsRect().size());
    const BodyLayout layout(p.lines.join(QLatin1Char('\r')), body->font(), bodyRect.width());
    const QFontMetrics fm(body->font());
    const int partHeight = fm.height() + 2;
    int lowest = 0;  // bottom of the lowest decoration placed
    auto place = [&](const QString& name, const QRect& r) {
        placeIn(root, kit::find<QWidget>(this, name), r);
        // QRect::bottom() is the last row inside, hence the + 1: a bar at 100, 4 high, gives
        // bottom 103 and lowest 104. Controls moved by Above or Below do not pass here and do not
        // count.
        lowest = std::max(lowest, r.bottom() + 1);
    };
    for (const Decoration& d : p.decorations) {
        const QRectF line = layout.lineOf(d.line).rect.translated(bodyRect.topLeft());
        const QString text = layout.logicalLine(d.line);
        switch (d.kind) {
            case Decoration::Kind::RootBar: {
                // Without a root sign indexOf() gives -1, so from is 0 and the bar starts with the
                // line. Rounding the left edge down and the right edge up covers the whole text:
                // 279.6 to 336.2 becomes 279 to 337, 58 wide.
                const int from = text.indexOf(QChar(0x221a)) + 1;
                const int x0 =
                    static_cast<int>(std::floor(bodyRect.x() + layout.xAt(d.line, from)));
                const int end =
                    static_cast<int>(std::ceil(bodyRect.x() + layout.displayEndX(d.line, from)));
                const int top = static_cast<int>(std::floor(line.top())) - 3;
                place(d.bar, QRect(x0, top, std::max(1, end - x0), 4));
                break;
            }
            case Decoration::Kind::FractionUnder: {
                const int x0 = static_cast<int>(
                    std::floor(bodyRect.x() + layout.xAt(d.line, d.prefix.size())));
                const int top = static_cast<int>(std::ceil(line.bottom())) + 2;
                const int end = static_cast<int>(
                    std::ceil(bodyRect.x() + layout.displayEndX(d.line, d.prefix.size())));
                const int width = std::max(1, end - x0);
                place(d.bar, QRect(x0, top, width, 4));
                // Starting 3 below a bar that is 4 high, the denominator's box shares one row with
                // it. Both have the same width, so the centred text sits under the bar's middle.
                place(d.denominator, QRect(x0, top + 3, width, partHeight));
                break;
            }
            case Decoration::Kind::FractionAfter: {
                const int x0 = static_cast<int>(std::ceil(
                                   bodyRect.x() + layout.xAt(d.line, text.trimmed().size()))) +
                               6;
                // The 4 spare pixels leave 2 on either side of a centred text: with d.width 0 and
                // texts 31 and 48 wide, the bar is 52.
                const int width = std::max({d.width, fm.horizontalAdvance(d.numeratorText) + 4,
                                            fm.horizontalAdvance(d.denominatorText) + 4});
                const int top = static_cast<int>(std::round(line.center().y()));
                place(d.bar, QRect(x0, top, width, 4));
                place(d.numerator, QRect(x0, top - partHeight, width, partHeight));
                place(d.denominator, QRect(x0, top + 3, width, partHeight));
                break;
            }
            case Decoration::Kind::Above: {
                QWidget* w = kit::find<QWidget>(this, d.control);
                const QRect r(w->mapTo(root, QPoint(0, 0)), w->size());
                placeIn(root, w,
                        QRect(r.x(), static_cast<int>(std::floor(line.top())) - d.offset, r.width(),
                              r.height()));
                break;
            }
            case Decoration::Kind::Below: {
                // No higher than the form puts it.
                QRect r;
                // Read from the page data, not from the widget, so that a control pushed down can
                // come back up: with the form's y at 300, lowest 310 gives 312, and a later lowest
                // of 280 gives 300 again. Only decorations listed earlier count in lowest, so
                // Below belongs after them.
                for (const kit::Ctl& c : p.extras)
                    if (c.name == d.control)
                        r = c.place;
                placeIn(root, kit::find<QWidget>(this, d.control),
                        QRect(r.x(), std::max(r.y(), lowest + 2), r.width(), r.height()));
                break;
            }
        }
    }
}

}  // namespace help
