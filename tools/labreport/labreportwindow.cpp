/*
 * Builds the two-page form of the report and ties its fields to labreport::compute. The
 * constructor lists the controls, has kit::build make them, fills in the long texts and then binds
 * the handlers, which look the controls up by name when they run. Typing in an input, choosing a
 * count or pressing Calculate leads to maincalc(), which reads the fields, computes and writes the
 * results back as text. The fields hold the state between calculations, so a name used in a lookup
 * must match the one in the form.
 */
#include "tools/labreport/labreportwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <vector>

#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/labreport/labreportmodel.h"

KIT_REGISTER_WINDOW("labx", tools::LabReportWindow)

namespace tools {

namespace {

// Joins a stem and a row number counted from 1, so "dp" and 3 give "dp3". The form, the handlers
// and the calculation all reach the numbered fields through these names.
QString named(const char* stem, int k) {
    return QLatin1String(stem) + QString::number(k);
}

// Row 1 stands at 87, the rows below it 33 apart from 119 on.
int rowTop(int k) {
    // The last row, k = 10, comes out at 119 + 33 * 8 = 383. Its field is 22 high and ends at 405,
    // just above the averages' band at 417, so another row would run into that band.
    return k == 1 ? 87 : 119 + 33 * (k - 2);
}

const QColor kGrey(0xe6, 0xe6, 0xe6);
const QColor kEdge(0x99, 0x99, 0x99);

// The fields the edit menu covers, in the order they are listed.
QStringList editableFields() {
    // The standard deviation field is not in this list. The constructor adds it where the Return
    // key is bound, but the edit menu is given the list as it stands.
    QStringList names{QStringLiteral("actual1")};
    for (const char* stem : {"dp", "difference", "pe", "eff"})
        for (int k = 1; k <= labreport::kRows; ++k)
            names << named(stem, k);
    names << QStringLiteral("average1") << QStringLiteral("averagediff1")
          << QStringLiteral("averageerror1") << QStringLiteral("averagepercenteff1");
    return names;
}

const QString kIntro = QStringLiteral(
    "Lab Report is designed to take the tedium out of lab calculations. To begin,\r\r"
    "1) Select the number of data points you collected.\r"
    "2) Enter in the actual value that the result should be.\r\r"
    "As you type the value of your data points, (provided that live calculation is enabled) "
    "you will see the deviation (difference) from the actual value, percent efficiency and "
    "percent error (see equations below)");

const QString kDeviationHelp = QStringLiteral(
    "Standard Deviation is a way to tell how good your lab report calculations are.  The "
    "closer to zero, the better the experiment.\r\r"
    "To perform standard deviation:\r\r"
    "1) Calculate the difference of all points to the average. (Point1 - average,  Point2 - "
    "average,  Point3 - average, etc.)\r"
    "2) Square the differences.\r"
    "3) Divide the sum of the difference by the number of data points minus 1.\r"
    "4) Take the squareroot of that to get your standard deviation.");

}  // namespace

LabReportWindow::LabReportWindow() : kit::Window(QStringLiteral("labx")) {
    setWindowTitle(QStringLiteral("Lab Report"));
    // Resizing moves nothing: a smaller window scrolls its form.
    setFormSize(435, 595, true);
    setMinimumSize(64, 64);

    const QString sheet = kit::page(QStringLiteral("PagePanel1"), 0);
    const QString help = kit::page(QStringLiteral("PagePanel1"), 1);
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;

    // Collects descriptions; the controls themselves exist once kit::build has run. The order of
    // the entries matters because it also sets the focus order.
    std::vector<kit::Ctl> form;
    form.push_back(kit::pages("PagePanel1", -3, -1, 446, 560, 2));
    // Grey strips behind the column headings, the averages' headings and the standard deviation's
    // caption. Their y values follow those labels, so move both together.
    auto band = [&](const char* name, int x, int y) {
        form.push_back(kit::ctl(kit::Kind::Rect, name, x, y, 405, 24)
                           .background(kGrey)
                           .color(kEdge)
                           .in(sheet));
    };
    band("Rectangle1", 13, 53);
    band("Rectangle2", 13, 417);
    band("Rectangle3", 13, 482);
    auto line = [&](const char* name, int x, int y, int w, int h) {
        form.push_back(kit::ctl(kit::Kind::Line, name, x, y, w, h).color(kEdge).in(sheet));
    };
    // The first four lines frame the sheet from x 13 to 417 and from y 9 down to about 542. The
    // fifth runs below that frame, above the row of buttons.
    line("Line1", 13, 9, 404, 1);
    line("Line2", 13, 9, 1, 533);
    line("Line3", 417, 9, 1, 534);
    line("Line4", 13, 541, 404, 2);
    line("Line5", 2, 551, 431, 1);
    auto heading = [&](const char* name, int x, int y, int w, const char* text) {
        form.push_back(kit::label(name, x, y, w, 20, text).size(11).aligned(centre).in(sheet));
    };
    form.push_back(
        kit::label("StaticText1", 26, 22, 100, 20, "Number of Terms:").size(11).in(sheet));
    form.push_back(kit::label("StaticText2", 240, 22, 75, 20, "Actual Value:").size(11).in(sheet));
    heading("StaticText3", 26, 56, 77, "Data Points");
    heading("StaticText4", 127, 56, 76, "Deviation");
    heading("StaticText6", 226, 56, 78, "Percent Error");
    heading("StaticText5", 316, 56, 94, "Percent Efficient");
    heading("StaticText7", 26, 419, 72, "Average");
    heading("StaticText8", 127, 419, 72, "Average Diff");
    heading("StaticText9", 226, 419, 72, "Average Error");
    heading("StaticText10", 325, 419, 72, "Avg Per Eff");
    form.push_back(kit::label("StaticText12", 14, 482, 404, 20, "Standard Devitation")
                       .size(11)
                       .aligned(centre)
                       .in(sheet));
    // Focus order: the count, the results, the actual value, then the points.
    form.push_back(kit::popup("PopupMenu1", 135, 23, 79, 19, "Select").size(11).in(sheet));
    // The grey fill sets computed fields apart from the white ones meant for input.
    auto result = [&](const QString& name, int x, int y) {
        form.push_back(kit::field(name, x, y, 80, 22).size(12).background(kGrey).in(sheet));
    };
    // Runs row by row, so the focus passes through a row's deviation, error and efficiency before
    // it goes down to the next row.
    for (int k = 1; k <= labreport::kRows; ++k) {
        result(named("difference", k), 124, rowTop(k));
        result(named("pe", k), 224, rowTop(k));
        result(named("eff", k), 325, rowTop(k));
    }
    result(QStringLiteral("average1"), 24, 451);
    result(QStringLiteral("averagediff1"), 124, 451);
    result(QStringLiteral("averageerror1"), 224, 451);
    result(QStringLiteral("averagepercenteff1"), 325, 451);
    result(QStringLiteral("stddev"), 171, 513);
    form.push_back(
        kit::field("actual1", 325, 20, 80, 22, "1").size(11).background(Qt::white).in(sheet));
    // Only the first point starts with a value, 5, which goes with the preset actual value of 1.
    for (int k = 1; k <= labreport::kRows; ++k)
        form.push_back(kit::field(named("dp", k), 24, rowTop(k), 80, 22, k == 1 ? "5" : "")
                           .size(12)
                           .background(Qt::white)
                           .in(sheet));

    // This label and two more below are made without text. Their longer contents are set by name
    // after the build.
    form.push_back(kit::label("StaticText11", 15, 17, 409, 119).size(11).in(help));
    form.push_back(kit::canvas("Canvas1", 22, 144, 189, 100).pic("efficiency").in(help));
    form.push_back(kit::canvas("Canvas2", 212, 144, 189, 100).pic("percenterror2").in(help));
    form.push_back(kit::label("StaticText13", 24, 248, 176, 20, "Percent Efficiency")
                       .size(12)
                       .aligned(centre)
                       .in(help));
    form.push_back(kit::label("StaticText14", 212, 248, 185, 20, "Percent Error")
                       .size(12)
                       .aligned(centre)
                       .in(help));
    form.push_back(kit::label("StaticText15", 20, 291, 404, 138).size(11).in(help));
    form.push_back(kit::label("StaticText16", 24, 463, 130, 20, "SD =").size(12).in(help));
    form.push_back(kit::label("StaticText17", 58, 449, 36, 47, "√").size(36).in(help));
    form.push_back(kit::label("StaticText18", 97, 455, 320, 15,
                              "(Point1 - Average)² + (Point2 - Average)² ... and so on")
                       .size(11)
                       .in(help));
    form.push_back(
        kit::label("StaticText19", 90, 474, 310, 20, "n - 1").size(11).aligned(centre).in(help));
    form.push_back(kit::label("StaticText20", 21, 508, 217, 33).size(11).in(help));
    form.push_back(kit::button("PushButton4", 283, 524, 134, 20, "Go Back").size(12).in(help));

    // The check box and the three buttons belong to no page, so they stay in place whichever page
    // is in front. That is why the "?" button can also lead back from the help page.
    form.push_back(
        kit::check("CheckBox1", 13, 564, 158, 22, "Enable live calculation").size(12).checked());
    form.push_back(kit::button("PushButton3", 171, 564, 105, 20, "Clear Entries").size(12));
    form.push_back(kit::button("PushButton1", 283, 564, 95, 20, "Calculate").size(12));
    form.push_back(kit::button("PushButton2", 384, 564, 33, 20, "?").size(12));
    // From here on the controls can be found by name; a lookup placed above this call would have
    // nothing to find.
    kit::build(content(), form);

    kit::setText(this, "StaticText11", kIntro);
    kit::setText(this, "StaticText15", kDeviationHelp);
    kit::setText(
        this, "StaticText20",
        QStringLiteral("Where n = number of data points\rAverage = average of all data points"));
    // The cast gives null if the object is not a kit::Shape, in which case the line keeps its
    // default direction.
    if (auto* rule = qobject_cast<kit::Shape*>(kit::findObject(this, QStringLiteral("Line4"))))
        rule->setRising(true);
    kit::find<QPushButton>(this, "PushButton1")->setDefault(true);

    // The count's rows; "Select" stays chosen.
    kit::find<QComboBox>(this, "PopupMenu1")
        ->addItems({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});

    // Handlers are bound after the presets, so opening calculates nothing.
    kit::onAction(this, "PushButton2", [this] {
        // Works as a switch: from the help page (index 1) back to the sheet (index 0), otherwise
        // on to the help page. "Go Back" sets index 0 outright.
        auto* pages = kit::find<QStackedWidget>(this, "PagePanel1");
        pages->setCurrentIndex(pages->currentIndex() == 1 ? 0 : 1);
    });
    kit::onAction(this, "PushButton4",
                  [this] { kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(0); });
    kit::onAction(this, "PushButton1", [this] { maincalc(); });
    kit::onAction(this, "PushButton3", [this] { clearEntries(); });
    kit::onChange(this, "PopupMenu1", [this] { countChosen(); });
    kit::onTextChange(this, "actual1", [this] { liveChange(); });
    for (int k = 1; k <= labreport::kRows; ++k)
        kit::onTextChange(this, named("dp", k), [this] { liveChange(); });
    // Return in any field calculates, as the default button does in a dialog.
    const QStringList fields = editableFields() << QStringLiteral("stddev");
    // Return goes through the Calculate button instead of calling maincalc() directly, so both
    // take the same path whatever the button is bound to.
    for (const QString& name : fields)
        connect(kit::find<QLineEdit>(this, name), &QLineEdit::returnPressed, this,
                [this] { kit::press(this, QStringLiteral("PushButton1")); });

    // The menu is given field names, so it is made after the fields it covers.
    menu_ = new FieldEditMenu(this, editableFields());

    // Close Window hides the window; everything in it stays.
    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        hide();
        return false;
    });
}

void LabReportWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Each time the window becomes active the focus moves to the first data point, whichever field had
// it before. The event then goes on to the base class, which still has to handle it.
bool LabReportWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        kit::find<QLineEdit>(this, "dp1")->setFocus();
    return kit::Window::event(e);
}

// Shared by the actual value and all data points. With the box unticked, typing changes no result
// until Calculate or Return is pressed, or another count is chosen.
void LabReportWindow::liveChange() {
    if (kit::find<QCheckBox>(this, "CheckBox1")->isChecked())
        maincalc();
}

void LabReportWindow::countChosen() {
    // The "Select" entry has index 0 and the counts follow in order, so the index is itself the
    // count: the entry "3" has index 3.
    const int n = kit::find<QComboBox>(this, "PopupMenu1")->currentIndex();
    if (n >= 1 && n <= labreport::kRows) {
        // With n = 3, dp1 to dp3 are enabled and keep their text, while dp4 to dp10 are disabled
        // and emptied. Raising the count later enables the fields again but does not bring the old
        // values back.
        for (int k = 1; k <= labreport::kRows; ++k) {
            auto* field = kit::find<QLineEdit>(this, named("dp", k));
            if (k <= n) {
                field->setEnabled(true);
            } else {
                field->setEnabled(false);
                field->setText(QString());
            }
        }
    }
    // Runs whether or not live calculation is ticked. Going back to "Select" leaves the fields as
    // they are and ends in maincalc()'s message.
    maincalc();
}

// Empties the points and the results but leaves the actual value, the chosen count and the enabled
// state of the rows alone.
void LabReportWindow::clearEntries() {
    QStringList names;
    // The points come first in the list. If clearing one sets off a live calculation, the results
    // it writes are emptied afterwards; with the opposite order they could remain on show.
    for (const char* stem : {"dp", "difference", "pe", "eff"})
        for (int k = 1; k <= labreport::kRows; ++k)
            names << named(stem, k);
    names << QStringLiteral("average1") << QStringLiteral("averagediff1")
          << QStringLiteral("averageerror1") << QStringLiteral("averagepercenteff1")
          << QStringLiteral("stddev");
    for (const QString& name : names)
        kit::setText(this, name, QString());
}

// Works from the texts on the form each time, so it can be called at any moment after construction
// and depends on no earlier calculation.
void LabReportWindow::maincalc() {
    // The message does not end the calculation. With no count chosen the rows still get their own
    // figures, and the average is 0 because compute() averages nothing for a count outside 1 to
    // 10.
    if (kit::find<QComboBox>(this, "PopupMenu1")->currentIndex() < 1)
        kit::message(
            QStringLiteral("You must select the number of data points from the popup menu above"),
            this);
    std::array<double, labreport::kRows> d{};
    // Field names count from 1 and the array from 0, hence k - 1. All ten fields are read, also
    // the disabled ones; the count decides how many enter the average.
    for (int k = 1; k <= labreport::kRows; ++k)
        d[static_cast<size_t>(k - 1)] = kit::val(kit::text(this, named("dp", k)));
    const int n = kit::find<QComboBox>(this, "PopupMenu1")->currentIndex();
    const double a = kit::val(kit::text(this, "actual1"));
    // For a count of 2, an actual value of 4 and points 5 and 3, the average is 4, its deviation
    // 0, its efficiency 100 and the standard deviation sqrt(2 / 1), about 1.41.
    const labreport::Results r = labreport::compute(n, a, d);
    // The constructor binds text handlers to the actual value and the points only, so writing
    // results does not start another calculation. A handler on a result field would change that.
    for (int k = 1; k <= labreport::kRows; ++k)
        kit::setText(this, named("difference", k),
                     kit::str(r.deviation[static_cast<size_t>(k - 1)]));
    for (int k = 1; k <= labreport::kRows; ++k)
        kit::setText(this, named("pe", k), kit::str(r.percentError[static_cast<size_t>(k - 1)]));
    for (int k = 1; k <= labreport::kRows; ++k)
        kit::setText(this, named("eff", k), kit::str(r.efficiency[static_cast<size_t>(k - 1)]));
    kit::setText(this, "average1", kit::str(r.average));
    kit::setText(this, "averagediff1", kit::str(r.averageDeviation));
    kit::setText(this, "averageerror1", kit::str(r.averageError));
    kit::setText(this, "averagepercenteff1", kit::str(r.averageEfficiency));
    kit::setText(this, "stddev", kit::str(r.standardDeviation));
}

}  // namespace tools
