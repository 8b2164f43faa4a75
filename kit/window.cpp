#include "kit/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

#include <map>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/textfit.h"

namespace kit {
namespace {

struct Registry {
    QHash<QString, WindowFactory> factories;
    QHash<QString, QPointer<Window>> instances;
};

Registry& registry() {
    static Registry r;  // function-local: static initialisers register into it
    return r;
}

}  // namespace

Window::Window(const QString& className, bool withMenuBar) : content_(new QWidget(this)) {
    setObjectName(className);
    setAttribute(Qt::WA_DeleteOnClose, true);
    content_->setObjectName(className + QStringLiteral("#content"));
    setCentralWidget(content_);
    if (withMenuBar)
        MenuBar::instance()->attach(this);
}

Window::~Window() {
    auto& instances = registry().instances;
    auto it = instances.find(objectName());
    if (it != instances.end() && (it->isNull() || it->data() == this))
        instances.erase(it);
}

void Window::setFormSize(int width, int height, bool resizable) {
    content_->setMinimumSize(resizable ? QSize(0, 0) : QSize(width, height));
    if (!resizable)
        content_->setFixedSize(width, height);
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    resize(width, height + bar);
    if (!resizable)
        setFixedSize(width, height + bar);
}

void Window::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (fitted_)
        return;
    fitted_ = true;
    // Offscreen (tests, rendering, benchmarks) there is no screen to stay on.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return;
    if (QScreen* s = screen())
        fitToScreen(s->availableGeometry());
}

void Window::fitToScreen(const QRect& available) {
    if (available.isEmpty())
        return;
    // The frame's extent around the client area; a usual title bar before the
    // window manager has told us.
    QMargins frame(frameGeometry().left() - geometry().left(),
                   geometry().top() - frameGeometry().top(),
                   frameGeometry().right() - geometry().right(),
                   frameGeometry().bottom() - geometry().bottom());
    if (frame.isNull())
        frame = QMargins(0, 30, 0, 0);
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const bool fixed = minimumSize() == maximumSize();
    if (fixed && !scroller_ && (width() > room.width() || height() > room.height())) {
        // Show the form through a scroll area that fits; the menu bar stays above it.
        const QSize form = content_->size();
        takeCentralWidget();
        scroller_ = new QScrollArea(this);
        scroller_->setObjectName(objectName() + QStringLiteral("#scroller"));
        scroller_->setFrameShape(QFrame::NoFrame);
        scroller_->setWidget(content_);
        content_->setFixedSize(form);
        content_->show();
        setCentralWidget(scroller_);
        const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        const QSize wanted(form.width() + 2, form.height() + bar + 2);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(wanted.boundedTo(room));
        setMaximumSize(wanted);
    } else if (!fixed) {
        resize(size().boundedTo(room));
    }
    // Title bar and top-left corner inside the available area.
    QPoint at = pos();
    const int right = available.left() + available.width() - frame.left() - width() - frame.right();
    const int bottom =
        available.top() + available.height() - frame.top() - height() - frame.bottom();
    at.setX(std::max(available.left(), std::min(at.x(), right)));
    at.setY(std::max(available.top(), std::min(at.y(), bottom)));
    if (at != pos())
        move(at);
}

void Window::bindMenu(const QString& item, std::function<bool()> handler) {
    menuHandlers_.insert(item, std::move(handler));
}

bool Window::runMenuHandler(const QString& item) {
    auto it = menuHandlers_.find(item);
    if (it == menuHandlers_.end())
        return false;
    auto handler = it.value();  // the handler may close (and destroy) this window
    return handler();
}

void Window::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        // Forget the instance at once: the next reference builds a new one even
        // before this one is deleted.
        auto& instances = registry().instances;
        auto it = instances.find(objectName());
        if (it != instances.end() && it->data() == this)
            instances.erase(it);
    }
}

bool registerWindow(const QString& className, WindowFactory factory) {
    registry().factories.insert(className, std::move(factory));
    return true;
}

bool isRegistered(const QString& className) {
    return registry().factories.contains(className);
}

QStringList registeredWindows() {
    QStringList names = registry().factories.keys();
    names.sort();
    return names;
}

Window* existing(const QString& className) {
    auto& instances = registry().instances;
    auto it = instances.find(className);
    if (it == instances.end())
        return nullptr;
    return it->data();
}

Window* window(const QString& className) {
    if (Window* w = existing(className))
        return w;
    auto& r = registry();
    auto f = r.factories.find(className);
    if (f == r.factories.end())
        return nullptr;
    // The form's texts are fitted once the window is made and opened (kit/textfit.h).
    FormSession session;
    Window* w = f.value()();
    w->setObjectName(className);
    // Stored before Open runs, so references made from inside Open (or from
    // windows that Open creates) reach this instance instead of building another.
    r.instances.insert(className, w);
    QPointer<Window> guard(w);
    w->setProperty(kOpening, true);
    if (w->formVisible())
        w->show();
    w->open();
    if (guard) {
        guard->setProperty(kOpening, QVariant());
        // The pages on screen are built when the event loop next turns, so a window
        // shown only for a moment (Sets Two and Three at start-up) builds none.
        QMetaObject::invokeMethod(
            guard,
            [guard] {
                if (guard)
                    buildShownPages(guard);
            },
            Qt::QueuedConnection);
    }
    return existing(className);  // Open may have closed it
}

QList<Window*> existingWindows() {
    QList<Window*> out;
    for (const auto& p : registry().instances)
        if (p)
            out << p.data();
    return out;
}

void closeAllWindows() {
    auto& instances = registry().instances;
    const auto all = instances.values();
    instances.clear();
    for (const auto& p : all)
        delete p.data();
}

}  // namespace kit
