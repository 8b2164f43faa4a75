// Set Two's rotation page on the stand-in set window: the form, every solve-for and
// "Calculate" button under each rounding choice with Auto-Input on and off, the
// formula panel that the "?" buttons fill, and the controls built for other pages.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <array>
#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "sets/pages.h"
#include "sets/two/rotation.h"
#include "support/sethost.h"
#include "support/testmain.h"

namespace {

// The order is fixed by Case::texts: addRows uses one index for both arrays, so moving an entry
// here would pair the texts with the wrong rounding.
const char* const kRoundings[] = {"checkthousands", "checkhundreds", "checkten", "checknone"};
// Object name of the page at index 8 of "PagePanel1", the parent that the page's controls must
// have.
const QString kRotationPage = kit::page("PagePanel1", 8);

// Until the real preferences window is part of the program, a window with the
// controls the page reads stands in for it. Options are always set through the
// controls found by name, so the tests run the same against the real one.
void ensurePreferences() {
    if (kit::isRegistered("preferences"))
        return;
    kit::registerWindow("preferences", [] {
        auto* w = new kit::Window("preferences", false);
        w->setFormVisible(false);
        kit::build(w->content(), {
                                     kit::check("CheckBox2", 10, 10, 150, 20, "Enable Auto-Input"),
                                     kit::radio("checkthousands", 10, 40, 150, 20).checked(),
                                     kit::radio("checkhundreds", 10, 60, 150, 20),
                                     kit::radio("checkten", 10, 80, 150, 20),
                                     kit::radio("checknone", 10, 100, 150, 20),
                                 });
        return w;
    });
}

// Returns null when there is no preferences window or no such control in it. setRounding and
// setAutoInput use the result directly, so ensurePreferences must have run and the name must be
// right.
QAbstractButton* option(const char* name) {
    kit::Window* prefs = kit::window("preferences");
    return prefs ? prefs->findChild<QAbstractButton*>(name) : nullptr;
}

// Afterwards exactly one of the four choices is set, whether or not the buttons form an exclusive
// group. The choice has to be one of kRoundings.
void setRounding(const QString& choice) {
    // Select first (an exclusive group refuses to clear its selected button), then
    // clear the others.
    option(qPrintable(choice))->setChecked(true);
    // In an exclusive group the others are already clear and this changes nothing; with
    // independent buttons it is what removes the previous choice.
    for (const char* name : kRoundings)
        if (choice != QLatin1String(name))
            option(name)->setChecked(false);
}

void setAutoInput(bool on) {
    option("CheckBox2")->setChecked(on);
}

// "name=text" pairs.
QPair<QString, QString> split(const QString& pair) {
    // Only the first "=" separates, so the text may contain more of them, and "name=" means an
    // empty text. Without any "=" the index is -1, and both halves become the whole string; the
    // pairs therefore need their "=".
    const qsizetype at = pair.indexOf(QLatin1Char('='));
    return {pair.left(at), pair.mid(at + 1)};
}

// One press of one button with its expected outcome. addRows turns a case into eight rows: four
// roundings, each with Auto-Input off and on. The target changes in all eight, the copies only in
// the four with Auto-Input.
struct Case {
    // First part of the row name, as in "time of a third/checkten/auto", so it should be unique
    // within its table.
    const char* tag;
    const char* button;
    QStringList inputs;                // typed before the press
    const char* target;                // the field the button writes through the rounding rule
    std::array<const char*, 4> texts;  // under thousandths, hundredths, tenths, none
    QStringList copies;                // Auto-Input copies, plain text
};

}  // namespace

// Qt Test runs a "_data" slot once with host still null, then init, the test and cleanup for each
// row, so each row gets a new window. A solve-for test goes from its case table through addRows to
// runCase, which types the inputs, takes a snapshot of all fields, presses the button and lets
// compareFields check both the expected changes and that nothing else moved. The options live in
// the preferences window, which outlasts host; init resets them because a row may leave them
// changed.
class TestRotation : public QObject {
    Q_OBJECT
    kit::Window* host = nullptr;

    QString fieldText(const QString& name) const { return kit::text(host, name); }
    // The check for the name comes first, so a misspelt field is reported by name. A failure marks
    // the test as failed and leaves this helper, not the test that called it: the remaining pairs
    // are then not typed.
    void type(const QStringList& pairs) const {
        for (const QString& p : pairs) {
            const auto [name, text] = split(p);
            QVERIFY2(kit::exists(host, name), qPrintable(name));
            kit::setText(host, name, text);
        }
    }
    // Takes in all line edits of the window, not just the fields a case mentions, so that an
    // unexpected write elsewhere shows up. The object name is the key, and the names must
    // therefore be unique within the window.
    QHash<QString, QString> snapshot() const {
        QHash<QString, QString> texts;
        for (const QLineEdit* f : host->findChildren<QLineEdit*>())
            texts.insert(f->objectName(), f->text());
        return texts;
    }
    // Every field of the window holds what it held before, except those listed.
    void compareFields(const QHash<QString, QString>& before, const QStringList& changed) const {
        // Starts from the old state and overwrites the listed fields, so one loop checks both what
        // should change and what should not. With before holding static2 empty and "static2=24.0"
        // in the list, static2 must now read "24.0" and the rest must be as before.
        QHash<QString, QString> expected = before;
        for (const QString& p : changed) {
            const auto [name, text] = split(p);
            expected.insert(name, text);
        }
        const QHash<QString, QString> now = snapshot();
        // Stops at the first field that differs; which one that is can vary, since a hash has no
        // fixed order.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(),
                     qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                    .arg(it.key(), now.value(it.key()), it.value())));
    }

    static void addRows(const std::vector<Case>& cases);
    void runCase();

  private slots:
    // Has to come before the first init, which already looks up controls in the preferences
    // window.
    void initTestCase() { ensurePreferences(); }
    // runCase and formulaPanel leave their own rounding and Auto-Input behind, so both are put
    // back before the page is built. Tests that set no option can then rely on thousandths without
    // copies, as solveForButtonsAreMomentary does.
    void init() {
        setRounding("checkthousands");
        setAutoInput(false);
        host = kelvaratest::makeSetHost();
        sets::two::buildRotationPage(host);
    }
    // Runs after failed rows as well. The page's widgets go with their window, and host is null
    // again for the next data slot.
    void cleanup() {
        delete host;
        host = nullptr;
    }
    // The options are reset while the preferences window is still there to hold them; closing the
    // windows comes last.
    void cleanupTestCase() {
        setRounding("checkthousands");
        setAutoInput(false);
        kit::closeAllWindows();
    }

    void startsWithEmptyFields();
    void groupsAndButtons_data();
    void groupsAndButtons();
    void captionsAndTips();
    void controlsAreNotHidden();
    void focusOrder();
    void typingComputesNothing();

    // The eight pairs below differ only in their table. Qt Test links the two slots by name, so
    // renaming a test means renaming its "_data" slot too.
    void changeInTheta_data() { addRows(changeInThetaCases()); }
    void changeInTheta() { runCase(); }
    void findingTime_data() { addRows(findingTimeCases()); }
    void findingTime() { runCase(); }
    void instantaneous_data() { addRows(instantaneousCases()); }
    void instantaneous() { runCase(); }
    void findingVelocity_data() { addRows(findingVelocityCases()); }
    void findingVelocity() { runCase(); }
    void averageVelocity_data() { addRows(averageVelocityCases()); }
    void averageVelocity() { runCase(); }
    void angularAcceleration_data() { addRows(angularAccelerationCases()); }
    void angularAcceleration() { runCase(); }
    void kineticEnergy_data() { addRows(kineticEnergyCases()); }
    void kineticEnergy() { runCase(); }
    void power_data() { addRows(powerCases()); }
    void power() { runCase(); }

    void solveForButtonsAreMomentary();

    void formulaPanel_data();
    void formulaPanel();
    void formulaPanelKeepsItsSide();

    void otherPagesControls_data();
    void otherPagesControls();

  private:
    // The tables are built before a window exists, hence static and limited to names and texts.
    static std::vector<Case> changeInThetaCases();
    static std::vector<Case> findingTimeCases();
    static std::vector<Case> instantaneousCases();
    static std::vector<Case> findingVelocityCases();
    static std::vector<Case> averageVelocityCases();
    static std::vector<Case> angularAccelerationCases();
    static std::vector<Case> kineticEnergyCases();
    static std::vector<Case> powerCases();
};

// ---------------------------------------------------------------------------------
// The form

void TestRotation::startsWithEmptyFields() {
    // The eight fields the "Calculate" buttons write, one for each group. They are marked by bold
    // type, the grey background and the tooltip, yet they stay editable because the solve-for
    // buttons read them as inputs.
    const QStringList results{"static2", "static7", "static3",       "static4",
                              "static5", "static6", "rotateenergy3", "rotatepower3"};
    // Fixes the length first; the loop alone would pass unnoticed over a name dropped from the
    // list.
    QCOMPARE(sets::two::rotationFields().size(), 29);
    for (const QString& name : sets::two::rotationFields()) {
        auto* f = host->findChild<QLineEdit*>(name);
        QVERIFY2(f, qPrintable(name));
        QCOMPARE(f->parentWidget()->objectName(), kRotationPage);
        QVERIFY(f->text().isEmpty());
        QVERIFY(!f->isReadOnly());
        QCOMPARE(f->size(), QSize(80, 22));
        QCOMPARE(f->font().pixelSize(), 12);
        const bool result = results.contains(name);
        QCOMPARE(f->font().bold(), result);
        QCOMPARE(f->palette().color(QPalette::Base),
                 result ? QColor("#e5e5e5") : QColor("#ffffff"));
        QCOMPARE(f->toolTip(), result ? QString("This is the formula's result field") : QString());
    }
}

// The places are given in the coordinates of the window's content area, so a button can be
// compared with its group directly: "PushButton3" at (187, 206) lies inside "GroupBox6", which
// spans (112, 50) to (312, 242).
void TestRotation::groupsAndButtons_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");

    const struct {
        const char* name;
        QRect place;
        const char* text;
    } rows[] = {
        {"GroupBox6", {112, 50, 200, 192}, "Change in Theta"},
        {"GroupBox15", {322, 50, 200, 192}, "Finding Time"},
        {"GroupBox7", {532, 50, 200, 192}, "Instantaneous Angular Velocity"},
        {"GroupBox8", {742, 50, 200, 192}, "Finding Angular Velocity"},
        {"GroupBox16", {111, 254, 200, 200}, "Average Angular Velocity"},
        {"GroupBox14", {321, 254, 200, 200}, "Angular Acceleration"},
        {"GroupBox49", {531, 254, 200, 200}, "Rotational Kinetic Energy"},
        {"GroupBox24", {744, 254, 200, 200}, "Power"},
        {"PushButton3", {187, 206, 80, 20}, "Calculate"},
        {"formulapush1", {273, 206, 29, 20}, "?"},
        {"PushButton7", {398, 206, 80, 20}, "Calculate"},
        {"formulapush2", {484, 206, 29, 20}, "?"},
        {"PushButton11", {607, 208, 80, 20}, "Calculate"},
        {"formulapush3", {693, 208, 29, 20}, "?"},
        {"PushButton13", {818, 207, 80, 20}, "Calculate"},
        {"formulapush4", {904, 207, 29, 20}, "?"},
        {"PushButton19", {187, 421, 80, 20}, "Calculate"},
        {"formulapush5", {273, 421, 29, 20}, "?"},
        {"PushButton17", {397, 422, 80, 20}, "Calculate"},
        {"formulapush6", {484, 422, 29, 20}, "?"},
        {"PushButton15", {608, 421, 80, 20}, "Calculate"},
        {"formulapush7", {694, 421, 29, 20}, "?"},
        {"PushButton21", {821, 421, 80, 20}, "Calculate"},
        {"formulapush8", {907, 421, 29, 20}, "?"},
        {"RadioButton22", {133, 83, 40, 20}, "ω:"},
        {"RadioButton45", {761, 85, 40, 20}, "ωi:"},
        {"RadioButton47", {761, 114, 40, 20}, "θ:"},
        {"RadioButton77", {343, 349, 45, 20}, "t:"},
        {"RadioButton100", {761, 287, 55, 22}, "Tor:"},
        {"StaticText70", {272, 140, 40, 20}, "rads/s²"},
        {"StaticText312", {695, 287, 34, 22}, "kg-m²"},
    };
    // Qt Test reads a const char* as UTF-8, which the captions with ω, θ and ² need in order to
    // arrive intact.
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.name << r.place << r.text;
}

void TestRotation::groupsAndButtons() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    auto* w = kit::find<QWidget>(host, name);
    QCOMPARE(w->parentWidget()->objectName(), kRotationPage);
    // The position is mapped up to the content area, so it does not depend on where the page
    // itself sits. The size needs no mapping.
    QCOMPARE(QRect(w->mapTo(host->content(), QPoint(0, 0)), w->size()), place);
    QCOMPARE(kit::text(host, name), text);
    QVERIFY(w->isEnabled());
    // The caption decides which tooltip is expected. Group boxes and labels pass both casts by and
    // are checked for place, caption and being enabled only.
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->font().pixelSize(), 12);
        QCOMPARE(b->toolTip(), text == "?" ? QString("Click here to see the formula")
                                           : QString("Click here to calculate the main formula"));
    }
    if (auto* r = qobject_cast<QRadioButton*>(w)) {
        QCOMPARE(r->font().pixelSize(), 11);
        QVERIFY(!r->isChecked());
    }
}

// Covers captions and tooltips that do not follow a pattern and could be taken for slips and
// "corrected". They are part of the expected form and have to stay as they are.
void TestRotation::captionsAndTips() {
    // Result rows of groups 3 and 4 differ on purpose.
    QCOMPARE(kit::text(host, "ghkhjk"), QString("Vf:"));
    QCOMPARE(kit::text(host, "StaticText110"), QString("rad/s"));
    QCOMPARE(kit::text(host, "StaticText117"), QString("ωf:"));
    QCOMPARE(kit::text(host, "StaticText114"), QString("rads/s"));
    // Help tags exactly as the layout has them, odd ones included.
    const QString acceleration = "Acceleration in meters per second-squared";
    QCOMPARE(kit::find<QLabel>(host, "StaticText309")->toolTip(), acceleration);
    QCOMPARE(kit::find<QLabel>(host, "StaticText166")->toolTip(), acceleration);
    QCOMPARE(kit::find<QLabel>(host, "StaticText39")->toolTip(), QString("Distance in meters"));
    QCOMPARE(kit::find<QRadioButton>(host, "RadioButton100")->toolTip(),
             QString("Radius of circle"));
    QCOMPARE(kit::find<QRadioButton>(host, "RadioButton132")->toolTip(),
             QString("Radius of circle"));
    QCOMPARE(kit::find<QRadioButton>(host, "RadioButton47")->toolTip(), QString("Time in seconds"));
    // "K:" and "P:" stand right-aligned; the other captions left-aligned.
    QVERIFY(kit::find<QLabel>(host, "StaticText309")->alignment() & Qt::AlignRight);
    // The alignment also holds vertical flags, so the test asks for the one bit instead of
    // comparing the whole value.
    QVERIFY(kit::find<QLabel>(host, "StaticText166")->alignment() & Qt::AlignRight);
    QVERIFY(kit::find<QLabel>(host, "StaticText39")->alignment() & Qt::AlignLeft);
    // The unit of row 3 in groups 1 to 4 is smaller than group 6's result unit.
    QCOMPARE(kit::find<QLabel>(host, "StaticText116")->font().pixelSize(), 10);
    QCOMPARE(kit::find<QLabel>(host, "StaticText157")->font().pixelSize(), 11);
    QCOMPARE(kit::find<QGroupBox>(host, "GroupBox8")->font().pixelSize(), 12);
}

// Every field and button of the page is the control a click at its centre reaches:
// no label or group box of the form lies over it.
void TestRotation::controlsAreNotHidden() {
    // childAt finds visible widgets only. The page must therefore be the current one and the
    // window must be on screen before positions are looked up.
    kit::find<QStackedWidget>(host, "PagePanel1")->setCurrentIndex(8);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    QWidget* content = host->content();
    QWidget* page = kit::find<QWidget>(host, kRotationPage);
    const auto controls = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int checked = 0;
    for (QWidget* w : controls) {
        // The hidden working field is no control a user reaches.
        if ((!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w)) || w->isHidden())
            continue;
        // The centre is mapped into the content area, the same coordinates childAt expects below.
        const QPoint centre = w->mapTo(content, w->rect().center());
        QWidget* hit = content->childAt(centre);
        // The hit may be a widget nested inside a control, so the search climbs to the direct
        // child of the page. If the point belongs to something outside the page, the climb ends at
        // null and the message says "nothing".
        while (hit && hit->parentWidget() != page)
            hit = hit->parentWidget();
        QVERIFY2(hit == w, qPrintable(w->objectName() + " is covered by " +
                                      (hit ? hit->objectName() : QString("nothing"))));
        ++checked;
    }
    // 29 fields, 21 solve-for buttons and 16 push buttons, two for each of the eight groups. The
    // total guards against the loop passing because it skipped the controls it should look at.
    QCOMPARE(checked, 29 + 21 + 16);
}

void TestRotation::focusOrder() {
    // The first 26 fields come in the order of rotationFields; the three power fields are visited
    // much later, between the solve-for buttons. The push buttons do not follow the layout either:
    // the pair "PushButton15" and "formulapush7" comes before those of groups 6 and 5.
    QStringList expected = sets::two::rotationFields().mid(0, 26);
    expected << "RadioButton22"
             << "RadioButton35"
             << "RadioButton41"
             << "RadioButton42"
             << "RadioButton43"
             << "RadioButton44"
             << "RadioButton74"
             << "RadioButton75"
             << "RadioButton76"
             << "RadioButton77"
             << "RadioButton78"
             << "RadioButton79"
             << "RadioButton80"
             << "RadioButton84"
             << "RadioButton131"
             << "RadioButton132"
             << "PushButton3"
             << "formulapush1"
             << "PushButton7"
             << "formulapush2"
             << "PushButton11"
             << "formulapush3"
             << "PushButton13"
             << "formulapush4"
             << "PushButton15"
             << "formulapush7"
             << "PushButton17"
             << "formulapush6"
             << "PushButton19"
             << "formulapush5"
             << "RadioButton45"
             << "RadioButton46"
             << "RadioButton47"
             << "rotatepower1"
             << "rotatepower2"
             << "rotatepower3"
             << "RadioButton99"
             << "RadioButton100"
             << "PushButton21"
             << "formulapush8";

    QWidget* page = kit::find<QWidget>(host, kRotationPage);
    QWidget* first = kit::find<QWidget>(host, "Field5");
    QStringList order;
    QWidget* w = first;
    // The focus chain is a ring through the whole window, so the walk ends when it is back at
    // "Field5". Labels, hidden widgets and anything outside the page are passed over and do not
    // count as a break in the order. isHidden is used because this test does not show the window.
    do {
        if (w->parentWidget() == page && (w->focusPolicy() & Qt::TabFocus) && !w->isHidden())
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first);
    QCOMPARE(order, expected);
}

// Writes one result field and one input field. Only these two may change: the page computes on a
// button press, not on a change of text, and static2 keeps the 12 although the inputs do not yield
// it.
void TestRotation::typingComputesNothing() {
    const auto before = snapshot();
    kit::setText(host, "static2", "12");
    kit::setText(host, "Field5", "3");
    compareFields(before, {"static2=12", "Field5=3"});
}

// ---------------------------------------------------------------------------------
// Solve-for and "Calculate" buttons

void TestRotation::addRows(const std::vector<Case>& cases) {
    // The columns must match what runCase fetches, by name and type, and the values are streamed
    // in the same order.
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<bool>("autoInput");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("changed");
    for (const Case& c : cases) {
        for (int r = 0; r < 4; ++r) {
            for (const bool autoInput : {false, true}) {
                // The target gets the text for this rounding; the copies are added only with
                // Auto-Input on and are the same for all four roundings. For "time of a third"
                // under hundredths that means static7=3.33, but Field6=3.33333333333333.
                QStringList changed{QString("%1=%2").arg(c.target, c.texts[r])};
                if (autoInput)
                    changed += c.copies;
                QTest::addRow("%s/%s/%s", c.tag, kRoundings[r], autoInput ? "auto" : "manual")
                    << QString(kRoundings[r]) << autoInput << QString(c.button) << c.inputs
                    << changed;
            }
        }
    }
}

// The options are set before the press because that is when the page reads them. Comparing against
// a snapshot of all fields means that a button writing one field too many fails just as one
// writing a wrong result does.
void TestRotation::runCase() {
    QFETCH(QString, rounding);
    QFETCH(bool, autoInput);
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, changed);

    setRounding(rounding);
    setAutoInput(autoInput);
    type(inputs);
    // Taken after typing, so the inputs themselves must also survive the press.
    const auto before = snapshot();
    kit::press(host, button);
    compareFields(before, changed);
    // The button has to be released again, otherwise a second press of a selected radio button
    // would not be a change.
    QVERIFY(!kit::find<QAbstractButton>(host, button)->isChecked());
    // This property holds the number of the formula on display, as formulaPanel checks. Solving
    // must not count as opening a formula, so it stays 0 in the new window.
    QCOMPARE(host->property("abcdefg").toInt(), 0);
}

// θ = ω·t + ½·α·t², here 2·3 + ½·4·9 = 24. The masks write at least one decimal and no leading
// zero, so zero is ".0" where the plain text is "0". Solving for time is the hard part: it takes
// the "+" root unless that lies in the past and the other lies ahead, and with α = 0 it falls back
// to θ/ω. A θ of 9 at ω = -3 is not reached going forward, hence "INF".
std::vector<Case> TestRotation::changeInThetaCases() {
    return {
        {"theta",
         "PushButton3",
         {"Field5=2", "Field6=3", "Field7=4", "static2=7"},
         "static2",
         {"24.0", "24.0", "24.0", "24"},
         {}},
        {"theta of empty fields", "PushButton3", {}, "static2", {".0", ".0", ".0", "0"}, {}},
        {"theta of text",
         "PushButton3",
         {"Field5=2abc", "Field6=x", "Field7=4"},
         "static2",
         {".0", ".0", ".0", "0"},
         {}},
        {"theta rounded",
         "PushButton3",
         {"Field5=1", "Field6=1.5", "Field7=.25"},
         "static2",
         {"1.781", "1.78", "1.8", "1.78125"},
         {}},
        {"omega",
         "RadioButton22",
         {"Field5=junk", "Field6=3", "Field7=4", "static2=24"},
         "Field5",
         {"2.0", "2.0", "2.0", "2"},
         {}},
        {"omega without time",
         "RadioButton22",
         {"Field7=4", "static2=-5"},
         "Field5",
         {"-INF", "-INF", "-INF", "-INF"},
         {}},
        {"time",
         "RadioButton41",
         {"Field5=2", "Field6=9", "Field7=4", "static2=24"},
         "Field6",
         {"3.0", "3.0", "3.0", "3"},
         {}},
        // The "+" root (-1) lies in the past: the earliest time ahead is 6.
        {"time, past root skipped",
         "RadioButton41",
         {"Field5=10", "Field7=-4", "static2=-12"},
         "Field6",
         {"6.0", "6.0", "6.0", "6"},
         {}},
        // Both roots in the past (-1 and -4): the "+" root stands.
        {"time, no root ahead",
         "RadioButton41",
         {"Field5=5", "Field7=2", "static2=-4"},
         "Field6",
         {"-1.0", "-1.0", "-1.0", "-1"},
         {}},
        {"time, negative under the root",
         "RadioButton41",
         {"Field5=1", "Field7=-2", "static2=5"},
         "Field6",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"},
         {}},
        {"time without acceleration",
         "RadioButton41",
         {"Field5=2", "Field7=0", "static2=24"},
         "Field6",
         {"12.0", "12.0", "12.0", "12"},
         {}},
        {"time without acceleration, turning away",
         "RadioButton41",
         {"Field5=-3", "Field7=0", "static2=9"},
         "Field6",
         {"INF", "INF", "INF", "INF"},
         {}},
        {"acceleration",
         "RadioButton35",
         {"Field5=2", "Field6=3", "static2=24"},
         "Field7",
         {"4.0", "4.0", "4.0", "4"},
         {}},
        {"acceleration without time",
         "RadioButton35",
         {"Field5=2", "static2=24"},
         "Field7",
         {"INF", "INF", "INF", "INF"},
         {}},
    };
}

std::vector<Case> TestRotation::findingTimeCases() {
    // The time fields of the other groups, which Auto-Input fills with the computed time. Only
    // "Calculate" does this; the solve-for cases of the group list no copies.
    const QStringList timeFields{"Field6", "field11", "field21", "field27"};
    // Turns one text into a "field=text" pair for each of the four fields.
    auto copies = [&](const QString& text) {
        QStringList out;
        for (const QString& f : timeFields)
            out << f + "=" + text;
        return out;
    };
    // t = (ωf - ωi) / α = (14 - 2) / 4 = 3. A negative time is kept as it is: (12 - 2) / -4 =
    // -2.5. Without α the division gives "INF", or "NAN(000)" when the velocities are equal too,
    // and these texts are copied on like a normal result.
    return {
        {"time",
         "PushButton7",
         {"field30=2", "field31=14", "field32=4", "static7=9"},
         "static7",
         {"3.0", "3.0", "3.0", "3"},
         copies("3")},
        {"time of a third",
         "PushButton7",
         {"field30=0", "field31=10", "field32=3"},
         "static7",
         {"3.333", "3.33", "3.3", "3.33333333333333"},
         copies("3.33333333333333")},
        {"negative time",
         "PushButton7",
         {"field30=2", "field31=12", "field32=-4"},
         "static7",
         {"-2.5", "-2.5", "-2.5", "-2.5"},
         copies("-2.5")},
        {"time without acceleration",
         "PushButton7",
         {"field30=2", "field31=14"},
         "static7",
         {"INF", "INF", "INF", "INF"},
         copies("INF")},
        {"time of empty fields",
         "PushButton7",
         {},
         "static7",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"},
         copies("NAN(000)")},
        {"initial",
         "RadioButton79",
         {"field31=14", "field32=4", "static7=3"},
         "field30",
         {"2.0", "2.0", "2.0", "2"},
         {}},
        {"final",
         "RadioButton84",
         {"field30=2", "field32=4", "static7=3"},
         "field31",
         {"14.0", "14.0", "14.0", "14"},
         {}},
        {"acceleration",
         "RadioButton80",
         {"field30=2", "field31=14", "static7=3"},
         "field32",
         {"4.0", "4.0", "4.0", "4"},
         {}},
        {"acceleration without time",
         "RadioButton80",
         {"field30=2", "field31=2"},
         "field32",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"},
         {}},
    };
}

std::vector<Case> TestRotation::instantaneousCases() {
    // Auto-Input passes the final velocity on to three places where other groups hold theirs: the
    // result of group 4 and the inputs "field26" and "field31".
    auto copies = [](const QString& text) {
        return QStringList{"static4=" + text, "field26=" + text, "field31=" + text};
    };
    // ωf = ωi + α·t = 2 + 0.5·3 = 3.5. The case 1 + 1.875·2.5 = 5.6875 gives a different text
    // under each rounding, and its copies still carry all four decimals. The negative case shows
    // the mask's form: "-.333" next to the plain "-0.333333333333333".
    return {
        {"final",
         "PushButton11",
         {"field10=2", "field11=3", "field12=0.5", "static3=1"},
         "static3",
         {"3.5", "3.5", "3.5", "3.5"},
         copies("3.5")},
        {"final, slowing",
         "PushButton11",
         {"field10=10", "field11=4", "field12=-2"},
         "static3",
         {"2.0", "2.0", "2.0", "2"},
         copies("2")},
        {"final, negative",
         "PushButton11",
         {"field10=10", "field11=4", "field12=-3"},
         "static3",
         {"-2.0", "-2.0", "-2.0", "-2"},
         copies("-2")},
        {"final, rounded",
         "PushButton11",
         {"field10=1", "field11=1.875", "field12=2.5"},
         "static3",
         {"5.688", "5.69", "5.7", "5.6875"},
         copies("5.6875")},
        {"initial",
         "RadioButton42",
         {"field10=99", "field11=3", "field12=.5", "static3=3.5"},
         "field10",
         {"2.0", "2.0", "2.0", "2"},
         {}},
        {"time",
         "RadioButton44",
         {"field10=2", "field12=.5", "static3=3.5"},
         "field11",
         {"3.0", "3.0", "3.0", "3"},
         {}},
        {"time without acceleration",
         "RadioButton44",
         {"field10=2", "static3=3.5"},
         "field11",
         {"INF", "INF", "INF", "INF"},
         {}},
        {"acceleration",
         "RadioButton43",
         {"field10=2", "field11=3", "static3=3.5"},
         "field12",
         {".5", ".5", ".5", "0.5"},
         {}},
        {"negative acceleration",
         "RadioButton43",
         {"field10=2", "field11=3", "static3=1"},
         "field12",
         {"-.333", "-.33", "-.3", "-0.333333333333333"},
         {}},
    };
}

std::vector<Case> TestRotation::findingVelocityCases() {
    // The counterpart of the copies in instantaneousCases: groups 3 and 4 both yield a final
    // velocity, so each writes the other's result field, and both fill "field26" and "field31".
    auto copies = [](const QString& text) {
        return QStringList{"static3=" + text, "field26=" + text, "field31=" + text};
    };
    // ωf = √(ωi² + 2·α·θ) = √(9 + 2·2·4) = 5. The plain text has at most 15 significant digits
    // without trailing zeros, so the root of two ends in ...731: its fifteenth digit rounds to 0
    // and is dropped. A negative value under the root, such as 1 - 8, gives "NAN(000)", which
    // Auto-Input copies as well.
    return {
        {"final",
         "PushButton13",
         {"field15=3", "field16=4", "field17=2", "static4=1"},
         "static4",
         {"5.0", "5.0", "5.0", "5"},
         copies("5")},
        {"final, root of two",
         "PushButton13",
         {"field15=0", "field16=1", "field17=1"},
         "static4",
         {"1.414", "1.41", "1.4", "1.4142135623731"},
         copies("1.4142135623731")},
        {"final, negative under the root",
         "PushButton13",
         {"field15=1", "field16=4", "field17=-1"},
         "static4",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"},
         copies("NAN(000)")},
        // The three solve-for buttons solve the same relation for their own variable.
        {"initial",
         "RadioButton45",
         {"field15=8", "field16=4", "field17=2", "static4=5"},
         "field15",
         {"3.0", "3.0", "3.0", "3"},
         {}},
        {"initial, negative under the root",
         "RadioButton45",
         {"field16=4", "field17=2", "static4=1"},
         "field15",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"},
         {}},
        {"angle",
         "RadioButton47",
         {"field15=3", "field17=2", "static4=5"},
         "field16",
         {"4.0", "4.0", "4.0", "4"},
         {}},
        {"angle without acceleration",
         "RadioButton47",
         {"field15=3", "static4=5"},
         "field16",
         {"INF", "INF", "INF", "INF"},
         {}},
        {"acceleration",
         "RadioButton46",
         {"field15=3", "field16=4", "static4=5"},
         "field17",
         {"2.0", "2.0", "2.0", "2"},
         {}},
        {"deceleration",
         "RadioButton46",
         {"field15=5", "field16=8", "static4=3"},
         "field17",
         {"-1.0", "-1.0", "-1.0", "-1"},
         {}},
    };
}

// Average ω = θ / t = 10 / 4 = 2.5. The copies are empty even for "Calculate", so the rows with
// Auto-Input check that this group passes nothing on. The sign survives a division by zero: -10 /
// 0 is "-INF".
std::vector<Case> TestRotation::averageVelocityCases() {
    return {
        {"velocity",
         "PushButton19",
         {"field20=10", "field21=4"},
         "static5",
         {"2.5", "2.5", "2.5", "2.5"},
         {}},
        {"velocity of a third",
         "PushButton19",
         {"field20=1", "field21=3"},
         "static5",
         {".333", ".33", ".3", "0.333333333333333"},
         {}},
        {"velocity without time",
         "PushButton19",
         {"field20=10"},
         "static5",
         {"INF", "INF", "INF", "INF"},
         {}},
        {"velocity of empty fields",
         "PushButton19",
         {},
         "static5",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"},
         {}},
        {"angle",
         "RadioButton74",
         {"field20=99", "field21=4", "static5=2.5"},
         "field20",
         {"10.0", "10.0", "10.0", "10"},
         {}},
        {"time",
         "RadioButton75",
         {"field20=10", "static5=2.5"},
         "field21",
         {"4.0", "4.0", "4.0", "4"},
         {}},
        {"time without velocity",
         "RadioButton75",
         {"field20=-10"},
         "field21",
         {"-INF", "-INF", "-INF", "-INF"},
         {}},
    };
}

// α = (ωf - ωi) / t = (10 - 2) / 4 = 2, and swapping the velocities gives -2. Auto-Input copies
// nothing from this group either. Dividing by an empty time or an empty acceleration gives "INF",
// since the difference of 8 is not zero.
std::vector<Case> TestRotation::angularAccelerationCases() {
    return {
        {"acceleration",
         "PushButton17",
         {"field25=2", "field26=10", "field27=4"},
         "static6",
         {"2.0", "2.0", "2.0", "2"},
         {}},
        {"deceleration",
         "PushButton17",
         {"field25=10", "field26=2", "field27=4"},
         "static6",
         {"-2.0", "-2.0", "-2.0", "-2"},
         {}},
        {"acceleration without time",
         "PushButton17",
         {"field25=2", "field26=10"},
         "static6",
         {"INF", "INF", "INF", "INF"},
         {}},
        {"initial",
         "RadioButton76",
         {"field26=10", "field27=4", "static6=2"},
         "field25",
         {"2.0", "2.0", "2.0", "2"},
         {}},
        {"final",
         "RadioButton78",
         {"field25=2", "field27=4", "static6=2"},
         "field26",
         {"10.0", "10.0", "10.0", "10"},
         {}},
        {"time",
         "RadioButton77",
         {"field25=2", "field26=10", "static6=2"},
         "field27",
         {"4.0", "4.0", "4.0", "4"},
         {}},
        {"time without acceleration",
         "RadioButton77",
         {"field25=2", "field26=10"},
         "field27",
         {"INF", "INF", "INF", "INF"},
         {}},
    };
}

// K = ½·I·ω² = ½·2·9 = 9. A negative inertia is not refused and gives -9. Solving for ω takes
// √(2·K/I): 20/3 under the root gives 2.582, 20/0 stays "INF", and opposite signs make the value
// under the root negative and give "NAN(000)".
std::vector<Case> TestRotation::kineticEnergyCases() {
    return {
        {"energy",
         "PushButton15",
         {"rotateenergy1=2", "rotateenergy2=3", "rotateenergy3=1"},
         "rotateenergy3",
         {"9.0", "9.0", "9.0", "9"},
         {}},
        {"negative energy",
         "PushButton15",
         {"rotateenergy1=-2", "rotateenergy2=3"},
         "rotateenergy3",
         {"-9.0", "-9.0", "-9.0", "-9"},
         {}},
        {"velocity",
         "RadioButton131",
         {"rotateenergy1=3", "rotateenergy3=10"},
         "rotateenergy2",
         {"2.582", "2.58", "2.6", "2.58198889747161"},
         {}},
        {"velocity below one",
         "RadioButton131",
         {"rotateenergy1=8", "rotateenergy3=1"},
         "rotateenergy2",
         {".5", ".5", ".5", "0.5"},
         {}},
        {"velocity without inertia",
         "RadioButton131",
         {"rotateenergy3=10"},
         "rotateenergy2",
         {"INF", "INF", "INF", "INF"},
         {}},
        {"velocity of opposite signs",
         "RadioButton131",
         {"rotateenergy1=3", "rotateenergy3=-10"},
         "rotateenergy2",
         {"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"},
         {}},
        {"inertia",
         "RadioButton132",
         {"rotateenergy2=2", "rotateenergy3=10"},
         "rotateenergy1",
         {"5.0", "5.0", "5.0", "5"},
         {}},
        {"inertia without velocity",
         "RadioButton132",
         {"rotateenergy3=10"},
         "rotateenergy1",
         {"INF", "INF", "INF", "INF"},
         {}},
    };
}

// P = torque · ω = 4 · 2.5 = 10. The product 4.6875 lies exactly between two thousandths and is
// written as "4.688". A missing factor counts as 0, so solving for the other one gives an infinity
// with the sign of the power.
std::vector<Case> TestRotation::powerCases() {
    return {
        {"power",
         "PushButton21",
         {"rotatepower1=4", "rotatepower2=2.5", "rotatepower3=1"},
         "rotatepower3",
         {"10.0", "10.0", "10.0", "10"},
         {}},
        {"power rounded",
         "PushButton21",
         {"rotatepower1=4.6875", "rotatepower2=1"},
         "rotatepower3",
         {"4.688", "4.69", "4.7", "4.6875"},
         {}},
        {"velocity",
         "RadioButton99",
         {"rotatepower1=4", "rotatepower3=10"},
         "rotatepower2",
         {"2.5", "2.5", "2.5", "2.5"},
         {}},
        {"velocity without torque",
         "RadioButton99",
         {"rotatepower3=10"},
         "rotatepower2",
         {"INF", "INF", "INF", "INF"},
         {}},
        {"torque",
         "RadioButton100",
         {"rotatepower2=2.5", "rotatepower3=12"},
         "rotatepower1",
         {"4.8", "4.8", "4.8", "4.8"},
         {}},
        {"torque without velocity",
         "RadioButton100",
         {"rotatepower3=-12"},
         "rotatepower1",
         {"-INF", "-INF", "-INF", "-INF"},
         {}},
    };
}

void TestRotation::solveForButtonsAreMomentary() {
    // A second press computes again at once: the button was set back.
    type({"field15=3", "field17=2", "static4=5"});
    // θ = (ωf² - ωi²) / (2·α) = (25 - 9) / 4 = 4, written as "4.0" because init chose thousandths.
    kit::press(host, "RadioButton47");
    QCOMPARE(fieldText("field16"), QString("4.0"));
    kit::setText(host, "static4", "7");
    // With ωf = 7 the same button must give (49 - 9) / 4 = 10. Had it stayed selected, the field
    // would still read "4.0".
    kit::press(host, "RadioButton47");
    QCOMPARE(fieldText("field16"), QString("10.0"));
    QVERIFY(!kit::find<QAbstractButton>(host, "RadioButton47")->isChecked());
}

// ---------------------------------------------------------------------------------
// "?" buttons

void TestRotation::formulaPanel_data() {
    // The columns carry the button, the fields to type and the five things the panel must show.
    // Some formulas compute their result afresh and others show the result field as it stands; the
    // rows type results that disagree with the inputs, or none, to tell the two apart.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("numbers");

    const QString d1 =
        "This is the analog to the finding distance equation of Kinematics. Theta in radians "
        "replaces distance in meters, acceleration is in radians/meter squared and velocity is "
        "replaced by radians/second";
    const QString d2 =
        "This equation is the analog to the finding time of Kinematics. Like its counterpart the "
        "form is similiar with the exception that velocity is replaced by radians/second and "
        "acceleration is now measured in radians/second squared.";
    const QString d3 =
        "This is the analog to instantaneous velocity for rotation, the equation follows a "
        "similiar form but velocity is now measured in radians/second and acceleration in "
        "radians/second squared.";
    const QString d4 =
        "This is perfect for rotation problems that do no involve time, all you need to have is "
        "initial angular velocity in radians/second, theta in radians and the angular velocity "
        "in radians/second squared to calculate the final angular velocity.";
    const QString d5 =
        "Used to find the average angular velocity in rads/s when a given time interval and "
        "change in theta is known";
    const QString d6 =
        "Used to find the acceleration between two angular velocity points (final and an "
        "initial  angular velocity) and when a given time interval is known.";
    const QString d7 =
        "An object in rotation has rotational kinetic energy expressed in Joules when the "
        "angular velocity in radians and the moment of inertia in Newton-meters is known";
    const QString d8 =
        "The rotational analog of power is simply torque mulitplied to the angular velocity.";

    // Fixes the column order once for all rows below.
    auto row = [](const char* tag, const char* button, const QStringList& inputs, int number,
                  const char* picture, const char* name, const QString& description,
                  const QString& numbers) {
        QTest::newRow(tag) << QString(button) << inputs << number << QString(picture)
                           << QString(name) << description << numbers;
    };
    // Formula 1 computes θ from its inputs, whatever static2 holds.
    row("1", "formulapush1", {"Field5=2", "Field6=3", "Field7=4", "static2=7"}, 1,
        "rotateacceleration", "Change in Theta", d1,
        "24.0 rads =  (2.0 rads/s)(3.0 s) +\r.5(4.0 rads/s²)(3.0 s)²");
    // The panel writes zero as "0.0", unlike the ".0" that the fields get from their masks.
    row("1 empty", "formulapush1", {}, 1, "rotateacceleration", "Change in Theta", d1,
        "0.0 rads =  (0.0 rads/s)(0.0 s) +\r.5(0.0 rads/s²)(0.0 s)²");
    // Formula 2 shows the time that static7 holds.
    row("2", "formulapush2", {"field30=2", "field31=14", "field32=4", "static7=3"}, 2,
        "rotatefindingtime", "Finding Time", d2,
        "3.0 s =  ((14.0 rads/s) - 2.0 rads/s)\r/ (4.0 rads/s²)");
    // With static7 still empty the time is shown as 0.0, although the inputs would give 3.
    row("2 before calculate", "formulapush2", {"field30=2", "field31=14", "field32=4"}, 2,
        "rotatefindingtime", "Finding Time", d2,
        "0.0 s =  ((14.0 rads/s) - 2.0 rads/s)\r/ (4.0 rads/s²)");
    // Computed afresh: 2 + 0.5·3 = 3.5, and the 9 in static3 is ignored.
    row("3", "formulapush3", {"field10=2", "field11=3", "field12=0.5", "static3=9"}, 3,
        "rotateinstantaneous", "Instantaneous Angular Velocity", d3,
        "3.5 rads/s =  2.0 rads/s + (0.5 rads/s²)(3.0 s)");
    row("3 empty", "formulapush3", {}, 3, "rotateinstantaneous", "Instantaneous Angular Velocity",
        d3, "0.0 rads/s =  0.0 rads/s + (0.0 rads/s²)(0.0 s)");
    row("4", "formulapush4", {"field15=3", "field16=4", "field17=2", "static4=5.0"}, 4,
        "rotatefindingvelocity", "Finding Angular Velocity", d4,
        "5.0 rads/s = Sqrt((3.0 rads/s)²\r + 2(2.0 rads/s²)(4.0 rads))");
    // The 1.414 comes from static4 and is cut to one decimal for the panel. The next row leaves
    // static4 empty and gets 0.0, which shows that the root itself is not computed here.
    row("4 rounded result", "formulapush4",
        {"field15=0", "field16=1", "field17=1", "static4=1.414"}, 4, "rotatefindingvelocity",
        "Finding Angular Velocity", d4,
        "1.4 rads/s = Sqrt((0.0 rads/s)²\r + 2(1.0 rads/s²)(1.0 rads))");
    row("4 before calculate", "formulapush4", {"field15=3", "field16=4", "field17=2"}, 4,
        "rotatefindingvelocity", "Finding Angular Velocity", d4,
        "0.0 rads/s = Sqrt((3.0 rads/s)²\r + 2(2.0 rads/s²)(4.0 rads))");
    row("5", "formulapush5", {"field20=10", "field21=4", "static5=2.5"}, 5, "rotateaveragevelocity",
        "Average Angular Velocity", d5, "2.5 rads/s = 10.0 rads / 4.0 s");
    // 10 / 4 would be 2.5, so the 7.0 can only come from static5. The row after it shows the same
    // with empty fields: 0.0 appears where a division would give no number.
    row("5 disagreeing result", "formulapush5", {"field20=10", "field21=4", "static5=7"}, 5,
        "rotateaveragevelocity", "Average Angular Velocity", d5, "7.0 rads/s = 10.0 rads / 4.0 s");
    row("5 empty", "formulapush5", {}, 5, "rotateaveragevelocity", "Average Angular Velocity", d5,
        "0.0 rads/s = 0.0 rads / 0.0 s");
    // The formula's name on the panel is "Finding Acceleration", while the group box is titled
    // "Angular Acceleration". In both rows static6 agrees with the inputs.
    row("6", "formulapush6", {"field25=2", "field26=10", "field27=4", "static6=2"}, 6,
        "rotateaverageacceleration", "Finding Acceleration", d6,
        "2.0 rads/s² =  ((10.0 rads/s) - 2.0 rads/s)\r/ (4.0 s)");
    row("6 negative", "formulapush6", {"field25=10", "field26=2", "field27=4", "static6=-2.0"}, 6,
        "rotateaverageacceleration", "Finding Acceleration", d6,
        "-2.0 rads/s² =  ((2.0 rads/s) - 10.0 rads/s)\r/ (4.0 s)");
    // Computed afresh as ½·2·9 = 9, whatever "rotateenergy3" holds.
    row("7", "formulapush7", {"rotateenergy1=2", "rotateenergy2=3", "rotateenergy3=1"}, 7,
        "rotateenergy", "Rotational Kinetic Energy", d7, "9.0 J = 0.5(2.0 kg-m²)(3.0² rads/s)");
    row("7 empty", "formulapush7", {}, 7, "rotateenergy", "Rotational Kinetic Energy", d7,
        "0.0 J = 0.5(0.0 kg-m²)(0.0² rads/s)");
    row("8", "formulapush8", {"rotatepower1=4", "rotatepower2=2.5"}, 8, "rotatepower", "Power", d8,
        "10.0 W = (4.0 Nm)(2.5 rads/s)");
    // The product of -4 and 2.5 is shown, not the 3 typed into "rotatepower3".
    row("8 negative", "formulapush8", {"rotatepower1=-4", "rotatepower2=2.5", "rotatepower3=3"}, 8,
        "rotatepower", "Power", d8, "-10.0 W = (-4.0 Nm)(2.5 rads/s)");
    row("8 empty", "formulapush8", {}, 8, "rotatepower", "Power", d8,
        "0.0 W = (0.0 Nm)(0.0 rads/s)");
}

void TestRotation::formulaPanel() {
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, numbers);

    // The numerical form ignores the options: fixed masks, no Auto-Input.
    setRounding("checknone");
    // Together with "checknone" this is the opposite of what init sets. The panel must still show
    // its one decimal, and no field may receive a copy.
    setAutoInput(true);
    type(inputs);
    const auto before = snapshot();
    kit::press(host, button);
    // The empty list means that no field at all may differ from the snapshot, including the result
    // field of a formula that is computed afresh.
    compareFields(before, {});
    QCOMPARE(kit::text(host, "numericaldiscription"), numbers);
    QCOMPARE(kit::find<kit::Canvas>(host, "Canvas1")->backdropName(), picture);
    QCOMPARE(kit::text(host, "formulanamedisplay"), name);
    QCOMPARE(kit::text(host, "formuladescription"), description);
    // The number is kept on the window itself as a property. runCase relies on it being 0 as long
    // as no "?" was pressed.
    QCOMPARE(host->property("abcdefg").toInt(), number);
}

// Neither stack may move when a "?" is pressed: not the side panel, and not the main pages, which
// are set to index 3 so that a jump to the rotation page at 8 would be noticed.
void TestRotation::formulaPanelKeepsItsSide() {
    auto* panel = kit::find<QStackedWidget>(host, "PagePanel2");
    auto* pages = kit::find<QStackedWidget>(host, "PagePanel1");
    pages->setCurrentIndex(3);
    // Each side is tried with a different button. Side 0 comes last and presses "formulapush3",
    // which is why the property ends at 3.
    for (const int side : {1, 0}) {
        panel->setCurrentIndex(side);
        kit::press(host, side ? "formulapush8" : "formulapush3");
        QCOMPARE(panel->currentIndex(), side);
        QCOMPARE(pages->currentIndex(), 3);
    }
    QCOMPARE(host->property("abcdefg").toInt(), 3);
}

// ---------------------------------------------------------------------------------
// Controls that stand in the rotation form's table but belong to other pages: the
// rotation page does not build them; their own pages do.

void TestRotation::otherPagesControls_data() {
    // "result" marks the fields with the grey background and tooltip. The text column matters for
    // the two labels only; fields must be empty, and the lines have no text to compare.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("page");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("result");

    const struct {
        const char* name;
        int page;
        QRect place;
        const char* text;
        bool result;
    } rows[] = {
        {"path2", 5, {182, 324, 80, 22}, "", false},
        {"path3", 5, {182, 391, 80, 22}, "", true},
        {"heatengine1", 5, {394, 291, 80, 22}, "", false},
        {"heatengine2", 5, {394, 324, 80, 22}, "", false},
        {"heatengine3", 5, {394, 391, 80, 22}, "", true},
        {"carnot1", 5, {606, 291, 80, 22}, "", false},
        {"carnot2", 5, {606, 324, 80, 22}, "", false},
        {"carnot3", 5, {606, 357, 80, 22}, "", false},
        {"carnot4", 5, {606, 391, 80, 22}, "", true},
        {"pressure2", 4, {596, 103, 80, 22}, "", false},
        {"centerofmass", 2, {639, 313, 125, 22}, "", true},
        {"Line10", 2, {154, 372, 728, 1}, "", false},
        {"Line13", 2, {882, 108, 1, 311}, "", false},
        {"Line14", 2, {153, 417, 728, 1}, "", false},
        {"StaticText74", 2, {548, 312, 80, 19}, "Xcm:", false},
        {"StaticText86", 2, {776, 311, 43, 20}, "m", false},
    };
    for (const auto& r : rows)
        QTest::newRow(r.name) << r.name << r.page << r.place << r.text << r.result;
}

void TestRotation::otherPagesControls() {
    QFETCH(QString, name);
    QFETCH(int, page);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(bool, result);

    // Only the rotation page has been built so far, so the control must not exist yet. Without
    // this check, a control built by the wrong page could go unnoticed.
    QVERIFY(!kit::created(host, name));
    // Builds the one page the row asks for. Whatever is not 2 or 4 falls to the thermodynamics
    // page, so a row for a further page needs its own case here.
    switch (page) {
        case 2:
            sets::two::buildCenterOfMassPage(host);
            break;
        case 4:
            sets::two::buildFluidPage(host);
            break;
        default:
            sets::two::buildThermodynamicsPage(host);
            break;
    }
    auto* w = kit::find<QWidget>(host, name);
    // The control must hang on its own page even though the rotation page already stands in the
    // same window.
    QCOMPARE(w->parentWidget()->objectName(), kit::page("PagePanel1", page));
    QCOMPARE(QRect(w->mapTo(host->content(), QPoint(0, 0)), w->size()), place);
    // The three branches cover the kinds of control in the table: fields, separating lines and, as
    // the rest, labels. A control of another kind would be checked as a label.
    if (auto* f = qobject_cast<QLineEdit*>(w)) {
        QVERIFY(f->text().isEmpty());
        QCOMPARE(f->font().pixelSize(), 12);
        QCOMPARE(f->palette().color(QPalette::Base),
                 result ? QColor("#e5e5e5") : QColor("#ffffff"));
        QCOMPARE(f->toolTip(), result ? QString("This is the formula's result field") : QString());
        // Only the center of mass result is bold and read-only.
        QCOMPARE(f->font().bold(), name == "centerofmass");
        QCOMPARE(f->isReadOnly(), name == "centerofmass");
    } else if (auto* line = qobject_cast<kit::Shape*>(w)) {
        // The kind of shape is checked in addition to the place, because a rectangle one pixel
        // high would have the same geometry as a line.
        QCOMPARE(line->form(), kit::Shape::Form::Line);
        QCOMPARE(line->borderColor(), QColor("#999999"));
    } else {
        QCOMPARE(kit::text(host, name), text);
        QCOMPARE(w->font().pixelSize(), 11);
    }
}

// Supplies main; the .moc file has to be included in this source because the Q_OBJECT class is
// declared here.
KELVARA_TEST_MAIN(TestRotation)
#include "tst_rotation.moc"
