#pragma once
// Test entry for every Qt Test executable: offscreen platform, test-mode standard
// paths (no real home folder is touched), and the dialog seam replaced by a
// recorder so no test ever blocks on a modal box.

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "support/recorder.h"

#define KELVARA_TEST_MAIN(TestObject)                      \
    int main(int argc, char** argv) {                      \
        qputenv("QT_QPA_PLATFORM", "offscreen");           \
        QStandardPaths::setTestModeEnabled(true);          \
        QApplication app(argc, argv);                      \
        app.setApplicationName(QStringLiteral("Kelvara")); \
        app.setAttribute(Qt::AA_Use96Dpi, true);           \
        kelvaratest::installRecorder();                    \
        TestObject tc;                                     \
        QTEST_SET_MAIN_SOURCE_PATH                         \
        return QTest::qExec(&tc, argc, argv);              \
    }
