// The motion analysis window as a user works it: the initial conditions and
// their step buttons, the time slider, the drawing options, the read-outs under
// the mouse, zoom, the data table and Close Window.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTabWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/menus.h"
#include "support/testmain.h"
#include "tools/motion/motionwindow.h"

namespace {

// The window is looked up by its identifier, and closeWindowHides shows that a hidden one comes
// back as the same object with its fields kept. Tests that expect the form's starting values
// therefore depend on cleanup() having run before them.
tools::MotionWindow* window() {
    return kit::window<tools::MotionWindow>(QStringLiteral("motionanalysis"));
}

// The default name is the table over the whole time span; "motionlist1" holds the single row for
// the time typed in "customtime".
kit::ComputedListBox* list(QWidget* w, const char* name = "motionlist") {
    return kit::find<kit::ComputedListBox>(w, QString::fromLatin1(name));
}

// Collects the four columns in order: time, position, velocity, acceleration. The texts come from
// the list's own cell(), so the number format is compared too, for example ".00" with no leading
// zero.
QStringList rowOf(kit::ComputedListBox* l, int row) {
    QStringList out;
    for (int c = 0; c < 4; ++c)
        out << l->cell(row, c);
    return out;
}

// The window reacts to each intermediate text, not just the last: typing "-2" passes through ""
// and "-". With an empty text only clear() acts, which is how fieldsKeepTheirProperties gets an
// acceleration of 0.
void retype(QWidget* w, const char* field, const QString& text) {
    auto* f = kit::find<QLineEdit>(w, QString::fromLatin1(field));
    f->clear();
    QTest::keyClicks(f, text);
}

QColor textColour(QWidget* w, const char* label) {
    return kit::find<QLabel>(w, QString::fromLatin1(label))->palette().color(QPalette::WindowText);
}

// The image is a snapshot of the widget painted at this moment, so a test has to take a new one
// after each change it wants to see.
QImage picture(QWidget* w, const char* canvas) {
    return kit::find<QWidget>(w, QString::fromLatin1(canvas))->grab().toImage();
}

// Both ends of the row range are included and the colour must match exactly. Searching a short
// stretch of one column lets a test find a sloping curve without fixing the row it is drawn on.
bool columnHas(const QImage& img, int x, int top, int bottom, QColor c) {
    for (int y = top; y <= bottom; ++y)
        if (img.pixelColor(x, y) == c)
            return true;
    return false;
}

// The event goes straight to the canvas and is handled before sendEvent returns, so the caller can
// read labels and pixels at once. The row is fixed at 40 because the read-outs depend on the
// column.
void moveOver(QWidget* w, const char* canvas, int x) {
    QWidget* c = kit::find<QWidget>(w, QString::fromLatin1(canvas));
    const QPointF at(x, 40);
    QMouseEvent move(QEvent::MouseMove, at, c->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(c, &move);
}

}  // namespace

class TestMotion : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before all tests. closeWindowHides looks up "FileCloseWindow" in this menu bar, so
    // the item has to exist by then.
    void initTestCase() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("FileMenu", "File");
        bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
    }
    // Runs after every test and every data row, also after a failed one. The override goes first,
    // so that it does not still name a window while the windows are being closed.
    void cleanup() {
        kit::setFrontWindowOverride(nullptr);
        kit::closeAllWindows();
    }

    void opensWithTheForm() {
        tools::MotionWindow* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Motion Analysis"));
        QCOMPARE(w->content()->size(), QSize(1251, 453));
        QCOMPARE(w->motion.xo, 0.0);
        QCOMPARE(w->motion.vi, 30.0);
        QCOMPARE(w->motion.a, -4.0);
        QCOMPARE(w->motion.time, 10.0);
        QCOMPARE(w->zooms.position, 1.0f);
        QCOMPARE(w->xtime, 0.0);
        QCOMPARE(kit::text(w, "timewidthfield"), QStringLiteral("0.25"));
        QCOMPARE(kit::text(w, "customtime"), QString());
        // The slider starts at 1 although the time is 10: it sets the time but does not show it.
        QCOMPARE(kit::find<QSlider>(w, "Slider4")->value(), 1);
        QCOMPARE(kit::find<QSlider>(w, "Slider1")->value(), 10);
        // The form's own texts differ slightly from those written later: this one has no leading
        // space, while zoomSliders expects " = 10%", and "∆Y" becomes "∆D" at the first mouse
        // move.
        QCOMPARE(kit::text(w, "zoomtexta"), QStringLiteral("= 100%"));
        QCOMPARE(kit::text(w, "positiontext"), QStringLiteral("∆Y = "));
        QCOMPARE(kit::text(w, "accelerationtext"), QStringLiteral("A ="));
        QVERIFY(kit::find<QCheckBox>(w, "checkgrid")->isChecked());
        QVERIFY(kit::find<QCheckBox>(w, "tracercheck")->isChecked());
        QCOMPARE(kit::find<QTabWidget>(w, "TabPanel1")->currentIndex(), 0);
        QCOMPARE(list(w)->heading(3), QStringLiteral("Acceleration (m/s²)"));
        QCOMPARE(kit::text(w, "StaticText15").split(QLatin1Char('\n')).size(), 21);
        // Resizing moves nothing.
        const QPoint at = kit::find<QWidget>(w, "pgraph")->mapTo(w->content(), QPoint());
        w->resize(800, 300);
        QCOMPARE(kit::find<QWidget>(w, "pgraph")->mapTo(w->content(), QPoint()), at);
    }

    // Each row types a text, presses one button and expects the number read from the field,
    // changed by exactly 1, in both the field and the motion. "2.5" becomes "3.5", so the fraction
    // survives the step.
    void stepButtons_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("value");
        QTest::newRow("position up") << "initialposition"
                                     << "0"
                                     << "BevelButton7"
                                     << "1" << 1.0;
        QTest::newRow("position down") << "initialposition"
                                       << "0"
                                       << "BevelButton11"
                                       << "-1" << -1.0;
        QTest::newRow("letters read 0") << "initialposition"
                                        << "abc"
                                        << "BevelButton7"
                                        << "1" << 1.0;
        QTest::newRow("velocity up") << "initialvelocity"
                                     << "2.5"
                                     << "BevelButton8"
                                     << "3.5" << 3.5;
        QTest::newRow("velocity down") << "initialvelocity"
                                       << "2.5"
                                       << "BevelButton12"
                                       << "1.5" << 1.5;
        QTest::newRow("acceleration up") << "accelerationfield"
                                         << "-4"
                                         << "BevelButton9"
                                         << "-3" << -3.0;
        QTest::newRow("acceleration down") << "accelerationfield"
                                           << "-4"
                                           << "BevelButton14"
                                           << "-5" << -5.0;
        QTest::newRow("time up") << "timefield"
                                 << "10"
                                 << "BevelButton10"
                                 << "11" << 11.0;
        QTest::newRow("time down") << "timefield"
                                   << "10"
                                   << "BevelButton13"
                                   << "9" << 9.0;
        // The time has no lower limit at zero; the model has to cope with negative spans, and its
        // own tests cover them.
        QTest::newRow("time below zero") << "timefield"
                                         << "0"
                                         << "BevelButton13"
                                         << "-1" << -1.0;
    }
    void stepButtons() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(double, value);
        tools::MotionWindow* w = window();
        retype(w, field.toLatin1().constData(), typed);
        kit::press(w, button);
        QCOMPARE(kit::text(w, field), shown);
        // Any field name not listed falls through to the time, so a data row for a new field needs
        // its own branch here.
        const double now = field == "initialposition"     ? w->motion.xo
                           : field == "initialvelocity"   ? w->motion.vi
                           : field == "accelerationfield" ? w->motion.a
                                                          : w->motion.time;
        QCOMPARE(now, value);
        // The slider never follows the time.
        QCOMPARE(kit::find<QSlider>(w, "Slider4")->value(), 1);
    }

    void fieldsKeepTheirProperties() {
        tools::MotionWindow* w = window();
        retype(w, "initialvelocity", "20");
        QCOMPARE(w->motion.vi, 20.0);
        retype(w, "accelerationfield", "");
        QCOMPARE(w->motion.a, 0.0);
        // 1e400 is above the largest double, about 1.8e308, so the field reads as infinity.
        retype(w, "timefield", "1e400");
        QVERIFY(std::isinf(w->motion.time));
        // A span beyond any number draws and tabulates without hanging.
        moveOver(w, "pgraph", 100);
        QCOMPARE(kit::text(w, "time1"), QStringLiteral("Time = INF s"));
        // Switching to the data tab fills the table, so this is where an endless span would loop
        // if the row count were not guarded. It gives no rows at all, not the capped number.
        kit::find<QTabWidget>(w, "TabPanel1")->setCurrentIndex(1);
        QCOMPARE(list(w)->rowCount(), 0);
    }

    void timeSlider() {
        tools::MotionWindow* w = window();
        // setValue signals only a real change; 100 differs from the starting 1, so the window is
        // told.
        kit::find<QSlider>(w, "Slider4")->setValue(100);
        QCOMPARE(kit::text(w, "timefield"), QStringLiteral("100"));
        QCOMPARE(w->motion.time, 100.0);
    }

    void readouts_data() {
        QTest::addColumn<QString>("canvas");
        QTest::newRow("position graph") << "pgraph";
        QTest::newRow("velocity graph") << "vgraph";
        QTest::newRow("acceleration graph") << "agraph";
    }
    void readouts() {
        QFETCH(QString, canvas);
        tools::MotionWindow* w = window();
        // Column 150 of 300 is halfway through the 10 s span, so t = 5 s, x = 30·5 - 2·25 = 100 m
        // and v = 30 - 4·5 = 10 m/s. Moving over any one of the three graphs must update the
        // read-outs of all three.
        moveOver(w, canvas.toLatin1().constData(), 150);
        QCOMPARE(w->xtime, 150.0);
        for (const char* t : {"time1", "time2", "time3"})
            QCOMPARE(kit::text(w, t), QStringLiteral("Time = 5.00 s"));
        QCOMPARE(kit::text(w, "positiontext"), QStringLiteral("∆D = 100.00 m"));
        QCOMPARE(kit::text(w, "velocitytext"), QStringLiteral("V = 10.00 m/s"));
        QCOMPARE(kit::text(w, "accelerationtext"), QStringLiteral("A =  -4.00 m/s²"));
        // A positive value is black and a negative one red.
        QCOMPARE(textColour(w, "positiontext"), QColor(0, 0, 0));
        QCOMPARE(textColour(w, "accelerationtext"), QColor(255, 0, 0));
    }

    void zeroKeepsTheColour() {
        tools::MotionWindow* w = window();
        // The negative value has to come first: it turns the label red, and only then can the zero
        // at column 225 (7.5 s, v = 30 - 30) show that it leaves the colour alone.
        moveOver(w, "vgraph", 299);
        QCOMPARE(kit::text(w, "velocitytext"), QStringLiteral("V = -9.87 m/s"));
        QCOMPARE(textColour(w, "velocitytext"), QColor(255, 0, 0));
        moveOver(w, "vgraph", 225);
        QCOMPARE(kit::text(w, "velocitytext"), QStringLiteral("V = .00 m/s"));
        QCOMPARE(textColour(w, "velocitytext"), QColor(255, 0, 0));
    }

    void zoomSliders() {
        tools::MotionWindow* w = window();
        // A zoom slider counts in tenths: 1 gives the factor 0.1, 25 gives 2.5 and 100 gives 10.
        kit::find<QSlider>(w, "Slider1")->setValue(1);
        QCOMPARE(w->zooms.position, 0.1f);
        QCOMPARE(kit::text(w, "zoomtexta"), QStringLiteral(" = 10%"));
        kit::find<QSlider>(w, "Slider2")->setValue(100);
        QCOMPARE(kit::text(w, "zoomtextb"), QStringLiteral(" = 1000%"));
        kit::find<QSlider>(w, "Slider3")->setValue(25);
        QCOMPARE(w->zooms.acceleration, 2.5f);
        QCOMPARE(kit::text(w, "zoomtextc"), QStringLiteral(" = 250%"));
    }

    void graphPixels() {
        tools::MotionWindow* w = window();
        const QColor grid(194, 223, 255);
        QImage p = picture(w, "pgraph");
        // The curve at 5.5 s (x = 104.5 m, row 20.5), a green dot at 1 s (row 97), a
        // red one at 8 s (row 13), the acceleration line on row 145.
        QVERIFY(columnHas(p, 165, 18, 23, QColor(24, 178, 0)));
        // Both dot samples lie three pixels right of and below the dot's top left corner, inside
        // its filled area: (30, 96) for 1 s and (240, 12) for 8 s.
        QCOMPARE(p.pixelColor(33, 99), QColor(16, 120, 0));
        QCOMPARE(p.pixelColor(243, 15), QColor(255, 0, 0));
        // At zoom 1 the acceleration is drawn five rows to the unit, so -4 lies 20 rows below the
        // axis at row 125.
        QCOMPARE(picture(w, "agraph").pixelColor(100, 145), QColor(72, 94, 212));
        // The grid line at 2 s, then gone with "Include Gridlines" off.
        QCOMPARE(p.pixelColor(60, 240), grid);
        QTest::mouseClick(kit::find<QCheckBox>(w, "checkgrid"), Qt::LeftButton);
        QVERIFY(!kit::find<QCheckBox>(w, "checkgrid")->isChecked());
        p = picture(w, "pgraph");
        QCOMPARE(p.pixelColor(60, 240), QColor(Qt::white));
        // The tracer at column 0 until the mouse moves; then it follows.
        const QColor tracer(125, 125, 125);
        // Column 150 is also the grid line at 5 s. It is white here only because the gridlines
        // were switched off above, so this check must stay after that click.
        QCOMPARE(picture(w, "vgraph").pixelColor(150, 230), QColor(Qt::white));
        // The mouse moves over the acceleration graph while the velocity graph is checked: the
        // three share one tracer column. Row 230 is well below the velocity curve and the tracer's
        // circle, so only the vertical line can colour it.
        moveOver(w, "agraph", 150);
        QCOMPARE(picture(w, "vgraph").pixelColor(150, 230), tracer);
        QTest::mouseClick(kit::find<QCheckBox>(w, "tracercheck"), Qt::LeftButton);
        QCOMPARE(picture(w, "vgraph").pixelColor(150, 230), QColor(Qt::white));
    }

    void dataTable() {
        tools::MotionWindow* w = window();
        auto* tabs = kit::find<QTabWidget>(w, "TabPanel1");
        tabs->setCurrentIndex(1);
        // 10 s in steps of 0.25 s are 40 increments, plus the row at time 0.
        QCOMPARE(list(w)->rowCount(), 41);
        QCOMPARE(rowOf(list(w), 30), (QStringList{"7.50", "112.50", ".00", "-4.00"}));
        // An empty specific time reads as 0, so the single row shows the initial conditions.
        QCOMPARE(rowOf(list(w, "motionlist1"), 0), (QStringList{".00", ".00", "30.00", "-4.00"}));
        QCOMPARE(kit::StripedRows::background(0), QColor(0xee, 0xf3, 0xfe));

        // Typed values reach the table at its next rebuild; a step button rebuilds.
        retype(w, "timefield", "3");
        QCOMPARE(list(w)->rowCount(), 41);
        // The button raises the position from 0 to 1 and rebuilds with the typed time: 3 / 0.25 =
        // 12 increments and 13 rows.
        kit::press(w, "BevelButton7");
        QCOMPARE(list(w)->rowCount(), 13);
        QCOMPARE(list(w)->cell(0, 1), QStringLiteral("1.00"));

        // Every keystroke in the increment rebuilds: "0" and "0." read 0.01 s.
        auto* inc = kit::find<QLineEdit>(w, "timewidthfield");
        inc->clear();
        QTest::keyClicks(inc, "0");
        // 302 rows, not 301: 0.01 in single precision is slightly less than 0.01, so 300
        // increments stop just short of 3 s and one more is needed to reach it.
        QCOMPARE(list(w)->rowCount(), 302);
        QTest::keyClicks(inc, ".5");
        QCOMPARE(list(w)->rowCount(), 7);

        // The specific time: its absolute value while typing, as typed on a rebuild.
        retype(w, "timefield", "10");
        retype(w, "initialposition", "0");
        retype(w, "customtime", "-2");
        QCOMPARE(rowOf(list(w, "motionlist1"), 0),
                 (QStringList{"2.00", "52.00", "22.00", "-4.00"}));
        // The increment goes from "0.5" to "0.50", the same value, so the rebuild is the only
        // effect. The row now takes -2 as it stands: x = -60 - 8 = -68 and v = 30 + 8 = 38.
        QTest::keyClicks(inc, "0");
        QCOMPARE(rowOf(list(w, "motionlist1"), 0),
                 (QStringList{"-2.00", "-68.00", "38.00", "-4.00"}));

        // A tiny increment stops at the cap.
        retype(w, "timewidthfield", "1e-30");
        QCOMPARE(list(w)->rowCount(), 10001);

        // "More Info" refills too; back on "Graphs" the table stays.
        retype(w, "timewidthfield", "1");
        tabs->setCurrentIndex(2);
        QCOMPARE(list(w)->rowCount(), 11);
        tabs->setCurrentIndex(0);
        retype(w, "timefield", "20");
        // The time is now 21 s, which would give 22 rows; 11 shows that the button does not
        // rebuild while "Graphs" is in front.
        kit::press(w, "BevelButton10");
        QCOMPARE(list(w)->rowCount(), 11);
    }

    void closeWindowHides() {
        tools::MotionWindow* w = window();
        retype(w, "initialvelocity", "12");
        kit::find<QTabWidget>(w, "TabPanel1")->setCurrentIndex(2);
        QAction* close = kit::MenuBar::instance()->item("FileCloseWindow");
        // Disabled by hand first, so that finding it enabled afterwards proves
        // updateMenuEnabling() did it for the front window.
        close->setEnabled(false);
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        QVERIFY(close->isEnabled());
        QVERIFY(w->runMenuHandler(QStringLiteral("FileCloseWindow")));
        QVERIFY(!w->isVisible());
        // Closing only hides: the same object is still registered, and reopening it brings back
        // the typed velocity and the chosen tab.
        QCOMPARE(kit::existing("motionanalysis"), w);
        QCOMPARE(window(), w);
        QCOMPARE(kit::text(w, "initialvelocity"), QStringLiteral("12"));
        QCOMPARE(kit::find<QTabWidget>(w, "TabPanel1")->currentIndex(), 2);
    }
};

KELVARA_TEST_MAIN(TestMotion)
#include "tst_motion.moc"
