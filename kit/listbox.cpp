/*
 * Fills two kinds of flat, single-selection lists and paints stripes on a view. ListBox keeps each
 * row as a tree item holding its texts; ComputedListBox shows a model, Rows, which calls a
 * function for a text when the view asks for a cell. StripedRows paints a cell's background and
 * rule, then lets the standard delegate draw over them.
 */
#include "kit/listbox.h"

#include <QHeaderView>
#include <QPainter>

namespace kit {

ListBox::ListBox(QWidget* parent, int columns) : QTreeWidget(parent) {
    setColumnCount(columns > 0 ? columns : 1);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
}

void ListBox::setHeading(int column, const QString& text) {
    if (column < 0 || column >= columnCount())
        return;
    headerItem()->setText(column, text);
    setHeaderHidden(false);
}

QString ListBox::heading(int column) const {
    return headerItem()->text(column);
}

int ListBox::addRow(const QStringList& cells) {
    auto* item = new QTreeWidgetItem(this, cells);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return indexOfTopLevelItem(item);
}

void ListBox::deleteAllRows() {
    clear();
}

QString ListBox::cell(int row, int column) const {
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString& text) {
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}

// Asks the selection rather than the current item, since clearSelection can leave a current item
// behind, and that row must then count as none.
int ListBox::listIndex() const {
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

void ListBox::setListIndex(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item) {
        clearSelection();
        return;
    }
    setCurrentItem(item);
    item->setSelected(true);
}

class ComputedListBox::Rows : public QAbstractTableModel {
  public:
    // Makes one empty heading per column; the length of this list is the column count from then
    // on.
    Rows(int columns, QObject* parent) : QAbstractTableModel(parent), headings_(columns) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent is a row, and rows have no children, which keeps the tree one level deep.
        return parent.isValid() ? 0 : count_;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(headings_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return cell(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        return headings_.value(section);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // Checks the range before the call, so the function never gets a row or column outside the
    // list: with 3 rows, cell(3, 0) gives an empty text without calling it.
    QString cell(int row, int column) const {
        if (row < 0 || row >= count_ || column < 0 || column >= headings_.size() || !text_)
            return {};
        return text_(row, column);
    }
    void setRows(int count, CellText text) {
        // The reset tells the view that its old indexes are void, so the selection is lost and
        // listIndex gives -1 until a row is selected again.
        beginResetModel();
        // Tested before the move below takes the function out of text. setRows(5, {}) and a
        // negative count both give 0 rows.
        count_ = text ? std::max(0, count) : 0;
        text_ = std::move(text);
        endResetModel();
    }
    void setHeading(int column, const QString& text) {
        headings_[column] = text;
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
    QString heading(int column) const { return headings_.value(column); }

  private:
    QStringList headings_;
    int count_ = 0;
    CellText text_;
};

ComputedListBox::ComputedListBox(QWidget* parent, int columns)
    : QTreeView(parent), rows_(new Rows(columns > 0 ? columns : 1, this)) {
    // setModel takes no ownership; the view deletes rows_ as its QObject parent.
    setModel(rows_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHeaderHidden(true);
    header()->setStretchLastSection(true);
    header()->setSectionsMovable(false);
}

void ComputedListBox::setHeading(int column, const QString& text) {
    if (column < 0 || column >= columnCount())
        return;
    rows_->setHeading(column, text);
    setHeaderHidden(false);
}

QString ComputedListBox::heading(int column) const {
    return rows_->heading(column);
}

int ComputedListBox::columnCount() const {
    return rows_->columnCount();
}

void ComputedListBox::setRows(int count, CellText text) {
    rows_->setRows(count, std::move(text));
}

int ComputedListBox::rowCount() const {
    return rows_->rowCount();
}

QString ComputedListBox::cell(int row, int column) const {
    return rows_->cell(row, column);
}

int ComputedListBox::listIndex() const {
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void ComputedListBox::setListIndex(int row) {
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex at = rows_->index(row, 0);
    // The Rows flag selects the whole line. selectedRows reports a row when all its columns are
    // selected, so selecting column 0 alone in a two-column list would make listIndex return -1.
    selectionModel()->setCurrentIndex(
        at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

const QColor StripedRows::kTint(0xee, 0xf3, 0xfe);
const QColor StripedRows::kRule(0xe6, 0xe6, 0xe6);

QColor StripedRows::background(int row) {
    return row % 2 == 0 ? kTint : QColor(Qt::white);
}

void StripedRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    painter->save();
    // Filled before the standard painting, as it would otherwise cover the text and the highlight.
    painter->fillRect(option.rect, background(index.row()));
    painter->setPen(kRule);
    // QRect::right() is the last pixel inside: in a cell at x 0 and 80 wide, the rule is at 79.
    painter->drawLine(option.rect.right(), option.rect.top(), option.rect.right(),
                      option.rect.bottom());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

void stripe(QAbstractItemView* view) {
    // A view doesn't own the delegate it is given, so the view is also made its parent, which
    // deletes it.
    view->setItemDelegate(new StripedRows(view));
    view->setAlternatingRowColors(false);
}

}  // namespace kit
