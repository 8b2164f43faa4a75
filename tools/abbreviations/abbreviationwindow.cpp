#include "tools/abbreviations/abbreviationwindow.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <array>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/menus.h"
#include "tools/abbreviations/abbreviationtables.h"

KIT_REGISTER_WINDOW("abbreviationwindow", tools::AbbreviationWindow)

namespace tools {

namespace {

// Rows can be dragged to a new place among the others but never onto one.
void makeDraggable(QTreeWidgetItem* item) {
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled);
}

void fill(kit::ListBox* list, std::span<const abbreviations::Row> rows) {
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = list->addRow(QString());
        makeDraggable(list->topLevelItem(row));
        for (int c = 0; c < 4; ++c)
            list->setCell(static_cast<int>(r), c, QString::fromUtf16(rows[r].cells[c]));
    }
}

// The width each column needs to show its widest cell or its heading.
std::array<int, 4> neededWidths(const kit::ListBox* list) {
    const QFontMetrics m(list->font());
    // The cell's margins and a little air.
    const int pad = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 8;
    std::array<int, 4> need{};
    for (int c = 0; c < 4; ++c) {
        int widest = m.horizontalAdvance(list->heading(c)) + 16;  // the sort mark
        for (int r = 0; r < list->rowCount(); ++r)
            widest = std::max(widest, m.horizontalAdvance(list->cell(r, c)));
        need[static_cast<size_t>(c)] = widest + pad;
    }
    return need;
}

void setHeadings(kit::ListBox* list) {
    const QStringList h = abbreviations::headings();
    for (int c = 0; c < h.size(); ++c)
        list->setHeading(c, h[c]);
}

}  // namespace

AbbreviationWindow::AbbreviationWindow() : kit::Window(QStringLiteral("abbreviationwindow")) {
    setWindowTitle(QStringLiteral("Abbreviation Lookup"));
    setFormSize(661, 317, true);
    content()->setMinimumSize(429, 200);
    content()->setMaximumSize(32000, 32000);

    kit::build(
        content(),
        {
            kit::listbox("ListBox1", 20, 46, 623, 218, 4).size(12),
            kit::label("StaticText1", 20, 15, 198, 20, "Show abbreviations common of").size(12),
            kit::field("EditField1", 631, 14, 12, 22).size(12).hidden(),
            kit::popup("PopupMenu1", 217, 14, 194, 20).size(12),
            kit::field("EditField2", 20, 275, 80, 22).size(12).hidden(),
            kit::button("nextbutton", 563, 277, 80, 20, "Next").size(12),
            kit::button("previous", 471, 277, 80, 20, "Previous").size(12).disabled(),
        });

    list_ = kit::find<kit::ListBox>(this, "ListBox1");
    kit::stripe(list_);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setDragEnabled(true);
    list_->setDragDropMode(QAbstractItemView::InternalMove);
    list_->setDefaultDropAction(Qt::MoveAction);
    list_->header()->setSectionsClickable(true);
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    // The list's own first rows; the pop-up's first choice replaces them at once.
    setHeadings(list_);
    fill(list_, abbreviations::openingRows());

    kit::onTextChange(this, "EditField1", [this] { showTopic(); });
    auto* popup = kit::find<QComboBox>(this, "PopupMenu1");
    kit::onChange(this, "PopupMenu1",
                  [this, popup] { kit::setText(this, "EditField1", popup->currentText()); });
    popup->addItems(abbreviations::topicNames());  // selects row 0, "Atomic"

    kit::onAction(this, "nextbutton", [this] { step(1); });
    kit::onAction(this, "previous", [this] { step(-1); });

    content()->installEventFilter(this);
    layoutControls();

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void AbbreviationWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

bool AbbreviationWindow::event(QEvent* e) {
    // Next and Previous step from the topic shown, whatever happened before.
    if (e->type() == QEvent::WindowActivate)
        inc_ = std::max(0, kit::find<QComboBox>(this, "PopupMenu1")->currentIndex());
    return kit::Window::event(e);
}

bool AbbreviationWindow::eventFilter(QObject* watched, QEvent* e) {
    if (watched == content() && e->type() == QEvent::Resize)
        layoutControls();
    return kit::Window::eventFilter(watched, e);
}

void AbbreviationWindow::layoutControls() {
    const int w = content()->width();
    const int h = content()->height();
    list_->resize(w - 40, h - 99);
    divideColumns();
    kit::find<QWidget>(this, "previous")->move(w - 190, h - 40);
    kit::find<QWidget>(this, "nextbutton")->move(w - 98, h - 40);
}

// The framework's even division cut the full names while the unit abbreviations
// had room to spare: each column gets what the topic's widest text in it needs,
// the full names first when the list is too narrow for all, and the last column
// the rest.
void AbbreviationWindow::divideColumns() {
    const std::array<int, 4> need = neededWidths(list_);
    const int room =
        list_->width() - 2 * list_->frameWidth() - list_->verticalScrollBar()->sizeHint().width();
    const int all = need[0] + need[1] + need[2] + need[3];
    auto* header = list_->header();
    if (all <= room) {
        for (int c = 0; c < 3; ++c)
            header->resizeSection(c, need[static_cast<size_t>(c)]);
        return;
    }
    // Too narrow for all: the full names first, then the narrower columns whole,
    // and the widest of the others what is left.
    const int full = std::min(need[0], std::max(room / 4, room - 3 * 40));
    header->resizeSection(0, full);
    int rest = std::max(0, room - full);
    std::array<int, 3> order{1, 2, 3};
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return need[static_cast<size_t>(a)] < need[static_cast<size_t>(b)];
    });
    for (int i = 0; i < 2; ++i) {
        const int c = order[static_cast<size_t>(i)];
        const int width = std::min(need[static_cast<size_t>(c)], rest / (3 - i));
        rest -= width;
        if (c < 3)
            header->resizeSection(c, width);
    }
    if (order[2] < 3)
        header->resizeSection(order[2], rest);
}

void AbbreviationWindow::showTopic() {
    list_->deleteAllRows();
    const int k = abbreviations::topicIndex(kit::text(this, "EditField1"));
    if (k >= 0) {
        inc_ = k;
        setHeadings(list_);
        fill(list_, abbreviations::topics()[static_cast<size_t>(k)].rows);
    }
    setButtons();
    divideColumns();
    // The first column is marked as the sorted one; the rows keep table order.
    list_->header()->setSortIndicatorShown(true);
    list_->header()->setSortIndicator(0, Qt::AscendingOrder);
}

void AbbreviationWindow::setButtons() {
    kit::find<QPushButton>(this, "previous")->setEnabled(inc_ > 0);
    kit::find<QPushButton>(this, "nextbutton")->setEnabled(inc_ < abbreviations::kLastTopic);
}

void AbbreviationWindow::step(int by) {
    inc_ = std::clamp(inc_ + by, 0, abbreviations::kLastTopic);
    setButtons();
    auto* popup = kit::find<QComboBox>(this, "PopupMenu1");
    popup->setCurrentIndex(inc_);
    kit::setText(this, "EditField2", QString::number(inc_));
}

}  // namespace tools
