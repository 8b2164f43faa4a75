// Text written from code into a text area: plain text, and long runs without a
// blank wrap anywhere.

#include <QTextEdit>

#include "kit/textarea.h"
#include "support/testmain.h"

// Checks which texts count as having a long run, then that writing a text into a QTextEdit sets
// the wrap mode to match, in both directions on the same widget.
class TestTextArea : public QObject {
    Q_OBJECT
  private slots:
    void longRuns_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("long");
        QTest::newRow("empty") << QString() << false;
        // The limit is exclusive: a run of 1000 is still ordinary, 1001 is long.
        QTest::newRow("1000 without a blank") << QString(1000, 'x') << false;
        QTest::newRow("1001 without a blank") << QString(1001, 'x') << true;
        QTest::newRow("broken by a blank") << QString(600, 'x') + ' ' + QString(600, 'x') << false;
        // 1800 letters in all, but each line end restarts the count, so the longest run is 600.
        QTest::newRow("broken by line ends")
            << QString(600, 'x') + '\n' + QString(600, 'x') + "\r\n" + QString(600, 'x') << false;
        // No blank follows this run, so a check made only at blanks would miss it.
        QTest::newRow("long run at the end")
            << QString("short words ") + QString(2000, 'y') << true;
    }
    void longRuns() {
        QFETCH(QString, text);
        QTEST(kit::hasLongRun(text), "long");
    }

    void wrapModeFollowsTheText() {
        QTextEdit area;
        area.resize(200, 100);
        area.show();
        kit::setAreaText(&area, QString(5000, 'a'));
        QCOMPARE(area.wordWrapMode(), QTextOption::WrapAnywhere);
        QCOMPARE(area.toPlainText().size(), 5000);
        // Ordinary text afterwards wraps at word boundaries again.
        kit::setAreaText(&area, "Version 8 <b>is</b> out.");
        QCOMPARE(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // The tags come back literally; text taken as HTML would lose them here.
        QCOMPARE(area.toPlainText(), QString("Version 8 <b>is</b> out."));
    }
};

KELVARA_TEST_MAIN(TestTextArea)
#include "tst_textarea.moc"
