/*
 * Lays out the thermodynamics window, drives its two timed simulations and shows their progress as
 * labels, graphs and table rows; a small second window passes on a contact area. The controls are
 * built first, then handlers are bound to them by name, then the lists are filled, so that filling
 * a list already runs its handler and sets the opening state. Starting a run resets the run state,
 * redraws three off-screen pictures and switches on one timer. From then on a timer call reads the
 * fields, has the thermo code advance the state, and writes the results to labels, picture and
 * table. Painting merely copies the current picture to the canvas.
 */
#include "tools/thermo/thermowindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "kit/canvas.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/longtext.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/textfit.h"
#include "kit/timer.h"
#include "tools/thermo/thermotable.h"

// These strings are the keys for finding the windows at run time: the Options button opens
// "contactwindow", and the contact window looks up "Thermowindow" to hand over its area. A changed
// name has to change in those places too.
KIT_REGISTER_WINDOW("Thermowindow", tools::ThermoWindow)
KIT_REGISTER_WINDOW("contactwindow", tools::ContactWindow)

namespace tools {

namespace {

const QColor kNavy(0, 0, 128);
// Side in pixels of the square graph pictures. Canvas2 is 415 by 417, so two pixel rows below a
// picture are left for paintGraph to fill with the grid.
constexpr int kPicture = 415;

// Looks the control up by name on each call, which suits handlers and start(). Code that runs on
// each tick of the heat-exchange run goes through number() instead, which remembers the control.
float num(const QObject* w, const char* field) {
    return static_cast<float>(kit::val(kit::text(w, QString::fromLatin1(field))));
}

// A body's eight property fields, in the order a preset writes them.
struct Fields {
    const char* cSolid;
    const char* cMelt;
    const char* cLiquid;
    const char* cVapour;
    const char* cGas;
    const char* melt;
    const char* vapor;
    const char* r;
    const char* popup;
    const char* check;
};
// The names are matched to the struct by position alone. Note the fourth, solidspecificA:
// mediumChosen fills it from the preset's cVapour, and inputs() passes it on as vapA.
const Fields kA{"capacitanceA1", "meltspecificA", "capacitanceA2", "solidspecificA",
                "capacitanceA3", "melt1",         "vapor1",        "resistance1",
                "PopupMenu2",    "varcheck1"};
const Fields kB{"capacitanceB1", "meltspecificB", "capacitanceB2", "solidspecificB",
                "capacitanceB3", "melt2",         "vapor2",        "resistance2",
                "PopupMenu3",    "varcheck2"};

// The order is that of the values tick() puts in a row: time, temp1, temp2, then the entropies of
// A and B. Changing one without the other puts numbers under the wrong heading.
QStringList tableHeadings() {
    return {QStringLiteral("Time (S)"), QStringLiteral("System Temp (K)"),
            QStringLiteral("Bath Temp (K)"), QStringLiteral("System Entropy (J/K)"),
            QStringLiteral("Bath Entropy (J/K)")};
}

// The phase-change run's headings and its units row, in the same table.
QStringList phaseHeadings() {
    return {QStringLiteral("Temperature"), QStringLiteral("Heat"), QStringLiteral("0"), QString(),
            QString()};
}

QStringList phaseUnits() {
    // Padded with empty strings to five entries because startWidths reads one for each table
    // column; a shorter list would be read past its end.
    return {QStringLiteral("in Kelvin"), QStringLiteral("in Calories"), QString(), QString(),
            QString()};
}

// The widths the columns start with for the headings the table shows (before any
// run, the heat-exchange run's): each column as wide as the widest text it shows,
// that is each line of its heading, in the plain font and in the bold one the
// header draws it in once a row is chosen, and the numbers a usual run writes (the
// phase-change run's units row too). Sizing for both runs' headings at once would
// leave the five columns too little room side by side. The room left (less the
// vertical scroll bar's) is shared among the columns.
std::vector<int> startWidths(QTableView* view, int width) {
    const QHeaderView* heads = view->horizontalHeader();
    const QAbstractItemModel* model = view->model();
    // The scroll bar's width is set aside from the start, so that when enough rows bring up the
    // vertical bar it does not take room from the columns and force a horizontal one.
    const int bar = heads->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, heads);
    // Tells whether the model has headings yet. One non-empty heading is enough, since the
    // phase-change run leaves some of its own empty; with none at all the heat-exchange headings
    // stand in.
    bool named = false;
    for (int c = 0; c < thermo::Table::kColumns; ++c)
        named = named || !model->headerData(c, Qt::Horizontal).toString().isEmpty();
    const QStringList units = phaseUnits();
    std::vector<int> need;
    int total = 0;
    for (int c = 0; c < thermo::Table::kColumns; ++c) {
        const QString heading = named ? model->headerData(c, Qt::Horizontal).toString()
                                      : thermo::Table::shownHeading(tableHeadings()[c]);
        int widest = kit::headingWidth(heads, heading);
        QStringList cells = thermo::Table::usualNumbers(c);
        cells << units[c];
        for (const QString& text : cells)
            widest = std::max(widest, kit::cellWidth(view, text));
        need.push_back(widest);
        total += widest;
    }
    // Whole pixels, the same for each column. With a width of 469, a bar of 15 and texts needing
    // 400, 54 pixels are left: each column gets 10 and 4 stay unused. If the texts need more than
    // there is, the share is 0 and the table scrolls.
    const int share = std::max(0, width - bar - total) / int(need.size());
    for (int& w : need)
        w += share;
    return need;
}

// The columns start as wide as startWidths gives, again when a run brings its own
// headings. A value wider than its column (a typed extreme) widens the column as it
// is written, so no value is ever cut; the table then scrolls across. Only the new
// rows are measured: a run adds one a tick. Emptied, the table goes back to the
// widths it started with.
void sizeColumns(QTableView* view, int width) {
    QHeaderView* heads = view->horizontalHeader();
    const int margin = heads->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, heads);
    QFont bold = heads->font();
    bold.setBold(true);
    // The taller of the plain and the bold line, because the header turns bold over a chosen row's
    // cells. The header's height is fixed below at two such lines, as a heading with a unit takes
    // two.
    const int line =
        std::max(QFontMetrics(heads->font()).lineSpacing(), QFontMetrics(bold).lineSpacing());
    heads->setDefaultAlignment(Qt::AlignCenter);
    heads->setTextElideMode(Qt::ElideNone);
    heads->setFixedHeight(2 * line + 2 * margin);
    // A stretched last column would take its width from the view and override the computed one.
    // Fixed mode on the next line likewise leaves widths to resizeSection, so the user can't drag
    // them.
    heads->setStretchLastSection(false);
    heads->setSectionResizeMode(QHeaderView::Fixed);
    QAbstractItemModel* model = view->model();
    // Widens columns for the rows first to last and doesn't narrow them. A range whose last row is
    // below its first, as 0 to -1 for an empty table, does nothing.
    const auto widen = [view, heads, model](int first, int last) {
        for (int r = first; r <= last; ++r)
            for (int c = 0; c < model->columnCount(); ++c) {
                const QString text = model->index(r, c).data().toString();
                if (text.isEmpty())
                    continue;
                const int need = kit::cellWidth(view, text);
                if (need > heads->sectionSize(c))
                    heads->resizeSection(c, need);
            }
    };
    // Shared because the lambdas outlive this function: fit stores new widths at a change of
    // headings and start reads them later at a reset. With a plain vector captured by value, start
    // would keep an empty copy.
    auto widths = std::make_shared<std::vector<int>>();
    const auto start = [heads, widths] {
        for (size_t c = 0; c < widths->size(); ++c)
            heads->resizeSection(int(c), (*widths)[c]);
    };
    // Goes back to the starting widths for the current headings, then measures the rows already
    // there again, since going back may have made a column too narrow for a value it holds.
    const auto fit = [view, model, width, widths, start, widen] {
        *widths = startWidths(view, width);
        start();
        widen(0, model->rowCount() - 1);
    };
    // Run once by hand, as no signal has come yet and the table is shown before any run. The
    // connections below use the view as context, so they end with it.
    fit();
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, view, fit);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view,
                     [widen](const QModelIndex&, int first, int last) { widen(first, last); });
    QObject::connect(model, &QAbstractItemModel::modelReset, view, start);
}

}  // namespace

ThermoWindow::ThermoWindow() : kit::Window(QStringLiteral("Thermowindow")) {
    setWindowTitle(QStringLiteral("Thermodynamics"));
    setFormSize(1024, 706);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // buildForm has to come first: the handlers are attached to controls found by name, and
    // filling the simulation list in bindHandlers already stops both timers, which buildForm
    // creates.
    buildForm();
    bindHandlers();
    // What the window stores for its run, once, now that the pop-ups have set
    // their presets; from here on every setting follows its control.
    settings_.areacontact = 0.15f;
    // Matches the slider's opening position, 5 / 50 = 0.1, and the text beside it. The slider's
    // handler runs on a change, so the value is needed here for a run started without touching it.
    settings_.timeinc = 0.1f;
    // Replaces part of what bindHandlers put into phase_: specificheatsolid goes from 0.5 to 1.05,
    // for instance. The vapor's 0.48 and the temperatures 273 and 373 are not assigned here and
    // stay as set there.
    phase_.specificheatliquid = 1;
    phase_.specificheatsolid = 1.05f;
    phase_.latentvapor = 540;
    // Holds until the first run, as start() sets heattovapor back to 0.
    phase_.heattovapor = 1000;
    settings_.overalltime = 750;
    phase_.latentmelt = 80;
    phase_.solidmass = 5000;
    settings_.melttemp1 = settings_.melttemp2 = 273.15f;
    settings_.vaportemp1 = settings_.vaportemp2 = 373.15f;

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void ThermoWindow::buildForm() {
    // Controls name their parent as text. Positions are nevertheless counted from the window's
    // corner, not the parent's: the field at 108, 430 lies inside GroupBox3, which itself starts
    // at 34, 332. Moving a group therefore means moving the entries in it as well.
    const QString left = kit::page(QStringLiteral("PagePanel1"), 0);
    const QString graphs = kit::page(QStringLiteral("TabPanel1"), 0);
    const QString tableTab = kit::page(QStringLiteral("TabPanel1"), 1);
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centre = Qt::AlignHCenter | Qt::AlignVCenter;
    std::vector<kit::Ctl> f;
    // Only collects the descriptions. The controls come into being together in kit::build further
    // down, so nothing can be found by name before that call.
    auto add = [&f](kit::Ctl c) { f.push_back(std::move(c)); };

    add(kit::pages("PagePanel1", 8, 1, 471, 705, 3));
    add(kit::group("GroupBox1", 19, 32, 456, 654).in(left));
    add(kit::popup("PopupMenu5", 42, 45, 255, 22).in("GroupBox1"));
    add(kit::bevel("BevelButton2", 309, 45, 70, 22, "Previous").disabled().in("GroupBox1"));
    add(kit::bevel("BevelButton1", 388, 45, 60, 22, "Next").in("GroupBox1"));
    add(kit::canvas("Canvas1", 50, 79, 402, 241).in("GroupBox1"));
    add(kit::group("GroupBox3", 34, 332, 207, 309, "System Options (A)").in("GroupBox1"));
    add(kit::group("GroupBox4", 257, 332, 203, 309, "Heat Bath Options (B)").in("GroupBox1"));
    add(kit::label("StaticText82", 34, 653, 154, 20, "Thermal Contact Area:").in("GroupBox1"));
    // The field opens with the area the run starts with.
    add(kit::field("EditField3", 187, 653, 80, 22, "0.15").in("GroupBox1"));
    add(kit::label("StaticText83", 278, 653, 100, 20, "m²").in("GroupBox1"));

    // System A.
    add(kit::label("StaticText4", 42, 368, 58, 20, "Medium:")
            .size(11)
            .aligned(right)
            .in("GroupBox3"));
    add(kit::popup("PopupMenu2", 110, 367, 104, 21).in("GroupBox3"));
    add(kit::check("varcheck1", 56, 400, 166, 21, "Variable Heat Capacitance")
            .size(11)
            .in("GroupBox3"));
    struct Row {
        const char* caption;
        const char* captionText;
        int cx, cy, cw, ch;
        const char* field;
        const char* text;
        int fx, fy;
        const char* unit;
        const char* unitText;
        int ux, uy, uw, uh;
        bool navy;
        const char* captionParent;
    };
    // The opening texts of the material fields are soon replaced by the first medium's preset,
    // when bindHandlers fills the medium list. The temperature and mass are not part of a preset,
    // so 400 K and 2 g remain.
    const Row aRows[] = {
        {"StaticText2", "To:", 79, 427, 23, 18, "systemtemp", "400", 108, 430, "StaticText3", "K",
         197, 429, 23, 18, false, nullptr},
        {"StaticText5", "m:", 79, 447, 23, 18, "systemvolume", "2", 108, 450, "StaticText6", "g",
         197, 449, 23, 18, false, nullptr},
        {"StaticText24", "C-Solid:", 45, 467, 57, 18, "capacitanceA1", "1", 108, 470,
         "StaticText41", "Cal/gK", 197, 469, 40, 21, false, nullptr},
        {"StaticText55", "C-melt:", 45, 488, 57, 18, "meltspecificA", "1", 108, 490, "StaticText58",
         "Cal/g", 197, 489, 40, 21, true, nullptr},
        {"StaticText47", "C-Liquid:", 45, 508, 57, 18, "capacitanceA2", "1", 108, 510,
         "StaticText69", "Cal/gK", 197, 509, 40, 21, false, nullptr},
        {"StaticText56", "C-solidfy:", 45, 529, 57, 18, "solidspecificA", "1", 108, 531,
         "StaticText53", "Cal/g", 197, 530, 40, 21, true, nullptr},
        {"StaticText51", "C-Vapor:", 45, 549, 57, 18, "capacitanceA3", "1", 108, 551,
         "StaticText49", "Cal/gK", 197, 550, 40, 21, false, nullptr},
        {"StaticText25", "R:", 35, 570, 67, 18, "resistance1", "4", 108, 571, "StaticText57",
         "K-m/W", 197, 570, 40, 21, false, nullptr},
        {"StaticText67", "Vapor Temp:", 26, 590, 76, 18, "vapor1", "373.15", 108, 591,
         "StaticText77", "K", 197, 590, 40, 21, false, "GroupBox1"},
        {"StaticText66", "Melt Temp:", 1, 610, 101, 18, "melt1", "273.15", 108, 612, "StaticText74",
         "K", 197, 611, 40, 21, false, ""},
    };
    const Row bRows[] = {
        {"StaticText62", "To:", 298, 427, 23, 18, "bathtemp", "50", 329, 427, "StaticText73", "K",
         416, 425, 23, 18, false, nullptr},
        {"StaticText59", "m:", 298, 447, 23, 18, "bathvolume", "10", 329, 447, "StaticText65", "g",
         416, 445, 23, 18, false, nullptr},
        {"StaticText60", "C-Solid:", 264, 468, 57, 18, "capacitanceB1", "1", 329, 468,
         "StaticText42", "Cal/gK", 416, 466, 40, 21, false, nullptr},
        {"StaticText63", "C-melt:", 264, 489, 57, 18, "meltspecificB", "1", 329, 488,
         "StaticText71", "Cal/g", 416, 487, 40, 21, true, nullptr},
        {"StaticText48", "C-Liquid:", 264, 509, 57, 18, "capacitanceB2", "1", 329, 509,
         "StaticText72", "Cal/gK", 416, 507, 40, 21, false, nullptr},
        {"StaticText64", "C-solidfy:", 264, 530, 57, 18, "solidspecificB", "1", 329, 529,
         "StaticText54", "Cal/g", 416, 528, 40, 21, true, nullptr},
        {"StaticText52", "C-Vapor:", 264, 551, 57, 18, "capacitanceB3", "1", 329, 550,
         "StaticText50", "Cal/gK", 416, 549, 40, 21, false, nullptr},
        {"StaticText61", "R:", 258, 571, 63, 18, "resistance2", "4", 328, 570, "StaticText70",
         "K-m/W", 415, 569, 40, 21, false, nullptr},
        {"StaticText78", "Vapor Temp:", 251, 592, 70, 18, "vapor2", "373.15", 328, 591,
         "StaticText79", "K", 415, 590, 40, 21, false, "GroupBox1"},
        {"StaticText75", "Melt Temp:", 250, 613, 71, 18, "melt2", "273.15", 329, 612,
         "StaticText76", "K", 416, 611, 40, 21, false, "GroupBox1"},
    };
    // Turns one table row into three controls: a right-aligned caption, a field of 80 by 18, and a
    // unit. The texts are read as UTF-8, so a unit may hold characters outside ASCII.
    auto addRows = [&](const Row* rows, size_t n, const char* group) {
        for (size_t i = 0; i < n; ++i) {
            const Row& r = rows[i];
            kit::Ctl cap =
                kit::label(r.caption, r.cx, r.cy, r.cw, r.ch, QString::fromUtf8(r.captionText))
                    .size(r.navy ? 10 : 11)
                    .aligned(right);
            if (r.navy)
                cap.color(kNavy);
            // A caption's parent has three cases: a null pointer means the same group as the
            // field, a name means that control, and an empty string means no parent is set. The
            // null test must come first because the next one reads the first character.
            if (!r.captionParent)
                cap.in(group);
            else if (*r.captionParent)
                cap.in(r.captionParent);
            add(cap);
            add(kit::field(r.field, r.fx, r.fy, 80, 18, r.text).size(10).in(group));
            kit::Ctl unit =
                kit::label(r.unit, r.ux, r.uy, r.uw, r.uh, QString::fromUtf8(r.unitText))
                    .size(11)
                    .in(group);
            if (r.navy)
                unit.color(kNavy);
            add(unit);
        }
    };
    addRows(aRows, std::size(aRows), "GroupBox3");
    add(kit::label("StaticText11", 264, 368, 58, 20, "Medium:")
            .size(11)
            .aligned(right)
            .in("GroupBox4"));
    add(kit::popup("PopupMenu3", 332, 367, 104, 21).in("GroupBox4"));
    add(kit::check("varcheck2", 270, 400, 166, 21, "Variable Heat Capacitance")
            .size(11)
            .in("GroupBox4"));
    addRows(bRows, std::size(bRows), "GroupBox4");

    // Graphs and table.
    add(kit::ctl(kit::Kind::Tabs, "TabPanel1", 502, 11, 504, 630, "Graphs\nTable"));
    add(kit::popup("PopupMenu6", 550, 64, 251, 22).in(graphs));
    add(kit::bevel("BevelButton4", 821, 64, 70, 22, "Previous").in(graphs));
    add(kit::bevel("BevelButton3", 904, 64, 60, 22, "Next").in(graphs));
    add(kit::canvas("Canvas2", 550, 102, 415, 417).in(graphs));
    add(kit::label("StaticText28", 550, 523, 100, 20, "Tb = n/a").size(11).in(graphs));
    add(kit::label("StaticText27", 869, 523, 100, 20).size(11).in(graphs));
    add(kit::label("StaticText26", 869, 542, 100, 20).size(11).in(graphs));
    add(kit::label("StaticText80", 550, 584, 94, 15, "Graph time span:").size(11).in(graphs));
    add(kit::field("EditField2", 652, 581, 56, 22, "750").in(graphs));
    add(kit::label("StaticText81", 719, 582, 22, 17, "s").size(11).in(graphs));
    add(kit::label("StaticText32", 778, 577, 100, 20, "Time Increment:").size(11).in(graphs));
    add(kit::ctl(kit::Kind::Slider, "Slider1", 880, 581, 84, 18).range(1, 50, 5).in(graphs));
    add(kit::label("StaticText33", 778, 597, 89, 13, "(0.10 s)")
            .size(9)
            .aligned(centre)
            .in(graphs));
    add(kit::canvas("ListBox1host", 521, 95, 471, 483).in(tableTab));
    add(kit::label("StaticText31", 548, 550, 100, 20, "T =").size(11).in(tableTab));

    add(kit::button("PushButton1", 926, 663, 80, 20, "Start"));
    add(kit::button("PushButton2", 837, 663, 80, 20, "Stop"));

    // Controls outside the window's area: the phase-change run's inputs, the
    // simulation choice and the read-outs nobody sees.
    add(kit::popup("PopupMenu1", 153, -80, 322, 22));
    add(kit::label("StaticText1", 25, -81, 127, 23, "Select Simulation:"));
    add(kit::button("PushButton3", 749, 663, 80, 20, "Options").hidden());
    add(kit::label("finaltemp", 415, 733, 100, 20).size(11));
    add(kit::label("timeentropy", 530, 734, 100, 20, "T = n/a").size(11));
    add(kit::label("entropydisplay1", 844, 733, 100, 20, "S1 =").size(11));
    add(kit::label("entropydisplay2", 844, 751, 100, 20, "S2 = ").size(11));
    add(kit::group("GroupBox5", 646, 1134, 185, 184, "Hot Resevoir"));
    add(kit::field("phasetemp", 646, 1296, 80, 22, "255").in("GroupBox5"));
    add(kit::group("GroupBox6", 87, 1145, 441, 173, "Initial Conditions"));
    add(kit::field("phaseheat", 229, 737, 80, 22, "3000").in("GroupBox6"));
    add(kit::popup("PopupMenu4", 355, 1249, 110, 20).hidden().in("GroupBox6"));
    add(kit::check("stefancheck", 97, 1298, 338, 20, "Radiate Heat as a function of temperature")
            .hidden()
            .in("GroupBox6"));
    add(kit::field("areafield", 139, 1296, 80, 22, "10").in("GroupBox6"));
    add(kit::field("emmistivity", 445, 1296, 80, 22, "1").in("GroupBox6"));
    add(kit::popup("PopupMenu7", 598, 1297, 148, 21));
    add(kit::canvas("Canvas3", 1097, -384, 415, 417));
    add(kit::canvas("canvas10", 1113, -174, 415, 417));
    // From here on the controls exist and can be found by name; the calls below rely on it.
    kit::build(content(), f);

    // The data table: numbers kept as floats, shown striped.
    table_ = new thermo::Table(this);
    auto* host = kit::find<QWidget>(this, "ListBox1host");
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QTableView(host);
    view->setObjectName(QStringLiteral("ListBox1"));
    // The model has to be in place before sizeColumns, which measures its headings and connects to
    // its signals.
    view->setModel(table_);
    kit::stripe(view);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 4);
    // Takes the width from the host, since the view has not been laid out in it yet and its own
    // width would mean nothing. Both frame edges come off, leaving what the columns can use.
    sizeColumns(view, host->width() - 2 * view->frameWidth());
    view->horizontalHeader()->setSectionsMovable(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout->addWidget(view);
    // This label lies within the area the table view fills, so it is lifted above the view to stay
    // visible.
    kit::find<QWidget>(this, "StaticText31")->raise();

    kit::find<QPushButton>(this, "PushButton1")->setDefault(true);
    auto* slider = kit::find<QSlider>(this, "Slider1");
    slider->setOrientation(Qt::Horizontal);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setTracking(true);

    // The timers are made children of the window under these names because timer() finds them that
    // way. They run nothing until start() sets a mode other than 0.
    new kit::Timer(this, QStringLiteral("Timer1"), 0, 0, [this] { tick(); });
    new kit::Timer(this, QStringLiteral("Timer2"), 0, 0, [this] { phaseTick(); });
}

kit::Timer* ThermoWindow::timer(const char* name) const {
    // Searches the window's direct children only. Callers use the result without a test, so a name
    // passed here must be that of a timer made in buildForm.
    return findChild<kit::Timer*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

// Searches for a control at the first request and keeps the pointer for later ones, sparing tick()
// a walk through the child controls for each field and label. The cast is unchecked, so a name
// must be asked for with a type that fits the control, and controls must not be deleted while the
// window lives.
template <class T>
T* ThermoWindow::control(const char* name) const {
    QObject*& found = controls_[name];
    if (!found)
        found = kit::find<T>(this, QString::fromLatin1(name));
    return static_cast<T*>(found);
}

float ThermoWindow::number(const char* field) const {
    return static_cast<float>(kit::val(control<QLineEdit>(field)->text()));
}

void ThermoWindow::writeLabel(const char* label, const QString& text) const {
    auto* l = control<QLabel>(label);
    l->setText(text);
    kit::showStart(l);  // a read-out too long for its label shows its start
}

void ThermoWindow::bindHandlers() {
    // Canvases draw from the window's state.
    auto* graph = kit::find<kit::Canvas>(this, "Canvas2");
    // Tells Qt not to clear the canvas before painting, which avoids flicker but makes paintGraph
    // answer for each pixel: picture and grid together must cover the whole canvas.
    graph->setAttribute(Qt::WA_OpaquePaintEvent);
    graph->paint = [this](QPainter& g) { paintGraph(g); };
    for (const char* name : {"Canvas3", "canvas10"})
        kit::find<kit::Canvas>(this, name)->paint = [this](QPainter& g) { drawgrid(g); };

    // The simulation choice: "Systems" only.
    kit::onChange(this, "PopupMenu1", [this] { simulationChosen(); });
    // Added after the handler is bound: the first item put into an empty list becomes current,
    // which runs simulationChosen and so fills the graph list. The same order is used for the
    // medium and contact lists below.
    kit::find<QComboBox>(this, "PopupMenu1")->addItem(QStringLiteral("Systems"));

    // Media of A and B, then the property fields that switch them to "Custom".
    kit::onChange(this, "PopupMenu2", [this] { mediumChosen(true); });
    kit::onChange(this, "PopupMenu3", [this] { mediumChosen(false); });
    for (const Fields* body : {&kA, &kB}) {
        const bool a = body == &kA;
        for (const char* name :
             {body->cSolid, body->cMelt, body->cLiquid, body->cVapour, body->cGas, body->r}) {
            // Compares pointers, not text, which works because the name was taken from kB itself
            // in this loop.
            if (!a && name == kB.cSolid)
                continue;  // B's C-Solid switches on a key press instead
            kit::onTextChange(this, QString::fromLatin1(name), [this, a] { fieldEdited(a); });
        }
    }
    // The melt and vapor handlers store the number even while a preset is being written; the
    // nochange_ flag holds back just the switch to "Custom". That is how a preset's temperatures
    // reach settings_.
    kit::onTextChange(this, "melt1", [this] {
        settings_.melttemp1 = num(this, "melt1");
        fieldEdited(true);
    });
    kit::onTextChange(this, "vapor1", [this] {
        settings_.vaportemp1 = num(this, "vapor1");
        fieldEdited(true);
    });
    kit::onTextChange(this, "melt2", [this] {
        settings_.melttemp2 = num(this, "melt2");
        fieldEdited(false);
    });
    kit::onTextChange(this, "vapor2", [this] {
        settings_.vaportemp2 = num(this, "vapor2");
        fieldEdited(false);
    });
    kit::find<QWidget>(this, "capacitanceB1")->installEventFilter(this);
    // Both lists need a row at index 4 after the four presets, since an edited field selects that
    // index.
    kit::find<QComboBox>(this, "PopupMenu2")->addItems(thermo::mediumRows());
    kit::find<QComboBox>(this, "PopupMenu3")->addItems(thermo::mediumRows());

    // Contact kind and area.
    kit::onChange(this, "PopupMenu5", [this] { contactChosen(); });
    kit::find<QComboBox>(this, "PopupMenu5")
        ->addItems({QStringLiteral("Infinite Heat Bath"), QStringLiteral("Finite Systems")});
    kit::onAction(this, "BevelButton1", [this] { stepContact(1); });
    kit::onAction(this, "BevelButton2", [this] { stepContact(-1); });
    kit::onTextChange(this, "EditField3",
                      [this] { settings_.areacontact = num(this, "EditField3"); });
    kit::onAction(this, "PushButton3",
                  [] { kit::window(QStringLiteral("contactwindow"))->show(); });

    // Graphs.
    kit::onChange(this, "PopupMenu6", [this] {
        phaseShown_ = false;
        kit::find<QWidget>(this, "Canvas2")->update();
    });
    kit::onAction(this, "BevelButton3", [this] { stepGraph(1); });
    kit::onAction(this, "BevelButton4", [this] { stepGraph(-1); });
    kit::onChange(this, "Slider1", [this] {
        // Divides by 50.0 to keep the fraction; whole-number division would give 0 for every
        // position below 50. The slider's 1 to 50 becomes 0.02 to 1 second, in steps of 0.02.
        settings_.timeinc = static_cast<float>(kit::find<QSlider>(this, "Slider1")->value() / 50.0);
        kit::setText(this, "StaticText33",
                     QStringLiteral("( ") + kit::format(settings_.timeinc, QStringLiteral("#.##")) +
                         QStringLiteral(" s )"));
    });
    kit::onTextChange(this, "EditField2",
                      [this] { settings_.overalltime = num(this, "EditField2"); });

    // The phase-change sample.
    kit::find<QComboBox>(this, "PopupMenu4")
        ->addItems({QStringLiteral("Infinite"), QStringLiteral("Finite")});
    kit::find<QComboBox>(this, "PopupMenu7")->addItem(QStringLiteral("Ice-Water-Vapor"));
    phase_.specificheatvapor = 0.48f;
    phase_.specificheatliquid = 1;
    phase_.specificheatsolid = 0.5f;
    phase_.latentmelt = 80;
    phase_.latentvapor = 540;
    phase_.melttemp = 273;
    phase_.vaportemp = 373;
    phase_.solidmass = 5000;

    kit::onAction(this, "PushButton1", [this] { start(); });
    // Start is the default button: Return in any field presses it.
    for (QLineEdit* field : content()->findChildren<QLineEdit*>())
        connect(field, &QLineEdit::returnPressed, this,
                [this] { kit::press(this, QStringLiteral("PushButton1")); });
    kit::onAction(this, "PushButton2", [this] { stop(); });
}

void ThermoWindow::enableMenuItems() {
    kit::enableMenuItem(QStringLiteral("FileCloseWindow"));
}

bool ThermoWindow::event(QEvent* e) {
    // Activation only shows the graph again; the settings follow their controls.
    if (e->type() == QEvent::WindowActivate)
        kit::find<QWidget>(this, "Canvas2")->update();
    return kit::Window::event(e);
}

// Sees the key before the field does. Selecting row 4 writes no field text, so the key still acts
// on what the user had there. The event is then passed on, otherwise the field would not receive
// the typing.
bool ThermoWindow::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && watched->objectName() == QLatin1String("capacitanceB1") &&
        !nochange_)
        kit::find<QComboBox>(this, "PopupMenu3")->setCurrentIndex(4);
    return kit::Window::eventFilter(watched, e);
}

// Sets up the window for the chosen simulation: row 0 is the heat exchange between two bodies,
// another row the phase change. It leaves both timers off, so a run has to be started after the
// choice is made, as startPhaseRun does.
void ThermoWindow::simulationChosen() {
    auto* graphs = kit::find<QComboBox>(this, "PopupMenu6");
    graphs->clear();
    const bool systems = kit::find<QComboBox>(this, "PopupMenu1")->currentIndex() == 0;
    kit::find<QStackedWidget>(this, "PagePanel1")->setCurrentIndex(systems ? 0 : 2);
    for (const char* name : {"StaticText32", "StaticText33", "Slider1"})
        kit::find<QWidget>(this, name)->setVisible(systems);
    if (systems)
        graphs->addItems({QStringLiteral("Temperature (K) vs Time (s)"),
                          QStringLiteral("Entropy (J/K) vs Time (s)")});
    else
        graphs->addItem(QStringLiteral("Temperature (K) vs. Heat (Cal)"));
    graphs->setCurrentIndex(0);
    timer("Timer1")->setMode(0);
    timer("Timer2")->setMode(0);
    kit::find<QWidget>(this, "Canvas1")->update();
}

void ThermoWindow::mediumChosen(bool a) {
    const Fields& body = a ? kA : kB;
    const int row = kit::find<QComboBox>(this, QString::fromLatin1(body.popup))->currentIndex();
    // Writing the fields below sets off their change handlers, and without this flag fieldEdited
    // would answer the first one by switching the list to "Custom" in the middle of applying a
    // preset. It must be cleared before returning, or later typing would not be noticed.
    nochange_ = true;
    kit::find<QWidget>(this, QString::fromLatin1(body.check))->setEnabled(row != 0);
    // Rows 0 to 3 index the presets. Row 4 and the -1 of an empty list fall through, so choosing
    // "Custom" keeps the numbers that are in the fields.
    if (row >= 0 && row <= 3) {
        const thermo::Preset& p = thermo::presets()[static_cast<size_t>(row)];
        auto write = [this](const char* field, const char* text) {
            kit::setText(this, QString::fromLatin1(field), QString::fromLatin1(text));
        };
        write(body.cSolid, p.cSolid);
        write(body.cMelt, p.cMelt);
        write(body.cLiquid, p.cLiquid);
        write(body.cVapour, p.cVapour);
        write(body.cGas, p.cGas);
        write(body.melt, p.melt);
        write(body.vapor, p.vapor);
        // A preset whose debye is not positive leaves the stored value as it was.
        if (p.debye > 0)
            (a ? settings_.debye1 : settings_.debye2) = p.debye;
        write(body.r, p.r);
    }
    nochange_ = false;
}

// Answers typing in a property field by moving that body's list to "Custom". When the list is
// there already, selecting the row again changes nothing.
void ThermoWindow::fieldEdited(bool a) {
    if (!nochange_)
        kit::find<QComboBox>(this, QString::fromLatin1(a ? kA.popup : kB.popup))
            ->setCurrentIndex(4);
}

void ThermoWindow::contactChosen() {
    const int row = kit::find<QComboBox>(this, "PopupMenu5")->currentIndex();
    auto* canvas = kit::find<kit::Canvas>(this, "Canvas1");
    if (row == 0)
        canvas->setBackdrop(QStringLiteral("systembath"));
    else if (row == 1)
        canvas->setBackdrop(QStringLiteral("twosystems"));
}

void ThermoWindow::stepContact(int by) {
    // The list has two rows, so one step in either direction reaches an end, and the button for
    // that direction is switched off while the other comes on. From 0, Next gives 1 and enables
    // Previous; another step of 1 would be held at 1.
    popupincrement2_ = std::clamp(popupincrement2_ + by, 0, 1);
    if (by > 0)
        kit::find<QComboBox>(this, "PopupMenu5")->setCurrentIndex(popupincrement2_);
    kit::find<QWidget>(this, "BevelButton1")->setEnabled(by < 0);
    kit::find<QWidget>(this, "BevelButton2")->setEnabled(by > 0);
    if (by < 0)
        kit::find<QComboBox>(this, "PopupMenu5")->setCurrentIndex(popupincrement2_);
}

void ThermoWindow::stepGraph(int by) {
    auto* graphs = kit::find<QComboBox>(this, "PopupMenu6");
    // Clamped to the rows there are, whichever simulation filled the list.
    popupincrement_ = std::clamp(popupincrement_ + by, 0, std::max(0, graphs->count() - 1));
    graphs->setCurrentIndex(popupincrement_);
}

void ThermoWindow::drawgrid(QPainter& g) const {
    // The size is that of Canvas2 even when another canvas is being painted; Canvas3 and canvas10
    // are laid out with the same 415 by 417.
    const auto* canvas = control<QWidget>("Canvas2");
    const int w = canvas->width();
    const int h = canvas->height();
    g.fillRect(1, 1, w - 1, h - 1, Qt::white);
    g.setPen(QColor(212, 233, 255));
    // Horizontal lines are counted outward from the middle. For a height of 417, c is 209: the
    // first loop draws at 179, 149 and so on to 29 and then -1, the second at 239 up to 389 and
    // then 419. The last of each falls outside and is clipped.
    const int c = static_cast<int>(std::ceil(h / 2.0));
    for (int y = c; 0 < y;) {
        y -= 30;
        g.drawLine(0, y, w, y);
    }
    for (int y = c; y < h;) {
        y += 30;
        g.drawLine(0, y, w, y);
    }
    for (int x = 0; x < w; x += 30)
        g.drawLine(x, 0, x, h);
    g.setPen(QColor(100, 100, 100));
    // An outline covers one pixel more than the width and height given, so with w - 1 and h - 1
    // the right and bottom lines fall on the last pixels of the canvas.
    g.drawRect(0, 0, w - 1, h - 1);
}

void ThermoWindow::paintGraph(QPainter& g) const {
    const int row = control<QComboBox>("PopupMenu6")->currentIndex();
    // The phase picture goes before the list's choice. A picture that is still null, as before the
    // first run, is treated like none, and the bare grid is drawn.
    const QImage* picture = phaseShown_ ? &phasepic_
                            : row == 0  ? &temptime_
                            : row == 1  ? &entropytime_
                                        : nullptr;
    if (picture && picture->isNull())
        picture = nullptr;
    // The picture is opaque: the grid shows only below it, so it is drawn there
    // alone when a picture covers the rest.
    if (picture) {
        g.save();
        // Limits drawing to what lies below the picture, from row 415 down. The grid is still
        // drawn in full size inside the clip, so its vertical lines and frame keep their places.
        g.setClipRect(0, kPicture, 1000, 1000);
        drawgrid(g);
        g.restore();
        g.drawImage(0, 0, *picture);
    } else {
        drawgrid(g);
    }
}

// Gathers a run's settings straight from the controls. tick() calls it each time, so a value
// edited during a run counts from the next step on.
thermo::Inputs ThermoWindow::inputs() const {
    thermo::Inputs in;
    in.ta0 = number("systemtemp");
    in.tb0 = number("bathtemp");
    in.ma = number("systemvolume");
    in.mb = number("bathvolume");
    in.ra = number("resistance1");
    in.rb = number("resistance2");
    // The three capacities go in the order solid, liquid, gas, which the field numbers 1 to 3
    // follow.
    in.ca = {number("capacitanceA1"), number("capacitanceA2"), number("capacitanceA3")};
    in.cb = {number("capacitanceB1"), number("capacitanceB2"), number("capacitanceB3")};
    in.meltA = number("meltspecificA");
    in.meltB = number("meltspecificB");
    in.vapA = number("solidspecificA");
    in.vapB = number("solidspecificB");
    in.kind = control<QComboBox>("PopupMenu5")->currentIndex();
    in.variableA = control<QCheckBox>("varcheck1")->isChecked();
    in.variableB = control<QCheckBox>("varcheck2")->isChecked();
    return in;
}

void ThermoWindow::prepcase2() {
    kit::setText(this, "timeentropy",
                 QStringLiteral("T = ") + kit::strSingle(run_.time) + QStringLiteral(" s"));
}

// Shows two estimates of the end temperature without advancing the run: the closed-form one goes
// to the label, the stepped one to a message.
void ThermoWindow::prepcase() {
    const thermo::Estimate e = thermo::prepcase(inputs(), settings_.timeinc, run_.temp1, run_.temp2,
                                                settings_.debye1, settings_.debye2);
    kit::setText(this, "finaltemp",
                 QStringLiteral("Tf = ") + kit::strSingle(e.closedForm) + QStringLiteral(" K"));
    prepcase2();
    kit::message(kit::strSingle(e.stepped), this);
}

void ThermoWindow::makePictures() {
    // RGB32 has no transparency, which paintGraph counts on when it skips the grid behind a
    // picture. Assigning new images also discards the curves of the last run.
    for (QImage* p : {&temptime_, &entropytime_, &phasepic_}) {
        *p = QImage(kPicture, kPicture, QImage::Format_RGB32);
        p->fill(Qt::white);
    }
}

// Resets everything a run accumulates, prepares the pictures, reads the starting temperatures and
// only then switches on the timer for the chosen simulation. Calling it during a run starts over.
void ThermoWindow::start() {
    // The run starts afresh, but the label written first still gives the time
    // the previous run had reached.
    const float previous = run_.time;
    run_ = thermo::Run{};
    run_.time = previous;
    prepcase2();
    run_.heattomelt = run_.heattomelt2 = run_.heattovapor = run_.heattovapor2 = 0;
    phase_.heattomelt = phase_.heattovapor = 0;
    const float tp = num(this, "phasetemp");
    const float ta = num(this, "systemtemp");
    const float tb = num(this, "bathtemp");
    const QStringList labels = thermo::scaleLabels(ta, tb);
    table_->deleteAllRows();
    makePictures();
    phaseShown_ = false;

    const auto* canvas = kit::find<QWidget>(this, "Canvas2");
    const int w = canvas->width();
    const int h = canvas->height();
    // Uses the canvas's height, not the picture's, so that the grid in the picture meets the strip
    // drawgrid paints below it. The picture's own 415 would give 208 instead of 209 and put the
    // lines one pixel off. What reaches beyond the picture is clipped.
    const int m = static_cast<int>(std::ceil(h / 2.0));
    const QColor grid(238, 243, 254);
    QPainter pt(&temptime_), pe(&entropytime_), pp(&phasepic_);
    for (QPainter* p : {&pt, &pe, &pp})
        p->fillRect(1, 1, w - 1, h - 1, Qt::white);
    pt.setPen(QColor(180, 180, 180));
    // Thirteen temperature labels, with baselines at 28, 58 and so on to 388. That is one pixel
    // above the grid positions 29, 59 to 389, so a label stands on its line. scaleLabels must
    // supply at least thirteen texts.
    for (int i = 1; i <= 13; ++i)
        pt.drawText(5, 30 * i - 2, labels[i - 1]);
    for (QPainter* p : {&pt, &pe, &pp}) {
        p->setPen(grid);
        for (int y = m; y > 0;) {
            y -= 30;
            p->drawLine(0, y, w, y);
        }
        for (int y = m; y < h;) {
            y += 30;
            p->drawLine(0, y, w, y);
        }
        for (int x = 0; x < w; x += 30)
            p->drawLine(x, 0, x, h);
    }
    pt.setPen(QColor(100, 100, 100));
    for (QPainter* p : {&pt, &pe, &pp})
        p->drawRect(0, 0, w - 1, h - 1);
    // An image can have one active painter at a time, and tick() and phaseTick() open their own,
    // so these are finished here.
    pt.end();
    pe.end();
    pp.end();

    // Only now set to 0, after prepcase2 has written the previous time. The two temperatures read
    // next are the state the first tick steps from.
    run_.time = 0;
    run_.temp1 = num(this, "systemtemp");
    run_.temp2 = num(this, "bathtemp");
    if (kit::find<QComboBox>(this, "PopupMenu1")->currentIndex() == 0) {
        timer("Timer1")->setMode(2);
    } else {
        phase_.temperature = tp;
        timer("Timer2")->setMode(2);
    }
    kit::find<QWidget>(this, "Canvas2")->update();
}

void ThermoWindow::startPhaseRun() {
    // Selecting the row runs simulationChosen, which swaps the page and graph list and stops the
    // timers; start() then finds row 1 and uses the phase timer. Called the other way round, the
    // new run would be stopped at once.
    auto* sim = kit::find<QComboBox>(this, "PopupMenu1");
    // The choice only this road reaches: kept apart from the user's "Systems".
    if (sim->count() < 2)
        sim->addItem(QStringLiteral("Phase Change"));
    sim->setCurrentIndex(1);
    start();
}

void ThermoWindow::stop() {
    // Just halts the stepping. The graph, labels and table keep what they show, and start() begins
    // a new run instead of resuming this one.
    timer("Timer1")->setMode(0);
}

void ThermoWindow::tick() {
    // A painter can't draw on a null image, so the pictures are made here if start() has not done
    // it.
    if (temptime_.isNull())
        makePictures();
    const thermo::Inputs in = inputs();
    // Advances run_ itself and returns what belongs to this step alone: entropies, graph points
    // and whether the run is over. The labels below thus show the state after the step.
    const thermo::Tick t = thermo::step(run_, in, settings_);

    writeLabel("finaltemp", QStringLiteral("Tf = ") + kit::strSingle(t.tf) + QStringLiteral(" K"));
    writeLabel("timeentropy",
               QStringLiteral("T = ") + kit::strSingle(run_.time) + QStringLiteral(" s"));
    writeLabel("StaticText26",
               QStringLiteral("Ta = ") + kit::strSingle(run_.temp1) + QStringLiteral(" K"));
    writeLabel("StaticText27",
               QStringLiteral("Tb = ") + kit::strSingle(run_.temp2) + QStringLiteral(" K"));
    writeLabel("StaticText28",
               QStringLiteral("T = ") + kit::strSingle(run_.time) + QStringLiteral(" s"));

    {
        QPainter p(&temptime_);
        const QColor colours[2] = {QColor(25, 25, 125), QColor(59, 120, 59)};
        // Index 0 is body A and 1 is body B. A point may be absent for a step, in which case
        // nothing is drawn for that body. The dots add up in the picture, so the curve needs no
        // stored list of points.
        for (int i = 0; i < 2; ++i)
            if (t.temp[i]) {
                p.setPen(colours[i]);
                p.drawEllipse(t.temp[i]->x, t.temp[i]->y, 2, 2);
            }
    }
    writeLabel("entropydisplay1",
               QStringLiteral("S = ") + kit::strSingle(t.sa) + QStringLiteral(" J/K"));
    writeLabel("entropydisplay2",
               QStringLiteral("S = ") + kit::strSingle(t.sb) + QStringLiteral(" J/K"));
    {
        QPainter p(&entropytime_);
        p.setPen(QColor(235, 0, 0));
        for (const auto& pt : t.entropy)
            if (pt)
                p.drawEllipse(pt->x, pt->y, 2, 2);
    }
    // Set before the row is added: new headings recompute the column widths, and the row is then
    // measured against those. After a phase-change run this also brings back the heat-exchange
    // headings.
    table_->setHeadings(tableHeadings());
    table_->addRow({run_.time, run_.temp1, run_.temp2, t.sa, t.sb});
    // A run ends when the temperatures meet; one whose temperatures are no longer
    // numbers, or that no longer gets anywhere, ends too, and says why.
    QString why;
    // The check for finite numbers goes first, so stalled() is asked only about results that are
    // numbers, and at most one reason is given. A normal end leaves the text empty and shows no
    // message.
    if (!t.finite)
        why = thermo::noFiniteResultText();
    else if (thermo::stalled(run_, t, kit::timerClockMs()))
        why = thermo::stalledText();
    if (t.ended || !why.isEmpty())
        timer("Timer1")->setMode(0);
    // Only the new points of the graph shown need drawing again.
    auto* canvas = control<QWidget>("Canvas2");
    const int row = control<QComboBox>("PopupMenu6")->currentIndex();
    // When the phase picture was showing, or no graph row is chosen, the canvas may hold something
    // other than this run's curve, so it is repainted whole.
    if (phaseShown_ || (row != 0 && row != 1)) {
        phaseShown_ = false;
        canvas->update();
    } else {
        // A dot drawn with size 2 at x covers x to x + 2 with its outline. The area from x - 1, 5
        // pixels wide, reaches x + 3 and so leaves a pixel to spare on each side.
        for (const auto& pt : row == 0 ? t.temp : t.entropy)
            if (pt)
                canvas->update(pt->x - 1, pt->y - 1, 5, 5);
    }
    // The timer is off before the message opens, so no tick runs meanwhile.
    if (!why.isEmpty())
        kit::message(why, this);
}

void ThermoWindow::phaseTick() {
    if (phasepic_.isNull())
        makePictures();
    thermo::PhaseInputs in;
    in.q = num(this, "phaseheat");
    // Emptied on each tick because the units row is added again below; otherwise the copies would
    // pile up.
    table_->deleteAllRows();
    in.area = num(this, "areafield");
    in.emissivity = num(this, "emmistivity");
    in.radiate = kit::find<QCheckBox>(this, "stefancheck")->isChecked();
    // Moves phase_ on by one step and returns the points to plot, possibly none.
    const std::vector<thermo::Point> points = thermo::phaseStep(phase_, in);
    {
        QPainter p(&phasepic_);
        p.setPen(Qt::black);
        for (const thermo::Point& pt : points)
            p.drawEllipse(pt.x, pt.y, 3, 3);
    }
    kit::setText(this, "StaticText28",
                 QStringLiteral("T: ") + kit::strSingle(phase_.temperature) + QStringLiteral(" K"));
    kit::setText(this, "StaticText27",
                 QStringLiteral("Q: ") + kit::format(phase_.heat, QStringLiteral("#.##e")) +
                     QStringLiteral(" Cal"));
    table_->setHeadings(phaseHeadings());
    table_->addTextRow(phaseUnits());
    // A sample whose temperature is no longer a number has nothing left to show.
    if (!std::isfinite(phase_.temperature))
        timer("Timer2")->setMode(0);
    // The canvas changes over to the phase picture once there is something in it. The flag then
    // stays set until a graph is chosen, a new run starts or a heat-exchange tick clears it.
    if (!points.empty()) {
        phaseShown_ = true;
        kit::find<QWidget>(this, "Canvas2")->update();
    }
}

ContactWindow::ContactWindow() : kit::Window(QStringLiteral("contactwindow"), false) {
    setWindowTitle(QStringLiteral("Untitled"));
    setFormSize(514, 64);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    kit::build(content(), {
                              kit::button("PushButton1", 414, 21, 80, 20, "Close"),
                              kit::field("EditField1", 189, 22, 80, 22, "0.15"),
                              kit::label("StaticText1", 32, 21, 145, 20, "Thermal Contact Area:"),
                              kit::label("StaticText2", 281, 21, 22, 23, "m²"),
                          });
    kit::find<QPushButton>(this, "PushButton1")->setDefault(true);
    // Hidden, not closed, so the window and the area typed into it are there when the Options
    // button shows it again.
    kit::onAction(this, "PushButton1", [this] { hide(); });
    // Passes the area on while it is being typed, without waiting for Close. The lookup may find
    // no main window, and then the number is dropped.
    kit::onTextChange(this, "EditField1", [this] {
        const float area = static_cast<float>(kit::val(kit::text(this, "EditField1")));
        if (auto* thermo = kit::window<ThermoWindow>(QStringLiteral("Thermowindow")))
            thermo->setArea(area);
    });
}

}  // namespace tools
