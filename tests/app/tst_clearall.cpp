// Clear all Fields on the real set windows: which window it clears, what every
// field holds afterwards, and what the emptying sets off on the way (the Vectors
// page in both entry modes, the Centripetal group's mode, the temperature
// converter, the Determinants' mode, the Finding Power group's pair).

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>

#include "../sets/fields/fieldfixture.h"
#include "app/clearall.h"
#include "sets/formpage.h"
#include "support/recorder.h"
#include "support/testmain.h"

using namespace fieldfixture;
using kelvaratest::messages;

namespace {

// Runs the Clear all Fields command against the windows of the three sets and compares what is
// left with expected texts, recorded messages and menu rows. A typical test opens one window
// through only(), fills or chooses something, calls clearAllFields and reads the window back. Some
// then press buttons, because emptying a field that stores a chosen mode changes what those
// buttons do. The set index 0 to 2 picks the matching entry in kWindows, in kSets and in the
// tables of expected values, so these must keep one order.
const char* const kWindows[] = {"mainwindow1", "mainwindow2", "mainwindow3"};
// A field of each window that every clear empties.
const char* const kMarkers[] = {"field30", "error1", "snelle1"};

// Makes `name` the one main window that exists, shown.
sets::SetWindow* only(const char* name) {
    // The old windows go before the recorder is cleared, so nothing recorded while they close
    // counts against the test. What is recorded while the new window opens does count, unless the
    // test clears again.
    framefixture::closeAll();
    framefixture::quietNetwork();
    kelvaratest::clearRecorded();
    return setWindow(name);
}

void press(QObject* w, const char* button) {
    kit::press(w, QString::fromLatin1(button));
}

}  // namespace

// Qt Test runs the private slots by itself; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class TestClearAll : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { framefixture::ensurePreferences(); }
    // Runs before every test function and, in the table-driven ones, before every row, so no
    // window or message is carried from one row to the next.
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        kelvaratest::clearRecorded();
    }
    // init tidies up only ahead of a test, so the last test's windows are closed here.
    void cleanupTestCase() { framefixture::closeAll(); }

    // A letter's position is the index into kWindows, and the expected window is the first v from
    // the left: "hvc" hides mainwindow1, shows mainwindow2 and closes mainwindow3, so the answer
    // is 1.
    void firstVisibleWindow_data() {
        // Each window's state before the command: v visible, h hidden, c closed.
        QTest::addColumn<QString>("states");
        QTest::addColumn<int>("cleared");  // index into kWindows; -1 none
        QTest::newRow("all visible") << "vvv" << 0;
        QTest::newRow("one visible, others hidden") << "vhh" << 0;
        QTest::newRow("one visible, others closed") << "vcc" << 0;
        QTest::newRow("two and three visible") << "hvv" << 1;
        QTest::newRow("two visible, three closed") << "hvc" << 1;
        QTest::newRow("one closed, two visible") << "cvv" << 1;
        QTest::newRow("three alone visible") << "hhv" << 2;
        QTest::newRow("one and two closed") << "ccv" << 2;
        QTest::newRow("one closed, two hidden") << "chv" << 2;
        QTest::newRow("all hidden") << "hhh" << -1;
        QTest::newRow("hidden and closed") << "hch" << -1;
        QTest::newRow("all closed") << "ccc" << -1;
    }
    void firstVisibleWindow() {
        QFETCH(QString, states);
        QFETCH(int, cleared);
        for (int i = 0; i < 3; ++i) {
            kit::Window* w = setWindow(kWindows[i]);
            // The "1" tells an untouched field from a cleared one later on.
            fill(w, kMarkers[i], QStringLiteral("1"));
            if (states[i] == QLatin1Char('h'))
                w->hide();
            else if (states[i] == QLatin1Char('c'))
                w->close();
        }
        // Deletions that Qt has put off until the event loop run now; otherwise a closed window
        // could still exist when the command looks for one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        app::clearAllFields();
        for (int i = 0; i < 3; ++i) {
            // A closed window has to come back as null here, so the lookup must not be the
            // setWindow call that supplied the windows above.
            kit::Window* w = kit::existing(kWindows[i]);
            if (states[i] == QLatin1Char('c')) {
                QVERIFY2(!w, kWindows[i]);  // never made again
                continue;
            }
            QVERIFY(w);
            // The command must leave visibility alone: a hidden window stays hidden.
            QCOMPARE(w->isVisible(), states[i] == QLatin1Char('v'));
            // At most one marker may be empty. With cleared at -1 no index matches, and the
            // windows that still exist must all hold "1".
            QCOMPARE(kit::text(w, kMarkers[i]), i == cleared ? QString() : QStringLiteral("1"));
        }
    }

    void everyListedFieldEmptiedButTheConstants_data() {
        QTest::addColumn<int>("set");
        QTest::newRow("one") << 0;
        QTest::newRow("two") << 1;
        QTest::newRow("three") << 2;
    }
    // Works out the expected content of the whole window from the set's own lists and compares it
    // field by field with a snapshot.
    void everyListedFieldEmptiedButTheConstants() {
        QFETCH(int, set);
        sets::SetWindow* w = only(kWindows[set]);
        // Kept to show later that clearing does not turn the page.
        const int page = w->page();
        fillAll(w);
        const QMap<QString, QString> before = snapshot(w);
        const sets::FieldLists& l = kSets[set].lists();

        app::clearAllFields();

        // Starting from the filled state means that a field in neither list must keep its text.
        // The restores are applied after the emptying, so a name in both lists is expected to end
        // with its preset.
        QMap<QString, QString> expected = before;
        for (const QString& n : l.emptying)
            expected[n] = QString();
        for (const auto& [name, text] : l.restores)
            expected[name] = text;
        // Emptying the Vectors page's fields ends with the zero total's components.
        const QStringList zeroTotals{"horizontalmagnitude", "verticalmagnitude"};
        const QMap<QString, QString> after = snapshot(w);
        for (const auto& [name, text] : expected.asKeyValueRange()) {
            if (set == 0 && zeroTotals.contains(name)) {
                // These two are calculated, so they are compared as numbers: a text must be there
                // and must read as 0, however the zero is written.
                QVERIFY2(!after.value(name).isEmpty(), qPrintable(name));
                QCOMPARE(sets::num(w, name), 0.0);
                continue;
            }
            QVERIFY2(after.value(name) == text,
                     qPrintable(name + ": " + after.value(name) + " != " + text));
        }
        // Preset inputs end empty, the constants hold their form texts.
        const QStringList emptyPresets[] = {
            {"findingtime1", "normal3", "initialrefangle", "field82"},
            {"quadratica", "quadraticb", "quadraticc", "rate3"},
            {"morvane2"}};
        // Checked by name, apart from the lists, so the test also notices if one of these is moved
        // from the emptied fields to the restored ones.
        for (const QString& n : emptyPresets[set])
            QCOMPARE(kit::text(w, n), QString());
        QCOMPARE(w->page(), page);
        QVERIFY(w->isVisible());
        // Set Two's converter has no unit chosen: it says so, once.
        QCOMPARE(messages(),
                 set == 1 ? QStringList{"You must choose the type of temperature you're entering."}
                          : QStringList{});
    }

    // Compares texts and not numbers, so 3e8 has to return as 3e8 and not as 300000000. The
    // expected values are written out here instead of taken from the set's lists, which the
    // previous test relies on.
    void constantsHoldTheirPresets() {
        // Planck's constant in Set Three's two groups among them.
        const QMap<QString, QString> presets[] = {
            {{"findingtime4", "9.8"},
             {"vm2", "9.8"},
             {"range2", "9.8"},
             {"zeit3", "9.8"},
             {"normal2", "9.8"},
             {"field156", "9.8"},
             {"ep1", "6.625e-34"},
             {"field77", "6.67e-11"},
             {"field83", "6.67e-11"},
             {"field88", "6.67e-11"},
             {"field92", "6.67e-11"},
             {"field141", "6.67e-11"},
             {"pe4", "6.67e-11"}},
            {{"shock1", "320"},
             {"doppler1", "320"},
             {"piv2", ".08206"},
             {"pressure3", "9.8"},
             {"bernoulli3", "9.8"}},
            {{"coulomb4", "8.98e9"},
             {"dilation1", "3e8"},
             {"lorentz2", "3e8"},
             {"rmon3", "3e8"},
             {"relae2", "3e8"},
             {"morvane3", "3e8"},
             {"lv3", "3e8"},
             {"rd3", "3e8"},
             {"photo3", "4.14e-15"},
             {"scattering3", "9.1093e-31"},
             {"scattering4", "6.625e-34"},
             {"broglie3", "6.625e-34"},
             {"stefan1", "5.67e-8"},
             {"wien1", "0.002898"},
             {"index2", "3e8"},
             {"aradius1", "1.2e-15"},
             {"bohrradius3", "1.6022e-19"},
             {"bohrenergy3", "1.6022e-19"}},
        };
        for (int set = 0; set < 3; ++set) {
            sets::SetWindow* w = only(kWindows[set]);
            // What a new window shows is the form preset.
            for (const auto& [name, text] : presets[set].asKeyValueRange())
                QCOMPARE(kit::text(w, name), text);
            // Each constant is overwritten first; without that, a clear that did nothing at all
            // would pass.
            for (const auto& [name, text] : presets[set].asKeyValueRange())
                fill(w, name, QStringLiteral("42"));
            app::clearAllFields();
            for (const auto& [name, text] : presets[set].asKeyValueRange())
                QCOMPARE(kit::text(w, name), text);
            // Nothing grey is left out of the table above.
            QCOMPARE(int(kSets[set].lists().restores.size()), int(presets[set].size()));
        }
    }

    // Runs the command twice per set, on a new window with pages still unbuilt and on one with all
    // pages built, and requires the same texts and messages from both.
    void unbuiltPagesEndAsBuiltOnes() {
        for (const char* name : kWindows) {
            sets::SetWindow* w = only(name);
            // Guards the premise: if page 5 were already built, the first run would not show what
            // happens to unbuilt pages.
            QVERIFY(!kit::pageBuilt(w, "PagePanel1", 5));
            app::clearAllFields();
            const QMap<QString, QString> lazily = snapshot(w);
            // Copied now, because only() below clears the recorder.
            const QStringList lazyMessages = messages();
            w = only(name);
            kit::buildAllPages(w);
            app::clearAllFields();
            QCOMPARE(snapshot(w), lazily);
            QCOMPARE(messages(), lazyMessages);
        }
    }

    void twiceIsOnce() {
        for (const char* name : kWindows) {
            sets::SetWindow* w = only(name);
            fillAll(w);
            app::clearAllFields();
            const QMap<QString, QString> once = snapshot(w);
            // Set Two's first clear records the converter's message, so the recorder is emptied to
            // judge the second clear alone.
            kelvaratest::clearRecorded();
            app::clearAllFields();
            QCOMPARE(snapshot(w), once);
            // Emptying an empty field is no change: the converter stays quiet.
            QVERIFY(messages().isEmpty());
        }
    }

    void vectorsPageByMagnitudeAndAngle() {
        sets::SetWindow* w = only("mainwindow1");
        // 3 at 30° has an x part of 3 * cos 30°, about 2.6, which the limit of 2.5 below tests.
        kit::setText(w, "mmagnitude1", "3");
        kit::setText(w, "aangle1", "30");
        kit::setText(w, "mmagnitude2", "4");
        kit::setText(w, "aangle2", "120");
        // This check and the next show that the page has calculated something; without that,
        // finding empty fields after the clear would prove little.
        QVERIFY(!kit::text(w, "mainmagnitude").isEmpty());
        QVERIFY(sets::num(w, "xcomponent1") > 2.5);
        app::clearAllFields();
        // Covers all eight rows, six of which this test did not fill: clearing must not leave
        // calculated zeros in them.
        for (int i = 1; i <= 8; ++i)
            for (const char* f : {"mmagnitude", "aangle", "xcomponent", "ycomponent"})
                QCOMPARE(kit::text(w, QString::fromLatin1(f) + QString::number(i)), QString());
        for (const char* f : {"angle", "bigangle", "mainmagnitude", "initialrefangle"})
            QCOMPARE(kit::text(w, f), QString());
        for (const char* f : {"horizontalmagnitude", "verticalmagnitude"}) {
            QVERIFY(!kit::text(w, f).isEmpty());
            QCOMPARE(sets::num(w, f), 0.0);
        }
    }

    void vectorsPageByComponents() {
        sets::SetWindow* w = only("mainwindow1");
        choose(w, "vectorpop", 1);
        // Every row holds components: emptying an empty field changes nothing.
        for (int i = 1; i <= 8; ++i) {
            // Row i holds (3i, -4i), so its magnitude is 5i: 5 in row 1, 40 in row 8. No component
            // is zero or empty, so each of the 16 fields really changes when it is emptied.
            kit::setText(w, QStringLiteral("xcomponent%1").arg(i), QString::number(3 * i));
            kit::setText(w, QStringLiteral("ycomponent%1").arg(i), QString::number(-4 * i));
        }
        QCOMPARE(sets::num(w, "mmagnitude1"), 5.0);
        app::clearAllFields();
        // The entry mode survives the clear, which is why the magnitudes and angles below are
        // still the calculated side.
        QCOMPARE(kit::find<QComboBox>(w, "vectorpop")->currentIndex(), 1);
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(kit::text(w, QStringLiteral("xcomponent%1").arg(i)), QString());
            QCOMPARE(kit::text(w, QStringLiteral("ycomponent%1").arg(i)), QString());
            // The rows converted from zero components.
            QVERIFY(!kit::text(w, QStringLiteral("mmagnitude%1").arg(i)).isEmpty());
            QCOMPARE(sets::num(w, QStringLiteral("mmagnitude%1").arg(i)), 0.0);
            QVERIFY(!kit::text(w, QStringLiteral("aangle%1").arg(i)).isEmpty());
        }
        // The reverse of the test above for angle, bigangle and mainmagnitude: in this mode they
        // end with a written value instead of empty.
        for (const char* f :
             {"horizontalmagnitude", "verticalmagnitude", "angle", "bigangle", "mainmagnitude"})
            QVERIFY2(!kit::text(w, f).isEmpty(), f);
        QCOMPARE(sets::num(w, "mainmagnitude"), 0.0);
    }

    // The menu's row and circulurfield both hold the mode. Clearing empties the field and leaves
    // the menu, so the page shows a choice while the buttons, as the messages below show, act as
    // if none had been made.
    void centripetalModeMustBeChosenAgain() {
        sets::SetWindow* w = only("mainwindow1");
        choose(w, "PopupMenu33", 1);
        QCOMPARE(kit::text(w, "circulurfield"), QStringLiteral("1"));
        app::clearAllFields();
        QCOMPARE(kit::text(w, "circulurfield"), QString());
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu33")->currentIndex(), 1);
        for (const char* button : {"PushButton10", "PushButton11"}) {
            // Cleared for each button, so each must produce exactly one message of its own.
            kelvaratest::clearRecorded();
            press(w, button);
            QCOMPARE(messages(), QStringList{"You must select an option"});
        }
        // Choosing the row shown again stores the mode.
        choose(w, "PopupMenu33", 1);
        QCOMPARE(kit::text(w, "circulurfield"), QStringLiteral("1"));
        // With the mode stored again, the same PushButton10 calculates without a message, and 2
        // and 4 give 8.
        kit::setText(w, "circular1", "2");
        kit::setText(w, "circular2", "4");
        kelvaratest::clearRecorded();
        press(w, "PushButton10");
        QVERIFY(messages().isEmpty());
        QCOMPARE(sets::num(w, "circulardisplay"), 8.0);
    }

    // The emptied temperature is converted as 0 in the chosen unit. 0 °F is -32 * 5 / 9 = -17.778
    // °C, and adding 273.15 gives 255.372 K. 0 K is -273.15 °C, or -459.67 °F.
    void temperatureConverter_data() {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("Fahrenheit")
            << 1 << QStringList{"Fahrenheit: .0º", "Celsius: -17.778º", "Kelvin: 255.372"};
        QTest::newRow("Celsius") << 2
                                 << QStringList{"Fahrenheit: 32.0º", "Celsius: .0º",
                                                "Kelvin: 273.15"};
        QTest::newRow("Kelvin") << 3
                                << QStringList{"Fahrenheit: -459.67º", "Celsius: -273.15º",
                                               "Kelvin: .0"};
    }
    void temperatureConverter() {
        QFETCH(int, unit);
        QFETCH(QStringList, labels);
        sets::SetWindow* w = only("mainwindow2");
        choose(w, "tempMenu3", unit);
        // A value has to be there first: emptying a field that is already empty sets off no
        // conversion.
        kit::setText(w, "temperature", "100");
        kelvaratest::clearRecorded();
        app::clearAllFields();
        QVERIFY(messages().isEmpty());
        QCOMPARE(kit::text(w, "temperature"), QString());
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{kit::text(w, "StaticText61"), kit::text(w, "StaticText73"),
                              kit::text(w, "StaticText115")}),
                 labels);
    }

    void determinantsModeMustBeChosenAgain() {
        sets::SetWindow* w = only("mainwindow2");
        choose(w, "PopupMenu2", 1);
        // Row 1 disables these seven fields. They must still be disabled after the clear, when
        // determine no longer holds the mode, so the group looks unchanged and only the stored
        // mode is gone.
        const char* const third[] = {"a3", "bb3", "c1", "c2", "c3", "x3", "c"};
        for (const char* f : third)
            QVERIFY(!kit::find<QWidget>(w, f)->isEnabled());
        kit::setText(w, "a1", "1");
        app::clearAllFields();
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu2")->currentIndex(), 1);
        QCOMPARE(kit::text(w, "determine"), QString());
        for (const char* f : third) {
            QVERIFY(!kit::find<QWidget>(w, f)->isEnabled());
            QCOMPARE(kit::text(w, f), QString());
        }
        kelvaratest::clearRecorded();
        press(w, "PushButton104");
        QCOMPARE(messages(), QStringList{"You must select an option."});
        // Choosing the row shown again stores the mode.
        choose(w, "PopupMenu2", 1);
        QCOMPARE(kit::text(w, "determine"), QStringLiteral("1"));
        // Two equations, a + b = 3 and a - b = 1: adding them gives 2a = 4, so a = 2 and b = 1, as
        // checked below.
        for (const auto& [f, v] : {std::pair{"a1", "1"},
                                   {"bb1", "1"},
                                   {"x1", "3"},
                                   {"a2", "1"},
                                   {"bb2", "-1"},
                                   {"x2", "1"}})
            kit::setText(w, f, v);
        kelvaratest::clearRecorded();
        press(w, "PushButton104");
        QVERIFY(messages().isEmpty());
        QCOMPARE(sets::num(w, "a"), 2.0);
        QCOMPARE(sets::num(w, "b"), 1.0);
    }

    // powertext stores the chosen pair apart from the menu. Clearing empties it, and choosing the
    // same row again must fill it.
    void powerPairMustBeChosenAgain() {
        sets::SetWindow* w = only("mainwindow3");
        kit::buildAllPages(w);  // the group's page, as a user who chooses sees it
        choose(w, "PopupMenu11", 1);
        QCOMPARE(kit::text(w, "powertext"), QStringLiteral("1"));
        app::clearAllFields();
        QCOMPARE(kit::text(w, "powertext"), QString());
        // These three depend on the stored pair, so each must ask for a choice and record nothing
        // else.
        for (const char* button : {"RadioButton38", "RadioButton119", "formulapush10"}) {
            kelvaratest::clearRecorded();
            press(w, button);
            QCOMPARE(messages(), QStringList{"You must select an option."});
        }
        // These two may record other messages but not the request for a choice, so the test uses
        // contains instead of comparing the whole list.
        for (const char* button : {"RadioButton39", "PushButton77"}) {
            kelvaratest::clearRecorded();
            press(w, button);
            QVERIFY2(!messages().contains("You must select an option."), button);
        }
        choose(w, "PopupMenu11", 1);
        QCOMPARE(kit::text(w, "powertext"), QStringLiteral("1"));
    }
};

KELVARA_TEST_MAIN(TestClearAll)
#include "tst_clearall.moc"
