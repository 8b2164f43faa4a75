#pragma once
// The "Thermodynamics" window: a system A exchanging heat with a bath or a second
// system B through a contact, run tick by tick on a timer, with a temperature and
// an entropy graph, a data table and read-outs. Also the small contact-area
// dialog.

#include <QImage>

#include "kit/window.h"
#include "tools/thermo/thermomodel.h"

class QPainter;

namespace kit {
class Timer;
}

namespace thermo {
class Table;
}

namespace tools {

class ThermoWindow : public kit::Window {
    Q_OBJECT
  public:
    ThermoWindow();

    void enableMenuItems() override;

    // The run's state and the settings the controls keep.
    const thermo::Settings& settings() const { return settings_; }
    thermo::Settings& settings() { return settings_; }
    const thermo::Run& run() const { return run_; }
    const thermo::Phase& phase() const { return phase_; }
    thermo::Phase& phase() { return phase_; }
    thermo::Table* table() const { return table_; }
    const QImage& temperatureGraph() const { return temptime_; }
    const QImage& entropyGraph() const { return entropytime_; }
    const QImage& phaseGraph() const { return phasepic_; }
    int popupIncrement() const { return popupincrement_; }
    int contactIncrement() const { return popupincrement2_; }

    // Start and Stop, one tick of either run (the timers call them).
    void start();
    void stop();
    void tick();
    void phaseTick();
    // Start's branch for another simulation: the phase-change run.
    void startPhaseRun();
    // The final-state estimate, shown in a message.
    void prepcase();
    // The background grid of the graph canvases.
    void drawgrid(QPainter& g) const;
    void setArea(float area) { settings_.areacontact = area; }

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildForm();
    void bindHandlers();
    void simulationChosen();
    void mediumChosen(bool a);
    void fieldEdited(bool a);
    void contactChosen();
    void stepGraph(int by);
    void stepContact(int by);
    void paintGraph(QPainter& g) const;
    thermo::Inputs inputs() const;
    void prepcase2();
    void makePictures();
    kit::Timer* timer(const char* name) const;
    // A control of the form by name, looked up once: a tick reads and writes some
    // thirty of them.
    template <class T>
    T* control(const char* name) const;
    float number(const char* field) const;
    void writeLabel(const char* label, const QString& text) const;

    thermo::Settings settings_;
    thermo::Run run_;
    thermo::Phase phase_;
    thermo::Table* table_ = nullptr;
    QImage temptime_, entropytime_, phasepic_;
    int popupincrement_ = 0;
    int popupincrement2_ = 0;
    bool nochange_ = false;
    bool phaseShown_ = false;
    mutable QHash<const char*, QObject*> controls_;
};

// The contact-area dialog: a second field for the same area.
class ContactWindow : public kit::Window {
    Q_OBJECT
  public:
    ContactWindow();
};

}  // namespace tools
