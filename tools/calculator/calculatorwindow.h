#pragma once
// The pocket calculator window "DodorArev": a display, an expression line and
// thirty keys. Its state lives in its controls (hidden fields hold the stored
// operand, the pending operator, the entry flag and the memories); every key
// reads them into the model, runs, and writes them back.

#include <functional>

#include "kit/window.h"
#include "tools/calculator/calculatormodel.h"

class QKeyEvent;
class QLineEdit;

namespace tools {
class FieldEditMenu;

class CalculatorWindow : public kit::Window {
    Q_OBJECT
  public:
    CalculatorWindow();

    void open() override;
    void enableMenuItems() override;

    // The operator keys, as the buttons and the keypad run them.
    void addmethod() { operatorKey(calculator::Op::Add); }
    void submethod() { operatorKey(calculator::Op::Subtract); }
    void multmethod() { operatorKey(calculator::Op::Multiply); }
    void dividemethod() { operatorKey(calculator::Op::Divide); }
    // Empties the entry and forgets the pending operation (CLR, keypad clear).
    void clearCalculator();

    calculator::State state() const;
    void setState(const calculator::State& s);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void operatorKey(calculator::Op op);
    void run(const std::function<void(calculator::State&)>& step);
    // Keys of the keypad (and Return), wherever they arrive; true when handled.
    bool routeKey(QKeyEvent* event);
    void paintBackdrop();

    QLineEdit* display_ = nullptr;
    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
