#pragma once
// The "Abbreviation Lookup" window: one topic's quantities, abbreviations and
// units at a time, chosen in a pop-up or stepped with Previous and Next.

#include "kit/window.h"

namespace kit {
class ListBox;
}

namespace tools {

class AbbreviationWindow : public kit::Window {
    Q_OBJECT
  public:
    AbbreviationWindow();

    void enableMenuItems() override;
    // The topic position Next and Previous step from.
    int inc() const { return inc_; }

    // Places the list and the two buttons for the content's size.
    void layoutControls();

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void showTopic();
    void step(int by);
    void setButtons();
    void divideColumns();

    kit::ListBox* list_ = nullptr;
    int inc_ = 0;
};

}  // namespace tools
