// The three sets end to end, as a user meets them: the program starts on Set One,
// the menus and the set-switch menus move between the sets, each set keeps its
// page and field texts, the formulas compute with the rounding chosen in the
// preferences window.

#include <QAbstractButton>
#include <QLineEdit>
#include <QStackedWidget>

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

    // Every formula's numerical form, with long numbers in every field, stays on the
    // lines its CRs make and fits its label (in a smaller size where needed).
    void numericalFormsFitTheirLabel() {
        for (int n = 1; n <= 3; ++n) {
            auto* w = qobject_cast<sets::SetWindow*>(set(n));
            kit::buildAllPages(w);
            auto* panel = kit::find<QStackedWidget>(w, "PagePanel1");
            for (QLineEdit* field : panel->findChildren<QLineEdit*>())
                if (!field->isReadOnly())
                    field->setText(QStringLiteral("123456.789"));
            auto* label = kit::find<sets::FormulaText>(w, "numericaldiscription");
            for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
                if (b->text() != QLatin1String("?"))
                    continue;
                b->click();
                const QString raw = kit::text(w, "numericaldiscription");
                QCOMPARE(label->lines().size(), int(raw.count(QLatin1Char('\r'))) + 1);
                const QFontMetrics m(label->fittedFont());
                for (const QString& line : label->lines())
                    QVERIFY2(m.horizontalAdvance(line) <= label->contentsRect().width() ||
                                 label->fittedFont().pixelSize() ==
                                     sets::FormulaText::kSmallestPixelSize,
                             qPrintable(b->objectName() + ": " + line));
            }
        }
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

        kit::dispatchMenu("GotoSemester2");
        QCOMPARE(shown(), (QList<bool>{false, true, false}));
        kit::Window* two = set(2);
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
