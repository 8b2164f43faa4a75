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

const QColor StripedRows::kTint(0xee, 0xf3, 0xfe);
const QColor StripedRows::kRule(0xe6, 0xe6, 0xe6);

QColor StripedRows::background(int row) {
    return row % 2 == 0 ? kTint : QColor(Qt::white);
}

void StripedRows::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    painter->save();
    painter->fillRect(option.rect, background(index.row()));
    painter->setPen(kRule);
    painter->drawLine(option.rect.right(), option.rect.top(), option.rect.right(),
                      option.rect.bottom());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

void stripe(QAbstractItemView* view) {
    view->setItemDelegate(new StripedRows(view));
    view->setAlternatingRowColors(false);
}

}  // namespace kit
