/*
 * Builds the simulator's window from kit controls and carries texts between those controls and the
 * fbd functions, which do the physics. The controls themselves hold the state: the chosen type is
 * the text of the hidden field fbdtype, and a calculation reads the Conditions fields afresh, so
 * only memory outlives a calculation outside the form. Choosing an icon sets the type, relabels
 * and enables the rows and turns the diagram page. From then on a solver's result comes back
 * through apply(), and a full analysis through maincalc(). Controls are found by name, so the
 * names in the tables here must agree with those the model exports.
 */
#include "tools/fbdsim/fbdwindow.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/defaultbutton.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/calculator/fieldmenu.h"

KIT_REGISTER_WINDOW("fbdsim", tools::FreeBodyWindow)

namespace tools {

namespace {

using kit::Kind;

// The captions contain µ and º, which are multi-byte in UTF-8, so literals pass through this
// decoder before they reach a control.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

// The three states of a type's bar: not chosen, under the pointer, and chosen.
const QColor kResting(240, 240, 240);
const QColor kHover(160, 160, 160);
const QColor kChosen(70, 70, 70);

// The icon strip, left to right: diagram type = place.
struct Icon {
    const char* canvas;
    int left;
    int width;
    const char* picture;
    const char* title;
};
// The index plus one is the type number, whatever the canvas name says: Canvas7 stands second and
// so selects type 2. The order must match kDiagrams and the type numbers that fbd::rowEnabled and
// the analysis expect.
const Icon kIcons[8] = {
    {"Canvas1", 79, 70, "flat1", "Mass being dragged by Rope"},
    {"Canvas7", 162, 70, "downhill1", "Mass sliding down a ramp"},
    {"Canvas2", 245, 70, "tensiondownhill1", "Mass being pulled down a ramp"},
    {"Canvas6", 328, 71, "tensionuphill1", "Mass being dragged up a ramp"},
    {"Canvas3", 412, 71, "dualmassdown1", "Dual Mass system; sliding downward"},
    {"Canvas4", 495, 70, "dualmassup1", "Dual Mass system; sliding upwards"},
    {"Canvas8", 578, 71, "atwoodicon1", "An Atwood Machine"},
    {"Canvas5", 662, 71, "hangingpicture1", "Mass hanging on two tensions"},
};

// The diagram pages, one per type.
struct Diagram {
    const char* canvas;
    int x, y, w, h;
    const char* picture;
};
// Entry p goes on page p of PagePanel1 and belongs to type p + 1. The canvas names do not follow
// that order: type 3 is Canvas16 and type 4 is Canvas15.
const Diagram kDiagrams[8] = {
    {"Canvas13", 311, 169, 220, 221, "flatimage1"},
    {"Canvas14", 301, 173, 248, 233, "slidedown1"},
    {"Canvas16", 261, 166, 331, 227, "tpulldowngraphic1"},
    {"Canvas15", 269, 138, 314, 311, "tupramp1"},
    {"Canvas17", 259, 144, 340, 287, "dualmassdowndowngraphic1111"},
    {"Canvas18", 261, 144, 332, 281, "dualmassdowngraphic1"},
    {"Canvas20", 270, 183, 317, 204, "atwoodgraphic1"},
    {"Canvas19", 263, 141, 326, 284, "picturehanginggraphic1"},
};

// The Conditions rows in field order: their controls as the rows are enabled.
const QStringList kRowControls[fbd::FieldCount] = {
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

// Place, background and starting text of one Conditions field; the height is the same for all of
// them and is given where the form is built.
struct FieldRow {
    const char* name;
    int x, y, w;
    QColor back;
    const char* text;
};
// White marks a quantity with a solve-for radio in its row; yellow marks one that can only be
// typed, whose row has a plain label instead. Acceleration has its own grey, as its radio runs the
// whole analysis.
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kYellow(0xff, 0xfd, 0xd2);
// The names must equal those in fbd::kFieldNames, since later lookups go through that list. A new
// fbd::Field needs a row here and in kRowControls: the array size follows FieldCount, so a
// forgotten row would compile and leave a null name.
const FieldRow kFields[fbd::FieldCount] = {
    {"mass1", 111, 148, 75, kWhite, ""},
    {"height1", 131, 178, 55, kYellow, ""},
    {"mass2", 111, 208, 75, kWhite, ""},
    {"height2", 131, 238, 55, kYellow, ""},
    {"tension", 111, 268, 75, kWhite, ""},
    {"tangle", 131, 296, 55, kWhite, ""},
    {"angle", 111, 325, 75, kWhite, ""},
    {"bheight", 131, 354, 55, kYellow, ""},
    {"initialvelocity", 111, 382, 75, kYellow, "0"},
    {"staticfriction", 111, 409, 75, kYellow, ""},
    {"kineticfriction", 111, 439, 75, kWhite, "0"},
    {"acceleration", 111, 470, 75, QColor(0xe6, 0xe6, 0xe6), ""},
};

// The cast gives null when the named object is absent or is not a Shape, and the call then changes
// nothing.
void fill(QWidget* w, const QString& name, const QColor& c) {
    if (auto* shape = qobject_cast<kit::Shape*>(kit::findObject(w, name)))
        shape->setFillColor(c);
}

// Gives for example Rectangle3 for type 3. The constructor names the bars with the same function,
// so fill() finds them again.
QString bar(int type) {
    return QStringLiteral("Rectangle") + QString::number(type);
}

}  // namespace

// Describes the whole form as a list first, lets kit::build create the controls, and only then
// looks them up to attach handlers. Code that uses kit::find has to stay below the build call.
FreeBodyWindow::FreeBodyWindow() : kit::Window(QStringLiteral("fbdsim")) {
    setWindowTitle(QStringLiteral("Basic Free Body Diagram Simulator"));
    setFormSize(832, 527, true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    std::vector<kit::Ctl> form;
    form.push_back(
        kit::label(u("description"), 80, 7, 653, 17, u("Select a Free Body Diagram Type"))
            .aligned(Qt::AlignCenter)
            .color(QColor(0x4c, 0x4c, 0x4c))
            .size(12));
    for (const Icon& i : kIcons)
        form.push_back(kit::canvas(u(i.canvas), i.left, 33, i.width, 55).pic(u(i.picture)));
    // The bars lie over the icons' lower edge.
    for (int t = 1; t <= 8; ++t) {
        const Icon& i = kIcons[t - 1];
        // Icons reach from 33 down to 88 and bars from 85 to 93, so the two overlap by three
        // pixels.
        form.push_back(kit::ctl(Kind::Rect, bar(t), i.left, 85, i.width, 8)
                           .background(kResting)
                           .color(Qt::black));
    }

    // The Conditions panel.
    form.push_back(kit::group(u("GroupBox1"), 19, 109, 214, 396));
    form.push_back(kit::label(u("StaticText6"), 22, 116, 209, 20, u("Conditions"))
                       .aligned(Qt::AlignCenter)
                       .boldFont()
                       .size(11));
    struct Radio {
        const char* name;
        const char* caption;
        int x, y;
        const char* help;
    };
    for (const Radio& r :
         {Radio{"rmass1", "Mass 1:", 34, 150, "Mass in Kg / Distance in meters"},
          Radio{"rmass2", "Mass 2:", 34, 209, "Mass in kilograms"},
          Radio{"rtension", "Tension:", 34, 269, ""}, Radio{"rtangle", "T-Angle:", 55, 297, ""},
          Radio{"rangle", "Angle:", 34, 327, ""}, Radio{"ruk", "µk:", 34, 441, ""},
          Radio{"raccel", "Accel.:", 34, 472, ""}})
        form.push_back(
            kit::radio(u(r.name), r.x, r.y, 68, 19, u(r.caption)).size(11).tip(u(r.help)));
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    // Shared by the row captions, the unit labels and the small arrow canvases further down, which
    // leave the text empty.
    struct Text {
        const char* name;
        const char* text;
        int x, y, w, h;
    };
    for (const Text& t : {Text{"rheight1", "Height 1:", 66, 179, 56, 20},
                          Text{"rheight2", "Height 2:", 66, 239, 56, 20},
                          Text{"rbheight", "R-Height:", 70, 354, 56, 20},
                          Text{"rvi", "Vi:", 35, 384, 64, 17}, Text{"rus", "µs:", 55, 412, 44, 20}})
        form.push_back(
            kit::label(u(t.name), t.x, t.y, t.w, t.h, u(t.text)).aligned(right).size(11));
    for (const FieldRow& f : kFields)
        form.push_back(
            kit::field(u(f.name), f.x, f.y, f.w, 22, u(f.text)).background(f.back).size(12));
    for (const Text& t :
         {Text{"StaticText3", "Kg.", 195, 149, 25, 20}, Text{"StaticText7", "m", 195, 179, 25, 20},
          Text{"StaticText5", "Kg.", 195, 208, 25, 20}, Text{"StaticText9", "m", 195, 239, 25, 20},
          Text{"StaticText16", "N", 195, 268, 25, 20}, Text{"StaticText18", "º", 195, 296, 25, 20},
          Text{"StaticText12", "º", 195, 324, 25, 20}, Text{"StaticText24", "m", 195, 354, 25, 20},
          Text{"StaticText11", "m/s", 195, 381, 25, 20},
          Text{"StaticText1", "m/s", 192, 471, 28, 20}})
        form.push_back(kit::label(u(t.name), t.x, t.y, t.w, t.h, u(t.text)).size(11));
    // A smaller 2, set three pixels higher than the m/s label, turns it into m/s². Both labels are
    // listed in the acceleration row of kRowControls so that they are enabled together.
    form.push_back(kit::label(u("StaticText4"), 213, 468, 11, 16, u("2")).size(9));
    for (const Text& t :
         {Text{"Canvas9", "", 50, 183, 23, 20}, Text{"Canvas10", "", 50, 243, 23, 20},
          Text{"Canvas11", "", 34, 299, 23, 20}, Text{"Canvas12", "", 50, 358, 23, 20}})
        form.push_back(kit::canvas(u(t.name), t.x, t.y, t.w, t.h).pic(u("arrow1")));

    // The diagram area.
    form.push_back(kit::canvas(u("Canvas21"), 243, 109, 366, 347).pic(u("fbdbackdrop")));
    form.push_back(kit::label(u("maindescription"), 246, 118, 360, 20, u("None Selected."))
                       .aligned(Qt::AlignCenter)
                       .size(12));
    form.push_back(kit::pages(u("PagePanel1"), 253, 133, 347, 323, 8));
    for (int p = 0; p < 8; ++p) {
        const Diagram& d = kDiagrams[p];
        form.push_back(kit::canvas(u(d.canvas), d.x, d.y, d.w, d.h)
                           .pic(u(d.picture))
                           .in(kit::page(u("PagePanel1"), p)));
    }
    form.push_back(kit::button(u("PushButton1"), 374, 473, 101, 20, u("Analyze")).size(12));
    form.push_back(
        kit::ctl(Kind::Line, u("Line2"), 619, 105, 1, 394).color(QColor(0xbe, 0xbe, 0xbe)));

    // The read-out panel.
    form.push_back(kit::group(u("GroupBox2"), 620, 109, 189, 390));
    form.push_back(kit::label(u("StaticText10"), 632, 117, 147, 20, u("Initial Conditions"))
                       .boldFont()
                       .size(11));
    // These names are the targets of kEchoNames and kLineNames. The captions are only starting
    // texts: an analysis or clearallok() replaces the whole label, caption included.
    struct Line {
        const char* name;
        int top;
        const char* text;
    };
    for (const Line& l :
         {Line{"mass1display", 138, "Mass 1:"}, Line{"height1display", 156, "Height 1:"},
          Line{"mass2display", 174, "Mass 2:"}, Line{"height2display", 193, "Height 2:"},
          Line{"angledisplay", 211, "Angle:"}, Line{"tensiondisplay", 229, "Tension:"},
          Line{"tangledisplay", 248, "T-Angle:"}, Line{"vidisplay", 266, "Vi:"},
          Line{"usdisplay", 284, "µs:"}, Line{"ukdisplay", 303, "µk:"}})
        form.push_back(kit::label(u(l.name), 651, l.top, 130, 20, u(l.text)).size(11));
    form.push_back(kit::label(u("StaticText19"), 639, 327, 147, 20, u("Calculated Values"))
                       .boldFont()
                       .size(11));
    for (const Line& l : {Line{"acceldisplay", 350, "Accel.:"}, Line{"timedisplay", 367, "T:"},
                          Line{"distancedisplay", 385, "D:"}, Line{"vfdisplay", 405, "Vf:"},
                          Line{"minforcedisplay", 425, "Min Force:"}})
        form.push_back(kit::label(u(l.name), 651, l.top, 130, 20, u(l.text)).size(11));
    // Holds the number of the chosen type as text; chooseType() writes it and type() reads it.
    form.push_back(kit::field(u("fbdtype"), 745, 53, 27, 22).size(12).hidden());
    kit::build(content(), form);

    // Without a focus policy, a press on an icon leaves the keyboard focus in the field being
    // edited.
    for (const Icon& i : kIcons)
        kit::find<QWidget>(this, u(i.canvas))->setFocusPolicy(Qt::NoFocus);
    for (int t = 1; t <= 8; ++t) {
        auto* icon = kit::find<kit::Canvas>(this, u(kIcons[t - 1].canvas));
        // The type is captured by value because the loop variable is gone by the time the handler
        // runs.
        icon->mouseDown = [this, t](QPoint) {
            chooseType(t);
            return false;
        };
        icon->mouseEnter = [this, t] { hoverEnter(t); };
        icon->mouseExit = [this, t] { hoverExit(t); };
    }
    kit::find<QPushButton>(this, u("PushButton1"))->setDefault(true);

    // Tab order: the fields top to bottom.
    for (int f = 1; f < fbd::FieldCount; ++f)
        setTabOrder(kit::find<QWidget>(this, u(fbd::kFieldNames[f - 1])),
                    kit::find<QWidget>(this, u(fbd::kFieldNames[f])));

    // Shows a negative acceleration in red and zero or more in black. It hangs on the text change,
    // so it covers typed values and those maincalc() writes alike.
    kit::onTextChange(this, u("acceleration"), [this] {
        auto* f = kit::find<QLineEdit>(this, u("acceleration"));
        QPalette pal = f->palette();
        pal.setColor(QPalette::Text, kit::val(f->text()) < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        f->setPalette(pal);
    });
    kit::onAction(this, u("PushButton1"), [this] { maincalc(); });
    // Acceleration has no solver of its own; asking for it is the same as pressing Analyze.
    kit::onSolve(this, u("raccel"), [this] { maincalc(); });
    // The solver lambdas read the fields and the type when the radio is used, not when the handler
    // is attached. They share memory with maincalc(), through which the type 8 solvers get the
    // tension of the last analysis.
    kit::onSolve(this, u("rmass1"),
                 [this] { apply("mass1", fbd::solveMass1(fieldTexts(), type(), memory)); });
    kit::onSolve(this, u("rmass2"),
                 [this] { apply("mass2", fbd::solveMass2(fieldTexts(), type(), memory)); });
    kit::onSolve(this, u("rtension"),
                 [this] { apply("tension", fbd::solveTension(fieldTexts(), type(), memory)); });
    kit::onSolve(this, u("rtangle"),
                 [this] { apply("tangle", fbd::solveTAngle(fieldTexts(), type(), memory)); });
    kit::onSolve(this, u("rangle"),
                 [this] { apply("angle", fbd::solveAngle(fieldTexts(), type())); });
    kit::onSolve(this, u("ruk"), [this] {
        apply("kineticfriction", fbd::solveKineticFriction(fieldTexts(), type()));
    });

    // Only the Conditions fields are passed to the menu; the hidden fbdtype is left out.
    QStringList covered;
    for (const char* f : fbd::kFieldNames)
        covered << u(f);
    menu_ = new FieldEditMenu(this, covered);

    // Return and Enter press "Analyze", unless the focused control uses the key.
    kit::setDefaultButton(this, QStringLiteral("PushButton1"));

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

// Disables all rows until a type is chosen. It must come before chooseType(), because run
// afterwards it would disable the rows just enabled.
void FreeBodyWindow::open() {
    for (const QStringList& row : kRowControls)
        for (const QString& name : row)
            kit::find<QWidget>(this, name)->setEnabled(false);
}

void FreeBodyWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Takes the texts of disabled rows too, which may be left from another type; fbd::analyze reads
// those as 0.
fbd::Texts FreeBodyWindow::fieldTexts() const {
    fbd::Texts t;
    for (int f = 0; f < fbd::FieldCount; ++f)
        t[f] = kit::text(this, u(fbd::kFieldNames[f]));
    return t;
}

QString FreeBodyWindow::type() const {
    return kit::text(this, u("fbdtype"));
}

// The field name matters only for Write. Analyze means the solver leaves the work to the full
// analysis, which then writes its own results.
void FreeBodyWindow::apply(const char* field, const fbd::Solution& s) {
    switch (s.kind) {
        case fbd::Solution::Kind::Write:
            kit::setText(this, u(field), s.text);
            break;
        case fbd::Solution::Kind::Message:
            kit::message(s.text);
            break;
        case fbd::Solution::Kind::Analyze:
            maincalc();
            break;
        case fbd::Solution::Kind::Nothing:
            break;
    }
}

// Numbers outside 1 to 8 are refused because t - 1 indexes kIcons and selects the page. The type
// is stored as well as shown, since hoverExit() later compares against it to decide the bar's
// colour. Field texts, echo lines and memory stay as they are; only the calculated lines are
// emptied.
void FreeBodyWindow::chooseType(int t) {
    if (t < 1 || t > 8)
        return;
    kit::setText(this, u("maindescription"), u(kIcons[t - 1].title));
    kit::setText(this, u("fbdtype"), QString::number(t));
    // All bars are reset first, so the previously chosen one loses its dark colour without having
    // to be remembered.
    grayrectangles();
    fill(this, bar(t), kChosen);
    // Type 8 reuses three rows for other quantities: the tension row takes the mass in kilograms,
    // and the two mass rows take angles in degrees.
    if (t == 8) {
        kit::setText(this, u("rtension"), u("Mass"));
        kit::setText(this, u("StaticText16"), u("Kg"));
        kit::setText(this, u("rmass1"), u("Angle 1:"));
        kit::setText(this, u("StaticText3"), u("º"));
        kit::setText(this, u("rmass2"), u("Angle 2:"));
        kit::setText(this, u("StaticText5"), u("º"));
    } else {
        normald();
    }
    for (int f = 0; f < fbd::FieldCount; ++f)
        for (const QString& name : kRowControls[f])
            kit::find<QWidget>(this, name)->setEnabled(fbd::rowEnabled(t, fbd::Field(f)));
    kit::find<QStackedWidget>(this, u("PagePanel1"))->setCurrentIndex(t - 1);
    // Has to follow normald(), whose captions it partly overwrites. For type 1, normald() writes
    // "Mass 2:" and "Kg", and this turns them into "Distance:" and "m".
    if (t != 8) {
        kit::setText(this, u("rmass1"), u("Mass 1:"));
        kit::setText(this, u("rmass2"), t == 1 ? u("Distance:") : u("Mass 2:"));
        kit::setText(this, u("rtension"), u("Tension:"));
        kit::setText(this, u("StaticText3"), u("kg"));
        kit::setText(this, u("StaticText5"), t == 1 ? u("m") : u("kg"));
        kit::setText(this, u("StaticText16"), u("N"));
    }
    // Results of the previous type do not apply to the new diagram.
    clearallok();
}

// The hover colour also covers the bar of the chosen type; hoverExit() puts the right one back.
void FreeBodyWindow::hoverEnter(int t) {
    kit::setText(this, u("description"), u(kIcons[t - 1].title));
    fill(this, bar(t), kHover);
}

// With type 3 chosen, leaving icon 3 restores the dark bar and empties the description, while
// leaving icon 5 restores the light bar and shows the hint.
void FreeBodyWindow::hoverExit(int t) {
    if (type() == QString::number(t)) {
        fill(this, bar(t), kChosen);
        kit::setText(this, u("description"), QString());
    } else {
        fill(this, bar(t), kResting);
        kit::setText(this, u("description"), u("Change by selecting a different icon"));
    }
}

void FreeBodyWindow::grayrectangles() {
    for (int t = 1; t <= 8; ++t)
        fill(this, bar(t), kResting);
}

// Undoes the captions of types 1 and 8. It sets the height captions too, which chooseType() itself
// does not touch.
void FreeBodyWindow::normald() {
    kit::setText(this, u("rmass1"), u("Mass 1:"));
    kit::setText(this, u("StaticText3"), u("Kg."));
    kit::setText(this, u("rheight1"), u("Height 1:"));
    kit::setText(this, u("StaticText7"), u("m"));
    kit::setText(this, u("rmass2"), u("Mass 2:"));
    kit::setText(this, u("StaticText5"), u("Kg"));
    kit::setText(this, u("rheight2"), u("Height 2:"));
    kit::setText(this, u("StaticText9"), u("m"));
}

// Empties the calculated lines only; the Initial Conditions echo keeps its texts.
void FreeBodyWindow::clearallok() {
    for (const char* line : fbd::kLineNames)
        kit::setText(this, u(line), QString());
}

// Refreshes the echo alone, without running an analysis or touching memory.
void FreeBodyWindow::populatetext() {
    const auto echo = fbd::populateText(fieldTexts(), type());
    for (int i = 0; i < fbd::kEchoCount; ++i)
        kit::setText(this, u(fbd::kEchoNames[i]), echo[i]);
}

// The fields are read once, before anything is written back, so the new tension and acceleration
// cannot influence the run that produced them. The analysis also updates memory for later solver
// calls.
void FreeBodyWindow::maincalc() {
    const fbd::Analysis a = fbd::analyze(fieldTexts(), type(), memory);
    // With no type chosen, the fields and read-outs all keep their texts.
    if (!a.ran)
        return;
    if (a.tension)
        kit::setText(this, u("tension"), *a.tension);
    if (a.acceleration)
        kit::setText(this, u("acceleration"), *a.acceleration);
    // A line without a value keeps what it shows, either from an earlier run or the blank left by
    // clearallok().
    for (int l = 0; l < fbd::LineCount; ++l)
        if (a.lines[l])
            kit::setText(this, u(fbd::kLineNames[l]), *a.lines[l]);
    // The echo lines have no optional state, so a completed analysis rewrites all of them.
    for (int i = 0; i < fbd::kEchoCount; ++i)
        kit::setText(this, u(fbd::kEchoNames[i]), a.echo[i]);
}

}  // namespace tools
