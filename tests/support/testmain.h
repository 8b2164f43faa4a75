#pragma once
// Test entry for every Qt Test executable: offscreen platform, test-mode standard
// paths (no real home folder is touched), and the dialog seam replaced by a
// recorder so no test ever blocks on a modal box. KELVARA_TEST_MAIN_ON names the
// platform instead (an expression evaluated before the application is made).

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "support/poolthreads.h"
#include "support/recorder.h"

#define KELVARA_TEST_MAIN(TestObject) KELVARA_TEST_MAIN_ON(TestObject, QByteArray("offscreen"))

#define KELVARA_TEST_MAIN_ON(TestObject, platform)         \
    int main(int argc, char** argv) {                      \
        qputenv("QT_QPA_PLATFORM", platform);              \
        QStandardPaths::setTestModeEnabled(true);          \
        QApplication app(argc, argv);                      \
        app.setApplicationName(QStringLiteral("Kelvara")); \
        app.setAttribute(Qt::AA_Use96Dpi, true);           \
        kelvaratest::installRecorder();                    \
        TestObject tc;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        const int failed = QTest::qExec(&tc, argc, argv);  \
        kelvaratest::endPoolThreads();                     \
        return failed;                                     \
    }
