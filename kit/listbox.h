#pragma once
// List boxes with columns: rows of text cells under an optional heading row, one
// selected row at a time, and the striped cell painter that several windows use
// (tinted even rows, white odd rows, a light rule down each cell's right edge, the
// selection's highlight kept).

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>

class QAbstractItemView;

namespace kit {

class ListBox : public QTreeWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr, int columns = 1);

    // The heading row: shown once any column has a heading.
    void setHeading(int column, const QString& text);
    QString heading(int column) const;

    // Rows by text. addRow returns the new row's index.
    int addRow(const QStringList& cells);
    int addRow(const QString& text) { return addRow(QStringList{text}); }
    void deleteAllRows();
    int rowCount() const { return topLevelItemCount(); }
    QString cell(int row, int column = 0) const;
    void setCell(int row, int column, const QString& text);

    // The selected row, -1 for none; setting -1 clears the selection.
    int listIndex() const;
    void setListIndex(int row);
};

// A list box whose rows are computed, not stored: it holds a row count and a
// function that writes a cell's text, called only for the cells on screen, so a
// refill with thousands of rows costs no more than one with a few. It looks and
// reads like ListBox.
class ComputedListBox : public QTreeView {
    Q_OBJECT
  public:
    using CellText = std::function<QString(int row, int column)>;

    explicit ComputedListBox(QWidget* parent = nullptr, int columns = 1);

    // The heading row: shown once any column has a heading.
    void setHeading(int column, const QString& text);
    QString heading(int column) const;
    int columnCount() const;

    // Replaces every row: `count` rows whose cells `text` writes when shown.
    void setRows(int count, CellText text);
    void deleteAllRows() { setRows(0, {}); }
    int rowCount() const;
    QString cell(int row, int column = 0) const;

    // The selected row, -1 for none; setting -1 clears the selection.
    int listIndex() const;
    void setListIndex(int row);

  private:
    class Rows;
    Rows* rows_;
};

// The striped cell painter: #EEF3FE on even rows, white on odd rows, a #E6E6E6
// rule at each cell's right edge; the list still draws the text and highlights the
// selected row over it.
class StripedRows : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static const QColor kTint;
    static const QColor kRule;
    // The background a cell of that row gets.
    static QColor background(int row);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

// Gives a list its striped painter.
void stripe(QAbstractItemView* view);

}  // namespace kit
