// Next Formula and Previous Formula in the real "Kelvara - Set One" window, across
// the kinematics, projectiles, dynamics and work pages: each step presses the
// page's own "?" button, which fills the formula panel and keeps the number.

#include <QStackedWidget>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/canvas.h"
#include "sets/frame/setwindow.h"
#include "support/recorder.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

SetWindow* setOne() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
}

QString title(const QObject* w) {
    return kit::text(w, QStringLiteral("formulanamedisplay"));
}

// Formulas 8 to 22: title and picture.
struct Shown {
    int number;
    const char* title;
    const char* picture;
};
const Shown kShown[] = {
    {8, "Finding Components", "pcomponents1"},
    {9, "Finding Total Time", "psolvingtime11"},
    {10, "Vertical Motion", "pverticalpositionformula1"},
    {11, "Horizontal Motion", "phorizontalformula1"},
    {12, "Finding Velocity", "pcombinedvelocity1"},
    {13, "Finding Theta", "pthetafind1"},
    {14, "Finding Range", "prange1"},
    {15, "Finding Total Time (2)", "ptime21"},
    {16, "Newton's 2nd Law", "fequalma1"},
    {17, "Mass-Acceleration Relationship", "massacceleration1"},
    {18, "Friction", "friction"},
    {19, "Normal Force on an Incline", "normalforce1"},
    {20, "Finding Work", "work1"},
    {21, "Finding Work-Cosine", "workcos1"},
    {22, "Finding Work-Sine", "worksin1"},
};

}  // namespace

class TestFormulaWalk : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        framefixture::ensurePreferences();
        for (const char* name :
             {"motionanalysis", "dodorarev", "Thermowindow", "rockets", "relativitywindow",
              "superposition", "mainwindow2", "mainwindow3", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
    }
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
        kelvaratest::clearRecorded();
    }
    void cleanup() { framefixture::closeAll(); }

    void forwardFromKinematicsToWork() {
        SetWindow* w = setOne();
        QVERIFY(w);
        w->setProperty("abcdefg", 7);
        for (const Shown& s : kShown) {
            kit::press(w, QStringLiteral("PushButton155"));
            QCOMPARE(w->property("abcdefg").toInt(), s.number);
            QCOMPARE(title(w), QString::fromUtf8(s.title));
            QCOMPARE(kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"))->backdropName(),
                     QString::fromLatin1(s.picture));
            QVERIFY(!kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"))->backdrop().isNull());
        }
        // Stepping shows formulas of other pages without turning to them.
        QCOMPARE(w->page(), 0);
    }

    void backwardFromWorkToKinematics() {
        SetWindow* w = setOne();
        w->setProperty("abcdefg", 23);
        // 23 lies on the energy page: whatever that page shows, 22 comes next.
        kit::press(w, QStringLiteral("PushButton157"));
        for (auto s = std::rbegin(kShown); s != std::rend(kShown); ++s) {
            QCOMPARE(w->property("abcdefg").toInt(), s->number);
            QCOMPARE(title(w), QString::fromUtf8(s->title));
            kit::press(w, QStringLiteral("PushButton157"));
        }
        QCOMPARE(w->property("abcdefg").toInt(), 7);
        QCOMPARE(title(w), QStringLiteral("Centripetal Acceleration"));
    }

    // Next Formula from 22 moves on to 23, the energy page's first formula.
    void nextFromTheLastWorkFormula() {
        SetWindow* w = setOne();
        w->setProperty("abcdefg", 22);
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(w->property("abcdefg").toInt(), 23);
        QVERIFY(title(w) != QStringLiteral("Finding Work-Sine"));
    }

    // The theorem's "?" fills the panel but keeps the page's start number, so Next
    // Formula goes on to the work page's first formula.
    void theoremKeepsTheNumber() {
        SetWindow* w = setOne();
        w->setPage(4);
        QCOMPARE(w->property("abcdefg").toInt(), 19);
        kit::setText(w, QStringLiteral("KE1"), QStringLiteral("20"));
        kit::setText(w, QStringLiteral("KE2"), QStringLiteral("8"));
        kit::press(w, QStringLiteral("PushButton84"));
        QCOMPARE(title(w), QStringLiteral("Work-KE Theorem"));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral("12.0 Nm = (20.0 J - 8.0 J)"));
        QCOMPARE(w->property("abcdefg").toInt(), 19);
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(w->property("abcdefg").toInt(), 20);
        QCOMPARE(title(w), QStringLiteral("Finding Work"));
    }

    // Fields keep their texts across page changes, and the presets stand when the
    // window is made afresh.
    void fieldsLiveWithTheWindow() {
        SetWindow* w = setOne();
        QCOMPARE(kit::text(w, QStringLiteral("findingtime1")), QStringLiteral("0"));
        QCOMPARE(kit::text(w, QStringLiteral("zeit3")), QStringLiteral("9.8"));
        QCOMPARE(kit::text(w, QStringLiteral("normal2")), QStringLiteral("9.8"));
        QCOMPARE(kit::text(w, QStringLiteral("normal3")), QStringLiteral("0"));
        w->setPage(2);
        kit::setText(w, QStringLiteral("com1"), QStringLiteral("20"));
        w->setPage(3);
        w->setPage(2);
        QCOMPARE(kit::text(w, QStringLiteral("com1")), QStringLiteral("20"));
        framefixture::closeAll();
        w = setOne();
        QVERIFY(kit::text(w, QStringLiteral("com1")).isEmpty());
    }
};

KELVARA_TEST_MAIN(TestFormulaWalk)
#include "tst_formulawalk.moc"
