// The Relativity page of Set Three, used by name as a user would: type into the
// fields, press a button, read the texts.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "kit/forms.h"
#include "kit/window.h"
#include "pagecases.h"
#include "sets/pages.h"
#include "support/sethost.h"
#include "support/testmain.h"

using namespace pagecases;

namespace {

// Seven groups of four names each, the last of each four being the group's result field. The tests
// take their before and after pictures of the form through this list, so a field left out here is
// not checked for unwanted changes. The four lt fields of the hidden group are not in it.
const QStringList kFields{
    "dilation1", "dilation2", "dilation3", "dilationdisplay",
    "lorentz1",  "lorentz2",  "lorentz3",  "lorentzdisplay",
    "rmon1",     "rmon2",     "rmon3",     "rmondisplay",
    "relae1",    "relae2",    "relae3",    "relaedisplay",
    "morvane1",  "morvane2",  "morvane3",  "morvanedisplay",
    "lv1",       "lv2",       "lv3",       "lvdisplay",
    "rd1",       "rd2",       "rd3",       "rddisplay",
};

// One field per group that starts at 3e8 and has a gray base. Its position differs from group to
// group, so it can't be derived from the name. morvane2 is left out because it starts at 0 on a
// white base.
const char* const kConstants[] = {"dilation1", "lorentz2", "rmon3", "relae2",
                                  "morvane3",  "lv3",      "rd3"};

}  // namespace

// Each test function, and each row of a data-driven one, gets its own page: init builds it into w
// and cleanup destroys it, so text typed by one row can't reach the next. The _data slots fill the
// table for the slot of the same name.
class TestRelativity : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    QLineEdit* field(const QString& name) { return kit::find<QLineEdit>(w, name); }
    QWidget* page(int value) { return w->findChild<QWidget*>(kit::page("PagePanel1", value)); }
    // Finds where Tab would lead by walking Qt's focus chain, without sending key events, so the
    // window needs neither focus nor to be on screen.
    QWidget* tabFrom(const QString& from) {
        // The walk starts one past the given widget, otherwise a focusable start would return
        // itself at once.
        QWidget* c = kit::find<QWidget>(w, from)->nextInFocusChain();
        // The focus chain is a ring, so the step limit is what ends the walk when no widget
        // qualifies. Widgets without tab focus, disabled ones and those hidden relative to w are
        // skipped, which also passes over other pages of the stack.
        for (int i = 0; i < 1000; ++i, c = c->nextInFocusChain())
            if ((c->focusPolicy() & Qt::TabFocus) && c->isEnabled() && c->isVisibleTo(w))
                return c;
        // A null result makes the caller's QCOMPARE fail instead of leaving the test hanging.
        return nullptr;
    }

  private slots:
    // Qt Test calls this once before the first test. The source stays installed for the whole run,
    // while init resets gPrecision for every test.
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    // Runs before every test function and every data row. The order counts: the host must exist
    // before the page is built into it, and the page before it is brought to the front.
    void init() {
        // Reset each time because tests may change this global; dopplerSolvesBack, for one, leaves
        // it at None.
        gPrecision = kit::Precision::Thousandths;
        w = kelvaratest::makeSetHost();
        sets::three::buildRelativityPage(w);
        // A stacked widget hides all pages but the current one, so without this tabFrom would find
        // no visible widget on the Relativity page.
        kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(1);
        // Comes last so that nothing recorded while the page was being set up counts towards the
        // test.
        kelvaratest::clearRecorded();
    }

    // Qt Test runs this after a failed test too, so an early return from QCOMPARE or QVERIFY
    // doesn't leave the window behind.
    void cleanup() {
        delete w;
        w = nullptr;
        // The portrait is looked up by name only after w is gone, and deleted if it is still
        // there. One left open would break the next test that expects no such window at its start.
        if (kit::Window* portrait = kit::existing("morvanewindow"))
            delete portrait;
    }

    // ---- form ----

    void formStartsAsDrawn() {
        // The checks look at direct children of the page, so a control nested inside a group box
        // would change the counts. The eight boxes are the seven visible groups plus the hidden
        // GroupBox75.
        QWidget* p1 = page(1);
        QCOMPARE(p1->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly).size(), 8);
        // 28 fields from kFields plus lt1, lt2, lt3 and ltdisplay of the hidden group make 32.
        QCOMPARE(p1->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly).size(), 32);
        for (const QString& f : kFields) {
            QCOMPARE(field(f)->parentWidget(), p1);
            QVERIFY2(field(f)->isVisibleTo(p1) && field(f)->isEnabled(), qPrintable(f));
            QVERIFY2(!field(f)->isReadOnly(), qPrintable(f));
        }
        // Every field must start empty except the seven constants and morvane2, so a stray default
        // anywhere in the list fails here.
        for (const QString& f : kFields) {
            QString expected;
            if (f == "morvane2")
                expected = "0";
            for (const char* c : kConstants)
                if (f == c)
                    expected = "3e8";
            // The field name is put on both sides so that a failure message tells which field
            // differs, for example "lv2=" against "lv2=0".
            QCOMPARE(f + "=" + field(f)->text(), f + "=" + expected);
        }
        for (auto* r : p1->findChildren<QRadioButton*>())
            QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
        for (const char* c : kConstants)
            QCOMPARE(field(c)->palette().color(QPalette::Base), QColor("#cccccc"));
        // The tooltip and the gray base don't go together on this form. morvane2 has the constants
        // tooltip on a white base, while lv3 and rd3 are gray and have no tooltip, so each is
        // checked by itself.
        QCOMPARE(field("morvane2")->palette().color(QPalette::Base), QColor("#ffffff"));
        QCOMPARE(field("morvane2")->toolTip(),
                 QString("This dark gray field is a constants field"));
        QCOMPARE(field("dilation1")->toolTip(),
                 QString("This dark gray field is a constants field"));
        QVERIFY(field("lv3")->toolTip().isEmpty());
        QVERIFY(field("rd3")->toolTip().isEmpty());

        // Only the lower right groups show their results in bold.
        for (const char* r : {"dilationdisplay", "lorentzdisplay", "rmondisplay", "relaedisplay",
                              "morvanedisplay", "lvdisplay", "rddisplay"}) {
            const bool bold = QString(r) == "lvdisplay" || QString(r) == "rddisplay";
            QCOMPARE(field(r)->font().bold(), bold);
            QCOMPARE(field(r)->palette().color(QPalette::Base), QColor("#e5e5e5"));
            QCOMPARE(field(r)->toolTip(), QString("This is the formula's result field"));
        }
        // Sizes are compared in pixels. pixelSize() returns -1 for a font set in points, so these
        // checks also require that the fonts were given a pixel size.
        QCOMPARE(kit::find<QLabel>(w, "StaticText439")->font().pixelSize(), 10);
        QCOMPARE(kit::find<QLabel>(w, "StaticText448")->font().pixelSize(), 10);
        QCOMPARE(kit::find<QLabel>(w, "StaticText438")->font().pixelSize(), 11);
        QCOMPARE(kit::find<QWidget>(w, "GroupBox74")->font().pixelSize(), 11);
        QCOMPARE(kit::find<QWidget>(w, "GroupBox76")->font().pixelSize(), 12);

        // A sample of captions and tooltips, compared letter by letter, so the spelling here has
        // to follow the form. An empty tip means that the control must have no tooltip at all.
        const struct {
            const char* control;
            const char* text;
            const char* tip;
        } texts[] = {
            {"GroupBox35", "Time Dilatation", ""},
            {"GroupBox48", "Mass to Energy Formula",
             "How could this application be complete without this formula?"},
            {"GroupBox74", "Lorenz Velocity Transformation", ""},
            {"GroupBox76", "Relatavistic Doppler", ""},
            {"RadioButton149", "M:", "Rest Mass in kilograms"},
            {"RadioButton199", "V:", "Velocity in meters per second"},
            {"RadioButton198", "c:", "Speed of light in meters per second"},
            {"RadioButton104", "V:", "Velocity in meters/second"},
            {"RadioButton106", "Mo:", "Rest mass in kilograms"},
            {"StaticText435", "V':", "Relativistic velocity in meters per second"},
            {"StaticText273", "R.E:", "Relativistic Energy in Joules"},
            {"StaticText445", "f':", "Frequency after doppler shift in Hertz"},
            {"StaticText205", "kgm/s", ""},
            {"PushButton143", "Calculate", "Click here to calculate the main formula"},
            {"formulapush38", "?", "Click here to see the formula"},
        };
        for (const auto& t : texts) {
            QCOMPARE(kit::text(w, t.control), QString::fromUtf8(t.text));
            QCOMPARE(kit::find<QWidget>(w, t.control)->toolTip(), QString::fromUtf8(t.tip));
        }
    }

    // The form never shows the hidden transformation group, nor answers it.
    void hiddenGroupStaysHidden() {
        // The hidden controls must exist and sit on the page. isVisibleTo asks whether they would
        // show if the page did, so the result doesn't depend on the window being on screen.
        for (const char* c : {"GroupBox75", "lt1", "lt2", "lt3", "ltdisplay", "ltsolve1",
                              "ltsolve2", "ltsolve3", "ltcalculate", "formulapushnothing"}) {
            QWidget* control = kit::find<QWidget>(w, c);
            QCOMPARE(control->parentWidget(), page(1));
            QVERIFY2(!control->isVisibleTo(page(1)), c);
        }
        QCOMPARE(kit::text(w, "GroupBox75"), QString("Lorenz Transformation"));
        // click() works on an enabled button even when it is hidden, so a handler connected to it
        // would run here. No user could reach these two buttons.
        kit::find<QPushButton>(w, "ltcalculate")->click();
        kit::find<QPushButton>(w, "formulapushnothing")->click();
        // An unset property also converts to 0, so this passes whether the page never touched it
        // or set it to zero.
        QCOMPARE(w->property("abcdefg").toInt(), 0);
        QVERIFY(field("ltdisplay")->text().isEmpty());
    }

    // Each rectangle is x, y, width and height measured from the window's content area, not from
    // the page or the group box.
    void placesInWindowCoordinates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("GroupBox35") << "GroupBox35" << QRect(114, 52, 200, 190);
        QTest::newRow("RadioButton96") << "RadioButton96" << QRect(129, 86, 44, 18);
        QTest::newRow("StaticText83") << "StaticText83" << QRect(269, 113, 27, 19);
        QTest::newRow("GroupBox48") << "GroupBox48" << QRect(114, 257, 202, 190);
        QTest::newRow("formulapush36") << "formulapush36" << QRect(265, 413, 30, 20);
        QTest::newRow("lvdisplay") << "lvdisplay" << QRect(391, 376, 80, 22);
        QTest::newRow("PushButton141") << "PushButton141" << QRect(392, 410, 80, 20);
        QTest::newRow("StaticText445") << "StaticText445" << QRect(567, 375, 40, 19);
        QTest::newRow("relaedisplay") << "relaedisplay" << QRect(810, 177, 80, 22);
        QTest::newRow("GroupBox75") << "GroupBox75" << QRect(746, 258, 200, 192);
        QTest::newRow("lt1") << "lt1" << QRect(811, 289, 80, 22);
        QTest::newRow("ltsolve3") << "ltsolve3" << QRect(761, 345, 33, 20);
        QTest::newRow("formulapushnothing") << "formulapushnothing" << QRect(897, 410, 30, 20);
    }
    // Uses a window of its own instead of w, because the expected places depend on where the page
    // panel lies. With the panel at (103, 42), GroupBox35 at (114, 52) is 11 right and 10 down
    // from the panel's corner. Moving the panel shifts every expected place.
    void placesInWindowCoordinates() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        // Lives on the stack, so it is destroyed even when the comparison below fails and returns
        // early.
        kit::Window frame("framelike", false);
        frame.setFormSize(968, 663);
        kit::build(frame.content(), {kit::pages("PagePanel1", 103, 42, 927, 438, 10)});
        sets::three::buildRelativityPage(&frame);
        QCOMPARE(placeOf(frame.content(), kit::find<QWidget>(&frame, name)), place);
    }

    // The order follows the form, not the numbers in the names: in the first group Tab goes from
    // dilation3 back to dilation1 and then to the result.
    void tabMovesThroughTheFormsOrder() {
        QCOMPARE(tabFrom("dilation3"), field("dilation2"));
        QCOMPARE(tabFrom("dilation2"), field("dilation1"));
        QCOMPARE(tabFrom("dilation1"), field("dilationdisplay"));
        QCOMPARE(tabFrom("dilationdisplay"), field("lorentz1"));
        QCOMPARE(tabFrom("relaedisplay"), field("morvane1"));
        // After the fifth group's result Tab reaches the radio buttons, and only after
        // RadioButton157 the fields of the last two groups. Adding a control in between shows up
        // at these joints.
        QCOMPARE(tabFrom("morvanedisplay"), kit::find<QWidget>(w, "RadioButton96"));
        QCOMPARE(tabFrom("RadioButton157"), field("lv1"));
        QCOMPARE(tabFrom("rddisplay"), kit::find<QWidget>(w, "RadioButton197"));
    }

    // ---- computing ----

    void compute_data() {
        // Each case gives the texts to type, the button to press, the field that receives the
        // result and four expected texts: rounded to three, two and one decimals, then unrounded
        // with up to 15 digits. In the first case v/c is 0.6, so the root of 1 - 0.36 is 0.8 and
        // 10 becomes 8.
        computeColumns();

        // Time dilation: solve-for buttons in exponent form, Calculate in decimals.
        addCase("To", "dilationdisplay=10;dilation2=1.8e8", "RadioButton96", "dilation3",
                {"8.0e+0", "8.0e+0", "8.0e+0", "8"});
        addCase("To of a negative T'", "dilationdisplay=-10;dilation2=1.8e8", "RadioButton96",
                "dilation3", {"-8.0e+0", "-8.0e+0", "-8.0e+0", "-8"});
        // All fields but c are empty and read as zero, so the result is zero, written without a
        // digit before the point in the rounded forms and as a plain 0 in the last.
        addCase("To, only c", "", "RadioButton96", "dilation3", {".0e+0", ".0e+0", ".0e+0", "0"});
        addCase("To with v equal to c", "dilationdisplay=10;dilation2=3e8", "RadioButton96",
                "dilation3", {".0e+0", ".0e+0", ".0e+0", "0"});
        // 1 - (4/3)² is negative, so its square root is not a number, which the form writes as
        // NAN(000).
        addCase("To with v above c", "dilationdisplay=10;dilation2=4e8", "RadioButton96",
                "dilation3", all("NAN(000)"));
        // Solved as c times the root of 1 - (To/T')²: 8/10 gives 1 - 0.64 = 0.36, whose root 0.6
        // makes 1.8e8.
        addCase("V", "dilation3=8;dilationdisplay=10", "RadioButton97", "dilation2",
                {"1.8e+8", "1.8e+8", "1.8e+8", "180000000"});
        // The empty T' divides 8 by zero. The infinite quotient makes the value under the root
        // negative, hence NAN(000) and not INF.
        addCase("V with T' empty", "dilation3=8", "RadioButton97", "dilation2", all("NAN(000)"));
        addCase("c", "dilation3=8;dilationdisplay=10;dilation2=1.8e8", "RadioButton98", "dilation1",
                {"3.0e+8", "3.0e+8", "3.0e+8", "300000000"});
        addCase("T'", "dilation3=8;dilation2=1.8e8", "PushButton85", "dilationdisplay",
                {"10.0", "10.0", "10.0", "10"});
        addCase("T', only c", "", "PushButton85", "dilationdisplay", {".0", ".0", ".0", "0"});
        // At v = c the root is zero, and 8/0 gives INF. The solve for To multiplies by the same
        // root, so there the result is zero.
        addCase("T' with v equal to c", "dilation3=8;dilation2=3e8", "PushButton85",
                "dilationdisplay", all("INF"));
        addCase("T' of a negative To", "dilation3=-8;dilation2=1.8e8", "PushButton85",
                "dilationdisplay", {"-10.0", "-10.0", "-10.0", "-10"});

        // Length contraction
        addCase("L'", "lorentz1=100;lorentz3=1.8e8", "PushButton94", "lorentzdisplay",
                {"80.0", "80.0", "80.0", "80"});
        addCase("L' at rest", "lorentz1=100", "PushButton94", "lorentzdisplay",
                {"100.0", "100.0", "100.0", "100"});
        addCase("L' at c", "lorentz1=100;lorentz3=3e8", "PushButton94", "lorentzdisplay",
                {".0", ".0", ".0", "0"});
        // With c and v both zero, v/c is already 0/0, so the result is not a number whatever the
        // length is.
        addCase("L' with c emptied", "lorentz1=100;lorentz2=;lorentz3=0", "PushButton94",
                "lorentzdisplay", all("NAN(000)"));
        addCase("V of L'", "lorentzdisplay=80;lorentz1=100", "RadioButton116", "lorentz3",
                {"1.8e+8", "1.8e+8", "1.8e+8", "180000000"});
        // The length ratio 0.8 gives a root of 0.6 for v/c, and 1.8e8/0.6 is 3e8.
        addCase("c of L'", "lorentzdisplay=80;lorentz1=100;lorentz3=1.8e8", "RadioButton117",
                "lorentz2", {"3.0e+8", "3.0e+8", "3.0e+8", "300000000"});
        addCase("Lo", "lorentzdisplay=80;lorentz3=1.8e8", "RadioButton118", "lorentz1",
                {"1.0e+2", "1.0e+2", "1.0e+2", "100"});
        addCase("Lo at c", "lorentzdisplay=80;lorentz3=3e8", "RadioButton118", "lorentz1",
                all("INF"));

        // Relativistic momentum
        addCase("p", "rmon1=1;rmon2=1.8e8", "PushButton92", "rmondisplay",
                {"2.25e+8", "2.25e+8", "2.3e+8", "225000000"});
        addCase("p at c", "rmon1=1;rmon2=3e8", "PushButton92", "rmondisplay", all("INF"));
        // The inverse of the first momentum case: 1 × 1.8e8 / 0.8 is 2.25e8 there, and 2.25e8 ×
        // 0.8 / 1.8e8 is 1 here. That first case also fixes how ties round, since 2.25 becomes 2.3
        // with one decimal.
        addCase("Mo", "rmondisplay=2.25e8;rmon2=1.8e8", "RadioButton114", "rmon1",
                {"1.0e+0", "1.0e+0", "1.0e+0", "1"});
        addCase("Mo at c", "rmondisplay=2.25e8;rmon2=3e8", "RadioButton114", "rmon1",
                {".0e+0", ".0e+0", ".0e+0", "0"});
        addCase("V of p", "rmondisplay=2.25e8;rmon1=1", "RadioButton112", "rmon2",
                {"1.8e+8", "1.8e+8", "1.8e+8", "180000000"});
        addCase("V of no momentum", "rmon1=1", "RadioButton112", "rmon2",
                {".0e+0", ".0e+0", ".0e+0", "0"});
        // Without mass the speed comes out as c, and it takes the sign of the momentum.
        addCase("V without mass", "rmondisplay=-5", "RadioButton112", "rmon2",
                {"-3.0e+8", "-3.0e+8", "-3.0e+8", "-300000000"});
        addCase("c of p", "rmondisplay=2.25e8;rmon1=1;rmon2=1.8e8", "RadioButton113", "rmon3",
                {"3.0e+8", "3.0e+8", "3.0e+8", "300000000"});
        // With no mass, the term that sets v apart from c drops out, so the result is the typed
        // speed itself.
        addCase("c without mass", "rmondisplay=5;rmon2=2e8", "RadioButton113", "rmon3",
                {"2.0e+8", "2.0e+8", "2.0e+8", "200000000"});

        // Relativistic kinetic energy
        addCase("KE", "relae1=1;relae3=1.5e8", "PushButton90", "relaedisplay",
                {"1.392e+16", "1.39e+16", "1.4e+16", "1.39230484541326e+16"});
        // "n/a" is what RadioButton104 writes into this field, so it has to read back as zero. At
        // zero speed gamma is 1, and gamma - 1 leaves no energy.
        addCase("KE at rest", "relae1=1;relae3=n/a", "PushButton90", "relaedisplay",
                {".0e+0", ".0e+0", ".0e+0", "0"});
        addCase("KE at c", "relae1=1;relae3=3e8", "PushButton90", "relaedisplay", all("INF"));
        // Takes the unrounded energy of the KE case back to its mass. The 15 digits don't lead
        // back to exactly 1, which shows in the unrounded column and vanishes in the rounded ones.
        addCase("Mo of KE", "relaedisplay=1.39230484541326e16;relae3=1.5e8", "RadioButton106",
                "relae1", {"1.0e+0", "1.0e+0", "1.0e+0", "0.999999999999997"});
        // At rest gamma - 1 is zero, so the energy is divided by zero. The sign of the infinity is
        // part of the expected text.
        addCase("Mo at rest", "relaedisplay=1e16", "RadioButton106", "relae1", all("-INF"));
        // This button computes nothing: it writes a fixed text, the same for every rounding
        // choice.
        addCase("V is not available", "relae1=1;relae3=2e8;relaedisplay=5", "RadioButton104",
                "relae3", all("n/a"));
        // Puts the fixed text 3e8 back over whatever the field holds, here 2.9e8, instead of
        // solving for c.
        addCase("c back", "relae2=2.9e8", "RadioButton105", "relae2", all("3e8"));

        // Mass to energy
        addCase("E at rest", "morvane1=1", "PushButton96", "morvanedisplay",
                {"9.0e+16", "9.0e+16", "9.0e+16", "9e+16"});
        // 2 kg times 9e16 is 1.8e17, and at half of c dividing by the root of 0.75 gives about
        // 2.078e17.
        addCase("E moving", "morvane1=2;morvane2=1.5e8", "PushButton96", "morvanedisplay",
                {"2.078e+17", "2.08e+17", "2.1e+17", "2.07846096908265e+17"});
        addCase("E of a negative mass", "morvane1=-1;morvane2=", "PushButton96", "morvanedisplay",
                {"-9.0e+16", "-9.0e+16", "-9.0e+16", "-9e+16"});
        addCase("E at c", "morvane1=1;morvane2=3e8", "PushButton96", "morvanedisplay", all("INF"));
        addCase("M", "morvanedisplay=1.5e17;morvane2=1.8e8", "RadioButton149", "morvane1",
                {"1.333", "1.33", "1.3", "1.33333333333333"});
        addCase("M at rest", "morvanedisplay=9e16", "RadioButton149", "morvane1",
                {"1.0", "1.0", "1.0", "1"});
        addCase("M at c", "morvanedisplay=9e16;morvane2=3e8", "RadioButton149", "morvane1",
                {".0", ".0", ".0", "0"});
        addCase("M with c emptied", "morvanedisplay=9e16;morvane3=", "RadioButton149", "morvane1",
                all("NAN(000)"));
        // The rest energy 9e16 over 1.5e17 is 0.6, and the root of 1 - 0.36 makes the speed 0.8 of
        // c, or 2.4e8.
        addCase("V of E", "morvane1=1;morvanedisplay=1.5e17", "RadioButton156", "morvane2",
                {"2.4e+8", "2.4e+8", "2.4e+8", "240000000"});
        // An energy of 8e16 is less than the 9e16 that 1 kg has at rest, so no speed fits and the
        // root is taken of a negative number.
        addCase("V of E below the rest energy", "morvane1=1;morvanedisplay=8e16", "RadioButton156",
                "morvane2", all("NAN(000)"));
        addCase("c of E back", "morvane3=1;morvane1=2;morvanedisplay=7", "RadioButton157",
                "morvane3", all("3e8"));

        // Velocity transformation
        addCase("V'", "lv1=1e8;lv2=2e8", "PushButton141", "lvdisplay",
                {"2.455e+8", "2.45e+8", "2.5e+8", "245454545.454545"});
        // Both speeds are half of c: 3e8 / (1 + 0.25) is 2.4e8. In the case before, 3e8 / (11/9)
        // is 2.4545...e8, which must give 2.45 with two decimals. Rounding the 2.455 of the first
        // column again would give 2.46, so each column is rounded from the full value.
        addCase("V' of equal speeds", "lv1=1.5e8;lv2=1.5e8", "PushButton141", "lvdisplay",
                {"2.4e+8", "2.4e+8", "2.4e+8", "240000000"});
        addCase("V' of opposite speeds", "lv1=-1e8;lv2=-2e8", "PushButton141", "lvdisplay",
                {"-2.455e+8", "-2.45e+8", "-2.5e+8", "-245454545.454545"});
        addCase("Ux", "lv2=1.5e8;lvdisplay=2.4e8", "RadioButton197", "lv1",
                {"1.5e+8", "1.5e+8", "1.5e+8", "150000000"});
        addCase("Ux of V' at c", "lv2=1e8;lvdisplay=3e8", "RadioButton197", "lv1",
                {"3.0e+8", "3.0e+8", "3.0e+8", "300000000"});
        // V' - V and 1 - V'V/c² are both zero here, so the result is 0/0. In the case above only
        // V' is c, and 2e8 / (2/3) is still defined.
        addCase("Ux of V and V' at c", "lv2=3e8;lvdisplay=3e8", "RadioButton197", "lv1",
                all("NAN(000)"));
        addCase("V of V'", "lv1=1e8;lvdisplay=2.25e8", "RadioButton199", "lv2",
                {"1.667e+8", "1.67e+8", "1.7e+8", "166666666.666667"});
        // c² is Ux·V·V' / (Ux + V - V'): 1.5e8 × 1.5e8 × 2.4e8 / 0.6e8 gives 9e16. Unlike the
        // other solve buttons of this group, this one writes decimals without an exponent.
        addCase("c of speeds", "lv1=1.5e8;lv2=1.5e8;lvdisplay=2.4e8", "RadioButton198", "lv3",
                {"300000000.0", "300000000.0", "300000000.0", "300000000"});
        addCase("c of other speeds", "lv1=1e8;lv2=2e8;lvdisplay=2.25e8", "RadioButton198", "lv3",
                {"244948974.278", "244948974.28", "244948974.3", "244948974.278318"});
        // When V' equals the plain sum of the speeds the divisor is zero, so c is infinite. In the
        // next case V' is above the sum, which makes the divisor negative and the root not a
        // number.
        addCase("c of V' the sum", "lv1=1e8;lv2=2e8;lvdisplay=3e8", "RadioButton198", "lv3",
                all("INF"));
        addCase("c of V' above the sum", "lv1=1e8;lv2=2e8;lvdisplay=4e8", "RadioButton198", "lv3",
                all("NAN(000)"));

        // Relativistic Doppler effect: fo √((1 + β)/(1 − β)) for a source approaching.
        addCase("f'", "rd1=100;rd2=1.5e8", "PushButton143", "rddisplay",
                {"173.205", "173.21", "173.2", "173.205080756888"});
        addCase("f' at 0.6 c", "rd1=100;rd2=1.8e8", "PushButton143", "rddisplay",
                {"200.0", "200.0", "200.0", "200"});
        // At zero speed the form doesn't compute f' from fo: the number already in the result
        // field is read and written back rounded. Had it been computed, 100 would appear here.
        addCase("f' without speed keeps f'", "rd1=100;rddisplay=122.4744871391589", "PushButton143",
                "rddisplay", {"122.474", "122.47", "122.5", "122.474487139159"});
        // A negative speed takes the same path as none. The result field was empty, so it reads as
        // zero and .0 is written.
        addCase("f' of a receding source keeps f'", "rd1=100;rd2=-1e8", "PushButton143",
                "rddisplay", {".0", ".0", ".0", "0"});
        // Gives NAN(000) and not INF because the form's expression has the root of 1 - β² over 1 -
        // β, and at c both are zero.
        addCase("f' at c", "rd1=100;rd2=3e8", "PushButton143", "rddisplay", all("NAN(000)"));
        addCase("fo", "rddisplay=200;rd2=1.8e8", "RadioButton203", "rd1",
                {"100.0", "100.0", "100.0", "100"});
        addCase("fo without speed keeps fo", "rd1=12.3456;rddisplay=200", "RadioButton203", "rd1",
                {"12.346", "12.35", "12.3", "12.3456"});
        // With r = f'/fo, the speed is c(r² - 1)/(r² + 1). For r = 2 that is 3/5 of c, and for r =
        // 1/2 in the next case it is -3/5 of c.
        addCase("V of f'", "rd1=100;rddisplay=200", "RadioButton205", "rd2",
                {"180000000.0", "180000000.0", "180000000.0", "180000000"});
        addCase("V of a lower f'", "rd1=100;rddisplay=50", "RadioButton205", "rd2",
                {"-180000000.0", "-180000000.0", "-180000000.0", "-180000000"});
        // An empty f' makes the ratio 0, and (0 - 1)/(0 + 1) gives -c. With fo empty as well, the
        // ratio itself is 0/0.
        addCase("V with f' empty", "rd1=100", "RadioButton205", "rd2",
                {"-300000000.0", "-300000000.0", "-300000000.0", "-300000000"});
        addCase("V with both empty", "", "RadioButton205", "rd2", all("NAN(000)"));
        addCase("c back of Doppler", "rd3=7", "RadioButton204", "rd3", all("3e8"));
    }
    void compute() { runCompute(w, kFields); }

    // What the Doppler group computes agrees with itself both ways.
    void dopplerSolvesBack() {
        // The round trip reads back what the form wrote, so it needs unrounded text. With three
        // decimals f' would be 152.753 instead of 152.7525..., an error far above the 1e-12
        // allowed below.
        gPrecision = kit::Precision::None;
        type(w, "rd1=100;rd2=1.2e8");
        // The order matters, as each press works from what the one before left: f' from fo and the
        // speed, then the speed from f', and last fo from f' and the recomputed speed.
        kit::press(w, "PushButton143");
        kit::press(w, "RadioButton205");
        QVERIFY(qAbs(kit::val(field("rd2")->text()) / 1.2e8 - 1) < 1e-12);
        kit::press(w, "RadioButton203");
        QVERIFY(qAbs(kit::val(field("rd1")->text()) / 100 - 1) < 1e-12);
    }

    // Covers a page on which no rounding has been chosen. Some results then appear as unrounded
    // text, the others leave their field untouched, and typing "old" or "x" first shows which of
    // the two happened.
    void noRoundingChoice_data() {
        noChoiceColumns();
        // Writers that put the plain text down first keep it.
        QTest::newRow("To") << "dilationdisplay=10;dilation2=1.8e8;dilation3=x"
                            << "RadioButton96"
                            << "dilation3"
                            << "8";
        QTest::newRow("T'") << "dilation3=8;dilation2=1.8e8"
                            << "PushButton85"
                            << "dilationdisplay"
                            << "10";
        QTest::newRow("L'") << "lorentz1=100;lorentz3=1.8e8"
                            << "PushButton94"
                            << "lorentzdisplay"
                            << "80";
        QTest::newRow("p") << "rmon1=1;rmon2=1.8e8"
                           << "PushButton92"
                           << "rmondisplay"
                           << "225000000";
        QTest::newRow("Mo of KE") << "relaedisplay=0;relae3=1.5e8"
                                  << "RadioButton106"
                                  << "relae1"
                                  << "0";
        // The others write nothing.
        QTest::newRow("E") << "morvane1=1;morvanedisplay=old"
                           << "PushButton96"
                           << "morvanedisplay"
                           << "old";
        QTest::newRow("M") << "morvanedisplay=9e16;morvane1=old"
                           << "RadioButton149"
                           << "morvane1"
                           << "old";
        QTest::newRow("V'") << "lv1=1e8;lv2=2e8;lvdisplay=old"
                            << "PushButton141"
                            << "lvdisplay"
                            << "old";
        // The field keeps its starting 3e8. The computed value would be the same number but would
        // read 300000000, so the text still tells that nothing was written.
        QTest::newRow("c of speeds") << "lv1=1.5e8;lv2=1.5e8;lvdisplay=2.4e8"
                                     << "RadioButton198"
                                     << "lv3"
                                     << "3e8";
        QTest::newRow("f'") << "rd1=100;rd2=1.5e8;rddisplay=old"
                            << "PushButton143"
                            << "rddisplay"
                            << "old";
        // Fixed texts do not go through the rounding rule.
        QTest::newRow("KE V") << "relae3=5"
                              << "RadioButton104"
                              << "relae3"
                              << "n/a";
        QTest::newRow("Doppler c") << "rd3=5"
                                   << "RadioButton204"
                                   << "rd3"
                                   << "3e8";
    }
    void noRoundingChoice() { runNoChoice(w, kFields); }

    // Bad text reads as Number from text does.
    void badInputReadsAsNumberFromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << ".0";
        QTest::newRow("abc") << "abc"
                             << ".0";
        // The leading number counts and the rest is dropped: 12 × 0.8 is 9.6, where 0.8 is the
        // contraction at the speed typed in the test.
        QTest::newRow("12abc") << "12abc"
                               << "9.6";
        QTest::newRow("minus") << "-"
                               << ".0";
        // Too large for a double, so it reads as infinity and carries through to the result.
        QTest::newRow("1e400") << "1e400"
                               << "INF";
        // The word itself is not read as a number, although the form writes it. A result of INF
        // used as input again counts as zero.
        QTest::newRow("INF") << "INF"
                             << ".0";
    }
    void badInputReadsAsNumberFromText() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        type(w, "lorentz3=1.8e8");
        field("lorentz1")->setText(text);
        // Taken after the bad text is in place, so the comparison at the end also proves that the
        // form leaves that text as typed and changes nothing but the result.
        const QStringList before = snapshot(w, kFields);
        kit::press(w, "PushButton94");
        QCOMPARE(field("lorentzdisplay")->text(), expected);
        compareFieldsExcept(w, kFields, before, "lorentzdisplay");
    }

    // ---- "?" ----

    void showFormula_data() {
        // The numbers in the formula text have at most two decimals and drop trailing zeros but
        // keep the point: 8 is written 8.e+0, zero is .e+0, and 1.392e16 becomes 1.39e+16.
        formulaColumns();
        QTest::newRow("time dilation")
            << "dilation3=8;dilation2=1.8e8;dilationdisplay=10"
            << "formulapush32" << 32 << "timedilation1"
            << "Time Dilation"
            << "This equation finds the amount time is dilated (expanded) because of "
               "relativistic affects from high velocities."
            << "1.e+1 s = ( 8.e+0s ) " + CR + QString::fromUtf8("/ sqrt( 1 - (1.8e+8m/s )² /") +
                   CR + QString::fromUtf8(" (3.e+8 m/s)²");
        QTest::newRow("time dilation, empty")
            << "dilation1="
            << "formulapush32" << 32 << "timedilation1"
            << "Time Dilation"
            << "This equation finds the amount time is dilated (expanded) because of "
               "relativistic affects from high velocities."
            << ".e+0 s = ( .e+0s ) " + CR + QString::fromUtf8("/ sqrt( 1 - (.e+0m/s )² /") + CR +
                   QString::fromUtf8(" (.e+0 m/s)²");
        QTest::newRow("length contraction")
            << "lorentz1=100;lorentz3=-1.8e8;lorentzdisplay=5"
            << "formulapush33" << 33 << "lorentzcontraction1"
            << "Lorentz Contraction"
            << "This equation finds the amount an object is contracted because of the "
               "relativistic affects from the high velocity it is travelling. "
            << "1.e+2 m = sqrt( 1 -  " + CR + QString::fromUtf8("(-1.8e+8 m/s )² / ( 3.e+8m/s)²");
        QTest::newRow("momentum")
            << "rmon1=2;rmon2=1.8e8;rmondisplay=4.5e8"
            << "formulapush34" << 34 << "modernmomentum1"
            << "Relativistic Momentum"
            << "This equation finds the relativistic affect high velocities have on momentum."
            << "4.5e+8 W = " + CR + "( 2.e+0 kg )( 1.8e+8m/s) / " + CR +
                   QString::fromUtf8("sqrt( 1 - (1.8e+8 m/s)² / (") + CR +
                   QString::fromUtf8("3.e+8 m/s)²");
        QTest::newRow("kinetic energy")
            << "relae1=1;relae3=1.5e8;relaedisplay=1.392e16"
            << "formulapush35" << 35 << "modernkineticenergy1"
            << "Relativistic Kinetic Energy"
            << "This equation finds the relativistic affect high velocities have on kinetic "
               "Energy."
            << "1.39e+16 J = [(1 / sqrt( 1 - " + CR + "1.5e+8m/s )^ 2 " + CR +
                   QString::fromUtf8("/ (3.e+8m/s )²] - 1");
        // The result field is shown as it stands. 77 doesn't follow from the other fields, so
        // recomputing it on the way would fail this row.
        QTest::newRow("mass to energy, stale result")
            << "morvane1=1;morvane2=2e8;morvanedisplay=77"
            << "formulapush36" << 36 << "emc2expanded"
            << "Mass to Energy Formula"
            << "This famous equation that states the equivalancy between two somewhat unrelated "
               "quantities - mass and energy is mostly known for it's resting mass interation. "
               "To achieve affect on the equivalancy when it is going a said velocity, it is "
               "simply divided by gamma."
            << "7.7e+1 J = " + CR + QString::fromUtf8("( 1.e+0 kg )( 3.e+8 m/s)²");
        QTest::newRow("velocity transformation")
            << "lv1=1e8;lv2=2e8;lvdisplay=2.45e8"
            << "formulapush37" << 37 << "lorenzvelocitytransform"
            << "Lorentz Velocity Transformation"
            << "This equation finds the velocity as one frame perceives another frame."
            << "2.45e+8 m/s = (1.e+8 m/s + 2.e+8 m/s) /" + CR +
                   QString::fromUtf8("(1 + (1.e+8 m/s)(2.e+8 m/s) / (3.e+8 m/s)²)");
        // f' is computed, whatever the result field holds, also without a speed.
        QTest::newRow("Doppler")
            << "rd1=100;rd2=1.8e8;rddisplay=5"
            << "formulapush38" << 38 << "doppler"
            << "Relativistic Doppler Affect"
            << "If an object is emmiting something with a known frequency, if one travels toward "
               "this frequency at high velocity the frequency will change. For example, a "
               "speeding car travelling 75% the speed of light will cause a red traffic light to "
               "appear green."
            << QString::fromUtf8(
                   "2.e+2 Hz = sqrt( 1- (1.8e+8² m/s)/(3.e+8² m/s))/( 1- (1.8e+8 "
                   "m/s)/(3.e+8 m/s))(1.e+2 Hz))");
        // With no speed the ratio is 1, so f' equals fo and 150 is shown, although the result
        // field is empty. The Calculate button would have kept the content of the result field in
        // this case.
        QTest::newRow("Doppler without speed")
            << "rd1=150;rd2="
            << "formulapush38" << 38 << "doppler"
            << "Relativistic Doppler Affect"
            << "If an object is emmiting something with a known frequency, if one travels toward "
               "this frequency at high velocity the frequency will change. For example, a "
               "speeding car travelling 75% the speed of light will cause a red traffic light to "
               "appear green."
            << QString::fromUtf8(
                   "1.5e+2 Hz = sqrt( 1- (.e+0² m/s)/(3.e+8² m/s))/( 1- (.e+0 "
                   "m/s)/(3.e+8 m/s))(1.5e+2 Hz))");
    }
    void showFormula() { runFormula(w, kFields); }

    // ---- the portrait labels ----

    void portraitLabelShowsThePortrait() {
        // Guards the rest of the test: a portrait left over from an earlier one would make the
        // later checks pass without the label doing anything.
        QVERIFY(!kit::existing("morvanewindow"));
        // This label must not open the portrait. Only the press is sent, here and below, so the
        // window has to open without waiting for the release.
        QTest::mousePress(kit::find<QWidget>(w, "StaticText81"), Qt::LeftButton);
        QVERIFY(!kit::existing("morvanewindow"));

        const QStringList before = snapshot(w, kFields);
        QTest::mousePress(kit::find<QWidget>(w, "StaticText83"), Qt::LeftButton);
        kit::Window* portrait = kit::existing("morvanewindow");
        QVERIFY(portrait && portrait->isVisible());
        // Pressing again while it is open keeps that one window.
        QTest::mousePress(kit::find<QWidget>(w, "StaticText83"), Qt::LeftButton);
        // Comparing the pointers shows that the second press neither replaced the window nor
        // closed it.
        QCOMPARE(kit::existing("morvanewindow"), portrait);
        QVERIFY(portrait->isVisible());
        // The empty name exempts no field, so opening the portrait must leave every listed field
        // as it was.
        compareFieldsExcept(w, kFields, before, QString());
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }
};

// The generated moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header. Without it the class's meta-object code would be missing at link time.
KELVARA_TEST_MAIN(TestRelativity)
#include "tst_relativity.moc"
