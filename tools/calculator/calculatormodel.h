#pragma once
// The pocket calculator's state machine, free of widgets. The window keeps this
// state in its controls (the display, the expression line and hidden fields); it
// reads them into a State, runs one key here and writes them back.

#include <QString>

namespace tools::calculator {

struct State {
    QString display;  // maindisplay: the entry and result line
    QString upper;    // uppertext: the expression line
    QString prev;     // the stored left operand, as text
    QString part;     // the pending operator's code: "1" +, "2" -, "3" /, "4" x
    QString decision = QStringLiteral("0");  // "1" while an operator is pending
    QString mem1, mem2, mem3;

    bool operator==(const State&) const = default;
};

enum class Op { Add, Subtract, Multiply, Divide };

enum class Function {
    SquareRoot,
    CubeRoot,
    Reciprocal,
    Square,
    Cube,
    ArcSine,
    ArcCosine,
    ArcTangent,
    Sine,
    Cosine,
    Tangent,
    Log10,
    Ln,
    Exp,
};

enum class Constant { Pi, LittleG, BigG, Light };

// The operator code stored for an operator, and the operator of a code (false when
// the code names none).
QString code(Op op);
bool opOfCode(const QString& code, Op* op);

// A number as the calculator reads it from a display or operand text: the texts
// written for non-finite results read back as what they stand for, so a chain
// that met an infinity stays infinite; any other text by the number-from-text rule.
double operand(const QString& text);

// "+", "-", "x", "/": begins an expression, or applies the pending operation and
// remembers this one.
void pressOperator(State& s, Op op);
// Applies the pending code to the stored operand and the display and keeps the
// result as the new left operand (the expression line shows it with that code).
void mainCalc(State& s);
// "Equals": with an operator pending, shows the whole expression and the result;
// with nothing pending it changes nothing.
void pressEquals(State& s);
// "CLR" and the keypad's clear key: empties the entry and forgets any pending
// operation. The memories stay.
void clear(State& s);

// Function keys: replace the display by f(x) and show "name(x) = " above it.
void pressFunction(State& s, Function f);
// The result of a function key for the argument x.
double apply(Function f, double x);
// Constant keys: put the constant's text into the display.
void pressConstant(State& s, Constant c);
QString constantText(Constant c);
// Memory keys (slot 1 to 3): store copies the display into the memory, recall the
// memory into the display, both as text.
void storeMemory(State& s, int slot);
void recallMemory(State& s, int slot);

}  // namespace tools::calculator
