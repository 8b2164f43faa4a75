/*
 * Builds the help window from the topic data and page forms of helppages, then wires its controls.
 * Topics are numbered 0 to 17, and one number serves as list row, page index and chosen topic
 * `i_`. A click in the list goes through listChanged(), Next and Previous go through step(), and
 * both leave the page and `i_` in agreement. The constructor builds first and binds afterwards,
 * because the controls are looked up by name. Several buttons on the pages hide this window and
 * bring up another.
 */
#include "help/helpwindow.h"

#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QStringList>

#include <algorithm>

#include "app/commands.h"
#include "app/links.h"
#include "help/helppages.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "sets/one/kinematics.h"

KIT_REGISTER_WINDOW("newhelpwindow", help::HelpWindow)

namespace help {
namespace {

const QColor kLine(0x99, 0x99, 0x99);

// Callers use the result without a null test, so the panel must already have been built under
// exactly this name.
QStackedWidget* panel(const QWidget* w) {
    return kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"));
}

QListWidget* list(const QWidget* w) {
    return kit::find<QListWidget>(w, QStringLiteral("ListBox1"));
}

}  // namespace

HelpWindow::HelpWindow() : kit::Window(QStringLiteral("newhelpwindow")) {
    setWindowTitle(QStringLiteral("Kelvara Help"));
    setFormSize(848, 470, true);
    // The pages are laid out for the opening size: larger would only show empty
    // space, and nothing moves when the window is made smaller.
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    setMinimumSize(64, 64);
    // The limit applies to the whole window, so the menu bar's height is added to the form's 470:
    // a bar of 22 pixels gives 492. Without a menu widget `bar` is 0.
    setMaximumSize(848, 470 + bar);

    QStringList rows;
    // Rows are added in topic order, so that row v belongs to page v; step() relies on this when
    // it uses `i_` for both.
    for (int v = 0; v < kTopics; ++v)
        rows << topic(v).row;
    kit::build(content(),
               {
                   kit::list("ListBox1", -1, -1, 226, 433, rows.join(QLatin1Char('\n'))).size(12),
                   kit::pages("PagePanel1", 218, -1, 634, 433, kTopics),
                   kit::ctl(kit::Kind::Line, "Line1", -43, 431, 945, 1).color(kLine),
                   kit::button("PushButton1", 38, 440, 127, 20, "Email Support").size(12),
                   kit::button("PushButton5", 630, 440, 94, 20, "Previous").size(12),
                   kit::button("PushButton4", 736, 440, 94, 20, "Next").size(12),
               });
    for (int v = 0; v < kTopics; ++v) {
        // The span only points into the vector, so the form is held in a local that outlives the
        // build call.
        const std::vector<kit::Ctl> form = pageForm(v);
        kit::build(content(), std::span<const kit::Ctl>(form.data(), form.size()));
    }

    // A title longer than its box in this font grows along its header bar rather
    // than being cut off.
    for (int v = 0; v < kTopics; ++v) {
        auto* title = kit::find<QLabel>(this, titleName(v));
        // What is left between the title's left edge and its parent's right edge, less 4 pixels.
        // In a parent 600 wide with the title at x = 10 this is 586: a title needing 620 stops at
        // 586, one needing 300 gets its 300.
        const int room = title->parentWidget()->width() - title->x() - 4;
        const int needed = title->fontMetrics().horizontalAdvance(title->text()) + 4;
        if (needed > title->width())
            title->resize(std::min(needed, room), title->height());
    }

    QListWidget* topics = list(this);
    topics->setSelectionMode(QAbstractItemView::SingleSelection);
    topics->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topics->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    topics->setDragEnabled(false);
    topics->setAttribute(Qt::WA_MacShowFocusRect, false);

    // The sample group's fields in the order of its rows.
    const char* const order[] = {"Field5", "Field6", "Field7", "static2"};
    // Links neighbours front to back, Field5 to Field6, Field6 to Field7, Field7 to static2; Qt's
    // setTabOrder builds a chain only in that order. Starting at 1 keeps `order[k - 1]` in range.
    for (size_t k = 1; k < std::size(order); ++k)
        setTabOrder(kit::find<QWidget>(this, QString::fromLatin1(order[k - 1])),
                    kit::find<QWidget>(this, QString::fromLatin1(order[k])));

    connect(topics, &QListWidget::itemSelectionChanged, this, [this] { listChanged(); });
    kit::onAction(this, QStringLiteral("PushButton4"), [this] { step(1); });
    kit::onAction(this, QStringLiteral("PushButton5"), [this] { step(-1); });
    kit::onAction(this, QStringLiteral("PushButton1"), [] { app::mailSupport(); });

    // The sample formula computes as Set One's "Finding Distance".
    kit::onSolve(this, QStringLiteral("RadioButton14"), [this] { sets::one::distanceVi(this); });
    kit::onSolve(this, QStringLiteral("RadioButton15"), [this] { sets::one::distanceAccel(this); });
    kit::onSolve(this, QStringLiteral("RadioButton16"), [this] { sets::one::distanceTime(this); });
    kit::onAction(this, QStringLiteral("PushButton2"),
                  [this] { sets::one::distanceCalculate(this); });
    // There is no formula panel here: the formula with the group's numbers shows in
    // a message box.
    kit::onAction(this, QStringLiteral("PushButton3"), [this] {
        QString form = sets::one::distanceNumerical(this);
        // Carriage returns become line feeds so that the formula's rows break in the message box.
        form.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        kit::message(form, this);
    });

    bindPageButtons();

    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        close();
        return false;
    });
}

void HelpWindow::bindPageButtons() {
    // Each feature button hides the help (keeping its state) and shows the tool.
    const struct {
        const char* button;
        const char* window;
    } features[] = {
        {"PushButton20", "motionanalysis"}, {"PushButton6", "fbdsim"},
        {"PushButton8", "trajectory"},      {"PushButton9", "GraphWindow"},
        {"PushButton11", "splash"},         {"PushButton17", "elemira"},
        {"PushButton16", "dodorarev"},      {"PushButton15", "mrunit"},
        {"PushButton14", "orbits"},         {"PushButton13", "relativitywindow"},
        {"PushButton19", "labx"},
    };
    for (const auto& f : features) {
        const QString tool = QString::fromLatin1(f.window);
        // The lambda runs long after `features` has gone out of scope, so it holds its own copy of
        // the window name instead of a reference to `f`.
        kit::onAction(this, QString::fromLatin1(f.button), [this, tool] {
            setVisible(false);
            app::showWindow(tool);
        });
    }
    kit::onAction(this, QStringLiteral("PushButton7"), [this] {
        setVisible(false);
        app::makeVisible(QStringLiteral("balhelp"));
    });
    kit::onAction(this, QStringLiteral("PushButton12"), [this] {
        app::showWindow(QStringLiteral("relativityhelp"));
        setVisible(false);
    });
    // Unlike PushButton19, which opens the same window, this leaves the help visible and also
    // turns that window to its page 1. The window is looked up after it is shown, and if it or its
    // panel isn't found the page simply stays as it is.
    kit::onAction(this, QStringLiteral("PushButton18"), [] {
        app::showWindow(QStringLiteral("labx"));
        if (kit::Window* lab = kit::existing(QStringLiteral("labx")))
            if (auto* pages = qobject_cast<QStackedWidget*>(
                    kit::findObject(lab, QStringLiteral("PagePanel1"))))
                pages->setCurrentIndex(1);
    });
    kit::onAction(this, QStringLiteral("PushButton10"), [] { app::openCramerPage(); });
}

// Finds the topic by comparing the selected text with each topic's row, so row texts have to be
// distinct: the first match wins. An empty selection leaves page and `i_` untouched.
void HelpWindow::listChanged() {
    const QList<QListWidgetItem*> chosen = list(this)->selectedItems();
    if (chosen.isEmpty())
        return;
    const QString row = chosen.first()->text();
    for (int v = 0; v < kTopics; ++v) {
        if (topic(v).row == row) {
            panel(this)->setCurrentIndex(v);
            i_ = v;
            return;
        }
    }
}

// Moves by one topic and wraps at both ends: from 17, Next gives 18 and so 0; from 0, Previous
// gives -1 and so 17. The count starts from `i_`, not from the page on display, which another
// window may have turned.
void HelpWindow::step(int by) {
    i_ += by;
    if (i_ > kTopics - 1)
        i_ = 0;
    else if (i_ < 0)
        i_ = kTopics - 1;
    panel(this)->setCurrentIndex(i_);
    // Changing the row selects it and so calls listChanged(), which finds the same topic and sets
    // the same page and `i_` again.
    list(this)->setCurrentRow(i_);
}

void HelpWindow::enableMenuItems() {
    for (const char* item : {"HelpHelp", "About", "InternetVisittheWebsite", "FileCloseWindow",
                             "colorbandcal", "Featurescircuit"})
        kit::enableMenuItem(QString::fromLatin1(item));
}

}  // namespace help
