// A value too long for its field shows that it goes on, in every form: each text
// field of every registered window and page is a kit::Field (the one class that
// draws the cue), and long values written by formula pages are drawn with it while
// their texts stay whole.
// Windows come from the window registry and pages from each window's page panels,
// so windows and pages added later are checked without a change here.

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

#include "kit/forms.h"
#include "kit/longtext.h"
#include "kit/window.h"
#include "support/appfixture.h"
#include "support/panels.h"
#include "support/testmain.h"

namespace {

// Editors that Qt makes inside its own controls (spin boxes, editable pop-ups) draw
// their texts as those controls do.
bool ownedByQt(const QWidget* w) {
    if (w->objectName().startsWith(QLatin1String("qt_")))
        return true;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

// Shows the page of every page panel that holds the control.
void bringToFront(QWidget* control) {
    for (QWidget* w = control; w && w->parentWidget(); w = w->parentWidget())
        if (auto* s = qobject_cast<QStackedWidget*>(w->parentWidget()))
            s->setCurrentWidget(w);
    QCoreApplication::processEvents();
}

// Gives a plain QLineEdit the field's place, look and text.
void lookAlike(QLineEdit& plain, const QLineEdit* f) {
    plain.setGeometry(f->geometry());
    plain.setFont(f->font());
    plain.setPalette(f->palette());
    plain.setFrame(f->hasFrame());
    plain.setAlignment(f->alignment());
    plain.setReadOnly(f->isReadOnly());
    plain.setEnabled(f->isEnabled());
    plain.setText(f->text());
}

// A plain QLineEdit over the field, of its look, holding its text from its start: a
// field cut at its end with no cue.
QImage plainPicture(QLineEdit* f) {
    QLineEdit plain(f->parentWidget());
    lookAlike(plain, f);
    plain.setCursorPosition(0);
    plain.show();
    return plain.grab().toImage();
}

// A plain QLineEdit over the field, of its look, with the focus and the field's text
// and cursor: the field as QLineEdit draws it while the user edits there. The
// focus goes back to the field.
QImage focusedPlainPicture(QLineEdit* f) {
    QLineEdit plain(f->parentWidget());
    lookAlike(plain, f);
    plain.setCursorPosition(f->cursorPosition());
    plain.show();
    plain.setFocus();
    const QImage picture = plain.grab().toImage();
    f->setFocus();
    return picture;
}

}  // namespace

class TestFieldCue : public QObject {
    Q_OBJECT
  private slots:
    void init() { kelvaratest::startApp(); }
    void cleanupTestCase() { kelvaratest::stopApp(); }

    void everyFormFieldIsAKitField() {
        QStringList plain;
        int fields = 0;
        for (const QString& name : kit::registeredWindows()) {
            kit::Window* w = kit::window(name);
            if (!w)
                continue;
            kit::buildAllPages(w);
            for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
                if (ownedByQt(f))
                    continue;
                ++fields;
                if (!qobject_cast<kit::Field*>(f))
                    plain << name + QLatin1Char('/') + f->objectName();
            }
        }
        qInfo("%d fields looked at", fields);
        QVERIFY(fields > 0);
        QVERIFY2(plain.isEmpty(), qPrintable(QStringLiteral("not a kit::Field: ") +
                                             plain.join(QStringLiteral(", "))));
    }

    // Long values a page writes and reads back: each field holds its whole text and
    // is drawn differently from a plain field cut at its end. Each step writes a
    // field ("name=text") or presses a control ("name").
    void longValuesShowThatTheyGoOn_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        // The kinetic energy of the Earth in its orbit.
        QTest::newRow("Set One, kinetic energy")
            << "mainwindow1" << QStringList{"field150=5.98e24", "field151=29800", "PushButton45"}
            << QStringList{"static26"}
            << QStringList{QStringLiteral("2655239600000000000000000000000000.0")};
        QTest::newRow("Set Three, charge density")
            << "mainwindow3"
            << QStringList{"charged1=123456789012345", "charged2=1.23456789012345", "PushButton161"}
            << QStringList{"charged1", "charged2", "charged3"}
            << QStringList{"123456789012345", "1.23456789012345", QString()};
    }
    void longValuesShowThatTheyGoOn() {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        kit::Window* w = kit::window(window);
        QVERIFY(w);
        w->show();
        kelvaratest::runSteps(w, steps);
        for (int i = 0; i < fields.size(); ++i) {
            auto* f = kit::find<QLineEdit>(w, fields[i]);
            QVERIFY(f);
            bringToFront(f);
            if (!texts[i].isEmpty())
                QCOMPARE(f->text(), texts[i]);
            QVERIFY2(f->fontMetrics().horizontalAdvance(f->text()) > f->width(),
                     qPrintable(fields[i] + QStringLiteral(": ") + f->text()));
            QCOMPARE(kit::text(w, fields[i]), f->text());
            QVERIFY2(f->grab().toImage() != plainPicture(f), qPrintable(fields[i]));
        }
    }

    // The calculator's display keeps the keyboard focus while its keys are clicked: a
    // result too long for it shows that it goes on all the same, until the user moves
    // the cursor or types there. A product off by 10^26 is never read as the answer.
    void theCalculatorsFocusedDisplayShowsItsCue() {
        // A cursor that does not blink is in every picture of a field with the focus.
        QApplication::setCursorFlashTime(0);
        kit::Window* w = kit::window(QStringLiteral("dodorarev"));
        QVERIFY(w);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* display = kit::find<QLineEdit>(w, "maindisplay");
        QTest::keyClicks(display, QStringLiteral("123456789012345678"));
        kit::press(w, QStringLiteral("PushButton5"));  // x
        QTest::keyClicks(display, QStringLiteral("987654321"));
        kit::press(w, QStringLiteral("PushButton1"));  // Equals
        QVERIFY(display->hasFocus());
        // The program's text, whole.
        QCOMPARE(display->text(), QStringLiteral("1.21932631124829e+26"));
        QCOMPARE(display->cursorPosition(), 0);
        QVERIFY(display->fontMetrics().horizontalAdvance(display->text()) > display->width());
        // Drawn as a plain field with the focus draws it, but for its end.
        const QImage cued = display->grab().toImage();
        const QImage plain = focusedPlainPicture(display);
        QVERIFY(display->hasFocus());
        QVERIFY(cued != plain);
        QCOMPARE(cued.copy(0, 0, cued.width() / 3, cued.height()),
                 plain.copy(0, 0, plain.width() / 3, plain.height()));

        // The user moves the cursor, then types: the display is QLineEdit's, as it
        // draws it.
        QTest::keyClick(display, Qt::Key_Right);
        QCOMPARE(display->grab().toImage(), focusedPlainPicture(display));
        QCOMPARE(display->text(), QStringLiteral("1.21932631124829e+26"));
        kit::press(w, QStringLiteral("PushButton9"));  // CLR
        QTest::keyClicks(display, QStringLiteral("1234567890123456789012345"));
        QCOMPARE(display->grab().toImage(), focusedPlainPicture(display));
    }
};

KELVARA_TEST_MAIN(TestFieldCue)
#include "tst_fieldcue.moc"
