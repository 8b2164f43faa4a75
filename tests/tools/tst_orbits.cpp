// The orbit viewer as a user drives it, by control name: the planet list,
// Calculate with its message, the sliders, the pointer read-out, the converters,
// the page moves, the keyboard, Close Window against the close box.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/testmain.h"
#include "tools/orbits/orbitswindow.h"

namespace {

// Drives a real window through its named controls and checks the texts, slider values and pixels
// that follow. The helpers look a control up by name, act on it as a user would, or snapshot the
// whole form so that a test can prove nothing else moved. Input arrives by three routes, namely a
// preset, Calculate and the sliders, and they all meet in the same fields, sliders and graphscale.
// A preset or Calculate sets graphscale, and later slider moves measure against it, so the order
// of actions within a test matters. Windows are closed after each test, so each one starts from
// the opening state.
const QString kMessage = QStringLiteral("The major axis must be larger than the minor axis.");
// The order is that of the expected list in mercuryResults() and of the middle part of state(); it
// differs from the order of the fields in the model's results.
const QStringList kResults{"op", "cir", "Perihelion", "aphelion", "focusdistance", "av", "sc"};

// Asks for the window by its identifier. While one exists, hidden or not, the same object comes
// back, and after the close box a new one is made; the closing tests at the end depend on both.
tools::OrbitsWindow* orbits() {
    return kit::window<tools::OrbitsWindow>(QStringLiteral("orbits"));
}

QSlider* slider(QWidget* w, const char* name) {
    return kit::find<QSlider>(w, QString::fromLatin1(name));
}

// Page 1 is the graph. Page 0 is reached with PushButton2, and page 2 from a label on page 0.
int page(QWidget* w) {
    return kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"))->currentIndex();
}

// A choice in the planet list, as the user makes it (also of the row shown).
void choose(QWidget* w, int row) {
    auto* menu = kit::find<QComboBox>(w, QStringLiteral("PopupMenu1"));
    menu->setCurrentIndex(row);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex(), and
    // setCurrentIndex() does nothing at all for the row already shown. Without this line the
    // window would not hear of the choice.
    emit menu->activated(row);
}

// Replaces the text instead of adding to it: clear() empties the field first, then the keys arrive
// one at a time, so handlers see each partial text. With an empty text no key is sent and the
// clearing is the whole edit.
void type(QWidget* w, const char* field, const QString& text) {
    auto* f = kit::find<QLineEdit>(w, QString::fromLatin1(field));
    f->clear();
    QTest::keyClicks(f, text);
}

// The event carries no pressed button, and Qt hands such a move only to a widget with mouse
// tracking on. sendEvent() returns after the canvas has handled it, so the read-out can be checked
// on the next line.
void movePointer(QWidget* w, QPoint at) {
    auto* canvas = kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"));
    QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
}

// Flattens the form into one list: nine fields and read-outs, the results in kResults order, then
// both slider values. The first seven entries must stay in this order because converters() finds
// its fields by index. The page, the button text and graphscale are not included, so tests that
// care about them check them separately.
QStringList state(QWidget* w) {
    QStringList s;
    for (const char* f : {"aaxis", "baxis", "ecc", "au1", "m1", "m2", "au2", "xinau", "yinau"})
        s << kit::text(w, QString::fromLatin1(f));
    for (const QString& r : kResults)
        s << kit::text(w, r);
    s << QString::number(slider(w, "Slider1")->value())
      << QString::number(slider(w, "Slider2")->value());
    return s;
}

// grab() renders the widget, so calling this runs the canvas's painting code and does not depend
// on what the screen shows.
QImage graph(QWidget* w) {
    return kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"))->grab().toImage();
}

}  // namespace

// Each test takes its window from orbits() and leaves closing it to cleanup(), so a test that
// stops at a failed check still hands a fresh start to the next.
class TestOrbits : public QObject {
    Q_OBJECT
  private slots:
    void init() { kelvaratest::clearRecorded(); }
    // QTest runs this after each test function and each data row, also when a check has failed.
    // Closing the windows here is what resets graphscale, the fields and the sliders between rows.
    void cleanup() {
        kelvaratest::installRecorder();
        kit::closeAllWindows();
    }

    void opensOnTheGraph() {
        tools::OrbitsWindow* w = orbits();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Orbits"));
        QCOMPARE(w->content()->size(), QSize(993, 481));
        QCOMPARE(page(w), 1);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("More Info"));
        QCOMPARE(kit::text(w, "PopupMenu1"), QStringLiteral("Select Planet"));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu1")->count(), 13);
        for (const char* f : {"aaxis", "baxis", "ecc", "au1", "m1", "m2", "au2"})
            QCOMPARE(kit::text(w, f), QString());
        QCOMPARE(kit::text(w, "op"), QStringLiteral("Orbital Period:"));
        QCOMPARE(kit::text(w, "sc"), QStringLiteral("Scale:"));
        // The read-out shows these texts before any pointer move; they are not computed from the
        // fields, which are still empty here.
        QCOMPARE(kit::text(w, "xinau"), QStringLiteral("X: 1.35 AU"));
        QCOMPARE(kit::text(w, "yinau"), QStringLiteral("Y: 4.32 AU"));
        QCOMPARE(slider(w, "Slider1")->value(), 200);
        QCOMPARE(slider(w, "Slider2")->value(), 200);
        QCOMPARE(slider(w, "Slider2")->orientation(), Qt::Vertical);
        // A vertical QSlider has its minimum at the bottom by default. The inverted appearance
        // lets Slider2 grow downwards, in step with the drawing, where a larger value lowers the
        // top of the orbit.
        QVERIFY(slider(w, "Slider2")->invertedAppearance());  // minimum at the top
        // In Qt the appearance and the keys are inverted by separate properties, and by default Up
        // adds a step. Falling from 200 to 199 shows that the keys follow the thumb as well.
        QTest::keyClick(slider(w, "Slider2"), Qt::Key_Up);    // the thumb goes up
        QCOMPARE(slider(w, "Slider2")->value(), 199);
        slider(w, "Slider2")->setValue(200);
        QCOMPARE(w->trigger, 1);
        QCOMPARE(w->onandoff, 1);
        // Still 0 although Slider2 has just moved: the sliders do not set the scale.
        QCOMPARE(w->graphscale, 0.0);
        // Pointer moves must reach the graph: enabled, tracking, no focus.
        auto* canvas = kit::find<kit::Canvas>(w, "Canvas1");
        // Qt withholds mouse events from a disabled widget, and having no focus keeps the canvas
        // out of the tab order.
        QVERIFY(canvas->isEnabled());
        QVERIFY(canvas->hasMouseTracking());
        QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
        QVERIFY(!kit::find<kit::Canvas>(w, "Canvas2")->backdrop().isNull());
    }

    // A and e are expected exactly as the preset spells them, while B is computed and so has the
    // mask's form without a leading zero.
    void presets_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("ecc");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("slider2");
        QTest::addColumn<QString>("period");
        QTest::newRow("Mercury") << 1 << "0.3871"
                                 << "0.2056"
                                 << ".3788" << 8 << "Orbital Period: .2408 yr";
        // B rounds to the same four decimals as A, so Slider2 stands at 0 and the drawing is a
        // full circle even though e is not 0.
        QTest::newRow("Venus: a circle") << 2 << "0.7233"
                                         << "0.0068"
                                         << ".7233" << 0 << "Orbital Period: .6151 yr";
        QTest::newRow("Earth keeps \"1.0\"") << 3 << "1.0"
                                             << "0.0167"
                                             << ".9999" << 0 << "Orbital Period: 1.0000 yr";
        QTest::newRow("Saturn keeps \"0.0560\"") << 6 << "9.5388"
                                                 << "0.0560"
                                                 << "9.5238" << 0 << "Orbital Period: 29.4605 yr";
        QTest::newRow("Haley's Comet") << 11 << "17.8792"
                                       << "0.967"
                                       << "4.5552" << 298 << "Orbital Period: 75.6001 yr";
        // The empty A reads as 0, so B and the period become zeros, and the ratio 0/0 counts as 1,
        // which puts Slider2 at 0.
        QTest::newRow("Custom empties A and e; A 0 draws a circle")
            << 12 << ""
            << ""
            << ".0000" << 0 << "Orbital Period: .0000 yr";
    }
    // A preset moves both sliders, and had the usual slider handling run, it would have replaced
    // the texts. For Mercury the sides 400 and 392 would give ".3871" and ".1990" instead of
    // "0.3871" and "0.2056".
    void presets() {
        QFETCH(int, row);
        QFETCH(QString, a);
        QFETCH(QString, ecc);
        QFETCH(QString, b);
        QFETCH(int, slider2);
        QFETCH(QString, period);
        tools::OrbitsWindow* w = orbits();
        choose(w, row);
        // The slider moves of the choice rewrote nothing: the row's texts stand.
        QCOMPARE(kit::text(w, "aaxis"), a);
        QCOMPARE(kit::text(w, "ecc"), ecc);
        QCOMPARE(kit::text(w, "baxis"), b);
        // A preset uses the full width for A and puts the whole ratio into Slider2, so Slider1 is
        // 400 for each row.
        QCOMPARE(slider(w, "Slider1")->value(), 400);
        QCOMPARE(slider(w, "Slider2")->value(), slider2);
        QCOMPARE(kit::text(w, "op"), period);
        // The scale is A as kit::val() reads it from the field's text, so the Custom row gives 0.
        QCOMPARE(w->graphscale, kit::val(a));
        QCOMPARE(w->onandoff, 1);
        QCOMPARE(w->trigger, 1);
    }

    // The circumference and the focus distance need B, which the preset itself has just computed,
    // so these texts also show that B is written before the results are worked out.
    void mercuryResults() {
        tools::OrbitsWindow* w = orbits();
        choose(w, 1);
        QStringList texts;
        for (const QString& r : kResults)
            texts << kit::text(w, r);
        QCOMPARE(texts,
                 (QStringList{"Orbital Period: .2408 yr", "Circumference: 2.4062 AU",
                              "Perihelion: .308 AU", "Aphelion: .467 AU", "Focus Distance: .08 AU",
                              "Average Velocity: 47393.536 m/s", "Scale: .7742 AU"}));
    }

    // Row 10 has no texts of its own but still triggers the calculation from what the fields hold:
    // 2 * sqrt(1 - 0.36) = 1.6, ratio .8, Slider2 80, and graphscale 2. Row 0 behaves in the same
    // way once it is chosen again.
    void rowsWithoutTextsKeepTheFields() {
        tools::OrbitsWindow* w = orbits();
        type(w, "aaxis", "2");
        type(w, "ecc", "0.6");
        choose(w, 10);
        QCOMPARE(kit::text(w, "aaxis"), QStringLiteral("2"));
        QCOMPARE(kit::text(w, "ecc"), QStringLiteral("0.6"));
        QCOMPARE(kit::text(w, "baxis"), QStringLiteral("1.6000"));
        QCOMPARE(slider(w, "Slider2")->value(), 80);
        QCOMPARE(w->graphscale, 2.0);
        choose(w, 0);  // "Select Planet" once another row was chosen
        QCOMPARE(kit::text(w, "baxis"), QStringLiteral("1.6000"));
    }

    // The list's current index does not change at the second choice, so the window has to act on
    // the activation and not on a change of index. The typed 5 must give way to the preset, in the
    // field and in the scale.
    void choosingTheShownRowAppliesItAgain() {
        tools::OrbitsWindow* w = orbits();
        choose(w, 1);
        type(w, "aaxis", "5");
        choose(w, 1);
        QCOMPARE(kit::text(w, "aaxis"), QStringLiteral("0.3871"));
        QCOMPARE(w->graphscale, 0.3871);
    }

    // The fields are typed as text, so this table also covers how text becomes a number. The
    // expected scale is A as read, not the longer axis: A 1 with B 2 gives 1.
    void calculate_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("message");
        QTest::addColumn<QString>("ecc");
        QTest::addColumn<int>("slider2");
        QTest::addColumn<double>("scale");
        QTest::newRow("A 2, B 1") << "2"
                                  << "1" << false << ".8660" << 200 << 2.0;
        QTest::newRow("A 1, B 2: the message, then the calculation")
            << "1"
            << "2" << true << ".8660" << 200 << 1.0;
        QTest::newRow("A 5, B 4.5") << "5"
                                    << "4.5" << false << ".4359" << 40 << 5.0;
        QTest::newRow("equal axes") << "3"
                                    << "3" << false << ".0000" << 0 << 3.0;
        QTest::newRow("empty fields") << ""
                                      << "" << false << ".0000" << 0 << 0.0;
        // Reading stops at the first character that does not fit: "abc" gives 0 and "2AU" gives 2.
        // B is then the longer axis, which brings the message, and the ratio 0 gives e 1.
        QTest::newRow("text reads 0") << "abc"
                                      << "2AU" << true << "1.0000" << 400 << 0.0;
        QTest::newRow("negative A") << "-1"
                                    << "1" << true << ".0000" << 400 << -1.0;
        // 1e400 is above the largest double, about 1.8e308, and reads as infinity. Infinity counts
        // as the longer axis here, so no message appears and the ratio is 0.
        QTest::newRow("A beyond range reads infinite") << "1e400"
                                                       << "1" << false << "1.0000" << 400 << qInf();
        QTest::newRow("both beyond range") << "1e400"
                                           << "1e999" << false << ".0000" << 0 << qInf();
    }
    void calculate() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, message);
        QFETCH(QString, ecc);
        QFETCH(int, slider2);
        QFETCH(double, scale);
        tools::OrbitsWindow* w = orbits();
        type(w, "aaxis", a);
        type(w, "baxis", b);
        // The message comes before anything is written.
        QString eccAtMessage = QStringLiteral("unset");
        // The lambda refers to locals of this function and must not be called after it returns;
        // cleanup() calls installRecorder() before it closes the windows.
        kit::setDialogHandler([&](const kit::DialogRequest& r) {
            if (r.type == kit::DialogRequest::Type::Message && r.text == kMessage)
                eccAtMessage = kit::text(w, "ecc");
            return kit::DialogAnswer{};
        });
        kit::press(w, "PushButton1");
        // Compares both ways: a message that is missing and a message that is not wanted both fail
        // here.
        QCOMPARE(eccAtMessage != QLatin1String("unset"), message);
        if (message)
            QCOMPARE(eccAtMessage, QString());
        QCOMPARE(kit::text(w, "ecc"), ecc);
        QCOMPARE(slider(w, "Slider1")->value(), 400);
        QCOMPARE(slider(w, "Slider2")->value(), slider2);
        QCOMPARE(w->graphscale, scale);
        QCOMPARE(w->trigger, 1);
        // Calculate's own slider moves rewrote neither axis.
        QCOMPARE(kit::text(w, "aaxis"), a);
        QCOMPARE(kit::text(w, "baxis"), b);
        // The space after the colon matters: the label opens as "Orbital Period:" with no value,
        // so this passes only once a result has been written.
        QVERIFY(kit::text(w, "op").startsWith(QLatin1String("Orbital Period: ")));
    }

    // The derived e is sqrt(1 - 4/9) = .7454, so the apsides are 3 * (1 - .7454) = .764 and 3 *
    // 1.7454 = 5.236. Had the results read the field before it was filled, e would be 0 and both
    // apsides 3. The scale still follows A, twice 2.
    void calculateResultsFollowTheLongerAxis() {
        tools::OrbitsWindow* w = orbits();
        type(w, "aaxis", "2");
        type(w, "baxis", "3");
        kit::press(w, "PushButton1");
        // e is written before the results: the apsides use the derived .7454.
        QCOMPARE(kit::text(w, "ecc"), QStringLiteral(".7454"));
        QCOMPARE(kit::text(w, "Perihelion"), QStringLiteral("Perihelion: .764 AU"));
        QCOMPARE(kit::text(w, "aphelion"), QStringLiteral("Aphelion: 5.236 AU"));
        QCOMPARE(kit::text(w, "focusdistance"), QStringLiteral("Focus Distance: 2.236 AU"));
        QCOMPARE(kit::text(w, "sc"), QStringLiteral("Scale: 4.0000 AU"));
    }

    // A first calculation is needed so that there are texts to keep. After the second one, scale
    // and velocity still show the circle's values while the period has moved on to zero, so the
    // labels on screen can belong to different calculations.
    void emptyCalculateKeepsScaleAndVelocity() {
        tools::OrbitsWindow* w = orbits();
        type(w, "aaxis", "1");
        type(w, "baxis", "1");
        kit::press(w, "PushButton1");
        QCOMPARE(kit::text(w, "sc"), QStringLiteral("Scale: 2.0000 AU"));
        type(w, "aaxis", "");
        type(w, "baxis", "");
        kit::press(w, "PushButton1");
        QCOMPARE(kit::text(w, "sc"), QStringLiteral("Scale: 2.0000 AU"));
        QCOMPARE(kit::text(w, "av"), QStringLiteral("Average Velocity: 29805.681 m/s"));
        QCOMPARE(kit::text(w, "op"), QStringLiteral("Orbital Period: .0000 yr"));
    }

    // With Slider2 at 40 the height is 360, so Slider1 at 200 makes the height the longer side: A
    // is 360 / 400 * 5 = 4.5 and B is 200 / 400 * 5 = 2.5. The results follow the new A: 4.5 to
    // the power 1.5 is 9.5459.
    void slidersReshapeTheOrbit() {
        tools::OrbitsWindow* w = orbits();
        type(w, "aaxis", "5");
        type(w, "baxis", "4.5");
        kit::press(w, "PushButton1");
        slider(w, "Slider1")->setValue(200);
        QCOMPARE(kit::text(w, "ecc"), QStringLiteral(".8315"));
        QCOMPARE(kit::text(w, "aaxis"), QStringLiteral("4.5000"));
        QCOMPARE(kit::text(w, "baxis"), QStringLiteral("2.5000"));
        QCOMPARE(kit::text(w, "op"), QStringLiteral("Orbital Period: 9.5459 yr"));
        QCOMPARE(kit::text(w, "sc"), QStringLiteral("Scale: 9.0000 AU"));
        // The scale stays that of Calculate.
        QCOMPARE(w->graphscale, 5.0);
        slider(w, "Slider2")->setValue(399);
        QCOMPARE(kit::text(w, "aaxis"), QStringLiteral("2.5000"));
        QCOMPARE(kit::text(w, "baxis"), QStringLiteral(".0125"));
    }

    // While graphscale is 0 the sliders have no unit to turn pixels into axes, so even the
    // unreadable "x" stays in its field. The eccentricity needs only the ratio of the sides, 200
    // to 400, and is written.
    void slidersBeforeAnyScaleWriteOnlyTheEccentricity() {
        tools::OrbitsWindow* w = orbits();
        type(w, "aaxis", "7");
        type(w, "baxis", "x");
        slider(w, "Slider1")->setValue(400);
        QCOMPARE(kit::text(w, "ecc"), QStringLiteral(".8660"));
        QCOMPARE(kit::text(w, "aaxis"), QStringLiteral("7"));
        QCOMPARE(kit::text(w, "baxis"), QStringLiteral("x"));
        slider(w, "Slider2")->setValue(201);
        // The sides are now 200 and 199, and an eccentricity of about .0999 is written as plain
        // "0".
        slider(w, "Slider1")->setValue(200);
        QCOMPARE(kit::text(w, "ecc"), QStringLiteral("0"));
    }

    // Asks only for values in range and a picture that can be drawn, not for exact results. 1e-320
    // is below the smallest normal double, about 2.2e-308, so dividing by it can overflow.
    // Calculate and the preset path both set Slider2, so each text goes through both before the
    // pointer and the painting are tried.
    void slidersStayInRangeForAnyText() {
        tools::OrbitsWindow* w = orbits();
        for (const char* a : {"1e400", "-1e400", "-3", "0", "1e-320", "nan", "inf"}) {
            type(w, "aaxis", QString::fromLatin1(a));
            type(w, "baxis", QStringLiteral("1"));
            kit::press(w, "PushButton1");
            choose(w, 0);
            QVERIFY(slider(w, "Slider2")->value() >= 0);
            QVERIFY(slider(w, "Slider2")->value() <= 400);
            movePointer(w, QPoint(10, 10));
            QVERIFY(!graph(w).isNull());
        }
    }

    // Slider1 is 400 after a preset, so each pixel is 1/200 of A: x 399 gives 199 / 200 = .995,
    // and Y there is .9999 * sqrt(1 - .990025), which reads .100.
    void pointerReadout_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<QString>("xText");
        QTest::addColumn<QString>("yText");
        QTest::newRow("left edge") << 0 << "X: -1.000 AU"
                                   << "Y: .000 AU";
        QTest::newRow("X 100") << 100 << "X: -.500 AU"
                               << "Y: .866 AU";
        QTest::newRow("X 200") << 200 << "X: .000 AU"
                               << "Y: 1.000 AU";
        QTest::newRow("X 399") << 399 << "X: .995 AU"
                               << "Y: .100 AU";
    }
    void pointerReadout() {
        QFETCH(int, x);
        QFETCH(QString, xText);
        QFETCH(QString, yText);
        tools::OrbitsWindow* w = orbits();
        choose(w, 3);  // Earth
        movePointer(w, QPoint(x, 50));
        QCOMPARE(kit::text(w, "xinau"), xText);
        QCOMPARE(kit::text(w, "yinau"), yText);
        // Up or down alone changes nothing.
        movePointer(w, QPoint(x, 350));
        QCOMPARE(kit::text(w, "xinau"), xText);
        QCOMPARE(kit::text(w, "yinau"), yText);
    }

    // Reaches the read-out's edge cases through the controls. With Slider1 at 200 the half width
    // is 100 pixels but A is now the height, 1.0, so x 10 reads -190 / 100 * 1 = -1.9, where the
    // ellipse has no Y.
    void pointerReadoutWithoutAResult() {
        tools::OrbitsWindow* w = orbits();
        choose(w, 3);                         // Earth: Slider2 at 0, the full height
        slider(w, "Slider1")->setValue(200);  // the height is now the major axis
        QCOMPARE(kit::text(w, "aaxis"), QStringLiteral("1.0000"));
        QCOMPARE(kit::text(w, "baxis"), QStringLiteral(".5000"));
        movePointer(w, QPoint(10, 10));  // beyond the drawn orbit's end
        QCOMPARE(kit::text(w, "xinau"), QStringLiteral("X: -1.900 AU"));
        QCOMPARE(kit::text(w, "yinau"), QStringLiteral("Y: NAN(000) AU"));
        movePointer(w, QPoint(100, 10));  // the end itself
        QCOMPARE(kit::text(w, "xinau"), QStringLiteral("X: -1.000 AU"));
        QCOMPARE(kit::text(w, "yinau"), QStringLiteral("Y: .000 AU"));
        // With the width at 0 the distance is divided by zero, which gives INF away from the
        // centre. At the centre column, with A emptied as well, it is 0 / 0 and gives NAN.
        slider(w, "Slider1")->setValue(0);
        movePointer(w, QPoint(300, 10));
        QCOMPARE(kit::text(w, "xinau"), QStringLiteral("X: INF AU"));
        QCOMPARE(kit::text(w, "yinau"), QStringLiteral("Y: NAN(000) AU"));
        type(w, "aaxis", "");
        movePointer(w, QPoint(200, 10));
        QCOMPARE(kit::text(w, "xinau"), QStringLiteral("X: NAN(000) AU"));
        QCOMPARE(kit::text(w, "yinau"), QStringLiteral("Y: NAN(000) AU"));
    }

    // The metres form keeps up to three decimals and drops trailing zeros, so 2.5 AU reads
    // 3.74e+11. The AU form always has three: 70000000 / 149598000000 is about .00047 and reads
    // .000.
    void converters_data() {
        QTest::addColumn<QString>("input");  // "au1" or "m2"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::newRow("1 AU") << "au1"
                              << "1"
                              << "1.496e+11";
        QTest::newRow("2.5 and letters") << "au1"
                                         << "2.5abc"
                                         << "3.74e+11";
        QTest::newRow("letters alone") << "au1"
                                       << "abc"
                                       << ".e+0";
        QTest::newRow("negative AU") << "au1"
                                     << "-2"
                                     << "-2.992e+11";
        QTest::newRow("one AU in metres") << "m2"
                                          << "149598000000"
                                          << "1.000";
        QTest::newRow("under half a thousandth") << "m2"
                                                 << "70000000"
                                                 << ".000";
        QTest::newRow("negative metres") << "m2"
                                         << "-149598000000"
                                         << "-1.000";
        QTest::newRow("metres beyond range") << "m2"
                                             << "1e400"
                                             << "INF";
    }
    void converters() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        tools::OrbitsWindow* w = orbits();
        const QString output = input == QLatin1String("au1") ? "m1" : "au2";
        const QStringList before = state(w);
        type(w, qPrintable(input), typed);
        QCOMPARE(kit::text(w, output), result);
        // Emptying the input leaves the zero value in the mask's form.
        type(w, qPrintable(input), QString());
        QCOMPARE(kit::text(w, output),
                 input == QLatin1String("au1") ? QStringLiteral(".e+0") : QStringLiteral(".000"));
        // Nothing else moved.
        QStringList after = state(w);
        const int in =
            QStringList{"aaxis", "baxis", "ecc", "au1", "m1", "m2", "au2"}.indexOf(input);
        const int out =
            QStringList{"aaxis", "baxis", "ecc", "au1", "m1", "m2", "au2"}.indexOf(output);
        after[out] = before[out];
        after[in] = before[in];
        QCOMPARE(after, before);
    }

    // m1 and au2 are editable but are outputs only: typing in them starts no conversion back, so
    // au1 keeps its 1 and m2 stays empty. The next edit of au1 overwrites what was typed in m1.
    void resultsTypedByHandChangeNothing() {
        tools::OrbitsWindow* w = orbits();
        type(w, "au1", "1");
        type(w, "m1", "12");
        type(w, "au2", "7");
        QCOMPARE(kit::text(w, "au1"), QStringLiteral("1"));
        QCOMPARE(kit::text(w, "m2"), QString());
        type(w, "au1", "2");
        QCOMPARE(kit::text(w, "m1"), QStringLiteral("2.992e+11"));
    }

    // PushButton2 leads away from the graph to page 0, and from page 2 straight back to the graph.
    // Its text depends on whether the graph is showing, so it stays "Show Graph" on both other
    // pages. The two labels react to the press alone; no release is sent.
    void pageMoves() {
        tools::OrbitsWindow* w = orbits();
        choose(w, 1);
        const QStringList before = state(w);
        kit::press(w, "PushButton2");
        QCOMPARE(page(w), 0);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Show Graph"));
        QTest::mousePress(kit::find<QWidget>(w, "StaticText40"), Qt::LeftButton);
        QCOMPARE(page(w), 2);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Show Graph"));
        QTest::mousePress(kit::find<QWidget>(w, "StaticText41"), Qt::LeftButton);
        QCOMPARE(page(w), 0);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Show Graph"));
        QTest::mousePress(kit::find<QWidget>(w, "StaticText40"), Qt::LeftButton);
        kit::press(w, "PushButton2");
        QCOMPARE(page(w), 1);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("More Info"));
        QCOMPARE(state(w), before);
        // Equation texts live on their own pages, never over the graph.
        QVERIFY(!kit::find<QWidget>(w, "StaticText29")->isVisible());
        QVERIFY(!kit::find<QWidget>(w, "StaticText38")->isVisible());
        QVERIFY(kit::find<QWidget>(w, "xinau")->isVisible());
    }

    void tabOrderPutsBBeforeA() {
        tools::OrbitsWindow* w = orbits();
        const char* order[] = {"baxis", "aaxis", "ecc", "au1", "m1", "m2", "au2"};
        for (size_t i = 1; i < std::size(order); ++i) {
            QWidget* from = kit::find<QWidget>(w, QString::fromLatin1(order[i - 1]));
            QWidget* next = from->nextInFocusChain();
            // The focus chain also holds labels and containers that take no focus, so they are
            // skipped. The chain is a ring, and stopping at the starting widget keeps the loop
            // from running for ever if no other control takes focus.
            while (next->focusPolicy() == Qt::NoFocus && next != from)
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QString::fromLatin1(order[i]));
        }
    }

    // Covers both keys, the main Return and the keypad's Enter, and sends the second from a
    // converter field to show that the default button answers wherever the focus is. B 1.8 over A
    // 2 is .9, which gives .4359.
    void returnPressesCalculate() {
        tools::OrbitsWindow* w = orbits();
        type(w, "aaxis", "2");
        type(w, "baxis", "1");
        QTest::keyClick(kit::find<QLineEdit>(w, "baxis"), Qt::Key_Return);
        QCOMPARE(kit::text(w, "ecc"), QStringLiteral(".8660"));
        type(w, "baxis", "1.8");
        QTest::keyClick(kit::find<QLineEdit>(w, "au2"), Qt::Key_Enter);
        QCOMPARE(kit::text(w, "ecc"), QStringLiteral(".4359"));
        QVERIFY(kit::find<QPushButton>(w, "PushButton1")->isDefault());
    }

    void paintDrawsTheSliders() {
        tools::OrbitsWindow* w = orbits();
        // The points are chosen inside known shapes. With both sliders at 200 the sun covers 196
        // to 205 each way, so (201, 201) lies in it, while (5, 5) is outside the orbit.
        QImage img = graph(w);
        QCOMPARE(img.pixelColor(5, 5), QColor(0, 0, 80));
        QCOMPARE(img.pixelColor(201, 201), QColor(255, 255, 0));  // the sun at the centre
        type(w, "aaxis", "5");
        type(w, "baxis", "4.5");
        kit::press(w, "PushButton1");
        const QStringList before = state(w);
        img = graph(w);
        // With the sliders at 400/40 the sun starts at x 103 and the empty focus at x 283, so
        // these two points fall inside them. The two axis points below keep clear of both shapes
        // and of the crossing at the centre.
        QCOMPARE(img.pixelColor(108, 201), QColor(255, 255, 0));    // sun left of the focus
        QCOMPARE(img.pixelColor(286, 201), QColor(200, 200, 200));  // the empty focus
        QCOMPARE(img.pixelColor(200, 100), QColor(255, 125, 0));    // minor axis, vertical
        QCOMPARE(img.pixelColor(50, 200), QColor(65, 125, 0));      // major axis, horizontal
        QCOMPARE(state(w), before);                                 // painting writes nothing
    }

    // The menu command only hides the window, so asking for it again returns the same object with
    // its page, fields and scale intact. The handler's result of false is part of what is checked.
    void closeWindowHidesAndKeepsEverything() {
        tools::OrbitsWindow* w = orbits();
        choose(w, 1);
        type(w, "au1", "1");
        kit::press(w, "PushButton2");
        const QStringList before = state(w);
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        QVERIFY(!w->isVisible());
        QCOMPARE(orbits(), w);
        w->show();
        QCOMPARE(page(w), 0);
        QCOMPARE(kit::text(w, "PushButton2"), QStringLiteral("Show Graph"));
        QCOMPARE(state(w), before);
        // Checked on its own because state() does not contain the scale, and a lost scale would
        // show only at the next slider move.
        QCOMPARE(w->graphscale, 0.3871);
    }

    // The close box ends the window: its identifier is no longer registered, and the next request
    // builds a new one with the opening values. The old pointer is not used after close().
    void closeBoxStartsAfresh() {
        tools::OrbitsWindow* w = orbits();
        choose(w, 1);
        kit::press(w, "PushButton2");
        w->close();
        QVERIFY(!kit::existing("orbits"));
        tools::OrbitsWindow* fresh = orbits();
        QCOMPARE(page(fresh), 1);
        QCOMPARE(kit::text(fresh, "PushButton2"), QStringLiteral("More Info"));
        QCOMPARE(kit::text(fresh, "aaxis"), QString());
        QCOMPARE(kit::text(fresh, "PopupMenu1"), QStringLiteral("Select Planet"));
        QCOMPARE(slider(fresh, "Slider2")->value(), 200);
        QCOMPARE(fresh->graphscale, 0.0);
    }

    void closeWindowThroughTheMenu() {
        auto* bar = kit::MenuBar::instance();
        // The menu bar is a shared instance, so the item is added only if it is not there yet.
        if (!bar->item("FileCloseWindow")) {
            bar->addMenu("FileMenu", "File");
            bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
        }
        kit::Window* w = kit::window("orbits");
        QAction* close = bar->item("FileCloseWindow");
        // Starting from a disabled item makes the next check meaningful: only updateMenuEnabling()
        // can have enabled it.
        close->setEnabled(false);
        // Names the front window directly, so the test does not depend on the desktop giving the
        // window focus. It has to be set before the enabling and the dispatch, which act on the
        // front window.
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        QVERIFY(close->isEnabled());
        kit::dispatchMenu("FileCloseWindow");
        // Cleared while the window still exists, because cleanup() goes on to close all windows.
        kit::setFrontWindowOverride(nullptr);
        QVERIFY(!w->isVisible());
        // Hidden is not enough: the window must still be registered under its identifier, which
        // separates this command from the close box.
        QCOMPARE(kit::existing("orbits") == w, true);
    }
};

KELVARA_TEST_MAIN(TestOrbits)
#include "tst_orbits.moc"
