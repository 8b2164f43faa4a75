// The preferences window: its form, the exclusive rounding buttons, "Defaults",
// "Apply", "Close" and the file it writes (whole, atomically, with a message when
// it cannot), and the window's lifetime.

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QWindow>

#include <unistd.h>

#include "app/preferences.h"
#include "kit/numbers.h"
#include "kit/settings.h"
#include "standins.h"
#include "support/appfixture.h"
#include "support/notafile.h"
#include "support/testmain.h"

using namespace kelvaratest;

namespace {

// Asks kit for the window on each call and holds no pointer, so a test that stops or restarts the
// app between two calls is not left with the window of the earlier run.
kit::Window* prefs() {
    return kit::window("preferences");
}

bool on(const char* name) {
    return kit::find<QAbstractButton>(prefs(), name)->isChecked();
}

}  // namespace

// Each test sets up a file, starts the app, works the window's buttons and compares the bytes
// saved. The record is seven bytes of 0 or 1, in this order: None, Tenths, Hundredths,
// Thousandths, Auto-Input (CheckBox2), version checking (CheckBox1), sounds. So 0 0 1 0 0 1 0 is
// Hundredths with version checking on and sounds off. The literals pass the length 7 because a
// QByteArray made from a plain string would end at the first zero byte.
class TestPreferences : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The form has version checking ticked, so the address is set to the local machine before
        // init() first starts the app; a check made during a test then has no outside server to
        // ask.
        kit::overrideSetting("address/versionserver", "http://127.0.0.1:9");
        apptest::registerMainStandIns();
    }
    // Runs before every test and every data row. The file goes first, so that the app starts on
    // the form's own values; the record is cleared last, so that a test counts only what happens
    // after the start.
    void init() {
        removePreferencesFile();
        startApp();
        clearRecorded();
    }
    void cleanup() {
        stopApp();
        removePreferencesFile();
    }

    void madeHiddenWithTheFormDefaults() {
        // init() has already started the app, so it is stopped here: the window that prefs() then
        // returns shows what the form alone gives.
        stopApp();
        kit::Window* w = prefs();
        QVERIFY(w);
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Preferences"));
        QVERIFY(on("checkthousands") && !on("checkhundreds") && !on("checkten") &&
                !on("checknone"));
        QVERIFY(on("CheckBox1"));
        QVERIFY(!on("CheckBox2"));
        QVERIFY(!on("allowsounds"));
        // isHidden() and not !isVisible(): the window itself is not shown yet, so every child is
        // invisible, but only one that was hidden itself answers true here.
        QVERIFY(kit::find<QWidget>(w, "CheckBox2")->isHidden());
        QCOMPARE(kit::find<QTabWidget>(w, "TabPanel1")->currentIndex(), 0);
    }

    // One row per control. The tab is the page index, or -1 for a control outside the pages; the
    // place is measured from the window's content area, not from the page; an empty text, as for
    // TabPanel1, means that the text is not compared.
    void form_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<int>("fontPixels");
        const struct {
            const char* name;
            int tab;
            const char* text;
            QRect place;
            int px;
        } rows[] = {
            {"checknone", 0, "None", {74, 54, 80, 20}, 12},
            {"StaticText7", 0, "The result will not be rounded.", {96, 77, 263, 16}, 11},
            {"checkten", 0, "Tenths", {74, 107, 80, 20}, 12},
            {"StaticText8",
             0,
             "The result will be rounded to the tenths place.",
             {96, 129, 263, 16},
             11},
            {"checkhundreds", 0, "Hundredths", {74, 160, 126, 20}, 12},
            {"StaticText9",
             0,
             "The result will be rounded to the hundredths place.",
             {96, 182, 319, 16},
             11},
            {"checkthousands", 0, "Thousandths", {74, 214, 126, 20}, 12},
            {"StaticText10",
             0,
             "The result will be rounded to the thousandths place.",
             {96, 236, 328, 16},
             11},
            {"StaticText1", 1, "Gravity:", {56, 71, 47, 20}, 12},
            {"constant1", 1, "9.8", {145, 71, 80, 22}, 12},
            {"StaticText3", 1, "Grav. Con.:", {56, 100, 77, 21}, 12},
            {"constant2", 1, "6.67e-11", {145, 101, 80, 22}, 12},
            {"StaticText5", 1, "k:", {56, 131, 77, 21}, 12},
            {"constant3", 1, "9e9", {145, 131, 80, 22}, 12},
            {"StaticText11", 1, "C:", {56, 164, 77, 21}, 12},
            {"constant4", 1, "3e8", {145, 164, 80, 22}, 12},
            {"PushButton2", 1, "Defaults", {138, 204, 92, 20}, 12},
            {"PushButton3", 1, "Apply", {391, 241, 69, 20}, 12},
            {"CheckBox1", 2, "Allow internet version checking", {48, 62, 278, 17}, 12},
            {"StaticText13",
             2,
             "This allows the program to check for new versions on launch",
             {77, 86, 374, 18},
             10},
            {"allowsounds", 3, "Allow Sounds", {48, 62, 131, 20}, 12},
            {"StaticText2",
             3,
             "Allows the program to provide audio feedback",
             {77, 86, 374, 18},
             10},
            {"PushButton1", -1, "Close", {391, 293, 69, 20}, 12},
            {"CheckBox2", -1, "Enable Auto-Input", {38, 293, 145, 20}, 12},
            {"TabPanel1", -1, "", {20, 9, 460, 270}, 12},
        };
        for (const auto& r : rows)
            QTest::newRow(r.name) << QString(r.name) << r.tab << QString(r.text) << r.place << r.px;
    }
    void form() {
        QFETCH(QString, name);
        QFETCH(int, tab);
        QFETCH(QString, text);
        QFETCH(QRect, place);
        QFETCH(int, fontPixels);
        kit::Window* w = prefs();
        auto* tabs = kit::find<QTabWidget>(w, "TabPanel1");
        // The page is made current before the window is shown, because a page that has not been
        // shown may not have its final geometry yet.
        if (tab >= 0)
            tabs->setCurrentIndex(tab);
        w->show();  // the tab panel lays its pages out when shown
        QWidget* c = kit::find<QWidget>(w, name);
        if (tab >= 0)
            QCOMPARE(tabs->widget(tab)->isAncestorOf(c), true);
        // A control's own position is relative to its page, so its corner is mapped up to the
        // content area. That lets controls on the pages and outside them share one set of
        // coordinates in the table.
        QCOMPARE(QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size()), place);
        if (!text.isEmpty())
            QCOMPARE(kit::text(w, name), text);
        QCOMPARE(c->font().pixelSize(), fontPixels);
    }

    void tabCaptionsAndHelpTag() {
        auto* tabs = kit::find<QTabWidget>(prefs(), "TabPanel1");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Rounding", "Constants", "Auto-Update", "Sound"}));
        QCOMPARE(kit::find<QWidget>(prefs(), "PushButton3")->toolTip(),
                 QString("Apply these values to the constant fields."));
        QVERIFY(kit::find<QWidget>(prefs(), "PushButton1")->toolTip().isEmpty());
    }

    void roundingButtonsAreExclusive_data() {
        QTest::addColumn<QString>("clicked");
        for (const char* n : {"checknone", "checkten", "checkhundreds", "checkthousands"})
            QTest::newRow(n) << QString(n);
    }
    void roundingButtonsAreExclusive() {
        QFETCH(QString, clicked);
        kit::Window* w = prefs();
        w->show();
        kit::press(w, clicked);
        // Clicking the selected one again leaves it selected: never none.
        kit::press(w, clicked);
        // Each button must be on exactly when it is the one clicked: for "checkten" the comparison
        // is true with true once and false with false three times, which rules out both two
        // selected and none.
        for (const char* n : {"checknone", "checkten", "checkhundreds", "checkthousands"})
            QCOMPARE(on(n), clicked == n);
    }

    // The precision follows the selected button at once: there is no Close and no save between the
    // press and the reading, and the window need not be shown. It ends on Thousandths, the form's
    // own choice, after two others, so that a value that never moved would not pass.
    void precisionIsReadFromTheWindow() {
        kit::press(prefs(), "checkten");
        QCOMPARE(kit::precision(), kit::Precision::Tenths);
        kit::press(prefs(), "checknone");
        QCOMPARE(kit::precision(), kit::Precision::None);
        kit::press(prefs(), "checkthousands");
        QCOMPARE(kit::precision(), kit::Precision::Thousandths);
    }

    void defaultsRestoresOnlyTheConstants() {
        // The file selects Hundredths because the form selects Thousandths: if "Defaults" reset
        // the rounding as well, the button would visibly move. Sounds are switched on below for
        // the same reason, being off in both the form and the file.
        writePreferencesFile(QByteArray("\0\0\1\0\0\1\0", 7));
        startApp();
        kit::Window* w = prefs();
        for (const char* n : {"constant1", "constant2", "constant3", "constant4"})
            kit::setText(w, n, "abc");
        kit::press(w, "allowsounds");
        kit::press(w, "PushButton2");
        QCOMPARE(kit::text(w, "constant1"), QString("9.8"));
        QCOMPARE(kit::text(w, "constant2"), QString("6.67e-11"));
        QCOMPARE(kit::text(w, "constant3"), QString("9e9"));
        QCOMPARE(kit::text(w, "constant4"), QString("3e8"));
        QVERIFY(on("checkhundreds"));
        QVERIFY(on("allowsounds"));
        QVERIFY(on("CheckBox1"));
        // Still the bytes from the start, with the sounds byte 0 although the box is now ticked:
        // neither ticking an option nor "Defaults" writes the file.
        QCOMPARE(readPreferencesFile(), QByteArray("\0\0\1\0\0\1\0", 7));
    }

    void applyChangesNothing() {
        kit::Window* w = prefs();
        kit::setText(w, "constant1", "12");
        kit::press(w, "PushButton3");
        QCOMPARE(kit::text(w, "constant1"), QString("12"));
        QVERIFY(on("checkthousands"));
        // init() removed the file, so reading back nothing shows that "Apply" did not write one.
        QCOMPARE(readPreferencesFile(), QByteArray());
    }

    void closeWritesTheWholeRecord_data() {
        // A separate flag, because an empty QByteArray compares equal to a null one and could not
        // tell "no file" from "a file of no bytes", and the two lead to different options.
        QTest::addColumn<bool>("hasFile");
        QTest::addColumn<QByteArray>("fileAtStart");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("form defaults")
            << false << QByteArray() << QStringList{} << QByteArray("\0\0\0\1\0\1\0", 7);
        QTest::newRow("none") << false << QByteArray() << QStringList{"checknone"}
                              << QByteArray("\1\0\0\0\0\1\0", 7);
        QTest::newRow("hundredths, no checking, sounds")
            << false << QByteArray() << QStringList{"checkhundreds", "CheckBox1", "allowsounds"}
            << QByteArray("\0\0\1\0\0\0\1", 7);
        // Differs from "form defaults" in the sixth byte only. An empty file switches version
        // checking off, where a missing file leaves the form's tick; with no rounding byte to
        // read, Thousandths stays selected in both.
        QTest::newRow("empty file")
            << true << QByteArray() << QStringList{} << QByteArray("\0\0\0\1\0\0\0", 7);
        QTest::newRow("Auto-Input from the file is written back")
            << true << QByteArray("\0\1\0\0\1\0\0", 7) << QStringList{}
            << QByteArray("\0\1\0\0\1\0\0", 7);
        // All forty bytes are 1, so four rounding bytes are set at once. Pressing Tenths leaves
        // just the second of them, the last three options stay on as read, and the file shrinks to
        // seven bytes: nothing of the old content remains after the record.
        QTest::newRow("over a long file") << true << QByteArray(40, '\1') << QStringList{"checkten"}
                                          << QByteArray("\0\1\0\0\1\1\1", 7);
    }
    void closeWritesTheWholeRecord() {
        QFETCH(bool, hasFile);
        QFETCH(QByteArray, fileAtStart);
        QFETCH(QStringList, clicks);
        QFETCH(QByteArray, written);
        // init() started the app without a file, so it has to be started again for the new one to
        // be read.
        if (hasFile) {
            writePreferencesFile(fileAtStart);
            startApp();
        }
        kit::Window* w = prefs();
        w->show();
        for (const QString& c : clicks)
            kit::press(w, c);
        kit::press(w, "PushButton1");
        QCOMPARE(readPreferencesFile(), written);
        QVERIFY(!w->isVisible());
        // "Close" only hides the window. It has to live on, since the options are read from its
        // buttons.
        QCOMPARE(kit::existing("preferences"), w);
        QVERIFY(messages().isEmpty());
        // No temporary file is left beside it.
        const QStringList beside = QDir(QFileInfo(preferencesFile()).absolutePath())
                                       .entryList({"KelvaraPrefs*"}, QDir::Files);
        // The pattern also matches longer names that begin with the file's own, so a leftover
        // named after it would lengthen this list.
        QCOMPARE(beside, QStringList{"KelvaraPrefs"});
    }

    void failedWriteIsToldAndKeepsTheOptions() {
        removePreferencesFile();
        // A folder cannot be opened or replaced as a file, so the save fails whatever rights the
        // user running the test has.
        QVERIFY(QDir().mkpath(preferencesFile()));  // a folder where the file should be
        kit::Window* w = prefs();
        w->show();
        kit::press(w, "checkten");
        kit::press(w, "PushButton1");
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().contains("could not save the preferences"));
        QVERIFY(on("checkten"));
        QVERIFY(on("CheckBox1"));
        QVERIFY(QFileInfo(preferencesFile()).isDir());
        // Calling the save directly shows the failure in its return value too, for callers that do
        // not go through the button.
        QCOMPARE(app::savePreferences(), false);
        removePreferencesFile();
        // Once the place is free again the options are saved.
        QCOMPARE(app::savePreferences(), true);
        // Tenths and version checking: the options outlived both failed saves and did not have to
        // be chosen again.
        QCOMPARE(readPreferencesFile(), QByteArray("\0\1\0\0\0\1\0", 7));
    }

    // Something at the file's place that is not a regular file, nor a link to one, is
    // left as it was: writing would block on a FIFO, put a file in its place, or write
    // wherever a link to nothing points. The user is told as for any failed save, with
    // the reason, and stderr says so.
    void notAFileIsNotWrittenOver_data() { addNotAFileRows(); }
    void notAFileIsNotWrittenOver() {
        QFETCH(QString, kind);
        const QString path = preferencesFile();
        QVERIFY(placeNotAFile(path, kind));
        // Taken before the save and compared after it, so that a replaced, changed or removed
        // entry shows up for every kind in the table.
        const QString before = describe(path);
        kit::Window* w = prefs();
        w->show();
        kit::press(w, "checkten");
        // Has to be set up before the press that prints the warning; if the warning never comes,
        // the test fails. The text is escaped since a path may hold characters special to a
        // pattern, and the "$" is added outside the escaping so that nothing may follow the
        // reason.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(
                QRegularExpression::escape(
                    QStringLiteral("app: the preferences are not written to \"%1\": %2")
                        .arg(QDir::toNativeSeparators(path), notAFileReason(path, kind))) +
                "$"));
        {
            // Opening a FIFO for writing waits until something reads from it, so a save that tried
            // would hang the run instead of failing the test. The watchdog covers the press alone,
            // and watches the link's target as well as the path.
            FifoWatchdog watchdog({path, path + ".target"});
            kit::press(w, "PushButton1");
            QVERIFY2(!watchdog.fired(), "the write blocked on a FIFO");
        }
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages().first().contains(
            QStringLiteral("could not save the preferences to \"%1\" (%2)")
                .arg(QDir::toNativeSeparators(path), notAFileReason(path, kind))));
        QVERIFY(on("checkten"));
        QCOMPARE(describe(path), before);
        removeAnything(path);
    }

    // A link to a regular file is read and written through, and stays a link.
    void linkToAFileIsReadAndWrittenThrough() {
        // The link must be in place before the app reads its options, so the app that init()
        // started is stopped first and started again once the file is written.
        stopApp();
        const QString path = preferencesFile();
        removeAnything(path);
        const QString target = path + ".target";
        {
            // The inner block closes the file, and so flushes the seven bytes, before the app
            // opens it through the link.
            QFile f(target);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\0\0\1\0\0\1\1", 7));
        }
        QVERIFY(QFile::link(target, path));
        startApp();
        QVERIFY(on("checkhundreds"));
        QVERIFY(on("allowsounds"));
        kit::press(prefs(), "checkten");
        QVERIFY(app::savePreferences());
        // Atomic saving usually renames a temporary file over the target. Done on the link's own
        // path, that would leave a regular file here and the old record in the target, so both are
        // checked.
        QVERIFY(QFileInfo(path).isSymLink());
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\0\1\0\0\0\1\1", 7));
        removeAnything(path);
    }

    // A link is read and written where the system takes it: "sub/../x" with sub a link
    // to "other/deep" leads to other/x, not to the x beside the link, which stays as
    // it was.
    void linkThroughALinkedFolderIsReadAndWrittenThere() {
        stopApp();
        const QString path = preferencesFile();
        removeAnything(path);
        const QString folder = QFileInfo(path).absolutePath();
        const QString name = QFileInfo(path).fileName();
        QVERIFY(QDir().mkpath(folder + "/other/deep"));
        // True only if all the bytes were accepted; the file is closed on return, before the app
        // starts.
        auto write = [](const QString& at, const QByteArray& bytes) {
            QFile f(at);
            return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
        };
        // The two files hold different records, so the buttons tell which one was read: Hundredths
        // with sounds on comes from the linked folder, None with sounds off from the file beside
        // the link.
        QVERIFY(write(folder + "/other/" + name + ".x", QByteArray("\0\0\1\0\0\1\1", 7)));
        QVERIFY(write(folder + "/" + name + ".x", QByteArray("\1\0\0\0\0\0\0", 7)));
        QCOMPARE(::symlink("other/deep", QFile::encodeName(folder + "/sub").constData()), 0);
        // The target is relative and keeps its "..", which the system resolves after following
        // "sub": from other/deep up to other. Shortening "sub/../" as text beforehand would lead
        // to the file beside the link instead.
        QCOMPARE(::symlink(QFile::encodeName("sub/../" + name + ".x").constData(),
                           QFile::encodeName(path).constData()),
                 0);
        startApp();
        QVERIFY(on("checkhundreds"));
        QVERIFY(on("allowsounds"));
        kit::press(prefs(), "checkten");
        QVERIFY(app::savePreferences());
        QVERIFY(QFileInfo(path).isSymLink());
        QFile linked(folder + "/other/" + name + ".x");
        QVERIFY(linked.open(QIODevice::ReadOnly));
        QCOMPARE(linked.readAll(), QByteArray("\0\1\0\0\0\1\1", 7));
        QFile beside(folder + "/" + name + ".x");
        QVERIFY(beside.open(QIODevice::ReadOnly));
        QCOMPARE(beside.readAll(), QByteArray("\1\0\0\0\0\0\0", 7));
        removeAnything(path);
        // Removes the link "sub" itself; the folder it leads to goes with "other" below.
        QFile::remove(folder + "/sub");
        QFile::remove(folder + "/" + name + ".x");
        QDir(folder + "/other").removeRecursively();
    }

    // A save started from outside the window's own "Close" still writes every option, not just the
    // one changed: here only the sixth byte goes from 1 to 0, while Hundredths and sounds keep
    // their values from the file.
    void anotherWriterSavesTheSameRecord() {
        // Set One's "Disable Internet Version Checking": the box off, then the record.
        writePreferencesFile(QByteArray("\0\0\1\0\0\1\1", 7));
        startApp();
        kit::find<QAbstractButton>(prefs(), "CheckBox1")->setChecked(false);
        QVERIFY(app::savePreferences());
        QCOMPARE(readPreferencesFile(), QByteArray("\0\0\1\0\0\0\1", 7));
    }

    void closingKeepsTheOptions_data() {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("close box") << true;
        QTest::newRow("closed by code") << false;
    }
    void closingKeepsTheOptions() {
        QFETCH(bool, closeBox);
        // Tenths, Auto-Input and sounds on, version checking off: unlike the form in all four, so
        // a window made afresh from the form could not pass for this one.
        writePreferencesFile(QByteArray("\0\1\0\0\1\0\1", 7));
        startApp();
        kit::Window* w = prefs();
        w->show();
        kit::press(w, "checknone");
        // Closing the window handle takes the route of the title bar's close box, and the handle
        // exists only because the window was shown above. The other branch closes the widget
        // directly, as code would.
        if (closeBox)
            QVERIFY(w->windowHandle() && w->windowHandle()->close());
        else
            QVERIFY(w->close());
        // Deferred deletions normally wait for the event loop. Running them now means that a
        // window which closing had marked for deletion would be gone before the checks below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(kit::existing("preferences"), w);
        QVERIFY(!w->isVisible());
        QVERIFY(on("checknone"));
        QVERIFY(on("CheckBox2"));  // Auto-Input, which only the file can switch on
        // The file still says Tenths while the window says None: closing the window in either of
        // these ways keeps the choice in memory but, unlike the "Close" button, does not save it.
        QCOMPARE(readPreferencesFile(), QByteArray("\0\1\0\0\1\0\1", 7));
    }
};

KELVARA_TEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
