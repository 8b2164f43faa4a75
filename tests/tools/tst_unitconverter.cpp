// The unit converter window, used by name as a user would: the fresh window, the
// category and unit lists, the bold pair and the value field, a new value re-running
// the conversion, copying rows to the clipboard, the hidden pop-up, the edit menu
// and Close Window.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/longtext.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/unitconverter/unitconverterwindow.h"

namespace {

// Looks the window up again on each call instead of keeping a pointer. When none is open, the
// lookup opens one, so the helpers below reach the new window after a close.
tools::UnitConverterWindow* window() {
    return kit::window<tools::UnitConverterWindow>("mrunit");
}
kit::ListBox* list(const char* name) {
    return kit::find<kit::ListBox>(window(), name);
}
QLineEdit* valueField() {
    return kit::find<QLineEdit>(window(), "unitfield");
}
QString text(const QString& name) {
    return kit::text(window(), name);
}
// Reads the label's own font, which is how the tests see which row is marked as the chosen unit.
bool bold(const QString& name) {
    return kit::find<QLabel>(window(), name)->font().bold();
}
// Chooses the row of that text in a list, as a click does.
void choose(const char* listName, const QString& row) {
    // The first row with the text wins, so an empty text picks the first blank row; in the
    // category list that is row 9. The index is set through the list box, so the window's reaction
    // to a choice runs as well.
    kit::ListBox* l = list(listName);
    for (int i = 0; i < l->rowCount(); ++i)
        if (l->cell(i) == row) {
            l->setListIndex(i);
            return;
        }
    // QFAIL records the failure and returns from this helper; the calling test runs on with the
    // old choice.
    QFAIL(qPrintable("no row " + row));
}
// Collects names in a fixed order, rows ascending and the description before its value, so that a
// test can compare against a plain list such as description1, convert1.
QStringList boldLabels() {
    QStringList out;
    for (int r = 1; r <= 15; ++r)
        for (const QString& n :
             {QStringLiteral("description%1").arg(r), QStringLiteral("convert%1").arg(r)})
            if (bold(n))
                out << n;
    return out;
}
// Both columns count: a single leftover name or value in the fifteen rows makes this false.
bool rowsEmpty() {
    for (int r = 1; r <= 15; ++r)
        if (!text(QStringLiteral("description%1").arg(r)).isEmpty() ||
            !text(QStringLiteral("convert%1").arg(r)).isEmpty())
            return false;
    return true;
}
void clickLabel(const QString& name) {
    QTest::mouseClick(kit::find<QLabel>(window(), name), Qt::LeftButton);
}

}  // namespace

class TestUnitConverter : public QObject {
    Q_OBJECT

  private slots:
    // Closing before as well as after means that a test's first window() call opens a new
    // converter, with 12 in the field and no unit chosen.
    void init() { kit::closeAllWindows(); }
    void cleanup() { kit::closeAllWindows(); }

    void opensFresh() {
        QVERIFY(window()->isVisible());
        QCOMPARE(window()->windowTitle(), QString("Unit Converter / Data Table"));
        // The starting value is 12; the results expected in the tests below are worked from it
        // unless they set another.
        QCOMPARE(text("unitfield"), QString("12"));
        QVERIFY(valueField()->isVisible());
        QCOMPARE(list("formulalist")->heading(0), QString("Choose Conversion"));
        QCOMPARE(list("partlist")->heading(0), QString("Convert From"));
        QCOMPARE(list("formulalist")->rowCount(), 11);
        // Row 9 is a blank row, the one that the "blank" case of categoryChange chooses.
        QCOMPARE(list("formulalist")->cell(9), QString());
        QCOMPARE(list("partlist")->rowCount(), 0);
        QVERIFY(rowsEmpty());
        QCOMPARE(text("decision"), QString());
        QCOMPARE(kit::find<QComboBox>(window(), "PopupMenu1")->count(), 63);
        QCOMPARE(kit::find<QComboBox>(window(), "PopupMenu1")->currentIndex(), -1);
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(window()->minimumSize(), window()->maximumSize());
    }

    void categoryChange_data() {
        QTest::addColumn<QString>("category");
        // Blank rows are part of the count: the 22 of Constants & Data include the blank row at
        // index 2 that unitChoice picks.
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("fieldShown");
        QTest::newRow("Length") << "Length" << 12 << true;
        QTest::newRow("Mass") << "Mass" << 6 << true;
        QTest::newRow("Constants & Data") << "Constants & Data" << 22 << false;
        QTest::newRow("blank") << "" << 0 << true;
    }
    void categoryChange() {
        QFETCH(QString, category);
        QFETCH(int, rows);
        QFETCH(bool, fieldShown);
        // Starts from a filled table with code 14, so that emptied rows and a kept code can be
        // told from a window that never had either.
        choose("formulalist", "Time");
        choose("partlist", "Nanoseconds");
        QVERIFY(!rowsEmpty());
        choose("formulalist", category);
        QCOMPARE(list("partlist")->rowCount(), rows);
        // isVisibleTo asks whether the field would show if the window did, so the answer depends
        // on the field's hiding and not on the window's state.
        QCOMPARE(valueField()->isVisibleTo(window()), fieldShown);
        QVERIFY(rowsEmpty());
        QCOMPARE(text("decision"), QString("14"));  // kept
        QCOMPARE(text("unitfield"), QString("12"));
    }

    void unitChoice() {
        choose("formulalist", "Length");
        choose("partlist", "Inches");
        QCOMPARE(text("decision"), QString("1"));
        QCOMPARE(boldLabels(), (QStringList{"description1", "convert1"}));
        // 12 inches give 12 in their own row and 12 / 12 = 1 in the feet row.
        QCOMPARE(text("convert1"), QString("12"));
        QCOMPARE(text("convert2"), QString("1"));
        // Row 5 is a gap in the length table, with neither name nor value.
        QCOMPARE(text("description5"), QString());
        QCOMPARE(text("convert5"), QString());
        QCOMPARE(text("description11"), QString("Astron. Unit"));
        QVERIFY(valueField()->isVisibleTo(window()));
        choose("partlist", "Light Years");
        QCOMPARE(text("decision"), QString("12"));
        QCOMPARE(boldLabels(), (QStringList{"description12", "convert12"}));

        choose("formulalist", "Mass");
        choose("partlist", "Grams");
        // The code and the bold row are separate data: Grams has code 32 but marks row 5.
        QCOMPARE(text("decision"), QString("32"));
        QCOMPARE(boldLabels(), (QStringList{"description5", "convert5"}));

        // A data table hides the value field and makes nothing bold; Notation shows it.
        choose("formulalist", "Constants & Data");
        choose("partlist", "Abbreviations A-M");
        QCOMPARE(text("decision"), QString("100"));
        QVERIFY(boldLabels().isEmpty());
        QVERIFY(!valueField()->isVisibleTo(window()));
        QCOMPARE(text("description3"), QString("ATM"));
        choose("partlist", "Notation");
        QCOMPARE(text("decision"), QString("114"));
        QVERIFY(valueField()->isVisibleTo(window()));
        // Notation works on the value field, 12 becoming 1.2e+1, which is why the field has to
        // come back for it.
        QCOMPARE(text("convert1"), QString("1.2e+1"));

        // A blank row empties the rows and keeps the code.
        list("partlist")->setListIndex(2);
        QVERIFY(rowsEmpty());
        QCOMPARE(text("decision"), QString("114"));
        QVERIFY(boldLabels().isEmpty());
    }

    // A new value re-runs the conversion while a unit row is chosen; text reads 0.
    void valueChangesRerun() {
        choose("formulalist", "Temperature");
        choose("partlist", "Celsius");
        // 12 + 273.15 = 285.15; row 3 is Kelvin and row 2 Fahrenheit.
        QCOMPARE(text("convert3"), QString("285.15"));
        valueField()->setText("100");
        // 100 * 1.8 + 32 = 212, with no further choice in the lists: setting the text is enough to
        // convert again.
        QCOMPARE(text("convert2"), QString("212"));
        valueField()->setText("abc");
        // The text counts as 0, and 0 * 1.8 + 32 = 32.
        QCOMPARE(text("convert2"), QString("32"));
        valueField()->setText("1e400");
        // 1e400 is beyond the range of a double, and the overflow is shown as INF.
        QCOMPARE(text("convert1"), QString("INF"));
        // A category change stops it until a unit is chosen again.
        choose("formulalist", "Speed");
        valueField()->setText("5");
        QVERIFY(rowsEmpty());
    }

    // Values of rows 1 to 10 copy on their value; names copy from row 10 on.
    void copyingRows() {
        choose("formulalist", "Length");
        choose("partlist", "Meters");
        QClipboard* clipboard = QApplication::clipboard();
        // The sentinel tells a click that copies nothing from one that copies the text already
        // there.
        clipboard->setText("sentinel");
        clickLabel("convert8");
        QCOMPARE(clipboard->text(), QString("12"));
        clipboard->setText("sentinel");
        clickLabel("description8");
        QCOMPARE(clipboard->text(), QString("sentinel"));
        clickLabel("description11");
        QCOMPARE(clipboard->text(), text("convert11"));
        clickLabel("description10");
        QCOMPARE(clipboard->text(), QString());  // row 10 is empty: the clipboard too
        clipboard->setText("sentinel");
        // Row 12 is past the rows whose values copy, so its value label must leave the sentinel
        // alone.
        clickLabel("convert12");
        QCOMPARE(clipboard->text(), QString("sentinel"));
        QCOMPARE(text("convert8"), QString("12"));
    }

    // A value too long for the table shows its start inside the table, and a click
    // still copies it whole.
    void longValuesShowTheirStart() {
        choose("formulalist", "Length");
        choose("partlist", "Inches");
        auto* miles = kit::find<QLabel>(window(), "convert4");
        // 12 / 63360 miles at full precision, a text wide enough to overrun its label.
        QCOMPARE(text("convert4"), QString("0.000189393939393939"));
        // Makes sure that the value really is too long; without this the edge checks below would
        // prove nothing about long texts.
        QVERIFY(!kit::textFits(miles));
        const QRect frame = kit::find<QWidget>(window(), "Rectangle1")->geometry();
        for (int r = 1; r <= 15; ++r)
            QVERIFY(kit::find<QLabel>(window(), QStringLiteral("convert%1").arg(r))
                        ->geometry()
                        .right() < frame.right());
        clickLabel("convert4");
        QCOMPARE(QApplication::clipboard()->text(), QString("0.000189393939393939"));
    }

    void hiddenPopup() {
        auto* popup = kit::find<QComboBox>(window(), "PopupMenu1");
        // For the indexes used here the pop-up's row number is itself the code. Index 1 converts
        // 12 inches to 1 foot like the list does, but marks no row bold.
        popup->setCurrentIndex(1);
        QCOMPARE(text("decision"), QString("1"));
        QCOMPARE(text("convert2"), QString("1"));
        QVERIFY(boldLabels().isEmpty());
        popup->setCurrentIndex(0);  // no block: the rows stay
        QCOMPARE(text("decision"), QString("0"));
        QCOMPARE(text("convert2"), QString("1"));
        // Row 57 is a table of fixed values and hides the field; row 62 converts the field's value
        // and must bring it back.
        popup->setCurrentIndex(57);
        QVERIFY(!valueField()->isVisibleTo(window()));
        QCOMPARE(text("convert6"), QString(".35"));
        popup->setCurrentIndex(62);
        QVERIFY(valueField()->isVisibleTo(window()));
        QCOMPARE(text("convert1"), QString("1.2e+1"));
    }

    // The edit menu always acts on the value field, hidden or not.
    void editMenu() {
        QClipboard* clipboard = QApplication::clipboard();
        tools::FieldEditMenu* menu = window()->editMenu();
        QVERIFY(menu);
        menu->choose("Cut");
        QCOMPARE(clipboard->text(), QString("12"));
        QCOMPARE(text("unitfield"), QString());
        // Paste takes the text as it is, with no check that it is a number; the conversion deals
        // with that later.
        clipboard->setText("not a number");
        menu->choose("Paste");
        QCOMPARE(text("unitfield"), QString("not a number"));
        choose("formulalist", "Constants & Data");
        QVERIFY(!valueField()->isVisibleTo(window()));
        // Clearing has to reach the field although the category has just hidden it.
        menu->choose("Clear Field");
        QCOMPARE(text("unitfield"), QString());
    }

    void closeWindowGivesAFreshWindow() {
        choose("formulalist", "Length");
        choose("partlist", "Feet");
        // Category, unit and value are all moved off their defaults, so that a reused window would
        // show in the checks below.
        valueField()->setText("3");
        // The handler returns false here and for About below, so the result does not tell whether
        // the window closed; kit::existing does.
        QVERIFY(!window()->runMenuHandler("FileCloseWindow"));
        QVERIFY(!kit::existing("mrunit"));
        // text() goes through window(), which opens a new converter here because the old one is
        // gone.
        QCOMPARE(text("unitfield"), QString("12"));
        QCOMPARE(text("decision"), QString());
        QVERIFY(rowsEmpty());
        QVERIFY(!window()->runMenuHandler("About"));
        QVERIFY(kit::existing("mrunit"));
    }
};

KELVARA_TEST_MAIN(TestUnitConverter)
#include "tst_unitconverter.moc"
