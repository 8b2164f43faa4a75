/*
 * Builds the calculator's face from a key table and connects each key to a step of the calculator
 * model. The controls themselves hold the state: run() gathers their texts into a State, lets one
 * model function change it and writes the differences back. Mouse clicks arrive through the
 * buttons' handlers, while key presses arrive through the display's event filter or the window's
 * own key handler, both of which use routeKey(). The same filter paints the backdrop when the
 * content area is redrawn. Controls are found by name, so they have to be built before anything is
 * wired to them.
 */
#include "tools/calculator/calculatorwindow.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "kit/forms.h"
#include "kit/media.h"
#include "kit/menus.h"
#include "tools/calculator/fieldmenu.h"

KIT_REGISTER_WINDOW("dodorarev", tools::CalculatorWindow)

namespace tools {

using calculator::Constant;
using calculator::Function;
using calculator::State;

namespace {

// Position and size are in the content area's coordinates. The name is what the handlers look the
// button up by, while the caption is just what the user sees.
struct Key {
    const char* name;
    int x, y, w, h;
    const char* caption;
    int size;
};

// Every key of the face, in rows from the top.
constexpr Key kKeys[] = {
    {"PushButton3", 19, 72, 30, 26, "+", 12},        {"PushButton4", 58, 72, 30, 26, "-", 12},
    {"PushButton5", 98, 72, 30, 26, "x", 12},        {"PushButton6", 138, 72, 30, 26, "/", 12},
    {"PushButton1", 19, 110, 149, 21, "Equals", 12}, {"PushButton7", 19, 144, 45, 26, "√", 11},
    {"PushButton8", 71, 144, 45, 26, "3√", 11},      {"PushButton9", 123, 144, 45, 26, "CLR", 11},
    {"PushButton10", 19, 180, 45, 26, "1/x", 11},    {"PushButton11", 71, 180, 45, 26, "x²", 11},
    {"PushButton12", 123, 180, 45, 26, "x³", 11},    {"PushButton13", 19, 217, 45, 26, "asin", 11},
    {"PushButton14", 71, 217, 45, 26, "acos", 11},   {"PushButton15", 123, 217, 45, 26, "atan", 11},
    {"PushButton16", 19, 254, 45, 26, "sin", 11},    {"PushButton17", 71, 254, 45, 26, "cos", 11},
    {"PushButton18", 123, 254, 45, 26, "tan", 11},   {"PushButton19", 19, 291, 45, 26, "Log", 11},
    {"PushButton20", 71, 291, 45, 26, "Ln", 11},     {"PushButton21", 123, 291, 45, 26, "e", 11},
    {"PushButton22", 18, 327, 32, 22, "pi", 10},     {"PushButton23", 57, 327, 32, 22, "g", 10},
    {"PushButton24", 96, 327, 32, 22, "G", 10},      {"PushButton25", 135, 327, 32, 22, "c", 10},
    {"PushButton26", 17, 365, 45, 22, "M1R", 10},    {"PushButton27", 69, 365, 45, 22, "M2R", 10},
    {"PushButton28", 121, 365, 45, 22, "M3R", 10},   {"PushButton29", 17, 395, 45, 22, "M1W", 10},
    {"PushButton30", 69, 395, 45, 22, "M2W", 10},    {"PushButton31", 121, 395, 45, 22, "M3W", 10},
};

// Pairs a button with the model function it runs. The name has to match an entry in kKeys, because
// the button is built from that table and found again by name.
struct FunctionKey {
    const char* name;
    Function function;
};
constexpr FunctionKey kFunctionKeys[] = {
    {"PushButton7", Function::SquareRoot},  {"PushButton8", Function::CubeRoot},
    {"PushButton10", Function::Reciprocal}, {"PushButton11", Function::Square},
    {"PushButton12", Function::Cube},       {"PushButton13", Function::ArcSine},
    {"PushButton14", Function::ArcCosine},  {"PushButton15", Function::ArcTangent},
    {"PushButton16", Function::Sine},       {"PushButton17", Function::Cosine},
    {"PushButton18", Function::Tangent},    {"PushButton19", Function::Log10},
    {"PushButton20", Function::Ln},         {"PushButton21", Function::Exp},
};

struct ConstantKey {
    const char* name;
    Constant constant;
};
constexpr ConstantKey kConstantKeys[] = {
    {"PushButton22", Constant::Pi},
    {"PushButton23", Constant::LittleG},
    {"PushButton24", Constant::BigG},
    {"PushButton25", Constant::Light},
};

// Control names are plain ASCII, so Latin-1 is enough; captions such as "√" and "x²" are decoded
// as UTF-8 instead.
QString name(const char* n) {
    return QString::fromLatin1(n);
}

}  // namespace

// Works in a fixed order: build the visible and hidden controls, set the focus policy, connect the
// handlers, then install the event filters and the edit menu.
CalculatorWindow::CalculatorWindow() : kit::Window(QStringLiteral("dodorarev")) {
    setWindowTitle(QStringLiteral("DodorArev"));
    setFormSize(192, 438);

    const QColor black(0, 0, 0);
    kit::build(content(), {
                              kit::label("uppertext", 22, 5, 146, 20).size(12).color(black),
                              kit::field("maindisplay", 21, 31, 148, 27)
                                  .size(16)
                                  .color(black)
                                  .background(QColor(0xef, 0xef, 0xfe)),
                          });
    for (const Key& k : kKeys)
        kit::build(content(),
                   {kit::button(name(k.name), k.x, k.y, k.w, k.h, QString::fromUtf8(k.caption))
                        .size(k.size)});
    // Working values, below the window's bottom edge and never shown.
    kit::build(content(), {
                              kit::field("prev", 20, 545, 80, 22).size(12).hidden(),
                              kit::field("part", 20, 570, 80, 22).size(12).hidden(),
                              kit::field("decision", 20, 595, 80, 22, "0").size(12).hidden(),
                              kit::field("mem1", 100, 545, 80, 22).size(12).hidden(),
                              kit::field("mem2", 100, 570, 80, 22).size(12).hidden(),
                              kit::field("mem3", 100, 595, 80, 22).size(12).hidden(),
                              kit::button("PushButton2", 20, 636, 80, 22, "Untitled").hidden(),
                          });

    // Keys leave the keyboard focus in the display, so typing goes on after a click.
    for (const Key& k : kKeys)
        kit::find<QPushButton>(this, name(k.name))->setFocusPolicy(Qt::NoFocus);

    // The four operators go through named methods because routeKey() calls the same ones for the
    // numeric keypad.
    kit::onAction(this, "PushButton3", [this] { addmethod(); });
    kit::onAction(this, "PushButton4", [this] { submethod(); });
    kit::onAction(this, "PushButton5", [this] { multmethod(); });
    kit::onAction(this, "PushButton6", [this] { dividemethod(); });
    kit::onAction(this, "PushButton1", [this] { run(calculator::pressEquals); });
    kit::onAction(this, "PushButton9", [this] { clearCalculator(); });
    // This hidden button runs the pending operation alone, with no new operator to follow it.
    kit::onAction(this, "PushButton2", [this] { run(calculator::mainCalc); });
    for (const FunctionKey& k : kFunctionKeys) {
        // Copied into a local so that the handler, which runs long after this loop has ended, owns
        // its value.
        const Function f = k.function;
        kit::onAction(this, name(k.name),
                      [this, f] { run([f](State& s) { calculator::pressFunction(s, f); }); });
    }
    for (const ConstantKey& k : kConstantKeys) {
        const Constant c = k.constant;
        kit::onAction(this, name(k.name),
                      [this, c] { run([c](State& s) { calculator::pressConstant(s, c); }); });
    }
    for (int slot = 1; slot <= 3; ++slot) {
        kit::onAction(this, QStringLiteral("PushButton%1").arg(25 + slot), [this, slot] {
            run([slot](State& s) { calculator::storeMemory(s, slot); });
        });
        kit::onAction(this, QStringLiteral("PushButton%1").arg(28 + slot), [this, slot] {
            run([slot](State& s) { calculator::recallMemory(s, slot); });
        });
    }

    // Kept as a member because eventFilter() compares the watched object with it for every key
    // press.
    display_ = kit::find<QLineEdit>(this, "maindisplay");
    display_->installEventFilter(this);
    content()->installEventFilter(this);
    menu_ = new FieldEditMenu(this, {QStringLiteral("maindisplay")});

    // Close Window only hides the calculator, so it keeps its entry and memories.
    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        hide();
        return false;
    });
}

// Puts the keyboard focus in the display so that typing can start at once; the keys themselves
// refuse focus.
void CalculatorWindow::open() {
    display_->setFocus();
}

// Uses the same command name that the constructor binds to hiding the window.
void CalculatorWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Takes a snapshot of the eight controls. Text typed by the user needs no tracking of its own,
// since it is picked up here when the next key runs.
State CalculatorWindow::state() const {
    State s;
    s.display = kit::text(this, "maindisplay");
    s.upper = kit::text(this, "uppertext");
    s.prev = kit::text(this, "prev");
    s.part = kit::text(this, "part");
    s.decision = kit::text(this, "decision");
    s.mem1 = kit::text(this, "mem1");
    s.mem2 = kit::text(this, "mem2");
    s.mem3 = kit::text(this, "mem3");
    return s;
}

// Writes back just the texts that differ from what the controls hold now, so a key that changes
// the display alone leaves the other controls untouched. A new State member has to be added both
// here and in state(), or its changes are lost between keys.
void CalculatorWindow::setState(const State& s) {
    const State now = state();
    auto put = [this](const char* control, const QString& was, const QString& text) {
        if (was != text)
            kit::setText(this, QString::fromLatin1(control), text);
    };
    put("maindisplay", now.display, s.display);
    put("uppertext", now.upper, s.upper);
    put("prev", now.prev, s.prev);
    put("part", now.part, s.part);
    put("decision", now.decision, s.decision);
    put("mem1", now.mem1, s.mem1);
    put("mem2", now.mem2, s.mem2);
    put("mem3", now.mem3, s.mem3);
}

// The path by which keys reach the model. The step works on a copy, so the controls change after
// it has finished and do not show its intermediate values, such as the expression line that
// mainCalc writes during a chained operation.
void CalculatorWindow::run(const std::function<void(State&)>& step) {
    State s = state();
    step(s);
    setState(s);
}

// Serves the four operator methods, which differ just in the operator they pass.
void CalculatorWindow::operatorKey(calculator::Op op) {
    run([op](State& s) { calculator::pressOperator(s, op); });
}

void CalculatorWindow::clearCalculator() {
    run(calculator::clear);
}

// Returns true when the key was used as a command and false when it should be handled as normal
// input. Return, Enter and Clear count as commands wherever they are pressed; the operator signs
// and "=" do so on the numeric keypad alone.
bool CalculatorWindow::routeKey(QKeyEvent* event) {
    const bool keypad = event->modifiers() & Qt::KeypadModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Presses the button instead of calling the model, so the keyboard and the mouse share
            // one handler.
            kit::press(this, QStringLiteral("PushButton1"));
            return true;
        case Qt::Key_Clear:
            clearCalculator();
            return true;
        default:
            break;
    }
    if (!keypad)
        return false;  // typed on the main keyboard: an ordinary character
    // On the keypad, "+" starts an addition instead of being typed into the display. Digits and
    // the decimal sign reach the default case and are typed normally.
    switch (event->key()) {
        case Qt::Key_Plus:
            addmethod();
            return true;
        case Qt::Key_Minus:
            submethod();
            return true;
        case Qt::Key_Asterisk:
            multmethod();
            return true;
        case Qt::Key_Slash:
            dividemethod();
            return true;
        case Qt::Key_Equal:
            kit::press(this, QStringLiteral("PushButton1"));
            return true;
        default:
            return false;
    }
}

// Handles keys that reach the window itself, for instance when the display does not have the
// focus.
void CalculatorWindow::keyPressEvent(QKeyEvent* event) {
    if (routeKey(event))
        event->accept();
    else
        kit::Window::keyPressEvent(event);
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true stops the event before the line edit sees it, which keeps a keypad operator
    // out of the text. Returning false lets the line edit insert the character.
    if (event->type() == QEvent::KeyPress && watched == display_)
        return routeKey(static_cast<QKeyEvent*>(event));
    // Painting here comes before the content area handles the event, so whatever it draws itself
    // lands on top of the picture. The event is passed on afterwards, not consumed.
    if (event->type() == QEvent::Paint && watched == content())
        paintBackdrop();
    return kit::Window::eventFilter(watched, event);
}

// Must run during a paint event of the content area, because Qt allows painting on a widget only
// then. Without the picture nothing is drawn and the normal background remains.
void CalculatorWindow::paintBackdrop() {
    const QPixmap backdrop = kit::picture(QStringLiteral("calcbackdrop"));
    if (backdrop.isNull())
        return;
    // The painter ends with this function, before the content area's own painting begins; Qt
    // allows one active painter on a widget at a time.
    QPainter painter(content());
    painter.drawPixmap(0, 0, backdrop);
}

}  // namespace tools
