// The free body simulator window as a user works it: the icon strip and its
// hover, the type choice, the solve-for buttons and their messages, "Analyze"
// (also by Return), the acceleration colouring and Close Window.

#include <QAction>
#include <QEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "support/testmain.h"
#include "tools/fbdsim/fbdwindow.h"

namespace {

// Indexed by type - 1, so the order here is what ties an icon to its type: type 2 is "Canvas7" and
// type 8 is "Canvas5". The canvas numbers themselves don't follow the types, and sorting this list
// would make the icon helpers below act on the wrong icons.
const char* const kIcons[8] = {"Canvas1", "Canvas7", "Canvas2", "Canvas6",
                               "Canvas3", "Canvas4", "Canvas8", "Canvas5"};

tools::FreeBodyWindow* window() {
    return kit::window<tools::FreeBodyWindow>(QStringLiteral("fbdsim"));
}

// The bar belonging to a type is found by number, "Rectangle5" for type 5. A missing or
// differently classed control gives an invalid QColor, which equals none of the expected greys, so
// the comparison fails instead of the test crashing on a null pointer.
QColor barColour(QWidget* w, int type) {
    auto* s = qobject_cast<kit::Shape*>(
        kit::findObject(w, QStringLiteral("Rectangle") + QString::number(type)));
    return s ? s->fillColor() : QColor();
}

// Types count from 1 and the table from 0, hence the - 1. The helper sends the click alone;
// hovering is played separately with enter() and leave().
void pressIcon(QWidget* w, int type) {
    QTest::mouseClick(kit::find<QWidget>(w, QString::fromLatin1(kIcons[type - 1])), Qt::LeftButton);
}

// Hover is delivered as a synthetic event, so the test needs no real pointer. sendEvent() handles
// it before returning, which lets a caller check the colour on the next line and lets the event
// live on the stack.
void enter(QWidget* w, int type) {
    QWidget* c = kit::find<QWidget>(w, QString::fromLatin1(kIcons[type - 1]));
    QEnterEvent e(QPointF(5, 5), c->mapToGlobal(QPointF(5, 5)), c->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(c, &e);
}

void leave(QWidget* w, int type) {
    QWidget* c = kit::find<QWidget>(w, QString::fromLatin1(kIcons[type - 1]));
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(c, &e);
}

// Replaces the text the way a user does: the field is emptied first, then each character arrives
// as its own key press, so change handlers also see the partial texts, such as "-" on the way to
// "-2". With an empty text no key is sent and the emptying is the whole effect.
void type(QWidget* w, const char* field, const QString& text) {
    auto* f = kit::find<QLineEdit>(w, QString::fromLatin1(field));
    f->clear();
    QTest::keyClicks(f, text);
}

bool enabled(QWidget* w, const char* name) {
    return kit::find<QWidget>(w, QString::fromLatin1(name))->isEnabled();
}

// The 35 controls of the Conditions rows, by row.
const QStringList kRows[fbd::FieldCount] = {
    {"rmass1", "mass1", "StaticText3"},
    {"rheight1", "height1", "StaticText7"},
    {"rmass2", "mass2", "StaticText5"},
    {"rheight2", "height2", "StaticText9"},
    {"rtension", "tension", "StaticText16"},
    {"rtangle", "tangle", "StaticText18"},
    {"rangle", "angle", "StaticText12"},
    {"rbheight", "bheight", "StaticText24"},
    {"rvi", "initialvelocity", "StaticText11"},
    {"rus", "staticfriction"},
    {"ruk", "kineticfriction"},
    {"raccel", "acceleration", "StaticText1", "StaticText4"},
};

// Gives the texts in the order of fbd::kLineNames. The expected lists in the tests rely on that
// order: acceleration, "T:", "D:", "Vf:" and the minimum force.
QStringList calculated(QWidget* w) {
    QStringList out;
    for (const char* l : fbd::kLineNames)
        out << kit::text(w, QString::fromLatin1(l));
    return out;
}

}  // namespace

// Each test opens its window through window() and leaves the closing to cleanup(), so no test
// depends on what another typed or chose. Tests that need a type press its icon first, because the
// condition rows start disabled.
class TestFreeBody : public QObject {
    Q_OBJECT
  private slots:
    // Runs once for the whole class, since the menu bar is a single shared instance and adding per
    // test would repeat the entries. closeWindowCloses() needs the item made here.
    void initTestCase() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("FileMenu", "File");
        bar->addItem("FileMenu", "FileCloseWindow", "Close Window", "Cmd+W");
    }
    // Runs before each test and each data row, so a test may compare the full list of recorded
    // messages without seeing those of an earlier one.
    void init() { kelvaratest::clearRecorded(); }
    // Qt Test calls this after a failed check too. A failing QCOMPARE returns from the test at
    // once, so closing at the end of each test would be skipped just then.
    void cleanup() { kit::closeAllWindows(); }

    void opensWithEveryRowDisabled() {
        tools::FreeBodyWindow* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Basic Free Body Diagram Simulator"));
        QCOMPARE(w->content()->size(), QSize(832, 527));
        int controls = 0;
        for (const QStringList& row : kRows)
            for (const QString& name : row) {
                QVERIFY2(!kit::find<QWidget>(w, name)->isEnabled(), qPrintable(name));
                ++controls;
            }
        // Guards the table itself: nine rows of three names, two of two and one of four give 27 +
        // 4 + 4 = 35. Without the count, a name dropped from kRows would go untested unnoticed.
        QCOMPARE(controls, 35);
        QVERIFY(enabled(w, "PushButton1"));
        QVERIFY(kit::find<QPushButton>(w, "PushButton1")->isDefault());
        QVERIFY(!kit::find<QWidget>(w, "fbdtype")->isVisible());
        // The chosen type is kept as text in this control, and empty stands for no choice yet.
        // After an icon press it holds the number, as typeChoice() checks.
        QCOMPARE(kit::text(w, "fbdtype"), QString());
        QCOMPARE(kit::text(w, "initialvelocity"), QStringLiteral("0"));
        QCOMPARE(kit::text(w, "kineticfriction"), QStringLiteral("0"));
        QCOMPARE(kit::text(w, "mass1"), QString());
        QCOMPARE(kit::text(w, "description"), QStringLiteral("Select a Free Body Diagram Type"));
        QCOMPARE(kit::text(w, "maindescription"), QStringLiteral("None Selected."));
        // Page 0 is also the page of type 1, so the page alone doesn't tell whether a type was
        // chosen.
        QCOMPARE(kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex(), 0);
        QCOMPARE(calculated(w), (QStringList{"Accel.:", "T:", "D:", "Vf:", "Min Force:"}));
        QCOMPARE(kit::find<kit::Canvas>(w, "Canvas17")->backdropName(),
                 QStringLiteral("dualmassdowndowngraphic1111"));
        for (int t = 1; t <= 8; ++t)
            QCOMPARE(barColour(w, t), QColor(240, 240, 240));
        // The fields' edit menu.
        QStringList rows;
        for (QAction* a : kit::find<QMenu>(w, "ContextualMenu1")->actions())
            rows << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(rows, (QStringList{"Cut", "Copy", "Paste", "-", "Clear Field"}));
        // Analyze before any type changes nothing.
        kit::press(w, "PushButton1");
        // With no type chosen the read-out keeps its bare captions, with no value or unit after
        // them.
        QCOMPARE(kit::text(w, "mass1display"), QStringLiteral("Mass 1:"));
        QCOMPARE(kit::text(w, "acceldisplay"), QStringLiteral("Accel.:"));
    }

    // The same six controls serve all types under changing captions. Type 1 turns the second mass
    // row into a distance in metres, and type 8 uses both mass rows for angles and the tension row
    // for the mass. The later tests type into "mass1" and "mass2" with these meanings.
    void typeChoice_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("title");
        // rmass1, StaticText3, rmass2, StaticText5, rtension, StaticText16
        QTest::addColumn<QStringList>("captions");
        const QStringList plain{"Mass 1:", "kg", "Mass 2:", "kg", "Tension:", "N"};
        QTest::newRow("1") << 1 << "Mass being dragged by Rope"
                           << QStringList{"Mass 1:", "kg", "Distance:", "m", "Tension:", "N"};
        QTest::newRow("2") << 2 << "Mass sliding down a ramp" << plain;
        QTest::newRow("3") << 3 << "Mass being pulled down a ramp" << plain;
        QTest::newRow("4") << 4 << "Mass being dragged up a ramp" << plain;
        QTest::newRow("5") << 5 << "Dual Mass system; sliding downward" << plain;
        QTest::newRow("6") << 6 << "Dual Mass system; sliding upwards" << plain;
        QTest::newRow("7") << 7 << "An Atwood Machine" << plain;
        QTest::newRow("8") << 8 << "Mass hanging on two tensions"
                           << QStringList{"Angle 1:", "º", "Angle 2:", "º", "Mass", "Kg"};
    }
    void typeChoice() {
        QFETCH(int, type);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        tools::FreeBodyWindow* w = window();
        // Start from another type, with read-out lines to be emptied.
        pressIcon(w, type == 8 ? 1 : 8);
        // Both texts are planted after the first icon press, because a type choice empties the
        // calculated lines. "acceldisplay" is one of those lines and must be emptied by the next
        // press; "mass1display" is not and must survive it.
        kit::setText(w, "acceldisplay", "old");
        kit::setText(w, "mass1display", "kept");
        pressIcon(w, type);
        QCOMPARE(kit::text(w, "fbdtype"), QString::number(type));
        QCOMPARE(kit::text(w, "maindescription"), title);
        // Pages count from 0 and types from 1, so type 8 shows page 7.
        QCOMPARE(kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex(), type - 1);
        QStringList shown;
        for (const char* c :
             {"rmass1", "StaticText3", "rmass2", "StaticText5", "rtension", "StaticText16"})
            shown << kit::text(w, c);
        QCOMPARE(shown, captions);
        QCOMPARE(kit::text(w, "rheight1"), QStringLiteral("Height 1:"));
        // The expected state comes from fbd::rowEnabled(), so this checks that the window applies
        // that rule to each control of a row, captions and units included. It doesn't check the
        // rule's own answers.
        for (int f = 0; f < fbd::FieldCount; ++f)
            for (const QString& name : kRows[f])
                QVERIFY2(kit::find<QWidget>(w, name)->isEnabled() ==
                             fbd::rowEnabled(type, fbd::Field(f)),
                         qPrintable(name));
        // Going through all eight bars also proves that the bar of the type chosen first went back
        // to light grey.
        for (int t = 1; t <= 8; ++t)
            QCOMPARE(barColour(w, t), t == type ? QColor(70, 70, 70) : QColor(240, 240, 240));
        // After a choice even the captions are gone, unlike the opening state, where the lines
        // read "Accel.:", "T:" and so on.
        QCOMPARE(calculated(w), QStringList(5, QString()));
        QCOMPARE(kit::text(w, "mass1display"), QStringLiteral("kept"));
        // Pressing the chosen icon again empties the values once more.
        kit::setText(w, "timedisplay", "old");
        // A repeated press must not act as a toggle: the type stays chosen and its bar stays dark,
        // while the calculated lines are emptied again.
        pressIcon(w, type);
        QCOMPARE(calculated(w), QStringList(5, QString()));
        QCOMPARE(barColour(w, type), QColor(70, 70, 70));
    }

    // Three greys tell the states apart: 240 for idle, 160 for the icon under the pointer and 70
    // for the chosen one. The checks run in sequence on one window, each starting from the state
    // the last one left.
    void hover() {
        tools::FreeBodyWindow* w = window();
        enter(w, 2);
        QCOMPARE(kit::text(w, "description"), QStringLiteral("Mass sliding down a ramp"));
        QCOMPARE(barColour(w, 2), QColor(160, 160, 160));
        leave(w, 2);
        // Leaving with no type chosen doesn't bring back the opening text but puts this hint in
        // its place. Once a type is chosen, leaving empties the description instead.
        QCOMPARE(kit::text(w, "description"),
                 QStringLiteral("Change by selecting a different icon"));
        QCOMPARE(barColour(w, 2), QColor(240, 240, 240));

        // Press type 5 and leave its icon: chosen grey, no text.
        enter(w, 5);
        pressIcon(w, 5);
        // The press comes while the pointer is still over the icon, so the chosen grey must win
        // over the hover grey at once, without waiting for the pointer to leave.
        QCOMPARE(barColour(w, 5), QColor(70, 70, 70));
        leave(w, 5);
        QCOMPARE(kit::text(w, "description"), QString());
        QCOMPARE(barColour(w, 5), QColor(70, 70, 70));

        // Passing over another icon leaves the chosen bar alone.
        enter(w, 2);
        QCOMPARE(barColour(w, 5), QColor(70, 70, 70));
        leave(w, 2);
        QCOMPARE(barColour(w, 2), QColor(240, 240, 240));
        enter(w, 5);
        // Hovering lightens the chosen bar as well, so leaving has to restore 70 here and not the
        // idle 240.
        QCOMPARE(barColour(w, 5), QColor(160, 160, 160));
        leave(w, 5);
        QCOMPARE(barColour(w, 5), QColor(70, 70, 70));
        // Entering and leaving icons must change colours and the description only; the type and
        // its title are still those of the press.
        QCOMPARE(kit::text(w, "fbdtype"), QStringLiteral("5"));
        QCOMPARE(kit::text(w, "maindescription"),
                 QStringLiteral("Dual Mass system; sliding downward"));
    }

    void accelerationColour_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("negative") << "-2" << QColor(255, 0, 0);
        QTest::newRow("positive") << "3" << QColor(0, 0, 0);
        QTest::newRow("zero") << "0" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
        QTest::newRow("letters") << "abc" << QColor(0, 0, 0);
    }
    void accelerationColour() {
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        tools::FreeBodyWindow* w = window();
        pressIcon(w, 1);
        // Starts from a negative value so that the field is already red. The rows expecting black
        // then prove that the colour is set back, not just that it was never changed.
        type(w, "acceleration", "-5");
        type(w, "acceleration", text);
        QCOMPARE(kit::find<QLineEdit>(w, "acceleration")->palette().color(QPalette::Text), colour);
    }

    void analyzeWritesTheReadOut() {
        tools::FreeBodyWindow* w = window();
        pressIcon(w, 1);
        type(w, "mass1", "50");
        type(w, "mass2", "10");
        type(w, "tension", "200");
        type(w, "tangle", "30");
        type(w, "kineticfriction", "0.2");
        type(w, "staticfriction", "0.3");
        kit::press(w, "PushButton1");
        // The acceleration follows from the typed values with g = 9.8: the pull along the floor is
        // 200 cos 30° = 173.205, the floor carries 490 - 100 = 390, friction takes 0.2 * 390 = 78,
        // and 95.205 / 50 = 1.904. From rest over 10 m that gives 3.241 s and 6.171 m/s.
        QCOMPARE(calculated(w), (QStringList{"Accel.: 1.904 m/s²", "T: 3.241 s", "D: 10.0 m",
                                             "Vf: 6.171 m/s", "Min Force > 169.741 N"}));
        // The field keeps fifteen significant digits while the read-out line rounds to three
        // decimals.
        QCOMPARE(kit::text(w, "acceleration"), QStringLiteral("1.90410161513775"));
        QCOMPARE(kit::text(w, "mass2display"), QStringLiteral("Distance: 10.0 m"));
        // Numbers below one are written without the leading zero, so the typed "0.2" comes back as
        // ".2".
        QCOMPARE(kit::text(w, "ukdisplay"), QStringLiteral("µk: .2"));

        // Not moving: the field turns red, the line shows 0.
        type(w, "tension", "50");
        type(w, "tangle", "0");
        auto* accel = kit::find<QRadioButton>(w, "raccel");
        // For type 1 this button also refreshes the read-out. The button doesn't stay checked
        // afterwards.
        accel->click();
        QVERIFY(!accel->isChecked());
        QCOMPARE(kit::text(w, "acceldisplay"), QStringLiteral("Accel.: 0 m/s²"));
        // A pull of 50 against friction of 0.2 * 490 = 98 gives -48 / 50 = -0.96. The field keeps
        // this raw result although the line reports 0.
        QCOMPARE(kit::text(w, "acceleration"), QStringLiteral("-0.96"));
        QCOMPARE(kit::find<QLineEdit>(w, "acceleration")->palette().color(QPalette::Text),
                 QColor(255, 0, 0));
    }

    void returnPressesAnalyze() {
        tools::FreeBodyWindow* w = window();
        pressIcon(w, 7);
        type(w, "mass1", "3");
        type(w, "mass2", "2");
        // The key goes to a field, not to the button, so this works through "PushButton1" being
        // the default button.
        QTest::keyClick(kit::find<QLineEdit>(w, "mass2"), Qt::Key_Return);
        // Masses 3 and 2 give (3 - 2) * 9.8 / 5 = 1.96, and the rope carries 2 * 3 * 2 * 9.8 / 5 =
        // 23.52.
        QCOMPARE(kit::text(w, "acceldisplay"), QStringLiteral("Accel.: 1.96 m/s²"));
        QCOMPARE(kit::text(w, "tension"), QStringLiteral("23.52"));
        QCOMPARE(kit::text(w, "tensiondisplay"), QStringLiteral("Tension: 23.52 N"));
    }

    void solveButtons() {
        tools::FreeBodyWindow* w = window();
        pressIcon(w, 1);
        type(w, "mass2", "5");
        auto* m2 = kit::find<QRadioButton>(w, "rmass2");
        m2->click();
        // In type 1 this row is the distance, which can't be solved for. The message is all that
        // happens: the button is released and the typed 5 stays.
        QCOMPARE(kelvaratest::messages(), QStringList{"This is a given"});
        QVERIFY(!m2->isChecked());
        QCOMPARE(kit::text(w, "mass2"), QStringLiteral("5"));

        type(w, "mass1", "10");
        type(w, "acceleration", "-3");
        kit::press(w, "rtension");
        // With no friction and no angle the tension is mass times acceleration, 10 * -3. A
        // negative result is written as it is, and whole numbers get a ".0".
        QCOMPARE(kit::text(w, "tension"), QStringLiteral("-30.0"));
        QCOMPARE(w->memory.a, -3.0);

        type(w, "tension", "49");
        type(w, "acceleration", "0");
        kit::press(w, "ruk");
        // At zero acceleration friction equals the pull, so the coefficient is 49 / (10 * 9.8) =
        // .5. The next press depends on this value being in the field.
        QCOMPARE(kit::text(w, "kineticfriction"), QStringLiteral(".5"));
        kit::press(w, "rtangle");
        // last() is used because the message of the first press is still in the list.
        QCOMPARE(kelvaratest::messages().last(),
                 QStringLiteral("This is unsolvable when uk is not zero"));

        // Type 7: the tension button runs the analysis.
        pressIcon(w, 7);
        type(w, "mass1", "3");
        type(w, "mass2", "5");
        kit::press(w, "rtension");
        // 2 * 3 * 5 * 9.8 / 8 = 36.75. In type 7 the minimum force line is reused to show the
        // tension.
        QCOMPARE(kit::text(w, "tension"), QStringLiteral("36.75"));
        QCOMPARE(kit::text(w, "minforcedisplay"), QStringLiteral("Tension: 36.75 N"));
        QVERIFY(!kit::find<QRadioButton>(w, "rtension")->isChecked());
    }

    void hangingMassNeedsAnAnalysis() {
        tools::FreeBodyWindow* w = window();
        pressIcon(w, 8);
        type(w, "mass1", "80");
        type(w, "mass2", "70");
        type(w, "tension", "1");
        kit::press(w, "rmass1");
        kit::press(w, "rmass2");
        // Typed angles alone don't count as an analysis, so both buttons answer with the message
        // and leave their fields as typed.
        QCOMPARE(kelvaratest::messages(), (QStringList{fbd::kNeedsAnalysis, fbd::kNeedsAnalysis}));
        QCOMPARE(kit::text(w, "mass1"), QStringLiteral("80"));
        QCOMPARE(kit::text(w, "mass2"), QStringLiteral("70"));

        kit::press(w, "PushButton1");
        // The "80.0" shows the number was reformatted rather than copied from the field, and this
        // caption has no space before its value.
        QCOMPARE(kit::text(w, "mass1display"), QStringLiteral("Angle 1:80.0º"));
        QCOMPARE(kit::text(w, "tensiondisplay"), QStringLiteral("Tension: 9.8 N"));
        type(w, "mass1", "");
        kit::press(w, "rmass1");
        // The field was emptied first, so the angle can't have been read from it; it comes from
        // what the analysis left behind.
        QCOMPARE(kit::text(w, "mass1"), QStringLiteral("80.0"));
        type(w, "mass2", "");
        kit::press(w, "rmass2");
        QCOMPARE(kit::text(w, "mass2"), QStringLiteral("70.0"));
        QVERIFY(!kit::find<QRadioButton>(w, "rmass2")->isChecked());
    }

    void closeWindowCloses() {
        tools::FreeBodyWindow* w = window();
        pressIcon(w, 3);
        QAction* close = kit::MenuBar::instance()->item("FileCloseWindow");
        // Disabled by hand so that the check after updateMenuEnabling() can't pass on a leftover
        // enabled state.
        close->setEnabled(false);
        // Names the front window explicitly, so the menu code doesn't depend on the platform
        // having activated the window. It is taken back below, before another window is opened, so
        // that the closed one isn't left as the front window.
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        QVERIFY(close->isEnabled());
        kit::dispatchMenu("FileCloseWindow");
        kit::setFrontWindowOverride(nullptr);
        QVERIFY(!w->isVisible());
        // Here closing really gives the window up: it is no longer registered under its name, and
        // asking again yields one in its opening state, with no type and disabled rows.
        QVERIFY(kit::existing("fbdsim") != w);
        tools::FreeBodyWindow* again = window();
        QCOMPARE(kit::text(again, "fbdtype"), QString());
        QVERIFY(!enabled(again, "mass1"));
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output must be included below, after the
// full class definition.
KELVARA_TEST_MAIN(TestFreeBody)
#include "tst_fbdsim.moc"
