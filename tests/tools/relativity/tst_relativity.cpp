// The relativistic effects window and its help window: the frame-pair results,
// the speed limit, the converters, the width toggle and the help pages.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/testmain.h"
#include "tools/relativity/relativitymodel.h"
#include "tools/relativity/relativitywindow.h"

using namespace kelvaratest;

namespace {

// Opens the window when none exists and is asked for again after a close, so a pointer from an
// earlier call must not be used once its window has closed.
kit::Window* tool() {
    return kit::window("relativitywindow");
}

// Fields and texts pair up by index. The loop runs over the fields alone, so texts must hold at
// least as many entries.
void fill(kit::Window* w, const QStringList& fields, const QStringList& texts) {
    for (int i = 0; i < fields.size(); ++i)
        kit::setText(w, fields[i], texts[i]);
}

// Reads one frame pair's four result labels in the order velocity, length, mass, time. The letter
// for the length is a parameter because the label names differ in case: block(w, "p1p2", "L")
// reads p1p2v1, p1p2L1, p1p2m1 and p1p2t1, while the pairs using the default have a small l.
QStringList block(kit::Window* w, const QString& prefix, const QString& length = "l") {
    return {kit::text(w, prefix + "v1"), kit::text(w, prefix + length + "1"),
            kit::text(w, prefix + "m1"), kit::text(w, prefix + "t1")};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The first tests call the model directly; the rest open the window through tool(), set
// widgets by object name and read the labels back, so renaming a widget breaks them at run time,
// not at compile time.
class TestRelativity : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before all tests. The two tests that close a window dispatch FileCloseWindow, so
    // the item has to be in the menu bar before they run.
    void initTestCase() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("FileMenu", "File");
        bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
    }
    // Runs before every data row as well as every test, so a comparison with messages() sees just
    // what the current row caused.
    void init() { clearRecorded(); }
    // Runs after each row, even a failed one, so a widened or filled-in window does not reach the
    // next row.
    void cleanup() { kit::closeAllWindows(); }

    // The expected value is (of - from) / (1 - from * of). For 0.3 and 0.4 that is 0.1 / 0.88 =
    // 0.1136, shown as .114. The text drops the zero before the point but keeps at least one
    // decimal. Near c the result is 1.98 / 1.9801 = 0.99995, which rounds to 1.0 in the display
    // although it stays below c.
    void relativeVelocity_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("of");
        QTest::addColumn<QString>("text");
        QTest::newRow("moving together") << 0.5 << 0.5 << "v: .0 c";
        QTest::newRow("apart, seen from the right-mover") << 0.5 << -0.5 << "v: -.8 c";
        QTest::newRow("apart, seen from the left-mover") << -0.5 << 0.5 << "v: .8 c";
        QTest::newRow("0.3 and 0.4") << 0.3 << 0.4 << "v: .114 c";
        QTest::newRow("one at rest") << 0.0 << 0.9 << "v: .9 c";
        QTest::newRow("near c") << -0.99 << 0.99 << "v: 1.0 c";
    }
    void relativeVelocity() {
        QFETCH(double, from);
        QFETCH(double, of);
        QFETCH(QString, text);
        std::array<relativity::Frame, 3> frames{};
        frames[0].velocity = from;
        frames[1].velocity = of;
        // The first block takes frame 0 as the observer and frame 1 as the object; exchanging them
        // would flip the sign. The third frame stays at the zero it was initialised with.
        QCOMPARE(relativity::blockTexts(frames, relativity::kBlocks[0]).velocity, text);
    }

    // The limit is strict and applies to the magnitude, so exactly 1.0 and -1.0 are refused while
    // 0.9999 passes in both directions.
    void speedLimit_data() {
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("0.9999") << 0.9999 << true;
        QTest::newRow("-0.9999") << -0.9999 << true;
        QTest::newRow("1.0") << 1.0 << false;
        QTest::newRow("1.5") << 1.5 << false;
        QTest::newRow("-1.0") << -1.0 << false;
        QTest::newRow("-3") << -3.0 << false;
    }
    void speedLimit() {
        QFETCH(double, v);
        QFETCH(bool, allowed);
        std::array<relativity::Frame, 3> frames{};
        // Only the last frame carries a speed, so the check has to reach past the two frames at
        // rest to refuse it.
        frames[2].velocity = v;
        QCOMPARE(relativity::velocitiesAllowed(frames), allowed);
    }

    void opensNarrowAndEmpty() {
        kit::Window* w = tool();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Tachora"));
        QCOMPARE(w->content()->size(), QSize(644, 599));
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Show Converters"));
        // Before the first calculation a label holds its bare prefix, the same text a quantity
        // typed as nothing gives afterwards.
        QCOMPARE(block(w, "p1p2", "L"), (QStringList{"v: ", "L: ", "m: ", "t: "}));
        QCOMPARE(block(w, "bp3p2"), (QStringList{"v: ", "L: ", "m: ", "t: "}));
    }

    void calculateFillsBlocks() {
        kit::Window* w = tool();
        // Velocities are fractions of c. The names are looked up as written, so the spelling
        // "lenght" has to match the widgets. Frame 3 is left empty on purpose of the checks below
        // and counts as at rest.
        fill(w, {"p1velocity", "p2velocity", "p2lenght", "p2mass", "p2time", "p1lenght"},
             {"0.3", "0.4", "100", "70", "60", "10"});
        // With v = 0.1136 the root of 1 - v² is 0.99352. The length of 100 is multiplied by it,
        // giving 99.352, while the mass of 70 and the time of 60 are divided by it, giving 70.456
        // and 60.391.
        kit::press(w, "PushButton1");
        QVERIFY(messages().isEmpty());
        // Frame 2's object seen from frame 1, at the velocity between the frames.
        QCOMPARE(block(w, "p1p2", "L"),
                 (QStringList{"v: .114 c", "L: 99.352 m", "m: 70.456 kg", "t: 60.391 s"}));
        // Frame 1's object from frame 2: the same speed the other way, bare labels
        // for the mass and time typed as nothing.
        QCOMPARE(block(w, "p2p1", "L"), (QStringList{"v: -.114 c", "L: 9.935 m", "m: ", "t: "}));
        // Frame 3 at rest with nothing typed.
        QCOMPARE(block(w, "bp3p1"), (QStringList{"v: .3 c", "L: 9.539 m", "m: ", "t: "}));
        // The prefix names the observer first, so this is frame 3 seen from frame 1 and the sign
        // is the reverse of bp3p1.
        QCOMPARE(block(w, "p1p3"), (QStringList{"v: -.3 c", "L: ", "m: ", "t: "}));
        QCOMPARE(kit::text(w, "bp2p3v1"), QStringLiteral("v: -.4 c"));
        QCOMPARE(kit::text(w, "bp3p2v1"), QStringLiteral("v: .4 c"));
        // Frame 3 is at rest, so the typed 0.4 is itself the relative velocity: 100 times the root
        // of 0.84 is 91.652.
        QCOMPARE(kit::text(w, "bp3p2l1"), QStringLiteral("L: 91.652 m"));
    }

    void fasterThanLightIsRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("v");
        QTest::newRow("1.0 in frame 1") << "p1velocity"
                                        << "1.0";
        QTest::newRow("-1.0 in frame 2") << "p2velocity"
                                         << "-1.0";
        // 1e400 lies beyond the range of a double. It has to be refused like any other speed at or
        // above c, not read as a small or empty value.
        QTest::newRow("1e400 in frame 3") << "p3velocity"
                                          << "1e400";
    }
    void fasterThanLightIsRefused() {
        QFETCH(QString, field);
        QFETCH(QString, v);
        kit::Window* w = tool();
        // With the velocities empty nothing contracts, so the 5 comes back as 5.0 m. That gives a
        // known result to compare with after the refused press.
        kit::setText(w, "p1lenght", "5");
        kit::press(w, "PushButton1");
        QCOMPARE(kit::text(w, "p2p1L1"), QStringLiteral("L: 5.0 m"));
        kit::setText(w, field, v);
        kit::press(w, "PushButton1");
        // The whole list is compared, so the refusal must report exactly one message, and the
        // valid press before it none.
        QCOMPARE(messages(),
                 QStringList{"Faster than light travel is not permitted, use only numbers below "
                             "1.0 c"});
        // The blocks keep what the last press wrote.
        QCOMPARE(kit::text(w, "p2p1L1"), QStringLiteral("L: 5.0 m"));
    }

    void returnPressesCalculate() {
        kit::Window* w = tool();
        w->activateWindow();
        // Activation is asynchronous on the platform. Key events and focus depend on it, so the
        // typing has to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* field = kit::find<QLineEdit>(w, "p2velocity");
        field->setFocus();
        QTest::keyClicks(field, "0.6");
        QTest::keyClick(field, Qt::Key_Return);
        // Frame 1's empty velocity counts as 0, which makes the relative velocity the typed 0.6.
        QCOMPARE(kit::text(w, "p1p2v1"), QStringLiteral("v: .6 c"));
    }

    // One c is 299792458 m/s. The result in c has four decimals: 100000000 gives 0.33356, shown as
    // .3336, and 1000 gives about 0.0000033, shown as .0. Text that is no number converts as 0.
    // This direction and its reverse set no speed limit, as the row for twice c shows.
    void converters_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("result");
        QTest::newRow("c") << "msc"
                           << "299792458"
                           << "cdisplay"
                           << "1.0";
        QTest::newRow("a third of c") << "msc"
                                      << "100000000"
                                      << "cdisplay"
                                      << ".3336";
        QTest::newRow("below the mask") << "msc"
                                        << "1000"
                                        << "cdisplay"
                                        << ".0";
        QTest::newRow("no number") << "msc"
                                   << "abc"
                                   << "cdisplay"
                                   << ".0";
        QTest::newRow("backwards") << "msc"
                                   << "-299792458"
                                   << "cdisplay"
                                   << "-1.0";
        QTest::newRow("1 c") << "cms"
                             << "1"
                             << "msdisplay"
                             << "299792458.0";
        QTest::newRow("half c") << "cms"
                                << "0.5"
                                << "msdisplay"
                                << "149896229.0";
        QTest::newRow("twice c") << "cms"
                                 << "2"
                                 << "msdisplay"
                                 << "599584916.0";
    }
    void converters() {
        QFETCH(QString, field);
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, result);
        kit::Window* w = tool();
        // Setting the text is enough to convert; no button is pressed.
        kit::setText(w, field, input);
        QCOMPARE(kit::text(w, output), result);
    }

    void widthToggle() {
        kit::Window* w = tool();
        kit::setText(w, "p1velocity", "0.5");
        kit::setText(w, "msc", "1000");
        kit::press(w, "PushButton1");
        // Kept from before the toggling, to show that changing the width does not recalculate or
        // clear the blocks.
        const QString result = kit::text(w, "p2p1v1");
        kit::press(w, "PushButton2");
        QCOMPARE(w->content()->width(), 886);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Hide Converters"));
        kit::press(w, "PushButton2");
        QCOMPARE(w->content()->width(), 644);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Show Converters"));
        // The width alone decides: a narrow window widens whatever the caption.
        kit::setText(w, "PushButton2", "Hide Converters");
        kit::press(w, "PushButton2");
        QCOMPARE(w->content()->width(), 886);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Hide Converters"));
        QCOMPARE(kit::text(w, "p1velocity"), QStringLiteral("0.5"));
        QCOMPARE(kit::text(w, "p2p1v1"), result);
        QCOMPARE(kit::text(w, "cdisplay"), QStringLiteral(".0"));
    }

    void closeWindowStartsAfresh() {
        kit::Window* w = tool();
        kit::press(w, "PushButton2");
        kit::setText(w, "p1velocity", "0.5");
        // Makes this window the target of the menu command, whichever window the platform has in
        // front.
        kit::setFrontWindowOverride(w);
        kit::dispatchMenu("FileCloseWindow");
        // The override must be lifted before anything else is dispatched, because its window has
        // been closed.
        kit::setFrontWindowOverride(nullptr);
        // Unlike tool(), this lookup does not open a window, so it can show that none is left.
        QVERIFY(!kit::existing("relativitywindow"));
        w = tool();
        QCOMPARE(w->content()->width(), 644);
        QCOMPARE(kit::text(w, "p1velocity"), QString());
    }

    void helpPages() {
        kit::Window* w = tool();
        kit::press(w, "PushButton3");
        kit::Window* help = kit::existing("relativityhelp");
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->windowTitle(), QStringLiteral("Tachora Help"));
        QCOMPARE(help->content()->size(), QSize(655, 488));
        auto* pages = kit::find<QStackedWidget>(help, "PagePanel1");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(kit::text(help, "StaticText47"), QStringLiteral("The Light Clock"));
        // On the first page both of these buttons are disabled.
        QVERIFY(!kit::find<QPushButton>(help, "PushButton9")->isEnabled());
        QVERIFY(!kit::find<QPushButton>(help, "PushButton6")->isEnabled());

        // The walk goes 0, 1, 2, 1, 0, 1. It ends on page 1 so that the later check can tell a
        // kept page from a reset to page 0.
        const struct {
            const char* button;
            int page;
            const char* title;
        } steps[] = {{"PushButton1", 1, "Lorentz Transformations"},
                     {"PushButton3", 2, "More Equations"},
                     {"PushButton8", 1, "Lorentz Transformations"},
                     {"PushButton5", 0, "The Light Clock"},
                     {"PushButton1", 1, "Lorentz Transformations"}};
        for (const auto& s : steps) {
            kit::press(help, s.button);
            QCOMPARE(pages->currentIndex(), s.page);
            QCOMPARE(kit::text(help, "StaticText47"), QString::fromUtf8(s.title));
        }

        // Back to Window hides, keeping the page; More Info shows it as it was.
        kit::press(help, "PushButton4");
        QVERIFY(!help->isVisible());
        QVERIFY(w->isVisible());
        kit::press(w, "PushButton3");
        // The pointer is compared, not just the title: the hidden window itself returns, so help
        // and pages stay valid up to the close below.
        QCOMPARE(kit::existing("relativityhelp"), help);
        QVERIFY(help->isVisible());
        QCOMPARE(pages->currentIndex(), 1);

        // Close Window closes it; the next opening is on page 0.
        kit::setFrontWindowOverride(help);
        kit::dispatchMenu("FileCloseWindow");
        kit::setFrontWindowOverride(nullptr);
        QVERIFY(!kit::existing("relativityhelp"));
        QVERIFY(kit::existing("relativitywindow"));
        kit::press(w, "PushButton3");
        // The stack is looked up again because the earlier pages pointer belonged to the closed
        // window.
        QCOMPARE(kit::find<QStackedWidget>(kit::existing("relativityhelp"), "PagePanel1")
                     ->currentIndex(),
                 0);
    }
};

KELVARA_TEST_MAIN(TestRelativity)
#include "tst_relativity.moc"
