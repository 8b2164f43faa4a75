/*
 * Builds a form with a graph page, an information page and controls for three waves, then wires
 * the controls to one drawing state. A slider that changes writes its number into a field; the
 * field's change handler parses the text, stores it in state_ and asks the canvas to repaint; the
 * canvas calls supermethod, which hands state_ to superposition::draw and paints the lines it
 * returns. Tick boxes go straight to state_. Controls are found by name, so each has to be built
 * before the code that looks it up runs. open() then loads the starting state.
 */
#include "tools/superposition/superpositionwindow.h"

#include <QCheckBox>
#include <QPainter>
#include <QSlider>
#include <QStackedWidget>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"

// The macro stands outside namespace tools, hence the qualified class name. The string is the same
// one the constructor hands to kit::Window, so change the two together.
KIT_REGISTER_WINDOW("superposition", tools::SuperpositionWindow)

namespace tools {

namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// Pages 0 and 1 are the same numbers the More Info button passes to setCurrentIndex, so swapping
// the pages means changing both places.
const QString kGraph = kit::page(QStringLiteral("PagePanel1"), 0);
const QString kInfo = kit::page(QStringLiteral("PagePanel1"), 1);
const int kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

kit::Ctl slider(const char* name, int x, int y, int w, int h, int max, int value) {
    return kit::ctl(kit::Kind::Slider, u(name), x, y, w, h).range(0, max, value);
}

const char* const kExplanation =
    "The principle of wave superposition is that different waves add to form new overall wave. "
    "For example, if two waves of the same amplitude but different frequencies come together, a "
    "beat is heard.\n\n"
    "The equation of a wave is simply:\n\n"
    "y = Amplitude*sin(2*pi*frequency + phase constant)\n\n"
    "... where frequency is in Hertz and the phase constant is some division of Pi\n\n"
    "If you have more than one wave, the superimposed wave  is simply the sum of all the present "
    "waves\n\n"
    "y = y1 + y2 + y3 ...";

// The controls of one wave group, by role; places per wave.
struct Wave {
    // These names are the keys for later lookups, and the wiring in the constructor spells many of
    // them out again as literals, such as "Slider1" and "aamp1"; a control renamed here has to be
    // renamed there too.
    const char* group;
    int groupLeft;
    const char* groupCaption;
    const char* include;
    int includeLeft;
    const char *ampCaption, *amp, *ampSlider;
    QRect ampCaptionAt, ampAt, ampSliderAt;
    const char *freqCaption, *freq, *freqUnit, *freqSlider;
    QRect freqCaptionAt, freqAt, freqUnitAt, freqSliderAt;
    // Arrow-key and page steps of the frequency slider, the one slider whose steps differ between
    // the waves. With a line step of 0 an arrow key leaves the value where it is.
    int freqLine, freqPage;
    const char *phaseCaption, *phase, *phaseUnit, *phaseSlider;
    QRect phaseCaptionAt, phaseAt, phaseUnitAt, phaseSliderAt;
    const char* phaseText;
};

// The order of the entries is the wave index: entry i feeds state_.amp[i] and state_.f[i]. Values
// are matched to Wave's members by position, and many neighbours are plain strings, so two swapped
// names would still compile and leave a control wired or captioned wrongly.
const Wave kWaves[] = {
    {"GroupBox1",
     20,
     "Wave One",
     "CheckBox1",
     33,
     "StaticText1",
     "aamp1",
     "Slider1",
     QRect(42, 435, 60, 20),
     QRect(42, 465, 60, 22),
     QRect(42, 498, 60, 16),
     "StaticText2",
     "ff1",
     "StaticText13",
     "Slider2",
     QRect(113, 435, 61, 20),
     QRect(114, 465, 60, 22),
     QRect(182, 466, 24, 20),
     QRect(114, 497, 60, 16),
     0,
     0,
     "StaticText8",
     "ooffset1",
     "pi1",
     "Slider10",
     QRect(205, 436, 88, 19),
     QRect(216, 465, 60, 22),
     QRect(282, 466, 24, 20),
     QRect(216, 497, 60, 16),
     "2"},
    {"GroupBox2",
     344,
     "Wave Two",
     "CheckBox2",
     357,
     "StaticText3",
     "aamp2",
     "Slider3",
     QRect(369, 437, 60, 18),
     QRect(369, 464, 60, 22),
     QRect(369, 497, 60, 16),
     "StaticText4",
     "ff2",
     "StaticText14",
     "Slider4",
     QRect(441, 435, 60, 20),
     QRect(441, 464, 60, 22),
     QRect(510, 466, 24, 20),
     QRect(441, 497, 60, 14),
     0,
     20,
     "StaticText25",
     "ooffset2",
     "pi2",
     "Slider11",
     QRect(527, 436, 88, 19),
     QRect(541, 462, 60, 22),
     QRect(607, 463, 24, 20),
     QRect(541, 494, 60, 16),
     "0"},
    {"GroupBox3",
     670,
     "Wave Three",
     "CheckBox3",
     683,
     "StaticText5",
     "aamp3",
     "Slider5",
     QRect(698, 435, 60, 20),
     QRect(698, 462, 60, 22),
     QRect(698, 495, 60, 13),
     "StaticText6",
     "ff3",
     "StaticText15",
     "Slider6",
     QRect(770, 435, 60, 20),
     QRect(770, 463, 60, 22),
     QRect(837, 464, 24, 20),
     QRect(770, 496, 60, 13),
     0,
     20,
     "StaticText26",
     "ooffset3",
     "pi3",
     "Slider12",
     QRect(854, 436, 88, 19),
     QRect(868, 460, 60, 22),
     QRect(934, 461, 24, 20),
     QRect(868, 492, 60, 16),
     "0"},
};

kit::Ctl at(kit::Kind kind, const char* name, const QRect& r, const QString& text = {}) {
    return kit::ctl(kind, u(name), r.x(), r.y(), r.width(), r.height(), text);
}

// The slider has to exist already, so each call follows the kit::build that creates it.
void steps(QWidget* window, const char* name, int line, int page) {
    auto* s = kit::find<QSlider>(window, u(name));
    s->setSingleStep(line);
    s->setPageStep(page);
}

}  // namespace

// The order matters: build the controls, then look them up and connect them. Texts and ticks given
// while building come before the handlers exist, so they do not reach state_; open() loads the
// starting state instead.
SuperpositionWindow::SuperpositionWindow() : kit::Window(QStringLiteral("superposition")) {
    setWindowTitle(QStringLiteral("Superposition"));
    setFormSize(998, 594);
    QWidget* root = content();

    kit::build(root,
               {
                   kit::pages("PagePanel1", 9, 4, 980, 374, 2),
                   kit::canvas("Canvas1", 20, 13, 950, 325).in(kGraph),
                   kit::ctl(kit::Kind::Placard, "Placard2", 20, 338, 950, 35).in(kGraph),
                   kit::label("StaticText7", 38, 346, 143, 20, "Time Scale per gridline:")
                       .size(12)
                       .in(kGraph),
                   kit::field("EditField1", 186, 344, 58, 22, "1").in(kGraph),
                   kit::label("StaticText22", 256, 346, 51, 20, "seconds").size(12).in(kGraph),
                   kit::label("StaticText9", 647, 345, 39, 20, "Zoom:").size(12).in(kGraph),
                   kit::field("zoomzoomzoom", 699, 344, 47, 21, "100")
                       .size(12)
                       .aligned(kCentre)
                       .in(kGraph),
                   kit::label("StaticText10", 754, 346, 14, 19, "%").size(12).in(kGraph),
                   slider("Slider9", 786, 348, 163, 17, 100, 100).in(kGraph),
                   kit::ctl(kit::Kind::Placard, "Placard1", 20, 15, 950, 351).in(kInfo),
                   kit::label("StaticText23", 33, 30, 211, 19, "More Information")
                       .size(16)
                       .boldFont()
                       .in(kInfo),
                   kit::label("StaticText27", 33, 61, 916, 177, u(kExplanation))
                       .aligned(Qt::AlignLeft | Qt::AlignTop)
                       .in(kInfo),
               });
    steps(this, "Slider9", 1, 1);

    // What the waves share, such as the 300 by 134 frame and the starting amplitude of 100, stands
    // in this loop; what differs comes from the table.
    for (const Wave& w : kWaves) {
        kit::build(
            root,
            {
                kit::group(u(w.group), w.groupLeft, 390, 300, 134, u(w.groupCaption)).size(12),
                kit::check(u(w.include), w.includeLeft, 415, 119, 20, "Include Wave")
                    .size(12)
                    .checked(),
                at(kit::Kind::Label, w.ampCaption, w.ampCaptionAt, "Amplitude")
                    .size(11)
                    .aligned(kCentre),
                at(kit::Kind::Field, w.amp, w.ampAt, "100").size(12),
                slider(w.ampSlider, w.ampSliderAt.x(), w.ampSliderAt.y(), w.ampSliderAt.width(),
                       w.ampSliderAt.height(), 100, 100),
                at(kit::Kind::Label, w.freqCaption, w.freqCaptionAt, "Frequency")
                    .size(11)
                    .aligned(kCentre),
                at(kit::Kind::Field, w.freq, w.freqAt, "1").size(12),
                at(kit::Kind::Label, w.freqUnit, w.freqUnitAt, "Hz").size(11),
                slider(w.freqSlider, w.freqSliderAt.x(), w.freqSliderAt.y(), w.freqSliderAt.width(),
                       w.freqSliderAt.height(), 100, 100),
                at(kit::Kind::Label, w.phaseCaption, w.phaseCaptionAt, "Phase Constant")
                    .size(11)
                    .aligned(kCentre),
                at(kit::Kind::Field, w.phase, w.phaseAt, u(w.phaseText)).size(12),
                at(kit::Kind::Label, w.phaseUnit, w.phaseUnitAt, "pi").size(11),
                slider(w.phaseSlider, w.phaseSliderAt.x(), w.phaseSliderAt.y(),
                       w.phaseSliderAt.width(), w.phaseSliderAt.height(), 100, 0),
            });
        steps(this, w.ampSlider, 1, 20);
        steps(this, w.freqSlider, w.freqLine, w.freqPage);
        steps(this, w.phaseSlider, 0, 1);
    }

    // QColor ignores the alpha bits of a QRgb and makes the colour opaque, so six-digit values
    // such as 0x000000 are enough.
    auto swatch = [](const char* name, int left, QRgb fill) {
        return kit::ctl(kit::Kind::Rect, u(name), left, 556, 12, 12)
            .background(QColor(fill))
            .color(Qt::black);
    };
    // The list order counts for the last two swatches. Box w1 spans x 271 to 446 and Rectangle3
    // sits at 423; box w2 spans 442 to 617 and Rectangle2 sits at 595. Among Qt siblings the one
    // created later lies on top, so the swatches have to follow the boxes.
    kit::build(
        root,
        {
            swatch("Rectangle1", 24, 0x000000),
            kit::check("superwave", 42, 552, 175, 20, "Show the Overall Wave").size(12).checked(),
            swatch("Rectangle4", 252, 0xe2bc44),
            kit::check("w1", 271, 552, 175, 20, "Show Wave One").size(12).checked(),
            kit::check("w2", 442, 552, 175, 20, "Show Wave Two").size(12),
            kit::check("w3", 613, 551, 175, 20, "Show Wave Three").size(12),
            // Over the right ends of the frames of w1 and w2.
            swatch("Rectangle3", 423, 0x78a6e2),
            swatch("Rectangle2", 595, 0x94e22d),
            kit::button("PushButton1", 873, 547, 97, 21, "More Info"),
        });

    // Focus: the graph page's bar, then each group (include box, the amplitude and
    // frequency sliders, their fields, the phase slider and field), then the row.
    QStringList order{"zoomzoomzoom", "Slider9", "EditField1"};
    for (const Wave& w : kWaves)
        order << u(w.include) << u(w.ampSlider) << u(w.freqSlider) << u(w.amp) << u(w.freq)
              << u(w.phaseSlider) << u(w.phase);
    order << "w1"
          << "w2"
          << "w3"
          << "superwave"
          << "PushButton1";
    // setTabOrder links one pair at a time, so the chain is made from neighbours in list order:
    // zoomzoomzoom to Slider9, Slider9 to EditField1, and so on.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(kit::find<QWidget>(this, order[i - 1]), kit::find<QWidget>(this, order[i]));

    auto* canvas = kit::find<kit::Canvas>(this, "Canvas1");
    // Keeps the canvas out of the Tab chain and stops a click on it from taking the focus away
    // from a field.
    canvas->setFocusPolicy(Qt::NoFocus);
    // state_ is read afresh at each paint, so a handler has to store its value first and then call
    // redraw; there is nothing else to pass on.
    canvas->paint = [this](QPainter& g) { supermethod(g); };

    // Sliders write their fields; the fields store the drawing state and redraw.
    auto sliderToField = [this](const char* slider, const char* field,
                                std::function<QString(int)> text) {
        // The name is copied into a QString because the lambda outlives this call. Passing this as
        // the context object makes Qt drop the connection when the window is destroyed.
        const QString f = u(field);
        connect(kit::find<QSlider>(this, u(slider)), &QSlider::valueChanged, this,
                [this, f, text](int v) { kit::setText(this, f, text(v)); });
    };
    auto whole = [](int v) { return QString::number(v); };
    // Frequency sliders count in hundredths: a slider at 50 writes 0.5 to its field, and the
    // field's handler multiplies by 100 and stores 50 in state_.f.
    auto hundredths = [](int v) { return kit::str(v / 100.0); };
    sliderToField("Slider9", "zoomzoomzoom", whole);
    sliderToField("Slider1", "aamp1", whole);
    sliderToField("Slider3", "aamp2", whole);
    sliderToField("Slider5", "aamp3", whole);
    sliderToField("Slider2", "ff1", hundredths);
    sliderToField("Slider4", "ff2", hundredths);
    sliderToField("Slider6", "ff3", hundredths);
    sliderToField("Slider10", "ooffset1", whole);
    sliderToField("Slider11", "ooffset2", hundredths);
    sliderToField("Slider12", "ooffset3", hundredths);

    // Typed text takes this path as well. It leaves the slider where it stood, since nothing here
    // writes back to it; the slider replaces the text the next time its own value changes.
    auto fieldToState = [this](const char* field, std::function<void(double)> store) {
        const QString f = u(field);
        kit::onTextChange(this, f, [this, f, store] {
            store(kit::val(kit::text(this, f)));
            redraw();
        });
    };
    fieldToState("zoomzoomzoom", [this](double v) { state_.zoomy = v; });
    for (int i = 0; i < 3; ++i) {
        // The lambdas copy n, because the loop variable is gone by the time a field changes.
        const size_t n = size_t(i);
        fieldToState(kWaves[i].amp, [this, n](double v) { state_.amp[n] = v; });
        fieldToState(kWaves[i].freq, [this, n](double v) { state_.f[n] = v * 100; });
    }
    fieldToState("ooffset1", [this](double v) { state_.offset[0] = v; });
    fieldToState("ooffset2", [this](double v) { state_.offset[1] = v * 100 * 3.14159265358979; });
    fieldToState("ooffset3", [this](double v) { state_.offset[2] = v * 100; });
    kit::onTextChange(this, "EditField1", [this] {
        state_.timeadjust = kit::val(kit::text(this, "EditField1"));
        // The time scale also sets the range of the frequency and phase sliders. When the new
        // maximum lies below a slider's value, Qt lowers the value to fit and emits valueChanged,
        // so that slider's field is rewritten and the field's own handler runs too.
        const int max = superposition::sliderMaximum(state_.timeadjust);
        for (const char* s : {"Slider2", "Slider4", "Slider6", "Slider10", "Slider11", "Slider12"})
            kit::find<QSlider>(this, u(s))->setMaximum(max);
        redraw();
    });

    // target points into state_ and is kept for the life of the handler, so the flags must keep
    // their place inside state_. The flag is stored as 1 or 0 before the repaint is requested.
    auto flag = [this](const char* box, int* target) {
        const QString b = u(box);
        kit::onAction(this, b, [this, b, target] {
            *target = kit::find<QCheckBox>(this, b)->isChecked() ? 1 : 0;
            redraw();
        });
    };
    flag("CheckBox1", &state_.check[0]);
    flag("CheckBox2", &state_.check[1]);
    flag("CheckBox3", &state_.check[2]);
    flag("w1", &state_.checkme[0]);
    flag("w2", &state_.checkme[1]);
    flag("w3", &state_.checkme[2]);
    flag("superwave", &state_.maincheck);

    kit::onAction(this, "PushButton1", [this] {
        auto* pages = kit::find<QStackedWidget>(this, "PagePanel1");
        // The caption is the toggle's memory: it names the page a click leads to. A change to the
        // wording has to be made here, in the two setText calls and where the button is built.
        if (kit::text(this, "PushButton1") == u("More Info")) {
            pages->setCurrentIndex(1);
            kit::setText(this, "PushButton1", u("Show Graph"));
        } else {
            pages->setCurrentIndex(0);
            kit::setText(this, "PushButton1", u("More Info"));
        }
    });

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void SuperpositionWindow::open() {
    for (const char* label : {"pi1", "pi2", "pi3"})
        kit::setText(this, u(label), u("π"));
    // Assigning to the member, rather than replacing it, keeps the tick-box handlers' pointers
    // good. Fields and boxes are not written here, so the texts and ticks given in the constructor
    // have to agree with what openState() returns.
    state_ = superposition::openState();
}

void SuperpositionWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

// update() queues a repaint instead of painting at once, so several changes in a row, as when a
// new time scale moves several sliders, can share one paint.
void SuperpositionWindow::redraw() {
    kit::find<kit::Canvas>(this, "Canvas1")->update();
}

// Paints in layers, each over the one before: background, centre line, frame, vertical grid,
// labels, curves. The curves are worked out again on each call and state_ is left alone, so a
// repaint can come at any time.
void SuperpositionWindow::supermethod(QPainter& g) const {
    using namespace superposition;
    const Drawing d = draw(state_);
    g.fillRect(0, 0, kWidth, kHeight, Qt::white);
    const QColor grid(128, 190, 255);
    g.setPen(QPen(grid, 1));
    // Two one-pixel lines on neighbouring rows make the centre line two pixels thick, around the
    // middle of the 325-pixel canvas.
    g.drawLine(0, 163, 950, 163);
    g.drawLine(0, 162, 950, 162);
    g.setPen(QPen(QColor(125, 125, 125), 1));
    // Qt draws a one-pixel outline one pixel past the given width and height; taking 1 off each
    // keeps the right and bottom edges inside the picture.
    g.drawRect(0, 0, kWidth - 1, kHeight - 1);
    g.setPen(QPen(grid, 1));
    for (int x = 100; x <= 900; x += 100)
        g.drawLine(x, 0, x, 430);
    g.setFont(kit::formFont(12));
    // Label k stands five pixels right of its grid line: the third is at x 305, beside the line at
    // 300. The index runs from 0 to 8, so draw has to supply nine labels.
    for (int k = 1; k <= 9; ++k)
        g.drawText(100 * k + 5, 320, d.labels[k - 1]);

    // Curve by curve, the overall wave last, so it lies on top where curves cross.
    const QColor colours[3] = {QColor(255, 210, 100), QColor(20, 20, 255), QColor(76, 202, 125)};
    for (int i = 0; i < 3; ++i) {
        g.setPen(QPen(colours[i], 2));
        const auto& lines = d.waves[size_t(i)];
        // A wave without lines has no array to hand to drawLines, so it is passed over; the colour
        // index still follows the wave index.
        if (!lines.empty())
            g.drawLines(lines.data(), int(lines.size()));
    }
    if (!d.overall.empty()) {
        g.setPen(QPen(QColor(25, 25, 25), 4));
        g.drawLines(d.overall.data(), int(d.overall.size()));
    }
}

}  // namespace tools
