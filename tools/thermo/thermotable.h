#pragma once
// The run's data table: one row of five numbers per tick, kept as floats and
// turned into text only when a row is shown. It keeps the latest kMaxRows rows:
// once full, the oldest kDropRows go at once (an even number, so the rows left
// keep their stripes), and a run left going for hours stays small. A few rows of
// text can follow them (the phase-change run's units row).

#include <QAbstractTableModel>
#include <QStringList>

#include <array>
#include <deque>
#include <vector>

namespace thermo {

class Table : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kColumns = 5;
    static constexpr int kMaxRows = 10000;
    static constexpr int kDropRows = 1000;
    using Row = std::array<float, kColumns>;

    explicit Table(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

    // Headings of the five columns; unchanged headings cost nothing.
    void setHeadings(const QStringList& headings);
    QString heading(int column) const;
    // A heading as the table shows it, on two lines when it names a unit.
    static QString shownHeading(QString heading);
    void addRow(const Row& row);
    void addTextRow(const QStringList& cells);
    void deleteAllRows();
    // The text a cell shows.
    QString cell(int row, int column) const;
    // Texts at least as wide as the numbers a usual run writes into the column,
    // whatever the font's digits: its column starts as wide as the widest of them.
    static QStringList usualNumbers(int column);
    size_t numberRows() const { return rows_.size(); }

  private:
    QStringList headings_;
    // In blocks: a long run grows without copying what it holds.
    std::deque<Row> rows_;
    std::vector<QStringList> texts_;
};

}  // namespace thermo
