// The kinematics page of Set One, used by name as a user would: type into the
// fields, click a button, read the texts. Each formula group has one table of
// cases with the expected text under thousandths, hundredths, tenths and none.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include <array>
#include <memory>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/pages.h"
#include "support/sethost.h"
#include "support/testmain.h"

namespace {

// Stands in for the options window when this build has none of its own.
class StandInPreferences : public kit::Window {
  public:
    // Builds a hidden window with the five controls the tests look up by object name: the
    // Auto-Input box and one button per rounding level. "checkthousands" starts checked, so a
    // level is selected from the start. The names must stay as they are, because
    // preferenceButton() and the rounding test find the controls by these strings alone.
    StandInPreferences() : kit::Window(QStringLiteral("preferences"), false) {
        setFormVisible(false);
        setFormSize(300, 150);
        kit::build(content(), {
                                  kit::check("CheckBox2", 10, 10, 200, 20, "Enable Auto-Input"),
                                  kit::radio("checkthousands", 10, 40, 200, 20).checked(),
                                  kit::radio("checkhundreds", 10, 60, 200, 20),
                                  kit::radio("checkten", 10, 80, 200, 20),
                                  kit::radio("checknone", 10, 100, 200, 20),
                              });
    }
};

// The rounding level that chosenPrecision() reports. It is a plain global because the precision
// source is installed once as a function pointer, in initTestCase(), and tests then change the
// level by assigning here. init() puts it back to thousandths before each test row.
kit::Precision gPrecision = kit::Precision::Thousandths;
// Reads the global on every call, so a new value of gPrecision counts from the next time the
// source is asked, with no need to install it again.
kit::Precision chosenPrecision() {
    return gPrecision;
}

// The order here is the order of the four texts in each "expected" list and of kLevelNames;
// runFormulaCase() uses one index for all three. Reordering one of them alone would compare a
// result with the text of another level.
const std::array<kit::Precision, 4> kLevels{kit::Precision::Thousandths, kit::Precision::Hundredths,
                                            kit::Precision::Tenths, kit::Precision::None};
// Used only to say which level failed, since all four levels run inside one data row and the row
// name cannot tell them apart.
const char* const kLevelNames[4] = {"thousandths", "hundredths", "tenths", "none"};

// The visible text fields of the seven formula groups: inputs and results alike. Page::fields()
// takes its snapshot from this list, so a field left out here could be changed by a button press
// without any test noticing. The hidden mode field "circulurfield" is handled apart, in fields()
// and formStartsEmpty().
const QStringList kPageFields{
    "Field5",  "Field6",  "Field7",    "static2",   "field30",         "field31", "field32",
    "static7", "field10", "field11",   "field12",   "static3",         "field15", "field16",
    "field17", "static4", "field20",   "field21",   "static5",         "field25", "field26",
    "field27", "static6", "circular1", "circular2", "circulardisplay",
};

// Gives null both when there is no "preferences" window and when it has no button of that name.
// The search is by the base class QAbstractButton, so it finds check boxes and radio buttons
// alike, and the tests do not depend on which kind a window uses.
QAbstractButton* preferenceButton(const char* name) {
    kit::Window* prefs = kit::window(QStringLiteral("preferences"));
    return prefs ? prefs->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
}

// A failed QVERIFY returns from this helper only: the test is marked as failed, but the calling
// function goes on with its next statement.
void setAutoInput(bool on) {
    QAbstractButton* box = preferenceButton("CheckBox2");
    QVERIFY(box);
    box->setChecked(on);
}

// Fresh page in a stand-in set window.
struct Page {
    // Initialised before the constructor body runs, so the page is built into an existing host
    // window. The Page object owns the window, and each test that makes a Page starts with
    // untouched fields and frees everything at the end of its scope.
    std::unique_ptr<kit::Window> w{kelvaratest::makeSetHost()};
    Page() { sets::one::buildKinematicsPage(w.get()); }
    QString text(const QString& name) const { return kit::text(w.get(), name); }
    // Lets a data row treat the mode menu like a field: for "PopupMenu33" the value is a row
    // index, so "PopupMenu33=2" picks "Via Radius and Period". Text that is not a number would
    // become 0, the "Select" row. Setting the row that is already current emits no change signal,
    // so the page would not react to it.
    void set(const QString& name, const QString& value) const {
        if (name == QLatin1String("PopupMenu33"))
            kit::find<QComboBox>(w.get(), name)->setCurrentIndex(value.toInt());
        else
            kit::setText(w.get(), name, value);
    }
    // Applies "name=value" strings in list order. An entry must contain "=", as the split takes
    // what stands before the first one as the name.
    void setAll(const QStringList& inputs) const {
        for (const QString& pair : inputs) {
            // Splitting at the first "=" leaves the value exactly as written, blanks included:
            // "Field6= 3 s" sets the text " 3 s", which the leading-number case relies on.
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            set(pair.left(eq), pair.mid(eq + 1));
        }
    }
    void press(const QString& name) const { kit::press(w.get(), name); }
    // A snapshot of all field texts by name. Tests take one before and one after a press and
    // compare the two maps, so an unwanted write to any field shows up, not just one to the fields
    // a test thinks of.
    QMap<QString, QString> fields() const {
        QMap<QString, QString> out;
        for (const QString& f : kPageFields)
            out.insert(f, text(f));
        // Adds the hidden mode field, so that a press which changed the Centripetal mode as a side
        // effect would also make the snapshots differ.
        out.insert("circulurfield", text("circulurfield"));
        return out;
    }
    // The picture is compared by its name, not by its pixels. Tests that need to know that a
    // picture was really loaded check backdrop().isNull() on the canvas as well.
    QString backdrop() const { return kit::find<kit::Canvas>(w.get(), "Canvas1")->backdropName(); }
};

// Shared by the _data functions of the formula groups. Names and types must match the QFETCH lines
// in runFormulaCase(), and the columns have to exist before the first row is added.
void addFormulaColumns() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("expected");  // thousandths, hundredths, tenths, none
}

// One case under each rounding level: only the target field changes, and a
// solve-for button ends unselected.
void runFormulaCase() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, control);
    QFETCH(QString, target);
    QFETCH(QStringList, expected);
    // Guards the indexing below: with fewer than four texts, expected[level] would read past the
    // end of the list.
    QCOMPARE(expected.size(), 4);
    for (int level = 0; level < 4; ++level) {
        // Set before the page is built, and each level gets a page of its own, so the result
        // written under one level cannot serve as input for the next.
        gPrecision = kLevels[static_cast<size_t>(level)];
        Page page;
        page.setAll(inputs);
        // Taken after the inputs are set and before the press, so that any difference found later
        // comes from the button alone.
        QMap<QString, QString> before = page.fields();
        page.press(control);
        QMap<QString, QString> after = page.fields();
        // Compares the exact text, not a number, because the form of the output is part of what is
        // tested: "24.0" when rounding, "24" when not. The message names the level, as the row
        // name covers all four.
        QVERIFY2(page.text(target) == expected[level],
                 qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                .arg(kLevelNames[level], page.text(target), expected[level])));
        // The target is allowed to change, so it leaves both maps; whatever remains must be equal.
        // This also proves that the inputs keep the text that was typed, such as "2m/s".
        before.remove(target);
        after.remove(target);
        QCOMPARE(after, before);
        // The cast tells the two kinds of control apart: for a "Calculate" push button it gives
        // null and the check is skipped. A solve-for radio button acts as a command, so it must
        // not stay selected after it has done its work.
        if (auto* radio = kit::find<QAbstractButton>(page.w.get(), control);
            qobject_cast<QRadioButton*>(radio))
            QVERIFY(!radio->isChecked());
    }
}

// The text expected for a result that is not a number, such as 0 / 0 or the root of a negative
// value. Rounding leaves it alone, so all four levels share it.
const QStringList kNan{"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"};
// The text for a positive infinite result, for example 24 / 0. The negative one, "-INF", is
// spelled out in the single row that needs it.
const QStringList kInf{"INF", "INF", "INF", "INF"};
// Zero has its own list because it is shown without a leading digit when rounded: ".0", where
// whole(0) would give "0.0".
const QStringList kZero{".0", ".0", ".0", "0"};
// Expected texts for a result without a fraction. A rounded result drops trailing zeros but keeps
// one decimal, so 24 reads "24.0" under thousandths, hundredths and tenths alike, and "24" without
// rounding.
QStringList whole(int v) {
    const QString s = QString::number(v);
    return {s + ".0", s + ".0", s + ".0", s};
}
// 10 / 3 under each level. The last text has fifteen significant digits, which is how the
// unrounded results in these tables are written.
const QStringList kTenThirds{"3.333", "3.33", "3.3", "3.33333333333333"};

}  // namespace

// Drives the page through its object names only. initTestCase() makes sure that a preferences
// window exists and installs chosenPrecision() as the rounding source; init() then resets level,
// Auto-Input and recorded messages. A test that replaces the source or the selected rounding
// button has to put it back itself, since init() restores neither.
class TestKinematics : public QObject {
    Q_OBJECT

  private slots:
    // Runs once, before all tests. If the check below fails, Qt Test runs none of the test
    // functions, which is right, as init() needs "CheckBox2" for every one of them.
    void initTestCase() {
        // The real options window registers itself where this build has it; the
        // test then works through its controls, found by name.
        if (!kit::isRegistered(QStringLiteral("preferences")))
            kit::registerWindow(QStringLiteral("preferences"),
                                [] { return static_cast<kit::Window*>(new StandInPreferences); });
        QVERIFY(preferenceButton("CheckBox2"));
        // From here on the level comes from gPrecision instead of the preferences window, so a
        // test can change it with an assignment, and can also choose Unset, a state that checking
        // a button could not produce.
        kit::setPrecisionSource(&chosenPrecision);
    }
    // Qt Test calls this before every test function and, for those with a table, before every row.
    // Clearing the recorded messages matters because several tests compare the whole list, and a
    // message left from an earlier row would make them fail.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        setAutoInput(false);
        kelvaratest::clearRecorded();
    }
    // Takes the pointer to this file's function out again, which brings back the default source.
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }

    // ---- the form ----------------------------------------------------------------

    void formStartsEmpty() {
        Page page;
        for (const QString& f : kPageFields)
            QVERIFY2(page.text(f).isEmpty(), qPrintable(f));
        QVERIFY(page.text("circulurfield").isEmpty());
        // The mode field exists for the program, not for the user. isVisibleTo() asks whether it
        // would show if the window did, so the check works although the window is never shown
        // here.
        QVERIFY(!kit::find<QLineEdit>(page.w.get(), "circulurfield")->isVisibleTo(page.w.get()));
        const auto radios = page.w->findChildren<QRadioButton*>();
        // The solve-for buttons of all groups: three in each of Distance, Time, Instant, Velocity
        // and Acceleration, two in Average, and four in Centripetal, whose two pairs serve the two
        // modes: 15 + 2 + 4 = 21.
        QCOMPARE(radios.size(), 21);
        for (auto* r : radios)
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        // The menu starts on row 0, "Select". Rows 1 and 2 give the mode numbers that the tables
        // set with "PopupMenu33=1" and "PopupMenu33=2", so their order must not change.
        auto* menu = kit::find<QComboBox>(page.w.get(), "PopupMenu33");
        QCOMPARE(menu->currentText(), QString("Select"));
        QCOMPARE(menu->count(), 3);
        QCOMPARE(menu->itemText(1), QString("Via Radius and Speed"));
        QCOMPARE(menu->itemText(2), QString("Via Radius and Period"));
        // One consistent pairing: the period pair with "s".
        auto shown = [&](const char* n) {
            // Visibility is taken relative to the page's window, so the answer does not depend on
            // whether that window is on screen.
            return kit::find<QWidget>(page.w.get(), n)->isVisibleTo(page.w.get());
        };
        // The radius and period buttons occupy the same spot as the radius and speed buttons, so
        // exactly one pair may be visible. Before a mode is chosen it is the period pair, and the
        // unit label must agree with it.
        QVERIFY(shown("RadioButton129") && shown("RadioButton128"));
        QVERIFY(!shown("RadioButton132") && !shown("RadioButton131"));
        QCOMPARE(page.text("StaticText315"), QString("s"));
    }

    // Each row gives a control's rectangle in coordinates of the window's content and the name of
    // its direct parent. In these rows the radio buttons belong to their group boxes, while
    // fields, labels and push buttons belong to the page itself, even where they lie over a box.
    void formPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("container");
        // The object name of the first page of "PagePanel1", which is the expected parent of
        // everything that is not inside a group box.
        const QString pg = kit::page("PagePanel1", 0);
        QTest::newRow("GroupBox2") << "GroupBox2" << QRect(116, 51, 200, 192) << pg;
        QTest::newRow("GroupBox49") << "GroupBox49" << QRect(535, 255, 200, 200) << pg;
        QTest::newRow("RadioButton14") << "RadioButton14" << QRect(126, 84, 56, 20) << "GroupBox2";
        QTest::newRow("Field5") << "Field5" << QRect(193, 82, 80, 22) << pg;
        QTest::newRow("static2") << "static2" << QRect(193, 170, 80, 22) << pg;
        QTest::newRow("StaticText13") << "StaticText13" << QRect(280, 144, 35, 20) << pg;
        QTest::newRow("StaticText9") << "StaticText9" << QRect(126, 172, 100, 20) << pg;
        QTest::newRow("RadioButton29") << "RadioButton29" << QRect(336, 142, 62, 20) << "GroupBox7";
        QTest::newRow("StaticText47") << "StaticText47" << QRect(489, 142, 37, 20) << pg;
        QTest::newRow("StaticText44") << "StaticText44" << QRect(363, 172, 40, 19) << pg;
        QTest::newRow("PushButton6") << "PushButton6" << QRect(611, 209, 80, 20) << pg;
        QTest::newRow("PushButton7") << "PushButton7" << QRect(697, 209, 29, 20) << pg;
        QTest::newRow("RadioButton21") << "RadioButton21" << QRect(756, 142, 62, 19) << "GroupBox4";
        QTest::newRow("StaticText28") << "StaticText28" << QRect(796, 172, 65, 20) << pg;
        QTest::newRow("field21") << "field21" << QRect(192, 318, 80, 22) << pg;
        QTest::newRow("StaticText34") << "StaticText34" << QRect(280, 386, 29, 20) << pg;
        QTest::newRow("field26") << "field26" << QRect(401, 320, 80, 22) << pg;
        QTest::newRow("field27") << "field27" << QRect(401, 353, 80, 22) << pg;
        QTest::newRow("StaticText41") << "StaticText41" << QRect(489, 349, 29, 20) << pg;
        QTest::newRow("StaticText40") << "StaticText40" << QRect(488, 386, 37, 20) << pg;
        // This row and the next describe two buttons with the same top left corner, (546, 318),
        // and different widths, 63 and 59. They are the speed and period buttons, of which only
        // one is visible at a time.
        QTest::newRow("RadioButton131")
            << "RadioButton131" << QRect(546, 318, 63, 22) << "GroupBox49";
        QTest::newRow("RadioButton128")
            << "RadioButton128" << QRect(546, 318, 59, 22) << "GroupBox49";
        QTest::newRow("circular1") << "circular1" << QRect(611, 287, 80, 22) << pg;
        QTest::newRow("StaticText315") << "StaticText315" << QRect(699, 318, 20, 21) << pg;
        QTest::newRow("PopupMenu33") << "PopupMenu33" << QRect(551, 353, 140, 16) << pg;
        QTest::newRow("StaticText309") << "StaticText309" << QRect(540, 386, 66, 20) << pg;
        QTest::newRow("circulurfield") << "circulurfield" << QRect(540, 422, 23, 21) << pg;
        QTest::newRow("PushButton10") << "PushButton10" << QRect(612, 422, 80, 20) << pg;
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, container);
        Page page;
        auto* c = kit::find<QWidget>(page.w.get(), name);
        // mapTo() adds up the offsets of all parents, so a control inside a group box is still
        // compared in content coordinates. RadioButton14 is expected at (126, 84) in GroupBox2,
        // which is at (116, 51); inside the box that is (10, 33).
        QCOMPARE(QRect(c->mapTo(page.w->content(), QPoint(0, 0)), c->size()), place);
        QCOMPARE(c->parentWidget()->objectName(), container);
    }

    // Samples one control of each kind instead of all of them. Font sizes are read as pixels: Qt
    // reports -1 there for a font sized in points, so these checks also fail if a size is set in
    // the wrong unit.
    void formLooks() {
        Page page;
        QWidget* w = page.w.get();
        auto* result = kit::find<QLineEdit>(w, "static6");
        QVERIFY(result->font().bold());
        QCOMPARE(result->font().pixelSize(), 12);
        QCOMPARE(result->palette().color(QPalette::Base), QColor("#e5e5e5"));
        QCOMPARE(result->toolTip(), QString("This is the formula's result field"));
        // A result field has to stay editable, because the solve-for buttons use it as an input:
        // to find the initial velocity the user types the distance into "static2".
        QVERIFY(!result->isReadOnly());
        auto* input = kit::find<QLineEdit>(w, "field25");
        QVERIFY(!input->font().bold());
        QVERIFY(input->toolTip().isEmpty());
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton15")->toolTip(),
                 QString("Acceleration per meters per second squared"));
        QCOMPARE(kit::find<QRadioButton>(w, "RadioButton15")->font().pixelSize(), 11);
        QCOMPARE(kit::find<QLabel>(w, "StaticText13")->text(), QString("m/s²"));
        QCOMPARE(kit::find<QLabel>(w, "StaticText13")->font().pixelSize(), 10);
        QCOMPARE(kit::find<QLabel>(w, "StaticText40")->font().pixelSize(), 11);
        QCOMPARE(kit::find<QLabel>(w, "StaticText44")->toolTip(),
                 QString("Change of Time in seconds"));
        // alignment() also carries the vertical flags, so the test masks out the one bit it wants
        // instead of comparing the whole value.
        QVERIFY(kit::find<QLabel>(w, "StaticText309")->alignment() & Qt::AlignRight);
        QCOMPARE(kit::find<QPushButton>(w, "PushButton12")->toolTip(),
                 QString("Click here to calculate the main formula"));
        QCOMPARE(kit::find<QPushButton>(w, "PushButton13")->toolTip(),
                 QString("Click here to see the formula"));
        QCOMPARE(kit::find<QGroupBox>(w, "GroupBox49")->title(),
                 QString("Centripetal Acceleration"));
        QCOMPARE(kit::find<QComboBox>(w, "PopupMenu33")->font().pixelSize(), 10);
    }

    // ---- formula groups ------------------------------------------------------------

    void distance_data() {
        addFormulaColumns();
        // 2·3 + ½·4·3² = 6 + 18 = 24. The 7 already in the result field must play no part.
        QTest::newRow("calc 24, old result ignored")
            << QStringList{"Field5=2", "Field6=3", "Field7=4", "static2=7"} << "PushButton2"
            << "static2" << whole(24);
        // 1.5·2.5 + ½·0.3·2.5² = 3.75 + 0.9375 = 4.6875, a value that comes out differently under
        // each of the four levels.
        QTest::newRow("calc 4.6875")
            << QStringList{"Field5=1.5", "Field6=2.5", "Field7=0.3"} << "PushButton2"
            << "static2" << QStringList{"4.688", "4.69", "4.7", "4.6875"};
        QTest::newRow("calc negative")
            << QStringList{"Field5=-2", "Field6=3", "Field7=-4"} << "PushButton2"
            << "static2" << QStringList{"-24.0", "-24.0", "-24.0", "-24"};
        // Only the number at the start of a text counts: "2m/s" is 2, " 3 s" is 3 despite the
        // leading blank, and "4abc" is 4, so the result is 24 as in the first row.
        QTest::newRow("calc leading numbers of text")
            << QStringList{"Field5=2m/s", "Field6= 3 s", "Field7=4abc"} << "PushButton2"
            << "static2" << whole(24);
        // Empty fields count as zero and raise no message. The result is a plain 0, as this
        // formula has no division.
        QTest::newRow("calc all empty") << QStringList{} << "PushButton2"
                                        << "static2" << kZero;
        // (24 − ½·4·3²) / 3 = 6 / 3 = 2. The 99 in the field being solved for must be ignored, and
        // then replaced.
        QTest::newRow("vi, own field ignored")
            << QStringList{"Field5=99", "Field6=3", "Field7=4", "static2=24"} << "RadioButton14"
            << "Field5" << whole(2);
        // (24 − 2·3) / (½·3²) = 18 / 4.5 = 4.
        QTest::newRow("accel") << QStringList{"Field5=2", "Field6=3", "static2=24"}
                               << "RadioButton15"
                               << "Field7" << whole(4);
        // 2t + 2t² = 24 has the roots 3 and -4; the time that lies ahead is taken.
        QTest::newRow("time") << QStringList{"Field5=2", "Field7=4", "static2=24"}
                              << "RadioButton16"
                              << "Field6" << whole(3);
        // 10t − t² = 24 has the roots 4 and 6. The body passes 24 m going out and again coming
        // back, and the first passage is the answer.
        QTest::newRow("time, earlier of two")
            << QStringList{"Field5=10", "Field7=-2", "static2=24"} << "RadioButton16"
            << "Field6" << whole(4);
        QTest::newRow("time from rest")
            << QStringList{"Field5=0", "Field7=2", "static2=9"} << "RadioButton16"
            << "Field6" << whole(3);
        // t + t² = 0 has the roots 0 and -1. Zero counts as a valid time here, not as a missing
        // one.
        QTest::newRow("time, zero distance")
            << QStringList{"Field5=1", "Field7=2", "static2=0"} << "RadioButton16"
            << "Field6" << kZero;
        // Both roots lie in the past (-1 and -4): the "+" root stands.
        QTest::newRow("time, no root ahead")
            << QStringList{"Field5=5", "Field7=2", "static2=-4"} << "RadioButton16"
            << "Field6" << QStringList{"-1.0", "-1.0", "-1.0", "-1"};
        // The "+" root (-2) lies in the past; the body is at -24 m at t = 12 s.
        QTest::newRow("time, past root skipped")
            << QStringList{"Field5=10", "Field7=-2", "static2=-24"} << "RadioButton16"
            << "Field6" << whole(12);
        QTest::newRow("time, vi 10, a -2, d 16")
            << QStringList{"Field5=10", "Field7=-2", "static2=16"} << "RadioButton16"
            << "Field6" << whole(2);
        // vi² + 2·a·d = 1 − 20 = -19: the body turns back before it reaches 5 m, so there is no
        // real root and the field shows the not-a-number text.
        QTest::newRow("time, negative discriminant")
            << QStringList{"Field5=1", "Field7=-2", "static2=5"} << "RadioButton16"
            << "Field6" << kNan;
        // No acceleration: t = d / vi when that lies ahead, else what the formula gives.
        QTest::newRow("time, no accel, vi 3")
            << QStringList{"Field5=3", "static2=5"} << "RadioButton16"
            << "Field6" << QStringList{"1.667", "1.67", "1.7", "1.66666666666667"};
        QTest::newRow("time, no accel, vi 5, d 20")
            << QStringList{"Field5=5", "Field7=0", "static2=20"} << "RadioButton16"
            << "Field6" << whole(4);
        // Here d / vi is negative, so the quadratic formula stands: (3 + 3) / 0 is positive
        // infinity. The body moves away from the target and never gets there.
        QTest::newRow("time, no accel, vi -3")
            << QStringList{"Field5=-3", "static2=5"} << "RadioButton16"
            << "Field6" << kInf;
        QTest::newRow("time, no accel, vi -3, d 9")
            << QStringList{"Field5=-3", "Field7=0", "static2=9"} << "RadioButton16"
            << "Field6" << kInf;
        // (24 − 0) / 0 gives infinity. The division by an empty time is neither caught nor
        // reported; its result is simply shown. With all fields empty it is 0 / 0 and the text
        // becomes the not-a-number one.
        QTest::newRow("vi, no time") << QStringList{"Field7=4", "static2=24"} << "RadioButton14"
                                     << "Field5" << kInf;
        QTest::newRow("accel, no time") << QStringList{"Field5=2", "static2=24"} << "RadioButton15"
                                        << "Field7" << kInf;
        QTest::newRow("vi all empty") << QStringList{} << "RadioButton14"
                                      << "Field5" << kNan;
        QTest::newRow("accel all empty") << QStringList{} << "RadioButton15"
                                         << "Field7" << kNan;
        QTest::newRow("time all empty") << QStringList{} << "RadioButton16"
                                        << "Field6" << kNan;
    }
    void distance() { runFormulaCase(); }

    // The formula is t = (vf − vi) / a, with vi in "field30", vf in "field31", a in "field32" and
    // t in "static7". "PushButton4" computes t; the radio buttons 28, 30 and 29 solve for vi, vf
    // and a.
    void time_data() {
        addFormulaColumns();
        QTest::newRow("calc 2") << QStringList{"field30=2", "field31=10", "field32=4"}
                                << "PushButton4"
                                << "static7" << whole(2);
        QTest::newRow("calc 10/3")
            << QStringList{"field30=0", "field31=10", "field32=3"} << "PushButton4"
            << "static7" << kTenThirds;
        // (2 − 10) / 4 = -2. A negative time is shown as it comes, unlike in the Distance group,
        // where a root that lies ahead is preferred.
        QTest::newRow("calc negative")
            << QStringList{"field30=10", "field31=2", "field32=4"} << "PushButton4"
            << "static7" << QStringList{"-2.0", "-2.0", "-2.0", "-2"};
        QTest::newRow("calc no accel") << QStringList{"field30=2", "field31=10"} << "PushButton4"
                                       << "static7" << kInf;
        // (2 − 10) / 0 is negative infinity: the sign of the velocity change survives the division
        // by zero. With equal velocities, as in the next row, it is 0 / 0 and no longer infinite.
        QTest::newRow("calc no accel, falling")
            << QStringList{"field30=10", "field31=2", "field32=0"} << "PushButton4"
            << "static7" << QStringList{"-INF", "-INF", "-INF", "-INF"};
        QTest::newRow("calc no accel, same velocities")
            << QStringList{"field30=5", "field31=5"} << "PushButton4"
            << "static7" << kNan;
        QTest::newRow("vi") << QStringList{"field30=77", "field31=10", "field32=4", "static7=2"}
                            << "RadioButton28"
                            << "field30" << whole(2);
        // An empty final velocity is taken as 0, so vi = 0 − 4·2 = -8. The button does not insist
        // on all its inputs.
        QTest::newRow("vi, no vf") << QStringList{"field32=4", "static7=2"} << "RadioButton28"
                                   << "field30" << QStringList{"-8.0", "-8.0", "-8.0", "-8"};
        QTest::newRow("vf") << QStringList{"field30=2", "field32=4", "static7=2"} << "RadioButton30"
                            << "field31" << whole(10);
        QTest::newRow("accel") << QStringList{"field30=2", "field31=10", "static7=2"}
                               << "RadioButton29"
                               << "field32" << whole(4);
        QTest::newRow("accel, no time") << QStringList{"field30=2", "field31=10"} << "RadioButton29"
                                        << "field32" << kInf;
    }
    void time() { runFormulaCase(); }

    // The formula is vf = vi + a·t, with vi in "field10", t in "field11", a in "field12" and vf in
    // "static3". "PushButton6" computes vf; the radio buttons 17, 19 and 18 solve for vi, t and a.
    void instant_data() {
        addFormulaColumns();
        // 3 + 4·2 = 11; the 1 left in the result field is overwritten.
        QTest::newRow("calc 11") << QStringList{"field10=3", "field11=2", "field12=4", "static3=1"}
                                 << "PushButton6"
                                 << "static3" << whole(11);
        QTest::newRow("calc all empty") << QStringList{} << "PushButton6"
                                        << "static3" << kZero;
        QTest::newRow("vi, own field ignored")
            << QStringList{"field10=77", "field11=2", "field12=4", "static3=11"} << "RadioButton17"
            << "field10" << whole(3);
        // Finding vi takes only a product and a subtraction, so empty fields give zero. Finding t
        // or a divides, and from empty fields those give 0 / 0, as the other "all empty" rows
        // show.
        QTest::newRow("vi all empty") << QStringList{} << "RadioButton17"
                                      << "field10" << kZero;
        QTest::newRow("time") << QStringList{"field10=3", "field12=4", "static3=11"}
                              << "RadioButton19"
                              << "field11" << whole(2);
        QTest::newRow("time all empty") << QStringList{} << "RadioButton19"
                                        << "field11" << kNan;
        QTest::newRow("time, no accel") << QStringList{"field10=3", "static3=11"} << "RadioButton19"
                                        << "field11" << kInf;
        QTest::newRow("accel") << QStringList{"field10=3", "field11=2", "static3=11"}
                               << "RadioButton18"
                               << "field12" << whole(4);
        // (4 − 10) / 2 = -3: slowing down gives a negative acceleration.
        QTest::newRow("accel negative")
            << QStringList{"field10=10", "field11=2", "static3=4"} << "RadioButton18"
            << "field12" << QStringList{"-3.0", "-3.0", "-3.0", "-3"};
        QTest::newRow("accel all empty") << QStringList{} << "RadioButton18"
                                         << "field12" << kNan;
        // With time and acceleration empty the result is vi itself, so the row shows pure rounding
        // of 1.23456. It goes up to 1.235 under thousandths but down to 1.23 under hundredths, as
        // each level rounds the full value and not the result of a finer level.
        QTest::newRow("calc rounding")
            << QStringList{"field10=1.23456"} << "PushButton6"
            << "static3" << QStringList{"1.235", "1.23", "1.2", "1.23456"};
    }
    void instant() { runFormulaCase(); }

    // The formula is vf = √(vi² + 2·a·d), with vi in "field15", d in "field16", a in "field17" and
    // vf in "static4". "PushButton8" computes vf; the radio buttons 20, 22 and 21 solve for vi, d
    // and a.
    void velocity_data() {
        addFormulaColumns();
        // √(3² + 2·2·4) = √25 = 5.
        QTest::newRow("calc 5") << QStringList{"field15=3", "field16=4", "field17=2", "static4=9"}
                                << "PushButton8"
                                << "static4" << whole(5);
        // The velocity is squared, so its sign is lost: -3 gives the same 5 as 3 does.
        QTest::newRow("calc negative vi")
            << QStringList{"field15=-3", "field16=4", "field17=2"} << "PushButton8"
            << "static4" << whole(5);
        QTest::newRow("calc root 3")
            << QStringList{"field15=1", "field16=1", "field17=1"} << "PushButton8"
            << "static4" << QStringList{"1.732", "1.73", "1.7", "1.73205080756888"};
        // 0 + 2·(-2)·4 = -16 has no real root; the result is the not-a-number text, without a
        // message.
        QTest::newRow("calc negative root")
            << QStringList{"field15=0", "field16=4", "field17=-2"} << "PushButton8"
            << "static4" << kNan;
        QTest::newRow("calc all empty") << QStringList{} << "PushButton8"
                                        << "static4" << kZero;
        QTest::newRow("vi") << QStringList{"field15=77", "field16=4", "field17=2", "static4=5"}
                            << "RadioButton20"
                            << "field15" << whole(3);
        // √((-5)² − 2·2·4) = √9 = 3. The root is always taken as positive, so the direction of the
        // final velocity does not carry over to the initial one.
        QTest::newRow("vi from negative vf")
            << QStringList{"field16=4", "field17=2", "static4=-5"} << "RadioButton20"
            << "field15" << whole(3);
        QTest::newRow("vi negative root")
            << QStringList{"field16=4", "field17=2", "static4=3"} << "RadioButton20"
            << "field15" << kNan;
        QTest::newRow("vi all empty") << QStringList{} << "RadioButton20"
                                      << "field15" << kZero;
        QTest::newRow("dist") << QStringList{"field15=3", "field17=2", "static4=5"}
                              << "RadioButton22"
                              << "field16" << whole(4);
        // (3² − 5²) / (2·2) = -16 / 4 = -4. Finding d needs no root, so a negative answer is
        // possible and is shown.
        QTest::newRow("dist negative")
            << QStringList{"field15=5", "field17=2", "static4=3"} << "RadioButton22"
            << "field16" << QStringList{"-4.0", "-4.0", "-4.0", "-4"};
        QTest::newRow("dist, no accel") << QStringList{"field15=3", "static4=5"} << "RadioButton22"
                                        << "field16" << kInf;
        QTest::newRow("dist all empty") << QStringList{} << "RadioButton22"
                                        << "field16" << kNan;
        QTest::newRow("accel") << QStringList{"field15=3", "field16=4", "static4=5"}
                               << "RadioButton21"
                               << "field17" << whole(2);
        QTest::newRow("accel all empty") << QStringList{} << "RadioButton21"
                                         << "field17" << kNan;
    }
    void velocity() { runFormulaCase(); }

    // The formula is v = d / t, with d in "field20", t in "field21" and v in "static5".
    // "PushButton14" computes v; the radio buttons 23 and 24 solve for d and t.
    void average_data() {
        addFormulaColumns();
        // 12.5 reads the same under every level: rounding to three or two places adds no zeros,
        // and the unrounded text needs no more digits.
        QTest::newRow("calc 12.5") << QStringList{"field20=100", "field21=8"} << "PushButton14"
                                   << "static5" << QStringList{"12.5", "12.5", "12.5", "12.5"};
        QTest::newRow("calc 10/3") << QStringList{"field20=10", "field21=3"} << "PushButton14"
                                   << "static5" << kTenThirds;
        QTest::newRow("calc negative time")
            << QStringList{"field20=10", "field21=-4"} << "PushButton14"
            << "static5" << QStringList{"-2.5", "-2.5", "-2.5", "-2.5"};
        QTest::newRow("calc all empty") << QStringList{} << "PushButton14"
                                        << "static5" << kNan;
        QTest::newRow("calc no time") << QStringList{"field20=10"} << "PushButton14"
                                      << "static5" << kInf;
        QTest::newRow("dist") << QStringList{"static5=2.5", "field21=4"} << "RadioButton23"
                              << "field20" << whole(10);
        QTest::newRow("time") << QStringList{"field20=10", "static5=4"} << "RadioButton24"
                              << "field21" << QStringList{"2.5", "2.5", "2.5", "2.5"};
        QTest::newRow("time, no velocity") << QStringList{"field20=10"} << "RadioButton24"
                                           << "field21" << kInf;
    }
    void average() { runFormulaCase(); }

    // The formula is a = (vf − vi) / t, with vi in "field25", vf in "field26", t in "field27" and
    // a in "static6". "PushButton12" computes a; the radio buttons 25, 27 and 26 solve for vi, vf
    // and t.
    void accel_data() {
        addFormulaColumns();
        QTest::newRow("calc 5") << QStringList{"field25=0", "field26=20", "field27=4"}
                                << "PushButton12"
                                << "static6" << whole(5);
        QTest::newRow("calc 10/3")
            << QStringList{"field25=0", "field26=10", "field27=3"} << "PushButton12"
            << "static6" << kTenThirds;
        QTest::newRow("calc negative")
            << QStringList{"field25=20", "field26=0", "field27=4"} << "PushButton12"
            << "static6" << QStringList{"-5.0", "-5.0", "-5.0", "-5"};
        QTest::newRow("calc all empty") << QStringList{} << "PushButton12"
                                        << "static6" << kNan;
        // 20 − 5·4 = 0: a zero reached by calculation has the same short form, ".0", as one that
        // comes from empty fields.
        QTest::newRow("vi zero") << QStringList{"field26=20", "field27=4", "static6=5"}
                                 << "RadioButton25"
                                 << "field25" << kZero;
        QTest::newRow("vf") << QStringList{"field25=2", "field27=4", "static6=3"} << "RadioButton27"
                            << "field26" << whole(14);
        QTest::newRow("time") << QStringList{"field25=2", "field26=14", "static6=3"}
                              << "RadioButton26"
                              << "field27" << whole(4);
        QTest::newRow("time, no accel") << QStringList{"field25=0", "field26=20"} << "RadioButton26"
                                        << "field27" << kInf;
    }
    void accel() { runFormulaCase(); }

    // In mode 1 the formula is a = v² / r, in mode 2 it is a = 4π²·r / T². "circular1" holds r,
    // "circular2" holds v or T depending on the mode, and "circulardisplay" holds a.
    // "PushButton10" computes a. The radio buttons 132 and 131 solve for r and v in the first
    // mode, 129 and 128 for r and T in the second.
    void centripetal_data() {
        addFormulaColumns();
        QTest::newRow("speed calc")
            << QStringList{"PopupMenu33=1", "circular1=2", "circular2=3"} << "PushButton10"
            << "circulardisplay" << QStringList{"4.5", "4.5", "4.5", "4.5"};
        // 3² / 4.5 = 2.
        QTest::newRow("speed radius")
            << QStringList{"PopupMenu33=1", "circular2=3", "circulardisplay=4.5"}
            << "RadioButton132"
            << "circular1" << whole(2);
        QTest::newRow("speed") << QStringList{"PopupMenu33=1", "circular1=2", "circulardisplay=4.5"}
                               << "RadioButton131"
                               << "circular2" << whole(3);
        // The unrounded text fixes the factor itself. To fifteen digits 4π² is 39.4784176043574,
        // so "39.4784176" comes out only when the page uses the factor cut to that length. A more
        // exact pi would break this row and the next.
        QTest::newRow("period calc 1,1")
            << QStringList{"PopupMenu33=2", "circular1=1", "circular2=1"} << "PushButton10"
            << "circulardisplay" << QStringList{"39.478", "39.48", "39.5", "39.4784176"};
        // 39.4784176·2 / 2² = 19.7392088, which shows that the period is squared and the radius is
        // not.
        QTest::newRow("period calc 2,2")
            << QStringList{"PopupMenu33=2", "circular1=2", "circular2=2"} << "PushButton10"
            << "circulardisplay" << QStringList{"19.739", "19.74", "19.7", "19.7392088"};
        QTest::newRow("period radius")
            << QStringList{"PopupMenu33=2", "circular2=1", "circulardisplay=39.4784176"}
            << "RadioButton129"
            << "circular1" << whole(1);
        QTest::newRow("period") << QStringList{"PopupMenu33=2", "circular1=1",
                                               "circulardisplay=39.4784176"}
                                << "RadioButton128"
                                << "circular2" << whole(1);
        QTest::newRow("speed calc, no radius")
            << QStringList{"PopupMenu33=1", "circular2=3"} << "PushButton10"
            << "circulardisplay" << kInf;
        QTest::newRow("period calc, no period")
            << QStringList{"PopupMenu33=2", "circular1=1"} << "PushButton10"
            << "circulardisplay" << kInf;
        QTest::newRow("period calc, all empty") << QStringList{"PopupMenu33=2"} << "PushButton10"
                                                << "circulardisplay" << kNan;
        // a·r = -4·2 = -8 under the root gives the not-a-number text.
        QTest::newRow("speed, negative root")
            << QStringList{"PopupMenu33=1", "circular1=2", "circulardisplay=-4"} << "RadioButton131"
            << "circular2" << kNan;
        QTest::newRow("speed radius, no accel")
            << QStringList{"PopupMenu33=1", "circular2=3"} << "RadioButton132"
            << "circular1" << kInf;
        // T = √(39.4784176·1 / 0): the infinity passes through the root unchanged. With the
        // negative radius of the next row it is the root of negative infinity, which is not a
        // number.
        QTest::newRow("period, no accel")
            << QStringList{"PopupMenu33=2", "circular1=1"} << "RadioButton128"
            << "circular2" << kInf;
        QTest::newRow("period, negative radius, no accel")
            << QStringList{"PopupMenu33=2", "circular1=-1"} << "RadioButton128"
            << "circular2" << kNan;
        // Before any mode is chosen the shown pair computes by its own formulas.
        QTest::newRow("no mode, period pair")
            << QStringList{"circular1=1", "circulardisplay=39.4784176"} << "RadioButton128"
            << "circular2" << whole(1);
    }
    void centripetal() { runFormulaCase(); }

    // Nothing is written when no rounding level is selected; the button still resets,
    // and Auto-Input still copies the plain value.
    void noRoundingChoiceWritesNothing() {
        // Unset stands for a preferences window where no rounding button is selected. init()
        // returns to thousandths before the next test.
        gPrecision = kit::Precision::Unset;
        Page page;
        // "keep" marks the result fields: it cannot come out of a calculation, so finding it again
        // proves that nothing was written. The other values would give 24 and 10 / 3.
        page.setAll({"Field5=2", "Field6=3", "Field7=4", "static2=keep", "field30=0", "field31=10",
                     "field32=3", "static7=keep"});
        page.press("PushButton2");
        QCOMPARE(page.text("static2"), QString("keep"));
        page.press("RadioButton14");
        QCOMPARE(page.text("Field5"), QString("2"));
        QVERIFY(!kit::find<QRadioButton>(page.w.get(), "RadioButton14")->isChecked());
        // Switched on after the page was built, so the test also shows that a page already open
        // follows the setting.
        setAutoInput(true);
        page.press("PushButton4");
        QCOMPARE(page.text("static7"), QString("keep"));
        QCOMPARE(page.text("Field6"), QString("3.33333333333333"));
    }

    // The default rounding source is the options window itself, read by name.
    void roundingFollowsPreferencesWindow_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("expected");
        QTest::newRow("thousandths") << "checkthousands"
                                     << "4.688";
        QTest::newRow("hundredths") << "checkhundreds"
                                    << "4.69";
        QTest::newRow("tenths") << "checkten"
                                << "4.7";
        QTest::newRow("none") << "checknone"
                              << "4.6875";
    }
    // The only test that lets the level come from the preferences window. It uses 4.6875, whose
    // text is different under each level, so reading the wrong button cannot go unnoticed.
    void roundingFollowsPreferencesWindow() {
        QFETCH(QString, button);
        QFETCH(QString, expected);
        const char* names[] = {"checkthousands", "checkhundreds", "checkten", "checknone"};
        QAbstractButton* chosen = preferenceButton(qPrintable(button));
        QVERIFY(chosen);
        // The chosen button is checked before the others are unchecked: Qt refuses to uncheck the
        // selected button of a group that excludes itself. The loop then covers buttons that do
        // not exclude each other.
        chosen->setChecked(true);
        for (const char* n : names)
            if (button != QLatin1String(n))
                preferenceButton(n)->setChecked(false);
        // A null source selects the default one, which asks the preferences window.
        kit::setPrecisionSource(nullptr);
        Page page;
        page.setAll({"Field5=1.5", "Field6=2.5", "Field7=0.3"});
        page.press("PushButton2");
        // The result is kept and compared only at the end. A failing QCOMPARE leaves the function
        // at once, and the source and the buttons would then stay changed for all later tests.
        const QString got = page.text("static2");
        kit::setPrecisionSource(&chosenPrecision);
        preferenceButton("checkthousands")->setChecked(true);
        for (const char* n : names)
            if (QLatin1String(n) != QLatin1String("checkthousands"))
                preferenceButton(n)->setChecked(false);
        QCOMPARE(got, expected);
    }

    // ---- Auto-Input ----------------------------------------------------------------

    void autoInput_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");  // under thousandths
        QTest::addColumn<QStringList>("copies");
        QTest::addColumn<QString>("copied");
        // The time inputs of the four other groups that have one: Distance, Instant, Average and
        // Acceleration.
        const QStringList timeFields{"Field6", "field11", "field21", "field27"};
        // A final velocity from Instant goes to the result field of Velocity and to the vf inputs
        // of Acceleration and Time. For one from Velocity, below, "static3" takes the place of
        // "static4", as the two groups pass the value to each other and not back to themselves.
        const QStringList vfFromInstant{"static4", "field26", "field31"};
        const QStringList vfFromVelocity{"static3", "field26", "field31"};
        // The acceleration inputs of Instant, Velocity and Time. "Field7" in the Distance group is
        // not among them, and the comparison of the remaining fields holds the page to that.
        const QStringList accelFields{"field12", "field17", "field32"};
        QTest::newRow("time 10/3")
            << QStringList{"field30=0", "field31=10", "field32=3"} << "PushButton4"
            << "static7"
            << "3.333" << timeFields << "3.33333333333333";
        // Special results are copied like any other: the text "INF" arrives in the time fields of
        // the other groups.
        QTest::newRow("time INF") << QStringList{"field30=2", "field31=10"} << "PushButton4"
                                  << "static7"
                                  << "INF" << timeFields << "INF";
        QTest::newRow("time NAN") << QStringList{"field30=5", "field31=5"} << "PushButton4"
                                  << "static7"
                                  << "NAN(000)" << timeFields << "NAN(000)";
        // With zero time and acceleration the velocity is 1.23456 itself, so the row shows plainly
        // that "1.235" stays in the group and the full value travels.
        QTest::newRow("instant") << QStringList{"field10=1.23456", "field11=0", "field12=0"}
                                 << "PushButton6"
                                 << "static3"
                                 << "1.235" << vfFromInstant << "1.23456";
        QTest::newRow("velocity") << QStringList{"field15=1", "field16=1", "field17=1"}
                                  << "PushButton8"
                                  << "static4"
                                  << "1.732" << vfFromVelocity << "1.73205080756888";
        QTest::newRow("velocity NAN") << QStringList{"field16=4", "field17=-2"} << "PushButton8"
                                      << "static4"
                                      << "NAN(000)" << vfFromVelocity << "NAN(000)";
        QTest::newRow("accel 5") << QStringList{"field25=0", "field26=20", "field27=4"}
                                 << "PushButton12"
                                 << "static6"
                                 << "5.0" << accelFields << "5";
        QTest::newRow("accel 10/3")
            << QStringList{"field25=0", "field26=10", "field27=3"} << "PushButton12"
            << "static6"
            << "3.333" << accelFields << "3.33333333333333";
        // No copies from solve-for buttons or from groups without Auto-Input.
        QTest::newRow("time vf solve")
            << QStringList{"field30=2", "field32=4", "static7=2"} << "RadioButton30"
            << "field31"
            << "10.0" << QStringList{} << "";
        QTest::newRow("instant vi solve")
            << QStringList{"field11=2", "field12=4", "static3=11"} << "RadioButton17"
            << "field10"
            << "3.0" << QStringList{} << "";
        QTest::newRow("velocity vi solve")
            << QStringList{"field16=4", "field17=2", "static4=5"} << "RadioButton20"
            << "field15"
            << "3.0" << QStringList{} << "";
        QTest::newRow("accel vf solve")
            << QStringList{"field25=2", "field27=4", "static6=3"} << "RadioButton27"
            << "field26"
            << "14.0" << QStringList{} << "";
        QTest::newRow("distance calc")
            << QStringList{"Field5=2", "Field6=3", "Field7=4"} << "PushButton2"
            << "static2"
            << "24.0" << QStringList{} << "";
        QTest::newRow("average calc") << QStringList{"field20=10", "field21=4"} << "PushButton14"
                                      << "static5"
                                      << "2.5" << QStringList{} << "";
    }
    void autoInput() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, control);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        QFETCH(QStringList, copies);
        QFETCH(QString, copied);
        // Switched on for this row only; init() switches it off again before the next one.
        setAutoInput(true);
        Page page;
        // Copy targets start with text that must be replaced.
        for (const QString& f : copies)
            page.set(f, "old");
        // Inputs come after the "old" marks. A row must not name one of its copy targets as an
        // input, or the mark there would be lost.
        page.setAll(inputs);
        QMap<QString, QString> before = page.fields();
        page.press(control);
        QMap<QString, QString> after = page.fields();
        QCOMPARE(page.text(target), expected);
        for (const QString& f : copies)
            QVERIFY2(page.text(f) == copied, qPrintable(f + ": " + page.text(f)));
        // Takes out the fields that may change. In rows without copies only the target is removed,
        // so a stray copy from a solve-for button would show up in the comparison below.
        for (const QString& f : copies + QStringList{target}) {
            before.remove(f);
            after.remove(f);
        }
        QCOMPARE(after, before);
    }

    // ---- the Centripetal mode menu -------------------------------------------------

    void modeMenu() {
        Page page;
        QWidget* w = page.w.get();
        auto* menu = kit::find<QComboBox>(w, "PopupMenu33");
        auto shown = [&](const char* n) { return kit::find<QWidget>(w, n)->isVisibleTo(w); };
        page.set("circular2", "3");
        page.set("circulardisplay", "old");

        // The mode number in the hidden field is the menu's row index, written as text. Unit label
        // and visible button pair change in the same step.
        menu->setCurrentIndex(1);
        QCOMPARE(page.text("circulurfield"), QString("1"));
        QCOMPARE(page.text("StaticText315"), QString("m/s"));
        QVERIFY(shown("RadioButton132") && shown("RadioButton131"));
        QVERIFY(!shown("RadioButton129") && !shown("RadioButton128"));

        menu->setCurrentIndex(2);
        QCOMPARE(page.text("circulurfield"), QString("2"));
        QCOMPARE(page.text("StaticText315"), QString("s"));
        QVERIFY(!shown("RadioButton132") && !shown("RadioButton131"));
        QVERIFY(shown("RadioButton129") && shown("RadioButton128"));
        // A change of mode keeps the fields.
        QCOMPARE(page.text("circular2"), QString("3"));
        QCOMPARE(page.text("circulardisplay"), QString("old"));

        // "Select" after a mode: the pair and unit stay, the pair still computes,
        // and "Calculate" does nothing and shows nothing.
        menu->setCurrentIndex(1);
        menu->setCurrentIndex(0);
        // "0" is different from the empty text the field starts with: empty means that no choice
        // was ever made and brings a message on "Calculate", while "0" makes it do nothing in
        // silence.
        QCOMPARE(page.text("circulurfield"), QString("0"));
        QCOMPARE(page.text("StaticText315"), QString("m/s"));
        QVERIFY(shown("RadioButton132") && shown("RadioButton131"));
        page.set("circular1", "2");
        page.press("PushButton10");
        QCOMPARE(page.text("circulardisplay"), QString("old"));
        QVERIFY(kelvaratest::messages().isEmpty());
        page.set("circulardisplay", "4.5");
        // 3² / 4.5 = 2, using the 3 typed before the first change of mode. The solve-for buttons
        // work by their own formula and do not look at the mode field.
        page.press("RadioButton132");
        QCOMPARE(page.text("circular1"), QString("2.0"));
    }

    // Tab visits a group's fields top to bottom, its result, "Calculate" and "?",
    // then its solve-for buttons, and goes on to the next group's first field.
    void tabOrderWithinGroups() {
        Page page;
        page.w->show();
        // The solve-for buttons follow the fields they belong to and not their numbers: 14, 16, 15
        // match vi, t and a from top to bottom, as 28, 30, 29 do in the next group.
        const QStringList expected{
            "Field5",        "Field6",        "Field7",        "static2",       "PushButton2",
            "PushButton3",   "RadioButton14", "RadioButton16", "RadioButton15", "field30",
            "field31",       "field32",       "static7",       "PushButton4",   "PushButton5",
            "RadioButton28", "RadioButton30", "RadioButton29", "field10"};
        // Imitates the Tab key by following Qt's focus chain. The chain also holds labels, boxes
        // and hidden controls, so the loop passes over whatever does not take Tab focus, is
        // disabled or is not visible. It is circular, so the search comes to an end as long as one
        // control qualifies.
        auto tabFrom = [&page](const QString& from) {
            QWidget* c = kit::find<QWidget>(page.w.get(), from)->nextInFocusChain();
            while (!((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() &&
                     c->isVisibleTo(page.w.get())))
                c = c->nextInFocusChain();
            return c->objectName();
        };
        // Starts at the first field and asks for the follower of the last control found until the
        // lists are equally long; one comparison then shows the whole path when it is wrong.
        QStringList visited{"Field5"};
        while (visited.size() < expected.size())
            visited << tabFrom(visited.last());
        QCOMPARE(visited, expected);
        // The Centripetal group: its menu among the inputs by place, then the result.
        QCOMPARE(tabFrom("circular2"), QString("PopupMenu33"));
        QCOMPARE(tabFrom("PopupMenu33"), QString("circulardisplay"));
    }

    // Covers the state before any choice, when the mode field is still empty: one message appears,
    // and the result field keeps its text although both inputs are filled in.
    void calculateWithoutMode() {
        Page page;
        page.setAll({"circular1=2", "circular2=3", "circulardisplay=old"});
        page.press("PushButton10");
        QCOMPARE(kelvaratest::messages(), QStringList{"You must select an option"});
        QCOMPARE(page.text("circulardisplay"), QString("old"));
    }

    // The clear-all command empties the mode field but leaves the menu's row;
    // picking that same row again sets the mode once more.
    void rechoosingTheShownRowRestoresMode() {
        Page page;
        auto* menu = kit::find<QComboBox>(page.w.get(), "PopupMenu33");
        menu->setCurrentIndex(1);
        // Emptying the field directly leaves the menu on row 1, so the menu and the mode field now
        // disagree.
        page.set("circulurfield", "");
        page.setAll({"circular1=2", "circular2=3"});
        page.press("PushButton10");
        QCOMPARE(kelvaratest::messages(), QStringList{"You must select an option"});
        // setCurrentIndex(1) would do nothing here, as row 1 is already current and no change is
        // signalled. Qt emits activated() whenever the user picks a row, even the same one, so the
        // test sends that signal itself.
        Q_EMIT menu->activated(1);
        QCOMPARE(page.text("circulurfield"), QString("1"));
        page.press("PushButton10");
        QCOMPARE(page.text("circulardisplay"), QString("4.5"));
        // Still the one message from the first press: the second "Calculate" found a mode and gave
        // 3² / 2 = 4.5 without complaint.
        QCOMPARE(kelvaratest::messages().size(), 1);
    }

    // ---- the formula panel ---------------------------------------------------------

    void display_data() {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("numerical");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("number");
        const QString d1 =
            "One of the most important kinematic formulas. This powerful formula finds the change "
            "in distance when the initial velocity, acceleration and time is known. This can be "
            "applied to a racing car, an object in freewall (set a = -9.81 m/s²) and so forth.";
        const QString d2 =
            "This equation is used to find the change in time between two velocity points (final "
            "and and an initial velocity) with a known acceleration.";
        const QString d3 =
            "This formula is the first derivative of the change in distance equation with respect "
            "to time. With a known initial velocity and acceleration, this function can find the "
            "instantaneous velocity at that given point in time.";
        const QString d4 =
            "Derived from the energy equations, the absence of a time variable makes this "
            "equation ideal for situations when only the initial velocity, acceleration and "
            "distance are known.";
        const QString d5 =
            "Used to find the simple velocity when a given time interval and distance interval "
            "are known.";
        const QString d6 =
            "Used to find the acceleration between two velocity points (final and an initial "
            "velocity) and when a given time interval is known.";
        const QString d7 =
            "Even though the velocity is constant, an object in circular motion experiences "
            "acceleration directed toward the center.";

        // 3·4 + ½·2·4² = 28 is worked out from the inputs; the 999 in the result field is not
        // used.
        QTest::newRow("1 distance, result field ignored")
            << QStringList{"Field5=3", "Field6=4", "Field7=2", "static2=999"} << "PushButton3"
            << "28.0 m =  (3.0 m/s)(4.0 s))\r.5(2.0 m/s²)(4.0 s)²"
            << "kdistance2"
            << "Finding Change in Distance" << d1 << 1;
        // ½·(-9.81)·1² = -4.905 is shown as "-4.9", and the acceleration itself as "-9.8".
        QTest::newRow("1 distance, negative accel")
            << QStringList{"Field5=0", "Field6=1", "Field7=-9.81"} << "PushButton3"
            << "-4.9 m =  (0.0 m/s)(1.0 s))\r.5(-9.8 m/s²)(1.0 s)²"
            << "kdistance2"
            << "Finding Change in Distance" << d1 << 1;
        // Unlike the Distance panel, this one shows what the result field holds. It is still
        // empty, so the panel says 0.0 s although the inputs would give 2.
        QTest::newRow("2 time before calculate")
            << QStringList{"field30=2", "field31=10", "field32=4"} << "PushButton5"
            << "0.0 s =  ((10.0 m/s) - 2.0 m/s))\r/ (4.0 m/s²)"
            << "kfindingtime1"
            << "Finding Change in Time" << d2 << 2;
        // The 2.346 is taken from the field and rounded to one decimal for the panel, whatever
        // rounding level is set.
        QTest::newRow("2 time, one decimal")
            << QStringList{"field30=2", "field31=10", "field32=4", "static7=2.346"} << "PushButton5"
            << "2.3 s =  ((10.0 m/s) - 2.0 m/s))\r/ (4.0 m/s²)"
            << "kfindingtime1"
            << "Finding Change in Time" << d2 << 2;
        // Calculated afresh like formula 1: 3 + 2·4 = 11, not the 999 in the field.
        QTest::newRow("3 instant, result field ignored")
            << QStringList{"field10=3", "field11=4", "field12=2", "static3=999"} << "PushButton7"
            << "11.0 m/s =  3.0 m/s + (2.0 m/s²)(4.0 s)"
            << "kinstanteousvelocity1"
            << "Instantaneous Velocity" << d3 << 3;
        QTest::newRow("4 velocity")
            << QStringList{"field15=3", "field16=4", "field17=2", "static4=5"} << "PushButton9"
            << "5.0 m/s = Sqrt((3.0 m/s)\r + 2(2.0 m/s²)(4.0 m))"
            << "kfinalvelocity21"
            << "Finding Velocity" << d4 << 4;
        QTest::newRow("5 average")
            << QStringList{"field20=100", "field21=8", "static5=12.5"} << "PushButton15"
            << "12.5 m/s = 100.0 m / 8.0 s"
            << "ksimplevelocity1"
            << "Finding Average Velocity" << d5 << 5;
        // Text without a leading number and an empty field both read as 0.0. The velocity comes
        // from the result field, where 0.05 rounds to 0.1; a calculation would have ended in 0 /
        // 0.
        QTest::newRow("5 average, empty and text")
            << QStringList{"field20=abc", "static5=0.05"} << "PushButton15"
            << "0.1 m/s = 0.0 m / 0.0 s"
            << "ksimplevelocity1"
            << "Finding Average Velocity" << d5 << 5;
        QTest::newRow("6 accel") << QStringList{"field25=0", "field26=20", "field27=4", "static6=5"}
                                 << "PushButton13"
                                 << "5.0 m/s² =  ((20.0 m/s) -0.0 m/s))\r/ (4.0 s)"
                                 << "kfindingacceleration1"
                                 << "Finding Acceleration" << d6 << 6;
        QTest::newRow("7 speed mode")
            << QStringList{"PopupMenu33=1", "circular1=2", "circular2=3", "circulardisplay=4.5"}
            << "PushButton11"
            << "4.5 m/s² =  (3.0 m/s)²\r/ (2.0 m)"
            << "kcircularacceleration1"
            << "Centripetal Acceleration" << d7 << 7;
        // The same button as in the row before, but the mode selects another picture and another
        // numerical form. Name, description and number are shared by both modes.
        QTest::newRow("7 period mode")
            << QStringList{"PopupMenu33=2", "circular1=1", "circular2=1", "circulardisplay=39.478"}
            << "PushButton11"
            << "39.5 m/s² =  4(Pi²)(1.0 m)\r/ (1.0 s2)"
            << "kcircularacceleration21"
            << "Centripetal Acceleration" << d7 << 7;
    }
    void display() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, button);
        QFETCH(QString, numerical);
        QFETCH(QString, picture);
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(int, number);
        Page page;
        page.setAll(inputs);
        auto* panel = kit::find<QStackedWidget>(page.w.get(), "PagePanel2");
        // The panel is moved to its second view first, so that a "?" button which switched views
        // would be noticed at the end.
        panel->setCurrentIndex(1);
        const QMap<QString, QString> before = page.fields();
        page.press(button);
        QCOMPARE(page.text("numericaldiscription"), numerical);
        QCOMPARE(page.backdrop(), picture);
        // The name alone would match even if no picture had been found for it, so the picture
        // itself must not be null.
        QVERIFY(!kit::find<kit::Canvas>(page.w.get(), "Canvas1")->backdrop().isNull());
        QCOMPARE(page.text("formulanamedisplay"), name);
        QCOMPARE(page.text("formuladescription"), description);
        // The window remembers the number of the formula shown, 1 to 7, in this property. The name
        // must match the one the page sets.
        QCOMPARE(page.w->property("abcdefg").toInt(), number);
        // Display only: no field changes, the panel keeps its view, no message.
        QCOMPARE(page.fields(), before);
        QCOMPARE(panel->currentIndex(), 1);
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    // Overflow in formula 1 is shown as the infinite value.
    void displayOverflow() {
        Page page;
        // 1e200 squared is 1e400, beyond the largest double of about 1.8e308, so the second term
        // becomes infinite. The first term is 0·1e200 = 0, which keeps the sum infinite and not
        // undefined.
        page.setAll({"Field5=0", "Field6=1e200", "Field7=1e200"});
        page.press("PushButton3");
        // Only the start of the text is compared, which leaves open how a value as large as 1e200
        // is written out.
        QVERIFY2(page.text("numericaldiscription").startsWith("INF m =  (0.0 m/s)("),
                 qPrintable(page.text("numericaldiscription")));
    }

    // With no mode chosen (empty: with the message; "0": without) the panel shows
    // Centripetal's name and description over an empty picture and numerical form:
    // never the picture of the formula shown before under this name.
    void displayCentripetalWithoutMode_data() {
        QTest::addColumn<bool>("select");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("never chosen") << false << QStringList{"You must select an option"};
        QTest::newRow("Select chosen") << true << QStringList{};
    }
    void displayCentripetalWithoutMode() {
        QFETCH(bool, select);
        QFETCH(QStringList, messages);
        Page page;
        if (select) {
            // The menu already stands on "Select", so choosing row 0 directly would signal no
            // change and the mode field would stay empty. Going through row 2 first makes the page
            // write "0".
            page.set("PopupMenu33", "2");
            page.set("PopupMenu33", "0");
        }
        page.setAll({"Field5=3", "Field6=4", "Field7=2", "circular1=2", "circular2=3",
                     "circulardisplay=4.5"});
        // Shows the Distance formula first, to leave a picture and a numerical form on the panel
        // that the Centripetal button then has to clear.
        page.press("PushButton3");
        const QString numerical = page.text("numericaldiscription");
        page.press("PushButton11");
        QCOMPARE(kelvaratest::messages(), messages);
        // Makes sure that there was something to clear; otherwise the empty text expected below
        // would prove nothing.
        QVERIFY(!numerical.isEmpty());
        QCOMPARE(page.text("numericaldiscription"), QString());
        QCOMPARE(page.backdrop(), QString());
        QCOMPARE(page.text("formulanamedisplay"), QString("Centripetal Acceleration"));
        QVERIFY(page.text("formuladescription").startsWith("Even though the velocity"));
        QCOMPARE(page.w->property("abcdefg").toInt(), 7);
    }

    // The "m/s" label of Finding Distance shows a picture and nothing else.
    void unitLabelShowsPicture() {
        Page page;
        page.setAll({"field10=3", "field11=4", "field12=2"});
        page.press("PushButton7");
        const QString numerical = page.text("numericaldiscription");
        QTest::mouseClick(kit::find<QLabel>(page.w.get(), "StaticText11"), Qt::LeftButton);
        QCOMPARE(page.backdrop(), QString("kinstanteousvelocity1"));
        QTest::mouseClick(kit::find<QLabel>(page.w.get(), "StaticText10"), Qt::LeftButton);
        QCOMPARE(page.backdrop(), QString("happymac"));
        QVERIFY(!kit::find<kit::Canvas>(page.w.get(), "Canvas1")->backdrop().isNull());
        // Numerical form, name and formula number still describe formula 3, so the click replaced
        // the picture alone.
        QCOMPARE(page.text("numericaldiscription"), numerical);
        QCOMPARE(page.text("formulanamedisplay"), QString("Instantaneous Velocity"));
        QCOMPARE(page.w->property("abcdefg").toInt(), 3);
        // The next "?" replaces it.
        page.press("PushButton5");
        QCOMPARE(page.backdrop(), QString("kfindingtime1"));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the .moc file included after this line has to
// come after the class definition; without it the class would lack its meta-object code and the
// program would not link.
KELVARA_TEST_MAIN(TestKinematics)
#include "tst_kinematics.moc"
