#pragma once
// One instance per window class, reached by class name. The first reference
// creates the window from its form (visible as its form says) and runs its Open
// handler before the reference returns. Close destroys the instance (the next
// reference builds it afresh); Hide keeps it.

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>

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
    // Whether the form shows the window when it is created (default true).
    bool formVisible() const { return formVisible_; }
    void setFormVisible(bool visible) { formVisible_ = visible; }

    // Keeps the window reachable on a screen whose available area is `available`:
    // its title bar and top-left corner inside it, and a fixed-size form larger than
    // the area shown in a scroll area that fits (the form keeps its coordinates; only
    // the view scrolls). Done when the window is first shown.
    void fitToScreen(const QRect& available);
    // The scroll area a form too large for the screen is shown in; nullptr if none.
    QScrollArea* scroller() const { return scroller_; }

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

  private:
    QWidget* content_;
    QScrollArea* scroller_ = nullptr;
    bool fitted_ = false;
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
