// Starts as the program starts, by its application object, and then writes as it
// would: a warning line on the standard error and the preferences saved, with one
// option changed. The start-up test runs it under a file-size limit with the standard
// error on a file already past the limit. On the standard output, a pipe, it says
// whether the preferences were saved and every message shown; it exits with 0 where
// it lived to the end.

#include <QAbstractButton>
#include <QStandardPaths>

#include <cstdio>

#include "app/app.h"
#include "app/preferences.h"
#include "app/startwindow.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "support/recorder.h"

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    app::App application(argc, argv);
    kelvaratest::installRecorder();
    app::finishStartWindow();
    QCoreApplication::processEvents();
    qWarning("kit: a line past the file-size limit");
    app::OptionValues options = app::currentOptions();
    options.back() = !options.back();
    app::applyOptions(options);
    const bool saved = app::savePreferences();
    std::printf("saved: %s\n", saved ? "yes" : "no");
    for (const QString& message : kelvaratest::messages())
        std::printf("message: %s\n", qPrintable(message));
    std::fflush(stdout);
    return 0;
}
