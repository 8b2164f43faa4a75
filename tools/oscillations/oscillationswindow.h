#pragma once
// The "Oscillations" window: a damped mass on a spring or a pendulum, its ω,
// period and frequency kept in step, its position, velocity and acceleration
// graphed, read out under the mouse and summed up in a data panel.

#include <QHash>
#include <QString>

#include "kit/window.h"

class QPainter;

namespace tools {

class OscillationsWindow : public kit::Window {
    Q_OBJECT
  public:
    OscillationsWindow();
    ~OscillationsWindow() override;

    void open() override;
    void enableMenuItems() override;

    // The graph's vertical zoom factor.
    double mult() const { return mult_; }
    // Draws the graph as the canvas's paint does: grid, curves, extra waves.
    void paintGraph(QPainter& g) const;
    // The read-out for the mouse at column x of the graph.
    void readout(int x);
    // "Analyze": warns about a missing ω or amplitude, redraws, fills the panel.
    void analyze();
    void dmethod();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void chooseKind();
    void fromParameters(bool second);
    void fromPeriod();
    void fromFrequency();
    void fromOmega();
    // Whether the user is typing in the field: it holds the keyboard, or lent it to
    // the menu bar.
    bool typedIn(const QString& field) const;
    // Writes a chain value into a field; the field the user is typing in keeps
    // its text until the typing ends (it then takes the last value written).
    void put(const QString& field, double value);
    void userEdit(const QString& field);
    void finishTyping(const QString& field);
    void chooseScale();
    void repaintGraph();

    double mult_ = 1.0;
    // One flag per chain handler: a handler is not raised again while it runs.
    QHash<QString, bool> running_;
    // Texts held back from the field being typed in, by field name.
    QHash<QString, QString> held_;
};

}  // namespace tools
