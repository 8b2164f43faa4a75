// The two message dialogs and the portrait window: one instance each, "OK" (and
// Return) hides a dialog and keeps its text, a closed one comes back from its form.

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "support/testmain.h"

class TestMessages : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { kit::closeAllWindows(); }

    void dialogs_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("projectileerror") << "projectileerror"
                                         << "You can't do that!" << QSize(369, 129)
                                         << "Gravity can't be zero nor can it be negative!";
        QTest::newRow("errorwindow") << "errorwindow"
                                     << "" << QSize(432, 126)
                                     << "For the program to know what you want to calculate, "
                                        "you need to specify further by selecting the desired "
                                        "popupmenu option.";
    }
    void dialogs() {
        QFETCH(QString, window);
        QFETCH(QString, title);
        QFETCH(QSize, size);
        QFETCH(QString, message);
        // As the callers show it: reference, then Visible.
        kit::Window* w = kit::window(window);
        w->setVisible(true);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->content()->size(), size);
        QCOMPARE(kit::text(w, "StaticText1"), message);
        QCOMPARE(kit::text(w, "StaticText2"), QString("!"));
        QCOMPARE(kit::text(w, "PushButton1"), QString("OK"));
        QVERIFY(kit::find<QPushButton>(w, "PushButton1")->isDefault());
        QVERIFY(w->menuBar()->actions().isEmpty());

        // Showing it again keeps one instance.
        kit::window(window)->setVisible(true);
        QCOMPARE(kit::window(window), w);

        // OK hides it; the next showing brings back the same dialog, with its text.
        kit::setText(w, "StaticText1", "Something else");
        kit::press(w, "PushButton1");
        QVERIFY(!w->isVisible());
        QCOMPARE(kit::existing(window), w);
        kit::window(window)->setVisible(true);
        QCOMPARE(kit::text(w, "StaticText1"), QString("Something else"));

        // Return presses OK, wherever the focus is.
        QTest::keyClick(w, Qt::Key_Return);
        QVERIFY(!w->isVisible());
        w->setVisible(true);
        QTest::keyClick(kit::find<QPushButton>(w, "PushButton1"), Qt::Key_Return);
        QVERIFY(!w->isVisible());

        // Closed, it comes back fresh from its form.
        w->close();
        kit::Window* again = kit::window(window);
        QVERIFY(again->isVisible());
        QCOMPARE(kit::text(again, "StaticText1"), message);
    }

    void projectileMessageShowsBothLines() {
        kit::Window* w = kit::window("projectileerror");
        QCOMPARE(kit::text(w, "StaticText3"), QString::fromUtf8("Launch angle must be 0º to 90º"));
        QVERIFY(kit::find<QWidget>(w, "StaticText1")->isVisibleTo(w));
        QVERIFY(kit::find<QWidget>(w, "StaticText3")->isVisibleTo(w));
    }

    void portrait() {
        kit::Window* w = kit::window("morvanewindow");
        QVERIFY(w->isVisible());
        QCOMPARE(w->content()->size(), QSize(222, 297));
        // Untitled: the title bar shows a blank, not the program's name, which the
        // platform puts there for an empty title.
        QVERIFY(!w->windowTitle().isEmpty());
        QVERIFY(w->windowTitle().trimmed().isEmpty());
        auto* canvas = kit::find<kit::Canvas>(w, "Canvas1");
        QCOMPARE(canvas->backdropName(), QString("morvane"));
        QVERIFY(!canvas->backdrop().isNull());
        QCOMPARE(canvas->geometry(), QRect(-1, -2, 243, 300));
        QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
        auto* caption = kit::find<QLabel>(w, "StaticText1");
        QCOMPARE(caption->text(), QString("Diravuv Rocks!"));
        QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(caption->font().pixelSize(), 15);
        // The caption lies over the picture.
        QVERIFY(w->content()->children().indexOf(caption) >
                w->content()->children().indexOf(canvas));

        // Several clicks make one window.
        kit::window("morvanewindow")->setVisible(true);
        QCOMPARE(kit::window("morvanewindow"), w);
        // Closed by the user, the next showing makes a new one, the same to look at.
        w->close();
        QVERIFY(!kit::existing("morvanewindow"));
        kit::Window* again = kit::window("morvanewindow");
        again->setVisible(true);
        QVERIFY(again->isVisible());
        QCOMPARE(kit::text(again, "StaticText1"), QString("Diravuv Rocks!"));
        QCOMPARE(kit::find<kit::Canvas>(again, "Canvas1")->backdropName(), QString("morvane"));
    }
};

KELVARA_TEST_MAIN(TestMessages)
#include "tst_messages.moc"
