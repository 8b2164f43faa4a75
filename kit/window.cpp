#include "kit/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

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

namespace {

// The frame last reported for any window: what the window manager draws around a
// window whose own frame is not known yet. Before any report none is assumed, so
// no guessed title bar shrinks or moves a window where the window manager draws no
// frame or the platform tells none.
QMargins& lastReportedFrame() {
    static QMargins frame;
    return frame;
}

// Whether the program can place its windows: a Wayland compositor places every
// window itself and tells no position.
bool platformPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Whether the offscreen platform was given its screens in a configuration file.
bool offscreenScreenGiven() {
    static const bool given = [] {
        if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile=")))
            return true;
        const QStringList args = QCoreApplication::arguments();
        for (qsizetype i = 0; i + 1 < args.size(); ++i)
            if (args[i] == QLatin1String("-platform") &&
                args[i + 1].contains(QLatin1String("configfile=")))
                return true;
        return false;
    }();
    return given;
}

}  // namespace

void Window::setFormSize(int width, int height, bool resizable) {
    formSize_ = QSize(width, height);
    if (scroller_) {
        // The scroll area reaches the whole form; a resizable form grows with the
        // window beyond it.
        scroller_->setWidgetResizable(resizable);
        content_->setMinimumSize(resizable ? smallestForm() : formSize_);
        content_->setMaximumSize(resizable ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) : formSize_);
        if (!resizable)
            content_->resize(formSize_);
    } else {
        content_->setMinimumSize(resizable ? QSize(0, 0) : formSize_);
        if (!resizable)
            content_->setFixedSize(formSize_);
        const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
        resize(width, height + bar);
        if (!resizable)
            setFixedSize(width, height + bar);
    }
    // A form that grows while shown (a panel opened beside it) keeps its frame on
    // the screen too; the scroll area, if any, takes the new form.
    if (isVisible() && !fitting_)
        fitShown(!awaitingPlacement_);
}

void Window::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A window the system gives back (un-minimised) stays where the user had it.
    if (event->spontaneous())
        return;
    // The window manager reports the frame after the window is mapped: watch the
    // platform window's expose and geometry changes for it.
    if (QWindow* handle = windowHandle(); handle && handle != watched_) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = handle;
        handle->installEventFilter(this);
    }
    fitShown(false);
    if (!shownBefore_) {
        shownBefore_ = true;
        placeFirst();
    }
    // A window with a position of its own is mapped there, so it is moved in now;
    // the window manager places any other once it maps it, and only then is it
    // known whether its frame lies off the screen.
    const bool ownPosition = testAttribute(Qt::WA_Moved);
    awaitingPlacement_ = !ownPosition;
    if (ownPosition)
        fitShown(true);
}

void Window::placeFirst() {
    if (placement_ == Placement::System || !platformPlacesWindows())
        return;
    const QRect available = availableArea();
    if (available.isEmpty())
        return;
    const QMargins frame = reportedFrame().value_or(lastReportedFrame());
    QRect outer = geometry().marginsAdded(frame);
    if (placement_ == Placement::ScreenCentre) {
        outer.moveCenter(available.center());
    } else {
        const QWidget* front = frontWindow();
        if (!front || front == this || !front->isVisible())
            return;
        outer.moveCenter(front->frameGeometry().center());
    }
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size()));
}

bool Window::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && !fitting_ && isVisible() &&
        (event->type() == QEvent::Expose || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize)) {
        const std::optional<QMargins> frame = reportedFrame();
        // Fit again only when the frame is newly known or changed, so a window the
        // user drags partly off the screen stays where it is put.
        const bool newFrame = frame && (!fitFrameReported_ || fitFrame_ != frame);
        if (awaitingPlacement_) {
            // While the window manager puts the window into its frame, the window
            // still reads the position it had before (0,0 for a new one, its frame
            // off the top-left corner): its position counts once it is exposed.
            if (event->type() == QEvent::Expose && watched_->isExposed()) {
                awaitingPlacement_ = false;
                if (frame)
                    fitShown(true);
            } else if (newFrame) {
                fitShown(false);
            }
        } else if (newFrame && event->type() == QEvent::Expose) {
            fitShown(true);
        } else if (newFrame && !fitQueued_) {
            // The window takes the new geometry only once this event is handled.
            fitQueued_ = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    fitQueued_ = false;
                    if (isVisible())
                        fitShown(true);
                },
                Qt::QueuedConnection);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

QRect Window::availableArea() const {
    if (QGuiApplication::platformName() == QLatin1String("offscreen") && !offscreenScreenGiven())
        return {};
    const QScreen* s = screen();
    return s ? s->availableGeometry() : QRect();
}

std::optional<QMargins> Window::reportedFrame() const {
    if (windowFlags() & Qt::FramelessWindowHint)
        return QMargins();
    const QWindow* handle = windowHandle();
    if (!handle || !handle->handle())
        return std::nullopt;
    // No frame at all is what every window has before the window manager tells;
    // while it puts the window into its frame, a reading can come out negative.
    const QMargins frame = handle->frameMargins();
    if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 ||
        frame.bottom() < 0)
        return std::nullopt;
    return frame;
}

void Window::fitShown(bool place) {
    const QRect available = availableArea();
    if (available.isEmpty())
        return;
    const std::optional<QMargins> reported = reportedFrame();
    if (reported && !reported->isNull())
        lastReportedFrame() = *reported;
    const QMargins frame = reported.value_or(lastReportedFrame());
    fit(available, frame, place && platformPlacesWindows());
    fitFrame_ = frame;
    fitFrameReported_ = reported.has_value();
}

void Window::fitToScreen(const QRect& available, const QMargins& frame) {
    fit(available, frame, true);
}

QSize Window::smallestForm() const {
    const QSize form = formSize();
    const QSize own = scroller_ ? smallest_ : content_->minimumSize();
    return {own.width() > 0 ? std::min(own.width(), form.width()) : form.width(),
            own.height() > 0 ? std::min(own.height(), form.height()) : form.height()};
}

void Window::scrollForm() {
    const bool resizable = minimumSize() != maximumSize();
    smallest_ = content_->minimumSize();
    // The field being typed in keeps the keyboard while the form changes parent.
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !content_->isAncestorOf(focus))
        focus = nullptr;
    takeCentralWidget();
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(objectName() + QStringLiteral("#scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setWidget(content_);
    content_->show();
    setCentralWidget(scroller_);
    if (!resizable)
        setMinimumSize(0, 0);
    // The menu bar stays above the scroll area; the form keeps its coordinates.
    setFormSize(formSize().width(), formSize().height(), resizable);
    // The scroll area shows and takes its place now, not when the event loop next
    // turns (as a layout would have it), so no control is cut off in between and
    // what a button shows right after comes into view.
    scroller_->show();
    if (layout())
        layout()->activate();
    if (focus && isActiveWindow())
        focus->setFocus(Qt::OtherFocusReason);
}

void Window::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A resizable window made smaller than its form, by the user or from code,
    // scrolls it from now on; a fixed-size one only ever is on a screen too small
    // for it (fit).
    if (scroller_ || minimumSize() == maximumSize())
        return;
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QSize smallest = smallestForm();
    if (width() < smallest.width() || height() - bar < smallest.height())
        scrollForm();
}

void Window::bringIntoView(const QRect& part) {
    if (!scroller_)
        return;
    // Measured as laid out, also right after the window was shown or resized: the
    // scroll bars come and go only when the event loop next turns, unless asked.
    if (layout())
        layout()->activate();
    QEvent layoutRequest(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(scroller_, &layoutRequest);
    const QRect r = part.intersected(content_->rect());
    QScrollBar* across = scroller_->horizontalScrollBar();
    QScrollBar* down = scroller_->verticalScrollBar();
    const QRect seen(QPoint(across->value(), down->value()), scroller_->viewport()->size());
    if (r.isEmpty() || seen.contains(r))
        return;
    // QScrollArea::ensureWidgetVisible would centre a part larger than the view,
    // leaving its start (where a formula or a page begins) out of sight.
    const auto scroll = [](QScrollBar* bar, int from, int length, int seenFrom, int seenLength) {
        if (length > seenLength || from < seenFrom)
            bar->setValue(from);
        else if (from + length > seenFrom + seenLength)
            bar->setValue(from + length - seenLength);
    };
    scroll(across, r.left(), r.width(), seen.left(), seen.width());
    scroll(down, r.top(), r.height(), seen.top(), seen.height());
}

void Window::bringIntoView(const QWidget* part) {
    if (scroller_ && part && content_->isAncestorOf(part))
        bringIntoView(QRect(part->mapTo(content_, QPoint(0, 0)), part->size()));
}

void Window::fit(const QRect& available, const QMargins& frame, bool place) {
    if (available.isEmpty() || fitting_)
        return;
    fitting_ = true;
    const QSize room(std::max(1, available.width() - frame.left() - frame.right()),
                     std::max(1, available.height() - frame.top() - frame.bottom()));
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QSize form = formSize();
    const bool across = form.width() > room.width();
    const bool down = form.height() + bar > room.height();
    const bool scrolls = !scroller_ && (across || down);
    if (scrolls)
        scrollForm();
    if (scroller_) {
        // The whole form and a scroll bar beside it where the room allows (a bar
        // along one side needs no bar along the other), else all the room there is;
        // a frame reported later may give more or less room than the first fit.
        const QSize wanted =
            form +
            QSize(down ? scroller_->verticalScrollBar()->sizeHint().width() : 0,
                  bar + (across ? scroller_->horizontalScrollBar()->sizeHint().height() : 0));
        if (!scroller_->widgetResizable()) {
            setMaximumSize(wanted);
            resize(wanted.boundedTo(room));
        } else {
            // A resizable window may still grow beyond; the user's size is kept
            // where it fits.
            setMaximumSize(maximumSize().expandedTo(wanted));
            resize((scrolls ? wanted : size()).boundedTo(room));
        }
    } else {
        resize(size().boundedTo(room));
    }
    if (place) {
        // The least move that brings the frame inside the area; its top-left
        // corner wins when nothing else can.
        const QRect client = geometry();
        const int frameWidth = client.width() + frame.left() + frame.right();
        const int frameHeight = client.height() + frame.top() + frame.bottom();
        const int left = std::max(available.left(), std::min(client.left() - frame.left(),
                                                             available.right() + 1 - frameWidth));
        const int top = std::max(available.top(), std::min(client.top() - frame.top(),
                                                           available.bottom() + 1 - frameHeight));
        const QPoint at(left + frame.left(), top + frame.top());
        if (at != client.topLeft())
            setGeometry(QRect(at, client.size()));
    }
    fitting_ = false;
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
    // By class name: the same order in every run, whatever the hash's order.
    QStringList names = registry().instances.keys();
    names.sort();
    QList<Window*> out;
    for (const QString& name : names)
        if (Window* w = registry().instances.value(name))
            out << w;
    return out;
}

void closeAllWindows() {
    auto& instances = registry().instances;
    QList<QPointer<Window>> all;
    for (Window* w : existingWindows())
        all << w;
    instances.clear();
    for (const auto& p : all)
        delete p.data();
}

}  // namespace kit
