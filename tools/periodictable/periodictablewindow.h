#pragma once
// The periodic table "Elemira": a picture of the table with an invisible hit area
// over each element. Moving over an element shows its number, name, mass and
// charge in the strip under the table; pressing it shows its record, adds its mass
// to the running molar-mass total, converts the total between moles and grams and
// lists the element, so that pressing a compound's elements builds its molar mass.

#include "kit/window.h"
#include "tools/periodictable/elements.h"
#include "tools/periodictable/molarmass.h"

namespace tools {

class PeriodicTableWindow : public kit::Window {
    Q_OBJECT
  public:
    PeriodicTableWindow();

    void enableMenuItems() override;

    // The running molar-mass total of the elements pressed since the window was made
    // or last cleared.
    double accumulator() const { return accumulator_; }

    // What the mouse does over an element's hit area.
    void hover(const periodictable::Element& e);
    void press(const periodictable::Element& e);
    // The record method of that name ("hydrogen", "Berylium", ...); false if none.
    bool runRecord(const QString& method);
    // Rewrites both converter results from the total.
    void calc();
    // The Clear button.
    void clear();

  private:
    void molesChanged();
    void gramsChanged();

    double accumulator_ = 0;
    // Clear puts the converter inputs back without converting them.
    bool clearing_ = false;
};

}  // namespace tools
