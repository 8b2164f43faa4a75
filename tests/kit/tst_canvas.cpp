// Canvases show a named backdrop and report the mouse; settings have defaults
// that a Kelvara.conf and the run's overrides replace.

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include "kit/canvas.h"
#include "kit/settings.h"
#include "support/testmain.h"

class TestCanvas : public QObject {
    Q_OBJECT
  private slots:
    void backdropByName() {
        kit::Canvas c;
        c.resize(200, 100);
        c.setBackdrop(QStringLiteral("happymac"));
        QCOMPARE(c.backdropName(), QString("happymac"));
        QVERIFY(!c.backdrop().isNull());
        // What is shown is the backdrop: some pixel of the grab is not the plain
        // background.
        const QImage shot = c.grab().toImage();
        bool drawn = false;
        for (int y = 0; y < shot.height() && !drawn; y += 2)
            for (int x = 0; x < shot.width() && !drawn; x += 2)
                drawn =
                    shot.pixelColor(x, y) != shot.pixelColor(shot.width() - 1, shot.height() - 1);
        QVERIFY(drawn);
        c.clearBackdrop();
        QVERIFY(c.backdropName().isEmpty());
    }

    void mouseEvents() {
        kit::Canvas c;
        c.resize(100, 100);
        c.show();
        QList<QPoint> downs, ups;
        bool track = false;
        c.mouseDown = [&](QPoint p) {
            downs << p;
            return track;
        };
        c.mouseUp = [&](QPoint p) { ups << p; };
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(10, 20));
        QCOMPARE(downs, QList<QPoint>{QPoint(10, 20)});
        QVERIFY(ups.isEmpty());  // not tracked: no MouseUp
        track = true;
        QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(30, 40));
        QCOMPARE(ups, QList<QPoint>{QPoint(30, 40)});
    }

    // A rectangle with a raised border: top and left edges in one colour, bottom and
    // right in the other, the fill inside; one border colour again draws all alike.
    void rectangleWithTwoBorderColours() {
        const QColor upper("#999999"), lower("#808080"), fill("#e6e6e6");
        kit::Shape r(kit::Shape::Form::Rect);
        r.resize(20, 10);
        r.setFillColor(fill);
        r.setBorderColors(upper, lower);
        QCOMPARE(r.borderColor(), upper);
        QCOMPARE(r.lowerBorderColor(), lower);

        const struct {
            QPoint at;
            QColor colour;
        } pixels[] = {
            {{0, 0}, upper},  {{10, 0}, upper}, {{0, 5}, upper}, {{10, 9}, lower},
            {{19, 5}, lower}, {{19, 0}, lower}, {{0, 9}, lower}, {{19, 9}, lower},
            {{1, 1}, fill},   {{10, 5}, fill},  {{18, 8}, fill},
        };
        QImage shot = r.grab().toImage();
        QCOMPARE(shot.size(), QSize(20, 10));
        for (const auto& p : pixels)
            QVERIFY2(shot.pixelColor(p.at) == p.colour,
                     qPrintable(QStringLiteral("(%1, %2): %3")
                                    .arg(p.at.x())
                                    .arg(p.at.y())
                                    .arg(shot.pixelColor(p.at).name())));

        r.setBorderColor(upper);
        QCOMPARE(r.lowerBorderColor(), upper);
        shot = r.grab().toImage();
        for (const QPoint at : {QPoint(10, 9), QPoint(19, 5), QPoint(10, 0), QPoint(0, 5)})
            QCOMPARE(shot.pixelColor(at), upper);
        QCOMPARE(shot.pixelColor(10, 5), fill);
    }

    void settingsDefaultsFileAndOverrides() {
        kit::clearSettingOverrides();
        QCOMPARE(kit::setting("network/timeoutSeconds").toInt(), 30);
        QVERIFY(kit::address("address/support").contains('@'));
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(folder);
        const QString file = QDir(folder).filePath("Kelvara.conf");
        {
            QSettings conf(file, QSettings::IniFormat);
            conf.setValue("address/versionserver", "http://127.0.0.1:9");
        }
        // The file is read once per run: a new one is read when asked to.
        kit::rereadSettingsFile();
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:9"));
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:10");
        QCOMPARE(kit::address("address/versionserver"), QString("http://127.0.0.1:10"));
        kit::clearSettingOverrides();
        QFile::remove(file);
        kit::rereadSettingsFile();
        QVERIFY(kit::address("address/versionserver").startsWith("http://"));
        QVERIFY(kit::address("address/versionserver") != "http://127.0.0.1:9");
    }
};

KELVARA_TEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
