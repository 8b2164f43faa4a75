// List boxes with columns and the striped cell painter: rows by text, the heading
// row, the selection and its change event, and the stripes' colours; list boxes
// whose rows are computed when shown.

#include <QSignalSpy>
#include <QTest>

#include "kit/forms.h"
#include "kit/listbox.h"
#include "support/testmain.h"

// Each slot is a separate test that makes its own list, drives it by calls from code and reads the
// state back, so nothing carries over between tests. Three of them lay the list out through
// kit::build and fetch it by the name given there; stripes() constructs one directly and checks
// pixels of its grabbed viewport. Rows and columns count from 0, and a list index of -1 means that
// no row is selected.
class TestListBox : public QObject {
    Q_OBJECT

  private slots:
    void rowsCellsAndHeading() {
        QWidget root;
        kit::build(&root, {kit::listbox("table", 10, 10, 300, 200, 3)});
        auto* list = kit::find<kit::ListBox>(&root, "table");
        QCOMPARE(list->columnCount(), 3);
        QVERIFY(list->isHeaderHidden());
        // Naming a single column is enough to bring up the heading row, which starts hidden.
        list->setHeading(1, "Time");
        QVERIFY(!list->isHeaderHidden());
        QCOMPARE(list->heading(1), QString("Time"));
        QCOMPARE(list->addRow({"a", "b", "c"}), 0);
        QCOMPARE(list->addRow(QString()), 1);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(list->cell(0, 2), QString("c"));
        // Row 1 exists but is blank, while row 5 on the next line does not exist; both read as
        // empty, since QCOMPARE holds a null QString equal to an empty one.
        QCOMPARE(list->cell(1), QString());
        QCOMPARE(list->cell(5), QString());
        list->setCell(1, 0, "x");
        QCOMPARE(list->cell(1), QString("x"));
        list->deleteAllRows();
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->listIndex(), -1);
    }

    // Change runs on every change of the selection, to none as well.
    void selectionAndItsChange() {
        QWidget root;
        kit::build(&root, {kit::listbox("units", 0, 0, 100, 100)});
        auto* list = kit::find<kit::ListBox>(&root, "units");
        int changes = 0;
        kit::onChange(&root, "units", [&] { ++changes; });
        // The blank middle row shows that selecting a row without text still differs from
        // selecting none.
        for (const char* r : {"Inches", "", "Feet"})
            list->addRow(QString::fromLatin1(r));
        QCOMPARE(list->listIndex(), -1);
        list->setListIndex(2);
        QCOMPARE(list->listIndex(), 2);
        // A count of exactly 1 also proves that adding the three rows ran no handler.
        QCOMPARE(changes, 1);
        list->setListIndex(1);
        QCOMPARE(list->listIndex(), 1);
        QCOMPARE(changes, 2);
        list->setListIndex(-1);
        QCOMPARE(list->listIndex(), -1);
        QCOMPARE(changes, 3);
        // Gives deleteAllRows a selection to drop.
        list->setListIndex(0);
        list->deleteAllRows();
        QCOMPARE(list->listIndex(), -1);
    }

    // Even rows tinted, odd rows white, a light rule at each cell's right edge; a
    // selected row keeps its highlight.
    void stripes() {
        QCOMPARE(kit::StripedRows::background(0), QColor(0xee, 0xf3, 0xfe));
        QCOMPARE(kit::StripedRows::background(1), QColor(Qt::white));
        QCOMPARE(kit::StripedRows::background(2), QColor(0xee, 0xf3, 0xfe));
        kit::ListBox list(nullptr, 2);
        list.resize(200, 120);
        kit::stripe(&list);
        // The second column stays blank so that the centre of its cells holds background and no
        // glyph pixels.
        list.addRow({"one", ""});
        list.addRow({"two", ""});
        list.addRow({"three", ""});
        list.setColumnWidth(0, 100);
        list.show();
        const QImage shot = list.viewport()->grab().toImage();
        const QRect row0 = list.visualRect(list.model()->index(0, 1));
        const QRect row1 = list.visualRect(list.model()->index(1, 1));
        const QRect cell0 = list.visualRect(list.model()->index(0, 0));
        const qreal dpr = shot.devicePixelRatio();
        // Rectangles are in logical pixels and the image in device pixels: at a ratio of 2, point
        // (150, 10) is read at pixel (300, 20).
        auto at = [&](int x, int y) { return QColor(shot.pixel(int(x * dpr), int(y * dpr))); };
        QCOMPARE(at(row0.center().x(), row0.center().y()), QColor(0xee, 0xf3, 0xfe));
        QCOMPARE(at(row1.center().x(), row1.center().y()), QColor(Qt::white));
        // QRect::right() is left + width - 1, so this reads the last pixel column inside the cell.
        QCOMPARE(at(cell0.right(), cell0.center().y()), QColor(0xe6, 0xe6, 0xe6));
        list.setListIndex(1);
        const QImage selected = list.viewport()->grab().toImage();
        // The same point was white before the selection; the highlight's own colour is left open.
        QVERIFY(QColor(selected.pixel(int(row1.center().x() * dpr),
                                      int(row1.center().y() * dpr))) != QColor(Qt::white));
    }

    // Computed rows read like stored ones, and a refill computes nothing until
    // shown: then only the cells in view.
    void computedRows() {
        QWidget root;
        root.resize(400, 300);
        kit::build(&root, {kit::computedListbox("table", 0, 0, 300, 200, 3)});
        auto* list = kit::find<kit::ComputedListBox>(&root, "table");
        QCOMPARE(list->columnCount(), 3);
        QVERIFY(list->isHeaderHidden());
        list->setHeading(2, "Time");
        QVERIFY(!list->isHeaderHidden());
        QCOMPARE(list->heading(2), QString("Time"));
        QCOMPARE(list->heading(7), QString());

        int calls = 0;
        auto text = [&calls](int row, int column) {
            ++calls;
            return QString("%1:%2").arg(row).arg(column);
        };
        list->setRows(10001, text);
        QCOMPARE(calls, 0);
        QCOMPARE(list->rowCount(), 10001);
        QCOMPARE(list->cell(10000, 2), QString("10000:2"));
        // Valid rows are 0 to 10000. Calling the function here would give "10001:0", so an empty
        // result shows that the range is checked.
        QCOMPARE(list->cell(10001, 0), QString());
        QCOMPARE(list->cell(0, 3), QString());
        QCOMPARE(list->cell(-1, 0), QString());

        root.show();
        QVERIFY(QTest::qWaitForWindowExposed(&root));
        // Drops the calls made by cell() and the first showing, leaving only the repaint to be
        // counted.
        calls = 0;
        // repaint() paints before it returns, so the count can be read at once.
        list->viewport()->repaint();
        QVERIFY(calls > 0);
        // Three columns by a generous 100 rows allows under 300 calls, against 30003 for the whole
        // table.
        QVERIFY(calls < 3 * 100);

        list->setListIndex(5);
        QCOMPARE(list->listIndex(), 5);
        list->setListIndex(-1);
        QCOMPARE(list->listIndex(), -1);
        list->setListIndex(5);
        list->setRows(3, text);  // a refill drops the selection with the rows
        QCOMPARE(list->listIndex(), -1);
        // One past the last of three rows: the selection stays at none.
        list->setListIndex(3);
        QCOMPARE(list->listIndex(), -1);
        list->deleteAllRows();
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(list->cell(0, 0), QString());
    }
};

KELVARA_TEST_MAIN(TestListBox)
#include "tst_listbox.moc"
