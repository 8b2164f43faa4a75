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

// A plain QLineEdit over the field, of its look, holding its text from its start: a
// field cut at its end with no cue.
QImage plainPicture(QLineEdit* f) {
    QLineEdit plain(f->parentWidget());
    plain.setGeometry(f->geometry());
    plain.setFont(f->font());
    plain.setPalette(f->palette());
    plain.setFrame(f->hasFrame());
    plain.setAlignment(f->alignment());
    plain.setReadOnly(f->isReadOnly());
    plain.setEnabled(f->isEnabled());
    plain.setText(f->text());
    plain.setCursorPosition(0);
    plain.show();
    return plain.grab().toImage();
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
};

KELVARA_TEST_MAIN(TestFieldCue)
#include "tst_fieldcue.moc"
