#include "tools/thermo/thermotable.h"

#include "kit/numbers.h"

namespace thermo {

Table::Table(QObject* parent) : QAbstractTableModel(parent) {
    for (int c = 0; c < kColumns; ++c)
        headings_ << QString();
}

int Table::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size() + texts_.size());
}

int Table::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QString Table::cell(int row, int column) const {
    if (row < 0 || column < 0 || column >= kColumns)
        return {};
    const auto r = static_cast<size_t>(row);
    if (r < rows_.size())
        return kit::strSingle(rows_[r][static_cast<size_t>(column)]);
    const size_t t = r - rows_.size();
    if (t < texts_.size())
        return texts_[t].value(column);
    return {};
}

QStringList Table::usualNumbers(int column) {
    // The shapes of the texts a single-precision value takes, '#' standing for a
    // digit. Time only grows, by steps of 0.02 s to 1 s, and a float sum of such
    // steps stops growing below 1e8: no sign, no exponent, at most eight digits or
    // "0." and seven.
    // Temperatures lie within a few thousand kelvin of zero: seven digits, three of
    // them whole, with a sign for a value typed below zero. Entropies are small:
    // seven digits after "0.000", or the exponent form below that. A typed extreme
    // (fifteen whole digits, an exponent above, a value that is not a number) widens
    // its column when it is written.
    static const char* const time[] = {"########", "0.#######"};
    static const char* const temperature[] = {"-###.####"};
    static const char* const entropy[] = {"-0.000#######", "-#.######e-##"};
    QStringList shapes;
    if (column == 0)
        for (const char* s : time)
            shapes << QString::fromLatin1(s);
    else if (column == 1 || column == 2)
        for (const char* s : temperature)
            shapes << QString::fromLatin1(s);
    else if (column == 3 || column == 4)
        for (const char* s : entropy)
            shapes << QString::fromLatin1(s);
    QStringList texts;
    for (const QString& shape : shapes)
        for (char d = '0'; d <= '9'; ++d)
            texts << QString(shape).replace(QLatin1Char('#'), QLatin1Char(d));
    return texts;
}

QVariant Table::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return cell(index.row(), index.column());
}

QString Table::shownHeading(QString heading) {
    // A heading's unit in brackets goes on a line of its own: the columns stay
    // narrow enough for all five to show, and no heading breaks inside "(J/K)".
    const qsizetype unit = heading.lastIndexOf(QStringLiteral(" ("));
    if (unit > 0)
        heading[unit] = QLatin1Char('\n');
    return heading;
}

QVariant Table::headerData(int section, Qt::Orientation o, int role) const {
    if (o != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return shownHeading(headings_.value(section));
}

void Table::setHeadings(const QStringList& headings) {
    QStringList h = headings.mid(0, kColumns);
    while (h.size() < kColumns)
        h << QString();
    if (h == headings_)
        return;
    headings_ = h;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

QString Table::heading(int column) const {
    return headings_.value(column);
}

void Table::addRow(const Row& row) {
    if (rows_.size() >= static_cast<size_t>(kMaxRows)) {
        beginRemoveRows({}, 0, kDropRows - 1);
        rows_.erase(rows_.begin(), rows_.begin() + kDropRows);
        endRemoveRows();
    }
    // Number rows stay ahead of text rows.
    const int at = static_cast<int>(rows_.size());
    beginInsertRows({}, at, at);
    rows_.push_back(row);
    endInsertRows();
}

void Table::addTextRow(const QStringList& cells) {
    const int at = rowCount();
    beginInsertRows({}, at, at);
    texts_.push_back(cells);
    endInsertRows();
}

void Table::deleteAllRows() {
    beginResetModel();
    std::deque<Row>().swap(rows_);
    texts_.clear();
    endResetModel();
}

}  // namespace thermo
