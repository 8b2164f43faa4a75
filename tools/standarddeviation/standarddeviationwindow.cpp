/*
 * Lets the user pick how many of eight fields take part and shows the standard deviation of their
 * numbers. Choosing from the pop-up stores the row index in a hidden field, enables that many
 * value fields and empties the rest. Editing a value or toggling the check box gathers the eight
 * fields and the stored index, passes them to the model and writes the result. The hidden field is
 * thus what links the two paths.
 */
#include "tools/standarddeviation/standarddeviationwindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/calculator/fieldmenu.h"
#include "tools/standarddeviation/standarddeviationmodel.h"

KIT_REGISTER_WINDOW("standarddeviation", tools::StandardDeviationWindow)

namespace tools {

namespace {

// Field names count from 1 to 8, while the array given to the model counts from 0.
QString valueField(int i) {
    return QStringLiteral("EditField%1").arg(i);
}
// Meant for 1 to 8, the labels beside the values; StaticText88 and StaticText99 are captions that
// the enabling loop never touches.
QString valueLabel(int i) {
    return QStringLiteral("StaticText%1").arg(i);
}

}  // namespace

StandardDeviationWindow::StandardDeviationWindow()
    : kit::Window(QStringLiteral("standarddeviation")) {
    setWindowTitle(QStringLiteral("Standard Deviation"));
    setFormSize(334, 345);

    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    // Created in tab order: down the left column of values, down the right one,
    // then the pop-up, the result and the check box.
    kit::build(content(),
               {
                   kit::field("EditField1", 67, 84, 80, 22).size(12).disabled(),
                   kit::field("EditField2", 67, 118, 80, 22).size(12).disabled(),
                   kit::field("EditField3", 67, 152, 80, 22).size(12).disabled(),
                   kit::field("EditField4", 67, 186, 80, 22).size(12).disabled(),
                   kit::field("EditField5", 182, 84, 80, 22).size(12).disabled(),
                   kit::field("EditField6", 182, 118, 80, 22).size(12).disabled(),
                   kit::field("EditField7", 182, 152, 80, 22).size(12).disabled(),
                   kit::field("EditField8", 182, 186, 80, 22).size(12).disabled(),
                   kit::popup("PopupMenu1", 126, 38, 80, 20).size(12),
                   kit::label("StaticText99", 107, 8, 118, 20, "Number of Terms:")
                       .size(12)
                       .aligned(centre),
                   kit::field("result", 121, 293, 80, 22).size(12),
                   kit::label("StaticText88", 104, 263, 118, 20, "Standard Devitation")
                       .size(12)
                       .aligned(centre),
                   kit::label("StaticText1", 42, 86, 18, 20, "1:").size(12).aligned(right),
                   kit::label("StaticText2", 42, 120, 18, 20, "2:").size(12).aligned(right),
                   kit::label("StaticText3", 42, 154, 18, 20, "3:").size(12).aligned(right),
                   kit::label("StaticText4", 42, 188, 18, 20, "4:").size(12).aligned(right),
                   kit::label("StaticText5", 158, 86, 18, 20, "5:").size(12).aligned(right),
                   kit::label("StaticText6", 158, 120, 18, 20, "6:").size(12).aligned(right),
                   kit::label("StaticText7", 158, 154, 18, 20, "7:").size(12).aligned(right),
                   kit::label("StaticText8", 158, 188, 18, 20, "8:").size(12).aligned(right),
                   kit::field("termnumber", 218, 37, 32, 21).size(12).hidden(),
                   kit::check("scientific", 97, 230, 130, 20, "Scientific Notation").size(12),
               });

    auto* popup = kit::find<QComboBox>(this, "PopupMenu1");
    popup->addItems({"1", "2", "3", "4", "5", "6", "7", "8"});
    // The window opens with one term chosen, so it can be used at once.
    popup->setCurrentIndex(0);
    // Called directly because the pop-up's handler is not connected yet. Without it the hidden
    // index would stay unset and all eight value fields disabled.
    termsChosen();

    // Connected after the first termsChosen(), so the texts set during construction do not start a
    // computation.
    for (int i = 1; i <= 8; ++i)
        kit::onTextChange(this, valueField(i), [this] { standard(); });
    kit::onChange(this, "PopupMenu1", [this] { termsChosen(); });
    kit::onAction(this, "scientific", [this] { standard(); });

    // The list holds the eight value fields and the result, but not the hidden termnumber.
    QStringList covered;
    for (int i = 1; i <= 8; ++i)
        covered << valueField(i);
    covered << QStringLiteral("result");
    menu_ = new FieldEditMenu(this, covered);

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void StandardDeviationWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

void StandardDeviationWindow::termsChosen() {
    // The index is -1 when no row is selected; returning then leaves the stored index and the
    // fields as they were.
    const int index = kit::find<QComboBox>(this, "PopupMenu1")->currentIndex();
    if (index < 0 || index > 7)
        return;
    // The count is recorded first, so that the recomputations raised by emptying
    // the fields below already use it.
    kit::setText(this, "termnumber", QString::number(index));
    // The stored text is the zero-based index, not the count: row "3" stores "2", and k = 3
    // enables fields 1 to 3.
    const int k = index + 1;
    for (int i = 1; i <= 8; ++i)
        kit::find<QLineEdit>(this, valueField(i))->setEnabled(i <= k);
    for (int i = 1; i <= 8; ++i)
        kit::find<QWidget>(this, valueLabel(i))->setEnabled(i <= k);
    // Starts just past the enabled fields, so their values survive. Going from 5 terms to 3 keeps
    // fields 1 to 3 and empties 4 and 5; with 8 terms the loop does not run.
    for (int i = k + 1; i <= 8; ++i)
        kit::setText(this, valueField(i), QString());
}

void StandardDeviationWindow::standard() {
    std::array<double, 8> x{};
    // All eight fields are read whatever the count, since the model leaves entries past the chosen
    // terms out of both the mean and the sum.
    for (int i = 1; i <= 8; ++i)
        x[static_cast<size_t>(i - 1)] = kit::val(kit::text(this, valueField(i)));
    // The index comes from the hidden field rather than the pop-up, so a recomputation raised
    // inside termsChosen() sees what was stored there.
    const double sigma = stddev::standard(x, kit::text(this, "termnumber"));
    // The check box affects only the text; sigma is computed the same way in either form.
    const bool scientific = kit::find<QCheckBox>(this, "scientific")->isChecked();
    kit::setText(this, "result", stddev::resultText(sigma, scientific));
}

}  // namespace tools
