// The form builder: places in window coordinates whatever the container, names,
// looks, lookup by name, and the solve-for button behaviour.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "kit/forms.h"
#include "support/testmain.h"

// Builds one sample form and checks it through the calls that window code uses: controls are
// described in a list, built under a root widget, then found, written, pressed and bound to
// handlers by name. Tests compare what the kit functions report with the state of the Qt widgets
// behind them. Every test gets a new form, so handlers and texts from one can't reach the next.
class TestForms : public QObject {
    Q_OBJECT
    QWidget* root = nullptr;

  private slots:
    void init() {
        root = new QWidget;
        root->setObjectName("formwin");
        root->resize(600, 400);
        // Page numbers start at 0, so page 1 is the second of three. Places stay those of the
        // window even for nested controls: RadioButton14 at (126, 84) in a group at (116, 51) ends
        // up at (10, 33) inside that group.
        kit::build(root, {
                             kit::pages("PagePanel1", 100, 40, 400, 300, 3),
                             kit::group("GroupBox2", 116, 51, 200, 192, "Finding Distance")
                                 .in(kit::page("PagePanel1", 1))
                                 .size(12),
                             kit::radio("RadioButton14", 126, 84, 56, 20, "Vi:")
                                 .tip("Initial Velocity")
                                 .size(11)
                                 .in("GroupBox2"),
                             kit::field("Field5", 193, 82, 80, 22).in(kit::page("PagePanel1", 1)),
                             kit::field("static2", 193, 170, 80, 22)
                                 .background(QColor("#e5e5e5"))
                                 .boldFont()
                                 .tip("This is the formula's result field")
                                 .in(kit::page("PagePanel1", 1)),
                             kit::label("StaticText10", 520, 85, 29, 20, "m/s"),
                             kit::popup("PopupMenu33", 10, 10, 140, 16, "Select\nPeriod\nSpeed"),
                             kit::check("CheckBox1", 10, 30, 100, 20, "Allow").checked(),
                             kit::field("hiddenfield", 540, 422, 23, 21).hidden(),
                         });
    }
    void cleanup() { delete root; }

    // A long value written from code shows its first digit, not its tail; typing
    // keeps the cursor where the user types.
    void writesFromCodeShowTheStart() {
        auto* field = kit::find<QLineEdit>(root, "Field5");
        root->show();
        kit::setText(root, "Field5", "19.9555555555556");
        QCOMPARE(field->cursorPosition(), 0);
        // A cursor position of 0 doesn't prove that the view scrolled back, so the cursor's place
        // in pixels is checked too. The form is shown first so that the field is laid out.
        QVERIFY(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 8);
        // Written straight to the widget, past kit::setText, so the behaviour has to belong to the
        // field itself.
        field->setText("8980000000.0");
        QCOMPARE(field->cursorPosition(), 0);
        field->clear();
        QTest::keyClicks(field, "123456789012345");
        QCOMPARE(field->text(), QString("123456789012345"));
        // All fifteen typed characters lie before the cursor. Sending it to the start after each
        // key would also have reversed the text.
        QCOMPARE(field->cursorPosition(), 15);
    }

    void placesAreWindowCoordinates() {
        auto* field = kit::find<QLineEdit>(root, "Field5");
        QCOMPARE(field->mapTo(root, QPoint(0, 0)), QPoint(193, 82));
        auto* radio = kit::find<QRadioButton>(root, "RadioButton14");
        // The radio button really is a child of the group box, so the builder must subtract the
        // container's place for the window coordinates to come out right.
        QCOMPARE(radio->parentWidget()->objectName(), QString("GroupBox2"));
        QCOMPARE(radio->mapTo(root, QPoint(0, 0)), QPoint(126, 84));
        QCOMPARE(radio->size(), QSize(56, 20));
    }

    void textsLooksAndStates() {
        QCOMPARE(kit::text(root, "GroupBox2"), QString("Finding Distance"));
        QCOMPARE(kit::find<QRadioButton>(root, "RadioButton14")->toolTip(),
                 QString("Initial Velocity"));
        // Sizes given to the builder are pixels, not points.
        QCOMPARE(kit::find<QRadioButton>(root, "RadioButton14")->font().pixelSize(), 11);
        auto* result = kit::find<QLineEdit>(root, "static2");
        QVERIFY(result->font().bold());
        QCOMPARE(result->palette().color(QPalette::Base), QColor("#e5e5e5"));
        // Line breaks in the popup's text separate its entries: three here, with the first one
        // selected from the start.
        QCOMPARE(kit::text(root, "PopupMenu33"), QString("Select"));
        QCOMPARE(kit::find<QComboBox>(root, "PopupMenu33")->count(), 3);
        QVERIFY(kit::find<QCheckBox>(root, "CheckBox1")->isChecked());
        // The root is not shown in this test, so isVisible() would be false for every control.
        // isHidden() tells whether this one was hidden explicitly.
        QVERIFY(kit::find<QLineEdit>(root, "hiddenfield")->isHidden());
        // Qt refuses to uncheck the checked button of an exclusive set, so a solve-for button
        // could not switch itself off if this were on.
        QVERIFY(!kit::find<QRadioButton>(root, "RadioButton14")->autoExclusive());
    }

    void groupBoxesStayBehindTheirRows() {
        auto* page = root->findChild<QWidget*>(kit::page("PagePanel1", 1));
        QVERIFY(page);
        // Qt keeps children in stacking order with the lowest first. Field5 and static2 are
        // children of the page but lie within the group's rectangle, so a group box higher in the
        // order would cover them and take their clicks.
        QCOMPARE(page->children().first(),
                 static_cast<QObject*>(kit::find<QGroupBox>(root, "GroupBox2")));
    }

    void solveForButtonRunsAndUnselects() {
        int runs = 0;
        kit::onSolve(root, "RadioButton14", [&] {
            ++runs;
            // The button is still checked while the handler runs and is unchecked only after it,
            // so a handler may ask which button was pressed.
            QVERIFY(kit::find<QRadioButton>(root, "RadioButton14")->isChecked());
            kit::setText(root, "Field5", "2");
        });
        kit::press(root, "RadioButton14");
        QCOMPARE(runs, 1);
        QVERIFY(!kit::find<QRadioButton>(root, "RadioButton14")->isChecked());
        QCOMPARE(kit::text(root, "Field5"), QString("2"));
        // The second press has to run the handler again, which shows that the button doesn't stay
        // latched after the first.
        kit::press(root, "RadioButton14");
        QCOMPARE(runs, 2);
    }

    void textChangeFiresOnWritesFromCode() {
        int changes = 0;
        // The handler also runs for writes made by code, not just for typing, so a handler that
        // writes to its own field would call itself again.
        kit::onTextChange(root, "Field5", [&] { ++changes; });
        kit::setText(root, "Field5", "abc");
        QCOMPARE(changes, 1);
    }

    void popupChange() {
        int changes = 0;
        kit::onChange(root, "PopupMenu33", [&] { ++changes; });
        // Moves from entry 0 to entry 2, "Speed". Qt signals an index change only when the index
        // differs, so choosing entry 0 here would count nothing.
        kit::find<QComboBox>(root, "PopupMenu33")->setCurrentIndex(2);
        QCOMPARE(changes, 1);
        QCOMPARE(kit::text(root, "PopupMenu33"), QString("Speed"));
    }

    void missingNameIsReportedNotACrash() {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("kit: no control formwin/NoSuchField"));
        // A failed lookup logs a warning and still returns a usable widget, so callers can write
        // to the result without a null check.
        auto* stand = kit::find<QLineEdit>(root, "NoSuchField");
        QVERIFY(stand);
        stand->setText("harmless");
        // Checked after the lookup on purpose: asking for a missing name must not make that name
        // exist.
        QVERIFY(!kit::exists(root, "NoSuchField"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("kit: no control formwin/NoSuchButton"));
        kit::press(root, "NoSuchButton");
    }

    // A label of two lines or more breaks its line at a CR; a one-line label has no
    // line to break to and shows nothing there. Either way the text keeps its CR.
    void labelsShowCarriageReturnsAsLineBreaks() {
        // A second build adds to the form already there. At 40 pixels high this label has room for
        // two lines, while StaticText10 at 20 has room for one.
        kit::build(root, {kit::label("TallText", 300, 350, 200, 40)});
        const QString form = QString("28.0 m =  (3.0 m/s)") + QChar(13) + ".5(2.0 m/s\u00b2)";
        kit::setText(root, "TallText", form);
        QCOMPARE(kit::text(root, "TallText"), form);
        // The two ways of reading differ: kit::text gives back the text as written, the label's
        // own text() what is shown.
        QCOMPARE(kit::find<QLabel>(root, "TallText")->text(),
                 QString("28.0 m =  (3.0 m/s)\n.5(2.0 m/s\u00b2)"));
        kit::setText(root, "StaticText10", form);
        QCOMPARE(kit::text(root, "StaticText10"), form);
        QCOMPARE(kit::find<QLabel>(root, "StaticText10")->text(),
                 QString("28.0 m =  (3.0 m/s).5(2.0 m/s\u00b2)"));
        // Written directly afterwards, the label reads as written then.
        kit::find<QLabel>(root, "StaticText10")->setText("m/s");
        // The text remembered with its CR must give way once the label shows something else, or
        // kit::text would return the old formula.
        QCOMPARE(kit::text(root, "StaticText10"), QString("m/s"));
    }

    void mouseDownOnALabel() {
        QPoint at;
        kit::onMouseDown(root, "StaticText10", [&](QPoint p) {
            at = p;
            return false;
        });
        QTest::mouseClick(kit::find<QLabel>(root, "StaticText10"), Qt::LeftButton, {},
                          QPoint(5, 6));
        // The handler gets the point relative to the label, not to the window, where the same
        // click would be at (525, 91).
        QCOMPARE(at, QPoint(5, 6));
    }

    // A field has child objects of its own; its mouse handlers must not be taken
    // for one of them, and binding a second event keeps the first.
    void mouseEventsOnAField() {
        int downs = 0, enters = 0;
        kit::onMouseDown(root, "Field5", [&](QPoint) {
            ++downs;
            return false;
        });
        kit::onMouseEnter(root, "Field5", [&] { ++enters; });
        auto* field = kit::find<QLineEdit>(root, "Field5");
        QTest::mouseClick(field, Qt::LeftButton);
        QEvent enter(QEvent::Enter);
        // The enter event is sent by hand, so the count doesn't depend on where the real pointer
        // is. sendEvent delivers it before returning.
        QApplication::sendEvent(field, &enter);
        QCOMPARE(downs, 1);
        QCOMPARE(enters, 1);
    }
};

KELVARA_TEST_MAIN(TestForms)
#include "tst_forms.moc"
