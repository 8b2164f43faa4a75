#pragma once
// The two small message dialogs: `projectileerror` (the projectile simulator's
// out-of-range inputs) and `errorwindow` (the circuit analyser asks for a pop-up
// choice). Callers reference the dialog and make it visible, and go on at once;
// "OK" (or Return) hides it, keeping any text a caller put in.

#include "kit/window.h"

namespace app {

class MessageWindow : public kit::Window {
    Q_OBJECT
  public:
    explicit MessageWindow(const QString& className);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Binds "OK" once the form is built.
    void finishForm();
};

class ProjectileErrorWindow : public MessageWindow {
    Q_OBJECT
  public:
    ProjectileErrorWindow();
};

class ErrorWindow : public MessageWindow {
    Q_OBJECT
  public:
    ErrorWindow();
};

}  // namespace app
