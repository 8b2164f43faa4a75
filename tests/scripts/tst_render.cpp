// The render command run as built: a press that raises a message still ends with
// its picture written, the message said on stderr, since no one can answer a
// dialog offscreen.

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "support/testmain.h"

namespace {

struct Run {
    bool finished = false;
    int exitCode = -1;
    QString err;
};

// A run that does not end fails the rows after it at once, so that a command that
// waits for ever fails the test well within its time-out.
bool g_hung = false;

// Runs kelvara-render with a home of its own, bounded in time.
Run render(const QString& home, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(KELVARA_RENDER), args);
    Run r;
    r.finished = p.waitForFinished(60000);
    if (!r.finished) {
        g_hung = true;
        p.kill();
        p.waitForFinished();
    }
    r.exitCode = p.exitCode();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

}  // namespace

class TestRender : public QObject {
    Q_OBJECT
  private slots:
    // One press for each page of the three sets where a solve button raises a
    // message when no mode is chosen or a needed value is missing.
    void messageDoesNotBlock_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        QTest::newRow("centripetal") << "mainwindow1" << 0 << "PushButton10"
                                     << "You must select an option";
        QTest::newRow("vectors") << "mainwindow1" << 1 << "vectorbutton1"
                                 << "You must know the overall magnitude and standard angle to "
                                    "calculate a missing vector";
        QTest::newRow("set two, page 0") << "mainwindow2" << 0 << "formulapush11"
                                         << "You must select an option from the popupmenu";
        QTest::newRow("fluids") << "mainwindow2" << 4 << "RadioButton70"
                                << "You must choose an option from the popup menu";
        QTest::newRow("temperature") << "mainwindow2" << 7 << "PushButton104"
                                     << "You must select an option.";
        QTest::newRow("set three, page 0") << "mainwindow3" << 0 << "PushButton163"
                                           << "You must select an option from the popup menu";
        QTest::newRow("components") << "mainwindow3" << 6 << "PushButton7"
                                    << "You must select how to determine capacitance";
        QTest::newRow("circuits") << "mainwindow3" << 8 << "PushButton21"
                                  << "You must select an option.";
    }

    void messageDoesNotBlock() {
        QFETCH(QString, window);
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(QString, message);
        QVERIFY2(!g_hung, "an earlier run did not end");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath(QStringLiteral("out.png"));
        const Run r =
            render(dir.path(), {window, png, QStringLiteral("--page"), QString::number(page),
                                QStringLiteral("--press"), button});
        QVERIFY2(r.finished, "kelvara-render did not end");
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains(QStringLiteral("message: ") + message + QLatin1Char('\n')),
                 qPrintable(r.err));
        const QImage picture(png);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.width() > 100 && picture.height() > 100);
    }
};

KELVARA_TEST_MAIN(TestRender)
#include "tst_render.moc"
