/*
 * A table of calculator runs: addColumns() declares what a run consists of, addRows() fills it
 * through row(), and the test that fetches the columns presses the keys and compares both texts.
 * The columns have to be declared before the first row is added. Results are compared as text, so
 * number format and blanks count as much as the value.
 */
#pragma once
// Key sequences of the pocket calculator and what they leave in the display and
// the expression line. A token that is a key's caption presses that key; any
// other token is typed into the display. Each sequence starts on a fresh
// calculator.

#include <QStringList>
#include <QTest>

namespace calculatorcases {

// The order and types here must match what row() streams in.
inline void addColumns() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("upper");
}

// The texts hold signs such as √ and ², so they are read as UTF-8.
inline void row(const char* name, const QStringList& keys, const char* display, const char* upper) {
    QTest::newRow(name) << keys << QString::fromUtf8(display) << QString::fromUtf8(upper);
}

inline void addRows() {
    // Entry and arithmetic.
    row("operator begins an expression", {"12", "+"}, "", "12 +");
    row("12 + 3 =", {"12", "+", "3", "="}, "15", "12 + 3 =");
    // The result 15 stays in the display and becomes the left operand of the next operator.
    row("result starts the next expression", {"12", "+", "3", "=", "x", "2", "="}, "30",
        "15 x 2 =");
    row("division keeps the stored operand left", {"20", "/", "4", "="}, "5", "20 / 4 =");
    row("subtraction keeps the stored operand left", {"20", "-", "4", "="}, "16", "20 - 4 =");
    // The line above repeats the typed text, "2.50", while the result is formatted anew as 3.5.
    row("typed operand shown as typed", {"2.50", "+", "1", "="}, "3.5", "2.50 + 1 =");
    row("text that is no number reads 0", {"abc", "+", "1", "="}, "1", "abc + 1 =");
    // An empty operand counts as 0 but is shown as nothing, which leaves the two blanks before
    // "=".
    row("empty operands read 0", {"+", "="}, "0", " +  =");
    row("division by zero", {"9", "/", "0", "="}, "INF", "9 / 0 =");
    row("zero by zero", {"0", "/", "0", "="}, "NAN(000)", "0 / 0 =");
    row("infinity carries on", {"9", "/", "0", "=", "+", "1", "="}, "INF", "INF + 1 =");
    // "-9" is one token and no key's caption, so it is typed; "-" alone would press the minus key.
    row("negative infinity carries on", {"-9", "/", "0", "=", "x", "2", "="}, "-INF", "-INF x 2 =");
    row("exponent entry", {"1.5e3", "x", "2", "="}, "3000", "1.5e3 x 2 =");

    // Chaining applies the pending operation, then waits for the new one.
    row("5 x 3 + shows 15", {"5", "x", "3", "+"}, "", "15 +");
    row("5 x 3 + 2 = gives 17", {"5", "x", "3", "+", "2", "="}, "17", "15 + 2 =");
    // Works strictly from left to right: 2 + 3 is 5, times 4 is 20, less 1 is 19. With the usual
    // precedence it would be 13.
    row("long chain", {"2", "+", "3", "x", "4", "-", "1", "="}, "19", "20 - 1 =");
    row("chained division", {"8", "/", "2", "/", "2", "="}, "2", "4 / 2 =");
    // The second operator applies the first with the empty display read as 0: 7 - 0 stays 7, while
    // 6 x 0 in the next row drops to 0.
    row("operator twice takes 0 as operand", {"7", "-", "-"}, "", "7 -");
    row("operator twice after x", {"6", "x", "x"}, "", "0 x");
    row("chain then equals twice", {"5", "x", "3", "+", "2", "=", "="}, "17", "15 + 2 =");

    // Equals with nothing pending changes nothing.
    row("equals on a fresh calculator", {"="}, "", "");
    row("equals twice on a fresh calculator", {"=", "="}, "", "");
    // An equals with nothing pending must leave no operator or operand behind for the sum that
    // follows.
    row("stray equals does not corrupt the next sum", {"=", "5", "x", "2", "="}, "10", "5 x 2 =");
    row("second equals changes nothing", {"12", "+", "3", "=", "="}, "15", "12 + 3 =");
    row("third equals changes nothing", {"12", "+", "3", "=", "=", "="}, "15", "12 + 3 =");
    row("equals twice, then a new product", {"12", "+", "3", "=", "=", "x", "2", "="}, "30",
        "15 x 2 =");

    // CLR forgets the pending operation.
    row("CLR after an operator", {"4", "+", "CLR"}, "", "");
    // Had the plus outlived CLR, equals would write a sum instead of leaving both texts empty.
    row("equals after CLR changes nothing", {"4", "+", "CLR", "="}, "", "");
    row("new sum after CLR", {"4", "+", "CLR", "6", "x", "2", "="}, "12", "6 x 2 =");
    row("CLR after a result", {"4", "+", "1", "=", "CLR", "3", "-", "1", "="}, "2", "3 - 1 =");

    // Function keys: the argument above, the result in the display.
    row("sqrt of empty", {"√"}, "0", "√(.0) = ");
    // The argument above is written without a leading zero and with at least one decimal: .0, .25,
    // 4.0.
    row("sqrt of 4", {"4", "√"}, "2", "√(4.0) = ");
    row("sqrt of a quarter", {"0.25", "√"}, "0.5", "√(.25) = ");
    row("sqrt of a negative", {"-4", "√"}, "NAN(000)", "√(-4.0) = ");
    row("cube root of 8", {"8", "3√"}, "2", "cuberoot(8.0) = ");
    row("cube root of 27", {"27", "3√"}, "3", "cuberoot(27.0) = ");
    row("cube root of 64", {"64", "3√"}, "4", "cuberoot(64.0) = ");
    // A negative argument has no result here, unlike the C library's cbrt(), which gives -2 for
    // -8.
    row("cube root of a negative", {"-8", "3√"}, "NAN(000)", "cuberoot(-8.0) = ");
    row("1/x of 4", {"4", "1/x"}, "0.25", "1 / (4.0) = ");
    row("1/x of 0", {"0", "1/x"}, "INF", "1 / (.0) = ");
    row("1/x of empty", {"1/x"}, "INF", "1 / (.0) = ");
    // The sign of zero is lost in the line above but still decides the sign of the infinity.
    row("1/x of negative zero", {"-0", "1/x"}, "-INF", "1 / (.0) = ");
    row("square of -3", {"-3", "x²"}, "9", "(-3.0)² = ");
    row("cube of -2", {"-2", "x³"}, "-8", "(-2.0)³ = ");
    // Only the text above is rounded, to 2.56; the result is the square of 2.556 itself, as 2.56
    // squared would be 6.5536.
    row("argument rounded to hundredths", {"2.556", "x²"}, "6.533136", "(2.56)² = ");
    row("sin 30 degrees", {"30", "sin"}, "0.5", "sin(30.0) = ");
    // The angle in radians comes out slightly above a right angle, so the cosine is a tiny
    // negative number instead of 0 and the tangent of 90 degrees below is huge and negative. These
    // digits hang on the exact conversion from degrees; another value of pi or order of operations
    // changes them.
    row("cos 90 degrees is tiny", {"90", "cos"}, "-3.82856869892695e-16", "cos(90.0) = ");
    row("sin 180 degrees is tiny", {"180", "sin"}, "-7.6571373978539e-16", "sin(180.0) = ");
    row("tan 45 degrees", {"45", "tan"}, "1", "tan(45.0) = ");
    row("tan 90 degrees is huge", {"90", "tan"}, "-2.61194216073562e+15", "tan(90.0) = ");
    row("cos of empty", {"cos"}, "1", "cos(.0) = ");
    row("asin 1", {"1", "asin"}, "90", "asin(1.0) = ");
    row("asin of a half", {"0.5", "asin"}, "30", "asin(.5) = ");
    row("acos -1", {"-1", "acos"}, "180", "acos(-1.0) = ");
    row("acos 1", {"1", "acos"}, "0", "acos(1.0) = ");
    row("atan 1", {"1", "atan"}, "45", "atan(1.0) = ");
    row("asin out of range", {"2", "asin"}, "NAN(000)", "asin(2.0) = ");
    row("acos out of range", {"2", "acos"}, "NAN(000)", "acos(2.0) = ");
    row("log 100", {"100", "Log"}, "2", "log(100.0) = ");
    row("log 1", {"1", "Log"}, "0", "log(1.0) = ");
    row("log 0", {"0", "Log"}, "-INF", "log(.0) = ");
    row("log of a negative", {"-1", "Log"}, "NAN(000)", "log(-1.0) = ");
    row("ln 1", {"1", "Ln"}, "0", "ln(1.0) = ");
    row("ln of empty", {"Ln"}, "-INF", "ln(.0) = ");
    row("exp 1", {"1", "e"}, "2.71828182845905", "exp(1.0) = ");
    row("exp of empty", {"e"}, "1", "exp(.0) = ");
    // An infinite argument is written as INF, without the decimals other arguments get.
    row("function of an infinite result", {"0", "1/x", "√"}, "INF", "√(INF) = ");
    // The function works on the display alone: 9 becomes 3 and the waiting 2 + is kept, so equals
    // gives 5 and writes its own line over the function's.
    row("function on the right operand", {"2", "+", "9", "√", "="}, "5", "2 + 3 =");
    row("function keeps the pending operator", {"10", "-", "2", "x²", "="}, "6", "10 - 4 =");

    // Constant keys put their text into the display and leave the line above.
    row("pi", {"pi"}, "3.141592653589793", "");
    row("g", {"g"}, "9.8", "");
    row("G", {"G"}, "6.67e-11", "");
    row("c", {"c"}, "3e8", "");
    // The key puts in the text 3e8, which is read as a number only when the next key needs it:
    // 300000000 squared is 9e+16.
    row("c read as a number", {"c", "x²"}, "9e+16", "(300000000.0)² = ");
    row("constant after an operator", {"12", "+", "pi"}, "3.141592653589793", "12 +");
    // The constant goes in with 16 digits, but a result is shown with 15 at most, so the sum ends
    // in 979.
    row("constant as the right operand", {"2", "+", "pi", "="}, "5.14159265358979",
        "2 + 3.141592653589793 =");
    row("G as the right operand", {"2", "x", "G", "="}, "1.334e-10", "2 x 6.67e-11 =");

    // Memory keys copy text: "MnR" stores the display, "MnW" recalls it.
    row("store and recall", {"42", "M1R", "CLR", "M1W"}, "42", "");
    row("memory survives CLR", {"42", "M2R", "CLR", "7", "CLR", "M2W"}, "42", "");
    // Recalling replaces the display instead of adding to it, so the 5 gives way to the empty
    // memory.
    row("memory never stored is empty", {"5", "M3W"}, "", "");
    row("text kept as typed", {"abc", "M3R", "CLR", "7", "M3W"}, "abc", "");
    // The second store overwrites the 5 with an empty text, and recalling that clears the 9.
    row("storing an empty display empties the memory", {"5", "M1R", "CLR", "M1R", "9", "M1W"}, "",
        "");
    row("three memories apart", {"1", "M1R", "CLR", "2", "M2R", "CLR", "3", "M3R", "M1W"}, "1", "");
    row("memories as operands", {"5", "M1R", "CLR", "6", "M2R", "CLR", "M1W", "+", "M2W", "="},
        "11", "5 + 6 =");
    // Storing only reads the display: the 3 stays as right operand and 12 + still waits.
    row("store keeps the pending operation", {"12", "+", "3", "M1R", "="}, "15", "12 + 3 =");
}

}  // namespace calculatorcases
