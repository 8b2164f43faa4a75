// Development command: renders one window (optionally one page of a page panel) to
// a PNG file without a display, so that anyone can look at what it shows.
//   kelvara-render <window-class> <out.png> [--page N] [--panel NAME] [--list]
//                  [--set NAME=TEXT] [--row NAME=N] [--press NAME] [--fire TIMER=N]
//                  [--size WxH] ...
// --set, --row, --press, --fire and --size run in the order given, after the page
// is chosen: they write a control's text, choose a row of a pop-up, list or table,
// click a control, fire a timer N times (a run's first ticks) and give the window
// another size (as a user dragging its corner does), so a window can be looked at
// with a result in it, or made smaller.
// No one can answer a dialog here: every message, question and dialog goes to
// stderr and takes its default answer (OK, the first button, a file dialog or
// print dialog cancelled), so the picture is always written.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstdio>

#include "app/app.h"
#include "app/startwindow.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/timer.h"
#include "kit/window.h"
#include "tests/support/poolthreads.h"

namespace {

// Says what a dialog asked and answers it as its default button would.
kit::DialogAnswer answerAlone(const kit::DialogRequest& r) {
    using Type = kit::DialogRequest::Type;
    kit::DialogAnswer a;
    switch (r.type) {
        case Type::Message:
            std::fprintf(stderr, "message: %s\n", qPrintable(r.text));
            break;
        case Type::Question:
            std::fprintf(stderr, "question: %s [%s] -> %s\n", qPrintable(r.text),
                         qPrintable(r.buttons.join(QStringLiteral(" | "))),
                         qPrintable(r.buttons.value(0)));
            break;
        case Type::OpenFile:
        case Type::SaveFile:
            std::fprintf(stderr, "file dialog: %s -> cancelled\n", qPrintable(r.text));
            break;
        case Type::Modal:
            std::fprintf(stderr, "window: %s\n", qPrintable(r.text));
            break;
        case Type::PageSetup:
        case Type::Print:
            std::fprintf(stderr, "print dialog -> cancelled\n");
            a.accepted = false;
            break;
    }
    return a;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never touch the user's own preferences while rendering.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Kelvara"));
    kit::setDialogHandler(answerAlone);
    QStringList args = app.arguments().mid(1);
    if (args.contains(QStringLiteral("--list"))) {
        for (const QString& name : kit::registeredWindows())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    int page = -1;
    QString panel = QStringLiteral("PagePanel1");
    QStringList plain;
    QList<std::pair<QString, QString>> steps;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--page") && i + 1 < args.size())
            page = args[++i].toInt();
        else if (args[i] == QLatin1String("--panel") && i + 1 < args.size())
            panel = args[++i];
        else if ((args[i] == QLatin1String("--set") || args[i] == QLatin1String("--row") ||
                  args[i] == QLatin1String("--press") || args[i] == QLatin1String("--fire") ||
                  args[i] == QLatin1String("--size")) &&
                 i + 1 < args.size()) {
            steps.append({args[i], args[i + 1]});
            ++i;
        } else
            plain << args[i];
    }
    if (plain.size() != 2) {
        std::fprintf(stderr,
                     "usage: kelvara-render <window-class> <out.png> [--page N] [--panel NAME]\n"
                     "           [--set NAME=TEXT] [--row NAME=N] [--press NAME] [--fire TIMER=N]\n"
                     "           [--size WxH] ...\n"
                     "       kelvara-render --list\n");
        return 2;
    }
    // Every other window is rendered as it looks in the program: after start-up
    // (menu bar, options loaded, main windows made), with the start window gone.
    if (plain[0] != QLatin1String("splashscreen") && kit::isRegistered(plain[0])) {
        app::startup();
        app::finishStartWindow();
    }
    kit::Window* w = kit::window(plain[0]);
    if (!w) {
        std::fprintf(stderr, "no window class %s (see --list)\n", qPrintable(plain[0]));
        return 1;
    }
    if (page >= 0) {
        if (auto* s = w->findChild<QStackedWidget*>(panel))
            s->setCurrentIndex(page);
        else if (auto* t = w->findChild<QTabWidget*>(panel))
            t->setCurrentIndex(page);
        else
            std::fprintf(stderr, "no page panel %s\n", qPrintable(panel));
    }
    w->show();
    for (const auto& [step, arg] : steps) {
        const QString name = arg.section(QLatin1Char('='), 0, 0);
        const QString value = arg.section(QLatin1Char('='), 1);
        if (step == QLatin1String("--press")) {
            kit::press(w, arg);
        } else if (step == QLatin1String("--size")) {
            const QStringList wh = arg.split(QLatin1Char('x'));
            const int width = wh.value(0).toInt();
            const int height = wh.value(1).toInt();
            if (wh.size() == 2 && width > 0 && height > 0)
                w->resize(width, height);  // bounded by the sizes the window accepts
            else
                std::fprintf(stderr, "not a size: %s\n", qPrintable(arg));
        } else if (step == QLatin1String("--set")) {
            kit::setText(w, name, value);
        } else if (step == QLatin1String("--fire")) {
            auto* t = w->findChild<kit::Timer*>(name);
            if (!t)
                std::fprintf(stderr, "no timer %s\n", qPrintable(name));
            // Bounded: a typo must not keep the command busy for ever.
            for (int i = 0, n = std::clamp(value.toInt(), 0, 10000); t && i < n; ++i)
                t->fire();
        } else {
            QObject* o = kit::findObject(w, name);
            if (auto* p = qobject_cast<QComboBox*>(o))
                p->setCurrentIndex(value.toInt());
            else if (auto* l = qobject_cast<kit::ListBox*>(o))
                l->setListIndex(value.toInt());
            else if (auto* l = qobject_cast<QListWidget*>(o))
                l->setCurrentRow(value.toInt());
            else if (auto* v = qobject_cast<QAbstractItemView*>(o); v && v->model())
                v->setCurrentIndex(v->model()->index(value.toInt(), 0, v->rootIndex()));
            else
                std::fprintf(stderr, "no pop-up, list or table %s\n", qPrintable(name));
        }
    }
    // Let pending timers and layouts settle before grabbing.
    QTimer::singleShot(300, &app, [&] {
        const bool ok = w->grab().save(plain[1]);
        if (!ok)
            std::fprintf(stderr, "could not write %s\n", qPrintable(plain[1]));
        app.exit(ok ? 0 : 1);
    });
    const int status = QApplication::exec();
    kelvaratest::endPoolThreads();
    return status;
}
