// The portrait window `morvanewindow`: a portrait with a caption across its lower
// edge. The unit labels that show it belong to the formula pages.

#include "kit/forms.h"
#include "kit/window.h"

namespace app {
namespace {

class PortraitWindow : public kit::Window {
    Q_OBJECT
  public:
    PortraitWindow() : kit::Window(QStringLiteral("morvanewindow"), false) {
        // Untitled. An empty title would be replaced by the program's name on the
        // title bar, so the title is a single blank.
        setWindowTitle(QStringLiteral(" "));
        setFormSize(222, 297, true);
        setMinimumSize(64, 64);
        // The picture starts just above and left of the content and reaches past
        // its edges, so it covers the whole window.
        kit::build(content(), {
                                  kit::canvas("Canvas1", -1, -2, 243, 300).pic("morvane"),
                                  kit::label("StaticText1", 100, 271, 172, 20, "Diravuv Rocks!")
                                      .size(15)
                                      .color(Qt::white),
                              });
        kit::find<QWidget>(this, QStringLiteral("Canvas1"))->setFocusPolicy(Qt::NoFocus);
    }
};

}  // namespace
}  // namespace app

KIT_REGISTER_WINDOW("morvanewindow", app::PortraitWindow)

#include "portrait.moc"
