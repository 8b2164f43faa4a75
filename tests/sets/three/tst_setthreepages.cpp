// The Optics, Components, Circuits and Atomic pages inside the real "Kelvara - Set
// Three" window: Next and Previous Formula step through their "?" buttons by
// name, whatever page is shown, and the pages' fields are typed into and read by
// name on the window.

#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QStackedWidget>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "sets/frame/setwindow.h"
#include "support/recorder.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

// Looked up anew by each test, because init() and cleanup() call closeAll() and a kept pointer
// could dangle.
SetWindow* setThree() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow3")));
}

const QString kSelect = QStringLiteral("You must select an option from the popup menu");

}  // namespace

// The tests drive the window by control name alone. Its "abcdefg" property holds the current
// formula number: PushButton155 moves it forward, PushButton157 back, and the formula reached
// fills the panel or shows a message. stepping() checks single moves without any mode chosen,
// walkThroughTheFourPages() checks whole runs with the modes set, and pagesWorkInTheWindow()
// checks the fields and calculations.
class TestSetThreePages : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        framefixture::ensurePreferences();
        for (const char* name :
             {"motionanalysis", "fbdsim", "trajectory", "GraphWindow", "splash", "orbits",
              "elemira", "dodorarev", "mrunit", "abbreviationwindow", "optics", "superposition",
              "labx", "spectrum", "Thermowindow", "rockets", "relativitywindow", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
    }
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
        // Cleared last, so that nothing recorded during the steps above counts as a message of the
        // test.
        kelvaratest::clearRecorded();
    }
    void cleanup() { framefixture::closeAll(); }

    // From formula `start`, Next (or Previous) Formula shows `number`; a formula
    // that needs a mode says so, and the panel keeps the formula shown before.
    void stepping_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("number");
        // An empty name means the panel still reads "No Formula selected"; an empty message means
        // none may be shown.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("5 to 6") << 5 << true << 6 << "Current" << QString();
        QTest::newRow("7 back to 6") << 7 << false << 6 << "Current" << QString();
        QTest::newRow("8 to 9") << 8 << true << 9 << "Ohm's Law'" << QString();
        QTest::newRow("10 to 11, no mode")
            << 10 << true << 11 << QString() << "You must select how to determine capacitance";
        QTest::newRow("12 to 13") << 12 << true << 13 << "Transformer Turns" << QString();
        QTest::newRow("13 to 14") << 13 << true << 14 << "Resistor-Inductor-Capacitor" << QString();
        QTest::newRow("16 back to 15, no mode") << 16 << false << 15 << QString() << kSelect;
        // Formula 16 without its mode is silent: the number moves, but neither a name nor a
        // message appears.
        QTest::newRow("15 to 16, no mode") << 15 << true << 16 << QString() << QString();
        QTest::newRow("23 to 24") << 23 << true << 24 << "Snell's Law" << QString();
        QTest::newRow("25 back to 24") << 25 << false << 24 << "Snell's Law" << QString();
        QTest::newRow("30 to 31") << 30 << true << 31 << "Power" << QString();
        QTest::newRow("44 to 45") << 44 << true << 45 << "Nuclear Radius" << QString();
        QTest::newRow("48 to 49") << 48 << true << 49 << "Bohr Orbital Energy" << QString();
        // 50 is the upper end, so the number stays. The name still appears on a panel that was
        // empty before, which shows that formula 50 was pressed again.
        QTest::newRow("next at 50") << 50 << true << 50 << "Bragg's Law" << QString();
    }
    void stepping() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, number);
        QFETCH(QString, name);
        QFETCH(QString, message);
        SetWindow* w = setThree();
        // Only the number is set; formula `start` itself is never shown. The panel is therefore
        // still empty when the step is made, and a formula lacking its mode leaves it that way.
        w->setProperty("abcdefg", start);
        kit::press(w, forward ? QStringLiteral("PushButton155") : QStringLiteral("PushButton157"));
        QCOMPARE(w->property("abcdefg").toInt(), number);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 name.isEmpty() ? QStringLiteral("No Formula selected") : name);
        // The whole list is compared, so a second message fails the test as well.
        QCOMPARE(kelvaratest::messages(), message.isEmpty() ? QStringList{} : QStringList{message});
        // The page on screen stays.
        QCOMPARE(w->page(), 0);
    }

    void walkThroughTheFourPages() {
        SetWindow* w = setThree();
        // Modes chosen, so that every "?" fills the panel.
        kit::find<QComboBox>(w, QStringLiteral("PopupMenu3"))->setCurrentIndex(1);
        kit::find<QComboBox>(w, QStringLiteral("PopupMenu6"))->setCurrentIndex(1);
        kit::find<QComboBox>(w, QStringLiteral("PopupMenu4"))->setCurrentIndex(1);
        kit::find<QComboBox>(w, QStringLiteral("PopupMenu5"))->setCurrentIndex(1);
        kit::find<QComboBox>(w, QStringLiteral("PopupMenu1"))->setCurrentIndex(1);
        auto* pairs = kit::find<QComboBox>(w, QStringLiteral("PopupMenu11"));
        pairs->setCurrentIndex(0);
        // The index may already be 0, and setting it does not emit activated() in any case, so the
        // signal is sent by hand.
        emit pairs->activated(0);
        // The messages are checked once, after all three ranges, so those from choosing the modes
        // must be dropped here.
        kelvaratest::clearRecorded();

        // These are the formula numbers of the four pages, 25 in all; 17 to 23 and 32 to 44 are
        // jumped over.
        const struct { int first, last; } ranges[] = {{6, 16}, {24, 31}, {45, 50}};
        for (const auto& r : ranges) {
            // Next adds one before it shows a formula, so the walk to 6 starts from 5.
            w->setProperty("abcdefg", r.first - 1);
            QSet<QString> names;
            for (int n = r.first; n <= r.last; ++n) {
                kit::press(w, QStringLiteral("PushButton155"));
                QCOMPARE(w->property("abcdefg").toInt(), n);
                names << kit::text(w, QStringLiteral("formulanamedisplay"));
            }
            // Once a formula has filled the panel, a later one without its mode would leave that
            // name standing. The empty message list checked at the end covers those that show a
            // message.
            QVERIFY(!names.contains(QStringLiteral("No Formula selected")));
        }
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // A page's fields are found by name on the window before its page is shown,
    // and its buttons compute there.
    void pagesWorkInTheWindow() {
        SetWindow* w = setThree();
        kit::setText(w, QStringLiteral("snelle1"), QStringLiteral("1"));
        kit::setText(w, QStringLiteral("snelle2"), QStringLiteral("30"));
        kit::setText(w, QStringLiteral("snelle3"), QStringLiteral("1.5"));
        kit::press(w, QStringLiteral("PushButton127"));
        // Snell's law with the angle in degrees: sin 30° = 0.5, 1 × 0.5 / 1.5 = 0.3333, and its
        // arcsine is 19.471°, rounded to three decimals.
        QCOMPARE(kit::text(w, QStringLiteral("snelledisplay")), QStringLiteral("19.471"));
        // This test types nothing into index2 or aradius1, so both must already hold these texts,
        // in exactly this exponent form.
        QCOMPARE(kit::text(w, QStringLiteral("index2")), QStringLiteral("3e8"));
        QCOMPARE(kit::text(w, QStringLiteral("aradius1")), QStringLiteral("1.2e-15"));

        kit::setText(w, QStringLiteral("rlc1"), QStringLiteral("3"));
        kit::setText(w, QStringLiteral("rlc2"), QStringLiteral("8"));
        kit::setText(w, QStringLiteral("rlc3"), QStringLiteral("4"));
        kit::press(w, QStringLiteral("PushButton83"));
        // √(3² + (8 − 4)²) = √(9 + 16) = 5. The difference is squared, so swapping rlc2 and rlc3
        // would give the same result.
        QCOMPARE(kit::text(w, QStringLiteral("rlcdisplay")), QStringLiteral("5"));

        // Typed texts stay across page changes.
        w->setPage(8);
        // Page 5 is Optics, which holds snelle2, and page 8 is Circuits, so the field's page is
        // left and shown again before the text is read.
        w->setPage(5);
        QCOMPARE(kit::text(w, QStringLiteral("snelle2")), QStringLiteral("30"));
        // The stack's index must equal the page number, so pages cannot be renumbered or reordered
        // on their own.
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"))->currentIndex(), 5);
    }
};

KELVARA_TEST_MAIN(TestSetThreePages)
#include "tst_setthreepages.moc"
