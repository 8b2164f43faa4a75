#pragma once
// The "Orbital Simulator" window: launch inputs on the left, the flight's view,
// read-outs and time step on the right; a timer flies the rocket one step a tick.

#include <QHash>
#include <QImage>

#include "kit/window.h"
#include "tools/rockets/flight.h"

class QLabel;
class QCheckBox;
class QComboBox;
class QLineEdit;

namespace kit {
class Canvas;
class Timer;
}  // namespace kit

namespace tools {

class RocketsWindow : public kit::Window {
    Q_OBJECT
  public:
    RocketsWindow();

    void open() override;
    void enableMenuItems() override;

    rockets::State& state() { return state_; }
    const rockets::State& state() const { return state_; }
    // The frame the orbit view shows over its backdrop (null before a flight drew).
    const QImage& frame() const { return frame_; }
    bool hasFrame() const { return hasFrame_; }
    // The inputs as the fields hold them now.
    rockets::Inputs inputs() const;

    void launch();
    void reset();
    // One firing of the timer.
    void flightStep();

    // The burn table, the total burn time, the number test and the state reset.
    void maincalc();
    void velocitygraph();
    bool IsNan(double v) const { return rockets::isNan(v); }
    void clearall() { rockets::clearAll(state_); }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // Writes a tick's read-outs, markers and frame, then stops and tells as it says.
    void showTick(const rockets::Tick& t);

    rockets::State state_;
    kit::Timer* timer_ = nullptr;
    QImage frame_;
    bool hasFrame_ = false;
    bool inTable_ = false;
    QHash<QString, QLabel*> labels_;
    std::array<QLabel*, 4> markers_{};
    std::array<QLineEdit*, 14> fields_{};
    QComboBox* stages_ = nullptr;
    QCheckBox* airDrag_ = nullptr;
    kit::Canvas* canvas_ = nullptr;
};

}  // namespace tools
