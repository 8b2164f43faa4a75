// The projectile simulator window, used by name as a user would: Fire! and its
// checks, the result tabs, the history buttons, Show Drag, the page commands,
// both tables, Return and Close Window.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/projectile/projectilewindow.h"

namespace {

// Calls return the open window of this name, or a new one after it has been closed;
// closeWindowStartsAfresh depends on the second case.
tools::ProjectileWindow* window() {
    return kit::window<tools::ProjectileWindow>(QStringLiteral("trajectory"));
}

void set(kit::Window* w, const char* field, const QString& text) {
    kit::setText(w, QString::fromUtf8(field), text);
}

// setChecked signals only when the state changes, so setting a box to the state it already has
// triggers nothing in the window.
void setBox(kit::Window* w, const char* box, bool on) {
    kit::find<QCheckBox>(w, QString::fromUtf8(box))->setChecked(on);
}

// The error window may exist but be hidden, so existing alone does not count as shown.
bool errorShown() {
    kit::Window* e = kit::existing(QStringLiteral("projectileerror"));
    return e && e->isVisible();
}

void hideError() {
    if (kit::Window* e = kit::existing(QStringLiteral("projectileerror")))
        e->hide();
}

QString t(kit::Window* w, const char* name) {
    return kit::text(w, QString::fromUtf8(name));
}

bool enabled(kit::Window* w, const char* name) {
    return kit::find<QWidget>(w, QString::fromUtf8(name))->isEnabled();
}

// Gravity and the heights stay as the form has them. With g 9.8 the ideal flight takes 2 · 20 ·
// sin 45° / 9.8 = 2.886 s and reaches 20² / 9.8 = 40.82 m, the numbers that the tests below build
// on.
void launch20at45(kit::Window* w) {
    set(w, "initialvelocity", "20");
    set(w, "theta", "45");
    set(w, "mass", "2");
}

}  // namespace

class TestProjectile : public QObject {
    Q_OBJECT
  private slots:
    // This runs after each data row as well, so a row begins with a new window, history slot 1 and
    // no recorded messages.
    void cleanup() {
        kit::closeAllWindows();
        kelvaratest::clearRecorded();
    }

    void opensWithTheFormsState() {
        auto* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Ballistra"));
        QCOMPARE(w->content()->size(), QSize(771, 411));
        // A menu bar inside the window takes its height from the same space, so the minimum grows
        // by it. Where the window has no menu widget the addition is 0.
        const int bar = w->menuWidget() ? w->menuWidget()->sizeHint().height() : 0;
        QCOMPARE(w->minimumSize(), QSize(743, 400 + bar));
        QCOMPARE(w->history().N, 1);
        QCOMPARE(w->blueblack(), 0);
        QCOMPARE(w->killdistance(), 1);
        // The angle field opens holding a lone carriage return, not an empty text, so a comparison
        // with QString() would fail here.
        QCOMPARE(t(w, "theta"), QStringLiteral("\r"));
        QCOMPARE(t(w, "cellsize"), QStringLiteral("20"));
        QCOMPARE(t(w, "EditField2"), QString());
        QCOMPARE(t(w, "xfield"), QStringLiteral("0.01"));
        QVERIFY(kit::find<QCheckBox>(w, "dragless")->isChecked());
        QVERIFY(!kit::find<QCheckBox>(w, "Dragcheckbox")->isChecked());
        QCOMPARE(kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex(), 0);
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox1")->rowCount(), 0);
        QVERIFY(kit::find<QPushButton>(w, "PushButton2")->isDefault());
    }

    void fireWritesTheIdealTab() {
        auto* w = window();
        launch20at45(w);
        kit::press(w, "PushButton2");
        QCOMPARE(t(w, "timed"), QStringLiteral("T: 2.886 s\r"));
        QCOMPARE(t(w, "distanced"), QStringLiteral("X: 40.82 m\r"));
        QCOMPARE(t(w, "gravityd"), QString::fromUtf8("Ay: 9.80 m/s²\r"));
        // ½ · 2 · 20² is 400 J; the landing energy equals the launch energy because nothing is
        // lost in the ideal motion and both heights are the same.
        QCOMPARE(t(w, "StaticText22"), QStringLiteral("Fke: 400.00 J"));
        QCOMPARE(t(w, "StaticText11"), QStringLiteral("Gridsize = 10 m"));
        QCOMPARE(t(w, "StaticText18"), t(w, "StaticText11"));
        // This field gets the distance with 15 significant digits, while the tab above rounds it
        // to two places.
        QCOMPARE(t(w, "EditField2"), QStringLiteral("40.8163265306122"));
        QCOMPARE(w->idealDots().size(), size_t(30));
        QVERIFY(w->dragDots().empty());
        // Only the ideal motion: the drag rows of "Com" keep their captions.
        QCOMPARE(t(w, "dragtime"), QStringLiteral("T: "));
        QCOMPARE(t(w, "minustime"), QString());
        // Fire stores the launch in slot N and then moves N on, so the first launch lies in slot 1
        // with its velocity at index 0, and N is 2.
        QCOMPARE(w->history().N, 2);
        QCOMPARE(w->history().mem[1][0], 20.0);
    }

    void fireWithDrag() {
        auto* w = window();
        launch20at45(w);
        setBox(w, "Dragcheckbox", true);
        kit::press(w, "PushButton2");
        // With drag the flight is shorter than the ideal 2.886 s. The "minus" texts are ideal less
        // drag: 40.816 - 37.197 is 3.619 m. The final speed follows from the energy, √332.94 =
        // 18.247, which is 1.753 below 20.
        QCOMPARE(t(w, "xfield"), QStringLiteral("2.82"));
        QCOMPARE(t(w, "timedrag"), QStringLiteral("T: 2.820 s\r"));
        QCOMPARE(t(w, "draggingdistance"), QStringLiteral("X: 37.20 m\r"));
        QCOMPARE(t(w, "dragfke"), QStringLiteral("Fke: 332.94 J\r"));
        QCOMPARE(t(w, "dragheightmax"), QStringLiteral("Hm: 9.738 m"));
        QCOMPARE(t(w, "minusdistance"), QStringLiteral("3.619 m\r"));
        QCOMPARE(t(w, "heighttimedifference"), QStringLiteral("0.05 s"));
        QCOMPARE(t(w, "vfdifference"), QStringLiteral("1.753 m/s"));
        QCOMPARE(w->dragDots().size(), size_t(30));
    }

    void fireChecks_data() {
        QTest::addColumn<QString>("angle");
        QTest::addColumn<bool>("ideal");
        QTest::addColumn<bool>("error");
        QTest::addColumn<QString>("thetaAfter");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        const QStringList choose{"You must select 'Show Drag' or 'Show Dragless' or both"};
        // An angle above 90 brings the error window and is set back to 90. Exactly 90 passes, and
        // so do a negative angle and an empty one, whose texts are left as typed.
        QTest::newRow("120") << "120" << true << true << "90" << none;
        QTest::newRow("90") << "90" << true << false << "90" << none;
        QTest::newRow("-15") << "-15" << true << false << "-15" << none;
        QTest::newRow("empty") << "" << true << false << "" << none;
        // With neither motion chosen the angle is still checked, so this row gets both the message
        // and the error window.
        QTest::newRow("no motion, 100") << "100" << false << true << "90" << choose;
    }
    void fireChecks() {
        QFETCH(QString, angle);
        QFETCH(bool, ideal);
        QFETCH(bool, error);
        QFETCH(QString, thetaAfter);
        QFETCH(QStringList, messages);
        // The rows that expect no error need the window hidden at the start, or one shown earlier
        // would be taken for theirs.
        hideError();
        auto* w = window();
        set(w, "initialvelocity", "20");
        set(w, "theta", angle);
        setBox(w, "dragless", ideal);
        kit::press(w, "PushButton2");
        QCOMPARE(kelvaratest::messages(), messages);
        QCOMPARE(errorShown(), error);
        QCOMPARE(t(w, "theta"), thetaAfter);
        // The history moves on even when Fire complains, including the row where no motion is
        // chosen and no dots are made.
        QCOMPARE(w->history().N, 2);
        if (!ideal)
            QVERIFY(w->idealDots().empty());
        if (angle == QLatin1String("-15"))
            QCOMPARE(t(w, "thetad"), QString::fromUtf8("A: -15.00 º\r"));
    }

    void gravityAtOrBelowZero_data() {
        QTest::addColumn<QString>("g");
        QTest::addColumn<bool>("error");
        QTest::newRow("0") << "0" << true;
        QTest::newRow("-9.8") << "-9.8" << true;
        QTest::newRow("empty") << "" << true;
        // The test is on the number, not the text: .5 is above 0 and is kept as typed, while "0.0"
        // and an empty field both read as 0 and are refused.
        QTest::newRow(".5") << ".5" << false;
        QTest::newRow("0.0") << "0.0" << true;
    }
    void gravityAtOrBelowZero() {
        QFETCH(QString, g);
        QFETCH(bool, error);
        hideError();
        auto* w = window();
        launch20at45(w);
        set(w, "gravity", g);
        setBox(w, "Dragcheckbox", true);
        // With drag on, the search meets a flight that never lands and ends at once.
        kit::press(w, "PushButton2");
        QCOMPARE(errorShown(), error);
        // After an error the field goes back to 9.8, although the results shown were worked out
        // with the refused value. A refused gravity also leaves xfield at "0" instead of a landing
        // time.
        QCOMPARE(t(w, "gravity"), error ? QStringLiteral("9.8") : g);
        if (error) {
            QCOMPARE(t(w, "xfield"), QStringLiteral("0"));
            // The results are those of the gravity typed.
            QVERIFY(t(w, "gravityd") != QString::fromUtf8("Ay: 9.80 m/s²\r"));
        }
    }

    void historySteps() {
        auto* w = window();
        launch20at45(w);
        set(w, "mass", "0");
        kit::press(w, "PushButton2");
        // Fire left N at 2, so one step back lands on slot 1, where the launch was stored. The
        // values return in number form, "20.0" for the typed "20".
        kit::press(w, "PushButton8");  // "<": the same launch again
        QCOMPARE(w->history().N, 1);
        const QStringList fields{"initialvelocity", "theta", "gravity",  "verticaldistance",
                                 "landing",         "mass",  "kconstant"};
        QStringList shown;
        for (const QString& f : fields)
            shown << kit::text(w, f);
        QCOMPARE(shown, (QStringList{"20.0", "45.0", "9.8", "0.0", "0.0", "0.0", "0.05"}));
        // One more step reaches slot 0, which nothing has filled. Its zeros are written into the
        // fields as they are, without the check that Fire makes on gravity.
        kit::press(w, "PushButton8");  // slot a: empty
        QCOMPARE(w->history().N, 0);
        QCOMPARE(t(w, "initialvelocity"), QStringLiteral("0.0"));
        QCOMPARE(t(w, "gravity"), QStringLiteral("0.0"));
        // An empty slot's gravity of 0 brings no error window and stays.
        QVERIFY(!errorShown());
        QCOMPARE(w->killdistance(), 1);
    }

    void historyStepsInANewWindow() {
        auto* w = window();
        // A new window stands at slot 1, so ">" goes to slot 2. Being empty it writes 0.0 over the
        // form's own values, the drag constant included.
        kit::press(w, "PushButton9");
        QCOMPARE(w->history().N, 2);
        QCOMPARE(t(w, "kconstant"), QStringLiteral("0.0"));
        QVERIFY(!errorShown());
        QCOMPARE(w->killdistance(), 1);
    }

    void historyRestoresTheDragBox() {
        auto* w = window();
        launch20at45(w);
        setBox(w, "Dragcheckbox", true);
        kit::press(w, "PushButton2");
        // The slot keeps the state of the box along with the numbers, so stepping back checks it
        // again and sets dragalert to 1.
        kit::press(w, "PushButton8");
        QVERIFY(kit::find<QCheckBox>(w, "Dragcheckbox")->isChecked());
        QCOMPARE(w->dragalert(), 1);
        // Computed with the box unchecked: no drag dots.
        QVERIFY(w->dragDots().empty());
        setBox(w, "Dragcheckbox", false);
        // This second step reaches the empty slot 0, which carries no drag, so the box is
        // unchecked and dragalert is 0.
        kit::press(w, "PushButton8");
        QVERIFY(!kit::find<QCheckBox>(w, "Dragcheckbox")->isChecked());
        QCOMPARE(w->dragalert(), 0);
    }

    void showDragAndIdeal() {
        auto* w = window();
        // The caption names what the next press will show. blueblack is 0 while the ideal motion
        // is shown and 1 for drag, and a press switches only if the box of the motion it leads to
        // is checked. A refused press leaves the caption and blueblack as they were.
        kit::press(w, "PushButton14");
        QCOMPARE(kelvaratest::messages(),
                 QStringList{"The Drag Projectile Motion checkbox needs to be activated"});
        QCOMPARE(t(w, "PushButton14"), QStringLiteral("Show Drag"));
        // messages() returns everything recorded so far, so the first text must be cleared before
        // the next one is compared.
        kelvaratest::clearRecorded();
        setBox(w, "Dragcheckbox", true);
        kit::press(w, "PushButton14");
        QCOMPARE(w->blueblack(), 1);
        QCOMPARE(t(w, "PushButton14"), QStringLiteral("Show Ideal"));
        QCOMPARE(t(w, "StaticText13"), QStringLiteral(" n/a"));
        // The read-out labels are blue while drag is shown and turn black again for the ideal
        // motion.
        QCOMPARE(kit::find<QLabel>(w, "StaticText12")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));
        setBox(w, "dragless", false);
        kit::press(w, "PushButton14");
        QCOMPARE(kelvaratest::messages(),
                 QStringList{"The Ideal Projectile Motion checkbox needs to be activated"});
        QCOMPARE(w->blueblack(), 1);
        setBox(w, "dragless", true);
        kit::press(w, "PushButton14");
        QCOMPARE(w->blueblack(), 0);
        QCOMPARE(t(w, "PushButton14"), QStringLiteral("Show Drag"));
        QCOMPARE(kit::find<QLabel>(w, "StaticText12")->palette().color(QPalette::WindowText),
                 QColor(Qt::black));
    }

    void pointerReadout() {
        auto* w = window();
        launch20at45(w);
        kit::press(w, "PushButton2");
        // Column 150 is the middle of the flight: half of 40.82 m is 20.41 m, half of 2.886 s is
        // 1.44 s, and the height there is the greatest, (20 · sin 45°)² / (2 · 9.8) = 10.20 m.
        w->pointerMoved(150);
        QCOMPARE(t(w, "StaticText13"), QStringLiteral(" 20.41 m"));
        QCOMPARE(t(w, "StaticText12"), QStringLiteral(" 10.20 m"));
        QCOMPARE(t(w, "StaticText14"), QStringLiteral(" 1.44 s"));
    }

    void pageCommands() {
        auto* w = window();
        launch20at45(w);
        auto* pages = kit::find<QStackedWidget>(w, "PagePanel1");
        const char* guarded[] = {"PushButton8",  "PushButton9",  "PushButton14",
                                 "StaticText46", "StaticText47", "StaticText52",
                                 "StaticText13", "StaticText12", "StaticText14"};
        // True only if each control has the state asked for. allGuarded(false) thus means that all
        // of them are disabled, not merely that some are.
        auto allGuarded = [&](bool on) {
            for (const char* n : guarded)
                if (enabled(w, n) != on)
                    return false;
            return true;
        };

        kit::press(w, "PushButton4");  // Ideal Table
        QCOMPARE(pages->currentIndex(), 1);
        QVERIFY(!enabled(w, "PushButton2"));
        QVERIFY(kit::find<QWidget>(w, "Canvas1")->isHidden());
        QVERIFY(allGuarded(false));
        // The form's empty row count: the units row and one empty row.
        auto* ideal = kit::find<kit::ListBox>(w, "ListBox1");
        QCOMPARE(ideal->rowCount(), 2);
        QCOMPARE(ideal->heading(6), QStringLiteral("Kin. Energy"));
        // Typing a launch computes nothing, and neither does opening the table. The 30 dots appear
        // once the Graph command below works them out, without Fire having been pressed.
        QVERIFY(w->idealDots().empty());

        kit::press(w, "PushButton6");  // Graph
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(enabled(w, "PushButton2"));
        QVERIFY(!kit::find<QWidget>(w, "Canvas1")->isHidden());
        QVERIFY(allGuarded(true));
        QCOMPARE(w->idealDots().size(), size_t(30));

        kit::press(w, "PushButton5");  // Drag Table, box off
        QCOMPARE(kelvaratest::messages(),
                 QStringList{"You must first select the Drag Projectile Motion checkbox"});
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(enabled(w, "PushButton2"));
        QVERIFY(allGuarded(false));

        setBox(w, "Dragcheckbox", true);
        kit::press(w, "PushButton5");  // Drag Table, box on
        // The second press must not add to the list. It stays at 101 rows, the units row and 100
        // data rows, of which the last is at the landing time 2.82 that fireWithDrag also finds.
        kit::press(w, "PushButton5");
        QCOMPARE(pages->currentIndex(), 2);
        QVERIFY(!enabled(w, "PushButton2"));
        auto* drag = kit::find<kit::ListBox>(w, "ListBox3");
        QCOMPARE(drag->rowCount(), 101);
        QCOMPARE(drag->heading(6), QStringLiteral("Kinetic Energy"));
        QCOMPARE(drag->cell(100, 0), QStringLiteral("2.82"));
        // Striped tables; the drag lists write in #0000DC.
        QVERIFY(qobject_cast<kit::StripedRows*>(drag->itemDelegate()));
        QVERIFY(qobject_cast<kit::StripedRows*>(ideal->itemDelegate()));
        QVERIFY(!qobject_cast<kit::StripedRows*>(
            kit::find<kit::ListBox>(w, "ListBox4")->itemDelegate()));
        for (const char* list : {"ListBox3", "ListBox4"})
            QCOMPARE(kit::find<kit::ListBox>(w, list)->palette().color(QPalette::Text),
                     QColor(0, 0, 220));
        // Page commands store into slot N without moving it.
        QCOMPARE(w->history().N, 1);
    }

    void returnPressesFire() {
        auto* w = window();
        launch20at45(w);
        auto* field = kit::find<QLineEdit>(w, "initialvelocity");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->history().N, 2);
        QTest::keyClick(field, Qt::Key_Enter);
        QCOMPARE(w->history().N, 3);
        // On the table page Fire is disabled, so Return does nothing there and N stays at 3;
        // opening the page does not move N either.
        kit::press(w, "PushButton4");
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w->history().N, 3);
    }

    void rowsCap_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("rows");  // data rows
        QTest::newRow("1000") << "1000" << false << 1000;
        QTest::newRow("999") << "999" << false << 999;
        QTest::newRow("1001") << "1001" << true << 1000;
        // The limit applies to the number before it becomes a row count, so 1000.5 is already over
        // it and is cut with a message, while 1000 itself passes.
        QTest::newRow("1000.5") << "1000.5" << true << 1000;
        QTest::newRow("1e9") << "1e9" << true << 1000;
        // A text without a number reads as 0 and gives no data rows, and a negative count does the
        // same. A fraction is rounded up by the filling: 2.5 gives rows 0, 1 and 2.
        QTest::newRow("abc") << "abc" << false << 0;
        QTest::newRow("-5") << "-5" << false << 0;
        QTest::newRow("2.5") << "2.5" << false << 3;
    }
    void rowsCap() {
        QFETCH(QString, count);
        QFETCH(bool, message);
        QFETCH(int, rows);
        auto* w = window();
        launch20at45(w);
        kit::press(w, "PushButton2");
        kit::press(w, "PushButton4");
        set(w, "iincrementsize", count);
        // Here a count over the limit is reported and the field is rewritten to 1000, so the table
        // and the field agree.
        kit::press(w, "PushButton11");
        QCOMPARE(!kelvaratest::messages().isEmpty(), message);
        if (message)
            QCOMPARE(t(w, "iincrementsize"), QStringLiteral("1000"));
        // Units row, data rows, one empty row.
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox1")->rowCount(), rows + 2);

        // The message of the ideal table must go before the drag table is tried, or its check
        // would pass on the old one.
        kelvaratest::clearRecorded();
        setBox(w, "Dragcheckbox", true);
        kit::press(w, "PushButton5");
        set(w, "incrementsize2", count);
        kit::press(w, "PushButton13");
        QCOMPARE(!kelvaratest::messages().isEmpty(), message);
        // The drag table has the units row but no empty row at its end, hence one row fewer than
        // the ideal table for the same count.
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox3")->rowCount(), rows + 1);
    }

    void updateTableCutsLargeCountsSilently() {
        auto* w = window();
        launch20at45(w);
        setBox(w, "Dragcheckbox", true);
        kit::press(w, "PushButton5");
        set(w, "incrementsize2", "1e9");
        // Unlike PushButton13, this button cuts the count to 1000 without a message and leaves the
        // field as typed. The list has 1001 rows with the units row.
        kit::press(w, "PushButton3");
        QVERIFY(kelvaratest::messages().isEmpty());
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox3")->rowCount(), 1001);
        QCOMPARE(t(w, "incrementsize2"), QStringLiteral("1e9"));
    }

    void enterFillsTheStrips() {
        auto* w = window();
        launch20at45(w);
        set(w, "kconstant", "0.05");
        set(w, "dragtimeenter", "1");
        kit::press(w, "PushButton12");
        // A second press replaces the strip's row instead of adding one, so the count below stays
        // at 1.
        kit::press(w, "PushButton12");
        auto* strip = kit::find<kit::ListBox>(w, "ListBox4");
        QCOMPARE(strip->rowCount(), 1);
        QCOMPARE(strip->cell(0, 7), QStringLiteral("28.009"));
        kit::press(w, "PushButton10");
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox2")->cell(0, 1), QStringLiteral("45.0"));
    }

    void badInputNeverHangs_data() {
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("g");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << "";
        QTest::newRow("k 0") << "20"
                             << "0"
                             << "9.8";
        // The square of 1e308 is beyond the range of a double, so infinities and undefined values
        // run through the flight search. The k 0 and negative k rows cover drag formulas that
        // divide by k or let the speed grow.
        QTest::newRow("huge") << "1e308"
                              << "1e-300"
                              << "1e308";
        QTest::newRow("negative k") << "5"
                                    << "-0.05"
                                    << "9.8";
        QTest::newRow("text") << "abc"
                              << "x"
                              << "y";
    }
    void badInputNeverHangs() {
        QFETCH(QString, v);
        QFETCH(QString, k);
        QFETCH(QString, g);
        auto* w = window();
        set(w, "initialvelocity", v);
        set(w, "kconstant", k);
        set(w, "gravity", g);
        // Drag is switched on so that the search for the landing time runs as well. Values are not
        // checked: the test passes if each command returns and the graph can still be painted.
        setBox(w, "Dragcheckbox", true);
        kit::press(w, "PushButton2");
        kit::press(w, "PushButton4");
        kit::press(w, "PushButton5");
        set(w, "dragtimeenter", "1e308");
        kit::press(w, "PushButton12");
        set(w, "listboxtime", "-3");
        kit::press(w, "PushButton10");
        kit::press(w, "PushButton6");
        // Steps of 43 run from 0 to exactly 301, so the pointer is also tried just past the 300
        // columns of the flight.
        for (int x = 0; x <= 301; x += 43)
            w->pointerMoved(x);
        QVERIFY(w->findChild<QWidget*>("Canvas1")->grab().width() > 0);
    }

    void helpShowsTheHelpWindowWhereItWas() {
        auto* w = window();
        kit::press(w, "PushButton7");
        kit::Window* help = kit::existing(QStringLiteral("balhelp"));
        QVERIFY(help && help->isVisible());
        // Choosing a row of the list also turns the page. Pressing Help again must bring back this
        // same window on page 9 instead of starting at the first page.
        kit::find<kit::ListBox>(help, "ListBox1")->setListIndex(9);
        kit::press(w, "PushButton7");
        QCOMPARE(kit::find<QStackedWidget>(help, "PagePanel1")->currentIndex(), 9);
        QCOMPARE(kit::find<kit::ListBox>(help, "ListBox1")->listIndex(), 9);
    }

    void closeWindowStartsAfresh() {
        auto* w = window();
        launch20at45(w);
        kit::press(w, "PushButton2");
        QVERIFY(w->runMenuHandler(QStringLiteral("FileCloseWindow")) == false);
        // Qt destroys an object given to deleteLater only when its deferred delete event is
        // handled, and the test does not return to an event loop here. After this line w may no
        // longer be used.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* again = window();
        QCOMPARE(again->history().N, 1);
        QCOMPARE(t(again, "initialvelocity"), QString());
    }
};

KELVARA_TEST_MAIN(TestProjectile)
#include "tst_projectile.moc"
