// A long random sequence of ordinary user actions over every window the program
// knows and every page of the sets' page panels: typing anything into any field,
// clicking, dragging and right-clicking anything, pressing keys, choosing menu
// items and pop-up rows, answering message boxes and file dialogs, changing the
// rounding and Auto-Input, opening, closing and resizing windows. Links go to a
// sink, quitting is swallowed. After every action the program
// must still be running, must have come back within a bound, must show no raw
// text of a non-finite value, must have looked up no control that does not exist,
// and the preferences file must hold seven valid bytes.
//
// Windows are found through the window registry and pages through each window's
// page panel, so windows and pages added later are covered without a change here.
//
// Every choice depends on the seed alone: windows are taken in the order of their
// names, the program's timers and Qt's own animations (a toolbar that unfolds)
// run on held clocks that each action moves on by the same step, fades end and
// long texts are laid out whole with the action, and a pop-up menu with a loop of
// its own is answered as soon as that loop turns. So KELVARA_MONKEY_SEED replays
// a run action by action (the seed is printed when a run fails);
// KELVARA_MONKEY_ACTIONS runs longer; KELVARA_MONKEY_LOG=1 prints every action.

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVariantAnimation>

#include <pthread.h>
#include <time.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>
#include <thread>

#include "app/fadewindow.h"
#include "app/preferences.h"
#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/settings.h"
#include "kit/timer.h"
#include "kit/window.h"
#include "support/appfixture.h"
#include "support/recorder.h"
#include "support/sandbox.h"
#include "support/testmain.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define KELVARA_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define KELVARA_MONKEY_SANITIZED 1
#endif
#endif

namespace {

constexpr quint64 kDefaultSeed = 20261217;
// The build gives the default run's length (ctest's time-out depends on it too).
constexpr int kDefaultActions = KELVARA_MONKEY_DEFAULT_ACTIONS;
// How far the program's timers move on with each action.
constexpr int kStepMs = 20;
// The in-process replay check runs this many actions twice.
constexpr int kReplayActions = 1000;
// An action (with the events it causes) that works longer than this is a hang. The
// work is the main thread's processor time, which a busy machine does not stretch.
constexpr int kBoundMs = 2000;
// Starting the program again (after the monkey closed every window) is start-up,
// which the start-up benchmark measures; here it only must not hang.
constexpr int kStartBoundMs = 10000;
// An action that waits longer than this by the wall clock, working or not, is stuck
// (far above what a loaded machine's disk takes to sync the preferences file).
constexpr int kWaitBoundMs = 60000;

// What the monkey types: numbers of every shape, nothing, words, the texts of
// non-finite values in capitals (lower case ones would be found by the check),
// very long digit runs, Unicode, line breaks and tabs.
QStringList texts() {
    static const QStringList list = [] {
        QStringList t{QStringLiteral("0"),
                      QStringLiteral("-0"),
                      QStringLiteral("1"),
                      QStringLiteral("2.5"),
                      QStringLiteral("-7"),
                      QStringLiteral("360"),
                      QStringLiteral("1e308"),
                      QStringLiteral("-1e308"),
                      QStringLiteral("1e400"),
                      QStringLiteral("-1e-320"),
                      QStringLiteral("1e-300"),
                      QStringLiteral(".5"),
                      QStringLiteral("5."),
                      QStringLiteral("1e"),
                      QStringLiteral("+-3"),
                      QStringLiteral(""),
                      QStringLiteral(" "),
                      QStringLiteral("abc"),
                      QStringLiteral("Hello World"),
                      QStringLiteral("12abc"),
                      QStringLiteral("INF"),
                      QStringLiteral("-INF"),
                      QStringLiteral("NAN"),
                      QStringLiteral("NAN(000)"),
                      QStringLiteral("0x1F"),
                      QStringLiteral("1,5"),
                      QStringLiteral("9999999999999999999999"),
                      QStringLiteral("2147483648"),
                      QStringLiteral("1e19"),
                      QStringLiteral("-1e19"),
                      QStringLiteral("4.9e-324"),
                      QStringLiteral("1.7976931348623157e308"),
                      QStringLiteral("1e-400"),
                      QStringLiteral("1e99999999999"),
                      QStringLiteral("-"),
                      QStringLiteral("\u22125"),
                      QStringLiteral("-2147483649"),
                      QString(10000, QLatin1Char('9')),
                      QStringLiteral("0.") + QString(5000, QLatin1Char('0')) + QStringLiteral("1"),
                      QStringLiteral("\u03c0\u00b2 \u221a\u221e \u00b5\u03a9 \u65e5\u672c"),
                      QStringLiteral("\U0001F600"),
                      QStringLiteral("1\r2"),
                      QStringLiteral("3\t4"),
                      QStringLiteral("5\r\n\t6"),
                      QStringLiteral("%1 %s %n"),
                      QStringLiteral("<b>bold</b>")};
        return t;
    }();
    return list;
}

// ---- what a crash or a hang prints -------------------------------------------

// The current action, kept in a fixed buffer so that a signal handler or the
// watchdog can print it without allocating.
char g_current[1024];
std::atomic<qint64> g_actionStart{0};      // steady-clock ms; 0 between actions
std::atomic<qint64> g_actionWorkStart{0};  // the main thread's processor ms then
std::atomic<int> g_boundMs{kBoundMs};
clockid_t g_mainThreadClock = CLOCK_THREAD_CPUTIME_ID;
std::atomic<bool> g_stopWatchdog{false};

qint64 nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The main thread's processor time in ms (its clock is set before the watchdog runs).
qint64 mainThreadWorkMs() {
    timespec t{};
    clock_gettime(g_mainThreadClock, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Marks the start of an action (or 0 its end) for the watchdog.
void startWatch(bool starting) {
    if (!starting) {
        g_actionStart = 0;
        return;
    }
    g_actionWorkStart = mainThreadWorkMs();
    g_actionStart = nowMs();
}

void writeCurrent(const char* what) {
    const ssize_t a = ::write(STDERR_FILENO, what, std::strlen(what));
    const ssize_t b = ::write(STDERR_FILENO, g_current, std::strlen(g_current));
    const ssize_t c = ::write(STDERR_FILENO, "\n", 1);
    Q_UNUSED(a);
    Q_UNUSED(b);
    Q_UNUSED(c);
}

struct sigaction g_previous[32];

void onFatalSignal(int sig) {
    writeCurrent("\nmonkey: fatal signal during ");
    sigaction(sig, &g_previous[sig], nullptr);
    raise(sig);
}

#ifdef KELVARA_MONKEY_SANITIZED
void onSanitizerDeath() {
    writeCurrent("\nmonkey: sanitizer report during ");
}
#endif

void installCrashReport() {
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) {
        struct sigaction sa {};
        sa.sa_handler = onFatalSignal;
        sigemptyset(&sa.sa_mask);
        sigaction(sig, &sa, &g_previous[sig]);
    }
#ifdef KELVARA_MONKEY_SANITIZED
    __sanitizer_set_death_callback(onSanitizerDeath);
#endif
}

void watchdog() {
    while (!g_stopWatchdog.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const qint64 started = g_actionStart.load();
        if (started == 0)
            continue;
        const int bound = g_boundMs.load();
        const qint64 worked = mainThreadWorkMs() - g_actionWorkStart.load();
        const qint64 waited = nowMs() - started;
        if (worked > bound || waited > kWaitBoundMs) {
            char what[160];
            std::snprintf(what, sizeof what,
                          "\nmonkey: no return within %d ms of work or %d ms in all (%lld ms of "
                          "work, %lld ms in all) from ",
                          bound, kWaitBoundMs, static_cast<long long>(worked),
                          static_cast<long long>(waited));
            writeCurrent(what);
            std::abort();
        }
    }
}

// ---- messages ------------------------------------------------------------------

QtMessageHandler g_testHandler = nullptr;
// The warnings of a lookup by a name no control has (a page built without its
// controls, or a wrong name), since the last check.
QStringList g_missingControls;

bool isMissingControl(const QString& text) {
    return text.startsWith(QLatin1String("kit: no field ")) ||
           text.startsWith(QLatin1String("kit: no control "));
}

void monkeyMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The offscreen platform says, once per pop-up or raise, what it cannot do.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (type == QtWarningMsg && isMissingControl(text))
        g_missingControls << text;
    g_testHandler(type, context, text);
}

// The missing controls looked up since the last call, each on a line; empty when none.
QString takeMissingControls() {
    const QString found = g_missingControls.join(QLatin1Char('\n'));
    g_missingControls.clear();
    return found;
}

// ---- the program's state -------------------------------------------------------

quint64 envNumber(const char* name, quint64 fallback) {
    bool ok = false;
    const quint64 v = qEnvironmentVariable(name).toULongLong(&ok, 0);
    return ok ? v : fallback;
}

// Qt Test stops a test function after 5 minutes, a limit it reads before the first
// one runs. A run asked for more actions than the default may take longer: the
// limit grows with the count (each action has its own bound, the watchdog's).
const bool g_functionTimeoutLifted = [] {
    const quint64 actions = envNumber("KELVARA_MONKEY_ACTIONS", kDefaultActions);
    if (actions <= quint64(kDefaultActions) || qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        return false;
    const quint64 ms = std::min<quint64>(actions * kBoundMs + 300000, INT_MAX);
    qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(ms));
    return true;
}();

QList<kit::Window*> visibleWindows() {
    QList<kit::Window*> out;
    for (kit::Window* w : kit::existingWindows())
        if (w->isVisible())
            out << w;
    return out;
}

// A typed text as the log shows it: short, on one line.
QString oneLine(const QString& text) {
    QString out = text.left(40);
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    out.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    out.replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return out;
}

QString describe(const QWidget* w) {
    if (!w)
        return QStringLiteral("(gone)");
    const QWidget* top = w->window();
    QString what = top->objectName() + QLatin1Char('/') + w->objectName() + QLatin1Char(' ') +
                   QString::fromLatin1(w->metaObject()->className());
    // A toolbar's buttons have no names of their own; their items do, and a log
    // that tells them apart shows a replay parting where it parts.
    if (auto* b = qobject_cast<const QToolButton*>(w); b && w->objectName().isEmpty())
        if (const QAction* a = b->defaultAction())
            what += QStringLiteral(" (") +
                    (a->objectName().isEmpty() ? a->text() : a->objectName()) + QLatin1Char(')');
    return what;
}

// The lower-case texts our number module never writes ("nan", "-nan", "inf"),
// as whole words, so "Information" or "infrared" are not taken for them.
const QRegularExpression& rawNonFinite() {
    static const QRegularExpression re(QStringLiteral("(?<![A-Za-z])-?(nan|inf)(?![A-Za-z])"));
    return re;
}

QString shownText(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w))
        return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w))
        return p->toPlainText();
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return {};
}

// A field or label (of any window that exists) showing a raw non-finite value.
QString findRawNonFinite() {
    for (kit::Window* win : kit::existingWindows()) {
        for (QWidget* w : win->findChildren<QWidget*>()) {
            const QString text = shownText(w);
            if ((text.contains(QLatin1String("nan")) || text.contains(QLatin1String("inf"))) &&
                rawNonFinite().match(text).hasMatch())
                return describe(w) + QStringLiteral(" shows \"") + text.left(200) +
                       QLatin1Char('"');
        }
    }
    return {};
}

// The preferences file, once written, is seven bytes, each 0 or 1 (the first
// start leaves it empty).
QString preferencesProblem(bool& written) {
    const QByteArray bytes = kelvaratest::readPreferencesFile();
    if (bytes.isEmpty())
        return written ? QStringLiteral("the preferences file was emptied") : QString();
    written = true;
    if (bytes.size() != 7)
        return QStringLiteral("the preferences file holds %1 bytes").arg(bytes.size());
    for (char b : bytes)
        if (b != 0 && b != 1)
            return QStringLiteral("the preferences file holds the byte %1").arg(int(b));
    return {};
}

// ---- the monkey ------------------------------------------------------------------

class Monkey {
  public:
    explicit Monkey(quint64 seed) : rng_(seed) {}

    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    template <class T>
    T pickOf(const QList<T>& list) {
        return list.at(pick(int(list.size())));
    }

    // Runs one action. Each action names itself (begin) before it runs, so that a
    // crash or hang inside it is reported with its name.
    void step(int index, quint64 seed) {
        index_ = index;
        seed_ = seed;
        QList<kit::Window*> shown = visibleWindows();
        if (shown.isEmpty()) {
            // Every window is closed: the user starts the program again.
            begin(QStringLiteral("start the program again"));
            g_boundMs = kStartBoundMs;
            kelvaratest::startApp();
            return;
        }
        if (QMenu* popup = openPopup(); popup && chance(0.8)) {
            answerPopup(popup, true);
            return;
        }
        const int roll = pick(100);
        if (roll < 4)
            openWindow();
        else if (roll < 7)
            closeWindow(shown);
        else if (roll < 13)
            chooseMenuItem(shown);
        else if (roll < 19)
            switchPage();
        else if (roll < 22)
            changePreferences();
        else if (roll < 23)
            resizeWindow(pickOf(shown));
        else if (roll < 26)
            pressKey(pickOf(shown));
        else
            useControl(pickOf(shown));
    }

    void begin(const QString& what) {
        const QByteArray text = QStringLiteral("action %1 (seed %2): %3")
                                    .arg(index_)
                                    .arg(seed_)
                                    .arg(what.left(300))
                                    .toUtf8();
        qsizetype n = std::min<qsizetype>(text.size(), sizeof(g_current) - 1);
        std::memcpy(g_current, text.constData(), size_t(n));
        g_current[n] = 0;
        note(text);
    }

    // Adds a line to the action log (its hash, and the lines when kept) without
    // making it the current action.
    void note(const QByteArray& line) {
        logHash_.addData(line);
        logHash_.addData("\n");
        if (keepLog_)
            logLines_ << QString::fromUtf8(line);
        if (log_)
            fprintf(stderr, "%s\n", line.constData());
    }
    void keepLog() { keepLog_ = true; }
    QStringList logLines() const { return logLines_; }
    QByteArray logHash() const { return logHash_.result().toHex(); }

    QString current() const { return QString::fromUtf8(g_current); }

    // Answers every request of the dialogs seam as a user might: any button of a
    // question; file dialogs cancelled, or answered with a file of the monkey's
    // folder (one saved before, an empty one, one of random bytes, a long digit
    // run, one that does not exist, a folder, a path under a file). Nothing is
    // ever printed.
    kit::DialogAnswer answer(const kit::DialogRequest& request) {
        ++dialogsAnswered;
        kit::DialogAnswer a;
        switch (request.type) {
            case kit::DialogRequest::Type::Question:
                a.button = pick(std::max<int>(1, int(request.buttons.size())));
                break;
            case kit::DialogRequest::Type::OpenFile:
            case kit::DialogRequest::Type::SaveFile:
                a.path = chance(0.3) ? QString() : pickOf(filePaths(request.type));
                break;
            case kit::DialogRequest::Type::Print:
            case kit::DialogRequest::Type::PageSetup:
                a.accepted = false;
                break;
            default:
                break;
        }
        return a;
    }

    void setFolder(const QString& folder) {
        folder_ = folder;
        const auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(folder_ + QLatin1Char('/') + name);
            if (f.open(QIODevice::WriteOnly))
                f.write(bytes);
        };
        write(QStringLiteral("empty"), {});
        QByteArray noise(4096, 0);
        for (char& c : noise)
            c = char(pick(256));
        write(QStringLiteral("noise"), noise);
        write(QStringLiteral("digits"), QByteArray(100000, '7'));
        write(QStringLiteral("afile"), "x");
        QDir(folder_).mkdir(QStringLiteral("afolder"));
    }

    void setLog(bool on) { log_ = on; }

    QSet<QString> windowsSeen, pagesSeen, controlsUsed;
    int dialogsAnswered = 0;

    // The pop-up menu keys go to: the one opened last.
    static QMenu* openPopup() {
        auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return m && m->isVisible() ? m : nullptr;
    }

    // Chooses a row of an open pop-up menu as the keyboard does (the row made
    // current, then Return), or dismisses it. Works for menus that run a loop of
    // their own too.
    void answerPopup(QMenu* popup, bool announce) {
        QList<QAction*> rows;
        for (QAction* a : popup->actions())
            if (!a->isSeparator() && a->isEnabled() && a->isVisible() && !a->menu())
                rows << a;
        if (rows.isEmpty() || chance(0.15)) {
            const QString what = QStringLiteral("dismiss pop-up ") + popup->objectName();
            if (announce)
                begin(what);
            else
                note("  inside it: " + what.toUtf8());
            popup->hide();
            return;
        }
        QAction* row = pickOf(rows);
        const QString what =
            QStringLiteral("choose pop-up row \"%1\" of %2").arg(row->text(), popup->objectName());
        if (announce)
            begin(what);
        else
            note("  inside it: " + what.toUtf8());
        QPointer<QMenu> menu = popup;
        menu->setActiveAction(row);
        QTest::keyClick(menu, Qt::Key_Return);
        if (menu && menu->isVisible())
            menu->hide();
    }

  private:
    QStringList filePaths(kit::DialogRequest::Type type) {
        const QString base = folder_ + QLatin1Char('/');
        QStringList paths{
            base + QStringLiteral("saved%1.txt").arg(pick(4)), base + QStringLiteral("afolder"),
            base + QStringLiteral("afile/under a file.txt"), base + QStringLiteral("missing.txt")};
        if (type == kit::DialogRequest::Type::OpenFile)
            paths << base + QStringLiteral("empty") << base + QStringLiteral("noise")
                  << base + QStringLiteral("digits");
        return paths;
    }

    // A key pressed with no control in the way: the window's own keys.
    void pressKey(kit::Window* w) {
        const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Space,
                                Qt::Key_Tab,    Qt::Key_Left,      Qt::Key_Up,     Qt::Key_0,
                                Qt::Key_5,      Qt::Key_Period,    Qt::Key_Minus,  Qt::Key_A,
                                Qt::Key_E,      Qt::Key_Backspace, Qt::Key_Delete};
        const Qt::Key key = keys[pick(int(std::size(keys)))];
        begin(QStringLiteral("press key %1 on %2").arg(int(key), 0, 16).arg(w->objectName()));
        kit::setFrontWindowOverride(w);
        QTest::keyClick(w, key);
    }

    // Windows of a fixed size keep it; the others take any size.
    void resizeWindow(kit::Window* w) {
        const QSize size(pick(1400), pick(1000));
        begin(QStringLiteral("resize %1 to %2x%3")
                  .arg(w->objectName())
                  .arg(size.width())
                  .arg(size.height()));
        w->resize(size);
    }

    void openWindow() {
        const QString name = pickOf(kit::registeredWindows());
        begin(QStringLiteral("open window ") + name);
        windowsSeen.insert(name);
        if (QPointer<kit::Window> w = kit::window(name)) {
            if (w && !w->isVisible() && chance(0.7))
                w->show();
        }
    }

    void closeWindow(const QList<kit::Window*>& shown) {
        QPointer<kit::Window> w = pickOf(shown);
        begin(QStringLiteral("close window ") + w->objectName());
        if (chance(0.3)) {
            kit::setFrontWindowOverride(w);
            dispatch(QStringLiteral("FileCloseWindow"));
        } else {
            w->close();
        }
    }

    void dispatch(const QString& item) {
        kit::updateMenuEnabling();
        QAction* a = kit::MenuBar::instance()->item(item);
        if (a && a->isEnabled())
            a->trigger();
    }

    void chooseMenuItem(const QList<kit::Window*>& shown) {
        auto* bar = kit::MenuBar::instance();
        QStringList names;
        for (const QString& name : bar->itemNames()) {
            QAction* a = bar->item(name);
            if (!a || a->isSeparator() || a->menu() || bar->role(name) == kit::MenuRole::Quit)
                continue;
            names << name;
        }
        if (names.isEmpty())
            return;
        QPointer<kit::Window> front = pickOf(shown);
        const QString name = pickOf(names);
        begin(QStringLiteral("menu item %1 with %2 in front").arg(name, front->objectName()));
        kit::setFrontWindowOverride(front);
        dispatch(name);
    }

    void switchPage() {
        QList<QPair<kit::Window*, QStackedWidget*>> panels;
        for (kit::Window* w : kit::existingWindows())
            if (auto* p = w->findChild<QStackedWidget*>(QStringLiteral("PagePanel1")))
                panels.append({w, p});
        if (panels.isEmpty())
            return;
        auto [w, panel] = pickOf(panels);
        const int page = pick(panel->count());
        QPointer<kit::Window> win = w;
        begin(QStringLiteral("show page %1 of %2").arg(page).arg(w->objectName()));
        pagesSeen.insert(w->objectName() + QLatin1Char('#') + QString::number(page));
        panel->setCurrentIndex(page);
        if (win && !win->isVisible())
            win->show();
    }

    void changePreferences() {
        kit::Window* prefs = kit::window(QStringLiteral("preferences"));
        if (!prefs)
            return;
        const int which = pick(6);
        if (which < 4) {
            const QString name = QLatin1String(app::kOptionNames[size_t(which)]);
            begin(QStringLiteral("choose rounding ") + name);
            if (auto* b = prefs->findChild<QAbstractButton*>(name))
                b->click();
        } else if (which == 4) {
            // Auto-Input has no visible control: the preferences file sets it.
            begin(QStringLiteral("toggle Auto-Input"));
            if (auto* b = prefs->findChild<QAbstractButton*>(QStringLiteral("CheckBox2")))
                b->setChecked(!b->isChecked());
        } else {
            begin(QStringLiteral("close the preferences (saves them)"));
            if (auto* b = prefs->findChild<QAbstractButton*>(QStringLiteral("PushButton1")))
                b->click();
        }
    }

    // Visible, enabled controls of the window's own (the menu bar's inner buttons
    // are Qt's; the menu items are chosen through the menu module).
    static bool usable(const QWidget* w) {
        if (!w->isVisible() || !w->isEnabled() || w->width() <= 0 || w->height() <= 0)
            return false;
        for (const QWidget* p = w; p; p = p->parentWidget())
            if (qobject_cast<const QMenuBar*>(p))
                return false;
        return true;
    }

    void useControl(kit::Window* win) {
        // Grouped by what a user does with them, so that typing and pressing
        // buttons stay frequent on windows with many pictures and captions.
        QList<QPointer<QWidget>> typed, pressed, chosen, pointed;
        for (QWidget* w : win->findChildren<QWidget*>()) {
            if (!usable(w))
                continue;
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
                qobject_cast<QPlainTextEdit*>(w))
                typed << w;
            else if (qobject_cast<QAbstractButton*>(w))
                pressed << w;
            else if (qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                     qobject_cast<QAbstractSlider*>(w) || qobject_cast<QTabBar*>(w))
                chosen << w;
            else if (qobject_cast<kit::Canvas*>(w) || qobject_cast<kit::Shape*>(w) ||
                     qobject_cast<QLabel*>(w))
                pointed << w;
        }
        const int roll = pick(100);
        QList<QPointer<QWidget>> controls = roll < 40   ? typed
                                            : roll < 75 ? pressed
                                            : roll < 85 ? chosen
                                                        : pointed;
        if (controls.isEmpty())
            controls = typed + pressed + chosen + pointed;
        if (controls.isEmpty())
            return;
        QPointer<QWidget> w = pickOf(controls);
        kit::setFrontWindowOverride(win);
        controlsUsed.insert(describe(w));
        windowsSeen.insert(win->objectName());
        if (auto* e = qobject_cast<QLineEdit*>(w))
            typeInto(e);
        else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            const QString text = pickOf(texts());
            begin(QStringLiteral("type \"%1\" into %2").arg(oneLine(text), describe(w)));
            if (!t->isReadOnly())
                t->setPlainText(text);
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            const QString text = pickOf(texts());
            begin(QStringLiteral("type \"%1\" into %2").arg(oneLine(text), describe(w)));
            if (!p->isReadOnly())
                p->setPlainText(text);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            begin(QStringLiteral("click ") + describe(w));
            if (chance(0.5))
                b->click();
            else
                mouseClick(w, b->rect().center());
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->count() == 0)
                return;
            const int row = pick(c->count());
            begin(QStringLiteral("choose row %1 of %2").arg(row).arg(describe(w)));
            c->setCurrentIndex(row);
            if (w)
                emit c->activated(row);
        } else if (auto* l = qobject_cast<QListWidget*>(w)) {
            if (l->count() == 0)
                return;
            const int row = pick(l->count());
            begin(QStringLiteral("choose row %1 of %2").arg(row).arg(describe(w)));
            l->setCurrentRow(row);
        } else if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
            const int v = s->minimum() + pick(s->maximum() - s->minimum() + 1);
            begin(QStringLiteral("move %1 to %2").arg(describe(w)).arg(v));
            s->setValue(v);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            const int i = pick(tabs->count());
            begin(QStringLiteral("choose tab %1 of %2").arg(i).arg(describe(w)));
            tabs->setCurrentIndex(i);
        } else {
            pointAt(w);
        }
    }

    // Key presses are simulated for the keys of an ASCII keyboard only.
    static bool isAscii(const QString& text) {
        for (QChar c : text)
            if (c.unicode() < 32 || c.unicode() > 126)
                return false;
        return true;
    }

    void typeInto(QLineEdit* e) {
        const QString text = pickOf(texts());
        // A read-only field takes keys and its context menu, never a new text.
        const int how = e->isReadOnly() ? 7 + pick(3) : pick(10);
        begin(QStringLiteral("type \"%1\" (%2 characters) into %3")
                  .arg(oneLine(text))
                  .arg(text.size())
                  .arg(describe(e)));
        if (how < 4) {
            e->setText(text);
        } else if (how < 7) {
            // As a paste over the whole text does (textEdited, then textChanged).
            e->selectAll();
            e->insert(text);
        } else if (how < 9 && text.size() < 20 && isAscii(text)) {
            QPointer<QLineEdit> field = e;
            e->setFocus();
            e->selectAll();
            for (QChar c : text)
                if (field)
                    QTest::keyClick(field, c.toLatin1());
        } else if (how < 9) {
            // The right button: the field's context menu, where it has one.
            const QPoint at(pick(e->width()), pick(e->height()));
            QContextMenuEvent menu(QContextMenuEvent::Mouse, at, e->mapToGlobal(at));
            QApplication::sendEvent(e, &menu);
        } else {
            e->setFocus();
            const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter,  Qt::Key_Tab, Qt::Key_Backspace,
                                    Qt::Key_Delete, Qt::Key_Escape, Qt::Key_Up};
            QTest::keyClick(e, keys[pick(int(std::size(keys)))]);
        }
    }

    // Mouse down, a move and up on a canvas, shape or label, with the pointer
    // entering and leaving it.
    void pointAt(QWidget* target) {
        QPointer<QWidget> w = target;
        QPoint at(pick(w->width()), pick(w->height()));
        const int how = pick(10);
        begin(QStringLiteral("%1 %2 at %3,%4")
                  .arg(how < 6   ? QStringLiteral("press")
                       : how < 8 ? QStringLiteral("drag over")
                                 : QStringLiteral("double-click"))
                  .arg(describe(w))
                  .arg(at.x())
                  .arg(at.y()));
        QEnterEvent enter(at, w->mapTo(w->window(), at), w->mapToGlobal(at));
        QApplication::sendEvent(w, &enter);
        if (how >= 8) {
            // As the system delivers a double click: press, release, double, release.
            mouseClick(w, at);
            mouse(QTest::MouseDClick, w, at);
            mouse(QTest::MouseRelease, w, at);
        } else {
            mouse(QTest::MousePress, w, at);
            for (int moves = how < 6 ? 1 : 2 + pick(6); moves > 0 && w; --moves) {
                at = QPoint(pick(w->width() + 40) - 20, pick(w->height() + 40) - 20);
                mouse(QTest::MouseMove, w, at);
            }
            mouse(QTest::MouseRelease, w, at);
        }
        if (w && chance(0.5)) {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(w, &leave);
        }
    }

    // One mouse event with the left button, sent only while the target exists (a
    // press may close its window). When it is gone before the release, the
    // release goes to a stand-in so that no button stays held for later events.
    static void mouse(QTest::MouseAction action, const QPointer<QWidget>& w, QPoint at) {
        static QWidget* standIn = new QWidget;  // never shown; lives for the program
        if (w)
            QTest::mouseEvent(action, w, Qt::LeftButton, {}, at);
        else if (action == QTest::MouseRelease)
            QTest::mouseEvent(action, standIn, Qt::LeftButton, {}, QPoint(1, 1));
    }
    static void mouseClick(const QPointer<QWidget>& w, QPoint at) {
        mouse(QTest::MousePress, w, at);
        mouse(QTest::MouseRelease, w, at);
    }

    std::mt19937_64 rng_;
    int index_ = 0;
    quint64 seed_ = 0;
    bool log_ = false;
    bool keepLog_ = false;
    QStringList logLines_;
    QCryptographicHash logHash_{QCryptographicHash::Sha1};
    QString folder_;
};

// Ends the fades under way, as if their time had passed: a window fading out is
// gone when the action that closed it is over.
void finishFades() {
    QList<QPointer<app::FadeWindow>> fading;
    for (kit::Window* w : kit::existingWindows())
        if (auto* f = qobject_cast<app::FadeWindow*>(w); f && f->isFading())
            fading << f;
    for (const auto& f : fading)
        if (f)
            f->finishFade();
}

// A text area lays out a long text a piece at a time on a wall-clock timer, and its
// scroll bars follow the height laid out so far. Finishing the layouts of the text
// areas on screen before the events are handled leaves each as it is once the
// whole text is laid out, however busy the machine. (A hidden one is finished when
// it shows.) The text areas are few and the widgets many: Qt's own search finds
// them, in the order a walk of the tree meets them, and only those with nothing
// hidden between them and the window are finished.
void finishTextLayouts(const QWidget* window) {
    for (QTextEdit* edit : window->findChildren<QTextEdit*>()) {
        const QWidget* w = edit;
        while (w != window && !w->isHidden())
            w = w->parentWidget();
        if (w == window)
            if (QAbstractTextDocumentLayout* layout = edit->document()->documentLayout())
                layout->documentSize();
    }
}

void finishTextLayouts() {
    for (kit::Window* w : kit::existingWindows())
        if (w->isVisible())
            finishTextLayouts(w);
}

// Qt's animations (a main window's toolbar unfolding, its areas moving) run on a
// clock of their own, the wall clock, so how far one has gone when the next
// action lists a window's controls would depend on the machine's load. On this
// clock, held for the whole test, they move on only as each action moves it by
// one step.
class HeldAnimationClock : public QAnimationDriver {
  public:
    // Qt counts from the moment its animations start the clock.
    qint64 elapsed() const override { return isRunning() ? now_ - startedAt_ : 0; }
    void advanceBy(int ms) {
        now_ += ms;
        if (isRunning())
            advance();
    }

  protected:
    void start() override {
        startedAt_ = now_;
        QAnimationDriver::start();
    }

  private:
    qint64 now_ = 0;
    qint64 startedAt_ = 0;
};

HeldAnimationClock& animationClock() {
    static HeldAnimationClock* clock = new HeldAnimationClock;  // lives for the program
    return *clock;
}

// What an action leaves behind, settled the same way in every run: posted events
// handled, fades ended, texts laid out, the program's timers and animations moved
// on by one step.
void settle() {
    for (int pass = 0; pass < 2; ++pass) {
        finishFades();
        finishTextLayouts();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (pass == 0) {
            kit::advanceHeldClock(kStepMs);
            animationClock().advanceBy(kStepMs);
        }
    }
}

// Answers a pop-up menu that runs a loop of its own (a context menu) from inside
// that loop, at its first turn, so that no wall-clock wait decides when.
class NestedPopupAnswer : public QObject {
  public:
    explicit NestedPopupAnswer(Monkey& monkey) : monkey_(monkey) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(watched)) {
            QPointer<QMenu> shown = static_cast<QMenu*>(watched);
            QMetaObject::invokeMethod(
                this,
                [this, shown] {
                    // Only inside a loop; a menu merely popped up waits for the next action.
                    if (shown && QThread::currentThread()->loopLevel() > 0 &&
                        Monkey::openPopup() == shown)
                        monkey_.answerPopup(shown, false);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    Monkey& monkey_;
};

// The checks after every action. Each returns what is wrong, naming the action.
class Checks {
  public:
    // A modal window shown outside the dialogs seam (found while it ran).
    QString outsideSeam;

    QString after(const Monkey& monkey, quint64 seed) {
        const QString where = QStringLiteral("\nafter ") + monkey.current() +
                              QStringLiteral("\nreplay with KELVARA_MONKEY_SEED=%1").arg(seed);
        if (QCoreApplication::closingDown())
            return QStringLiteral("the program ended") + where;
        if (!outsideSeam.isEmpty())
            return std::exchange(outsideSeam, QString()) +
                   QStringLiteral(" was shown modally outside the dialogs seam") + where;
        if (const QString missing = takeMissingControls(); !missing.isEmpty())
            return QStringLiteral("a control was looked up that does not exist:\n") + missing +
                   where;
        if (const QString raw = findRawNonFinite(); !raw.isEmpty())
            return raw + where;
        if (const QString prefs = preferencesProblem(prefsWritten_); !prefs.isEmpty())
            return prefs + where;
        return {};
    }

  private:
    bool prefsWritten_ = false;
};

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        sandbox_.install();
        QVERIFY(files_.isValid());
        g_testHandler = qInstallMessageHandler(monkeyMessages);
        installCrashReport();
        animationClock().install();
        g_stopWatchdog = false;
        pthread_getcpuclockid(pthread_self(), &g_mainThreadClock);
        watchdog_ = std::thread(watchdog);
        kelvaratest::removePreferencesFile();
        kelvaratest::startApp();
    }

    void cleanupTestCase() {
        g_stopWatchdog = true;
        if (watchdog_.joinable())
            watchdog_.join();
        qInstallMessageHandler(g_testHandler);
        kelvaratest::stopApp();
        animationClock().uninstall();
        sandbox_.remove();
    }

    // The check after every action: lower-case non-finite texts as whole words are
    // found in any window's fields and labels; our own texts and ordinary words are not.
    void nonFiniteCheckFindsOnlyRawTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::newRow("nan") << "nan" << true;
        QTest::newRow("-nan") << "-nan" << true;
        QTest::newRow("inf") << "inf" << true;
        QTest::newRow("in a sentence") << "v = -inf m/s" << true;
        QTest::newRow("after a digit") << "1.5inf" << true;
        QTest::newRow("our INF") << "-INF" << false;
        QTest::newRow("our NAN") << "NAN(000)" << false;
        QTest::newRow("words") << "Information: infrared nanometers, infinity" << false;
        QTest::newRow("number") << "2.5e+16" << false;
    }
    void nonFiniteCheckFindsOnlyRawTexts() {
        QFETCH(QString, text);
        QFETCH(bool, found);
        kit::Window* one = kit::window(QStringLiteral("mainwindow1"));
        QVERIFY(one);
        const QString before = kit::text(one, QStringLiteral("formulanamedisplay"));
        kit::setText(one, QStringLiteral("formulanamedisplay"), text);
        QCOMPARE(!findRawNonFinite().isEmpty(), found);
        kit::setText(one, QStringLiteral("formulanamedisplay"), before);
        QVERIFY(findRawNonFinite().isEmpty());
    }

    // The check after every action: a field read or written, or a control looked
    // up, by a name no control has fails the action that did it; other warnings
    // (a missing picture) do not.
    void missingControlFailsTheAction_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("asField");
        QTest::newRow("a number read from a field") << "NoFieldOfAnyPage" << true;
        QTest::newRow("a control by name") << "NoControlOfAnyPage" << false;
    }
    void missingControlFailsTheAction() {
        QFETCH(QString, name);
        QFETCH(bool, asField);
        kit::Window* one = kit::window(QStringLiteral("mainwindow1"));
        QVERIFY(one);
        Checks checks;
        Monkey monkey(1);
        monkey.begin(QStringLiteral("look up a control that no page has"));
        QVERIFY(checks.after(monkey, 1).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("kit: no .*") + name));
        QTest::ignoreMessage(QtWarningMsg, "kit: no picture NoPictureOfAnyPage");
        qWarning("kit: no picture NoPictureOfAnyPage");
        if (asField)
            kit::fieldValue(one, name);
        else
            kit::find<QLineEdit>(one, name);
        const QString failure = checks.after(monkey, 1);
        QVERIFY2(failure.contains(name), qPrintable(failure));
        QVERIFY(failure.contains(QLatin1String("look up a control that no page has")));
        QVERIFY(!failure.contains(QLatin1String("picture")));
        QVERIFY(checks.after(monkey, 1).isEmpty());
    }

    void randomActionsKeepEveryWindowWorking() {
        const quint64 seed = envNumber("KELVARA_MONKEY_SEED", kDefaultSeed);
        const int actions = int(envNumber("KELVARA_MONKEY_ACTIONS", kDefaultActions));
        Monkey monkey(seed);
        monkey.setLog(qEnvironmentVariableIntValue("KELVARA_MONKEY_LOG") != 0);
        const QString failure = run(monkey, seed, actions, true);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        qInfo(
            "monkey: seed %llu, %d actions: %d window classes opened or used of %d, %d pages "
            "shown, %d controls used; %d dialogs answered, %d quits eaten, %d links opened; "
            "slowest: %lld ms, %s; action log %s",
            static_cast<unsigned long long>(seed), actions, int(monkey.windowsSeen.size()),
            int(kit::registeredWindows().size()), int(monkey.pagesSeen.size()),
            int(monkey.controlsUsed.size()), monkey.dialogsAnswered, sandbox_.quit.eaten,
            int(sandbox_.links.opened.size()), static_cast<long long>(slowest_),
            qPrintable(slowestAction_), monkey.logHash().constData());
    }

    // The same seed makes the same choices, action by action, in every run: the
    // action log of two runs is the same. (After the long run, which must be the
    // first to meet a fault that is reported only once.)
    void sameSeedRepeatsTheActions() {
        const quint64 seed = envNumber("KELVARA_MONKEY_SEED", kDefaultSeed);
        const int actions =
            std::min(kReplayActions, int(envNumber("KELVARA_MONKEY_ACTIONS", kDefaultActions)));
        QStringList logs[2];
        for (QStringList& log : logs) {
            Monkey monkey(seed);
            monkey.keepLog();
            run(monkey, seed, actions, false);
            log = monkey.logLines();
        }
        QVERIFY(logs[0].size() >= actions);
        for (qsizetype i = 0; i < std::min(logs[0].size(), logs[1].size()); ++i)
            QVERIFY2(logs[0].at(i) == logs[1].at(i),
                     qPrintable(QStringLiteral("first run: %1\nsecond run: %2")
                                    .arg(logs[0].at(i), logs[1].at(i))));
        QCOMPARE(logs[1].size(), logs[0].size());
    }

    // Qt's animations move on with the actions, however long each action took by
    // the wall clock: an animation is as far after three quick actions as after
    // three slow ones.
    void animationsMoveOnWithTheActionsOnly() {
        int reached[2] = {};
        for (int slow = 0; slow < 2; ++slow) {
            QVariantAnimation unfold;
            unfold.setStartValue(0);
            unfold.setEndValue(100);
            unfold.setDuration(20 * kStepMs);
            unfold.start();
            for (int action = 0; action < 3; ++action) {
                QThread::msleep(slow ? 5 * kStepMs : 0);
                settle();
            }
            reached[slow] = unfold.currentTime();
            // Every animation ended, the clock stops, as before the first.
            unfold.stop();
            settle();
            settle();
        }
        QVERIFY(reached[0] > 0);
        QCOMPARE(reached[1], reached[0]);
    }

    // A text too long to be laid out at once is laid out whole by the end of the
    // action, so the scroll bar a later action moves has its whole range.
    void longTextsAreLaidOutWithTheAction() {
        kelvaratest::startApp();
        kit::Window* maker = kit::window(QStringLiteral("reportmkr"));
        QVERIFY(maker);
        maker->show();
        auto* edit = kit::find<QTextEdit>(maker, QStringLiteral("EditField1"));
        QStringList lines;
        for (int i = 0; i < 3000; ++i)
            lines << QStringLiteral("line %1").arg(i);
        edit->setPlainText(lines.join(QLatin1Char('\n')));
        settle();
        const int range = edit->verticalScrollBar()->maximum();
        edit->document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
        QCOMPARE(edit->verticalScrollBar()->maximum(), range);
        QVERIFY(range > 3000);
        edit->document()->setModified(false);
    }

  private:
    // Runs `actions` actions from a fresh start (no preferences file, an empty
    // clipboard, an empty folder of files to open), the same for every run of a
    // seed. Returns the first failure; with stopAtFailure false it goes on.
    QString run(Monkey& monkey, quint64 seed, int actions, bool stopAtFailure) {
        const QString folder = files_.path() + QStringLiteral("/files");
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        monkey.setFolder(folder);
        QGuiApplication::clipboard()->clear();
        kelvaratest::removePreferencesFile();
        takeMissingControls();
        kit::holdTimerClock(true);
        kelvaratest::startApp();
        QString first;
        if (const QString missing = takeMissingControls(); !missing.isEmpty()) {
            first = QStringLiteral("a control was looked up at start-up that does not exist:\n") +
                    missing;
            if (stopAtFailure) {
                kit::holdTimerClock(false);
                return first;
            }
        }
        kit::setDialogHandler(
            [&monkey](const kit::DialogRequest& request) { return monkey.answer(request); });
        NestedPopupAnswer nestedPopups(monkey);
        qApp->installEventFilter(&nestedPopups);
        struct Restore {
            NestedPopupAnswer& filter;
            ~Restore() {
                qApp->removeEventFilter(&filter);
                kit::holdTimerClock(false);
                kelvaratest::installRecorder();
            }
        } restore{nestedPopups};

        // A modal window must go through the dialogs seam: one that does not is
        // closed and named. A pop-up the answer above missed is answered late.
        Checks checks;
        QTimer nested;
        nested.setInterval(100);
        connect(&nested, &QTimer::timeout, this, [&] {
            const qint64 started = g_actionStart.load();
            if (started == 0 || nowMs() - started < 300 ||
                QThread::currentThread()->loopLevel() == 0)
                return;
            if (QWidget* modal = QApplication::activeModalWidget()) {
                checks.outsideSeam = describe(modal);
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
                else
                    modal->close();
            } else if (QMenu* popup = Monkey::openPopup()) {
                monkey.answerPopup(popup, false);
            }
        });
        nested.start();

        slowest_ = -1;
        for (int i = 0; i < actions; ++i) {
            const qint64 started = nowMs();
            g_boundMs = kBoundMs;
            startWatch(true);
            monkey.step(i, seed);
            settle();
            if (nowMs() - started > slowest_) {
                slowest_ = nowMs() - started;
                slowestAction_ = monkey.current();
            }
            startWatch(false);
            const QString failure = checks.after(monkey, seed);
            if (failure.isEmpty() || !first.isEmpty())
                continue;
            first = failure;
            if (stopAtFailure)
                break;
        }
        return first;
    }

    kelvaratest::Sandbox sandbox_;
    QTemporaryDir files_;
    std::thread watchdog_;
    qint64 slowest_ = -1;
    QString slowestAction_;
};

KELVARA_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
