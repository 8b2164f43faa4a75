// The refraction bench as a user drives it, by control name: the media lists, the
// index fields and sliders, the angle field and slider, the result labels, the
// diagram, the page button and Close Window.

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/optics/opticswindow.h"

namespace {

// The order is that of the expected lists: θr, θc, θp, θi, n1, n2, then the speeds in medium 1 and
// medium 2. It does not follow the control numbers, and sorting the names would break the
// comparison in opensWithTheFormsValues().
const QStringList kLabels{"StaticText22", "StaticText23", "StaticText24", "StaticText16",
                          "StaticText17", "StaticText18", "StaticText26", "StaticText27"};

// The window is asked for by its name. After a close, the same call gives a window with the form's
// starting values, which closeWindowStartsAfresh() relies on.
tools::OpticsWindow* optics() {
    return kit::window<tools::OpticsWindow>(QStringLiteral("optics"));
}

QComboBox* list(QWidget* w, const char* name) {
    return kit::find<QComboBox>(w, QString::fromLatin1(name));
}

QSlider* slider(QWidget* w, const char* name) {
    return kit::find<QSlider>(w, QString::fromLatin1(name));
}

// Clearing first and then sending single key presses takes the field through every intermediate
// text: "120" passes through "", "1" and "12". The window has to cope with each of these on the
// way to the final value.
void type(QWidget* w, const char* field, const QString& text) {
    auto* f = kit::find<QLineEdit>(w, QString::fromLatin1(field));
    f->clear();
    QTest::keyClicks(f, text);
}

// Reads the texts in kLabels order, so a caller can compare all eight results with one list.
QStringList labels(QWidget* w) {
    QStringList out;
    for (const QString& l : kLabels)
        out << kit::text(w, l);
    return out;
}

// grab() renders the canvas on the spot, so the picture shows the current controls without waiting
// for a paint event. Its size is in device pixels, so the fixed coordinates used below assume a
// pixel ratio of 1.
QImage diagram(QWidget* w) {
    return kit::find<kit::Canvas>(w, QStringLiteral("opticsgraph"))->grab().toImage();
}

// Whether any pixel of the columns from..to of the picture has the colour.
bool hasColour(const QImage& img, int from, int to, const QColor& colour) {
    // Both ends are included, so the last column must be below the image width. The match is
    // exact: a pixel blended with the background by smoothing does not count.
    for (int x = from; x <= to; ++x)
        for (int y = 0; y < img.height(); ++y)
            if (img.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Searched for in columns 170 to 331, to the right of the boundary at column 166, where the
// refracted ray runs.
const QColor kRefracted(175, 5, 5);

}  // namespace

// Each test opens the window, changes controls through the helpers above and reads back the
// fields, lists, sliders and labels that should or should not have followed. The window's own
// members popup, dontchange, trigger and trigger2 are checked as well: after a change they must be
// back at their resting values, 1 for popup and 0 for the others.
class TestOptics : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this after every test function and after every data row, also when one has
    // failed. Without it, a row could inherit the lists and fields left by the row before.
    void cleanup() { kit::closeAllWindows(); }

    void opensWithTheFormsValues() {
        tools::OpticsWindow* w = optics();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Optics"));
        QCOMPARE(w->content()->size(), QSize(819, 366));
        QCOMPARE(kit::text(w, "refrac1"), QStringLiteral("1"));
        QCOMPARE(kit::text(w, "refrac2"), QStringLiteral("2.5"));
        QCOMPARE(kit::text(w, "mainangle"), QStringLiteral("45"));
        QCOMPARE(slider(w, "Slider4")->value(), 100);
        // The slider's scale is hundredths of an index, so 200 does not correspond to the "2.5" in
        // the field. The two agree only after the slider has been moved.
        QCOMPARE(slider(w, "Slider5")->value(), 200);
        QCOMPARE(slider(w, "Slider1")->value(), 45);
        // Both lists name vacuum while the fields keep the form's "1" and "2.5".
        QCOMPARE(list(w, "PopupMenu1")->count(), 27);
        QCOMPARE(kit::text(w, "PopupMenu2"), QStringLiteral("Vacuum 1.00000"));
        // The label beside the angle opens at "0º" although the field holds 45; it first follows
        // the field when the angle changes.
        QCOMPARE(kit::text(w, "StaticText4"), QStringLiteral("0º"));
        QCOMPARE(w->popup, 1);
        QCOMPARE(w->dontchange, 0);
        QCOMPARE(kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex(), 0);
        QCOMPARE(kit::text(w, "PushButton1"), QStringLiteral("More Info"));
        // The result labels, in contrast, are already worked out from the fields at opening:
        // asin(sin 45° / 2.5) is about 16.43° and the speed in medium 2 is 1 / 2.5 = 0.4 c.
        QCOMPARE(labels(w),
                 (QStringList{"θr: 16.4299401894446º", "θc: ", "θp: 68.1985905136483º", "θi: 45º",
                              "n1: 1", "n2: 2.5", "Medium 1:  1 c", "Medium 2:  0.4 c"}));
        // The critical-angle line keeps its CR; one line high, it shows the formula
        // whole on that line.
        QCOMPARE(kit::text(w, "StaticText33"),
                 QStringLiteral("Critical Angle:       θc = asin(n2/n1\r)"));
        QCOMPARE(kit::find<QLabel>(w, "StaticText33")->text(),
                 QStringLiteral("Critical Angle:       θc = asin(n2/n1)"));
        QCOMPARE(kit::text(w, "StaticText28"), QStringLiteral("Relavent Equations"));
    }

    void choosingAMedium_data() {
        QTest::addColumn<int>("medium");  // 1 or 2
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("index");
        QTest::newRow("diamond for medium two") << 2 << 25 << "2.417";
        QTest::newRow("vacuum's five decimals") << 2 << 0 << "1.00000";
        QTest::newRow("EDF-3 writes two decimals") << 1 << 19 << "1.72";
        QTest::newRow("a range writes its upper end") << 1 << 23 << "1.98";
        // Row 26 has no index to write, so the field keeps what air, chosen just before, put
        // there: 1.00029.
        QTest::newRow("custom writes nothing") << 2 << 26 << "1.00029";
    }
    // Choosing from a list writes that medium's field and its label, and nothing on the other
    // side. The write into the field must not be taken for typing, which would turn the list to
    // Custom.
    void choosingAMedium() {
        QFETCH(int, medium);
        QFETCH(int, row);
        QFETCH(QString, index);
        tools::OpticsWindow* w = optics();
        const char* mine = medium == 1 ? "PopupMenu1" : "PopupMenu2";
        const char* field = medium == 1 ? "refrac1" : "refrac2";
        const char* other = medium == 1 ? "refrac2" : "refrac1";
        list(w, mine)->setCurrentIndex(1);  // air first, so every row is a change
        const QString otherText = kit::text(w, other);
        list(w, mine)->setCurrentIndex(row);
        QCOMPARE(kit::text(w, field), index);
        QCOMPARE(list(w, mine)->currentIndex(), row);  // not turned to "Custom"
        QCOMPARE(list(w, medium == 1 ? "PopupMenu2" : "PopupMenu1")->currentIndex(), 0);
        QCOMPARE(kit::text(w, other), otherText);
        // The index sliders do not follow a list choice: with diamond's 2.417 in the field,
        // Slider5 still stands at 200.
        QCOMPARE(slider(w, "Slider4")->value(), 100);
        QCOMPARE(slider(w, "Slider5")->value(), 200);
        QCOMPARE(kit::text(w, medium == 1 ? "StaticText17" : "StaticText18"),
                 QStringLiteral("n%1: ").arg(medium) + index);
        QCOMPARE(w->dontchange, 0);
        QCOMPARE(w->popup, 1);
    }

    // Both lists are first moved off their opening row, so the test can tell the one that turns to
    // Custom from the one that must keep row 7. The slider does not follow typed text either.
    void typingAnIndexTurnsItsListToCustom() {
        tools::OpticsWindow* w = optics();
        list(w, "PopupMenu2")->setCurrentIndex(3);  // water
        list(w, "PopupMenu1")->setCurrentIndex(7);
        type(w, "refrac2", "1.5");
        QCOMPARE(kit::text(w, "refrac2"), QStringLiteral("1.5"));
        QCOMPARE(kit::text(w, "PopupMenu2"), QStringLiteral("Custom"));
        QCOMPARE(list(w, "PopupMenu1")->currentIndex(), 7);
        QCOMPARE(slider(w, "Slider5")->value(), 200);
        QCOMPARE(kit::text(w, "StaticText18"), QStringLiteral("n2: 1.5"));
        QCOMPARE(w->popup, 1);
    }

    // The index is the position divided by 100, written without trailing zeros: 133 gives "1.33"
    // and 100 gives "1".
    void slidingAnIndex_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("index");
        QTest::newRow("133, a listed medium's index") << 133 << "1.33";
        QTest::newRow("250") << 250 << "2.5";
        QTest::newRow("100") << 100 << "1";
        QTest::newRow("300") << 300 << "3";
    }
    // None of the positions is the slider's opening 200, so each one is a real change that emits a
    // signal. Sliding turns the list to Custom even where the index belongs to a listed medium, as
    // 1.33 does.
    void slidingAnIndex() {
        QFETCH(int, position);
        QFETCH(QString, index);
        tools::OpticsWindow* w = optics();
        list(w, "PopupMenu1")->setCurrentIndex(4);
        slider(w, "Slider5")->setValue(position);
        QCOMPARE(kit::text(w, "refrac2"), index);
        QCOMPARE(kit::text(w, "PopupMenu2"), QStringLiteral("Custom"));
        QCOMPARE(list(w, "PopupMenu1")->currentIndex(), 4);
        // The expected speed is computed from the index text rather than the position, which ties
        // the label to what the field shows.
        QCOMPARE(
            kit::text(w, "StaticText27"),
            QStringLiteral("Medium 2:  ") + kit::str(1.0 / kit::val(index)) + QStringLiteral(" c"));
        slider(w, "Slider4")->setValue(150);
        QCOMPARE(kit::text(w, "refrac1"), QStringLiteral("1.5"));
        QCOMPARE(kit::text(w, "PopupMenu1"), QStringLiteral("Custom"));
    }

    // The slider runs against the angle: position = 90 - degrees, cut to a whole number and held
    // within 0 to 90. So 30.5 gives 59.5 and then 59, 120 gives -30 and then 0, and -20 gives 110
    // and then 90. Text without a number reads as 0 degrees, which is position 90.
    void typingAnAngle_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("position");
        QTest::newRow("30") << "30" << 60;
        QTest::newRow("30.5: the fraction dropped") << "30.5" << 59;
        QTest::newRow("empty: normal incidence") << "" << 90;
        QTest::newRow("above 90") << "120" << 0;
        QTest::newRow("below 0") << "-20" << 90;
        QTest::newRow("text") << "steep" << 90;
        QTest::newRow("beyond range") << "1e400" << 0;
    }
    void typingAnAngle() {
        QFETCH(QString, typed);
        QFETCH(int, position);
        tools::OpticsWindow* w = optics();
        type(w, "mainangle", typed);
        QCOMPARE(kit::text(w, "mainangle"), typed);  // never written back
        QCOMPARE(slider(w, "Slider1")->value(), position);
        // The label repeats the text as typed, even where it is no number: "steep" shows as
        // "steepº".
        QCOMPARE(kit::text(w, "StaticText4"), typed + QStringLiteral("º"));
        QCOMPARE(w->trigger, 0);
        QCOMPARE(w->trigger2, 0);
    }

    // With both indices at 1, θr equals the angle used in the calculation. It shows 31, from
    // slider position 59, while θi repeats the typed 30.5.
    void typedAngleShowsInTheResults() {
        tools::OpticsWindow* w = optics();
        type(w, "refrac2", "1");
        type(w, "mainangle", "30.5");
        QCOMPARE(kit::text(w, "StaticText16"), QStringLiteral("θi: 30.5º"));
        QCOMPARE(kit::text(w, "StaticText22"), QStringLiteral("θr: 31º"));  // whole degrees
        // A point typed after 30: the number stays 30, nothing is redrawn.
        type(w, "mainangle", "30");
        QCOMPARE(kit::text(w, "StaticText16"), QStringLiteral("θi: 30º"));
        // The point is sent straight to the field because type() would clear it first and so pass
        // through an empty angle.
        QTest::keyClicks(kit::find<QLineEdit>(w, "mainangle"), ".");
        QCOMPARE(slider(w, "Slider1")->value(), 60);
        QCOMPARE(kit::text(w, "StaticText4"), QStringLiteral("30.º"));
        QCOMPARE(kit::text(w, "StaticText16"), QStringLiteral("θi: 30º"));
    }

    // In this direction the field is written: position 20 becomes "70", and the labels follow.
    // Position 90 is normal incidence, where θr is 0 whatever the indices.
    void slidingTheAngle() {
        tools::OpticsWindow* w = optics();
        slider(w, "Slider1")->setValue(20);
        QCOMPARE(kit::text(w, "mainangle"), QStringLiteral("70"));
        QCOMPARE(kit::text(w, "StaticText4"), QStringLiteral("70º"));
        QCOMPARE(kit::text(w, "StaticText16"), QStringLiteral("θi: 70º"));
        QCOMPARE(w->trigger2, 0);
        slider(w, "Slider1")->setValue(90);
        QCOMPARE(kit::text(w, "mainangle"), QStringLiteral("0"));
        QCOMPARE(kit::text(w, "StaticText22"), QStringLiteral("θr: 0º"));
    }

    // The critical angle is asin(1 / 1.5), about 41.8°. At 60° the incidence is beyond it, so θr
    // stays blank and no red pixel may appear; at 30° the ray returns.
    void totalInternalReflection() {
        tools::OpticsWindow* w = optics();
        type(w, "refrac1", "1.5");
        type(w, "refrac2", "1");
        type(w, "mainangle", "60");
        QCOMPARE(kit::text(w, "StaticText22"), QStringLiteral("θr: "));
        QCOMPARE(kit::text(w, "StaticText23"), QStringLiteral("θc: 41.8103148957786º"));
        QVERIFY(!hasColour(diagram(w), 170, 331, kRefracted));
        type(w, "mainangle", "30");
        QVERIFY(hasColour(diagram(w), 170, 331, kRefracted));
    }

    // An empty index reads as 0, so its speed 1 / 0 shows as INF. An index too large for a double
    // becomes infinite and gives speed 0.
    void badIndicesComputeWithoutACrash() {
        tools::OpticsWindow* w = optics();
        type(w, "refrac1", "");
        type(w, "refrac2", "-2");
        QCOMPARE(kit::text(w, "StaticText26"), QStringLiteral("Medium 1:  INF c"));
        QCOMPARE(kit::text(w, "StaticText27"), QStringLiteral("Medium 2:  -0.5 c"));
        type(w, "refrac1", "1");  // a negative θr is written but not drawn
        // asin(sin 45° / -2) is about -20.7°. The label accepts the negative angle while the
        // diagram leaves the ray out.
        QCOMPARE(kit::text(w, "StaticText22"), QStringLiteral("θr: -20.7048110546354º"));
        QVERIFY(!hasColour(diagram(w), 170, 331, kRefracted));
        type(w, "refrac1", "1e400");
        type(w, "refrac2", "0");
        QCOMPARE(kit::text(w, "StaticText22"), QStringLiteral("θr: "));
        QCOMPARE(kit::text(w, "StaticText26"), QStringLiteral("Medium 1:  0 c"));
        QCOMPARE(kit::text(w, "StaticText27"), QStringLiteral("Medium 2:  INF c"));
        QVERIFY(!diagram(w).isNull());
    }

    // Both rays meet the boundary at mid-height. At 45° they run along the diagonals from the two
    // left corners, which is why (83, 83) lies on the incident ray and (83, 248) on the reflected
    // one.
    void diagramDrawsFromTheControls() {
        tools::OpticsWindow* w = optics();
        QImage img = diagram(w);
        QCOMPARE(img.size(), QSize(332, 332));
        QCOMPARE(img.pixelColor(40, 300), QColor(235, 235, 235));
        QCOMPARE(img.pixelColor(300, 40), QColor(210, 210, 210));
        QCOMPARE(img.pixelColor(166, 40), QColor(185, 185, 185));  // the boundary
        QCOMPARE(img.pixelColor(100, 0), QColor(125, 125, 125));   // the frame's top edge
        QCOMPARE(img.pixelColor(83, 83), QColor(0, 0, 240));       // incident, from the corner
        QCOMPARE(img.pixelColor(83, 248), QColor(190, 190, 255));  // reflected
        QVERIFY(hasColour(img, 170, 331, kRefracted));
        // Painting only draws: a label written by hand stays.
        kit::setText(w, "StaticText22", QStringLiteral("x"));
        diagram(w);
        QCOMPARE(kit::text(w, "StaticText22"), QStringLiteral("x"));
    }

    // The button's caption names the page it would switch to, so it changes together with the page
    // index.
    void pageButton() {
        tools::OpticsWindow* w = optics();
        auto* pages = kit::find<QStackedWidget>(w, "PagePanel1");
        kit::press(w, "PushButton1");
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(kit::text(w, "PushButton1"), QStringLiteral("Show Graph"));
        // Changes on the equations page still rewrite the results.
        type(w, "refrac2", "1");
        QCOMPARE(kit::text(w, "StaticText18"), QStringLiteral("n2: 1"));
        kit::press(w, "PushButton1");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(kit::text(w, "PushButton1"), QStringLiteral("More Info"));
    }

    // Checks neighbouring pairs in the listed order. What follows the last control, Slider1, is
    // left open.
    void tabOrder() {
        tools::OpticsWindow* w = optics();
        const char* order[] = {"PopupMenu1", "refrac1",    "refrac2",     "Slider4", "Slider5",
                               "mainangle",  "PopupMenu2", "PushButton1", "Slider1"};
        for (size_t i = 1; i < std::size(order); ++i) {
            QWidget* from = kit::find<QWidget>(w, QString::fromLatin1(order[i - 1]));
            QWidget* next = from->nextInFocusChain();
            // Widgets that take no focus, such as labels, also sit in the chain and are passed
            // over. The chain is circular, so the comparison with from ends the loop when no other
            // control can take focus.
            while (next->focusPolicy() == Qt::NoFocus && next != from)
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QString::fromLatin1(order[i]));
        }
    }

    // The list, the angle and the page are all changed before closing, so leftovers of any of them
    // would show in the second window. From the close on, only fresh is used.
    void closeWindowStartsAfresh() {
        tools::OpticsWindow* w = optics();
        list(w, "PopupMenu2")->setCurrentIndex(25);
        type(w, "mainangle", "10");
        kit::press(w, "PushButton1");
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        QVERIFY(!kit::existing("optics"));
        tools::OpticsWindow* fresh = optics();
        QCOMPARE(kit::text(fresh, "refrac2"), QStringLiteral("2.5"));
        QCOMPARE(kit::text(fresh, "mainangle"), QStringLiteral("45"));
        QCOMPARE(list(fresh, "PopupMenu2")->currentIndex(), 0);
        QCOMPARE(slider(fresh, "Slider1")->value(), 45);
        QCOMPARE(kit::text(fresh, "PushButton1"), QStringLiteral("More Info"));
    }

    void closeWindowThroughTheMenu() {
        auto* bar = kit::MenuBar::instance();
        // The menu bar is a shared instance, so the menu and its item are added only if they are
        // not there yet.
        if (!bar->item("FileCloseWindow")) {
            bar->addMenu("FileMenu", "File");
            bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
        }
        kit::Window* w = kit::window("optics");
        QAction* close = bar->item("FileCloseWindow");
        // Disabling the action first proves that updateMenuEnabling() switched it on, and that it
        // was not simply enabled from the start.
        close->setEnabled(false);
        // With the override in place, enabling and dispatch both work on this window, whichever
        // one the desktop has activated. It has to be reset after the dispatch, or later tests
        // would find a closed window named as the front one.
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        QVERIFY(close->isEnabled());
        kit::dispatchMenu("FileCloseWindow");
        kit::setFrontWindowOverride(nullptr);
        // The closed window is still read here, so the object must outlive the dispatch. The line
        // after it compares the pointer without following it.
        QVERIFY(!w->isVisible());
        QCOMPARE(kit::existing("optics") == w, false);
    }
};

KELVARA_TEST_MAIN(TestOptics)
#include "tst_optics.moc"
