#pragma once
// The "Basic Free Body Diagram Simulator" window: eight diagram types chosen from
// an icon strip, their conditions typed or solved for, and "Analyze" for the
// motion and forces of the chosen situation.

#include "kit/window.h"
#include "tools/fbdsim/fbdmodel.h"

namespace tools {
class FieldEditMenu;

class FreeBodyWindow : public kit::Window {
    Q_OBJECT
  public:
    FreeBodyWindow();

    void open() override;
    void enableMenuItems() override;

    // Chooses diagram type 1 … 8, as a press on its icon does.
    void chooseType(int type);
    // The motion analysis of the chosen type.
    void maincalc();

    void grayrectangles();
    void normald();
    void clearallok();
    void populatetext();

    // The window's working numbers (acceleration a, type-8 tension tat).
    fbd::Memory memory;

  private:
    fbd::Texts fieldTexts() const;
    QString type() const;
    void hoverEnter(int type);
    void hoverExit(int type);
    void apply(const char* field, const fbd::Solution& s);

    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
