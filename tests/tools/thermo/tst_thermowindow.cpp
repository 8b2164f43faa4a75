// The thermodynamics window: presets and "Custom", contact kind and area, graph
// kind, slider and span, Start, ticks, Stop, the phase-change run, the contact
// dialog and Close Window.

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/timer.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/testmain.h"
#include "tools/thermo/thermotable.h"
#include "tools/thermo/thermowindow.h"

namespace {

// The tests reach the window by this name alone. Since cleanup() closes every window after each
// test, the first call in a test yields a window in its opening state, and
// closeWindowDestroysAndStops relies on a later call building a new one once the old is gone.
tools::ThermoWindow* window() {
    return kit::window<tools::ThermoWindow>(QStringLiteral("Thermowindow"));
}
QComboBox* popup(kit::Window* w, const char* name) {
    return kit::find<QComboBox>(w, name);
}
// Gives nullptr when the window has no timer child of that name, and callers use the result
// unchecked. The tests read mode() as 0 for a stopped timer and 2 for a running one, and call
// fire() to make one tick happen at once.
kit::Timer* timer(kit::Window* w, const char* name) {
    return w->findChild<kit::Timer*>(name);
}
// isEnabled() is also false when a parent widget is disabled, so a true result covers the whole
// chain above the control.
bool enabled(kit::Window* w, const char* name) {
    return kit::find<QWidget>(w, name)->isEnabled();
}
// Delivers the activation straight to the window, without depending on the platform giving it
// focus. sendEvent() is synchronous and takes no ownership, so an event on the stack is enough.
void activate(kit::Window* w) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}
// Keeps the order of the names, so the result can be compared position by position with a list
// such as kWater.
QStringList texts(kit::Window* w, const QStringList& names) {
    QStringList out;
    for (const QString& n : names)
        out << kit::text(w, n);
    return out;
}
// Whether each line of each heading of the table shows whole, in the plain font and,
// with a row chosen (the first, here), in the bold one its column's heading is then
// drawn in. Returns the first heading line that does not fit.
QString headingCut(QTableView* view) {
    // Measures with the header's own font, margin and section sizes, so the check follows whatever
    // style the test runs under. Returning the offending text instead of a bool lets a failed
    // comparison with an empty string name the heading at fault.
    const QHeaderView* heads = view->horizontalHeader();
    const int margin = heads->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
    // Needs at least one row: in an empty table nothing gets selected, and the first column would
    // be reported as not highlighted.
    view->selectRow(0);
    QFont bold = heads->font();
    bold.setBold(true);
    for (int c = 0; c < heads->count(); ++c) {
        const QStringList lines =
            view->model()->headerData(c, Qt::Horizontal).toString().split('\n');
        // Height is checked with all lines stacked. With a line spacing of 15 and a margin of 4, a
        // two-line heading needs 2 * 15 + 2 * 4 = 38 pixels, and a header 37 high would fail.
        if (lines.size() * QFontMetrics(bold).lineSpacing() + 2 * margin > heads->height())
            return lines.join(' ');
        // A guard on the test itself: if the selection does not reach this column, its heading is
        // not drawn bold and the bold measurement below would prove nothing.
        if (!view->selectionModel()->columnIntersectsSelection(c, {}))
            return QStringLiteral("column %1 not highlighted").arg(c);
        for (const QFont& font : {heads->font(), bold})
            for (const QString& line : lines)
                if (qCeil(QFontMetricsF(font).horizontalAdvance(line)) + 2 * margin >
                    heads->sectionSize(c))
                    return line;
    }
    // An empty string means that every line of every heading fits.
    return {};
}
// The order matters: kAFields, kBFields and kWater are matched by position, so the sixth entry of
// each is the melting temperature ("melt1", "melt2", "273.15"). A field added to one list must be
// added at the same place in the others.
const QStringList kAFields{"capacitanceA1", "meltspecificA", "capacitanceA2", "solidspecificA",
                           "capacitanceA3", "melt1",         "vapor1",        "resistance1"};
const QStringList kBFields{"capacitanceB1", "meltspecificB", "capacitanceB2", "solidspecificB",
                           "capacitanceB3", "melt2",         "vapor2",        "resistance2"};
// These are the exact texts the fields show, not numbers, so "1.0" and "1" would count as
// different.
const QStringList kWater{"1.0", "79.847", "0.505", "598.139", "0.497", "273.15", "373.15", "4"};

}  // namespace

// Each slot drives the real window through its named controls and then reads back the settings,
// run state, table, labels or graph images. Runs are mostly advanced by firing the timers by hand,
// which makes the number of ticks exact and independent of the clock; runThatCannotProgressEnds is
// the case that waits for the timer itself.
class TestThermoWindow : public QObject {
    Q_OBJECT
  private slots:
    // Recorded messages outlive a window, so they are emptied before each test and each data row.
    // Tests that compare the whole message list depend on it.
    void init() { kelvaratest::clearRecorded(); }
    // QtTest calls this even after a failed check, so a run left going by a broken test does not
    // reach the next one.
    void cleanup() { kit::closeAllWindows(); }

    void opensWithWaterOnBothSides() {
        tools::ThermoWindow* w = window();
        QCOMPARE(w->windowTitle(), QString("Thermodynamics"));
        QCOMPARE(w->content()->size(), QSize(1024, 706));
        QCOMPARE(texts(w, kAFields), kWater);
        QCOMPARE(texts(w, kBFields), kWater);
        // The two boxes are disabled while the material is Water; presetsAndCustom shows A's
        // becoming available with Aluminum.
        QVERIFY(!enabled(w, "varcheck1"));
        QVERIFY(!enabled(w, "varcheck2"));
        QCOMPARE(popup(w, "PopupMenu2")->currentText(), QString("Water"));
        QCOMPARE(popup(w, "PopupMenu1")->currentText(), QString("Systems"));
        QCOMPARE(popup(w, "PopupMenu6")->count(), 2);
        QCOMPARE(popup(w, "PopupMenu6")->itemText(1), QString("Entropy (J/K) vs Time (s)"));
        QCOMPARE(popup(w, "PopupMenu6")->currentIndex(), 0);
        QCOMPARE(popup(w, "PopupMenu5")->currentText(), QString("Infinite Heat Bath"));
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), QString("systembath"));
        // BevelButton1 steps the contact kind forward and BevelButton2 back, so at the first kind
        // only the forward one is enabled.
        QVERIFY(enabled(w, "BevelButton1"));
        QVERIFY(!enabled(w, "BevelButton2"));
        QCOMPARE(kit::text(w, "EditField3"), QString("0.15"));
        QCOMPARE(w->settings().areacontact, 0.15f);
        QCOMPARE(w->settings().timeinc, 0.1f);
        QCOMPARE(w->settings().overalltime, 750.0f);
        // QCOMPARE on floats is fuzzy relative to the smaller magnitude, so against 0 it passes
        // only for an exact zero. No Debye value is set until a preset brings one.
        QCOMPARE(w->settings().debye1, 0.0f);
        QCOMPARE(kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex(), 0);
        QCOMPARE(kit::find<QTabWidget>(w, "TabPanel1")->currentIndex(), 0);
        QVERIFY(kit::find<QWidget>(w, "Slider1")->isVisibleTo(w));
        QCOMPARE(timer(w, "Timer1")->mode(), 0);
        QCOMPARE(timer(w, "Timer2")->mode(), 0);
        QCOMPARE(w->table()->rowCount(), 0);
        QCOMPARE(popup(w, "PopupMenu7")->currentText(), QString("Ice-Water-Vapor"));
        QCOMPARE(w->phase().solidmass, 5000.0f);
    }

    void presetsAndCustom() {
        tools::ThermoWindow* w = window();
        // Choosing a preset must fill all eight of A's fields and also store values the fields do
        // not hold, such as the Debye temperature checked below.
        popup(w, "PopupMenu2")->setCurrentIndex(1);
        QCOMPARE(texts(w, kAFields), (QStringList{"0.242", "92.79", "0.242", "2582", "0.242",
                                                  "933.47", "2792", "220"}));
        QCOMPARE(popup(w, "PopupMenu2")->currentText(), QString("Aluminum"));
        QCOMPARE(w->settings().debye1, 380.0f);
        QCOMPARE(w->settings().melttemp1, 933.47f);
        QCOMPARE(w->settings().vaportemp1, 2792.0f);
        QVERIFY(enabled(w, "varcheck1"));
        QCOMPARE(texts(w, kBFields), kWater);  // B untouched
        // One typed character makes A "Custom" and changes nothing else.
        QTest::keyClick(kit::find<QLineEdit>(w, "capacitanceA2"), Qt::Key_5);
        QCOMPARE(popup(w, "PopupMenu2")->currentText(), QString("Custom"));
        QCOMPARE(kit::text(w, "capacitanceA1"), QString("0.242"));
        // Switching to "Custom" only renames the choice: the Debye value of the last preset, 380,
        // stays in force.
        QCOMPARE(w->settings().debye1, 380.0f);
        // Water again: the box is disabled but keeps its tick; Debye stays.
        kit::find<QCheckBox>(w, "varcheck1")->setChecked(true);
        // Going from "Custom" back to Water rewrites the fields but not the Debye value. The
        // setting therefore depends on history: 0 in a new window, 380 after Aluminum followed by
        // Water.
        popup(w, "PopupMenu2")->setCurrentIndex(0);
        QVERIFY(!enabled(w, "varcheck1"));
        QVERIFY(kit::find<QCheckBox>(w, "varcheck1")->isChecked());
        QCOMPARE(w->settings().debye1, 380.0f);
        QCOMPARE(w->settings().melttemp1, 273.15f);
        // Emptying a temperature field stores 0 and selects "Custom".
        kit::setText(w, "melt1", "");
        QCOMPARE(w->settings().melttemp1, 0.0f);
        // Row 4 is "Custom"; runEndsWhenTemperaturesMeet selects it by the same index.
        QCOMPARE(popup(w, "PopupMenu2")->currentIndex(), 4);
    }

    // B's C-Solid switches to "Custom" on any key, and only on a key.
    void bathSolidFieldSwitchesOnKeys() {
        tools::ThermoWindow* w = window();
        popup(w, "PopupMenu3")->setCurrentIndex(2);
        QCOMPARE(w->settings().debye2, 310.0f);
        // The text is set without a key event, so the preset name must stay "Copper" although the
        // value no longer matches it.
        kit::setText(w, "capacitanceB1", "7");
        QCOMPARE(popup(w, "PopupMenu3")->currentText(), QString("Copper"));
        // The Left arrow edits nothing, which separates a reaction to keys from a reaction to
        // changed text.
        QTest::keyClick(kit::find<QLineEdit>(w, "capacitanceB1"), Qt::Key_Left);
        QCOMPARE(popup(w, "PopupMenu3")->currentText(), QString("Custom"));
        QCOMPARE(w->settings().debye2, 310.0f);
        // The same key in A's matching field leaves "Water" selected: A's side follows changes of
        // text, not key presses.
        QTest::keyClick(kit::find<QLineEdit>(w, "capacitanceA1"), Qt::Key_Left);
        QCOMPARE(popup(w, "PopupMenu2")->currentText(), QString("Water"));
    }

    void contactKindStepsAndPictures() {
        tools::ThermoWindow* w = window();
        auto* canvas = kit::find<kit::Canvas>(w, "Canvas1");
        // One step from the first kind reaches the last, so the pop-up, the picture and both
        // buttons have to change together.
        kit::press(w, "BevelButton1");
        QCOMPARE(popup(w, "PopupMenu5")->currentIndex(), 1);
        QCOMPARE(canvas->backdropName(), QString("twosystems"));
        QVERIFY(!enabled(w, "BevelButton1"));
        QVERIFY(enabled(w, "BevelButton2"));
        kit::press(w, "BevelButton2");
        QCOMPARE(popup(w, "PopupMenu5")->currentIndex(), 0);
        QCOMPARE(canvas->backdropName(), QString("systembath"));
        QVERIFY(enabled(w, "BevelButton1"));
        // A choice in the pop-up moves only the picture.
        popup(w, "PopupMenu5")->setCurrentIndex(1);
        QVERIFY(enabled(w, "BevelButton1"));
        // The pop-up already stands at the last kind, yet the button was still enabled. Pressing
        // it must hold the index at 1 instead of running past the end, and only then does the
        // button go disabled.
        kit::press(w, "BevelButton1");
        QCOMPARE(popup(w, "PopupMenu5")->currentIndex(), 1);
        QVERIFY(!enabled(w, "BevelButton1"));
    }

    void areaFollowsItsField() {
        tools::ThermoWindow* w = window();
        auto* field = kit::find<QLineEdit>(w, "EditField3");
        field->clear();
        QCOMPARE(w->settings().areacontact, 0.0f);
        QList<float> seen;
        // The area is read after each key, not when editing ends. The texts are "2", "2." and
        // "2.5", giving 2, 2 and 2.5, so the unfinished "2." must still parse as 2.
        for (const char* key : {"2", ".", "5"}) {
            QTest::keyClicks(field, key);
            seen << w->settings().areacontact;
        }
        QCOMPARE(seen, (QList<float>{2, 2, 2.5f}));
        // Text that is no number gives 0 instead of keeping the previous area.
        kit::setText(w, "EditField3", "abc");
        QCOMPARE(w->settings().areacontact, 0.0f);
        // A negative area is stored as typed, with no clamping at this point.
        kit::setText(w, "EditField3", "-3");
        QCOMPARE(w->settings().areacontact, -3.0f);
        // The dialog's field writes the same area.
        kit::Window* dialog = kit::window("contactwindow");
        // The dialog opens with its own default text and does not pick up the current area, which
        // is -3 here. The window's area changes once the dialog's field is edited.
        QCOMPARE(kit::text(dialog, "EditField1"), QString("0.15"));
        kit::setText(dialog, "EditField1", "0.7");
        QCOMPARE(w->settings().areacontact, 0.7f);
        kit::press(dialog, "PushButton1");
        // The dialog is touched again after its button was pressed, so closing must hide it
        // without deleting it on the spot.
        QVERIFY(!dialog->isVisible());
    }

    void graphKindStepsAreClamped() {
        tools::ThermoWindow* w = window();
        QList<int> rows;
        // The rows go 0 to 1, stay at 1 on the second forward press, then return to 0.
        for (const char* b : {"BevelButton3", "BevelButton3", "BevelButton4"}) {
            kit::press(w, b);
            rows << popup(w, "PopupMenu6")->currentIndex();
        }
        QCOMPARE(rows, (QList<int>{1, 1, 0}));
        // The step buttons must start from the pop-up's current row. A counter of their own would
        // miss a choice made directly in the pop-up.
        popup(w, "PopupMenu6")->setCurrentIndex(1);
        kit::press(w, "BevelButton4");
        QCOMPARE(popup(w, "PopupMenu6")->currentIndex(), 0);
    }

    void sliderAndSpan() {
        tools::ThermoWindow* w = window();
        auto* slider = kit::find<QSlider>(w, "Slider1");
        // The opening label is written differently from those the slider produces: "(0.10 s)"
        // here, but "( .02 s )" with inner spaces and no leading zero after a move.
        QCOMPARE(kit::text(w, "StaticText33"), QString("(0.10 s)"));
        // The time step is the slider value divided by 50: 1 gives 0.02, 25 gives 0.5 and 50 gives
        // 1.0.
        slider->setValue(1);
        QCOMPARE(w->settings().timeinc, 0.02f);
        QCOMPARE(kit::text(w, "StaticText33"), QString("( .02 s )"));
        slider->setValue(50);
        QCOMPARE(w->settings().timeinc, 1.0f);
        QCOMPARE(kit::text(w, "StaticText33"), QString("( 1. s )"));
        slider->setValue(25);
        // Activation no longer puts the settings back.
        activate(w);
        QCOMPARE(w->settings().timeinc, 0.5f);
        auto* span = kit::find<QLineEdit>(w, "EditField2");
        span->clear();
        QTest::keyClicks(span, "1000");
        QCOMPARE(w->settings().overalltime, 1000.0f);
        // As with the area, text that does not parse makes the span 0.
        kit::setText(w, "EditField2", "abc");
        QCOMPARE(w->settings().overalltime, 0.0f);
    }

    void startDrawsTheBackgrounds() {
        tools::ThermoWindow* w = window();
        // Return in the temperature field has to start a run just as the Start button does.
        QTest::keyClick(kit::find<QLineEdit>(w, "systemtemp"), Qt::Key_Return);
        QCOMPARE(timer(w, "Timer1")->mode(), 2);
        // Start copies both temperatures from their fields into the run; no tick has been fired
        // yet, so they are unchanged.
        QCOMPARE(w->run().temp1, 400.0f);
        QCOMPARE(w->run().temp2, 50.0f);
        const QImage& t = w->temperatureGraph();
        QCOMPARE(t.size(), QSize(415, 415));
        // The probes hit the frame at the corner, a grid line at row 179 and the blank space
        // between lines at row 209. Moving the grid or resizing the picture means choosing new
        // points.
        QCOMPARE(t.pixelColor(0, 0), QColor(100, 100, 100));
        QCOMPARE(t.pixelColor(200, 179), QColor(238, 243, 254));
        QCOMPARE(t.pixelColor(200, 209), QColor(Qt::white));
        QCOMPARE(w->entropyGraph().pixelColor(0, 100), QColor(238, 243, 254));
        QCOMPARE(w->entropyGraph().pixelColor(100, 100), QColor(Qt::white));
        // Temperature labels are drawn in light grey at the left.
        bool grey = false;
        // Smoothed text has few pixels of the pure colour and their place depends on the font, so
        // the label's whole area is searched for a single exact match.
        for (int x = 5; x < 40 && !grey; ++x)
            for (int y = 18; y < 28 && !grey; ++y)
                grey = t.pixelColor(x, y) == QColor(180, 180, 180);
        QVERIFY(grey);
    }

    // Every value a run writes shows whole in its column, and so does each line of
    // each heading. A usual run's five columns fit the table's room side by side; a
    // typed extreme (all fifteen digits with a sign, an exponent form) widens its
    // column as it is written, and the table scrolls across.
    void tableShowsWholeValues_data() {
        // Each row gives the texts to type, a pattern for the first row's two temperature cells
        // joined by a space, and whether all columns fit without scrolling.
        QTest::addColumn<QString>("systemTemp");
        QTest::addColumn<QString>("bathTemp");
        // What the first row shows of them.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("fitsAcross");
        // Empty texts leave the fields as the window opened them. The system temperature has
        // already moved after one tick, so its pattern is loose, while the infinite bath must
        // still read exactly 50.
        QTest::newRow("as the window opens") << QString() << QString() << "^[0-9.]+ 50$" << true;
        QTest::newRow("usual, seven digits") << "273.1499"
                                             << "398.6796"
                                             << "^[0-9.]+ 398\\.6796$" << true;
        QTest::newRow("widest") << "-123456789012345"
                                << "-0.0001234567"
                                << "^-[0-9]{15} -0\\.0001234567$" << false;
        // Both magnitudes lie within the range of a float, so this row tests the width of the
        // exponent form and not overflow.
        QTest::newRow("exponents") << "1.234567e-30"
                                   << "-3.333333e+37"
                                   << "^-?[0-9.]+e[-+][0-9]{2} -3\\.333333e\\+37$" << false;
    }

    void tableShowsWholeValues() {
        QFETCH(QString, systemTemp);
        QFETCH(QString, bathTemp);
        QFETCH(QString, shown);
        QFETCH(bool, fitsAcross);
        tools::ThermoWindow* w = window();
        // The window is shown and the table's tab selected before any measuring, because widths
        // and scroll bars are only settled for a view that has been laid out.
        w->show();
        kit::find<QTabWidget>(w, "TabPanel1")->setCurrentIndex(1);
        auto* view = kit::find<QTableView>(w, "ListBox1");
        // The widths before the run are the reference both for deciding whether a column had to
        // grow and for the reset at the end.
        std::vector<int> before;
        for (int c = 0; c < thermo::Table::kColumns; ++c)
            before.push_back(view->columnWidth(c));
        if (!systemTemp.isEmpty()) {
            kit::setText(w, "systemtemp", systemTemp);
            kit::setText(w, "bathtemp", bathTemp);
        }
        kit::press(w, "PushButton1");
        // Twelve ticks give several rows, so a value that becomes wider after the first row is
        // measured too.
        for (int i = 0; i < 12; ++i)
            timer(w, "Timer1")->fire();
        QVERIFY(w->table()->rowCount() > 0);
        QCOMPARE(headingCut(view), QString());
        QStyleOptionViewItem opt;
        // Takes the font and style from the view, so the size hint matches what the view needs to
        // paint the cell.
        opt.initFrom(view);
        int across = 0;
        for (int c = 0; c < thermo::Table::kColumns; ++c) {
            bool grew = false;
            for (int r = 0; r < w->table()->rowCount(); ++r) {
                const QModelIndex at = w->table()->index(r, c);
                // The width the delegate asks for includes its padding, so it compares directly
                // with the column width.
                const int need = view->itemDelegate()->sizeHint(opt, at).width();
                QVERIFY2(need <= view->columnWidth(c), qPrintable(QString("\"%1\" needs %2 in %3")
                                                                      .arg(w->table()->cell(r, c))
                                                                      .arg(need)
                                                                      .arg(view->columnWidth(c))));
                // Remembers whether some cell needed more than the starting width. If a column
                // starts at 80 and its widest cell needs 95, it must end wider than 80; if no cell
                // needs more than 80, it must not have grown.
                grew = grew || need > before[size_t(c)];
            }
            // A column grows for what it shows, and only then.
            QCOMPARE(view->columnWidth(c) > before[size_t(c)], grew);
            across += view->columnWidth(c);
        }
        // Views may postpone their layout, so pending events are handled before the viewport and
        // scroll bar are read.
        QCoreApplication::processEvents();
        QCOMPARE(across <= view->viewport()->width(), fitsAcross);
        // A scroll bar maximum of 0 means there is nothing to scroll to, which has to agree with
        // the sum of the widths.
        QCOMPARE(view->horizontalScrollBar()->maximum() == 0, fitsAcross);
        const QString first = w->table()->cell(0, 1) + ' ' + w->table()->cell(0, 2);
        QVERIFY2(QRegularExpression(shown).match(first).hasMatch(), qPrintable(first));
        // A new run starts from the usual widths again.
        kit::setText(w, "systemtemp", "400");
        kit::setText(w, "bathtemp", "50");
        // Starting again must drop the widths the extreme values forced; otherwise one odd run
        // would leave the table scrolling for all later ones.
        kit::press(w, "PushButton1");
        timer(w, "Timer1")->fire();
        for (int c = 0; c < thermo::Table::kColumns; ++c)
            QCOMPARE(view->columnWidth(c), before[size_t(c)]);
    }

    void ticksFillTableLabelsAndGraphs() {
        tools::ThermoWindow* w = window();
        kit::press(w, "PushButton1");
        timer(w, "Timer1")->fire();
        QCOMPARE(w->table()->rowCount(), 1);
        QCOMPARE(w->table()->heading(0), QString("Time (S)"));
        QCOMPARE(w->table()->heading(4), QString("Bath Entropy (J/K)"));
        // Shown with its unit on a line of its own.
        QCOMPARE(w->table()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(),
                 QString("Bath Entropy\n(J/K)"));
        // The first row carries the time after the step, 0 + 0.1, not the starting moment.
        QCOMPARE(w->table()->cell(0, 0), QString("0.1"));
        QCOMPARE(w->table()->cell(0, 2), QString("50"));
        QCOMPARE(kit::text(w, "StaticText27"), QString("Tb = 50 K"));
        QCOMPARE(kit::text(w, "StaticText28"), QString("T = 0.1 s"));
        QCOMPARE(kit::text(w, "finaltemp"), QString("Tf = 50 K"));
        QVERIFY(kit::text(w, "StaticText26").startsWith("Ta = 398."));
        // A's point, dark blue, near the top left corner.
        bool blue = false;
        // At about 398 K after one step, the first point falls in the top left corner. A small
        // block is searched because the test does not fix the point's exact pixel.
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 5; ++y)
                blue = blue || w->temperatureGraph().pixelColor(x, y) == QColor(25, 25, 125);
        QVERIFY(blue);
        // Stop leaves everything but the timer.
        kit::press(w, "PushButton2");
        QCOMPARE(timer(w, "Timer1")->mode(), 0);
        QCOMPARE(w->table()->rowCount(), 1);
        // Start again: a fresh table and run.
        kit::press(w, "PushButton1");
        QCOMPARE(w->table()->rowCount(), 0);
        QCOMPARE(w->run().time, 0.0f);
        // Start resets the run's time but does not clear this label, which keeps the earlier run's
        // text until a tick rewrites it.
        QCOMPARE(kit::text(w, "timeentropy"), QString("T = 0.1 s"));
    }

    void runEndsWhenTemperaturesMeet() {
        tools::ThermoWindow* w = window();
        popup(w, "PopupMenu2")->setCurrentIndex(4);
        kit::setText(w, "systemtemp", "60");
        kit::setText(w, "bathtemp", "50");
        kit::setText(w, "EditField3", "1.5");
        kit::press(w, "PushButton1");
        int ticks = 0;
        // The tick limit turns a run that never converges into a failed check instead of an
        // endless loop.
        while (timer(w, "Timer1")->mode() != 0 && ticks < 100000) {
            timer(w, "Timer1")->fire();
            ++ticks;
        }
        QCOMPARE(timer(w, "Timer1")->mode(), 0);
        // Every tick adds exactly one row, including the one that ends the run, so ticks - 1 below
        // is the last row.
        QCOMPARE(w->table()->rowCount(), ticks);
        QVERIFY(std::abs(w->run().temp1 - 50.0f) < 0.01f);
        // The bath gained entropy: its column is positive, A's negative.
        QVERIFY(w->table()->cell(ticks - 1, 4).toDouble() > 0);
        // Heat leaves A, which is warmer at 60 against 50, so A's entropy change is negative while
        // the bath's is positive.
        QVERIFY(w->table()->cell(ticks - 1, 3).toDouble() < 0);
    }

    // The canvas shows the picture of the selected kind over the grid's last rows.
    void canvasShowsTheSelectedGraph() {
        tools::ThermoWindow* w = window();
        auto* canvas = kit::find<QWidget>(w, "Canvas2");
        // grab() renders the widget into an image even though the window is never shown.
        QImage bare = canvas->grab().toImage();
        QCOMPARE(bare.pixelColor(30, 100), QColor(212, 233, 255));  // grid before any run
        kit::press(w, "PushButton1");
        for (int i = 0; i < 200; ++i)
            timer(w, "Timer1")->fire();
        QImage shot = canvas->grab().toImage();
        QCOMPARE(shot.pixelColor(30, 100), QColor(238, 243, 254));   // the picture's grid
        // The graph picture is 415 pixels high, rows 0 to 414, so row 416 lies below it and must
        // still show the canvas itself.
        QCOMPARE(shot.pixelColor(100, 416), QColor(100, 100, 100));  // the canvas frame
        QCOMPARE(shot.pixelColor(0, 0), QColor(100, 100, 100));
        // Stepping the graph kind must change what the canvas paints at once, without another
        // tick.
        kit::press(w, "BevelButton3");
        shot = canvas->grab().toImage();
        QCOMPARE(shot.pixelColor(0, 0), QColor(238, 243, 254));  // the entropy graph's frame
        bool red = false;
        // A band of rows at the left edge is searched, since the plotted points' exact position is
        // not fixed by the test.
        for (int x = 0; x < 30 && !red; ++x)
            for (int y = 180; y < 240 && !red; ++y)
                red = shot.pixelColor(x, y) == QColor(235, 0, 0);
        QVERIFY(red);
    }

    void nonFiniteRunStops() {
        tools::ThermoWindow* w = window();
        kit::setText(w, "systemvolume", "");  // zero mass: an infinite step factor
        kit::press(w, "PushButton1");
        // The run has to stop by itself within five ticks; the limit keeps a failure from looping.
        for (int i = 0; i < 5 && timer(w, "Timer1")->mode() != 0; ++i)
            timer(w, "Timer1")->fire();
        QCOMPARE(timer(w, "Timer1")->mode(), 0);
        // Comparing the whole list also proves the message appears once and not on each tick.
        QCOMPARE(kelvaratest::messages(), QStringList{thermo::noFiniteResultText()});
    }

    // With no contact area nothing moves: the run, left on its own timer, ends by
    // itself and says so, its table within the cap.
    void runThatCannotProgressEnds() {
        tools::ThermoWindow* w = window();
        kit::setText(w, "EditField3", "0");
        kit::press(w, "PushButton1");
        // Runs the event loop so the window's own timer does the ticking, and waits up to 30
        // seconds for it to stop.
        QTRY_COMPARE_WITH_TIMEOUT(timer(w, "Timer1")->mode(), 0, 30000);
        QCOMPARE(kelvaratest::messages(), QStringList{thermo::stalledText()});
        QVERIFY(w->table()->rowCount() > 0);
        QVERIFY(w->table()->rowCount() <= thermo::Table::kMaxRows);
        // With no area no heat passes, so A must still be at its starting 400.
        QCOMPARE(w->run().temp1, 400.0f);
    }

    // An area passing through 0 while a new one is typed leaves the run going.
    void areaRetypedDuringARun() {
        tools::ThermoWindow* w = window();
        kit::press(w, "PushButton1");
        kit::setText(w, "EditField3", "");
        // Two hundred ticks at zero area stand in for the pause while typing; they must not yet
        // count as a stalled run.
        for (int i = 0; i < 200; ++i)
            timer(w, "Timer1")->fire();
        kit::setText(w, "EditField3", "2");
        for (int i = 0; i < 10; ++i)
            timer(w, "Timer1")->fire();
        QCOMPARE(timer(w, "Timer1")->mode(), 2);
        QVERIFY(kelvaratest::messages().isEmpty());
        // A falling temperature shows the new area took effect in the same run, without pressing
        // Start again.
        QVERIFY(w->run().temp1 < 400.0f);
    }

    void prepcaseShowsBothEstimates() {
        tools::ThermoWindow* w = window();
        kit::setText(w, "capacitanceA1", "1");
        // Called directly rather than through a control. It writes one estimate into the label and
        // reports through a message, and both should come to 50, the temperature of the infinite
        // bath.
        w->prepcase();
        QCOMPARE(kit::text(w, "finaltemp"), QString("Tf = 50 K"));
        // Checked first because a failed QCOMPARE leaves the test, so index 0 below is never read
        // from an empty list.
        QCOMPARE(kelvaratest::messages().size(), 1);
        QVERIFY(kelvaratest::messages()[0].startsWith("50.0"));
    }

    void phaseRunBehindStart() {
        tools::ThermoWindow* w = window();
        // The phase change has its own timer, Timer2, and its own state in phase(), but it writes
        // to the same table and labels as the contact run.
        w->startPhaseRun();
        QCOMPARE(timer(w, "Timer2")->mode(), 2);
        QCOMPARE(w->phase().temperature, 255.0f);
        timer(w, "Timer2")->fire();
        timer(w, "Timer2")->fire();
        // Two ticks leave a single row here, unlike the contact run, which adds a row on each
        // tick.
        QCOMPARE(w->table()->rowCount(), 1);
        QCOMPARE(w->table()->cell(0, 0), QString("in Kelvin"));
        QCOMPARE(w->table()->heading(2), QString("0"));
        // The columns fit this run's own headings.
        QCOMPARE(headingCut(kit::find<QTableView>(w, "ListBox1")), QString());
        QCOMPARE(kit::text(w, "StaticText27"), QString("Q: 6.e3 Cal"));
        QVERIFY(kit::text(w, "StaticText28").startsWith("T: 256.1"));
        // Stop leaves the phase run going.
        kit::press(w, "PushButton2");
        // The Stop button acts on Timer1 alone, so Timer2 must still be running.
        QCOMPARE(timer(w, "Timer2")->mode(), 2);
    }

    void closeWindowDestroysAndStops() {
        tools::ThermoWindow* w = window();
        kit::press(w, "PushButton1");
        // QPointer turns null when its object is deleted, so the test can watch for the deletion
        // without touching freed memory.
        QPointer<kit::Timer> t = timer(w, "Timer1");
        QPointer<kit::Window> old = w;
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        // The window may be deleted later by the event loop, so the check is retried while events
        // are handled.
        QTRY_VERIFY(old.isNull());
        QVERIFY(t.isNull());
        tools::ThermoWindow* fresh = window();
        QCOMPARE(fresh->table()->rowCount(), 0);
        // The new window must have inherited neither rows nor a running timer from the one closed
        // in the middle of a run.
        QCOMPARE(timer(fresh, "Timer1")->mode(), 0);
    }

    void badTextsDoNotCrash() {
        tools::ThermoWindow* w = window();
        // 1e400 is beyond even a double, whose limit is near 1.8e308, so every field holds text
        // that looks like a number but cannot be represented.
        for (const QString& f : kAFields + kBFields +
                                    QStringList{"systemtemp", "bathtemp", "systemvolume",
                                                "bathvolume", "EditField2", "EditField3"})
            kit::setText(w, f, "1e400");
        // Moves to two systems in contact, so B's fields are used by the run as well.
        kit::press(w, "BevelButton1");
        kit::press(w, "PushButton1");
        for (int i = 0; i < 3; ++i)
            timer(w, "Timer1")->fire();
        w->prepcase();
        // With such input the run must have ended within three ticks, and the estimate in
        // prepcase() must return without starting anything.
        QCOMPARE(timer(w, "Timer1")->mode(), 0);
    }
};

// The moc include below is required because the Q_OBJECT class is defined in this .cpp: the
// generated code, through which QtTest finds the private slots, has to be compiled along with it.
KELVARA_TEST_MAIN(TestThermoWindow)
#include "tst_thermowindow.moc"
