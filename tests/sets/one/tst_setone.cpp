// The "Kelvara - Set One" window's frame: formula panel and stepping, page change,
// tabs, Next/Previous Tab, sidebar sets, more-menu, set switch and Close Window.

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "../frame/framefixture.h"
#include "kit/canvas.h"
#include "kit/menus.h"
#include "kit/options.h"
#include "kit/settings.h"
#include "kit/timer.h"
#include "sets/frame/setwindow.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

// Asks for the window by its registered name, which also opens it when it does not exist yet:
// after Close Window has destroyed it, the next call here yields a new one in its starting state.
// A window of another class under that name would come back as null from the cast.
SetWindow* setOne() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
}

// Compares pictures by name, not by pixels, so a backdrop check passes even where the picture
// itself cannot be loaded; everyFramePictureExists covers that side.
QString backdrop(const QObject* w, const QString& canvas) {
    return kit::find<kit::Canvas>(w, canvas)->backdropName();
}

// Formula number -> its "?" button and the page that holds it.
struct Formula {
    // The value "abcdefg" takes when this formula is the current one.
    int number;
    const char* button;
    int page;
};
// Ascending by number, which stepsWithoutAnyPageBuilt relies on to find the lowest missing
// formula. Number 36 has no entry, and that is the gap the stepping tests cross. Pages 1 and 8
// hold no formula at all, so no row names them.
const Formula kFormulas[] = {
    {1, "PushButton3", 0},    {2, "PushButton5", 0},    {3, "PushButton7", 0},
    {4, "PushButton9", 0},    {5, "PushButton15", 0},   {6, "PushButton13", 0},
    {7, "PushButton11", 0},   {8, "PushButton17", 2},   {9, "PushButton19", 2},
    {10, "PushButton21", 2},  {11, "PushButton23", 2},  {12, "PushButton25", 2},
    {13, "PushButton27", 2},  {14, "PushButton29", 2},  {15, "PushButton31", 2},
    {16, "PushButton33", 3},  {17, "PushButton38", 3},  {18, "PushButton35", 3},
    {19, "PushButton37", 3},  {20, "PushButton40", 4},  {21, "PushButton42", 4},
    {22, "PushButton44", 4},  {23, "PushButton46", 5},  {24, "PushButton48", 5},
    {25, "PushButton50", 5},  {26, "PushButton52", 5},  {27, "PushButton148", 5},
    {28, "PushButton150", 5}, {29, "PushButton152", 5}, {30, "PushButton154", 5},
    {31, "PushButton54", 6},  {32, "PushButton56", 6},  {33, "PushButton58", 6},
    {34, "PushButton72", 6},  {35, "PushButton74", 6},  {37, "PushButton60", 7},
    {38, "PushButton62", 7},  {39, "PushButton64", 7},  {40, "PushButton66", 7},
    {41, "PushButton68", 7},  {42, "PushButton70", 7},
};

}  // namespace

// Takes the addresses handed to the system instead of a browser.
class UrlSink : public QObject {
    Q_OBJECT
  public:
    // Addresses in the order they arrived; an empty list means nothing was handed to the system.
    QList<QUrl> opened;
  public slots:
    // QDesktopServices finds this by the name "open" given to setUrlHandler, so it has to stay a
    // slot that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// Qt Test runs each private slot as a test, with init before and cleanup after every run. A slot
// ending in _data supplies rows to the test of the same name, which then runs once per row. The
// tests share shown_ and the process-wide kit state, so whatever a test overrides there has to be
// put back.
class TestSetOne : public QObject {
    Q_OBJECT

    // Numbers of the formulas whose "?" was pressed, in order.
    QList<int> shown_;

    // Gives every formula a "?" button: the page's own where the page is built,
    // else a stand-in that does what a "?" does to the counter. Records presses.
    void hostFormulaButtons(SetWindow* w) {
        // Presses recorded for an earlier window must not count for this one.
        shown_.clear();
        for (const Formula& f : kFormulas) {
            const QString name = QString::fromLatin1(f.button);
            // A button from a built page is left as it is, so its own handler runs and the test
            // only listens in.
            if (!kit::exists(w, name)) {
                // Built directly into the page the table names, under the name that stepping looks
                // up. That lets stepping be tested across all formulas however many pages exist.
                kit::build(w->content(),
                           {kit::button(name, 900, 440, 20, 20, QStringLiteral("?"))
                                .in(kit::page(QStringLiteral("PagePanel1"), f.page))});
                const int n = f.number;
                kit::onAction(w, name, [w, n] { w->setProperty("abcdefg", n); });
            }
            const int n = f.number;
            connect(kit::find<QPushButton>(w, name), &QPushButton::clicked, this,
                    [this, n] { shown_.append(n); });
        }
    }

  private slots:
    void initTestCase() {
        framefixture::ensurePreferences();
        for (const char* name :
             {"motionanalysis", "dodorarev", "Thermowindow", "rockets", "relativitywindow",
              "superposition", "mainwindow2", "mainwindow3", "aboutwindow"})
            framefixture::standIn(QString::fromLatin1(name));
    }
    // Runs before each test and each data row. Closing all windows is what makes the next setOne()
    // start from the opening state, and turning sounds off means a test that counts clicks has to
    // switch them on itself.
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
    }
    // Also runs after a failed test, so its windows do not stay open behind it.
    void cleanup() { framefixture::closeAll(); }

    // Pins down the state that other tests start from: no formula (0), visual form (1), first tab
    // and first sidebar set.
    void opensWithFormState() {
        SetWindow* w = setOne();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("Kelvara - Set One"));
        QCOMPARE(w->content()->size(), QSize(968, 663));
        QCOMPARE(w->property("abcdefg").toInt(), 0);
        QCOMPARE(w->property("imacg5").toInt(), 1);
        QCOMPARE(w->property("tabs").toInt(), 1);
        QCOMPARE(w->property("featuresflag").toInt(), 1);
        auto* pages = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"));
        // Pages 0 to 7 belong to tabs 1 to 8. Index 8 is the extra notice page, which has no tab
        // of its own.
        QCOMPARE(pages->count(), 9);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->currentIndex(), 0);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula Selected"));
        QVERIFY(kit::text(w, QStringLiteral("formuladescription"))
                    .startsWith(QStringLiteral("There is currently no formula selected.")));
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")),
                 QStringLiteral("No Data Available"));
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")),
                 QStringLiteral("Show Numerical Form"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas1")), QStringLiteral("blankformula1"));
        QCOMPARE(backdrop(w, QStringLiteral("tab1")), QStringLiteral("S1dark1"));
        // Starts at 2 because tab 1 belongs to the page shown and is therefore the dark one.
        for (int n = 2; n <= 8; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("tab%1").arg(n)),
                     QStringLiteral("S1light%1").arg(n));
        QCOMPARE(backdrop(w, QStringLiteral("tab9")), QStringLiteral("S2switcher"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas8")), QStringLiteral("bartop"));
        QCOMPARE(backdrop(w, QStringLiteral("Canvas9")), QStringLiteral("barbottom1"));
        // isVisibleTo asks whether the field would show if the window did, so the answer does not
        // depend on the window being on screen.
        QVERIFY(!kit::find<QWidget>(w, QStringLiteral("EditField1"))->isVisibleTo(w));
        QVERIFY(!kit::find<QWidget>(w, QStringLiteral("PushButton82"))->isVisibleTo(w));
        QCOMPARE(kit::find<QWidget>(w, QStringLiteral("tab9"))->toolTip(),
                 QStringLiteral("Go to Set Two of Equations"));
        // Opening with the check off makes no page change, so no click.
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
        // Neither timer may run at opening, or a window nobody asked for would appear a moment
        // later.
        QVERIFY(!w->findChild<kit::Timer*>(QStringLiteral("morvanewait"))->isActive());
        QVERIFY(!w->findChild<kit::Timer*>(QStringLiteral("superwait"))->isActive());
    }

    // Loads the pictures by the names the backdrops use. The other tests compare names only and
    // would not notice a missing image.
    void everyFramePictureExists() {
        SetWindow* w = setOne();
        QStringList names = {"groupboxie42",   "blank1",  "longbar1",   "S2switcher",
                             "S2switcherd",    "bartop",  "bartopdark", "barbottom1",
                             "barbottomdark1", "spacing", "blankback"};
        for (int n = 1; n <= 10; ++n)
            names << QStringLiteral("light%1").arg(n) << QStringLiteral("dark%1").arg(n);
        for (int n = 1; n <= 7; ++n)
            names << QStringLiteral("light%1back").arg(n)
                  << QStringLiteral("light%1backdark").arg(n);
        for (int n = 1; n <= 8; ++n)
            names << QStringLiteral("S1light%1").arg(n) << QStringLiteral("S1dark%1").arg(n);
        for (const QString& name : names)
            QVERIFY2(!kit::picture(name).isNull(), qPrintable(name));
        // The size is taken after dividing by the pixel ratio, so an image of 200 by 46 pixels at
        // ratio 2 still counts as 100 by 23.
        QCOMPARE(kit::picture(QStringLiteral("S1light1")).deviceIndependentSize().toSize(),
                 QSize(100, 23));
        QCOMPARE(kit::picture(QStringLiteral("light1")).deviceIndependentSize().toSize(),
                 QSize(72, 55));
        Q_UNUSED(w);
    }

    // Next and Previous Formula: (start number, Next?, number after, formula shown or 0).
    void stepping_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("shown");
        // From 0 the step goes to 2, not 1: Next passes over formula 1 when nothing is shown.
        QTest::newRow("next with none shown") << 0 << true << 2 << 2;
        // One step past the last formula is a resting place: the counter becomes 43 and no "?" is
        // pressed. Only the following Next starts again at 2.
        QTest::newRow("next at 42 shows nothing") << 42 << true << 43 << 0;
        QTest::newRow("next at 43 restarts") << 43 << true << 2 << 2;
        // Previous from 43 does not return to 42; it drops to 0 and shows nothing.
        QTest::newRow("previous at 43") << 43 << false << 0 << 0;
        QTest::newRow("previous at 1") << 1 << false << 0 << 0;
        QTest::newRow("previous at 0") << 0 << false << 0 << 0;
        // The gap is treated differently in each direction. Next jumps from 35 straight to 37,
        // while Previous from 37 stops on 36, shows nothing there, and needs a second press to
        // reach 35.
        QTest::newRow("next over the gap") << 35 << true << 37 << 37;
        QTest::newRow("next from 36") << 36 << true << 37 << 37;
        QTest::newRow("previous into the gap") << 37 << false << 36 << 0;
        QTest::newRow("previous from 36") << 36 << false << 35 << 35;
        QTest::newRow("next to another page") << 7 << true << 8 << 8;
        QTest::newRow("previous to another page") << 16 << false << 15 << 15;
        // Values outside the range are brought back in: Next from below 0 acts as it does from 0,
        // and Previous from above 43 ends at 0.
        QTest::newRow("negative") << -5 << true << 2 << 2;
        QTest::newRow("far above") << 100 << false << 0 << 0;
    }
    void stepping() {
        QFETCH(int, start);
        QFETCH(bool, forward);
        QFETCH(int, after);
        QFETCH(int, shown);
        SetWindow* w = setOne();
        hostFormulaButtons(w);
        // Set directly rather than by walking there, so rows can start from numbers no button
        // leads to, such as -5 or 100.
        w->setProperty("abcdefg", start);
        kit::press(w, forward ? QStringLiteral("PushButton155") : QStringLiteral("PushButton157"));
        QCOMPARE(w->property("abcdefg").toInt(), after);
        // A 0 in the "shown" column stands for no press, so it turns into an empty list and not a
        // list holding 0.
        QCOMPARE(shown_, shown ? QList<int>{shown} : QList<int>{});
        // Stepping never changes the page on screen or the panel mode.
        QCOMPARE(w->page(), 0);
        QCOMPARE(w->property("imacg5").toInt(), 1);
    }

    // Checks the steps chained together, where each press starts from what the last one left. The
    // single rows of stepping cannot show that.
    void walkThroughTheSet() {
        SetWindow* w = setOne();
        hostFormulaButtons(w);
        // 44 presses from 0: 40 show formulas 2 to 42 without 36, the 41st lands on 43 and shows
        // nothing, and the last three show 2, 3 and 4.
        for (int i = 0; i < 44; ++i)
            kit::press(w, QStringLiteral("PushButton155"));
        QList<int> expected;
        for (int n = 2; n <= 42; ++n)
            if (n != 36)
                expected << n;
        expected << 2 << 3 << 4;  // 43 shows nothing, then the walk starts again at 2
        QCOMPARE(shown_, expected);

        shown_.clear();
        w->setProperty("abcdefg", 42);
        // 43 presses from 42: 41 of them go down to 1, including the silent stop on 36, the next
        // reaches 0, and the last one confirms that 0 is where it stays.
        for (int i = 0; i < 43; ++i)
            kit::press(w, QStringLiteral("PushButton157"));
        expected.clear();
        for (int n = 41; n >= 1; --n)
            if (n != 36)
                expected << n;
        QCOMPARE(shown_, expected);
        QCOMPARE(w->property("abcdefg").toInt(), 0);
    }

    void stepsWithoutAnyPageBuilt() {
        // A number whose page is not built yet has no "?": nothing happens, quietly.
        SetWindow* w = setOne();
        // The first formula whose page this build does not have yet.
        const Formula* missing = nullptr;
        // Formula 1 is left out because Next does not land on it. The !missing test keeps the
        // first match, which is the lowest number as the table ascends.
        for (const Formula& f : kFormulas)
            if (!missing && f.number > 1 && !kit::exists(w, QString::fromLatin1(f.button)))
                missing = &f;
        // Once all pages exist there is nothing left to test, and the result is reported as
        // skipped rather than passed.
        if (!missing)
            QSKIP("every formula page is built");
        // One below the wanted number, so a single Next lands on it. For formula 37 the start
        // would be 36, from which Next also goes to 37.
        w->setProperty("abcdefg", missing->number - 1);
        kit::press(w, QStringLiteral("PushButton155"));
        // The counter moves on although no button could be pressed, so the next step continues
        // from the missing formula instead of trying it again.
        QCOMPARE(w->property("abcdefg").toInt(), missing->number);
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula Selected"));
    }

    // "imacg5" is 1 for the visual form and 0 for the numerical one, the reverse of PagePanel2's
    // index. The button's text names the form that a press would bring, not the one shown.
    void formToggle() {
        SetWindow* w = setOne();
        hostFormulaButtons(w);
        auto* panel = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"));
        kit::press(w, QStringLiteral("PushButton156"));
        QCOMPARE(w->property("imacg5").toInt(), 0);
        QCOMPARE(panel->currentIndex(), 1);
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")), QStringLiteral("Show Visual Form"));
        // The mode stays while formulas change.
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(panel->currentIndex(), 1);
        kit::press(w, QStringLiteral("PushButton156"));
        QCOMPARE(w->property("imacg5").toInt(), 1);
        QCOMPARE(panel->currentIndex(), 0);
        QCOMPARE(kit::text(w, QStringLiteral("PushButton156")),
                 QStringLiteral("Show Numerical Form"));
        // Any other value changes nothing.
        w->setProperty("imacg5", 5);
        kit::press(w, QStringLiteral("PushButton156"));
        QCOMPARE(w->property("imacg5").toInt(), 5);
        QCOMPARE(panel->currentIndex(), 0);
    }

    // Checks the drawing itself: the stored text looks the same whether or not the carriage return
    // breaks the line.
    void numericalFormShowsLineBreaks() {
        SetWindow* w = setOne();
        const QString twoLines = QStringLiteral("d = 4 * 2\r= 8");
        kit::setText(w, QStringLiteral("numericaldiscription"), twoLines);
        // The text keeps its carriage return; it is drawn on two lines.
        QCOMPARE(kit::text(w, QStringLiteral("numericaldiscription")), twoLines);
        kit::press(w, QStringLiteral("PushButton156"));
        auto* label = kit::find<QLabel>(w, QStringLiteral("numericaldiscription"));
        QImage img(label->size(), QImage::Format_ARGB32);
        // The image's memory starts out undefined, and the dark-pixel count needs a light ground.
        img.fill(Qt::white);
        label->render(&img);
        // Counts the pixel rows that hold at least one dark pixel. The break leaves a row at its
        // first hit, so a row counts once however much ink it has, and the total follows the
        // height of the text and not its length.
        auto inkRows = [&img] {
            int rows = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 128) {
                        ++rows;
                        break;
                    }
            return rows;
        };
        const int twoLineRows = inkRows();
        // Nearly the same characters on one line, so the difference in inked rows comes from the
        // line break.
        kit::setText(w, QStringLiteral("numericaldiscription"), QStringLiteral("d = 4 * 2 = 8"));
        // Without a new fill the ink of the two-line drawing would remain and be counted again.
        img.fill(Qt::white);
        label->render(&img);
        // The margin of 4 rows keeps small differences in how the glyphs are drawn from passing as
        // a second line.
        QVERIFY(twoLineRows > inkRows() + 4);
    }

    // Page change: Value -> abcdefg, tabs / tabinc, dark tab.
    void pageChange_data() {
        // The formula column is mostly the number just before the page's first formula, so that
        // Next shows the first one: page 3 begins at 16 and gets 15. Page 0 gets 1, so Next goes
        // to 2 there. Page 1 has no formulas and gets 7, the same as page 2. The tab is the page
        // index plus 1.
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("formula");
        QTest::addColumn<int>("tab");
        QTest::newRow("kinematics") << 0 << 1 << 1;
        QTest::newRow("vectors") << 1 << 7 << 2;
        QTest::newRow("projectiles") << 2 << 7 << 3;
        QTest::newRow("dynamics") << 3 << 15 << 4;
        QTest::newRow("work") << 4 << 19 << 5;
        QTest::newRow("energy") << 5 << 22 << 6;
        QTest::newRow("momentum") << 6 << 30 << 7;
        QTest::newRow("gravitation") << 7 << 36 << 8;
    }
    void pageChange() {
        QFETCH(int, value);
        QFETCH(int, formula);
        QFETCH(int, tab);
        // Both sound settings must give the same page state; only the click count may differ.
        // Closing all windows in between gives each round a new Set One.
        for (bool sounds : {false, true}) {
            framefixture::closeAll();
            framefixture::setPreference(QStringLiteral("allowsounds"), sounds);
            SetWindow* w = setOne();
            // Come from another page, with a tab left dark by the pointer.
            w->setPage(value == 3 ? 5 : 3);
            w->tabEnter(8);
            // The preparing page change above may have clicked too. Clearing here leaves only the
            // one under test to be counted.
            kit::resetSoundRequests();
            // No row expects 99, so a page change that forgot to write the counter would show.
            w->setProperty("abcdefg", 99);
            // The window stands on page 3, or on 5 when 3 is the target, so this call is a real
            // change of page in every row.
            w->setPage(value);
            QCOMPARE(w->page(), value);
            QCOMPARE(w->property("abcdefg").toInt(), formula);
            QCOMPARE(w->property("tabs").toInt(), tab);
            QCOMPARE(w->property("tabinc").toInt(), tab);
            // Covers all eight tabs, so it catches both the tab of the page just left and tab 8,
            // which the pointer had darkened.
            for (int n = 1; n <= 8; ++n)
                QCOMPARE(backdrop(w, QStringLiteral("tab%1").arg(n)),
                         n == tab ? QStringLiteral("S1dark%1").arg(n)
                                  : QStringLiteral("S1light%1").arg(n));
            QCOMPARE(backdrop(w, QStringLiteral("tab9")), QStringLiteral("S2switcher"));
            QCOMPARE(kit::soundRequests(QStringLiteral("click")), sounds ? 1 : 0);
        }
    }

    // Page 8 has no tab, so arriving there must leave the counter, the tab position and the dark
    // tab as the previous page set them.
    void noticePageChangesNothingButTheSound() {
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setOne();
        w->setPage(4);
        // Page 4 sets the counter to 19 on arrival. With 21 in its place, an unwanted reset would
        // be visible.
        w->setProperty("abcdefg", 21);
        kit::resetSoundRequests();
        w->setPage(8);
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        QCOMPARE(w->property("abcdefg").toInt(), 21);
        QCOMPARE(w->property("tabs").toInt(), 5);
        QCOMPARE(backdrop(w, QStringLiteral("tab5")), QStringLiteral("S1dark5"));
        // Leaving the previous page's tab with the pointer keeps it dark.
        w->tabEnter(5);
        w->tabExit(5);
        QCOMPARE(backdrop(w, QStringLiteral("tab5")), QStringLiteral("S1dark5"));
        // Next Tab continues from the previous position.
        kit::window(QStringLiteral("mainwindow1"))->runMenuHandler(QStringLiteral("GotoNextTab"));
        // The position was still tab 5, meaning page 4, so the next tab is page 5. Had the notice
        // page counted as a position, the result would differ.
        QCOMPARE(w->page(), 5);
    }

    // "Download Now" hands the download page to the browser: a web address only.
    void downloadNowOpensTheDownloadPage_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("opened");
        // An empty setting column means that no override is made and the standing value applies.
        QTest::newRow("default: the product page")
            << QString() << QStringLiteral("http://www.kelvara.example/kelvara/");
        QTest::newRow("a page of its own") << QStringLiteral("https://example.org/get")
                                           << QStringLiteral("https://example.org/get");
        // An address with another scheme must be dropped: the expected empty string stands for
        // nothing opened.
        QTest::newRow("not a web address") << QStringLiteral("file:///etc/passwd") << QString();
    }
    void downloadNowOpensTheDownloadPage() {
        QFETCH(QString, setting);
        QFETCH(QString, opened);
        UrlSink sink;
        // The file scheme is caught as well, so an address that should have been dropped would
        // land in the sink and fail the comparison instead of reaching the system.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(scheme, &sink, "open");
        if (!setting.isEmpty())
            kit::overrideSetting(QStringLiteral("address/download"), setting);
        kit::press(setOne(), QStringLiteral("PushButton75"));
        // Done before the comparison, because a failing QCOMPARE returns at once and would leave
        // the handlers registered for a sink that no longer exists.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(scheme);
        // Puts the standing address back, since the override is not tied to a window and would
        // outlast this test.
        kit::overrideSetting(QStringLiteral("address/download"),
                             QStringLiteral("http://www.kelvara.example/kelvara/"));
        QCOMPARE(sink.opened, opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(opened)});
    }

    void soundsWithoutPreferencesWindowAreOff() {
        // Reading the option never fails: a window without the box reads as off.
        QVERIFY(!kit::option(QStringLiteral("nosuchbox")));
    }

    // Tab 1 belongs to the page shown and stays dark when the pointer leaves, while tab 4 turns
    // light again. The set-switch tab has no page and follows the pointer alone.
    void tabHover() {
        SetWindow* w = setOne();
        w->tabEnter(1);
        w->tabExit(1);
        QCOMPARE(backdrop(w, QStringLiteral("tab1")), QStringLiteral("S1dark1"));
        w->tabEnter(4);
        QCOMPARE(backdrop(w, QStringLiteral("tab4")), QStringLiteral("S1dark4"));
        w->tabExit(4);
        QCOMPARE(backdrop(w, QStringLiteral("tab4")), QStringLiteral("S1light4"));
        auto* sw = kit::find<kit::Canvas>(w, QStringLiteral("tab9"));
        sw->mouseEnter();
        QCOMPARE(sw->backdropName(), QStringLiteral("S2switcherd"));
        sw->mouseExit();
        QCOMPARE(sw->backdropName(), QStringLiteral("S2switcher"));
    }

    void tabClickSelectsItsPage() {
        framefixture::setPreference(QStringLiteral("allowsounds"), true);
        SetWindow* w = setOne();
        // The window has to be on screen, because this test sends real mouse events instead of
        // calling the handlers.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* tab6 = kit::find<QWidget>(w, QStringLiteral("tab6"));
        QTest::mouseClick(tab6, Qt::LeftButton, {}, QPoint(50, 10));
        QCOMPARE(w->page(), 5);
        QCOMPARE(w->property("tabs").toInt(), 6);
        // One click: the page change's, none of the tab's own.
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 1);
        // The set-switch tab plays nothing and pops up its menu.
        kit::resetSoundRequests();
        QTest::mouseClick(kit::find<QWidget>(w, QStringLiteral("tab9")), Qt::LeftButton, {},
                          QPoint(10, 10));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
        // The menu may come up only after control returns to the event loop, so this polls instead
        // of checking once.
        QTRY_VERIFY(w->switchMenu()->isVisible());
        w->switchMenu()->close();
    }

    // Next Tab and Previous Tab: (page shown, tabinc, Next?, page after).
    void tabCommands_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<int>("after");
        // Only Next wraps: it goes from the last tabbed page to the first and never to the notice
        // page, whereas Previous stops at page 0.
        QTest::newRow("next on gravitation wraps") << 7 << true << 0;
        QTest::newRow("next on kinematics") << 0 << true << 1;
        QTest::newRow("previous on vectors") << 1 << false << 0;
        QTest::newRow("previous on kinematics stays") << 0 << false << 0;
        QTest::newRow("next on energy") << 5 << true << 6;
        QTest::newRow("previous on momentum") << 6 << false << 5;
    }
    void tabCommands() {
        QFETCH(int, page);
        QFETCH(bool, forward);
        QFETCH(int, after);
        SetWindow* w = setOne();
        // Goes to a different page first, so that the next call is a page change for page 0 too.
        // The page change is what sets "tabinc".
        w->setPage(page == 0 ? 3 : 0);
        w->setPage(page);
        // The handler returns false although it did its work, so the return value cannot be used
        // to tell whether a tab was changed.
        QVERIFY(w->runMenuHandler(forward ? QStringLiteral("GotoNextTab")
                                          : QStringLiteral("GotoPreviousTab")) == false);
        QCOMPARE(w->page(), after);
        // "tabinc" counts from 1 and pages from 0.
        QCOMPARE(w->property("tabinc").toInt(), after + 1);
    }

    // "tabs" and "tabinc" part company here. Activation puts "tabinc" back to 1 but leaves "tabs"
    // and the page alone, so Next Tab goes from page 5 to page 1 and not to page 6.
    void activationResetsTabPosition() {
        SetWindow* w = setOne();
        w->setPage(5);
        QCOMPARE(w->property("tabinc").toInt(), 6);
        w->show();
        w->activateWindow();
        // The window system grants activation in its own time, so the reset can be checked only
        // after this wait.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(w->property("tabinc").toInt(), 1);
        QCOMPARE(w->property("tabs").toInt(), 6);
        w->runMenuHandler(QStringLiteral("GotoNextTab"));
        QCOMPARE(w->page(), 1);
    }

    void menuItemsEnabledInFront() {
        kit::MenuBar* bar = kit::MenuBar::instance();
        // The menu bar is one shared instance, so the menu and its items are added only where they
        // do not exist already.
        if (!bar->menu(QStringLiteral("TestFrameMenu")))
            bar->addMenu(QStringLiteral("TestFrameMenu"), QStringLiteral("Test"));
        for (const char* item : {"FileCloseWindow", "GotoNextTab", "GotoPreviousTab"})
            if (!bar->item(QString::fromLatin1(item)))
                bar->addItem(QStringLiteral("TestFrameMenu"), QString::fromLatin1(item),
                             QString::fromLatin1(item));
        SetWindow* w = setOne();
        // Makes the window count as the front one without relying on the window system to activate
        // it.
        kit::setFrontWindowOverride(w);
        kit::updateMenuEnabling();
        for (const char* item : {"FileCloseWindow", "GotoNextTab", "GotoPreviousTab"})
            QVERIFY2(bar->item(QString::fromLatin1(item))->isEnabled(), item);
        // The override is global and would otherwise keep pointing at this window after it is
        // closed.
        kit::setFrontWindowOverride(nullptr);
    }

    void closeWindowDestroysIt() {
        SetWindow* w = setOne();
        hostFormulaButtons(w);
        // This and the next three steps move each part off its starting value: page 4, formula 20
        // (19 from the page change, plus one), numerical form and second sidebar set. A new window
        // that kept any of them would fail below.
        w->setPage(4);
        kit::press(w, QStringLiteral("PushButton155"));
        kit::press(w, QStringLiteral("PushButton156"));
        w->toggleSidebar();
        // Becomes null by itself when the window is destroyed, so it can be asked after the
        // deletion without touching freed memory.
        QPointer<SetWindow> old(w);
        QCOMPARE(w->runMenuHandler(QStringLiteral("FileCloseWindow")), false);
        // The name is free at once, before the object is deleted, so a new window can be opened
        // straight away.
        QVERIFY(!kit::existing(QStringLiteral("mainwindow1")));
        // Deferred deletions normally wait for a return to the event loop, which does not happen
        // inside a test function. Naming the event type forces them through now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        SetWindow* again = setOne();
        QCOMPARE(again->property("abcdefg").toInt(), 0);
        QCOMPARE(again->property("imacg5").toInt(), 1);
        QCOMPARE(again->property("featuresflag").toInt(), 1);
        QCOMPARE(again->page(), 0);
        QCOMPARE(kit::text(again, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("No Formula Selected"));
        QCOMPARE(backdrop(again, QStringLiteral("b1")), QStringLiteral("light1"));
    }

    void openHidesPreferences() {
        kit::Window* prefs = kit::window(QStringLiteral("preferences"));
        prefs->show();
        // Called for its effect alone: opening Set One is what hides the preferences window.
        setOne();
        QVERIFY(!prefs->isVisible());
    }

    void sidebarToggle() {
        SetWindow* w = setOne();
        w->sidebarEnter(QStringLiteral("b3"));  // a button left dark by the pointer
        // Presses the bar at the top of the sidebar, which switches the set just as
        // toggleSidebar() does when called directly below.
        kit::find<kit::Canvas>(w, QStringLiteral("Canvas8"))->mouseDown(QPoint(1, 1));
        QCOMPARE(w->property("featuresflag").toInt(), 2);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas8")), QStringLiteral("bartopdark"));
        // The second set has pictures for seven buttons only, so b8 to b10 become blank. b3 must
        // lose its pointer-dark picture as well.
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)),
                     n <= 7 ? QStringLiteral("light%1back").arg(n) : QStringLiteral("blankback"));
        // Help tags stay the first set's.
        QCOMPARE(kit::find<QWidget>(w, QStringLiteral("b1"))->toolTip(),
                 QStringLiteral("Motion Analysis - Explore the graphs of distance and velocity "
                                "versus time"));
        w->toggleSidebar();
        QCOMPARE(w->property("featuresflag").toInt(), 1);
        QCOMPARE(backdrop(w, QStringLiteral("Canvas8")), QStringLiteral("bartop"));
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(backdrop(w, QStringLiteral("b%1").arg(n)), QStringLiteral("light%1").arg(n));
        // Any other value: the toggle does nothing.
        w->setProperty("featuresflag", 3);
        w->toggleSidebar();
        QCOMPARE(w->property("featuresflag").toInt(), 3);
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), 0);
    }

    void sidebarHover() {
        SetWindow* w = setOne();
        w->sidebarEnter(QStringLiteral("b5"));
        QCOMPARE(backdrop(w, QStringLiteral("b5")), QStringLiteral("dark5"));
        w->sidebarExit(QStringLiteral("b5"));
        QCOMPARE(backdrop(w, QStringLiteral("b5")), QStringLiteral("light5"));
        w->toggleSidebar();
        w->sidebarEnter(QStringLiteral("b5"));
        QCOMPARE(backdrop(w, QStringLiteral("b5")), QStringLiteral("light5backdark"));
        w->sidebarExit(QStringLiteral("b5"));
        QCOMPARE(backdrop(w, QStringLiteral("b5")), QStringLiteral("light5back"));
        // Blank buttons have no dark version, so the pointer must leave their backdrop alone in
        // both directions.
        for (const char* b : {"b8", "b9", "b10"}) {
            w->sidebarEnter(QString::fromLatin1(b));
            QCOMPARE(backdrop(w, QString::fromLatin1(b)), QStringLiteral("blankback"));
            w->sidebarExit(QString::fromLatin1(b));
            QCOMPARE(backdrop(w, QString::fromLatin1(b)), QStringLiteral("blankback"));
        }
    }

    // Sidebar presses: (second set?, button, window shown or "", clicks with sounds on).
    void sidebarPress_data() {
        // The same button opens different windows depending on the set, so the set is part of each
        // row. An empty "opens" means that no window may come up.
        QTest::addColumn<bool>("second");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<int>("clicks");
        QTest::newRow("b1 first") << false << "b1"
                                  << "motionanalysis" << 1;
        QTest::newRow("b9 first") << false << "b9"
                                  << "dodorarev" << 1;
        QTest::newRow("b4 second") << true << "b4"
                                   << "Thermowindow" << 1;
        QTest::newRow("b7 second") << true << "b7"
                                   << "rockets" << 1;
        QTest::newRow("b8 second: only the click") << true << "b8"
                                                   << "" << 1;
        QTest::newRow("b9 second: nothing") << true << "b9"
                                            << "" << 0;
        QTest::newRow("b10 second: nothing") << true << "b10"
                                             << "" << 0;
    }
    void sidebarPress() {
        QFETCH(bool, second);
        QFETCH(QString, button);
        QFETCH(QString, opens);
        QFETCH(int, clicks);
        // Receives the function setOne itself and not a window, so the shared check can ask for
        // the window when it needs it.
        framefixture::checkSidebarPress(setOne, second, button, opens, clicks);
    }

    void deferredOpens() {
        SetWindow* w = setOne();
        // b7 of the first set: the relativistic effects window comes with the timer.
        kit::find<kit::Canvas>(w, QStringLiteral("b7"))->mouseDown(QPoint(5, 5));
        QVERIFY(w->findChild<kit::Timer*>(QStringLiteral("morvanewait"))->isActive());
        // The press only starts the timer. If the window existed already, the delay would not have
        // been used.
        QVERIFY(!kit::existing(QStringLiteral("relativitywindow")));
        // Runs the event loop while it waits, which is what allows the timer to fire.
        QTRY_VERIFY(kit::existing(QStringLiteral("relativitywindow")));
        // The timer must stop after it has fired once, or it would go on opening the window.
        QVERIFY(!w->findChild<kit::Timer*>(QStringLiteral("morvanewait"))->isActive());
        // b3 of the second set: the superposition window.
        w->toggleSidebar();
        kit::find<kit::Canvas>(w, QStringLiteral("b3"))->mouseDown(QPoint(5, 5));
        QVERIFY(!kit::existing(QStringLiteral("superposition")));
        QTRY_VERIFY(kit::existing(QStringLiteral("superposition")));
        QVERIFY(!w->findChild<kit::Timer*>(QStringLiteral("superwait"))->isActive());
    }

    void moreMenu() {
        SetWindow* w = setOne();
        QStringList rows;
        // Separators carry no text of their own here, so they are written as "-" to let the
        // comparison check their position too.
        for (QAction* a : w->moreMenu()->actions())
            rows << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(rows, (QStringList{"About", "Abbreviations", "Optics", "Orbital Motion",
                                    "Superposition", "Spectrum", "Thermodynamics", "-",
                                    "Go to Equation Set Two", "Go to Equation Set Three"}));
        auto* bar = kit::find<kit::Canvas>(w, QStringLiteral("Canvas9"));
        bar->mouseEnter();
        QCOMPARE(bar->backdropName(), QStringLiteral("barbottomdark1"));
        bar->mouseExit();
        QCOMPARE(bar->backdropName(), QStringLiteral("barbottom1"));

        // "Superposition" only arms the timer.
        w->chooseMoreRow(QStringLiteral("Superposition"));
        QVERIFY(w->findChild<kit::Timer*>(QStringLiteral("superwait"))->isActive());
        QVERIFY(!kit::existing(QStringLiteral("superposition")));
        QTRY_VERIFY(kit::existing(QStringLiteral("superposition")));

        // Unlike "Superposition", this row opens its window within the call, so it is checked
        // without waiting.
        w->chooseMoreRow(QStringLiteral("Thermodynamics"));
        QVERIFY(kit::existing(QStringLiteral("Thermowindow")));
        w->chooseMoreRow(QStringLiteral("Orbital Motion"));
        QVERIFY(kit::existing(QStringLiteral("rockets")));
        // A row text the menu does not have does nothing.
        const int count = kit::existingWindows().size();
        w->chooseMoreRow(QStringLiteral("Nothing"));
        QCOMPARE(kit::existingWindows().size(), count);
        // A window not built yet: nothing happens.
        w->chooseMoreRow(QStringLiteral("Spectrum"));
        // Set One must stay on screen when the chosen window cannot be opened.
        QVERIFY(w->isVisible());
    }

    void setSwitchMenu() {
        SetWindow* w = setOne();
        hostFormulaButtons(w);
        QStringList rows;
        for (QAction* a : w->switchMenu()->actions())
            rows << a->text();
        QCOMPARE(rows, (QStringList{"Go to Equation Set Two", "Go to Equation Set Three"}));
        w->show();
        w->setPage(6);
        // Page 6 sets the counter to 30, so this step makes it 31. That differs from what the page
        // change alone leaves, so a page change on return would be noticed.
        kit::press(w, QStringLiteral("PushButton155"));
        const int formula = w->property("abcdefg").toInt();
        // Choosing a row hides Set One (kept) and shows the other set.
        w->switchMenu()->actions().at(1)->trigger();
        QVERIFY(!w->isVisible());
        // The same object is still registered. Switching sets only hides the window, whereas Close
        // Window destroys it.
        QCOMPARE(kit::existing(QStringLiteral("mainwindow1")), w);
        QVERIFY(kit::existing(QStringLiteral("mainwindow3"))->isVisible());
        w->moreMenu()->actions().last()->trigger();  // from the more-menu as well
        w->setVisible(true);
        // Page and counter survive hiding and showing because nothing is rebuilt or reset on the
        // way back.
        QCOMPARE(w->page(), 6);
        QCOMPARE(w->property("abcdefg").toInt(), formula);
        w->chooseSwitchRow(QStringLiteral("Go to Equation Set Two"));
        QVERIFY(!w->isVisible());
        QVERIFY(kit::existing(QStringLiteral("mainwindow2"))->isVisible());
    }

    void vectorEntryIsResetOnPageChangeNotOnPaint() {
        SetWindow* w = setOne();
        // Where the page has no pop-up yet, one is built under the same name with two rows, so
        // that there is a second row to choose.
        if (!kit::exists(w, QStringLiteral("vectorpop")))
            kit::build(w->content(),
                       {kit::popup(QStringLiteral("vectorpop"), 300, 60, 200, 20,
                                   QStringLiteral("Enter Vectors via Magnitude and Angle\n"
                                                  "Enter Vectors via Components"))
                            .in(kit::page(QStringLiteral("PagePanel1"), 1))});
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Comes before the choice is made, since a page change would put the pop-up back on its
        // first row.
        w->setPage(1);
        auto* pop = kit::find<QComboBox>(w, QStringLiteral("vectorpop"));
        pop->setCurrentIndex(1);
        // Redrawing the Vectors tab leaves the user's choice alone.
        w->tabEnter(2);
        w->tabExit(2);
        // Paints at once instead of queuing the request, so the redraw has certainly happened
        // before the index is checked.
        kit::find<QWidget>(w, QStringLiteral("tab2"))->repaint();
        QCoreApplication::processEvents();
        QCOMPARE(pop->currentIndex(), 1);
        // A page change starts the pop-up on its first row again.
        w->setPage(0);
        QCOMPARE(pop->currentIndex(), 0);
    }
};

// The moc file included after this is needed because the classes with Q_OBJECT are defined in this
// source file and not in a header.
KELVARA_TEST_MAIN(TestSetOne)
#include "tst_setone.moc"
