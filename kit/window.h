#pragma once
// One instance per window class, reached by class name. The first reference
// creates the window from its form (visible as its form says) and runs its Open
// handler before the reference returns. Close destroys the instance (the next
// reference builds it afresh); Hide keeps it.

#include <QHash>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWindow>

#include <functional>
#include <optional>

class QScrollArea;

namespace kit {

class Window : public QMainWindow {
    Q_OBJECT
  public:
    // className becomes objectName. withMenuBar: the window carries the shared menu
    // bar (documents and tool windows do, small dialogs don't).
    explicit Window(const QString& className, bool withMenuBar = true);
    ~Window() override;

    QString className() const { return objectName(); }

    // The form's root: controls are placed in window content coordinates on it.
    QWidget* content() const { return content_; }
    // Content size as the form gives it; fixed unless resizable.
    void setFormSize(int width, int height, bool resizable = false);
    // The content size the form was designed for (the last setFormSize).
    QSize formSize() const { return formSize_.isValid() ? formSize_ : content_->size(); }
    // Whether the form shows the window when it is created (default true).
    bool formVisible() const { return formVisible_; }
    void setFormVisible(bool visible) { formVisible_ = visible; }

    // Where the window opens the first time it is shown.
    enum class Placement {
        System,        // where the window manager puts it
        ScreenCentre,  // centred on the screen's available area
        OverFront,     // centred over the window in front (else where the system puts it)
    };
    void setPlacement(Placement placement) { placement_ = placement; }
    Placement placement() const { return placement_; }

    // Keeps the window's whole frame (the content plus `frame`: title bar and
    // borders) inside a screen's available area: a frame partly outside is moved in
    // by the least distance (its top-left corner wins when it cannot fit). A form
    // larger than the room left is shown in the scroll area (below): a fixed-size
    // window takes the room, up to the whole form and the bars it needs; a resizable
    // one is shrunk to the room and still grows.
    // When shown, a window is sized to the room at once; a window the program
    // positioned is moved in at once too, one the window manager places only once
    // it is mapped and its real frame is known. It is fitted again whenever the
    // window manager reports a different frame. Until a frame is reported, no
    // title bar is guessed: the last frame any window reported counts, else none
    // (a window manager that draws no frame reports none). Where the platform does
    // not let a program place its windows (Wayland), nothing is moved.
    void fitToScreen(const QRect& available, const QMargins& frame);
    // A window smaller than its form, whether the screen has no more room or the
    // user (or code) made it smaller, shows its form through a scroll area: the form
    // keeps its coordinates, only the view scrolls, and the scroll bars stand only
    // while the window is smaller than the form. The scroll area is made the first
    // time the window is smaller than its form, so a window that never is builds
    // none. A resizable window still grows, its form growing with it (never below
    // its designed size) so stretching controls still stretch. A resizable form
    // that lays its controls out by the content's size gives its content a minimum
    // size, the smallest at which every control still shows: it scrolls only below
    // that.
    // The scroll area; nullptr while the window has not been smaller than its form.
    QScrollArea* scroller() const { return scroller_; }
    // What a button shows (a formula, a panel, a page) comes into view as the button
    // acts: the view scrolls by the least distance that shows `part` (in the form's
    // coordinates) whole, or, where it is larger than the view, from its top-left
    // corner. Nothing moves where it is in view already or the window does not
    // scroll.
    void bringIntoView(const QRect& part);
    void bringIntoView(const QWidget* part);

    // The window's Open handler, run once right after creation (by the registry).
    virtual void open() {}

    // Menu handlers bound by item name; a handler returns true when it handled
    // the command (then the application's is not run).
    void bindMenu(const QString& item, std::function<bool()> handler);
    bool hasMenuHandler(const QString& item) const { return menuHandlers_.contains(item); }
    bool runMenuHandler(const QString& item);
    QStringList boundMenuItems() const { return menuHandlers_.keys(); }
    // Brings enabled states of menu items up to date before a menu opens.
    virtual void enableMenuItems() {}

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The available area of the window's screen; empty where there is no screen to
    // stay on: the offscreen platform's made-up screen (tests, rendering and
    // benchmarks), unless a screen was given to it in a configuration file
    // (QT_QPA_PLATFORM=offscreen:configfile=FILE, or -platform).
    virtual QRect availableArea() const;
    // The frame around the window as the window manager reported it; nothing until
    // it has (no margins for a frameless window).
    virtual std::optional<QMargins> reportedFrame() const;

  private:
    QWidget* content_;
    // Fits with the frame reported, else the last one any window reported (else
    // none); moves the window only when `place` and the platform lets it.
    void fitShown(bool place);
    void fit(const QRect& available, const QMargins& frame, bool place);
    // Puts a window never shown before where its placement says.
    void placeFirst();

    // Shows the form through a scroll area from now on.
    void scrollForm();
    // The smallest content size at which the form shows every control.
    QSize smallestForm() const;

    QSize formSize_;
    QSize smallest_;  // smallestForm() as it was when the form began to scroll
    QScrollArea* scroller_ = nullptr;
    QPointer<QWindow> watched_;         // the platform window whose frame is awaited
    std::optional<QMargins> fitFrame_;  // the frame of the last fit
    bool fitFrameReported_ = false;     // whether it was the reported one
    bool fitting_ = false;
    bool fitQueued_ = false;
    bool shownBefore_ = false;
    // Shown where the window manager chooses and not yet mapped there: until the
    // window is exposed its position is not the one it will have.
    bool awaitingPlacement_ = false;
    Placement placement_ = Placement::System;
    bool formVisible_ = true;
    QHash<QString, std::function<bool()>> menuHandlers_;
};

using WindowFactory = std::function<Window*()>;

// Registers a window class by name; done once per class from a static initialiser
// (KIT_REGISTER_WINDOW).
bool registerWindow(const QString& className, WindowFactory factory);
bool isRegistered(const QString& className);
QStringList registeredWindows();

// The instance of the class, created (and opened) on first reference. Returns
// nullptr only for a class that is not registered.
Window* window(const QString& className);
// The instance when it exists, else nullptr; never creates.
Window* existing(const QString& className);
// Every instance that exists now.
QList<Window*> existingWindows();

template <class T>
T* window(const QString& className) {
    return qobject_cast<T*>(window(className));
}
template <class T>
T* existing(const QString& className) {
    return qobject_cast<T*>(existing(className));
}

// Destroys every instance now (tests use it between cases; the program at exit).
void closeAllWindows();

}  // namespace kit

#define KIT_CONCAT_INNER(a, b) a##b
#define KIT_CONCAT(a, b) KIT_CONCAT_INNER(a, b)
// Registers window class Type under its name, e.g. KIT_REGISTER_WINDOW("mainwindow1", SetOneWindow)
#define KIT_REGISTER_WINDOW(name, Type)                                                \
    namespace {                                                                        \
    const bool KIT_CONCAT(kitRegistered_,                                              \
                          __LINE__) = ::kit::registerWindow(QStringLiteral(name), [] { \
        return static_cast<::kit::Window*>(new Type);                                  \
    });                                                                                \
    }
