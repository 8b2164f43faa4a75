#pragma once
// The "Lab Report" window: up to ten measured data points against an actual
// value, with every point's deviation, percent error and efficiency, their
// average and the sample standard deviation; a second page explains the method.

#include "kit/window.h"

namespace tools {
class FieldEditMenu;

class LabReportWindow : public kit::Window {
    Q_OBJECT
  public:
    LabReportWindow();

    void enableMenuItems() override;
    // One complete calculation from the count, the actual value and the points.
    void maincalc();
    FieldEditMenu* editMenu() const { return menu_; }

  protected:
    bool event(QEvent* e) override;

  private:
    void countChosen();
    void clearEntries();
    void liveChange();

    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
