/*
 * Builds two fixed message forms on a shared base that gives them their dialog style and their way
 * of closing. Each constructor sets the size, builds the controls and then calls finishForm, which
 * needs the button to exist. A click on "OK" and the Return key both end in the action bound
 * there, which only hides the window.
 */
#include "app/messagewindows.h"

#include <QKeyEvent>
#include <QPushButton>

#include "kit/forms.h"

namespace app {

// The false leaves out the menu bar. The flags are set here, before the window is first shown,
// because Qt hides a visible window when its flags change.
MessageWindow::MessageWindow(const QString& className) : kit::Window(className, false) {
    setWindowFlags(Qt::Dialog);
    setMinimumSize(64, 64);
}

// Call this only after kit::build: the button is looked up by name and used without a null check,
// so each form must contain a "PushButton1".
void MessageWindow::finishForm() {
    auto* ok = kit::find<QPushButton>(this, QStringLiteral("PushButton1"));
    ok->setDefault(true);
    ok->setFocus();
    kit::onAction(this, QStringLiteral("PushButton1"), [this] { setVisible(false); });
}

void MessageWindow::keyPressEvent(QKeyEvent* event) {
    // The default button answers Return wherever the focus is.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button, so the key runs the same action as a click. Key_Enter is the
        // one on the number pad.
        kit::press(this, QStringLiteral("PushButton1"));
        return;
    }
    kit::Window::keyPressEvent(event);
}

ProjectileErrorWindow::ProjectileErrorWindow() : MessageWindow(QStringLiteral("projectileerror")) {
    setWindowTitle(QStringLiteral("You can't do that!"));
    setFormSize(369, 129, true);
    // The big "!" ends at 29 + 58 = 87, just left of the two message lines at 90. The lines are 20
    // high and start at 21 and 43, so they do not overlap.
    kit::build(content(),
               {
                   kit::label("StaticText1", 90, 21, 267, 20,
                              "Gravity can't be zero nor can it be negative!")
                       .color(Qt::black),
                   kit::button("PushButton1", 274, 80, 69, 20, "OK"),
                   kit::label("StaticText2", 29, 14, 58, 91, "!")
                       .family("Times")
                       .size(96)
                       .italicFont()
                       .color(Qt::black),
                   kit::label("StaticText3", 90, 43, 267, 20,
                              QString::fromUtf8("Launch angle must be 0\u00ba to 90\u00ba"))
                       .color(Qt::black),
               });
    finishForm();
}

ErrorWindow::ErrorWindow() : MessageWindow(QStringLiteral("errorwindow")) {
    setWindowTitle(QString());
    // The full form size: the message and "OK" need all of it.
    setFormSize(432, 126, true);
    // The message reaches 102 + 310 = 412 of the 432 width, and the button ends at 86 + 20 = 106
    // of the 126 height.
    kit::build(content(), {
                              kit::label("StaticText1", 102, 19, 310, 59,
                                         "For the program to know what you want to calculate, you "
                                         "need to specify further by selecting the desired "
                                         "popupmenu option.")
                                  .color(Qt::black),
                              kit::button("PushButton1", 326, 86, 81, 20, "OK"),
                              kit::label("StaticText2", 6, 9, 94, 105, "!")
                                  .family("Times")
                                  .size(100)
                                  .italicFont()
                                  .color(Qt::black)
                                  .aligned(Qt::AlignCenter),
                          });
    finishForm();
}

}  // namespace app

// The registered name is the one callers ask for, and it matches the class name each constructor
// passes to its base; keep the two the same.
KIT_REGISTER_WINDOW("projectileerror", app::ProjectileErrorWindow)
KIT_REGISTER_WINDOW("errorwindow", app::ErrorWindow)
