#pragma once
// "Ballistra Help": the projectile simulator's help, a topic list on the left and
// one page per topic. The formula pages' root and fraction bars are placed from
// their body text's own line metrics, so they stay on their formula line at any
// font or scale.

#include "kit/window.h"

namespace help {

class BalhelpWindow : public kit::Window {
    Q_OBJECT
  public:
    BalhelpWindow();

    void enableMenuItems() override;
    // Places every page's decorations against its body text as it is laid out now.
    void placeDecorations();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void topicChanged();
    void placeDecorations(int page);
};

}  // namespace help
