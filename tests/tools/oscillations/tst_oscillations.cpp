// The "Oscillations" window: the ω, period and frequency chain (ending on every
// value, and leaving the field being typed in alone), the time scales, the
// graph's curves, the read-out under the mouse and the data panel.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "support/menuclick.h"
#include "support/recorder.h"
#include "support/testmain.h"
#include "tools/oscillations/oscillationmodel.h"
#include "tools/oscillations/oscillationswindow.h"

using namespace kelvaratest;

namespace {

// While the window is open each call returns the same object, so tool()->mult() reads the state
// behind w. Once it has been closed, the next call builds a new window in the form's opening
// state, which moreInfoAndClose relies on.
tools::OscillationsWindow* tool() {
    return kit::window<tools::OscillationsWindow>("GraphWindow");
}

// Row 0 is the spring (k and m), row 1 the pendulum (g and L). The box opens at -1, so the first
// choice of either row is a real change; QComboBox does not signal a change when it is given the
// index it already has.
void chooseKind(kit::Window* w, int row) {
    kit::find<QComboBox>(w, "PopupMenu1")->setCurrentIndex(row);
}

// These are the texts as shown, not numbers, so comparing them also checks the mask: ".5" has no
// leading zero and "2.0" keeps one decimal. Expected lists must follow the same order.
QStringList chain(kit::Window* w) {
    return {kit::text(w, "omega"), kit::text(w, "frequencyy"), kit::text(w, "period")};
}

// grab() paints the canvas during the call, so the image shows the current fields without waiting
// for the event loop. The tests use canvas coordinates on the image, which holds at a device pixel
// ratio of 1.
QImage graph(kit::Window* w) {
    return kit::find<kit::Canvas>(w, "GraphCanvas")->grab().toImage();
}

// Rows of column x whose pixel has the colour.
QList<int> rowsOf(const QImage& image, int x, QColor colour) {
    // The match is exact, so a pixel blended with its neighbour's colour would not count. An empty
    // list means that the colour is absent from the column.
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) == colour)
            rows << y;
    return rows;
}

}  // namespace

// Qt Test runs the slots in the order of their declaration, with init and cleanup around each data
// row and not just around each function. A row therefore starts with a new window and an empty
// message list, and cannot lean on fields set by the row before.
class TestOscillations : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        // The bar holds just what the tests use: the typing tests choose Copy from the Edit menu,
        // and moreInfoAndClose dispatches FileCloseWindow.
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("FileMenu", "File");
        bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
        bar->addMenu("EditMenu", "Edit");
        bar->addItem("EditMenu", "EditCopy", "Copy", "Cmd+C");
        kit::bindStandardFrameworkItems();
    }
    // Tests compare the whole message list or require it to be empty, so a message left by an
    // earlier row would fail them.
    void init() { clearRecorded(); }
    void cleanup() { kit::closeAllWindows(); }

    void opensWithFormState() {
        kit::Window* w = tool();
        QCOMPARE(w->windowTitle(), QStringLiteral("Oscillations"));
        QCOMPARE(w->content()->size(), QSize(948, 469));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu1")->currentIndex(), -1);
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu1")->count(), 2);
        QVERIFY(!kit::find<QLineEdit>(w, "optfield1")->isEnabled());
        QVERIFY(!kit::find<QLineEdit>(w, "optfield2")->isEnabled());
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu2")->currentText(), QStringLiteral("2π"));
        QCOMPARE(kit::text(w, "EditField1"), QStringLiteral("100"));
        // The zoom field holds a percentage and mult() is that number over 100, so the opening
        // "100" is a factor of 1.
        QCOMPARE(tool()->mult(), 1.0);
        QCOMPARE(kit::text(w, "phase"), QStringLiteral("0"));
        QCOMPARE(kit::text(w, "t4"), QStringLiteral("3π/4"));
        QVERIFY(messages().isEmpty());
    }

    // The fields are worked out from each other's rounded texts, and the expected values show it.
    // Frequency 3 gives period .3333; then 1 / .3333 is 3.0003 and 2π / .3333 is 18.8514, where
    // unrounded arithmetic would give 3 and 18.8496. Omega 5 goes by way of 1.2566 and comes back
    // as 5.0001.
    void chainEnds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("expected");  // omega, frequencyy, period
        // Only L is typed, because choosing the pendulum fills in g as 9.8: √(9.8 / 1) is 3.1305.
        QTest::newRow("pendulum, L 1") << 1 << QStringList{"optfield2"} << QStringList{"1"}
                                       << QStringList{"3.1305", ".4982", "2.0071"};
        // √(10 / 2) is 2.2361 and 2π / 2.2361 is 2.8099. The next row types the same pair in the
        // other order; in both, the first edit runs the chain with the other field still empty,
        // and the second must lead to the same end.
        QTest::newRow("spring 10 and 2")
            << 0 << QStringList{"optfield1", "optfield2"} << QStringList{"10", "2"}
            << QStringList{"2.2361", ".3559", "2.8099"};
        QTest::newRow("spring 2 then 10")
            << 0 << QStringList{"optfield2", "optfield1"} << QStringList{"2", "10"}
            << QStringList{"2.2361", ".3559", "2.8099"};
        QTest::newRow("spring 4 and 1")
            << 0 << QStringList{"optfield1", "optfield2"} << QStringList{"4", "1"}
            << QStringList{"2.0", ".3183", "3.1416"};
        QTest::newRow("period 2") << -1 << QStringList{"period"} << QStringList{"2"}
                                  << QStringList{"3.1416", ".5", "2.0"};
        QTest::newRow("frequency 3") << -1 << QStringList{"frequencyy"} << QStringList{"3"}
                                     << QStringList{"18.8514", "3.0003", ".3333"};
        QTest::newRow("omega 5") << -1 << QStringList{"omega"} << QStringList{"5"}
                                 << QStringList{"5.0001", ".7958", "1.2566"};
        // The sign is carried round the chain: 2π / -2 is -3.1416 and 1 / -2 is -.5.
        QTest::newRow("period -2") << -1 << QStringList{"period"} << QStringList{"-2"}
                                   << QStringList{"-3.1416", "-.5", "-2.0"};
        // k over a mass of 0 is infinite. The three fields must come to rest on INF instead of
        // swinging between infinity and its reciprocal, 0.
        QTest::newRow("spring with zero mass")
            << 0 << QStringList{"optfield1", "optfield2"} << QStringList{"4", "0"}
            << QStringList{"INF", "INF", "INF"};
    }
    void chainEnds() {
        QFETCH(int, kind);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, expected);
        kit::Window* w = tool();
        // A kind of -1 leaves the box unchosen, for the rows that type straight into ω, the period
        // or the frequency.
        if (kind >= 0)
            chooseKind(w, kind);
        // Each setText runs the chain before the next one, so the order of the names in a row is
        // the order of the user's edits.
        for (int i = 0; i < fields.size(); ++i)
            kit::setText(w, fields[i], texts[i]);
        QCOMPARE(chain(w), expected);
        QVERIFY(messages().isEmpty());
    }

    // Values whose four-decimal texts never settle: each chain still ends, with
    // the three fields agreeing to the mask's last place.
    void loopingValuesEnd_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("omega 4.2") << "omega"
                                   << "4.2";
        QTest::newRow("period 4.24") << "period"
                                     << "4.24";
        QTest::newRow("omega 2.9") << "omega"
                                   << "2.9";
    }
    void loopingValuesEnd() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        kit::Window* w = tool();
        kit::setText(w, field, text);
        const double omega = kit::val(kit::text(w, "omega"));
        const double period = kit::val(kit::text(w, "period"));
        QVERIFY(omega > 0 && period > 0);
        // The product is checked instead of exact texts, because the chain may stop on either of
        // several neighbouring values. For ω 4.2 and a period near 1.496, an error of .0001 in
        // both moves the product by about .0006, well within 1e-2, while a chain cut off with
        // fields that do not belong together would miss it.
        QVERIFY(qAbs(omega * period - oscillation::kTwoPi) < 1e-2);
    }

    void kindCaptions() {
        kit::Window* w = tool();
        chooseKind(w, 1);
        QCOMPARE(kit::text(w, "StaticText5"), QStringLiteral("g:"));
        QCOMPARE(kit::text(w, "StaticText6"), QStringLiteral("L:"));
        QCOMPARE(kit::text(w, "StaticText7"), QStringLiteral("m/s²"));
        QCOMPARE(kit::text(w, "StaticText8"), QStringLiteral("m"));
        QCOMPARE(kit::text(w, "optfield1"), QStringLiteral("9.8"));
        QVERIFY(kit::find<QLineEdit>(w, "optfield1")->isEnabled());
        QVERIFY(kit::find<QLineEdit>(w, "optfield2")->isEnabled());
        // The 1 is set before the switch to show what the switch clears: the 9.8 that came with
        // the pendulum goes, while the 1 typed as a length stays and now stands for the mass.
        kit::setText(w, "optfield2", "1");
        chooseKind(w, 0);
        QCOMPARE(kit::text(w, "StaticText5"), QStringLiteral("k:"));
        QCOMPARE(kit::text(w, "StaticText8"), QStringLiteral("kg"));
        QCOMPARE(kit::text(w, "optfield1"), QString());
        QCOMPARE(kit::text(w, "optfield2"), QStringLiteral("1"));
        // ω 0 sends 1 / 0 round the chain: it ends on the undefined texts.
        QCOMPARE(chain(w), (QStringList{"INF", "INF", "INF"}));
        QVERIFY(messages().isEmpty());
    }

    void noKindChosen() {
        kit::Window* w = tool();
        // With no kind chosen the field is disabled for the user, but setText still reaches it, so
        // its handler has to cope: it asks for a kind and then goes on to the chain.
        kit::setText(w, "optfield2", "2");
        QCOMPARE(messages(), QStringList{"Please select a type of oscillation"});
        // Then ω 0 runs the chain, which ends.
        QCOMPARE(kit::text(w, "period"), QStringLiteral("INF"));
    }

    // Typing a value below 1 key by key: the field keeps the keystrokes, the
    // others follow, and the field takes the mask's form when Return is pressed.
    void typingKeepsTheField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("whileTyping");  // omega, frequencyy, period
        QTest::addColumn<QStringList>("afterReturn");
        // The chain runs at each key, so "0" and "0." first send a zero period round it, and the
        // other two fields must recover when the 5 arrives: 2π / .5 is 12.5664 and 1 / .5 is 2.0.
        QTest::newRow("period") << "period"
                                << "0.5" << QStringList{"12.5664", "2.0", "0.5"}
                                << QStringList{"12.5664", "2.0", ".5"};
        QTest::newRow("frequency") << "frequencyy"
                                   << "0.25" << QStringList{"1.5708", "0.25", "4.0"}
                                   << QStringList{"1.5708", ".25", "4.0"};
        QTest::newRow("omega") << "omega"
                               << "0.5" << QStringList{"0.5", ".0796", "12.5664"}
                               << QStringList{".5", ".0796", "12.5664"};
    }
    void typingKeepsTheField() {
        QFETCH(QString, field);
        QFETCH(QString, keys);
        QFETCH(QStringList, whileTyping);
        QFETCH(QStringList, afterReturn);
        kit::Window* w = tool();
        w->activateWindow();
        // Whether a field is being typed in depends on the keyboard focus, which Qt gives only
        // within an active window. Without this wait hasFocus() could still be false.
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* edit = kit::find<QLineEdit>(w, field);
        edit->setFocus();
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, keys);
        QCOMPARE(chain(w), whileTyping);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(chain(w), afterReturn);
        // Return also pressed Analyze, which asks for an amplitude.
        QCOMPARE(
            messages(),
            QStringList{"You must enter both omega and an amplitude for the program to graph"});
    }

    // The keyboard lent to the menu bar, or to one of its menus opened by a click, is
    // no end of the typing: the field keeps its keystrokes and its selection, which
    // the bar's Copy copies, and takes the mask's form once the keyboard leaves it.
    void typingGoesOnThroughTheMenuBar_data() {
        QTest::addColumn<bool>("byKeyboard");
        QTest::newRow("Copy by the keyboard") << true;
        QTest::newRow("Copy by a click") << false;
    }
    void typingGoesOnThroughTheMenuBar() {
        QFETCH(bool, byKeyboard);
        kit::Window* w = tool();
        QVERIFY(activate(w));
        auto* edit = kit::find<QLineEdit>(w, "period");
        edit->setFocus();
        QTest::keyClicks(edit, "0.5");
        // The selection covers "0.", which differs from the whole text and from the "42" put on
        // the clipboard next. A Copy that did nothing, or copied the whole field, therefore shows.
        edit->setSelection(0, 2);
        QApplication::clipboard()->setText("42");
        QCOMPARE(byKeyboard ? chooseByKeyboard("Alt+E", "Copy") : clickInMenuBar(w, "Edit", "Copy"),
                 QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("0."));
        QCOMPARE(chain(w), (QStringList{"12.5664", "2.0", "0.5"}));
        // QApplication::focusWidget() is null while no window of the application is active, so the
        // window is made active again before the focus is read.
        QVERIFY(activate(w));
        QCOMPARE(QApplication::focusWidget(), edit);
        QCOMPARE(edit->selectedText(), QStringLiteral("0."));
        // Focus going to another field is a real end of the typing, and only now does "0.5" take
        // the mask's form ".5".
        kit::find<QLineEdit>(w, "omega")->setFocus();
        QCOMPARE(chain(w), (QStringList{"12.5664", "2.0", ".5"}));
    }

    // Back from the bar to the field nothing ends: Tp typed "0.5", the keyboard lent to
    // the bar and given back by Escape, then "5" typed and Tab: Tp is .55.
    void typingGoesOnBackFromTheBar_data() {
        QTest::addColumn<QString>("keys");
        QTest::newRow("Alt, Escape") << "Alt, Escape";
        QTest::newRow("Alt+E, Escape, Escape") << "Alt+E, Escape, Escape";
    }
    void typingGoesOnBackFromTheBar() {
        QFETCH(QString, keys);
        kit::Window* w = tool();
        QVERIFY(activate(w));
        auto* period = kit::find<QLineEdit>(w, "period");
        period->setFocus();
        QTest::keyClicks(period, "0.5");
        typeAtTheKeyboard(keys);
        QCOMPARE(QApplication::focusWidget(), period);
        // The key must be added after the kept "0.5". Had coming back from the bar selected the
        // text, the 5 would replace it and the result would not be .55.
        QTest::keyClicks(period, "5");
        QTest::keyClick(period, Qt::Key_Tab);
        QCOMPARE(kit::text(w, "period"), QStringLiteral(".55"));
    }

    // f typed "4" and the keyboard lent to the bar (Alt); then the keyboard goes on from
    // the bar (a click in Tp, or another window made active and this one again, then
    // the click); "0.5" is typed over Tp's text, Tab, then clicks in f and in ω. Every
    // field shows what the user typed last: Tp .5, f 2.0, ω 12.5664. Also where the
    // typing in f ends unseen by the window (its focus-out hidden from it): the chain's
    // writing of f, no longer typed in, drops what was held back for it.
    void noHeldTextOutlivesItsTyping_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("Alt, a click in Tp") << "click";
        QTest::newRow("Alt, another window and back") << "window";
        QTest::newRow("f's focus-out unseen") << "unseen";
    }
    void noHeldTextOutlivesItsTyping() {
        QFETCH(QString, route);
        kit::Window* w = tool();
        QVERIFY(activate(w));
        auto* f = kit::find<QLineEdit>(w, "frequencyy");
        auto* period = kit::find<QLineEdit>(w, "period");
        f->setFocus();
        QTest::keyClicks(f, "4");
        // f 4 gives a period of 1 / 4 = .25 and ω of 2π / .25 = 25.1327. f still reads "4" and not
        // "4.0" because its typing has not ended; the text held for it is what must not turn up
        // again later.
        QCOMPARE(chain(w), (QStringList{"25.1327", "4", ".25"}));
        // Hides f's focus-outs from the window, as a route that never told it would.
        struct Unseen : QObject {
            // Qt asks the filter installed last first, and returning true stops the event there,
            // so neither the field nor a filter installed earlier learns that the focus has left.
            bool eventFilter(QObject*, QEvent* e) override { return e->type() == QEvent::FocusOut; }
        } unseen;
        if (route == "unseen") {
            f->installEventFilter(&unseen);
        } else {
            typeAtTheKeyboard("Alt");
            QVERIFY(qobject_cast<QMenuBar*>(QApplication::focusWidget()));
        }
        if (route == "window") {
            // The second window lives only in this block, and w is made active again before it is
            // destroyed.
            QWidget other;
            other.setWindowTitle("other");
            other.show();
            QVERIFY(activate(&other));
            QVERIFY(activate(w));
        }
        clickAsAUser(period);
        // The filter must go before f is clicked again below, so that its later focus changes are
        // seen. On the other routes it was never installed, and Qt ignores the removal.
        f->removeEventFilter(&unseen);
        QCOMPARE(QApplication::focusWidget(), period);
        // The click leaves the cursor somewhere in ".25"; without selecting it all, the keys would
        // be inserted into that text instead of replacing it.
        period->selectAll();
        QTest::keyClicks(period, "0.5");
        QTest::keyClick(period, Qt::Key_Tab);
        // Entering and leaving f once more gives a text still held for it the occasion to be
        // written. A stale 4 would then replace the 2.0 that follows from the period .5.
        clickAsAUser(f);
        clickAsAUser(kit::find<QLineEdit>(w, "omega"));
        QCOMPARE(chain(w), (QStringList{"12.5664", "2.0", ".5"}));
    }

    void timeScales() {
        kit::Window* w = tool();
        auto* scale = kit::find<QComboBox>(w, "PopupMenu2");
        // Index 2 spans 6π. Nine labels mark eight steps of 6π/8 = 3π/4, so label k is (k - 1) ·
        // 3π/4. Only multiples that come to a whole number of π are shortened: the fifth is 3π,
        // while the seventh stays 18π/4.
        scale->setCurrentIndex(2);
        QStringList labels;
        for (int k = 1; k <= 9; ++k)
            labels << kit::text(w, QStringLiteral("t%1").arg(k));
        QCOMPARE(labels,
                 (QStringList{"0", "3π/4", "6π/4", "9π/4", "3π", "15π/4", "18π/4", "21π/4", "6π"}));
        scale->setCurrentIndex(1);
        scale->setCurrentIndex(0);
        QCOMPARE(kit::text(w, "t7"), QStringLiteral("6π/4"));
        QCOMPARE(kit::text(w, "t9"), QStringLiteral("2π"));

        kit::setText(w, "EditField1", "250");
        QCOMPARE(tool()->mult(), 2.5);
        // The number at the start of the text counts and the percent sign after it is ignored. An
        // empty field reads as 0, which makes the factor 0.
        kit::setText(w, "EditField1", "150%");
        QCOMPARE(tool()->mult(), 1.5);
        kit::setText(w, "EditField1", "");
        QCOMPARE(tool()->mult(), 0.0);
    }

    void readout_data() {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QStringList>("texts");
        // Column x stands for the time 2π · x / 500, so column 250 is 3.142 s. With ω 0, amplitude
        // 1, b 4 and mass 2 the decay rate is 4 / (2 · 2) = 1, so X is e^-3.142 = .043, V its
        // negative and A equal to X.
        QTest::newRow("2π, middle")
            << 0 << 250 << "2"
            << QStringList{"T: 3.142 s", "X: .043 m", "V: -.043 m/s", "A: .043 m/s²"};
        QTest::newRow("8π, middle")
            << 3 << 250 << "2" << QStringList{"T: 12.566 s", "X: .0 m", "V: .0 m/s", "A: .0 m/s²"};
        QTest::newRow("2π, last column")
            << 0 << 499 << "2"
            << QStringList{"T: 6.271 s", "X: .002 m", "V: -.002 m/s", "A: .002 m/s²"};
        QTest::newRow("left edge")
            << 0 << 0 << "2" << QStringList{"T: .0 s", "X: 1.0 m", "V: -1.0 m/s", "A: 1.0 m/s²"};
        // An empty mass counts as 1, unlike a typed 0. The rate becomes 4 / (2 · 1) = 2, so at
        // time 0 V is -2 and A is 2² = 4.
        QTest::newRow("left edge, mass empty")
            << 0 << 0 << "" << QStringList{"T: .0 s", "X: 1.0 m", "V: -2.0 m/s", "A: 4.0 m/s²"};
    }
    void readout() {
        QFETCH(int, scale);
        QFETCH(int, x);
        QFETCH(QString, mass);
        QFETCH(QStringList, texts);
        kit::Window* w = tool();
        chooseKind(w, 0);
        kit::setText(w, "optfield2", mass);
        kit::setText(w, "amplitude", "1");
        kit::setText(w, "decayconstant", "4");
        // ω comes after the kind and the mass because an edit of those writes ω through the chain
        // and would overwrite a value set earlier.
        kit::setText(w, "omega", "0");
        kit::setText(w, "phase", "0");
        kit::find<QComboBox>(w, "PopupMenu2")->setCurrentIndex(scale);
        kit::find<kit::Canvas>(w, "GraphCanvas")->mouseMove(QPoint(x, 123));
        QCOMPARE((QStringList{kit::text(w, "timeshow"), kit::text(w, "xshow"),
                              kit::text(w, "vshow"), kit::text(w, "ashow")}),
                 texts);
    }

    void readoutOfHiddenCurves() {
        kit::Window* w = tool();
        kit::setText(w, "amplitude", "1");
        kit::press(w, "showvelocity");
        kit::find<kit::Canvas>(w, "GraphCanvas")->mouseMove(QPoint(0, 0));
        QCOMPARE(kit::text(w, "xshow"), QStringLiteral("X: 1.0 m"));
        QCOMPARE(kit::text(w, "vshow"), QStringLiteral("V: n/a"));
        QCOMPARE(kit::text(w, "ashow"), QStringLiteral("A: .0 m/s²"));
        // A mass that reads 0 divides by zero: undefined texts, no crash.
        kit::setText(w, "decayconstant", "1");
        // A mass of 0 makes the decay rate infinite. Column 10 has a time above 0, so the decay
        // factor is 0 and X reads .0, while the acceleration multiplies infinity by that 0 and is
        // not a number.
        chooseKind(w, 0);
        kit::setText(w, "optfield2", "0");
        kit::find<kit::Canvas>(w, "GraphCanvas")->mouseMove(QPoint(10, 0));
        QCOMPARE(kit::text(w, "xshow"), QStringLiteral("X: .0 m"));
        QCOMPARE(kit::text(w, "ashow"), QStringLiteral("A: NAN(000) m/s²"));
    }

    void analyze() {
        kit::Window* w = tool();
        kit::press(w, "PushButton1");
        QCOMPARE(
            messages(),
            QStringList{"You must enter both omega and an amplitude for the program to graph"});
        // The message does not stop the panel from being filled: empty fields are written as
        // zeros, while the energy line keeps its bare caption.
        QCOMPARE(kit::text(w, "damp"), QStringLiteral("A: .0 m"));
        QCOMPARE(kit::text(w, "domega"), QStringLiteral("ω: .0 rads"));
        QCOMPARE(kit::text(w, "denergy"), QStringLiteral("Eo:"));

        clearRecorded();
        chooseKind(w, 0);
        // ω is not typed but follows from k and the mass: √(10 / 1) = 3.162, which also satisfies
        // Analyze's check. The energy is ½ · 10 · 2² = 20 J, and the phase shows rounding to three
        // places, -1.23456 to -1.235.
        kit::setText(w, "optfield1", "10");
        kit::setText(w, "optfield2", "1");
        kit::setText(w, "amplitude", "2");
        kit::setText(w, "phase", "-1.23456");
        kit::press(w, "PushButton1");
        QVERIFY(messages().isEmpty());
        QStringList lines;
        for (const char* l : {"damp", "domega", "dfreq", "doffset", "dkconstant", "dmass", "ddecay",
                              "dlenght", "denergy"})
            lines << kit::text(w, QString::fromLatin1(l));
        QCOMPARE(lines, (QStringList{"A: 2.0 m", "ω: 3.162 rads", "f: .503 Hz", "δ: -1.235 rads",
                                     "k: 10.0 Nm", "M: 1.0 kg", "b: .0 Nm/kg", "L: 1.987 m",
                                     "Eo:20.0 J"}));
        // This line is kept hidden yet still gets its text, so both are checked.
        QVERIFY(!kit::find<QWidget>(w, "dwavelenght")->isVisibleTo(w));
        QCOMPARE(kit::text(w, "dwavelenght"), QStringLiteral("λo: .316 m"));

        // With k 0 the energy line keeps its last text.
        kit::setText(w, "optfield1", "0");
        kit::press(w, "PushButton1");
        QCOMPARE(kit::text(w, "denergy"), QStringLiteral("Eo:20.0 J"));
        QCOMPARE(kit::text(w, "dkconstant"), QStringLiteral("k: .0 Nm"));
    }

    void curvesDrawn() {
        kit::Window* w = tool();
        kit::setText(w, "amplitude", "100");
        kit::setText(w, "omega", "1");
        // Column 250 is t = π: the position is −30 px, the acceleration +30 px.
        QImage image = graph(w);
        const QColor green(0, 64, 0), orange(255, 200, 0), blue(0, 0, 200);
        // Rows grow downwards from the centre line at 150, so a negative position lies below it at
        // 180. With ω 1 the acceleration is the position with its sign turned, hence 120.
        QVERIFY(rowsOf(image, 250, green).contains(180));
        QVERIFY(rowsOf(image, 250, blue).contains(120));
        // The flat extra waves lie over the centre line in the acceleration's blue.
        QVERIFY(rowsOf(image, 400, blue).contains(150));
        QVERIFY(rowsOf(image, 400, QColor(Qt::black)).isEmpty() ||
                !rowsOf(image, 400, QColor(Qt::black)).contains(150));
        // Column 0 holds the end of each first segment, which comes in from (−1, 0).
        QVERIFY(rowsOf(image, 0, green).contains(120));

        kit::press(w, "showacceleration");
        image = graph(w);
        QVERIFY(rowsOf(image, 250, blue).isEmpty());
        // With the acceleration switched off the flat waves are orange instead of blue: their
        // colour depends on which curves are shown.
        QVERIFY(rowsOf(image, 400, orange).contains(150));
        kit::press(w, "showposition");
        image = graph(w);
        QVERIFY(rowsOf(image, 250, green).isEmpty());

        // Zoom doubles the deflection from the centre line at the next paint.
        kit::press(w, "showposition");
        kit::setText(w, "EditField1", "200");
        image = graph(w);
        QVERIFY(rowsOf(image, 250, green).contains(210));
    }

    void badInputFinishesThePaint_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // 1e400 is beyond the range of a double, and the square of an ω of 1e300 is as well. The
        // other rows divide by a zero mass or scale the curves by an enormous zoom.
        QTest::newRow("huge amplitude") << "amplitude"
                                        << "1e400";
        QTest::newRow("zero mass") << "optfield2"
                                   << "0";
        QTest::newRow("huge omega") << "omega"
                                    << "1e300";
        QTest::newRow("huge zoom") << "EditField1"
                                   << "1e308";
    }
    void badInputFinishesThePaint() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        kit::Window* w = tool();
        chooseKind(w, 0);
        kit::setText(w, "amplitude", "3");
        kit::setText(w, "omega", "2");
        kit::setText(w, "decayconstant", "1");
        // The bad text replaces one value of an otherwise drawable set, so Analyze and the paint
        // go through their calculations instead of stopping at a missing field.
        kit::setText(w, field, text);
        kit::press(w, "PushButton1");
        const QImage image = graph(w);
        QCOMPARE(image.size(), QSize(500, 300));
    }

    void moreInfoAndClose() {
        kit::Window* w = tool();
        auto* pages = kit::find<QStackedWidget>(w, "PagePanel1");
        kit::press(w, "PushButton2");
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Show Graph"));
        QVERIFY(kit::find<QWidget>(w, "GroupBox2")->isVisible());
        kit::press(w, "PushButton2");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("More Info"));

        kit::find<QComboBox>(w, "PopupMenu2")->setCurrentIndex(3);
        // The menu command is dispatched to the front window, which the test names itself instead
        // of depending on the desktop. The override must be cleared afterwards, since w is closed
        // by the command.
        kit::setFrontWindowOverride(w);
        kit::dispatchMenu("FileCloseWindow");
        kit::setFrontWindowOverride(nullptr);
        QVERIFY(!kit::existing("GraphWindow"));
        // The scale was left at index 3 above, so 0 shows that this is a newly built window and
        // not the old one shown again.
        QCOMPARE(kit::find<QComboBox>(tool(), "PopupMenu2")->currentIndex(), 0);
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output has to be included after the class
// for the slots to be found and linked.
KELVARA_TEST_MAIN(TestOscillations)
#include "tst_oscillations.moc"
