#pragma once
// The "Unit Converter / Data Table" window: a category list, the unit list of the
// chosen category, a value field and fifteen result rows that the conversion
// fills; a click on a row copies its value to the clipboard.

#include "kit/window.h"

namespace tools {
class FieldEditMenu;

class UnitConverterWindow : public kit::Window {
    Q_OBJECT
  public:
    UnitConverterWindow();

    void open() override;
    void enableMenuItems() override;

    // The window's methods.
    void clear();             // shows the value field, empties the thirty labels
    void conversionmethod();  // fills the rows for `decision` and the value
    void distancedescription();

    // Handlers, public so that tests reach them as the events do.
    void categoryChanged();  // formulalist_Change
    void unitChosen();       // partlist_Change
    void popupChanged();     // PopupMenu1_Change

    FieldEditMenu* editMenu() const { return menu_; }

  private:
    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
