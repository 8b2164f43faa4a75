/*
 * Runs the calculator's keys as functions that change a State made of texts. An operator key moves
 * the display into the stored left operand and marks an operation as pending; the next operator or
 * Equals turns both texts into numbers, computes, and writes the result back as text. Because
 * decision tells whether an operation is pending and part tells which, the two have to be kept in
 * step. Function, constant and memory keys leave both alone, so they can be used in the middle of
 * a calculation.
 */
#include "tools/calculator/calculatormodel.h"

#include <cmath>
#include <limits>

#include "kit/numbers.h"

namespace tools::calculator {

namespace {

// The two values of decision. kNone also resets part, which works because "0" is not an operator
// code.
const QString kNone = QStringLiteral("0");
const QString kPending = QStringLiteral("1");

// The symbol written after an operand (" +") and inside an expression (" + ").
QString symbolAfter(Op op) {
    switch (op) {
        case Op::Add:
            return QStringLiteral(" +");
        case Op::Subtract:
            return QStringLiteral(" -");
        case Op::Multiply:
            return QStringLiteral(" x");
        case Op::Divide:
            return QStringLiteral(" /");
    }
    return {};
}

// Built on symbolAfter so that both forms show the same sign.
QString symbolInside(Op op) {
    return symbolAfter(op) + QLatin1Char(' ');
}

// Dividing by zero follows IEEE arithmetic: 1 / 0 is infinite and 0 / 0 is not a number.
double compute(Op op, double p, double d) {
    switch (op) {
        case Op::Add:
            return p + d;
        case Op::Subtract:
            return p - d;
        case Op::Multiply:
            return p * d;
        case Op::Divide:
            return p / d;
    }
    return 0;
}

// Returns a reference into the given State, so storing can assign through it. A slot other than 2
// or 3 means the first memory.
QString& memory(State& s, int slot) {
    switch (slot) {
        case 2:
            return s.mem2;
        case 3:
            return s.mem3;
        default:
            return s.mem1;
    }
}

// The UTF-8 text put around a function's argument on the expression line, for example "sin(" and
// ") = ".
struct FunctionText {
    const char* before;
    const char* after;
};

FunctionText functionText(Function f) {
    switch (f) {
        case Function::SquareRoot:
            return {"√(", ") = "};
        case Function::CubeRoot:
            return {"cuberoot(", ") = "};
        case Function::Reciprocal:
            return {"1 / (", ") = "};
        case Function::Square:
            return {"(", ")² = "};
        case Function::Cube:
            return {"(", ")³ = "};
        case Function::ArcSine:
            return {"asin(", ") = "};
        case Function::ArcCosine:
            return {"acos(", ") = "};
        case Function::ArcTangent:
            return {"atan(", ") = "};
        case Function::Sine:
            return {"sin(", ") = "};
        case Function::Cosine:
            return {"cos(", ") = "};
        case Function::Tangent:
            return {"tan(", ") = "};
        case Function::Log10:
            return {"log(", ") = "};
        case Function::Ln:
            return {"ln(", ") = "};
        case Function::Exp:
            return {"exp(", ") = "};
    }
    return {"", ""};
}

}  // namespace

QString code(Op op) {
    switch (op) {
        case Op::Add:
            return QStringLiteral("1");
        case Op::Subtract:
            return QStringLiteral("2");
        case Op::Divide:
            return QStringLiteral("3");
        case Op::Multiply:
            return QStringLiteral("4");
    }
    return {};
}

// Searches by calling code(), which keeps the mapping in one place; a new operator must also join
// this list. When no code matches, *op is left unset, so callers must test the result before using
// it.
bool opOfCode(const QString& text, Op* op) {
    for (Op o : {Op::Add, Op::Subtract, Op::Divide, Op::Multiply}) {
        if (text == code(o)) {
            *op = o;
            return true;
        }
    }
    return false;
}

// The three special texts are compared after trimming, while other text goes to kit::val as it
// stands.
double operand(const QString& text) {
    const QString t = text.trimmed();
    if (t == QLatin1String("INF"))
        return std::numeric_limits<double>::infinity();
    if (t == QLatin1String("-INF"))
        return -std::numeric_limits<double>::infinity();
    if (t == QLatin1String("NAN(000)"))
        return std::numeric_limits<double>::quiet_NaN();
    return kit::val(text);
}

// With prev 5, code "2" and display 3, prev becomes 2, the expression line "2 -" and the display
// empty. If part holds no operator code, the state stays as it was.
void mainCalc(State& s) {
    const double d = operand(s.display);
    const double p = operand(s.prev);
    Op op;
    if (!opOfCode(s.part, &op))
        return;
    const QString r = kit::str(compute(op, p, d));
    s.upper = r + symbolAfter(op);
    s.display.clear();
    s.prev = r;
}

// Operations run strictly left to right, without precedence. For 2 + 3 x 4, the "+" stores 2, the
// "x" computes 5 and stores it, and Equals then gives 20.
void pressOperator(State& s, Op op) {
    Op pending;
    if (s.decision == kPending && opOfCode(s.part, &pending)) {
        // Chaining: finish the pending operation, then wait for this one's operand.
        mainCalc(s);
        // mainCalc has just written the line with the old operator's sign, so it is rewritten with
        // the new one.
        s.upper = s.prev + symbolAfter(op);
    } else {
        // Also the path after Equals: nothing is pending then, so the result on display becomes
        // the next left operand.
        s.upper = s.display + symbolAfter(op);
        s.prev = s.display;
        s.display.clear();
    }
    // Set last, because mainCalc above still needs the previous operator's code.
    s.part = code(op);
    s.decision = kPending;
}

void pressEquals(State& s) {
    if (s.decision != kPending)
        return;  // nothing pending: a stray "Equals" must not arm the next key
    s.upper = QStringLiteral("=");
    // Ends the pending state but keeps prev and part, so a second Equals returns early instead of
    // repeating the operation.
    s.decision = kNone;
    const double d = operand(s.display);
    const double p = operand(s.prev);
    Op op;
    if (!opOfCode(s.part, &op))
        return;
    // Must come before the display is overwritten, since the line quotes the right operand from
    // it.
    s.upper = s.prev + symbolInside(op) + s.display + QStringLiteral(" =");
    s.display = kit::str(compute(op, p, d));
}

void clear(State& s) {
    s.display.clear();
    s.upper.clear();
    s.prev.clear();
    s.part = kNone;
    s.decision = kNone;
}

// Angles are in degrees: the sine of 30 is taken at about 0.5236 radians and gives 0.5, and the
// arc sine of 1 is scaled from about 1.5708 to 90.
double apply(Function f, double x) {
    switch (f) {
        case Function::SquareRoot:
            return std::pow(x, 0.5);
        case Function::CubeRoot:
            return std::pow(x, 0.3333333333333333);
        case Function::Reciprocal:
            return 1.0 / x;
        case Function::Square:
            return x * x;
        case Function::Cube:
            return (x * x) * x;
        case Function::ArcSine:
            return std::asin(x) * 57.29577951308232;
        case Function::ArcCosine:
            return std::acos(x) * 57.29577951308232;
        case Function::ArcTangent:
            return std::atan(x) * 57.29577951308232;
        case Function::Sine:
            return std::sin(x * 0.0174532925199433);
        case Function::Cosine:
            return std::cos(x * 0.0174532925199433);
        case Function::Tangent:
            return std::tan(x * 0.0174532925199433);
        case Function::Log10:
            return std::log(x) / std::log(10.0);
        case Function::Ln:
            return std::log(x);
        case Function::Exp:
            return std::exp(x);
    }
    return 0;
}

// A pending operation survives: after 2 + 9, the square root turns the display into 3, and Equals
// then adds 2 and 3.
void pressFunction(State& s, Function f) {
    const double x = operand(s.display);
    const FunctionText t = functionText(f);
    s.upper = QString::fromUtf8(t.before) + kit::format(x, QStringLiteral("-#.0#")) +
              QString::fromUtf8(t.after);
    s.display = kit::str(apply(f, x));
}

QString constantText(Constant c) {
    switch (c) {
        case Constant::Pi:
            return QStringLiteral("3.141592653589793");
        case Constant::LittleG:
            return QStringLiteral("9.8");
        case Constant::BigG:
            return QStringLiteral("6.67e-11");
        case Constant::Light:
            return QStringLiteral("3e8");
    }
    return {};
}

void pressConstant(State& s, Constant c) {
    s.display = constantText(c);
}

void storeMemory(State& s, int slot) {
    memory(s, slot) = s.display;
}

// Recalling a memory that is still empty empties the display.
void recallMemory(State& s, int slot) {
    s.display = memory(s, slot);
}

}  // namespace tools::calculator
