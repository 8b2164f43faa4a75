// The window registry: one instance per class, created and opened on first
// reference, rebuilt after Close, kept by Hide, safe against re-entrant references.

#include <QApplication>
#include <QExposeEvent>
#include <QLineEdit>
#include <QMoveEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "support/testmain.h"

namespace {

int opens = 0;
int reentrantInner = 0;

class Plain : public kit::Window {
    Q_OBJECT
  public:
    Plain() : kit::Window(QStringLiteral("plainwin")) {}
    void open() override { ++opens; }
};

class Hidden : public kit::Window {
    Q_OBJECT
  public:
    Hidden() : kit::Window(QStringLiteral("hiddenwin")) { setFormVisible(false); }
};

// Its Open references a window whose Open references it back.
class Outer : public kit::Window {
    Q_OBJECT
  public:
    Outer() : kit::Window(QStringLiteral("outerwin")) {}
    void open() override { kit::window(QStringLiteral("innerwin")); }
};

class Inner : public kit::Window {
    Q_OBJECT
  public:
    Inner() : kit::Window(QStringLiteral("innerwin")) {}
    void open() override {
        if (kit::window(QStringLiteral("outerwin")))
            ++reentrantInner;
    }
};

class ClosesItself : public kit::Window {
    Q_OBJECT
  public:
    ClosesItself() : kit::Window(QStringLiteral("shortlived")) {}
    void open() override { close(); }
};

// A window on a made-up screen whose window manager reports `frame` when told to.
class FakeDesk : public kit::Window {
    Q_OBJECT
  public:
    explicit FakeDesk(Placement placement = Placement::System)
        : kit::Window(QStringLiteral("fakedesk"), false) {
        setPlacement(placement);
    }
    QRect area;
    std::optional<QMargins> frame;

  protected:
    QRect availableArea() const override { return area; }
    std::optional<QMargins> reportedFrame() const override { return frame; }
};

// Keeps a control as wide as the form it lies on, less 10 on each side, as
// windows with stretching controls do.
class Stretch : public QObject {
  public:
    Stretch(QWidget* form, QWidget* control) : form_(form), control_(control) {
        form->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && event->type() == QEvent::Resize)
            control_->resize(form_->width() - 20, control_->height());
        return false;
    }

  private:
    QWidget* form_;
    QWidget* control_;
};

}  // namespace

KIT_REGISTER_WINDOW("plainwin", Plain)
KIT_REGISTER_WINDOW("hiddenwin", Hidden)
KIT_REGISTER_WINDOW("outerwin", Outer)
KIT_REGISTER_WINDOW("innerwin", Inner)
KIT_REGISTER_WINDOW("shortlived", ClosesItself)

class TestWindows : public QObject {
    Q_OBJECT
  private slots:
    void cleanup() {
        kit::closeAllWindows();
        opens = 0;
        reentrantInner = 0;
    }

    void firstReferenceCreatesAndOpens() {
        QVERIFY(!kit::existing("plainwin"));
        kit::Window* w = kit::window("plainwin");
        QVERIFY(w);
        QCOMPARE(w->objectName(), QString("plainwin"));
        QVERIFY(w->isVisible());
        QCOMPARE(opens, 1);
        QCOMPARE(kit::window("plainwin"), w);
        QCOMPARE(opens, 1);
    }

    void formVisibilityIsKept() {
        kit::Window* w = kit::window("hiddenwin");
        QVERIFY(w);
        QVERIFY(!w->isVisible());
    }

    void closeDestroysAndNextReferenceRebuilds() {
        QPointer<kit::Window> first = kit::window("plainwin");
        first->close();
        QVERIFY(!kit::existing("plainwin"));
        kit::Window* second = kit::window("plainwin");
        QVERIFY(second != first.data() || first.isNull());
        QCOMPARE(opens, 2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(kit::existing("plainwin"), second);
    }

    void hideKeepsTheInstance() {
        kit::Window* w = kit::window("plainwin");
        w->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(kit::existing("plainwin"), w);
        QCOMPARE(kit::window("plainwin"), w);
        QCOMPARE(opens, 1);
    }

    void reentrantReferencesReachTheSameInstance() {
        kit::Window* outer = kit::window("outerwin");
        QVERIFY(outer);
        QCOMPARE(reentrantInner, 1);
        QVERIFY(kit::existing("innerwin"));
        QCOMPARE(kit::existingWindows().size(), 2);
    }

    void windowClosedByItsOwnOpen() {
        QVERIFY(!kit::window("shortlived"));
        QVERIFY(!kit::existing("shortlived"));
    }

    void unknownClassGivesNull() {
        QVERIFY(!kit::window("nosuchwindow"));
        QVERIFY(kit::isRegistered("plainwin"));
        QVERIFY(!kit::isRegistered("nosuchwindow"));
    }

    // Whatever the screen and the frame the window manager draws, the whole frame
    // lies inside the available area: a fixed form too large for it scrolls in a
    // window that takes the room left, one that fits is only moved in.
    void frameFitsTheAvailableArea_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<bool>("scrolls");
        const QMargins thin(1, 20, 1, 1), thick(4, 28, 4, 4);
        QTest::newRow("set window at 800x600")
            << QRect(0, 0, 800, 600) << thin << QSize(968, 682) << QPoint(-100, -200) << true;
        QTest::newRow("set window at 1920x1080, scale 2")
            << QRect(0, 0, 960, 540) << thick << QSize(968, 682) << QPoint(-4, -14) << true;
        QTest::newRow("tall only, panel on top")
            << QRect(0, 24, 1280, 576) << thin << QSize(968, 682) << QPoint(0, 0) << true;
        QTest::newRow("fits, off to the right")
            << QRect(0, 0, 800, 600) << thin << QSize(400, 300) << QPoint(700, -50) << false;
        QTest::newRow("fits, off to the bottom left, dock on the left")
            << QRect(64, 0, 736, 600) << thick << QSize(400, 300) << QPoint(-300, 590) << false;
        QTest::newRow("fits exactly with its frame")
            << QRect(0, 0, 800, 600) << thin << QSize(798, 579) << QPoint(5, 5) << false;
    }
    void frameFitsTheAvailableArea() {
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QFETCH(QSize, form);
        QFETCH(QPoint, at);
        QFETCH(bool, scrolls);
        kit::Window w(QStringLiteral("fitwindow"), false);
        w.setFormSize(form.width(), form.height());
        kit::build(w.content(),
                   {kit::field("far", form.width() - 60, form.height() - 30, 60, 22, "x")});
        w.setGeometry(QRect(at, w.size()));
        w.fitToScreen(area, frame);
        QCOMPARE(bool(w.scroller()), scrolls);
        QVERIFY2(area.contains(w.geometry().marginsAdded(frame)),
                 qPrintable(QStringLiteral("frame %1,%2 %3x%4")
                                .arg(w.geometry().x() - frame.left())
                                .arg(w.geometry().y() - frame.top())
                                .arg(w.geometry().width() + frame.left() + frame.right())
                                .arg(w.geometry().height() + frame.top() + frame.bottom())));
        // The form keeps its size and coordinates; only the view scrolls.
        QCOMPARE(w.content()->size(), form);
        auto* far = kit::find<QLineEdit>(&w, "far");
        QCOMPARE(far->mapTo(w.content(), QPoint(0, 0)),
                 QPoint(form.width() - 60, form.height() - 30));
        if (scrolls) {
            // The scroll area takes the room the frame leaves, up to the whole form
            // and a scroll bar beside it: the one needed, and only that one.
            const QSize room = area.size().shrunkBy(frame);
            const bool across = form.width() > room.width();
            const bool down = form.height() > room.height();
            const QSize bars(w.scroller()->verticalScrollBar()->sizeHint().width(),
                             w.scroller()->horizontalScrollBar()->sizeHint().height());
            QCOMPARE(w.size(), (form + QSize(down ? bars.width() : 0, across ? bars.height() : 0))
                                   .boundedTo(room));
            w.show();
            QVERIFY(w.scroller()->verticalScrollBar()->maximum() > 0);
            QCoreApplication::processEvents();
            QCOMPARE(w.scroller()->horizontalScrollBar()->isVisible(), across);
        } else {
            QCOMPARE(w.size(), form);
        }
    }

    // Shown before the window manager reports its frame (or where it draws none),
    // a window is fitted with no frame guessed: it takes the whole area. Once the
    // window manager reports the real frame after mapping it, it is fitted again.
    // After that a window the user moves partly off the screen stays there, until
    // it is shown again. (The first case to show a window: no frame was reported
    // before it.)
    void fitsAgainWhenTheFrameIsReported() {
        FakeDesk w;
        w.area = QRect(0, 0, 800, 600);
        w.setFormSize(968, 682);
        w.setGeometry(QRect(QPoint(-100, -200), w.size()));
        w.show();
        QVERIFY(w.scroller());
        QCOMPARE(w.size(), w.area.size());

        const QMargins real(2, 45, 2, 6);  // a taller title bar than the guess
        QVERIFY(!w.area.contains(w.geometry().marginsAdded(real)));
        w.frame = real;
        QExposeEvent expose(QRegion(w.rect()));
        QCoreApplication::sendEvent(w.windowHandle(), &expose);
        QCOMPARE(w.geometry().marginsAdded(real), w.area);

        w.setGeometry(QRect(QPoint(500, 400), w.size()));
        QMoveEvent moved(QPoint(500, 400), QPoint(2, 45));
        QCoreApplication::sendEvent(w.windowHandle(), &moved);
        QCOMPARE(w.geometry().topLeft(), QPoint(500, 400));

        w.hide();
        w.show();
        QCOMPARE(w.geometry().marginsAdded(real), w.area);

        // The next window starts from the frame reported last.
        FakeDesk next;
        next.area = w.area;
        next.setFormSize(300, 200);
        next.move(0, 0);
        next.show();
        QVERIFY(next.area.contains(next.geometry().marginsAdded(real)));
    }

    // A window without a position of its own is left where the window manager puts
    // it. Until it is exposed there, its position is the one it had before (0,0,
    // its frame just off the top-left corner, while the window manager puts it into
    // its frame): that reading moves nothing. Once exposed, a frame partly off the
    // area is moved in by the least distance, and one on the screen is untouched.
    void windowManagerPlacesIt_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<QPoint>("at");
        const QMargins box(1, 20, 1, 1), tall(4, 28, 4, 4);
        const QRect wide(0, 0, 2560, 1440), full(0, 0, 1920, 1080), small(0, 0, 800, 600);
        QTest::newRow("on the screen: untouched")
            << full << box << QSize(848, 470) << QPoint(141, 349) << QPoint(141, 349);
        QTest::newRow("beside another, right edge exact: untouched")
            << wide << box << QSize(628, 393) << QPoint(1931, 20) << QPoint(1931, 20);
        QTest::newRow("off the right: moved left only as far as needed")
            << small << box << QSize(400, 300) << QPoint(500, 100) << QPoint(399, 100);
        QTest::newRow("title bar above the top: moved down to show it")
            << full << tall << QSize(400, 300) << QPoint(300, 10) << QPoint(300, 28);
        // (A dock on the left keeps these clear of the test platform's own corner.)
        QTest::newRow("off the bottom left, dock on the left, panel on top")
            << QRect(64, 24, 1216, 776) << box << QSize(400, 300) << QPoint(-50, 600)
            << QPoint(65, 499);
        QTest::newRow("a pixel off the left, as wide as the screen")
            << QRect(64, 0, 800, 600) << box << QSize(798, 539) << QPoint(64, 20) << QPoint(65, 20);
    }
    void windowManagerPlacesIt() {
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QFETCH(QSize, form);
        QFETCH(QPoint, placed);
        QFETCH(QPoint, at);
        FakeDesk w;
        w.area = area;
        w.setFormSize(form.width(), form.height());
        w.show();
        const QPoint before = w.geometry().topLeft();

        w.frame = frame;
        QVERIFY(!area.contains(QRect(before, w.size()).marginsAdded(frame)));
        QResizeEvent reparented(w.size(), w.size());
        QCoreApplication::sendEvent(w.windowHandle(), &reparented);
        QMoveEvent stale(before, before);
        QCoreApplication::sendEvent(w.windowHandle(), &stale);
        QCOMPARE(w.geometry().topLeft(), before);

        w.setGeometry(QRect(placed, w.size()));  // where the window manager maps it
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.geometry().topLeft(), at);
        QVERIFY(area.contains(w.geometry().marginsAdded(frame)));
        QCOMPARE(w.size(), form);

        // Later moves are the user's: a frame dragged partly off stays there.
        w.setGeometry(QRect(QPoint(area.right() - 50, 300), w.size()));
        QMoveEvent dragged(w.pos(), QPoint(0, 0));
        QCoreApplication::sendEvent(w.windowHandle(), &dragged);
        QCoreApplication::processEvents();
        QCOMPARE(w.geometry().left(), area.right() - 50);

        // A frame the window manager changes later (a taller title bar) is fitted
        // again, once the window has taken the geometry that came with it.
        w.frame = frame + QMargins(0, 8, 0, 0);
        QMoveEvent reframed(w.pos(), w.pos());
        QCoreApplication::sendEvent(w.windowHandle(), &reframed);
        QCoreApplication::processEvents();
        QVERIFY(area.contains(w.geometry().marginsAdded(*w.frame)));
    }

    // Windows the program places open centred on the screen, or over the window in
    // front; either way no part of their frame lies off the screen.
    void programPlacesItFirst_data() {
        QTest::addColumn<int>("placement");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QRect>("front");
        QTest::addColumn<QSize>("form");
        QTest::addColumn<QRect>("expected");  // the frame
        using P = kit::Window::Placement;
        const QRect full(0, 0, 1920, 1080);
        QTest::newRow("centred on the screen") << int(P::ScreenCentre) << full << QRect()
                                               << QSize(968, 682) << QRect(475, 188, 970, 703);
        QTest::newRow("centred, panel on top")
            << int(P::ScreenCentre) << QRect(0, 40, 1920, 1040) << QRect() << QSize(968, 682)
            << QRect(475, 208, 970, 703);
        QTest::newRow("centred, larger than the screen: scrolls from the corner")
            << int(P::ScreenCentre) << QRect(0, 0, 800, 600) << QRect() << QSize(968, 682)
            << QRect(0, 0, 800, 600);
        QTest::newRow("over the front window")
            << int(P::OverFront) << full << QRect(100, 200, 600, 400) << QSize(340, 346)
            << QRect(229, 216, 342, 367);
        QTest::newRow("over a front window at the screen's edge: moved in")
            << int(P::OverFront) << full << QRect(1700, 900, 300, 200) << QSize(340, 346)
            << QRect(1578, 713, 342, 367);
    }
    void programPlacesItFirst() {
        QFETCH(int, placement);
        QFETCH(QRect, area);
        QFETCH(QRect, front);
        QFETCH(QSize, form);
        QFETCH(QRect, expected);
        const QMargins frame(1, 20, 1, 1);
        QWidget other(nullptr, Qt::FramelessWindowHint);  // its frame is its geometry
        if (!front.isNull()) {
            other.setGeometry(front);
            other.show();
            kit::setFrontWindowOverride(&other);
        }
        FakeDesk w{kit::Window::Placement(placement)};
        w.area = area;
        w.frame = frame;
        w.setFormSize(form.width(), form.height());
        w.show();
        kit::setFrontWindowOverride(nullptr);
        QCOMPARE(w.geometry().marginsAdded(frame), expected);
    }

    // With no other window in front, a window to be put over it goes where the
    // window manager puts it.
    void overFrontWithNoOtherWindowInFront() {
        FakeDesk w(kit::Window::Placement::OverFront);
        w.area = QRect(0, 0, 1920, 1080);
        w.frame = QMargins(1, 20, 1, 1);
        w.setFormSize(340, 346);
        FakeDesk plain;
        plain.area = w.area;
        plain.frame = w.frame;
        plain.setFormSize(340, 346);
        plain.show();
        kit::setFrontWindowOverride(&w);
        w.show();
        kit::setFrontWindowOverride(nullptr);
        QCOMPARE(w.geometry(), plain.geometry());
    }

    // A resizable form larger than the room shows through the scroll area too: the
    // window is shrunk to the room and scrolls to every part of the form. Made
    // larger than the form, it grows, its form with it (stretching controls
    // stretch), and the scroll bars go; made smaller, the form keeps its designed
    // size and the bars come back.
    void resizableFormLargerThanTheRoomScrolls_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QSize>("form");
        // (A dock on the left keeps these clear of the test platform's own corner.)
        QTest::newRow("wider than the screen") << QRect(48, 0, 1024, 768) << QSize(1251, 453);
        QTest::newRow("taller, twice the scale") << QRect(48, 0, 960, 540) << QSize(435, 595);
        QTest::newRow("both, panel on top") << QRect(48, 24, 800, 576) << QSize(993, 681);
    }
    void resizableFormLargerThanTheRoomScrolls() {
        QFETCH(QRect, area);
        QFETCH(QSize, form);
        FakeDesk w;
        w.area = area;
        w.frame = QMargins(1, 20, 1, 1);
        w.setFormSize(form.width(), form.height(), true);
        w.setMinimumSize(64, 64);
        w.setMaximumSize(32000, 32000);
        kit::build(w.content(), {kit::field("far", form.width() - 60, form.height() - 30, 60, 22),
                                 kit::field("wide", 10, 10, form.width() - 20, 22)});
        auto* wide = kit::find<QLineEdit>(&w, "wide");
        Stretch stretch(w.content(), wide);
        w.setGeometry(QRect(QPoint(300, 300), w.size()));
        w.show();
        QCoreApplication::processEvents();

        QVERIFY(w.scroller());
        QVERIFY2(area.contains(w.geometry().marginsAdded(*w.frame)),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(w.geometry().x())
                                .arg(w.geometry().y())
                                .arg(w.width())
                                .arg(w.height())));
        const QWidget* view = w.scroller()->viewport();
        QScrollBar* across = w.scroller()->horizontalScrollBar();
        QScrollBar* down = w.scroller()->verticalScrollBar();
        // The whole form and the scroll bar it needs where the room allows: a form
        // only too tall needs no bar along its bottom.
        const QSize room = area.size().shrunkBy(*w.frame);
        const bool tooWide = form.width() > room.width();
        const bool tooTall = form.height() > room.height();
        QCOMPARE(w.size(), (form + QSize(tooTall ? down->sizeHint().width() : 0,
                                         tooWide ? across->sizeHint().height() : 0))
                               .boundedTo(room));
        QCOMPARE(across->isVisible(), tooWide);
        QCOMPARE(down->isVisible(), tooTall);
        QCOMPARE(w.content()->size(), form);
        QCOMPARE(across->maximum(), std::max(0, form.width() - view->width()));
        QCOMPARE(down->maximum(), std::max(0, form.height() - view->height()));
        QCOMPARE(kit::find<QLineEdit>(&w, "far")->mapTo(w.content(), QPoint(0, 0)),
                 QPoint(form.width() - 60, form.height() - 30));

        w.resize(form + QSize(100, 80));
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), form + QSize(100, 80));
        QVERIFY(!across->isVisible());
        QVERIFY(!down->isVisible());
        QCOMPARE(w.content()->size(), form + QSize(100, 80));
        QCOMPARE(wide->width(), form.width() + 100 - 20);

        w.resize(form - QSize(50, 50));
        QCoreApplication::processEvents();
        QCOMPARE(w.content()->size(), form);
        QCOMPARE(wide->width(), form.width() - 20);
        QVERIFY(across->isVisible());
        QVERIFY(down->isVisible());
    }

    // A resizable window made smaller than its form, wherever it stands, shows the
    // form through scroll bars that reach every part of it, keeping the field being
    // typed in; grown back to the form's size it looks as it did, with no bars; made
    // larger, it grows and its stretching controls stretch.
    void windowMadeSmallerScrolls_data() {
        QTest::addColumn<QSize>("smaller");
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        QTest::newRow("narrower") << QSize(300, 330) << true << false;
        QTest::newRow("lower") << QSize(460, 200) << false << true;
        QTest::newRow("both") << QSize(300, 200) << true << true;
        QTest::newRow("very small") << QSize(80, 70) << true << true;
    }
    void windowMadeSmallerScrolls() {
        QFETCH(QSize, smaller);
        QFETCH(bool, across);
        QFETCH(bool, down);
        const QSize form(440, 310);
        FakeDesk w;  // no screen to fit to: only the user's size counts
        w.setFormSize(form.width(), form.height(), true);
        w.setMinimumSize(64, 64);
        w.setMaximumSize(32000, 32000);
        kit::build(w.content(), {kit::field("far", form.width() - 60, form.height() - 30, 60, 22),
                                 kit::field("wide", 10, 10, form.width() - 20, 22),
                                 kit::button("button", 10, 60, 80, 20, "Button")});
        auto* wide = kit::find<QLineEdit>(&w, "wide");
        Stretch stretch(w.content(), wide);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QApplication::setActiveWindow(&w);
        QCOMPARE(w.size(), form);
        QVERIFY(!w.scroller());
        // Compared with no focus anywhere: a focused field's cursor blinks.
        if (QWidget* focus = QApplication::focusWidget())
            focus->clearFocus();
        const QImage before = w.grab().toImage();
        wide->setFocus();
        QCOMPARE(QApplication::focusWidget(), wide);

        w.resize(smaller);
        QVERIFY(w.scroller());
        QCoreApplication::processEvents();
        QCOMPARE(w.size(), smaller);
        QScrollBar* h = w.scroller()->horizontalScrollBar();
        QScrollBar* v = w.scroller()->verticalScrollBar();
        QCOMPARE(h->isVisible(), across);
        QCOMPARE(v->isVisible(), down);
        // The form keeps its size where it scrolls and fills the view where it fits.
        const QWidget* view = w.scroller()->viewport();
        QCOMPARE(w.content()->size(), form.expandedTo(view->size()));
        QCOMPARE(wide->width(), w.content()->width() - 20);
        QCOMPARE(h->maximum(), std::max(0, form.width() - view->width()));
        QCOMPARE(v->maximum(), std::max(0, form.height() - view->height()));
        QCOMPARE(QApplication::focusWidget(), wide);
        wide->clearFocus();

        w.resize(form);
        QCoreApplication::processEvents();
        QVERIFY(!h->isVisible());
        QVERIFY(!v->isVisible());
        QCOMPARE(w.content()->size(), form);
        QVERIFY(w.grab().toImage() == before);

        w.resize(form + QSize(120, 50));
        QCoreApplication::processEvents();
        QCOMPARE(w.content()->size(), form + QSize(120, 50));
        QCOMPARE(wide->width(), form.width() + 120 - 20);
        QVERIFY(!h->isVisible());
        QVERIFY(!v->isVisible());
    }

    // A fixed-size window cannot be made smaller; a form that lays its controls out
    // by the content's size and gives the smallest content it shows whole at is
    // made no smaller than that: neither needs a scroll area.
    void windowsThatCannotBeMadeSmallerDoNotScroll() {
        FakeDesk fixed;
        fixed.setFormSize(300, 200);
        fixed.show();
        fixed.resize(100, 80);
        QCOMPARE(fixed.size(), QSize(300, 200));
        QVERIFY(!fixed.scroller());

        FakeDesk stretching;
        stretching.setFormSize(661, 317, true);
        stretching.content()->setMinimumSize(429, 200);
        stretching.content()->setMaximumSize(32000, 32000);
        stretching.show();
        stretching.resize(500, 250);
        QCoreApplication::processEvents();
        QCOMPARE(stretching.content()->size(), QSize(500, 250));
        stretching.resize(200, 150);
        QCoreApplication::processEvents();
        QCOMPARE(stretching.content()->size(), QSize(429, 200));
        QVERIFY(!stretching.scroller());
    }

    // What a button shows comes into view by the least distance; a part larger than
    // the view shows from its top-left corner; nothing moves where the part is in
    // view already or the window does not scroll.
    void bringIntoView() {
        FakeDesk w;
        w.setFormSize(1000, 800, true);
        w.setMaximumSize(32000, 32000);
        w.bringIntoView(QRect(900, 700, 50, 50));  // nothing to scroll yet
        w.show();
        w.resize(400, 300);
        QVERIFY(w.scroller());
        QCoreApplication::processEvents();
        QScrollBar* h = w.scroller()->horizontalScrollBar();
        QScrollBar* v = w.scroller()->verticalScrollBar();
        const QSize view = w.scroller()->viewport()->size();
        const auto at = [&] { return QPoint(h->value(), v->value()); };

        w.bringIntoView(QRect(10, 10, 50, 20));
        QCOMPARE(at(), QPoint(0, 0));
        w.bringIntoView(QRect(600, 500, 50, 20));
        QCOMPARE(at(), QPoint(650 - view.width(), 520 - view.height()));
        const QPoint moved = at();
        w.bringIntoView(QRect(620, 505, 20, 10));  // in view: nothing moves
        QCOMPARE(at(), moved);
        w.bringIntoView(QRect(10, 20, 50, 20));
        QCOMPARE(at(), QPoint(10, 20));
        w.bringIntoView(QRect(100, 400, 800, 90));  // wider than the view
        QCOMPARE(at(), QPoint(100, 490 - view.height()));
        w.bringIntoView(QRect(100, 400, 800, 90));
        QCOMPARE(at(), QPoint(100, 490 - view.height()));
    }

    // A page panel whose page a button changes comes into view as the button acts;
    // one whose page is changed from code leaves the view alone.
    void pageAButtonShowsComesIntoView() {
        FakeDesk w;
        w.setFormSize(600, 700, true);
        w.setMaximumSize(32000, 32000);
        kit::build(w.content(), {kit::button("show", 10, 10, 80, 20, "Show"),
                                 kit::pages("Pages", 300, 500, 200, 150, 2)});
        auto* pages = kit::find<QStackedWidget>(&w, "Pages");
        kit::onAction(&w, "show", [pages] { pages->setCurrentIndex(1 - pages->currentIndex()); });
        w.show();
        w.resize(400, 300);
        QCoreApplication::processEvents();
        QScrollBar* h = w.scroller()->horizontalScrollBar();
        QScrollBar* v = w.scroller()->verticalScrollBar();
        const QSize view = w.scroller()->viewport()->size();

        pages->setCurrentIndex(1);
        QCOMPARE(QPoint(h->value(), v->value()), QPoint(0, 0));
        kit::press(&w, "show");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(QPoint(h->value(), v->value()), QPoint(500 - view.width(), 650 - view.height()));
    }

    // A form that grows while shown keeps its frame on the screen: moved in where
    // the room allows, shown through a scroll area where it does not.
    void growingFormStaysOnTheScreen() {
        FakeDesk w;
        w.area = QRect(0, 0, 1280, 1024);
        w.frame = QMargins(1, 20, 1, 1);
        w.setFormSize(644, 599);
        w.setGeometry(QRect(QPoint(601, 120), w.size()));
        w.show();
        QCOMPARE(w.geometry().topLeft(), QPoint(601, 120));
        w.setFormSize(886, 599);
        QCOMPARE(w.geometry().marginsAdded(*w.frame), QRect(392, 100, 888, 620));
        QVERIFY(!w.scroller());

        w.area = QRect(0, 0, 800, 600);
        w.setFormSize(644, 560);
        QVERIFY(w.area.contains(w.geometry().marginsAdded(*w.frame)));
        w.setFormSize(886, 599);
        QVERIFY(w.scroller());
        QCOMPARE(w.content()->size(), QSize(886, 599));
        QVERIFY(w.area.contains(w.geometry().marginsAdded(*w.frame)));
        w.setFormSize(644, 599);
        QCOMPARE(w.content()->size(), QSize(644, 599));
        QCOMPARE(w.width(), 644 + w.scroller()->verticalScrollBar()->sizeHint().width());
        QVERIFY(w.area.contains(w.geometry().marginsAdded(*w.frame)));
    }
};

KELVARA_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
