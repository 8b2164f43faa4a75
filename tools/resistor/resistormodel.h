#pragma once
// The resistor colour-code calculator's arithmetic, on the texts its window keeps
// its state in: three digit indices, the tolerance index, the prefix index and
// the three result texts. No widgets: the window copies its fields into a State,
// runs a step and writes the changed texts back.

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

namespace resistor {

struct State {
    QString digit1, digit2, digit3;  // "0".."9" (empty reads 0)
    QString tolerance;               // "0" None, "1" Silver, "2" Gold
    QString prefix;                  // "0" ohms, "1" kilohms, "2" megohms
    QString ideal, high, low;        // result texts
};

// Pop-up rows, in order: a row's index is its digit (bands) or index.
QStringList bandRows();
QStringList toleranceRows();
QStringList prefixRows();

// The colour of a band for its digit index text; nullopt unless "0".."9".
std::optional<QColor> bandColour(const QString& digit);
// The tolerance band's colour for its index text; nullopt unless "0".."2".
std::optional<QColor> toleranceColour(const QString& index);
// The unit label of a prefix index: "Ω", "KΩ", "MΩ"; nullopt for any other text.
std::optional<QString> unitLabel(const QString& prefix);

// The read-out's first step: with a tolerance index of "0", "1" or "2", writes the
// ideal value and its limits in ohms (10^d3·(10·d1 + d2), ± a fifth, tenth or
// twentieth). Returns whether the index matched; any other text changes nothing.
bool toleranceStep(State& s);
// The read-out's second step: with a prefix index of "0", "1" or "2", reads the
// result texts back and writes them times 1, or divided by 1000 or 1000000.
void prefixStep(State& s);
// The prefix choice's own computation: with both a tolerance and a prefix index,
// writes the three results once, straight in the prefix's unit. Returns whether
// it computed (the unit labels then follow the prefix).
bool prefixChange(State& s);

}  // namespace resistor
