#pragma once
// The help window "Kelvara Help": a topic list on the left, one page per topic in
// the page panel `PagePanel1`, Next and Previous stepping through the topics in a
// ring, and the support mail button. Other windows may turn the page panel by
// name; that changes only the page shown, not the list or the last chosen topic.

#include "kit/window.h"

namespace help {

class HelpWindow : public kit::Window {
    Q_OBJECT
  public:
    HelpWindow();

    void enableMenuItems() override;

    // The topic last chosen in this window (the list, Next or Previous), 0 to 17.
    int chosenTopic() const { return i_; }

  private:
    void listChanged();
    void step(int by);
    void bindPageButtons();

    int i_ = 0;
};

}  // namespace help
