/*
 * Lays out a window from a list of named controls: a picture, a read-only text and a button. The
 * constructor then fetches them by those names to set further Qt properties and to attach the
 * button's action. Menu commands are bound last and switched on in enableMenuItems.
 */
#include "help/aboutwindow.h"

#include <QTextEdit>

#include "app/links.h"
#include "help/helppages.h"
#include "kit/forms.h"
#include "kit/menus.h"

KIT_REGISTER_WINDOW("aboutwindow", help::AboutWindow)

namespace help {

AboutWindow::AboutWindow() : kit::Window(QStringLiteral("aboutwindow")) {
    setWindowTitle(QString());
    setFormSize(845, 692);
    setPlacement(Placement::ScreenCentre);

    kit::build(content(), {
                              kit::canvas("Canvas1", 20, 20, 798, 354).pic("v7aboutsplash"),
                              kit::area("EditField1", 20, 386, 798, 260, aboutText())
                                  .size(11)
                                  .readonly()
                                  .color(QColor(0x00, 0x00, 0x00))
                                  .background(QColor(0xfa, 0xfa, 0xfa)),
                              kit::button("PushButton1", 354, 658, 135, 20, "More Info").size(12),
                          });
    // Works only after kit::build has created the controls, and the name and type must match the
    // entry there, since the result is used without a test.
    auto* text = kit::find<QTextEdit>(this, QStringLiteral("EditField1"));
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text->setLineWrapMode(QTextEdit::WidgetWidth);
    text->setAttribute(Qt::WA_MacShowFocusRect, false);
    kit::find<QWidget>(this, QStringLiteral("Canvas1"))->setFocusPolicy(Qt::NoFocus);

    kit::onAction(this, QStringLiteral("PushButton1"), [] { app::openProductPage(); });

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
    // Bound to a name that no menu item carries; kept for the menus of other builds.
    bindMenu(QStringLiteral("AppleAbout"), [] { return false; });
}

void AboutWindow::enableMenuItems() {
    // FileCloseWindow is the one name in this list that the constructor also binds.
    for (const char* item : {"HelpHelp", "About", "InternetVisittheWebsite", "FileCloseWindow",
                             "colorbandcal", "Featurescircuit"})
        kit::enableMenuItem(QString::fromLatin1(item));
}

}  // namespace help
