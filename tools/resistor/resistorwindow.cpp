/*
 * Builds the calculator form and keeps its drawing and read-outs in step with the pop-ups. A
 * pop-up change stores the chosen row as text in a field outside the visible form; state() then
 * gathers the field texts, the resistor functions compute on that copy, and setResults() writes
 * the results back. Band and tolerance changes compute in ohms and then rescale, while a prefix
 * change does both at once and rewrites the unit labels. The constructor must create the controls
 * before looking them up, and runs the handlers once to give the fields their first values.
 */
#include "tools/resistor/resistorwindow.h"

#include <QComboBox>
#include <QLineEdit>

#include <iterator>

#include "app/commands.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "tools/calculator/fieldmenu.h"

KIT_REGISTER_WINDOW("resistorcalc", tools::ResistorWindow)

namespace tools {
namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kLead(0xaa, 0xaa, 0xaa);
const QColor kBody(0xee, 0xee, 0xee);
const QColor kIdealBack(0xe5, 0xe5, 0xe5);
const QString kOhm = QStringLiteral("\u03A9");

// Ties one digit band's four controls together by name, so bandChanged() can serve the three bands
// with a plain index from 0 to 2.
struct Band {
    const char* popup;
    const char* digit;    // the hidden digit index
    const char* display;  // the digit in the formula line
    const char* stripe;
};
constexpr Band kBands[3] = {
    {"popupmenu1", "statictext555", "display1text", "band1"},
    {"PopupMenu2", "statictext556", "display2text", "band2"},
    {"PopupMenu3", "statictext557", "display3text", "band3"},
};

QString name(const char* n) {
    return QString::fromLatin1(n);
}

kit::Ctl shape(kit::Kind kind, const char* n, int x, int y, int w, int h, const QColor& fill) {
    return kit::ctl(kind, name(n), x, y, w, h).color(kBlack).background(fill);
}

kit::Ctl text(const char* n, int x, int y, int w, const QString& t, int points = 12) {
    return kit::label(name(n), x, y, w, 20, t).size(points).color(kBlack);
}

kit::Ctl result(const char* n, int x, int y, const QColor& back) {
    return kit::field(name(n), x, y, 90, 22).size(12).color(kBlack).background(back);
}

// Kept beyond the window's right edge: state, never seen.
kit::Ctl stateField(const char* n, int x, int y, int w, int h) {
    return kit::field(name(n), x, y, w, h).size(12);
}

void paint(QWidget* w, const QString& stripe, const QColor& colour) {
    if (auto* shape = qobject_cast<kit::Shape*>(kit::find<QWidget>(w, stripe)))
        shape->setFillColor(colour);
}

}  // namespace

ResistorWindow::ResistorWindow() : kit::Window(QStringLiteral("resistorcalc")) {
    setWindowTitle(QStringLiteral("Resistor Color Code Calculator"));
    setFormSize(340, 346);
    setPlacement(Placement::OverFront);

    const auto right = int(Qt::AlignRight | Qt::AlignVCenter);
    kit::build(content(),
               {
                   // The drawn resistor: leads, body and the four stripes on it.
                   shape(kit::Kind::Rect, "Rectangle2", 92, 33, 30, 4, kLead),
                   shape(kit::Kind::Rect, "Rectangle1", 121, 21, 79, 28, kBody),
                   shape(kit::Kind::Rect, "band1", 135, 21, 10, 28, kWhite).in("Rectangle1"),
                   shape(kit::Kind::Rect, "band2", 148, 21, 10, 28, kWhite).in("Rectangle1"),
                   shape(kit::Kind::Rect, "band3", 162, 21, 10, 28, kWhite).in("Rectangle1"),
                   shape(kit::Kind::Rect, "band4", 176, 21, 10, 28, kWhite).in("Rectangle1"),
                   shape(kit::Kind::Rect, "Rectangle3", 199, 33, 30, 4, kLead),

                   // ((d1 x 10) + d2) x 10^d3
                   text("StaticText18", 101, 79, 10, "("),
                   text("StaticText10", 106, 79, 10, "("),
                   text("display1text", 109, 79, 12, "0").aligned(right),
                   text("StaticText14", 126, 79, 12, "x"),
                   text("StaticText15", 138, 79, 16, "10"),
                   text("StaticText16", 156, 79, 10, ")"),
                   text("StaticText17", 165, 79, 12, "+"),
                   text("display2text", 177, 79, 10, "0", 11).aligned(right),
                   text("StaticText19", 190, 79, 10, ")"),
                   text("StaticText20", 199, 79, 31, "x 10", 11),
                   text("display3text", 224, 73, 100, "0", 10),

                   text("StaticText7", 20, 105, 64, "First Band:"),
                   kit::popup("popupmenu1", 20, 128, 98, 17).size(12),
                   text("StaticText8", 20, 163, 85, "Second Band:"),
                   kit::popup("PopupMenu2", 20, 186, 98, 17).size(12),
                   text("StaticText9", 20, 222, 76, "Third Band:"),
                   kit::popup("PopupMenu3", 20, 245, 98, 17).size(12),
                   text("StaticText11", 20, 281, 76, "Tolerance:"),
                   kit::popup("PopupMenu4", 20, 304, 98, 17).size(12),
                   text("StaticText12", 210, 163, 76, "Prefix:"),
                   kit::popup("PopupMenu5", 210, 186, 90, 17).size(12),

                   text("StaticText6", 164, 231, 40, "High:"),
                   result("high20", 210, 229, kWhite),
                   text("StaticText1", 307, 230, 24, kOhm),
                   text("StaticText4", 164, 267, 40, "Ideal:"),
                   result("ideal", 210, 265, kIdealBack),
                   text("StaticText2", 307, 265, 24, kOhm),
                   text("StaticText5", 164, 300, 40, "Low:"),
                   result("low20", 210, 298, kWhite),
                   text("StaticText3", 307, 299, 24, kOhm),

                   stateField("statictext555", 366, 21, 20, 20),
                   stateField("statictext556", 410, 21, 20, 20),
                   stateField("statictext557", 454, 21, 20, 20),
                   stateField("statictext558", 423, 70, 43, 18),
                   stateField("convert", 414, 93, 80, 22),
               });

    // Without a focus policy these fields can't be reached by Tab or click, so nobody types over
    // an index the handlers rely on.
    for (const char* f :
         {"statictext555", "statictext556", "statictext557", "statictext558", "convert"})
        kit::find<QLineEdit>(this, name(f))->setFocusPolicy(Qt::NoFocus);

    const char* const order[] = {"low20",      "ideal",      "high20",     "popupmenu1",
                                 "PopupMenu2", "PopupMenu3", "PopupMenu4", "PopupMenu5"};
    // setTabOrder() links one pair at a time, so the loop starts at 1 and joins each control to
    // the one before it: low20 to ideal, ideal to high20, and on to PopupMenu5.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(kit::find<QWidget>(this, name(order[i - 1])),
                    kit::find<QWidget>(this, name(order[i])));

    // The pop-ups' rows, then their handlers.
    for (const Band& b : kBands)
        kit::find<QComboBox>(this, name(b.popup))->addItems(resistor::bandRows());
    kit::find<QComboBox>(this, QStringLiteral("PopupMenu4"))->addItems(resistor::toleranceRows());
    kit::find<QComboBox>(this, QStringLiteral("PopupMenu5"))->addItems(resistor::prefixRows());
    // band is captured by value because the handler runs long after this loop variable is gone.
    for (int band = 0; band < 3; ++band)
        kit::onChange(this, name(kBands[band].popup), [this, band] { bandChanged(band); });
    kit::onChange(this, QStringLiteral("PopupMenu4"), [this] { toleranceChanged(); });
    kit::onChange(this, QStringLiteral("PopupMenu5"), [this] { prefixChanged(); });

    // Row 0 of every pop-up, each with its Change: the bands black with digit "0",
    // tolerance "None" and prefix ohms, so results and unit labels always agree.
    for (int band = 0; band < 3; ++band) {
        // A QComboBox signals no change when the row is already current, and filling an empty one
        // selects row 0, so the handler is called by hand.
        kit::find<QComboBox>(this, name(kBands[band].popup))->setCurrentIndex(0);
        bandChanged(band);
    }
    kit::find<QComboBox>(this, QStringLiteral("PopupMenu4"))->setCurrentIndex(0);
    toleranceChanged();
    kit::find<QComboBox>(this, QStringLiteral("PopupMenu5"))->setCurrentIndex(0);
    // Comes last because prefixChange() refuses to compute unless a tolerance index is already
    // stored.
    prefixChanged();

    menu_ = new FieldEditMenu(
        this, {QStringLiteral("high20"), QStringLiteral("ideal"), QStringLiteral("low20")});

    // The handler copies both pointers, and they stay valid: how points to a function and window
    // to a string literal, which lives as long as the program.
    auto opens = [this](const char* item, void (*how)(const QString&), const char* window) {
        bindMenu(name(item), [how, window] {
            how(name(window));
            return false;
        });
    };
    opens("FeaturesMotionAnalysis", app::makeVisible, "motionanalysis");
    opens("FeaturesProjectileSimulator", app::showWindow, "trajectory");
    opens("FeaturesUnitConverter", app::showWindow, "mrunit");
    opens("Featurescircuit", app::showWindow, "splash");
    opens("ApplePreferences", app::makeVisible, "preferences");
    opens("About", app::showWindow, "aboutwindow");
    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
    bindMenu(QStringLiteral("FeaturesFormulaIndex"), [] { return false; });

    // Opens centred over the window in front now (placed once shown, when the frame
    // around it is known).
    if (QWidget* front = kit::frontWindow(); front && front != this && front->isVisible())
        over_ = front;
}

// Shifts the window by the distance between the two centres. With the front window centred at
// (600, 400) and this one at (300, 300), it moves 300 right and 100 down. geometry() leaves out
// the frame and pos() includes it, but a difference applies to both alike. over_ is a QPointer, so
// it reads null if that window has been destroyed in the meantime, and this one then stays put.
void ResistorWindow::open() {
    if (over_)
        move(pos() + (over_->geometry().center() - geometry().center()));
}

void ResistorWindow::enableMenuItems() {
    for (const char* item : {"HelpHelp", "About", "InternetVisittheWebsite", "FileCloseWindow",
                             "colorbandcal", "Featurescircuit", "FeaturesProjectileSimulator",
                             "FeaturesUnitConverter", "FeaturesMotionAnalysis"})
        kit::enableMenuItem(name(item));
}

// Returns a snapshot: changing it does not touch the controls until it is passed to setResults().
resistor::State ResistorWindow::state() const {
    resistor::State s;
    s.digit1 = kit::text(this, QStringLiteral("statictext555"));
    s.digit2 = kit::text(this, QStringLiteral("statictext556"));
    s.digit3 = kit::text(this, QStringLiteral("statictext557"));
    s.tolerance = kit::text(this, QStringLiteral("statictext558"));
    s.prefix = kit::text(this, QStringLiteral("convert"));
    s.ideal = kit::text(this, QStringLiteral("ideal"));
    s.high = kit::text(this, QStringLiteral("high20"));
    s.low = kit::text(this, QStringLiteral("low20"));
    return s;
}

// Writes back the three results and ignores the digits and indices in s, so a step can't alter the
// user's choices.
void ResistorWindow::setResults(const resistor::State& s) {
    kit::setText(this, QStringLiteral("ideal"), s.ideal);
    kit::setText(this, QStringLiteral("high20"), s.high);
    kit::setText(this, QStringLiteral("low20"), s.low);
}

// Runs after a digit pop-up changes. The digit goes into its field first, because state() reads
// the fields and not the pop-ups.
void ResistorWindow::bandChanged(int band) {
    const Band& b = kBands[band];
    const QString index =
        QString::number(kit::find<QComboBox>(this, name(b.popup))->currentIndex());
    kit::setText(this, name(b.digit), index);
    kit::setText(this, name(b.display), index);
    resistor::State s = state();
    if (resistor::toleranceStep(s))
        setResults(s);
    if (auto colour = resistor::bandColour(kit::text(this, name(b.digit))))
        paint(this, name(b.stripe), *colour);
    // The state is read again so that the rescaling starts from the ohm values just written.
    // Digits 4, 7, 2 with prefix 1 put 4700 in the field first and end with 4.7.
    s = state();
    resistor::prefixStep(s);
    // prefixStep() reports nothing, so unitLabel() serves as the test that the prefix index was
    // one it handles.
    if (resistor::unitLabel(s.prefix))
        setResults(s);
}

// Follows the same order as bandChanged(): store the index, recompute in ohms, then rescale. The
// unit labels are not touched, since the prefix has not changed.
void ResistorWindow::toleranceChanged() {
    const int row = kit::find<QComboBox>(this, QStringLiteral("PopupMenu4"))->currentIndex();
    kit::setText(this, QStringLiteral("statictext558"), QString::number(row));
    resistor::State s = state();
    if (auto colour = resistor::toleranceColour(s.tolerance))
        paint(this, QStringLiteral("band4"), *colour);
    if (resistor::toleranceStep(s))
        setResults(s);
    s = state();
    resistor::prefixStep(s);
    if (resistor::unitLabel(s.prefix))
        setResults(s);
}

// Recomputes from the digits and not from the shown results, which are already in the earlier
// unit: going from prefix 1 to 2, 4700 ohms becomes 0.0047 and not 4.7 / 1000000.
void ResistorWindow::prefixChanged() {
    const int row = kit::find<QComboBox>(this, QStringLiteral("PopupMenu5"))->currentIndex();
    kit::setText(this, QStringLiteral("convert"), QString::number(row));
    resistor::State s = state();
    if (!resistor::prefixChange(s))
        return;
    setResults(s);
    // The optional holds a value here: prefixChange() returned true, which requires a prefix index
    // of 0, 1 or 2, and unitLabel() has a label for those.
    const QString label = *resistor::unitLabel(s.prefix);
    for (const char* l : {"StaticText1", "StaticText2", "StaticText3"})
        kit::setText(this, name(l), label);
}

}  // namespace tools
