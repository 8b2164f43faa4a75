/*
 * Builds the oscillation window from tables of controls, keeps its linked input fields consistent
 * and draws the resulting waves. A change in a parameter, period, frequency or omega field runs a
 * handler that computes the related values and writes them with put(), which in turn sets off the
 * other fields' handlers. running_ stops these loops, and held_ keeps a text meant for the field
 * being typed in until finishTyping writes it. Painting and the pointer read-out take the
 * parameters afresh from the fields. The constructor must build the controls before it looks them
 * up by name and connects them.
 */
#include "tools/oscillations/oscillationswindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/defaultbutton.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "tools/oscillations/oscillationmodel.h"

KIT_REGISTER_WINDOW("GraphWindow", tools::OscillationsWindow)

namespace tools {

namespace {

// The texts hold characters such as ω, δ and ², so they must be decoded as UTF-8; read as Latin-1,
// each would turn into two or more wrong characters.
QString u(const char* s) {
    return QString::fromUtf8(s);
}

const QString kInput0 = kit::page(QStringLiteral("PagePanel2"), 0);
const QString kInput1 = kit::page(QStringLiteral("PagePanel2"), 1);
const QString kGraph0 = kit::page(QStringLiteral("PagePanel1"), 0);
const QString kGraph1 = kit::page(QStringLiteral("PagePanel1"), 1);

const QColor kYellow(0xfe, 0xff, 0xd0);
const int kRight = Qt::AlignRight | Qt::AlignVCenter;
const int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// The parameter rows of the input group, top to bottom.
struct ParamRow {
    // The control's object name. The handlers look the field up by it and the constructor chains
    // the tab order over it, so a new name here must also be changed there.
    const char* field;
    int top;
    const char* text;
    bool yellow;
    bool enabled;
    const char* symbolName;
    const char* symbol;
    int symbolTop;
    int symbolSize;
    const char* help;
    const char* unitName;
    const char* unit;
    int unitLeft, unitTop, unitWidth, unitHeight;
};

// The order is also the tab order. phase and decayconstant start at "0", so a wave is unshifted
// and undamped until the user enters something else. The two parameter rows start disabled;
// chooseKind enables them.
const ParamRow kParamRows[] = {
    {"optfield1", 93, "", true, false, "StaticText5", "k:", 95, 11, "Spring Constant/Length",
     "StaticText7", "Nm", 151, 95, 27, 20},
    {"optfield2", 127, "", true, false, "StaticText6", "m:", 127, 11, "Mass on spring/gravity",
     "StaticText8", "Kg", 151, 127, 27, 20},
    {"period", 162, "", true, true, "StaticText11", "Tp:", 162, 11,
     "Time it takes to complete one cycle in seconds", "StaticText12", "s", 151, 162, 27, 20},
    {"amplitude", 205, "", false, true, "StaticText14", "A:", 207, 11,
     "Amplitude (Height) of wave in meters", "StaticText15", "M", 152, 205, 41, 22},
    {"frequencyy", 237, "", false, true, "StaticText1", "f:", 239, 11,
     "Frequency (cycles per second) in Hertz", "StaticText13", "Hz", 152, 237, 41, 22},
    {"omega", 269, "", false, true, "StaticText9", "ω:", 271, 12,
     "The number of radians a second the wave completes", "StaticText10", "rads/s", 152, 269, 41,
     22},
    {"phase", 301, "0", false, true, "StaticText16", "δ:", 303, 12,
     "Delta (offset of horizontal wave position) in meters", "StaticText17", "rads", 152, 301, 41,
     22},
    {"decayconstant", 333, "0", false, true, "StaticText18", "b:", 335, 12, "Decay constant",
     "StaticText19", "Nm/kg", 152, 333, 41, 22},
};

// The pages of PagePanel2 stand first because the controls after them are placed in those pages.
// The parameter rows come from kParamRows, so another row needs an entry there and no code here.
void buildInputPanel(QWidget* root) {
    kit::build(root, {
                         kit::pages("PagePanel2", 0, 6, 216, 463, 2),
                         kit::group("GroupBox1", 15, 18, 189, 440).size(12).in(kInput0),
                         kit::label("StaticText3", 19, 26, 181, 16, "Input Conditions")
                             .size(11)
                             .boldFont()
                             .aligned(kCentre)
                             .in(kInput0),
                         kit::popup("PopupMenu1", 45, 59, 125, 19).size(11).in(kInput0),
                     });
    for (const ParamRow& r : kParamRows) {
        kit::build(root, {
                             kit::label(u(r.symbolName), 29, r.symbolTop, 27, 20, u(r.symbol))
                                 .size(r.symbolSize)
                                 .aligned(kRight)
                                 .tip(u(r.help))
                                 .in(kInput0),
                             kit::field(u(r.field), 66, r.top, 80, 22, u(r.text))
                                 .size(12)
                                 .background(r.yellow ? kYellow : QColor(Qt::white))
                                 .disabled(!r.enabled)
                                 .in(kInput0),
                             kit::label(u(r.unitName), r.unitLeft, r.unitTop, r.unitWidth,
                                        r.unitHeight, u(r.unit))
                                 .size(11)
                                 .in(kInput0),
                         });
    }
    kit::build(root, {
                         kit::check("showposition", 66, 370, 150, 20, "Show Position")
                             .size(11)
                             .checked()
                             .in(kInput0),
                         kit::check("showvelocity", 66, 394, 150, 20, "Show Velocity")
                             .size(11)
                             .checked()
                             .in(kInput0),
                         kit::check("showacceleration", 66, 418, 150, 20, "Show Acceleration")
                             .size(11)
                             .checked()
                             .in(kInput0),
                     });

    // The second input page: never on screen, kept for the two extra waves.
    const QString amp = u("Amplitude (Height) of wave in meters");
    const QString freq = u("Frequency (cycles per second) in Hertz");
    kit::build(
        root,
        {
            kit::field("amp22", 53, 66, 80, 22).size(12).in(kInput1),
            kit::ctl(kit::Kind::Slider, "Slider1", 53, 100, 80, 16).range(0, 200, 100).in(kInput1),
            kit::field("frequency22", 53, 132, 80, 22).size(12).in(kInput1),
            kit::ctl(kit::Kind::Slider, "Slider2", 53, 166, 80, 16).range(0, 3, 1).in(kInput1),
            kit::field("amp33", 53, 213, 80, 22).size(12).in(kInput1),
            kit::ctl(kit::Kind::Slider, "Slider3", 53, 247, 80, 16).range(0, 1000, 200).in(kInput1),
            kit::field("frequency33", 53, 279, 80, 22).size(12).in(kInput1),
            kit::ctl(kit::Kind::Slider, "Slider4", 53, 313, 80, 16).range(0, 1000, 200).in(kInput1),
            kit::label("StaticText42", 16, 68, 27, 20, "A:")
                .size(11)
                .aligned(kRight)
                .tip(amp)
                .in(kInput1),
            kit::label("StaticText43", 141, 66, 41, 22, "M").size(11).in(kInput1),
            kit::label("StaticText2", 16, 134, 27, 20, "f:")
                .size(11)
                .aligned(kRight)
                .tip(freq)
                .in(kInput1),
            kit::label("StaticText41", 141, 132, 41, 22, "Hz").size(11).in(kInput1),
            kit::label("StaticText46", 16, 215, 27, 20, "A:")
                .size(11)
                .aligned(kRight)
                .tip(amp)
                .in(kInput1),
            kit::label("StaticText47", 141, 213, 41, 22, "M").size(11).in(kInput1),
            kit::label("StaticText44", 16, 281, 27, 20, "f:")
                .size(11)
                .aligned(kRight)
                .tip(freq)
                .in(kInput1),
            kit::label("StaticText45", 141, 279, 41, 22, "Hz").size(11).in(kInput1),
        });
}

// The texts given here are just the symbols; dmethod replaces them with symbol, value and unit
// when Analyze runs.
void buildDataPanel(QWidget* root) {
    kit::build(root, {
                         kit::group("GroupBox2", 754, 16, 175, 442).size(12),
                         kit::label("StaticText4", 754, 27, 174, 17, "Data and Calculations")
                             .size(10)
                             .boldFont()
                             .aligned(kCentre),
                         kit::button("PushButton2", 794, 418, 97, 20, "More Info").size(12),
                     });
    struct Line {
        const char* name;
        const char* text;
        int left, top;
        bool visible;
    };
    const Line lines[] = {
        {"damp", "A:", 772, 54, true},        {"domega", "ω:", 772, 74, true},
        {"dfreq", "f:", 772, 95, true},       {"doffset", "δ:", 772, 116, true},
        {"dkconstant", "k:", 772, 137, true}, {"dmass", "M:", 772, 158, true},
        {"ddecay", "b:", 772, 179, true},     {"dlenght", "L:", 772, 200, true},
        {"denergy", "Eo:", 773, 221, true},   {"dwavelenght", "λo:", 773, 254, false},
        {"dvelocity", "V:", 773, 275, false},
    };
    for (const Line& l : lines)
        kit::build(
            root,
            {kit::label(u(l.name), l.left, l.top, 166, 20, u(l.text)).size(11).hidden(!l.visible)});
}

// The graph canvas is 500 by 300 because the model counts on it: its read-out divides the column
// by 500, and its rows put zero at 150 of 300. Another size needs those constants changed, and the
// grid in paintGraph as well.
void buildGraphPanel(QWidget* root) {
    kit::build(root, {
                         kit::pages("PagePanel1", 219, 6, 526, 498, 2),
                         kit::canvas("Canvas1", 232, 14, 510, 25).pic("banner").in(kGraph0),
                         kit::canvas("GraphCanvas", 232, 44, 500, 300).in(kGraph0),
                         kit::ctl(kit::Kind::Rect, "Rectangle1", 232, 343, 499, 17)
                             .background(QColor(0xef, 0xef, 0xef))
                             .color(Qt::black)
                             .in(kGraph0),
                     });
    struct Axis {
        const char* name;
        int left, width, height;
    };
    // The labels sit roughly under the eighths of the graph, which are 62.5 pixels apart from the
    // canvas's left edge at 232. The middle one, t5, is centred on 474 + 13/2 = 480.5, close to
    // 232 + 250 = 482.
    const Axis axis[] = {{"t1", 220, 24, 20}, {"t2", 286, 24, 20}, {"t3", 347, 24, 20},
                         {"t4", 408, 38, 18}, {"t5", 474, 13, 18}, {"t6", 529, 33, 20},
                         {"t7", 590, 37, 20}, {"t8", 651, 38, 18}, {"t9", 712, 19, 18}};
    const QStringList first = oscillation::axisLabels(0);
    for (int k = 0; k < 9; ++k)
        kit::build(root, {kit::label(u(axis[k].name), axis[k].left, 342, axis[k].width,
                                     axis[k].height, first[k])
                              .size(11)
                              .aligned(kCentre)
                              .in(kGraph0)});
    kit::build(root,
               {
                   kit::ctl(kit::Kind::Rect, "Rectangle2", 231, 372, 499, 23)
                       .background(QColor(0xef, 0xef, 0xef))
                       .color(QColor(0x99, 0x99, 0x99))
                       .in(kGraph0),
                   kit::label("timeshow", 238, 374, 100, 20, "T:").size(11).in(kGraph0),
                   kit::label("xshow", 368, 374, 100, 20, "X:")
                       .size(11)
                       .color(QColor(0x00, 0x80, 0x40))
                       .in(kGraph0),
                   kit::label("vshow", 498, 374, 100, 20, "V:")
                       .size(11)
                       .color(QColor(0xff, 0xab, 0x48))
                       .in(kGraph0),
                   kit::label("ashow", 628, 374, 100, 20, "A:")
                       .size(11)
                       .color(QColor(0x00, 0x00, 0xff))
                       .in(kGraph0),
                   kit::label("StaticText30", 232, 419, 110, 19, "Choose Time Scale:")
                       .size(11)
                       .in(kGraph0),
                   kit::popup("PopupMenu2", 345, 419, 50, 19).size(12).in(kGraph0),
                   kit::label("StaticText21", 402, 417, 10, 21, "s").size(12).in(kGraph0),
                   kit::button("PushButton1", 438, 418, 130, 20, "Analyze").size(12).in(kGraph0),
                   kit::label("StaticText20", 605, 416, 37, 22, "Zoom:").size(11).in(kGraph0),
                   kit::field("EditField1", 647, 416, 59, 22, "100").size(12).in(kGraph0),
                   kit::label("StaticText22", 714, 418, 16, 20, "%").size(12).in(kGraph0),
               });

    // The equations page.
    kit::build(root,
               {
                   kit::ctl(kit::Kind::Rect, "Rectangle21", 224, 21, 520, 21)
                       .background(QColor(0x99, 0x99, 0x99))
                       .color(QColor(0x99, 0x99, 0x99))
                       .in(kGraph1),
                   kit::label("StaticText48", 246, 21, 272, 20, "Relavent Equations and remarks")
                       .size(15)
                       .color(Qt::white)
                       .in(kGraph1),
               });
    struct Eq {
        const char* name;
        const char* text;
        int x, y, w, h, size;
        int align;
    };
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const Eq eqs[] = {
        {"StaticText28", "Finding Omega", 245, 64, 119, 20, 13, left},
        {"StaticText24", "ω = sqrt( k/m)", 262, 92, 102, 20, 12, left},
        {"StaticText25", "ω = sqrt( g/L )", 397, 89, 102, 20, 12, left},
        {"StaticText29", "ω = 2π/T*", 534, 89, 102, 20, 12, left},
        {"StaticText26", "Mass on Spring", 254, 115, 102, 20, 11, kCentre},
        {"StaticText27", "Simple Pendulum", 392, 115, 102, 20, 11, kCentre},
        {"StaticText31", "*Period of Oscillation", 530, 115, 122, 20, 11, kCentre},
        {"StaticText34", "Finding Frequency", 245, 149, 119, 20, 13, left},
        {"StaticText32", "f = 1/T", 263, 182, 102, 20, 12, left},
        {"StaticText35", "Position, Velocity and Acceleration", 245, 214, 377, 20, 13, left},
        {"StaticText33", "x = A*cos(ω*t + δ)", 263, 247, 205, 19, 12, left},
        {"StaticText36", "v = dx/dt = -ω*A*sin(ω*t + δ)", 262, 277, 205, 19, 12, left},
        {"StaticText37", "a = dv/dt = -ω²*A*cos(ω*t + δ)", 262, 307, 205, 19, 12, left},
        {"StaticText38", "Damped Functions", 245, 340, 377, 20, 13, left},
        {"StaticText39", "A = Ao*exp( -bt/2m)", 263, 372, 205, 19, 12, left},
        {"StaticText40",
         "The equation above is substituted into the position equation and differentiated once "
         "for velocity and again for acceleration. If no mass is entered and a damping constant "
         "is entered, the program assumes the mass to be one kilogram.",
         263, 398, 372, 55, 11, Qt::AlignLeft | Qt::AlignTop},
    };
    for (const Eq& e : eqs)
        kit::build(root, {kit::label(u(e.name), e.x, e.y, e.w, e.h, u(e.text))
                              .size(e.size)
                              .aligned(e.align)
                              .tip(u("Omega in radians a second"))
                              .in(kGraph1)});
}

}  // namespace

// The order of steps matters: the panels are built, the pop-ups filled, and only then are the
// handlers connected. Connected sooner, the pop-ups' handlers could run while their rows are still
// being added.
OscillationsWindow::OscillationsWindow() : kit::Window(QStringLiteral("GraphWindow")) {
    setWindowTitle(QStringLiteral("Oscillations"));
    // Opens at the form's size, which holds the whole data panel.
    setFormSize(948, 469);

    QWidget* root = content();
    buildInputPanel(root);
    buildDataPanel(root);
    buildGraphPanel(root);

    // Focus runs down the parameter rows, then to the type pop-up.
    QWidget* previous = nullptr;
    // setTabOrder links two widgets at a time, so each field is linked to the one before it. The
    // loop leaves previous on the last row, which the type pop-up then follows.
    for (const ParamRow& r : kParamRows) {
        QWidget* w = kit::find<QWidget>(this, u(r.field));
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, kit::find<QWidget>(this, "PopupMenu1"));

    // The pop-ups' rows (their Open): the type pop-up opens with no row chosen.
    auto* kind = kit::find<QComboBox>(this, "PopupMenu1");
    kind->addItems({u("Mass on a Spring"), u("Pendulum")});
    // Adding the first row to an empty QComboBox selects it, so the selection has to be cleared
    // after the rows are in.
    kind->setCurrentIndex(-1);
    auto* scale = kit::find<QComboBox>(this, "PopupMenu2");
    for (const char* row : oscillation::kScaleRows)
        scale->addItem(u(row));
    // Starting from −1 makes the choice of row 0 in open() a real change of index, which a
    // QComboBox reports; setting the index it already has reports nothing.
    scale->setCurrentIndex(-1);

    auto* graph = kit::find<kit::Canvas>(this, "GraphCanvas");
    // A click on the graph must not take the keyboard from a field, because eventFilter would
    // treat that as the end of the typing.
    graph->setFocusPolicy(Qt::NoFocus);
    graph->paint = [this](QPainter& g) { paintGraph(g); };
    graph->mouseMove = [this](QPoint p) { readout(p.x()); };

    kit::onChange(this, "PopupMenu1", [this] { chooseKind(); });
    // The parameters only feed the chain, while period, frequencyy and omega both feed it and are
    // written by it. amplitude, phase and decayconstant stand apart: they are read when painting,
    // on a pointer move and by Analyze, and have no handler.
    kit::onTextChange(this, "optfield1", [this] { fromParameters(false); });
    kit::onTextChange(this, "optfield2", [this] { fromParameters(true); });
    kit::onTextChange(this, "period", [this] { fromPeriod(); });
    kit::onTextChange(this, "frequencyy", [this] { fromFrequency(); });
    kit::onTextChange(this, "omega", [this] { fromOmega(); });
    // Return ends the typing, and so does the keyboard leaving the field (eventFilter).
    for (const char* field : {"period", "frequencyy", "omega", "optfield1", "optfield2"}) {
        const QString name = u(field);
        auto* edit = kit::find<QLineEdit>(this, name);
        connect(edit, &QLineEdit::returnPressed, this, [this, name] { finishTyping(name); });
        // The filter shows the window when the field gains or loses the keyboard, which
        // returnPressed does not tell.
        edit->installEventFilter(this);
    }
    for (const char* box : {"showposition", "showvelocity", "showacceleration"})
        kit::onAction(this, u(box), [this] { repaintGraph(); });
    kit::onAction(this, "PushButton2", [this] {
        auto* pages = kit::find<QStackedWidget>(this, "PagePanel1");
        if (pages->currentIndex() == 0) {
            // The button names the page that the next press leads to, so its text and the page
            // must change together.
            kit::setText(this, "PushButton2", u("Show Graph"));
            pages->setCurrentIndex(1);
        } else {
            kit::setText(this, "PushButton2", u("More Info"));
            pages->setCurrentIndex(0);
        }
    });
    // The hidden input page's handlers: out of the user's reach.
    connect(kit::find<QSlider>(this, "Slider1"), &QSlider::valueChanged, this,
            [this](int v) { kit::setText(this, "amp22", QString::number(v)); });
    kit::onTextChange(this, "frequency22", [this] { fromFrequency(); });

    kit::onChange(this, "PopupMenu2", [this] { chooseScale(); });
    // The field holds a percentage: 150 stores 1.5. No repaint is asked for here, so the curves
    // take the new factor the next time the canvas paints, as after Analyze.
    kit::onTextChange(this, "EditField1",
                      [this] { mult_ = kit::val(kit::text(this, "EditField1")) / 100.0; });
    kit::onAction(this, "PushButton1", [this] { analyze(); });
    kit::setDefaultButton(this, QStringLiteral("PushButton1"));

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

OscillationsWindow::~OscillationsWindow() {
    // The fields lose the focus while the base class tears the window down, after
    // this object's members are gone: their last events and signals must not reach it.
    for (auto* edit : content()->findChildren<QLineEdit*>()) {
        edit->removeEventFilter(this);
        // The two null arguments stand for any signal and any slot, so one call drops every
        // connection from the field to this window, the returnPressed lambdas included.
        QObject::disconnect(edit, nullptr, this, nullptr);
    }
}

// Turns focus changes of the chain fields into the start and end of a typing. It only watches:
// each event goes on to the base class, so the field still reacts to it. The reason carried by the
// event decides, since a field that lends the keyboard to a pop-up has not been left.
bool OscillationsWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::FocusOut || type == QEvent::FocusIn) &&
        qobject_cast<QLineEdit*>(watched)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The keyboard leaving a field ends the typing there, but not where it is only
        // lent to a pop-up or to the menu bar (which takes it as a pop-up does): it
        // comes back, and a menu's Edit rows act on the field as the user left it.
        if (type == QEvent::FocusOut && reason != Qt::PopupFocusReason)
            finishTyping(watched->objectName());
        // Coming to a field otherwise, the user starts a typing there: whatever a past
        // one that ended unseen (its window closed while the bar held the keyboard)
        // held back is out of date.
        if (type == QEvent::FocusIn && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            held_.remove(watched->objectName());
    }
    return kit::Window::eventFilter(watched, event);
}

// Row 0 is the 2π span. When this changes the index, chooseScale writes the axis labels and asks
// for a repaint. The factor 1.0 matches the 100 % that the zoom field is built with.
void OscillationsWindow::open() {
    kit::find<QComboBox>(this, "PopupMenu2")->setCurrentIndex(0);
    mult_ = 1.0;
}

void OscillationsWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// Gives the two shared parameter fields their meaning: k and m for a spring, g and L for a
// pendulum. The index is already the new one when optfield1 is written, so fromParameters, run by
// that change, sees the new kind. optfield2 keeps its number: a mass of 4 is then read as a length
// of 4.
void OscillationsWindow::chooseKind() {
    const int index = kit::find<QComboBox>(this, "PopupMenu1")->currentIndex();
    if (index == 0) {
        kit::setText(this, "StaticText5", u("k:"));
        kit::setText(this, "StaticText6", u("M:"));
        kit::setText(this, "StaticText7", u("Nm"));
        kit::setText(this, "StaticText8", u("kg"));
        kit::setText(this, "optfield1", QString());
    } else if (index == 1) {
        kit::setText(this, "StaticText5", u("g:"));
        kit::setText(this, "StaticText6", u("L:"));
        kit::setText(this, "StaticText7", u("m/s²"));
        kit::setText(this, "StaticText8", u("m"));
        // Writing the text starts the chain: with 2.45 in optfield2 it gives ω = √(9.8 / 2.45) =
        // 2.
        kit::setText(this, "optfield1", u("9.8"));
    }
    kit::find<QLineEdit>(this, "optfield1")->setEnabled(true);
    kit::find<QLineEdit>(this, "optfield2")->setEnabled(true);
}

namespace {

// Marks a chain handler as running for its scope; false when it already runs
// further up the chain (then it is not raised again, which ends every chain).
class Running {
  public:
    Running(QHash<QString, bool>& flags, const QString& name) : flags_(flags), name_(name) {
        // A name not entered before is absent from the hash, and value() then gives false, so the
        // flags need no setting up.
        entered_ = !flags_.value(name_);
        if (entered_)
            flags_[name_] = true;
    }
    // Only the guard that raised the flag lowers it. If a refused inner guard cleared it too, the
    // outer handler would lose its mark while still at work, and the chain could loop.
    ~Running() {
        if (entered_)
            flags_[name_] = false;
    }
    explicit operator bool() const { return entered_; }

  private:
    QHash<QString, bool>& flags_;
    QString name_;
    bool entered_;
};

}  // namespace

bool OscillationsWindow::typedIn(const QString& field) const {
    return kit::holdsTheKeyboard(kit::find<QLineEdit>(this, field));
}

// The values the chain computes are written here. A field without the keyboard is written at once,
// and the change runs its own handler; the field being typed in has its text held instead. Typing
// 2 as the period gives f = 0.5, whose handler computes a period of 2 again: without the hold,
// that result would replace the typing after each key.
void OscillationsWindow::put(const QString& field, double value) {
    const QString text = oscillation::chainText(value);
    if (typedIn(field)) {
        // Rewriting the field being typed in would replace the user's keystrokes.
        held_.insert(field, text);
        return;
    }
    // A text held for a typing there that is over is out of date.
    held_.remove(field);
    kit::setText(this, field, text);
}

// The handlers call this before they compute anything. Called later, it would drop a text that the
// same change had just caused to be held.
void OscillationsWindow::userEdit(const QString& field) {
    // The chain never writes the field being typed in, so a change there is the
    // user's: a text held back for it from an earlier keystroke is out of date.
    if (typedIn(field))
        held_.remove(field);
}

// Writes the held text, if there is one, so that the field ends in the chain's format. After
// Return the field still has the keyboard, so this change may cause a new text to be held; leaving
// the field then writes that one.
void OscillationsWindow::finishTyping(const QString& field) {
    const auto it = held_.find(field);
    if (it == held_.end())
        return;
    // The text is copied and the entry erased before the write, because setText runs the field's
    // handler, which changes held_ itself and could leave the iterator invalid.
    const QString text = it.value();
    held_.erase(it);
    kit::setText(this, field, text);
}

// Serves both parameter fields; second tells which one changed, and that field's name also names
// its flag. Both numbers are read whichever changed, since ω needs the pair.
void OscillationsWindow::fromParameters(bool second) {
    const QString field = second ? u("optfield2") : u("optfield1");
    Running guard(running_, field);
    if (!guard)
        return;
    userEdit(field);
    const double p1 = kit::val(kit::text(this, "optfield1"));
    const double p2 = kit::val(kit::text(this, "optfield2"));
    double omega = 0;
    const int index = kit::find<QComboBox>(this, "PopupMenu1")->currentIndex();
    // Both kinds share one formula because the fields hold k and m, or g and L, in the same order.
    // With any other index there is no formula to apply, and omega stays 0.
    if (index == 0 || index == 1) {
        omega = oscillation::omegaFromParameters(p1, p2);
        put(u("omega"), omega);
    } else {
        kit::message(u("Please select a type of oscillation"), this);
    }
    // The first write runs the chain over rounded texts, which can come back to ω slightly
    // changed: 5 gives f = 0.7958, then T = 1.2566, then ω = 5.0001. This second write puts the
    // computed value back.
    if (second)
        put(u("omega"), omega);
}

// A period of 2 s gives f = 0.5 Hz and ω = 3.1416. Each put runs the handler of the field it
// writes, and those compute a period again; the raised flag keeps that from starting this handler
// a second time.
void OscillationsWindow::fromPeriod() {
    Running guard(running_, u("period"));
    if (!guard)
        return;
    userEdit(u("period"));
    const oscillation::Rates r = oscillation::fromPeriod(kit::val(kit::text(this, "period")));
    put(u("frequencyy"), r.frequency);
    put(u("omega"), r.omega);
}

// Writes just the period. ω still follows, because the change of period runs fromPeriod, which
// computes it: 0.5 Hz gives 2 s, and 2 s gives 3.1416.
void OscillationsWindow::fromFrequency() {
    Running guard(running_, u("frequencyy"));
    if (!guard)
        return;
    userEdit(u("frequencyy"));
    put(u("period"), oscillation::periodFromFrequency(kit::val(kit::text(this, "frequencyy"))));
}

void OscillationsWindow::fromOmega() {
    Running guard(running_, u("omega"));
    if (!guard)
        return;
    userEdit(u("omega"));
    // The period comes from the unrounded frequency and is put last, so it replaces the one
    // fromFrequency derived from the rounded text. For ω = 0.5 the frequency field gets 0.0796,
    // whose inverse is 12.5628, while the period put here is 12.5664.
    const oscillation::FromOmega r = oscillation::fromOmega(kit::val(kit::text(this, "omega")));
    put(u("frequencyy"), r.frequency);
    put(u("period"), r.period);
}

// With no row chosen the list is empty, so the loop writes nothing and the labels keep their
// texts. Labels count from 1: item 4, "π" on the first scale, goes to t5.
void OscillationsWindow::chooseScale() {
    const QStringList labels =
        oscillation::axisLabels(kit::find<QComboBox>(this, "PopupMenu2")->currentIndex());
    for (int k = 0; k < labels.size(); ++k)
        kit::setText(this, QStringLiteral("t%1").arg(k + 1), labels[k]);
    repaintGraph();
}

// update() only marks the canvas for painting. paintGraph runs later from the event loop, and
// several requests may merge into one paint.
void OscillationsWindow::repaintGraph() {
    kit::find<kit::Canvas>(this, "GraphCanvas")->update();
}

namespace {

// Joins the rows of neighbouring columns with line pieces, so that a steep curve shows no holes
// between its points.
void drawRows(QPainter& g, const oscillation::Rows& rows) {
    int previous = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        // previous keeps the last finite row. The piece after a gap begins at x − 1 on that row,
        // so the rest of the gap stays empty.
        if (!rows[i])
            continue;
        const int x = int(i);
        g.drawLine(x - 1, previous, x, *rows[i]);
        previous = *rows[i];
    }
}

}  // namespace

// Draws in layers, where later calls cover earlier ones: the grid comes first and the curves last.
// The fields, boxes and time-scale pop-up are read anew for each paint and none of them is
// changed.
void OscillationsWindow::paintGraph(QPainter& g) const {
    auto* canvas = kit::find<kit::Canvas>(this, "GraphCanvas");
    const int W = canvas->width(), H = canvas->height();
    auto pen = [&g](int r, int gr, int b) { g.setPen(QColor(r, gr, b)); };

    // The grid: white ground, centre line, the eighths of the time span, border.
    g.fillRect(1, 1, W - 1, H - 1, Qt::white);
    pen(0, 0, 0);
    // On the 300-pixel canvas this is 301 / 2 = 150 in integers, the row where the model puts a
    // value of zero.
    const int c = (H + 1) / 2;
    g.drawLine(0, c, W, c);
    pen(180, 222, 255);
    // An eighth of the width is 62.5 pixels, so the odd ones are cut to 62, 187, 312 and 437. The
    // quarters at 125, 250 and 375 are drawn two pixels wide.
    for (int x : {125, 126, 250, 251, 375, 376, 62, 187, 312, 437})
        g.drawLine(x, 0, x, 300);
    pen(0, 0, 0);
    // An outline drawn with a one-pixel pen covers one pixel more than the size given; W − 1 and H
    // − 1 keep the right and bottom edges on the canvas.
    g.drawRect(0, 0, W - 1, H - 1);

    // The damped curves, drawn out to the window's width (the canvas clips).
    oscillation::Params p;
    p.amplitude = kit::val(kit::text(this, "amplitude"));
    p.decay = kit::val(kit::text(this, "decayconstant"));
    p.phase = kit::val(kit::text(this, "phase"));
    p.omega = kit::val(kit::text(this, "omega"));
    const QString mass = kit::text(this, "optfield2");
    // The mass is a divisor in the decay exponent, so an empty field must not count as 0. A typed
    // 0 is passed on: with b = 0 the exponent is then 0/0, which is NaN, and the damped curves
    // have no rows to draw.
    p.mass = mass.isEmpty() ? 1.0 : kit::val(mass);
    const int row = kit::find<QComboBox>(this, "PopupMenu2")->currentIndex();
    const int last = content()->width();
    auto checked = [this](const char* box) {
        return kit::find<QCheckBox>(this, u(box))->isChecked();
    };
    using oscillation::Curve;
    pen(0, 64, 0);
    if (checked("showposition"))
        drawRows(g, oscillation::curveRows(Curve::Position, p, row, mult_, last));
    // Set whether or not the velocity is shown, so with acceleration off the extra waves come out
    // in this yellow; with it on they take its blue.
    pen(255, 200, 0);
    if (checked("showvelocity"))
        drawRows(g, oscillation::curveRows(Curve::Velocity, p, row, mult_, last));
    if (checked("showacceleration")) {
        pen(0, 0, 200);
        drawRows(g, oscillation::curveRows(Curve::Acceleration, p, row, mult_, last));
    }
    // The two extra waves keep the pen the curves left.
    drawRows(g, oscillation::waveRows(kit::val(kit::text(this, "amp22")),
                                      kit::val(kit::text(this, "frequency22")), row, mult_, last));
    drawRows(g, oscillation::waveRows(kit::val(kit::text(this, "amp33")),
                                      kit::val(kit::text(this, "frequency33")), row, mult_, last));
}

// Works from the same fields as the curves but calls the model's functions directly, so the
// amplitude keeps its metres instead of the drawing's 0.3 scaling. With A = 10, ω = 1, b = 0 and δ
// = 0 on the 2π scale, column 250 is t = π, and the read-out gives x = −10 and a = 10.
void OscillationsWindow::readout(int x) {
    oscillation::Params p;
    p.amplitude = kit::val(kit::text(this, "amplitude"));
    const QString mass = kit::text(this, "optfield2");
    // The same rule as in paintGraph; if the two differed, the read-out would not match the drawn
    // curve.
    p.mass = mass.isEmpty() ? 1.0 : kit::val(mass);
    p.decay = kit::val(kit::text(this, "decayconstant"));
    p.phase = kit::val(kit::text(this, "phase"));
    p.omega = kit::val(kit::text(this, "omega"));
    const int row = kit::find<QComboBox>(this, "PopupMenu2")->currentIndex();
    const double t = oscillation::readoutTime(x, row);
    const QString mask = QStringLiteral("-#.0##");
    auto checked = [this](const char* box) {
        return kit::find<QCheckBox>(this, u(box))->isChecked();
    };
    kit::setText(this, "timeshow", u("T: ") + kit::format(t, mask) + u(" s"));
    // A curve that is switched off gets "n/a" instead of a number, so the read-out covers just
    // what the graph shows.
    kit::setText(this, "xshow",
                 checked("showposition")
                     ? u("X: ") + kit::format(oscillation::position(p, t), mask) + u(" m")
                     : u("X: n/a"));
    kit::setText(this, "vshow",
                 checked("showvelocity")
                     ? u("V: ") + kit::format(oscillation::velocity(p, t), mask) + u(" m/s")
                     : u("V: n/a"));
    kit::setText(this, "ashow",
                 checked("showacceleration")
                     ? u("A: ") + kit::format(oscillation::acceleration(p, t), mask) + u(" m/s²")
                     : u("A: n/a"));
}

// Checks the inputs, asks for a repaint and refreshes the data panel. The message is only a
// notice: the two steps after it run in either case.
void OscillationsWindow::analyze() {
    const double omega = kit::val(kit::text(this, "omega"));
    const double amplitude = kit::val(kit::text(this, "amplitude"));
    if (kit::find<QStackedWidget>(this, "PagePanel2")->currentIndex() == 0) {
        // The form !(x > 0) also catches NaN, which a test for x <= 0 would let through.
        if (!(amplitude > 0) || !(omega > 0))
            kit::message(u("You must enter both omega and an amplitude for the program to graph"),
                         this);
    }
    repaintGraph();
    dmethod();
}

// Gathers the fields into DataInputs, lets the model format them and shares the texts out to the
// labels. Unlike painting, it puts no 1.0 in place of an empty mass.
void OscillationsWindow::dmethod() {
    oscillation::DataInputs in;
    in.m = kit::val(kit::text(this, "optfield2"));
    in.b = kit::val(kit::text(this, "decayconstant"));
    in.A = kit::val(kit::text(this, "amplitude"));
    in.f = kit::val(kit::text(this, "frequencyy"));
    in.delta = kit::val(kit::text(this, "phase"));
    in.omega = kit::val(kit::text(this, "omega"));
    in.k = kit::val(kit::text(this, "optfield1"));
    in.T = kit::val(kit::text(this, "period"));
    const oscillation::DataTexts texts = oscillation::dataTexts(in);
    // The names are paired by index with DataTexts::lines, so they must keep its order. Another
    // text in the model needs its label at the same place here and a larger count in the loop.
    const char* lines[] = {"damp",       "domega", "dfreq",  "doffset",
                           "dkconstant", "dmass",  "ddecay", "dlenght"};
    for (int i = 0; i < 8; ++i)
        kit::setText(this, u(lines[i]), texts.lines[i]);
    // When extra is absent, these three labels are left as they were.
    if (texts.extra) {
        kit::setText(this, "denergy", (*texts.extra)[0]);
        kit::setText(this, "dwavelenght", (*texts.extra)[1]);
        kit::setText(this, "dvelocity", (*texts.extra)[2]);
    }
}

}  // namespace tools
