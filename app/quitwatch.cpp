#include "app/quitwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace app {
namespace {

bool quittingNow = false;

class QuitWatch : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) {
            quittingNow = true;
            // A quit that a window refused is over once the event has been handled.
            QTimer::singleShot(0, QCoreApplication::instance(), [] { quittingNow = false; });
        }
        return false;
    }
};

}  // namespace

void watchQuit() {
    static QObject* watch = nullptr;
    if (watch || !QCoreApplication::instance())
        return;
    watch = new QuitWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

bool quitting() {
    return quittingNow;
}

}  // namespace app
