// Every control of every registered window and of every page of its page panels
// can be brought into view on a small screen: it lies in the part of the window on
// the screen, or the window's scroll area can scroll it there. Windows come from
// the registry and pages from each window's page panels, so windows and pages
// added later are checked without a change here.
//
// The screen is the offscreen platform's, made as KELVARA_TEST_SCREEN says
// ("800x600" unless set; QT_SCALE_FACTOR divides it). Run by hand with
// QT_QPA_PLATFORM=xcb in a display with a window manager, it checks the windows
// where that window manager puts them, in their real frames.

#include <QAbstractScrollArea>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryFile>
#include <QWindow>

#include <functional>
#include <memory>

#include "kit/forms.h"
#include "kit/window.h"
#include "sets/frame/setwindow.h"
#include "support/appfixture.h"
#include "support/panels.h"
#include "support/testmain.h"

namespace {

// The offscreen platform with one screen of the size asked, described in a
// configuration file that lives as long as the test; or the platform already set
// when it is a real one.
QByteArray platform() {
    const QByteArray set = qgetenv("QT_QPA_PLATFORM");
    if (!set.isEmpty() && !set.startsWith("offscreen"))
        return set;
    const QString asked = qEnvironmentVariable("KELVARA_TEST_SCREEN", QStringLiteral("800x600"));
    const QStringList wh = asked.split(QLatin1Char('x'));
    const int width = wh.value(0).toInt();
    const int height = wh.value(1).toInt();
    if (wh.size() != 2 || width < 100 || height < 100)
        qFatal("KELVARA_TEST_SCREEN: not a screen size: %s", qPrintable(asked));
    static std::unique_ptr<QTemporaryFile> file;
    file = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/screen-XXXXXX"));
    const QJsonObject screen{{"name", "small"},      {"x", 0},           {"y", 0},
                             {"width", width},       {"height", height}, {"logicalDpi", 96},
                             {"logicalBaseDpi", 96}, {"dpr", 1}};
    const QJsonObject config{{"screens", QJsonArray{screen}}};
    if (!file->open() || file->write(QJsonDocument(config).toJson()) < 0 || !file->flush())
        qFatal("cannot write the screen configuration");
    return "offscreen:configfile=" + QFile::encodeName(file->fileName());
}

bool realDisplay() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Shows the window and lets it settle where it will stay: under a window manager,
// once it is mapped in its frame and fitted to it.
void showSettled(kit::Window* w) {
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (realDisplay()) {
        // A window manager that draws no frame reports none.
        if (!QTest::qWaitFor([w] { return !w->windowHandle()->frameMargins().isNull(); }, 2000))
            qInfo("%s: no frame reported", qPrintable(w->objectName()));
        QTest::qWait(300);
    }
    QCoreApplication::processEvents();
}

// One axis of a control's reach: its span [from, to) of the form, the span seen on
// the screen at scroll 0 and how far the view scrolls. A control no larger than
// the view must be seen whole at some scroll; a larger one, each of its ends.
bool reaches(int from, int to, int seenFrom, int seenTo, int scroll) {
    const auto some = [scroll](int lo, int hi) { return std::max(lo, 0) <= std::min(hi, scroll); };
    if (to - from <= seenTo - seenFrom)
        return some(to - seenTo, from - seenFrom);
    return some(from - seenTo + 1, from - seenFrom) && some(to - seenTo, to - 1 - seenFrom);
}

bool isControl(const QWidget* c) {
    const QString name = c->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || name.contains(QLatin1Char('#')))
        return false;
    for (const QWidget* p = c; p; p = p->parentWidget())
        if (qobject_cast<const QMenuBar*>(p))
            return false;
    return true;
}

struct Reach {
    QStringList lost;  // window/control at x,y wxh
    int unseen = 0;    // of them, those no part of which can be seen
    int checked = 0;
};

// Checks the controls now shown under `root` against what of the window is on the
// screen; each control once.
void check(kit::Window* w, QWidget* root, QSet<QWidget*>& done, Reach& reach) {
    QWidget* form = w->content();
    QScrollArea* scroller = w->scroller();
    const QRect available = w->screen()->availableGeometry();
    // What of the form is seen at scroll 0, in the form's coordinates (the form
    // lies at the view's top-left corner then), and how far the view scrolls.
    QWidget* view = scroller ? scroller->viewport() : form;
    QRect seen =
        view->rect().intersected(QRect(view->mapFromGlobal(available.topLeft()), available.size()));
    seen = seen.intersected(form->rect());
    const int scrollX = scroller ? scroller->horizontalScrollBar()->maximum() : 0;
    const int scrollY = scroller ? scroller->verticalScrollBar()->maximum() : 0;
    // The form as designed: a part of a control beyond it is never shown, on any
    // screen.
    const QRect designed(QPoint(0, 0), w->formSize());
    for (QWidget* c : root->findChildren<QWidget*>()) {
        if (done.contains(c) || !isControl(c) || !c->isVisibleTo(w) || c->size().isEmpty())
            continue;
        done.insert(c);
        const QRect r = QRect(c->mapTo(form, QPoint(0, 0)), c->size()).intersected(designed);
        if (r.isEmpty())
            continue;
        ++reach.checked;
        if (!seen.isEmpty() &&
            reaches(r.left(), r.left() + r.width(), seen.left(), seen.left() + seen.width(),
                    scrollX) &&
            reaches(r.top(), r.top() + r.height(), seen.top(), seen.top() + seen.height(), scrollY))
            continue;
        if (!seen.adjusted(0, 0, scrollX, scrollY).intersects(r))
            ++reach.unseen;
        reach.lost << QStringLiteral("%1/%2 at %3,%4 %5x%6")
                          .arg(w->objectName(), c->objectName())
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height());
    }
}

// Whether the part of the form (in its coordinates) is in view: whole, or where it
// is larger than the view, from its start.
bool inView(kit::Window* w, const QRect& part) {
    QScrollArea* scroller = w->scroller();
    if (!scroller)
        return QRect(QPoint(0, 0), w->content()->size()).contains(part);
    const QRect seen(
        QPoint(scroller->horizontalScrollBar()->value(), scroller->verticalScrollBar()->value()),
        scroller->viewport()->size());
    const auto axis = [](int from, int length, int seenFrom, int seenLength) {
        return length > seenLength ? from == seenFrom
                                   : from >= seenFrom && from + length <= seenFrom + seenLength;
    };
    return axis(part.left(), part.width(), seen.left(), seen.width()) &&
           axis(part.top(), part.height(), seen.top(), seen.height());
}

QRect placeOf(kit::Window* w, const QString& name) {
    const auto* c = kit::find<QWidget>(w, name);
    return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size());
}

QPoint scrolled(kit::Window* w) {
    QScrollArea* s = w->scroller();
    return s ? QPoint(s->horizontalScrollBar()->value(), s->verticalScrollBar()->value())
             : QPoint();
}

void scrollTo(kit::Window* w, QPoint at) {
    if (QScrollArea* s = w->scroller()) {
        s->horizontalScrollBar()->setValue(at.x());
        s->verticalScrollBar()->setValue(at.y());
    }
}

Reach reachOf(kit::Window* w) {
    Reach reach;
    QSet<QWidget*> done;
    kelvaratest::forEachPage(w, [&](QWidget* page) { check(w, page, done, reach); });
    check(w, w->content(), done, reach);
    return reach;
}

}  // namespace

class TestReach : public QObject {
    Q_OBJECT
    // Every registered window shown, then given `made` (a size, say): each of its
    // controls is in view or within reach of its scroll bars.
    void checkEveryWindow(const std::function<void(kit::Window*)>& made) {
        QStringList lost;
        int checked = 0;
        for (const QString& name : kit::registeredWindows()) {
            kit::Window* w = kit::window(name);
            if (!w)
                continue;
            showSettled(w);
            if (made)
                made(w);
            const Reach reach = reachOf(w);
            checked += reach.checked;
            if (!reach.lost.isEmpty())
                qInfo("%s (%s, form %dx%d, window %dx%d%s): %d out of reach, %d of them unseen",
                      qPrintable(name), qPrintable(w->windowTitle()), w->formSize().width(),
                      w->formSize().height(), w->width(), w->height(),
                      w->scroller() ? ", scrolled" : "", int(reach.lost.size()), reach.unseen);
            lost += reach.lost;
        }
        for (const QString& l : lost)
            qWarning("out of reach: %s", qPrintable(l));
        qInfo("%d controls checked", checked);
        QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 of %2 controls cannot be reached")
                                                .arg(lost.size())
                                                .arg(checked)));
    }

  private slots:
    void initTestCase() {
        kelvaratest::startApp();
        const QScreen* s = QGuiApplication::primaryScreen();
        qInfo("screen %dx%d, available %dx%d", s->geometry().width(), s->geometry().height(),
              s->availableGeometry().width(), s->availableGeometry().height());
    }
    void cleanupTestCase() { kelvaratest::stopApp(); }

    void everyControlCanBeReached() { checkEveryWindow({}); }

    // "?" shows its formula in the formula panel at the foot of the set window: on a
    // screen too small for the window, the formula (its form, the button that
    // toggles it, its name and description) comes into view as "?" acts, and so
    // does the numerical form as "Show Numerical Form" acts; where they are in view
    // already, nothing scrolls.
    void whatQuestionMarkShowsComesIntoView_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("button");  // empty: the set's first formula
        QTest::newRow("Set One") << QStringLiteral("mainwindow1") << QString();
        QTest::newRow("Set One, Kinetic Energy")
            << QStringLiteral("mainwindow1") << QStringLiteral("PushButton46");
        QTest::newRow("Set Two") << QStringLiteral("mainwindow2") << QString();
        QTest::newRow("Set Three") << QStringLiteral("mainwindow3") << QString();
    }
    void whatQuestionMarkShowsComesIntoView() {
        QFETCH(QString, set);
        QFETCH(QString, button);
        auto* w = kit::window<sets::SetWindow>(set);
        QVERIFY(w);
        showSettled(w);
        if (button.isEmpty())
            button = w->table().formulaButton(1, true);
        const QRect formula = placeOf(w, QStringLiteral("PagePanel2")) |
                              placeOf(w, QStringLiteral("PushButton156")) |
                              placeOf(w, QStringLiteral("formulanamedisplay")) |
                              placeOf(w, QStringLiteral("formuladescription"));
        qInfo("%s: window %dx%d%s", qPrintable(set), w->width(), w->height(),
              w->scroller() ? ", scrolled" : "");

        scrollTo(w, QPoint(0, 0));
        kit::press(w, button);
        QVERIFY2(
            inView(w, formula),
            qPrintable(
                QStringLiteral("scrolled to %1,%2").arg(scrolled(w).x()).arg(scrolled(w).y())));
        // In view already: a second "?" and the form's toggle move nothing.
        const QPoint at = scrolled(w);
        kit::press(w, button);
        QCOMPARE(scrolled(w), at);
        kit::press(w, QStringLiteral("PushButton156"));
        QCOMPARE(scrolled(w), at);
        kit::press(w, QStringLiteral("PushButton156"));
        // From the other end of the form too.
        if (QScrollArea* s = w->scroller()) {
            scrollTo(w, QPoint(0, s->verticalScrollBar()->maximum()));
            if (inView(w, formula)) {
                const QPoint bottom = scrolled(w);
                kit::press(w, button);
                QCOMPARE(scrolled(w), bottom);
            }
        }

        // The numerical form shown from the top of the form.
        scrollTo(w, QPoint(0, 0));
        kit::press(w, QStringLiteral("PushButton156"));
        QVERIFY(inView(w, placeOf(w, QStringLiteral("PagePanel2"))));
        kit::press(w, QStringLiteral("PushButton156"));
    }

    // Every window made smaller than its form, as a user drags its corner to put it
    // beside another, keeps every control within reach of its scroll bars, down to
    // the smallest size it accepts.
    void everyControlCanBeReachedInASmallerWindow_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("600x300") << QSize(600, 300);
        QTest::newRow("200x150") << QSize(200, 150);
    }
    void everyControlCanBeReachedInASmallerWindow() {
        QFETCH(QSize, size);
        checkEveryWindow([size](kit::Window* w) {
            w->resize(size);  // as far as the window accepts it
            QCoreApplication::processEvents();
            if (realDisplay())
                QTest::qWait(300);
        });
    }

    // A resizable window shown through its scroll area still grows: made larger
    // than its form, it shows no scroll bars and its form fills it, so that its
    // stretching controls stretch.
    void scrolledWindowsStillGrow() {
        int grown = 0;
        for (kit::Window* w : kit::existingWindows()) {
            QScrollArea* scroller = w->scroller();
            if (!w->isVisible() || !scroller || !scroller->widgetResizable())
                continue;
            const int bar = w->menuWidget() ? w->menuWidget()->height() : 0;
            const QSize larger = w->formSize() + QSize(40, 40 + bar);
            w->resize(larger.boundedTo(w->maximumSize()));
            QTRY_COMPARE(w->size(), larger.boundedTo(w->maximumSize()));
            QCoreApplication::processEvents();
            const QString name = w->objectName();
            QVERIFY2(!scroller->horizontalScrollBar()->isVisible() &&
                         !scroller->verticalScrollBar()->isVisible(),
                     qPrintable(name));
            QCOMPARE(w->content()->size(), scroller->viewport()->size());
            QVERIFY2(w->content()->width() >= w->formSize().width() &&
                         w->content()->height() >= w->formSize().height(),
                     qPrintable(name));
            ++grown;
        }
        qInfo("%d scrolled resizable windows grown", grown);
    }
};

KELVARA_TEST_MAIN_ON(TestReach, platform())
#include "tst_reach.moc"
