// The abbreviation lookup: its tables, the topic chain through the hidden field,
// Next and Previous, activation, the layout on resizing and Close Window.

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/abbreviations/abbreviationtables.h"
#include "tools/abbreviations/abbreviationwindow.h"

namespace {

// The window tests get their window here and count on its starting state: topic 0, nothing sorted
// or reordered. cleanup() and Close Window are what make the next call start afresh.
tools::AbbreviationWindow* window() {
    return kit::window<tools::AbbreviationWindow>(QStringLiteral("abbreviationwindow"));
}
kit::ListBox* list(kit::Window* w) {
    return kit::find<kit::ListBox>(w, "ListBox1");
}
QComboBox* popup(kit::Window* w) {
    return kit::find<QComboBox>(w, "PopupMenu1");
}
bool nextOn(kit::Window* w) {
    return kit::find<QPushButton>(w, "nextbutton")->isEnabled();
}
bool previousOn(kit::Window* w) {
    return kit::find<QPushButton>(w, "previous")->isEnabled();
}
// Delivers the event directly, so the window has handled it when this returns and no real focus
// change is needed.
void activate(kit::Window* w) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(w, &e);
}
// Reads the four columns as the list shows them, leading blanks included.
QStringList rowCells(kit::Window* w, int row) {
    QStringList cells;
    for (int c = 0; c < 4; ++c)
        cells << list(w)->cell(row, c);
    return cells;
}

}  // namespace

// Drives the window through its named controls and checks that the parts agree after each change:
// the popup's topic, the same name in EditField1, the rows in the list, inc() and the state of the
// two buttons. EditField2 holds a number only after Next or Previous has been pressed.
class TestAbbreviations : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this after every test function and every data row, so no row sees the topic or
    // size another one left.
    void cleanup() { kit::closeAllWindows(); }

    void tablesHoldTheirRows_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        // Row counts in topic order, the order of the popup. The loop below is bounded by
        // kTopicCount, so a new topic needs its count here too, and the total of 228 further down
        // changes with it.
        const int counts[] = {15, 3, 13, 6, 13, 6,  20, 11, 6,  8, 7,  13,
                              13, 7, 7,  1, 11, 11, 10, 12, 16, 2, 13, 4};
        for (int i = 0; i < abbreviations::kTopicCount; ++i)
            QTest::newRow(qPrintable(abbreviations::topicNames()[i])) << i << counts[i];
    }
    void tablesHoldTheirRows() {
        QFETCH(int, index);
        QFETCH(int, rows);
        QCOMPARE(static_cast<int>(abbreviations::topics()[static_cast<size_t>(index)].rows.size()),
                 rows);
        // Looking a topic up by its own name must lead back to its index; a duplicate name would
        // fail here.
        QCOMPARE(abbreviations::topicIndex(abbreviations::topicNames()[index]), index);
    }

    void tablesTotal228RowsAndMatchOnlyWholeNames() {
        size_t total = 0;
        for (const auto& t : abbreviations::topics())
            total += t.rows.size();
        QCOMPARE(total, size_t(228));
        // "Electric" is the beginning of "Electricity", so a lookup by prefix could confuse topics
        // 4 and 5. The lookup is also case-sensitive, and a name that is empty or cut short gives
        // -1.
        QCOMPARE(abbreviations::topicIndex("Electric"), 4);
        QCOMPARE(abbreviations::topicIndex("Electricity"), 5);
        QCOMPARE(abbreviations::topicIndex("electric"), -1);
        QCOMPARE(abbreviations::topicIndex(""), -1);
        QCOMPARE(abbreviations::topicIndex("Electri"), -1);
    }

    // Cells kept verbatim: two leading blanks as a rule, and the few stored
    // otherwise.
    void cellsAreStoredVerbatim_data() {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("Atomic first")
            << "Atomic" << 0 << QStringList{"  Radius", "  R", "  meters", "  m"};
        QTest::newRow("Work last")
            << "Work" << 3 << QStringList{"  Work", "  W", " Newton-meters", "  N-m"};
        QTest::newRow("Rotation 3")
            << "Rotation" << 3
            << QStringList{"  Angular Acceleration", "  α", " radians/second-squared", "  rads/s²"};
        QTest::newRow("Sound 3") << "Sound" << 3
                                 << QStringList{"  Density", "  ρ", " Kilograms/meter cubed",
                                                "  kg-m³"};
        QTest::newRow("Sound 6") << "Sound" << 6
                                 << QStringList{"  Speed of Sound/Source", "  Vs",
                                                "  meters/second", " m/s"};
        QTest::newRow("Thermodynamics 3")
            << "Thermodynamics" << 3 << QStringList{"  Specific Heat", "  c", " ", "  "};
        QTest::newRow("Thermodynamics 6")
            << "Thermodynamics" << 6 << QStringList{"  Length", "  L", "  meters", " m"};
        QTest::newRow("Waves 3") << "Waves" << 3
                                 << QStringList{"  Mass", "  M", " kilograms", "  kg"};
        QTest::newRow("Waves 6") << "Waves" << 6
                                 << QStringList{"  Amplitude", "  A", "  meters", " m"};
        QTest::newRow("Electric 2")
            << "Electric" << 2 << QStringList{"  Current", "  l", "  Amps", "  A²"};
        QTest::newRow("Dynamics 2")
            << "Dynamics" << 2 << QStringList{"  Frictional Force", "  Fn", "  Force", "  Newtons"};
        QTest::newRow("Other") << "Other" << 0 << QStringList{"  --", "  --", "  --", "  --"};
    }
    void cellsAreStoredVerbatim() {
        QFETCH(QString, topic);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        kit::Window* w = window();
        // Goes through the popup and the list instead of the table, so blanks trimmed on the way
        // to the screen would show up as well.
        popup(w)->setCurrentIndex(abbreviations::topicIndex(topic));
        QCOMPARE(rowCells(w, row), cells);
    }

    void opensOnAtomic() {
        kit::Window* w = window();
        QCOMPARE(w->windowTitle(), QString("Abbreviation Lookup"));
        QCOMPARE(w->content()->size(), QSize(661, 317));
        QCOMPARE(popup(w)->count(), 24);
        QCOMPARE(popup(w)->currentText(), QString("Atomic"));
        QCOMPARE(popup(w)->itemText(23), QString("Work"));
        QCOMPARE(kit::text(w, "EditField1"), QString("Atomic"));
        QCOMPARE(kit::text(w, "EditField2"), QString());
        // The window has not been shown, so isVisible() would be false for any control;
        // isVisibleTo() tells whether the field itself is hidden.
        QVERIFY(!kit::find<QWidget>(w, "EditField1")->isVisibleTo(w));
        QCOMPARE(list(w)->rowCount(), 15);
        QCOMPARE(list(w)->columnCount(), 4);
        QCOMPARE(list(w)->heading(0), QString("Full Name"));
        QCOMPARE(list(w)->heading(3), QString("Unit Abbreviation"));
        QCOMPARE(list(w)->header()->sortIndicatorSection(), 0);
        QVERIFY(list(w)->header()->isSortIndicatorShown());
        QVERIFY(!previousOn(w));
        QVERIFY(nextOn(w));
        QCOMPARE(kit::text(w, "StaticText1"), QString("Show abbreviations common of"));
    }

    // Work is the last topic, so Next is off there; the others lie in between and have both
    // buttons on. Other, with one row, and Energy, with twenty, are the shortest and longest
    // tables.
    void buttonsFollowTheTopic_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("next");
        QTest::newRow("Work") << 23 << 4 << true << false;
        QTest::newRow("Other") << 15 << 1 << true << true;
        QTest::newRow("Vectors") << 21 << 2 << true << true;
        QTest::newRow("Energy") << 6 << 20 << true << true;
        QTest::newRow("Electric") << 4 << 13 << true << true;
        QTest::newRow("Electricity") << 5 << 6 << true << true;
        QTest::newRow("Center of Mass") << 1 << 3 << true << true;
        QTest::newRow("Waves") << 22 << 13 << true << true;
    }
    void buttonsFollowTheTopic() {
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(bool, previous);
        QFETCH(bool, next);
        tools::AbbreviationWindow* w = window();
        popup(w)->setCurrentIndex(index);
        QCOMPARE(list(w)->rowCount(), rows);
        QCOMPARE(w->inc(), index);
        QCOMPARE(previousOn(w), previous);
        QCOMPARE(nextOn(w), next);
        // Choosing from the popup leaves the number field empty; only stepping fills it.
        QCOMPARE(kit::text(w, "EditField2"), QString());
        // Back to the first topic.
        popup(w)->setCurrentIndex(0);
        QVERIFY(!previousOn(w));
        QVERIFY(nextOn(w));
        QCOMPARE(list(w)->rowCount(), 15);
    }

    // A text that names no topic clears the rows and resets the sort column, while the headings,
    // inc() and the buttons stay as the last real topic left them.
    void unknownTextEmptiesTheListOnly() {
        tools::AbbreviationWindow* w = window();
        popup(w)->setCurrentIndex(23);
        // Moves the sort mark away from column 0 first, so that finding it there again below
        // proves the reset.
        list(w)->header()->setSortIndicator(2, Qt::DescendingOrder);
        kit::setText(w, "EditField1", "");
        QCOMPARE(list(w)->rowCount(), 0);
        QCOMPARE(list(w)->heading(1), QString("Abbreviation"));
        QCOMPARE(w->inc(), 23);
        QVERIFY(previousOn(w));
        QVERIFY(!nextOn(w));
        QCOMPARE(list(w)->header()->sortIndicatorSection(), 0);
        // Writing the same topic again lists it once.
        kit::setText(w, "EditField1", "Work");
        kit::setText(w, "EditField1", "Work");
        // Work has four rows; eight would mean the second write had added to the first instead of
        // replacing it.
        QCOMPARE(list(w)->rowCount(), 4);
    }

    // Walks from topic 0 to topic 23 by pressing Next, then takes one step back. At each stop the
    // popup, the name field and the number field must tell of the same topic.
    void nextAndPreviousStepThroughAllTopics() {
        tools::AbbreviationWindow* w = window();
        auto* next = kit::find<QPushButton>(w, "nextbutton");
        for (int i = 1; i <= 23; ++i) {
            // click() does nothing on a disabled button, so a Next switched off too early fails
            // the comparison that follows.
            next->click();
            QCOMPARE(popup(w)->currentIndex(), i);
            QCOMPARE(kit::text(w, "EditField1"), abbreviations::topicNames()[i]);
            QCOMPARE(kit::text(w, "EditField2"), QString::number(i));
        }
        QCOMPARE(popup(w)->currentText(), QString("Work"));
        QVERIFY(!nextOn(w));
        QVERIFY(previousOn(w));
        // One step back from 23 gives 22, Waves, and Next has to come on again.
        kit::find<QPushButton>(w, "previous")->click();
        QCOMPARE(popup(w)->currentText(), QString("Waves"));
        QCOMPARE(kit::text(w, "EditField2"), QString("22"));
        QVERIFY(nextOn(w));
        QCOMPARE(list(w)->rowCount(), 13);
    }

    // Activation keeps Next and Previous stepping from the topic shown.
    void activationStepsFromTheTopicShown() {
        tools::AbbreviationWindow* w = window();
        auto* next = kit::find<QPushButton>(w, "nextbutton");
        // Three steps from topic 0 lead to topic 3, Dynamics.
        for (int i = 0; i < 3; ++i)
            next->click();
        QCOMPARE(popup(w)->currentText(), QString("Dynamics"));
        activate(w);
        // Were the index set back to 0 on activation, the next press would show topic 1, Center of
        // Mass, instead of Electric.
        QCOMPARE(w->inc(), 3);
        next->click();
        QCOMPARE(popup(w)->currentText(), QString("Electric"));
        activate(w);
        kit::find<QPushButton>(w, "previous")->click();
        QCOMPARE(popup(w)->currentText(), QString("Dynamics"));
        QCOMPARE(list(w)->rowCount(), 6);
    }

    // The list keeps fixed margins: its width is the content's less 40 and its height the
    // content's less 99, so 429 x 200 gives 389 x 101 and 900 x 500 gives 860 x 401. Next keeps 98
    // from the right edge and 40 from the bottom.
    void layoutFollowsTheSize() {
        tools::AbbreviationWindow* w = window();
        // resize() sets the size of the whole window, while the expected sizes are those of the
        // content below the menu bar; the bar's height is added to make up the difference.
        const int bar = w->content()->geometry().top();
        w->resize(429, 200 + bar);
        QCOMPARE(w->content()->size(), QSize(429, 200));
        QCOMPARE(list(w)->size(), QSize(389, 101));
        QCOMPARE(list(w)->pos(), QPoint(20, 46));
        QCOMPARE(kit::find<QWidget>(w, "previous")->pos(), QPoint(239, 160));
        QCOMPARE(kit::find<QWidget>(w, "nextbutton")->pos(), QPoint(331, 160));
        // Never smaller than that.
        w->resize(100, 50);
        QCOMPARE(w->content()->size(), QSize(429, 200));
        w->resize(900, 500 + bar);
        QCOMPARE(list(w)->size(), QSize(860, 401));
        QCOMPARE(kit::find<QWidget>(w, "nextbutton")->pos(), QPoint(802, 460));
        QCOMPARE(kit::find<QWidget>(w, "PopupMenu1")->pos(), QPoint(217, 14));
    }

    // Every topic's longest full name shows whole; the other columns share the rest
    // and the unit abbreviations' column still shows its heading.
    void fullNamesShowWhole() {
        tools::AbbreviationWindow* w = window();
        // The widths are measured on a window really laid out, so it has to be shown and exposed
        // first.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        kit::ListBox* l = list(w);
        const QFontMetrics m(l->font());
        for (int t = 0; t < abbreviations::kTopicCount; ++t) {
            popup(w)->setCurrentIndex(t);
            int longest = 0;
            for (int r = 0; r < l->rowCount(); ++r)
                longest = std::max(longest, m.horizontalAdvance(l->cell(r, 0)));
            // The 6 pixels leave room for the cell's own margin beside the text.
            QVERIFY2(longest + 6 <= l->columnWidth(0), qPrintable(popup(w)->currentText()));
            // The first three columns and the last heading's text must fit into the viewport
            // together, or widening the first column would push the fourth out of sight.
            QVERIFY2(l->columnWidth(0) + l->columnWidth(1) + l->columnWidth(2) +
                             m.horizontalAdvance(l->heading(3)) <=
                         l->viewport()->width(),
                     qPrintable(popup(w)->currentText()));
        }
    }

    void rowsCanBeReorderedAndRefillInTableOrder() {
        kit::Window* w = window();
        QVERIFY(list(w)->dragEnabled());
        QCOMPARE(list(w)->dragDropMode(), QAbstractItemView::InternalMove);
        QVERIFY(list(w)->topLevelItem(0)->flags() & Qt::ItemIsDragEnabled);
        // A row that took drops would make the dropped row its child; without that flag rows can
        // only go between others.
        QVERIFY(!(list(w)->topLevelItem(0)->flags() & Qt::ItemIsDropEnabled));
        // Stands in for dragging the first row to the end. Taking an item out hands it to the
        // caller, and adding it gives it back to the list, so nothing is left to delete.
        QTreeWidgetItem* moved = list(w)->takeTopLevelItem(0);
        list(w)->addTopLevelItem(moved);
        // With 15 rows the last is number 14.
        QCOMPARE(list(w)->cell(14, 0), QString("  Radius"));
        // The detour over topic 1 is needed: setting a combo box to the index it already has
        // signals no change, so the list would not be refilled.
        popup(w)->setCurrentIndex(1);
        popup(w)->setCurrentIndex(0);
        QCOMPARE(list(w)->cell(0, 0), QString("  Radius"));
    }

    void closeWindowStartsAfresh() {
        kit::Window* w = window();
        // Becomes null when the window is destroyed, which lets the test see the deletion without
        // touching a dead pointer.
        QPointer<kit::Window> old = w;
        popup(w)->setCurrentIndex(10);
        QVERIFY(w->runMenuHandler("FileCloseWindow") == false);
        // Waits with events running, as the window need not be gone yet when the handler returns.
        // Asking for a window before that could bring back the old one.
        QTRY_VERIFY(old.isNull());
        kit::Window* again = window();
        QCOMPARE(popup(again)->currentText(), QString("Atomic"));
        QCOMPARE(list(again)->rowCount(), 15);
        QVERIFY(!previousOn(again));
    }
};

KELVARA_TEST_MAIN(TestAbbreviations)
#include "tst_abbreviations.moc"
