#include "kit/defaultbutton.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include "kit/forms.h"

namespace kit {

namespace {

// Lives on the window; sees the key events the focused control left unhandled
// (they propagate to the window) and clicks the button for Return and Enter.
class DefaultButtonFilter : public QObject {
  public:
    DefaultButtonFilter(QWidget* window, const QString& name)
        : QObject(window), window_(window), name_(name) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto* button = kit::find<QPushButton>(window_, name_);
        if (!button->isVisible() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

  private:
    QPointer<QWidget> window_;
    QString name_;
};

}  // namespace

void setDefaultButton(QWidget* window, const QString& name) {
    window->installEventFilter(new DefaultButtonFilter(window, name));
}

}  // namespace kit
