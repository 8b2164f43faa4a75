// The default button: Return and Enter press it from a field, not from a control
// that uses the key itself, and not while it is disabled.

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include "kit/defaultbutton.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "support/testmain.h"

// Each row builds a fresh window with a field, a text area and a default button, sends one key to
// the chosen control and compares how often the button's action ran with the count in the row. The
// button's name links the three setup steps: it is built as "go", made the default, and given the
// counting handler, all before the window is shown.
class TestDefaultButton : public QObject {
    Q_OBJECT
  private slots:
    void returnAndEnter_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("presses");
        // Qt gives Return and the keypad's Enter separate key codes, so each needs a row of its
        // own.
        QTest::newRow("Return in a field") << "field" << int(Qt::Key_Return) << true << 1;
        QTest::newRow("Enter in a field") << "field" << int(Qt::Key_Enter) << true << 1;
        QTest::newRow("another key") << "field" << int(Qt::Key_Tab) << true << 0;
        QTest::newRow("Return in a text area") << "area" << int(Qt::Key_Return) << true << 0;
        QTest::newRow("button disabled") << "field" << int(Qt::Key_Return) << false << 0;
    }
    void returnAndEnter() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, presses);
        kit::Window w(QStringLiteral("defaultbuttontest"), false);
        w.setFormSize(300, 200);
        kit::build(w.content(),
                   {kit::field("field", 10, 10, 100, 22), kit::area("area", 10, 40, 200, 80),
                    kit::button("go", 10, 150, 80, 20, "Go").disabled(!enabled)});
        kit::setDefaultButton(&w, QStringLiteral("go"));
        int pressed = 0;
        kit::onAction(&w, "go", [&pressed] { ++pressed; });
        w.show();
        w.activateWindow();
        // Keyboard focus takes effect only in the active window, so the key must wait until the
        // window system has activated this one.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QWidget* target = kit::find<QWidget>(&w, focus);
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(pressed, presses);
    }
};

KELVARA_TEST_MAIN(TestDefaultButton)
#include "tst_defaultbutton.moc"
