// The help window used by name: topic navigation (list, Next, Previous, a page set
// from outside), the page texts the topics fix, the sample formula group under each
// rounding choice, and the page buttons that open other windows.

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QUrl>

#include <array>
#include <cmath>

#include "../app/standins.h"
#include "app/commands.h"
#include "app/menubar.h"
#include "help/helpwindow.h"
#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/numbers.h"
#include "kit/settings.h"
#include "kit/window.h"
#include "support/testmain.h"

namespace {

// The helpers below call this each time and keep no pointer. After a close, the next helper call
// therefore builds a new window, which is why tests that must not build one ask kit::existing()
// instead.
help::HelpWindow* window() {
    return kit::window<help::HelpWindow>(QStringLiteral("newhelpwindow"));
}

int page() {
    return kit::find<QStackedWidget>(window(), "PagePanel1")->currentIndex();
}

// Reads the selection and not the current row, since a QListWidget can keep its current row after
// clearSelection(). Gives -1 when nothing is selected.
int selectedRow() {
    const auto rows = kit::find<QListWidget>(window(), "ListBox1")->selectedItems();
    return rows.isEmpty() ? -1 : kit::find<QListWidget>(window(), "ListBox1")->row(rows.first());
}

// Goes through the list, so the window reacts as it does to a user's choice of topic.
void chooseRow(int row) {
    kit::find<QListWidget>(window(), "ListBox1")->setCurrentRow(row);
}

// Moves the page stack directly and leaves the list alone. Page and selected row can then differ,
// which is the case the "outside" rows of navigation_data() need.
void setPageFromOutside(int value) {
    kit::find<QStackedWidget>(window(), "PagePanel1")->setCurrentIndex(value);
}

QString text(const char* name) {
    return kit::text(window(), QLatin1String(name));
}

// The rounding choice that chosenPrecision() reports. The kit gets a plain function pointer, which
// can carry no state, so the value lives here and a test changes it by assignment.
kit::Precision gPrecision = kit::Precision::Thousandths;
kit::Precision chosenPrecision() {
    return gPrecision;
}
// In the order of the `expected` lists in sample_data(): entry 0 goes with thousandths, entry 3
// with no rounding. Reordering one means reordering the other.
const std::array<kit::Precision, 4> kLevels{kit::Precision::Thousandths, kit::Precision::Hundredths,
                                            kit::Precision::Tenths, kit::Precision::None};

// Takes the addresses handed to the system instead of a browser.
class UrlSink : public QObject {
    Q_OBJECT
  public:
    // In order of arrival, so a test can check both the address and that just one was opened.
    QList<QUrl> opened;
  public slots:
    // QDesktopServices calls this by its name, "open", so it must remain a slot that takes one
    // QUrl.
    void open(const QUrl& url) { opened << url; }
};

const char* const kTools[] = {"motionanalysis", "balhelp",        "trajectory",      "GraphWindow",
                              "splash",         "elemira",        "dodorarev",       "mrunit",
                              "orbits",         "relativityhelp", "relativitywindow"};

}  // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
    UrlSink sink;

  private slots:
    // Runs once before all tests. The menu bar, the rounding source, the registered windows and
    // the address handlers stay in place for the whole run; init() resets what changes in between.
    void initTestCase() {
        app::buildMenuBar();
        kit::setPrecisionSource(&chosenPrecision);
        for (const char* name : kTools)
            apptest::registerStandIn(QLatin1String(name));
        // The lab report stand-in has its two pages.
        if (!kit::isRegistered("labx"))
            kit::registerWindow("labx", [] {
                auto* w = new apptest::StandInWindow(QStringLiteral("labx"), false);
                // Two pages are needed because labReportHelpTurnsItsPage() expects the panel to
                // turn to index 1.
                kit::build(w->content(), {kit::pages("PagePanel1", 0, 0, 400, 300, 2)});
                // The cast makes the lambda return the base pointer and not a StandInWindow
                // pointer.
                return static_cast<kit::Window*>(w);
            });
        // Handlers are set for each scheme: mailto catches the support button, and http and https
        // catch web links. Without them a test would start the desktop's mail program or browser.
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &sink, "open");
    }
    // The handlers point at `sink`, a member of this object, so they are removed before it goes
    // away.
    void cleanupTestCase() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
        kit::setPrecisionSource(nullptr);
    }
    // Runs before each test and each data row. sample() leaves the precision at its last level,
    // None, and the next row has to begin at thousandths again.
    void init() {
        gPrecision = kit::Precision::Thousandths;
        sink.opened.clear();
        kelvaratest::clearRecorded();
    }
    // Also runs after each data row, so a row starts with no topic chosen and no typed values.
    void cleanup() { kit::closeAllWindows(); }

    // ---- the frame and navigation -------------------------------------------------

    void opensOnTheIntroduction() {
        help::HelpWindow* w = window();
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Kelvara Help"));
        QCOMPARE(w->content()->size(), QSize(848, 470));
        QCOMPARE(w->minimumSize(), QSize(64, 64));
        // Its largest size is its opening size: every page and button shows.
        QCOMPARE(w->maximumSize().width(), 848);
        // The height is only bounded from below, while the width above must be exact.
        QVERIFY(w->maximumSize().height() >= w->height());
        QCOMPARE(page(), 0);
        QCOMPARE(selectedRow(), -1);
        // No row is selected, yet the chosen topic is already 0. This is why Next in a new window
        // leads to page 1 and Previous to 17.
        QCOMPARE(w->chosenTopic(), 0);
        QCOMPARE(kit::find<QListWidget>(w, "ListBox1")->count(), 18);
        QCOMPARE(text("PushButton1"), QString("Email Support"));
    }

    // Steps from a start: "new" (a new window), a row chosen in the list, or a
    // page set from outside after a row ("row>page") or in a new window (">page").
    void navigation_data() {
        QTest::addColumn<int>("row");          // -1: none chosen
        QTest::addColumn<int>("outside");      // -1: none set
        QTest::addColumn<QString>("presses");  // N next, P previous
        QTest::addColumn<int>("expectedPage");
        QTest::addColumn<int>("expectedRow");
        QTest::newRow("new, next") << -1 << -1 << "N" << 1 << 1;
        // One step back from topic 0 wraps round the 18 topics to the last, 17.
        QTest::newRow("new, previous") << -1 << -1 << "P" << 17 << 17;
        QTest::newRow("17, next wraps") << 17 << -1 << "N" << 0 << 0;
        QTest::newRow("0, previous wraps") << 0 << -1 << "P" << 17 << 17;
        // Eighteen steps are one full round, so the start must come back. A wrap at 17 or 19 would
        // end elsewhere.
        QTest::newRow("18 nexts come back") << 5 << -1 << QString(18, 'N') << 5 << 5;
        QTest::newRow("18 previous come back") << 5 << -1 << QString(18, 'P') << 5 << 5;
        QTest::newRow("outside keeps the row") << 5 << 17 << "" << 17 << 5;
        // Next counts from the chosen topic and not from the page on view: with row 5 chosen and
        // page 17 set from outside, it leads to 6 and not round to 0.
        QTest::newRow("outside, then next from the row") << 5 << 17 << "N" << 6 << 6;
        QTest::newRow("outside, then previous from the row") << 5 << 17 << "P" << 4 << 4;
        QTest::newRow("outside in a new window") << -1 << 17 << "" << 17 << -1;
        // With no row chosen the count starts from topic 0, so page 17 set from outside has no say
        // and Next gives 1.
        QTest::newRow("outside in a new window, next") << -1 << 17 << "N" << 1 << 1;
        QTest::newRow("outside in a new window, previous") << -1 << 17 << "P" << 17 << 17;
        QTest::newRow("circuit page from outside") << 3 << 9 << "" << 9 << 3;
    }
    void navigation() {
        QFETCH(int, row);
        QFETCH(int, outside);
        QFETCH(QString, presses);
        QFETCH(int, expectedPage);
        QFETCH(int, expectedRow);
        // The order matters: the row is chosen first and the outside page set after it, since
        // choosing a row turns the page itself. -1 skips a step.
        if (row >= 0)
            chooseRow(row);
        if (outside >= 0)
            setPageFromOutside(outside);
        // Each letter is one press, PushButton4 for next and PushButton5 for previous.
        for (QChar c : presses)
            kit::press(window(), c == 'N' ? "PushButton4" : "PushButton5");
        QCOMPARE(page(), expectedPage);
        QCOMPARE(selectedRow(), expectedRow);
        // Compared only where a row is selected, because a new window has topic 0 chosen while its
        // selection is -1.
        if (expectedRow >= 0)
            QCOMPARE(window()->chosenTopic(), expectedRow);
    }

    // The list's wording and the page's title are given apart, as they can differ: "FAQ" in the
    // list is "Frequently Asked Questions" on its page.
    void rowShowsPageAndTitle_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QString>("titleControl");
        QTest::addColumn<QString>("title");
        QTest::newRow("FAQ") << 4 << "FAQ"
                             << "StaticText21"
                             << "Frequently Asked Questions";
        QTest::newRow("circuit one") << 9 << "Circuit Analysis, part one"
                                     << "StaticText26"
                                     << "Circuit Analysis (Part One)";
        QTest::newRow("formula use") << 1 << "General Formula Use"
                                     << "StaticText1"
                                     << "General Formula Use";
        QTest::newRow("vectors") << 17 << "Vectors"
                                 << "StaticText50"
                                 << "Vectors";
    }
    void rowShowsPageAndTitle() {
        QFETCH(int, row);
        QFETCH(QString, rowText);
        QFETCH(QString, titleControl);
        QFETCH(QString, title);
        QCOMPARE(kit::find<QListWidget>(window(), "ListBox1")->item(row)->text(), rowText);
        chooseRow(row);
        QCOMPARE(page(), row);
        QCOMPARE(window()->chosenTopic(), row);
        auto* label = kit::find<QLabel>(window(), titleControl);
        QCOMPARE(label->text(), title);
        // isVisibleTo() asks whether the label would show inside the window, so a title on a page
        // that is not current fails here even though its text can be read.
        QVERIFY(label->isVisibleTo(window()));
        // The title sits on its page's header bar.
        QCOMPARE(label->parentWidget()->parentWidget()->objectName(), kit::page("PagePanel1", row));
    }

    // Resizing shows more or less of the fixed layout and moves nothing.
    void resizingMovesNothing() {
        help::HelpWindow* w = window();
        const QStringList names{"ListBox1", "PagePanel1", "PushButton4", "Field5", "StaticText47"};
        // Geometry relative to each control's parent, taken at the opening size.
        QList<QRect> before;
        for (const QString& n : names)
            before << kit::find<QWidget>(w, n)->geometry();
        w->resize(300, 200);
        // Lets the pending resize and layout events run, so that a control that would move has
        // done so before it is measured.
        QCoreApplication::processEvents();
        QVERIFY(w->width() <= 300);
        for (int k = 0; k < names.size(); ++k)
            QCOMPARE(kit::find<QWidget>(w, names[k])->geometry(), before[k]);
        w->resize(2000, 2000);
        // The request for 2000 is cut down to the maximum width, which is the opening width.
        QCOMPARE(w->width(), 848);
    }

    // An empty selection is a change of the list as well, and it must not count as choosing a
    // topic: page, chosen topic and the typed value all stay.
    void clearedSelectionChangesNothing() {
        chooseRow(6);
        kit::setText(window(), "Field5", "12");
        kit::find<QListWidget>(window(), "ListBox1")->clearSelection();
        QCOMPARE(page(), 6);
        QCOMPARE(window()->chosenTopic(), 6);
        QCOMPARE(text("Field5"), QString("12"));
    }

    void headerBars() {
        for (int v = 0; v < 18; ++v) {
            auto* panelPage = window()->findChild<QWidget*>(kit::page("PagePanel1", v));
            QVERIFY(panelPage);
            kit::Shape* bar = nullptr;
            // Direct children only, so shapes nested deeper in the page are not taken for the bar.
            // It is recognised by its position: window top 10 less the panel's -1 gives y 11 in
            // the page.
            for (auto* s :
                 panelPage->findChildren<kit::Shape*>(QString(), Qt::FindDirectChildrenOnly))
                if (s->y() == 10 - -1)  // window top 10, the panel starts at -1
                    bar = s;
            // No shape at that height leaves the pointer null, and the message then gives the
            // page's number.
            QVERIFY2(bar, qPrintable(QString::number(v)));
            QCOMPARE(bar->width(), v == 4 ? 632 : 629);
            QCOMPARE(bar->fillColor(), QColor(0xb3, 0xb3, 0xb3));
            auto* title = bar->findChild<QLabel*>();
            QVERIFY(title);
            // The form's box, grown only where this font needs more room.
            const QSize box = v <= 2 ? QSize(354, 23) : QSize(299, 22);
            // The height must match the form exactly, while the width may exceed it, so the box
            // acts as a lower bound there.
            QCOMPARE(title->height(), box.height());
            QVERIFY(title->width() >= box.width());
            // The title must fit its label in the font in use, or its end would be cut off.
            QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->width(),
                     qPrintable(title->text()));
            // A title that was widened must still end inside its header bar.
            if (title->width() > box.width())
                QVERIFY(title->geometry().right() < bar->width());
        }
    }

    void closeWindowThenHelpStartsAfresh() {
        chooseRow(8);
        // A second window, opened so the test can see that closing the help leaves others alone.
        kit::Window* about = kit::window("aboutwindow");
        QCOMPARE(window()->runMenuHandler("FileCloseWindow"), false);
        // existing() looks a window up without building it. window() here would create a new one
        // and spoil the check.
        QVERIFY(!kit::existing("newhelpwindow"));
        QVERIFY(kit::existing("aboutwindow") == about);
        // This call builds the new window, which must not remember row 8.
        QCOMPARE(page(), 0);
        QCOMPARE(selectedRow(), -1);
    }

    void enablesItsSixItems() {
        auto* bar = kit::MenuBar::instance();
        // Everything is switched off first, so whatever is enabled at the end was enabled by
        // enableMenuItems() and not left over.
        for (const QString& name : bar->itemNames())
            if (bar->item(name))
                bar->item(name)->setEnabled(false);
        window()->enableMenuItems();
        QStringList enabled;
        // The names include whole menus, which are left out so that only single items are counted.
        for (const QString& name : bar->itemNames())
            if (!bar->menu(name) && bar->item(name) && bar->item(name)->isEnabled())
                enabled << name;
        // Sorting makes the result independent of menu order. It is case-sensitive, so
        // "colorbandcal" comes after the capitalised names.
        enabled.sort();
        QCOMPARE(enabled, (QStringList{"About", "Featurescircuit", "FileCloseWindow", "HelpHelp",
                                       "InternetVisittheWebsite", "colorbandcal"}));
    }

    void emailSupport() {
        kit::press(window(), "PushButton1");
        QCOMPARE(sink.opened.size(), 1);
        // In a mailto address the scheme and the path are separate: the path is the mail address
        // itself, compared with the one held in the kit's settings.
        QCOMPARE(sink.opened.first().scheme(), QString("mailto"));
        QCOMPARE(sink.opened.first().path(), kit::address("address/support"));
    }

    // ---- page texts -----------------------------------------------------------------

    void unitsPage() {
        QCOMPARE(text("StaticText16"), QString("Common Abbrevitations"));
        QVERIFY(kit::find<QLabel>(window(), "StaticText16")->font().bold());
        QVERIFY(kit::find<QLabel>(window(), "StaticText33")->font().italic());
        const QStringList lines = text("StaticText17").split('\n');
        QCOMPARE(lines.size(), 16);
        QCOMPARE(lines[0], QString("m  (meter) - a unit of displacement"));
        QCOMPARE(lines[3],
                 QString::fromUtf8("m/s² (meters/second-squared) - a unit of acceleration"));
        QCOMPARE(lines[4], QString());
        QCOMPARE(lines[9], QString());
        QCOMPARE(lines[15], QString("K (Kelvin) - a measure of temperature"));
    }

    void faqPage() {
        const QStringList marks{"Q:", "A:", "Q:", "A:", "Q:", "A:"};
        int top = 0;
        // StaticText35 to StaticText40 hold the marks. Each has to lie lower than the one before,
        // so question and answer marks alternate down the page in reading order.
        for (int k = 0; k < 6; ++k) {
            auto* label = kit::find<QLabel>(window(), QStringLiteral("StaticText%1").arg(35 + k));
            QCOMPARE(label->text(), marks[k]);
            QVERIFY(label->font().bold());
            // Mapped to the content so that the heights are comparable whatever the labels'
            // parents are.
            const int y = label->mapTo(window()->content(), QPoint(0, 0)).y();
            QVERIFY(y > top);
            top = y;
        }
        const QString faq = text("StaticText34");
        QVERIFY(faq.contains("How do I enter scientific notation?"));
        QVERIFY(faq.contains("5.98e24"));
        QVERIFY(faq.contains("The formula gave a result of zero, what gives?"));
        QVERIFY(faq.contains("What does NAN(000) or INF mean?"));
    }

    void fixedTexts() {
        QCOMPARE(text("StaticText20"), QString("DodorArev is a simple scientific calculator. "));
        QCOMPARE(text("StaticText61"),
                 QString("Lab Report allows a user to quickly calculates percent efficiencies, "
                         "errors, averages and so forth on data points."));
        QCOMPARE(text("StaticText44"), QString("This feature has a comprehensive help section."));
        QVERIFY(text("StaticText2").endsWith('\n'));
        QCOMPARE(kit::find<kit::Canvas>(window(), "Canvas1")->backdropName(),
                 QString("CIrcuitexample"));
        // The name alone does not show that a picture was found; a backdrop that is not null does.
        QVERIFY(!kit::find<kit::Canvas>(window(), "Canvas1")->backdrop().isNull());
        QVERIFY(!kit::find<kit::Canvas>(window(), "Canvas2")->backdrop().isNull());
        // The vectors page has no button; the DodorArev page only its own.
        auto buttons = [](int v) {
            return window()
                ->findChild<QWidget*>(kit::page("PagePanel1", v))
                ->findChildren<QAbstractButton*>()
                .size();
        };
        // QAbstractButton takes in push buttons and radio buttons alike, so 0 means neither kind
        // is on the vectors page.
        QCOMPARE(buttons(17), 0);
        QCOMPARE(buttons(12), 1);
    }

    // Value 10 states the solution of its system, rounded to two decimals.
    void circuitCurrentsSolveTheSystem() {
        // Coefficients and right-hand sides of the three mesh equations, whose written form is
        // checked in the page's text below.
        const double a[3][3] = {{31, -15, 0}, {-15, 71, -11}, {0, -11, 51}};
        const double b[3] = {2, 2, -8};
        // Expansion along the first row. For `a` it gives 31·3500 - 15·765 = 97025, which is not
        // zero, so the divisions below are sound.
        auto det = [](const double m[3][3]) {
            return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                   m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                   m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
        };
        const QString page10 = text("StaticText48");
        for (const char* line :
             {"31i₁ − 15i₂ + 0i₃ = 2 V", "−15i₁ + 71i₂ − 11i₃ = 2 V", "0i₁ − 11i₂ + 51i₃ = −8 V"})
            QVERIFY2(page10.contains(QString::fromUtf8(line)), line);
        const QRegularExpression stated(QString::fromUtf8("i([₁₂₃]) = (−?)(\\d+\\.\\d\\d) A"));
        int found = 0;
        for (auto it = stated.globalMatch(page10); it.hasNext(); ++found) {
            const auto m = it.next();
            // The subscript's place in the string is the column number: ₁ gives 0 and ₃ gives 2.
            const int k = QString::fromUtf8("₁₂₃").indexOf(m.captured(1));
            double column[3][3];
            // Cramer's rule: the current k is the determinant with column k replaced by the
            // right-hand side, divided by the determinant of `a`.
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c)
                    column[r][c] = c == k ? b[r] : a[r][c];
            // For i₁ this is 7210 / 97025 = 0.0743, shown as 0.07; for i₃ it is -14796 / 97025 =
            // -0.1525, shown as -0.15.
            const double current = det(column) / det(a);
            const double shown = (m.captured(2).isEmpty() ? 1 : -1) * m.captured(3).toDouble();
            QCOMPARE(shown, std::round(current * 100) / 100);
        }
        // A page with no matching line would pass the loop without a single check, so the count
        // has to be three.
        QCOMPARE(found, 3);
        const QString page9 = text("StaticText47");
        // The terms gathered up give the first row of the system: 6 + 15 + 10 = 31 for i₁ and -15
        // for i₂, with 2 V on the right.
        QVERIFY(
            page9.contains(QString::fromUtf8("6i₁ + 15i₁ − 15i₂ + 10i₁ = 7 V − 3 V − 2 V = 2 V")));
        // Likewise the third row: 15 + 25 + 11 = 51 for i₃, -11 for i₂ and -8 V.
        QVERIFY(page9.contains(QString::fromUtf8("15i₃ + 25i₃ + 11i₃ − 11i₂ = −8 V")));
    }

    // ---- the sample formula ---------------------------------------------------------

    void sample_data() {
        // The fields hold initial velocity, time, acceleration and distance of d = vi·t + ½·a·t².
        // The control pressed decides which one is worked out from the other three.
        QTest::addColumn<QStringList>("inputs");  // Field5, Field6, Field7, static2
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QStringList>("expected");  // thousandths, hundredths, tenths, none
        // Empty fields count as 0. Rounded results drop the zero before the point, giving ".0",
        // while no rounding gives a plain "0".
        QTest::newRow("calculate, all empty") << QStringList{"", "", "", ""} << "PushButton2"
                                              << "static2" << QStringList{".0", ".0", ".0", "0"};
        // 15·5 + ½·2·5² = 75 + 25 = 100.
        QTest::newRow("calculate 15, 5, 2")
            << QStringList{"15", "5", "2", ""} << "PushButton2"
            << "static2" << QStringList{"100.0", "100.0", "100.0", "100"};
        // The distance is the result here, so the 7 already in its field has no part in it and is
        // overwritten.
        QTest::newRow("calculate replaces a typed distance")
            << QStringList{"15", "5", "2", "7"} << "PushButton2"
            << "static2" << QStringList{"100.0", "100.0", "100.0", "100"};
        // 0.1·5 = 0.5 shows the same difference in form: ".5" when rounded, "0.5" when not.
        QTest::newRow("calculate .1, 5, 0") << QStringList{"0.1", "5", "0", ""} << "PushButton2"
                                            << "static2" << QStringList{".5", ".5", ".5", "0.5"};
        // (100 - ½·2·5²) / 5 = 75 / 5 = 15.
        QTest::newRow("vi") << QStringList{"", "5", "2", "100"} << "RadioButton14"
                            << "Field5" << QStringList{"15.0", "15.0", "15.0", "15"};
        // 2·(100 - 15·5) / 5² = 50 / 25 = 2.
        QTest::newRow("accel") << QStringList{"15", "5", "", "100"} << "RadioButton15"
                               << "Field7" << QStringList{"2.0", "2.0", "2.0", "2"};
        // 15t + t² = 100 has the roots 5 and -20, and the positive one is expected.
        QTest::newRow("time") << QStringList{"15", "", "2", "100"} << "RadioButton16"
                              << "Field6" << QStringList{"5.0", "5.0", "5.0", "5"};
        // 10t - t² = 16 is met at t = 2 and again at t = 8, both positive; the first moment is the
        // answer.
        QTest::newRow("time, the earlier root")
            << QStringList{"10", "", "-2", "16"} << "RadioButton16"
            << "Field6" << QStringList{"2.0", "2.0", "2.0", "2"};
        // 100 divided by a time of 0 is shown as INF, with no message and at each rounding level
        // alike.
        QTest::newRow("vi, zero time") << QStringList{"", "0", "2", "100"} << "RadioButton14"
                                       << "Field5" << QStringList{"INF", "INF", "INF", "INF"};
        // Distance 0 and time 0 make this 0 / 0, which has no value and shows as NAN(000), unlike
        // the INF above.
        QTest::newRow("accel, zero time")
            << QStringList{"3", "", "", "0"} << "RadioButton15"
            << "Field7" << QStringList{"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"};
        // vi² + 2·a·d = 1 - 40 = -39, so the distance is never reached and the root does not
        // exist.
        QTest::newRow("time, negative discriminant")
            << QStringList{"1", "", "-2", "10"} << "RadioButton16"
            << "Field6" << QStringList{"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"};
        QTest::newRow("text reads as 0") << QStringList{"abc", "2x", "", ""} << "PushButton2"
                                         << "static2" << QStringList{".0", ".0", ".0", "0"};
    }
    void sample() {
        QFETCH(QStringList, inputs);
        QFETCH(QString, control);
        QFETCH(QString, target);
        QFETCH(QStringList, expected);
        const QStringList fields{"Field5", "Field6", "Field7", "static2"};
        for (int level = 0; level < 4; ++level) {
            gPrecision = kLevels[size_t(level)];
            // All four fields are written again for each level, because the round before put its
            // result into the target.
            for (int k = 0; k < 4; ++k)
                kit::setText(window(), fields[k], inputs[k]);
            kit::press(window(), control);
            QCOMPARE(kit::text(window(), target), expected[level]);
            // Only the target may change; the inputs must remain as typed, even empty or
            // unreadable ones.
            for (int k = 0; k < 4; ++k)
                if (fields[k] != target)
                    QCOMPARE(kit::text(window(), fields[k]), inputs[k]);
            // The radio buttons act as commands here: after a press none may stay checked, so the
            // same one can be pressed again.
            for (const char* r : {"RadioButton14", "RadioButton15", "RadioButton16"})
                QVERIFY(!kit::find<QRadioButton>(window(), QLatin1String(r))->isChecked());
        }
    }

    void sampleFormulaShowsItsNumbers() {
        kit::setText(window(), "Field5", "15");
        kit::setText(window(), "Field6", "5");
        kit::setText(window(), "Field7", "2");
        // This press reports through a message. The test harness records it, which lets the text
        // be read afterwards.
        kit::press(window(), "PushButton3");
        const QStringList shown = kelvaratest::messages();
        QCOMPARE(shown.size(), 1);
        // The values appear at the default thousandths, 15 as "15.0", with the computed 100.0 in
        // front.
        QVERIFY2(shown.first().startsWith("100.0 m =  (15.0 m/s)(5.0 s))\n.5(2.0 m/s"),
                 qPrintable(shown.first()));
        QVERIFY(window()->isVisible());
    }

    // ---- page buttons ---------------------------------------------------------------

    void featureButtons_data() {
        // helpStays is true for the "lab report help" row alone. Both lab report buttons open
        // "labx", but only that one leaves the help window on view.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<bool>("helpStays");
        QTest::newRow("motion analysis") << "PushButton20"
                                         << "motionanalysis" << false;
        QTest::newRow("ballistra help") << "PushButton7"
                                        << "balhelp" << false;
        QTest::newRow("ballistra") << "PushButton8"
                                   << "trajectory" << false;
        QTest::newRow("oscillations") << "PushButton9"
                                      << "GraphWindow" << false;
        QTest::newRow("circuit") << "PushButton11"
                                 << "splash" << false;
        QTest::newRow("elemira") << "PushButton17"
                                 << "elemira" << false;
        QTest::newRow("dodorarev") << "PushButton16"
                                   << "dodorarev" << false;
        QTest::newRow("unit converter") << "PushButton15"
                                        << "mrunit" << false;
        QTest::newRow("orbits") << "PushButton14"
                                << "orbits" << false;
        QTest::newRow("tachora help") << "PushButton12"
                                      << "relativityhelp" << false;
        QTest::newRow("tachora") << "PushButton13"
                                 << "relativitywindow" << false;
        QTest::newRow("lab report") << "PushButton19"
                                    << "labx" << false;
        QTest::newRow("lab report help") << "PushButton18"
                                         << "labx" << true;
    }
    void featureButtons() {
        QFETCH(QString, button);
        QFETCH(QString, tool);
        QFETCH(bool, helpStays);
        // A topic and a typed value are set first, so the end of the test can tell a window that
        // was hidden from one that was closed and built again.
        chooseRow(12);
        kit::setText(window(), "Field6", "4");
        kit::press(window(), button);
        QCOMPARE(window()->isVisible(), helpStays);
        kit::Window* opened = kit::existing(tool);
        QVERIFY(opened && opened->isVisible());
        // Pressed again: the same window, no second one.
        kit::press(window(), button);
        // Comparing the pointers shows that the second press reused the open window.
        QVERIFY(kit::existing(tool) == opened);
        // Hidden, not closed: the Help command shows it as it was left.
        app::makeVisible("newhelpwindow");
        QVERIFY(window()->isVisible());
        QCOMPARE(page(), 12);
        QCOMPARE(selectedRow(), 12);
        QCOMPARE(text("Field6"), QString("4"));
    }

    void labReportHelpTurnsItsPage() {
        // Opening it beforehand makes the button deal with an existing window, so the page has to
        // be turned and not just chosen while building.
        kit::window("labx");  // already open on its calculator page
        kit::press(window(), "PushButton18");
        QVERIFY(window()->isVisible());
        auto* labPages = apptest::pagePanel(kit::existing("labx"));
        QVERIFY(labPages);
        QCOMPARE(labPages->currentIndex(), 1);
        kit::press(window(), "PushButton19");
        // The plain lab report button brings the window up as it is: the page stays at 1 and is
        // not turned back to the calculator.
        QCOMPARE(labPages->currentIndex(), 1);
        QVERIFY(!window()->isVisible());
    }

    void cramerLink() {
        chooseRow(10);
        kit::press(window(), "PushButton10");
        // Comparing the whole list checks two things at once, the address and that it was opened
        // just once.
        QCOMPARE(sink.opened, (QList<QUrl>{QUrl(kit::address("address/cramer"))}));
        QVERIFY(window()->isVisible());
        QCOMPARE(page(), 10);
    }

    // A window not in the program yet: the button hides the help and opens nothing.
    void featureWithoutItsWindow() {
        // The test is about a name that is not registered, so it is skipped where that window
        // exists.
        if (kit::isRegistered("fbdsim"))
            QSKIP("the free body diagram window is part of this build");
        kit::press(window(), "PushButton6");
        // The help window still has to exist after the press, and existing() asks so without
        // building one.
        QVERIFY(kit::existing("newhelpwindow"));
        QVERIFY(!kit::existing("fbdsim"));
    }
};

KELVARA_TEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
