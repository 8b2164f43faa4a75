// The three sets end to end, as a user meets them: the program starts on Set One,
// the menus and the set-switch menus move between the sets, each set keeps its
// page and field texts, the formulas compute with the rounding chosen in the
// preferences window.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <QStackedWidget>
#include <algorithm>

#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "sets/frame/formulatext.h"
#include "sets/frame/setwindow.h"
#include "support/appfixture.h"
#include "support/testmain.h"

namespace {

kit::Window* set(int n) {
    return kit::existing(QStringLiteral("mainwindow%1").arg(n));
}

int page(kit::Window* w) {
    return kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"))->currentIndex();
}

// Which of the three set windows are on screen.
QList<bool> shown() {
    return {set(1)->isVisible(), set(2)->isVisible(), set(3)->isVisible()};
}

}  // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        kelvaratest::removePreferencesFile();
        kelvaratest::startApp();
    }
    void cleanupTestCase() { kelvaratest::stopApp(); }

    // Every formula's numerical form, with long numbers in every field, fits its label
    // (or the box around it) both ways, wrapped and in a smaller size where needed, but
    // never too small to read.
    void numericalFormsFitTheirLabel() {
        for (int n = 1; n <= 3; ++n) {
            auto* w = qobject_cast<sets::SetWindow*>(set(n));
            kit::buildAllPages(w);
            auto* panel = kit::find<QStackedWidget>(w, "PagePanel1");
            for (QLineEdit* field : panel->findChildren<QLineEdit*>())
                if (!field->isReadOnly())
                    field->setText(QStringLiteral("-123456.789"));
            auto* label = kit::find<sets::FormulaText>(w, "numericaldiscription");
            for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
                if (b->text() != QLatin1String("?"))
                    continue;
                b->click();
                const QString raw = kit::text(w, "numericaldiscription");
                const QFont fitted = label->fittedFont();
                QVERIFY2(fitted.pixelSize() >= sets::FormulaText::kSmallestPixelSize,
                         qPrintable(b->objectName() + ": " + raw));
                const QFontMetricsF m(fitted);
                // In the label, or in the box's room where the label cannot hold it.
                const QRect room = label->drawnPlace().marginsRemoved(label->contentsMargins());
                QVERIFY2(label->parentWidget()->rect().contains(label->drawnPlace()),
                         qPrintable(b->objectName() + ": " + raw));
                for (const QString& line : label->lines())
                    QVERIFY2(m.horizontalAdvance(line) <= room.width(),
                             qPrintable(b->objectName() + ": " + line));
                QVERIFY2(
                    m.height() + (label->lines().size() - 1) * m.lineSpacing() <= room.height(),
                    qPrintable(b->objectName() + ": " + raw));
            }
        }
    }

    // In Set One's formula groups Tab reaches every field before any solve-for
    // button, which Space would press.
    void setOneGroupsTabThroughFieldsFirst() {
        kit::Window* one = set(1);
        kit::buildAllPages(one);
        auto* panel = kit::find<QStackedWidget>(one, "PagePanel1");
        // The window's focus chain, once round.
        QList<QWidget*> chain;
        QWidget* start = kit::find<QWidget>(one, "Field5");
        QWidget* c = start;
        do {
            chain << c;
            c = c->nextInFocusChain();
        } while (c && c != start && chain.size() < 5000);
        int groups = 0;
        for (QGroupBox* box : panel->findChildren<QGroupBox*>()) {
            QWidget* page = box->parentWidget();
            while (page && !page->objectName().startsWith(QLatin1String("PagePanel1#")))
                page = page->parentWidget();
            QVERIFY(page);
            const QRect area(box->mapTo(one, QPoint(0, 0)), box->size());
            auto inGroup = [&](QWidget* w) {
                return page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled() &&
                       area.contains(QRect(w->mapTo(one, QPoint(0, 0)), w->size()).center());
            };
            int lastField = -1, firstRadio = int(chain.size());
            QStringList names;
            for (int i = 0; i < chain.size(); ++i) {
                QWidget* w = chain[i];
                if (!inGroup(w))
                    continue;
                names << w->objectName();
                if (qobject_cast<QLineEdit*>(w))
                    lastField = std::max(lastField, i);
                else if (qobject_cast<QRadioButton*>(w))
                    firstRadio = std::min(firstRadio, i);
            }
            if (lastField < 0 || firstRadio == int(chain.size()))
                continue;
            ++groups;
            QVERIFY2(lastField < firstRadio,
                     qPrintable(box->objectName() + ": " + names.join(' ')));
        }
        QVERIFY(groups >= 7);
    }

    // Start-up builds only the pages on screen; Next Formula into a page not built
    // yet builds it and shows its formula.
    void pagesAreBuiltOnFirstUse() {
        auto* one = qobject_cast<sets::SetWindow*>(set(1));
        QVERIFY(kit::pageBuilt(one, "PagePanel1", 0));
        // Sets Two and Three were shown only for a moment: none of their pages is
        // built until they are shown.
        QVERIFY(!kit::pageBuilt(set(2), "PagePanel1", 8));
        QVERIFY(!kit::pageBuilt(set(3), "PagePanel1", 0));
        for (int value = 2; value <= 7; ++value)
            QVERIFY2(!kit::pageBuilt(one, "PagePanel1", value), qPrintable(QString::number(value)));
        QVERIFY(!kit::created(one, "PushButton17"));
        one->setProperty("abcdefg", 7);
        kit::press(one, "PushButton155");
        QCOMPARE(one->property("abcdefg").toInt(), 8);
        QVERIFY(kit::pageBuilt(one, "PagePanel1", 2));
        QVERIFY(!kit::text(one, "formulanamedisplay").isEmpty());
        QVERIFY(kit::text(one, "formulanamedisplay") != QLatin1String("No Formula Selected"));
        QCOMPARE(page(one), 0);
        QVERIFY(!kit::pageBuilt(one, "PagePanel1", 3));
    }

    void startsOnSetOneWithAllThreeBuilt() {
        QVERIFY(set(1) && set(2) && set(3));
        QCOMPARE(shown(), (QList<bool>{true, false, false}));
        QCOMPARE(page(set(1)), 0);
        QCOMPARE(page(set(2)), 8);
        QCOMPARE(page(set(3)), 0);
    }

    void movingBetweenTheSetsKeepsPagesAndFields() {
        kit::Window* one = set(1);
        kit::setText(one, "Field5", "2");
        kit::setText(one, "Field6", "3");
        kit::setText(one, "Field7", "4");
        kit::press(one, "PushButton2");
        QCOMPARE(kit::text(one, "static2"), QString("24.0"));

        // Hundredths from the preferences window, as a user sets it.
        kit::press(kit::window("preferences"), "checkhundreds");
        kit::setText(one, "Field7", "0.3");
        kit::setText(one, "Field5", "1.5");
        kit::setText(one, "Field6", "2.5");
        kit::press(one, "PushButton2");
        QCOMPARE(kit::text(one, "static2"), QString("4.69"));

        QVERIFY(!kit::pageBuilt(set(2), "PagePanel1", 8));
        kit::dispatchMenu("GotoSemester2");
        QCOMPARE(shown(), (QList<bool>{false, true, false}));
        kit::Window* two = set(2);
        QVERIFY(kit::pageBuilt(two, "PagePanel1", 8));  // shown, so built
        kit::setText(two, "Field5", "2");
        kit::setText(two, "Field6", "3");
        kit::setText(two, "Field7", "4");
        kit::press(two, "PushButton3");
        QCOMPARE(kit::text(two, "static2"), QString("24.0"));

        kit::dispatchMenu("GotoSetThree");
        QCOMPARE(shown(), (QList<bool>{false, false, true}));
        kit::Window* three = set(3);
        kit::setText(three, "coulomb1", "1e-5");
        kit::setText(three, "coulomb2", "2e-5");
        kit::setText(three, "coulomb3", "0.3");
        kit::press(three, "PushButton159");
        QCOMPARE(kit::text(three, "coulomb5"), QString("19.96"));

        // Back through Set Three's own switch menu; Set One is as it was left.
        static_cast<sets::SetWindow*>(three)->chooseSwitchRow("Go to Equation Set One");
        QCOMPARE(shown(), (QList<bool>{true, false, false}));
        QCOMPARE(kit::text(one, "static2"), QString("4.69"));
        QCOMPARE(kit::text(one, "Field7"), QString("0.3"));

        // Going to a topic shows its set on that page; the others keep theirs.
        kit::dispatchMenu("GotoMomentum");
        QCOMPARE(page(one), 6);
        kit::dispatchMenu("GotoElectric");
        QCOMPARE(shown(), (QList<bool>{false, false, true}));
        QCOMPARE(page(three), 0);
        QCOMPARE(kit::text(three, "coulomb5"), QString("19.96"));
        kit::dispatchMenu("GotoSemester2");
        QCOMPARE(page(two), 8);
        QCOMPARE(kit::text(two, "static2"), QString("24.0"));
        kit::dispatchMenu("GotoSemester1");
        QCOMPARE(page(one), 6);
    }
};

KELVARA_TEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
