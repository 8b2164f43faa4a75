// Whatever is typed into the Optics, Components, Circuits and Atomic pages, and
// whatever row their menus show (none, an empty row), every button runs to its end
// and writes no field outside its own group.

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "sets/pages.h"
#include "support/recorder.h"
#include "support/sethost.h"
#include "support/testmain.h"

namespace {

// testPrecision() hands this to the kit on request, so assigning it changes the rounding without
// installing the source again.
kit::Precision gPrecision = kit::Precision::Thousandths;
kit::Precision testPrecision() {
    return gPrecision;
}

}  // namespace

// Each data row pairs one page with one text and gets a fresh host from init(), so nothing typed
// or chosen carries over. anyInput() then presses the page's buttons in 18 menu states, refilling
// the fields before every press. The host is freed in cleanup() because a failed check returns
// from the test early.
class TestSetThreeInput : public QObject {
    Q_OBJECT

    kit::Window* w = nullptr;

    QRect placeOf(QWidget* c) { return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size()); }

    // The group box of the page that frames the control, or null.
    QGroupBox* groupOf(QWidget* page, QWidget* c) {
        // Position decides, not parentage: the control's centre must lie inside the box, both
        // measured in the content widget's coordinates. If boxes overlap, the first one found
        // wins.
        const QPoint centre = placeOf(c).center();
        for (auto* box : page->findChildren<QGroupBox*>())
            if (placeOf(box).contains(centre))
                return box;
        return nullptr;
    }

  private slots:
    void initTestCase() { kit::setPrecisionSource(&testPrecision); }

    void init() {
        w = kelvaratest::makeSetHost();
        sets::three::buildOpticsPage(w);
        sets::three::buildComponentsPage(w);
        sets::three::buildCircuitsPage(w);
        sets::three::buildAtomicPage(w);
        kelvaratest::clearRecorded();
    }

    void cleanup() {
        delete w;
        w = nullptr;
    }

    void anyInput_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        for (int page : {5, 6, 8, 9})
            for (const char* text : {"", "abc", "12abc", "1e400", "-1e400", "INF", "-", ".", "0"})
                QTest::addRow("page %d, \"%s\"", page, text) << page << QString(text);
    }
    void anyInput() {
        QFETCH(int, page);
        QFETCH(QString, text);
        QWidget* p = w->findChild<QWidget*>(kit::page("PagePanel1", page));
        const QList<QLineEdit*> fields = p->findChildren<QLineEdit*>();
        const QList<QComboBox*> menus = p->findChildren<QComboBox*>();
        QList<QAbstractButton*> buttons;
        for (auto* b : p->findChildren<QAbstractButton*>())
            if (qobject_cast<QRadioButton*>(b) || b->text() == "Calculate" || b->text() == "?")
                buttons << b;
        QVERIFY(!buttons.isEmpty());

        // Every menu row, none and the empty one included, under each rounding choice.
        for (int state = -1; state < 17; ++state) {
            // Row and rounding advance together: state -1 pairs no row with value 0, state 0 pairs
            // row 0 with value 1, and state 4 wraps to value 0. A menu of three rows is back at no
            // row from state 3 on.
            gPrecision = static_cast<kit::Precision>((state + 1) % 5);
            for (auto* m : menus) {
                const int row = state < m->count() ? state : -1;
                m->setCurrentIndex(row);
                // Qt emits activated() only for a user's choice, so setCurrentIndex() alone would
                // not run its handlers.
                if (row >= 0)
                    emit m->activated(row);
            }
            for (QAbstractButton* b : buttons) {
                for (auto* f : fields)
                    f->setText(text);
                QGroupBox* own = groupOf(p, b);
                // click() does nothing on a disabled button.
                b->setEnabled(true);
                b->click();
                for (auto* f : fields) {
                    // A field still holding the typed text counts as not written.
                    if (f->text() == text)
                        continue;
                    QVERIFY2(own && groupOf(p, f) == own,
                             qPrintable(b->objectName() + " wrote " + f->objectName()));
                }
                // A clicked radio button normally stays checked, so its handler must have cleared
                // it.
                if (auto* r = qobject_cast<QRadioButton*>(b))
                    QVERIFY2(!r->isChecked(), qPrintable(r->objectName()));
            }
        }
    }
};

KELVARA_TEST_MAIN(TestSetThreeInput)
#include "tst_setthreeinput.moc"
