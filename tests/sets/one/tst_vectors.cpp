// The vectors page of Set One in the real window, used by name as a user would:
// type into the rows, press the buttons, read the texts. Also the hidden "Report"
// button into the report maker, and the "?" button's Vector Method window.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

#include <utility>

#include "../frame/framefixture.h"
#include "kit/canvas.h"
#include "kit/media.h"
#include "kit/numbers.h"
#include "sets/frame/setwindow.h"
#include "support/testmain.h"
#include "tools/vectors/vectormodel.h"

using sets::SetWindow;

namespace {

// Drives the vectors page through the names of its fields and buttons and compares the texts that
// come back. init() opens a new window for each test and each data row; setAll(), press() or key
// events feed it, the page's handlers react, and text() or texts() read the outcome. Rounding is
// shared state: the kit asks chosenPrecision(), which returns gPrecision, so a test assigns that
// variable before the write or press that should use it. The window's marker properties are shared
// state too, because they decide whether edits of the result fields calculate anything.
kit::Precision gPrecision = kit::Precision::Thousandths;
// Handed to the kit as a plain function, which can capture nothing, so the value it returns has to
// live at namespace level.
kit::Precision chosenPrecision() {
    return gPrecision;
}

// The two greys a quadrant square may have. 230 is the 0xe6 that formStartsAsGiven() expects on
// all four squares before any calculation.
const QColor kMarked(180, 180, 180);
const QColor kUnmarked(230, 230, 230);

// The cast gives null if the named window is not a SetWindow, and init() stops the test in that
// case. Called after closeAll(), it yields a window with its starting state again, which
// entryModeFallsBackToTheFirstRow() relies on.
SetWindow* setOne() {
    return qobject_cast<SetWindow*>(kit::window(QStringLiteral("mainwindow1")));
}

// Numbers start at 1 on this page: n("quad", 3) gives "quad3".
QString n(const char* base, int row) {
    return QString::fromLatin1(base) + QString::number(row);
}

// Gives 4 x 8 = 32 names, column by column: all eight magnitudes come before the first angle.
// anyTextInAnyField() writes the fields in this order.
QStringList rowFields() {
    QStringList out;
    for (const char* base : {"mmagnitude", "aangle", "xcomponent", "ycomponent"})
        for (int r = 1; r <= 8; ++r)
            out << n(base, r);
    return out;
}
// Fields that the rows fill and that can also be typed over. An edit here can work back to the
// other results, so a test that needs its own values in them has to write them after the rows.
const QStringList kResults{"horizontalmagnitude", "verticalmagnitude", "angle", "bigangle",
                           "mainmagnitude"};
// These texts do not follow the chosen rounding. They keep at most two decimals, so a net of
// -3.536 reads -3.54 here even under Thousandths.
const QStringList kOverall{"overallmagtext", "angletext", "xtext", "ytext"};

// The name must belong to a kit::Shape, since the result of the cast is used straight away.
QColor fill(QObject* w, const QString& square) {
    return qobject_cast<kit::Shape*>(kit::find<QWidget>(w, square))->fillColor();
}
// Returns 1 to 4 for the one marked square, 0 if none is marked, and -1 if two are marked or a
// square has a third colour. Comparing the result with a number therefore also checks that the
// other three squares are unmarked.
int markedSquare(QObject* w) {
    int marked = 0;
    for (int q = 1; q <= 4; ++q) {
        const QColor c = fill(w, n("quad", q));
        if (c == kMarked) {
            // A non-zero value means an earlier square was marked. With squares 1 and 3 both
            // marked, q = 3 finds marked = 1 and the answer is -1.
            if (marked)
                return -1;
            marked = q;
        } else if (c != kUnmarked) {
            return -1;
        }
    }
    return marked;
}
// Bold headings show which pair of columns the entry pop-up has chosen, so the tests read the mode
// from them as well as from the index.
bool bold(QObject* w, const char* label) {
    return kit::find<QLabel>(w, QString::fromLatin1(label))->font().bold();
}

// "name=text" pairs written one after another (each write runs its handler).
void setAll(QObject* w, const QStringList& pairs) {
    // The order of the list matters. An edit of a row recalculates the results, so a pair such as
    // "mainmagnitude=4" has to follow the rows or it is overwritten.
    for (const QString& p : pairs) {
        // The split is at the first "=", and what follows may be empty: "mmagnitude1=" clears the
        // field.
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        kit::setText(w, p.left(eq), p.mid(eq + 1));
    }
}
// The map sorts by name, not by the order of the list. For kOverall, values() gives angletext,
// overallmagtext, xtext, ytext, and expected lists must follow that order.
QMap<QString, QString> texts(QObject* w, const QStringList& names) {
    QMap<QString, QString> out;
    for (const QString& f : names)
        out.insert(f, kit::text(w, f));
    return out;
}
// 32 row fields, 5 results, 4 overall texts and 2 more make 43. A before-and-after comparison with
// this list says nothing about the pop-up, the check box, the squares or the markers.
QStringList pageTexts() {
    return rowFields() + kResults + kOverall + QStringList{"quadrant", "initialrefangle"};
}

}  // namespace

// The tests share w_, which init() sets before each of them. A test that closes Set One itself
// must assign w_ again, as methodWindowAfterSetOneClosed() does, because the old pointer no longer
// leads to an open window.
class TestVectors : public QObject {
    Q_OBJECT

    SetWindow* w_ = nullptr;

    QString text(const QString& name) const { return kit::text(w_, name); }
    QComboBox* pop() const { return kit::find<QComboBox>(w_, QStringLiteral("vectorpop")); }
    void press(const QString& name) const { kit::press(w_, name); }
    // Puts the three properties at known values, whatever the writes before it left in them. Net
    // edits calculate with anglemarker at 1; netEditsWaitForAnAngleEdit() covers the case where it
    // is 0.
    void markers(int marker, double angle, double component) const {
        w_->setProperty("marker", marker);
        w_->setProperty("anglemarker", angle);
        w_->setProperty("componentmarker", component);
    }

  private slots:
    // Runs once for the whole class. The precision source stays installed for all tests, so init()
    // has to reset the variable behind it and not the source.
    void initTestCase() {
        framefixture::ensurePreferences();
        kit::setPrecisionSource(&chosenPrecision);
    }
    void cleanupTestCase() { kit::setPrecisionSource(nullptr); }
    // QTest calls this before every test function and before every row of a data table, so each
    // data row works on an untouched page. The windows are closed first so that setOne() does not
    // go on with one a previous test has filled. The recorded messages are emptied too, as several
    // tests compare the full list.
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        framefixture::setPreference(QStringLiteral("allowsounds"), false);
        gPrecision = kit::Precision::Thousandths;
        kelvaratest::clearRecorded();
        w_ = setOne();
        QVERIFY(w_);
        // Page 1 is the vectors page. Page 0 serves in the tests as the other page to turn to.
        w_->setPage(1);
    }
    void cleanup() { framefixture::closeAll(); }

    // ---- the form ---------------------------------------------------------------------

    void formStartsAsGiven() {
        for (const QString& f : rowFields() + kResults + kOverall)
            QVERIFY2(text(f).isEmpty(), qPrintable(f));
        // This is the degree sign, U+00B0. The texts written later begin with the ordinal sign
        // "º", U+00BA, which looks almost the same but is not equal in a comparison, so copy these
        // literals with care.
        QCOMPARE(text("quadrant"), QString("°"));
        for (int q = 1; q <= 4; ++q)
            QCOMPARE(fill(w_, n("quad", q)), QColor(0xe6, 0xe6, 0xe6));
        QCOMPARE(text("initialrefangle"), QString("0"));
        // The window has not been shown, so isVisible() would be false for every widget.
        // isVisibleTo() tells whether the widget would appear once the window does.
        for (const char* hidden : {"initialrefangle", "refangle", "PushButton82"})
            QVERIFY(!kit::find<QWidget>(w_, hidden)->isVisibleTo(w_));
        QCOMPARE(pop()->count(), 2);
        QCOMPARE(pop()->itemText(0), QString("Enter Vectors via Magnitude and Angle"));
        QCOMPARE(pop()->itemText(1), QString("Enter Vectors via Components"));
        QCOMPARE(pop()->currentIndex(), 0);
        QVERIFY(kit::find<QCheckBox>(w_, "magcheck")->isChecked());
        QVERIFY(bold(w_, "magdisplaytext") && bold(w_, "angledisplaytext"));
        QVERIFY(!bold(w_, "xdisplaytext") && !bold(w_, "ydisplaytext"));
        for (int r = 1; r <= 8; ++r) {
            auto* b = kit::find<QAbstractButton>(w_, n("vectorbutton", r));
            QCOMPARE(b->text(), QStringLiteral("Vector %1:").arg(r));
            QVERIFY(!b->isChecked());
        }
        QCOMPARE(kit::find<kit::Canvas>(w_, "Canvas12")->backdropName(), QString("vectorbar"));
        // The name on the canvas would match even if there were no such picture, so the picture
        // itself is looked up as well.
        QVERIFY(!kit::picture(QStringLiteral("vectorbar")).isNull());
        QVERIFY(kit::find<QPushButton>(w_, "PushButton1")->isDefault());
    }

    // Places are in pixels of the window's content area, whatever widgets lie between it and the
    // control.
    void formPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Canvas12") << "Canvas12" << QRect(115, 49, 833, 25);
        QTest::newRow("magdisplaytext") << "magdisplaytext" << QRect(214, 51, 80, 19);
        QTest::newRow("vectorbutton5") << "vectorbutton5" << QRect(125, 226, 80, 20);
        QTest::newRow("mmagnitude8") << "mmagnitude8" << QRect(214, 333, 80, 22);
        QTest::newRow("aangle4") << "aangle4" << QRect(343, 190, 80, 22);
        QTest::newRow("xcomponent1") << "xcomponent1" << QRect(466, 81, 80, 22);
        QTest::newRow("ycomponent7") << "ycomponent7" << QRect(581, 296, 80, 22);
        QTest::newRow("StaticText67") << "StaticText67" << QRect(302, 336, 25, 20);
        QTest::newRow("verticalmagnitude") << "verticalmagnitude" << QRect(829, 152, 80, 22);
        QTest::newRow("mainmagnitude") << "mainmagnitude" << QRect(828, 332, 80, 22);
        QTest::newRow("vectorpop") << "vectorpop" << QRect(134, 409, 289, 20);
        QTest::newRow("PushButton1") << "PushButton1" << QRect(787, 419, 100, 20);
        QTest::newRow("PushButton79") << "PushButton79" << QRect(898, 419, 36, 20);
        QTest::newRow("angletext") << "angletext" << QRect(344, 372, 80, 18);
    }
    void formPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto* c = kit::find<QWidget>(w_, name);
        // geometry() would be relative to the direct parent. Mapping the top left corner to the
        // content area keeps the numbers comparable for nested controls.
        QCOMPARE(QRect(c->mapTo(w_->content(), QPoint(0, 0)), c->size()), place);
    }

    void quadrantShowsItsWholeText() {
        press("PushButton1");
        auto* q = kit::find<QLabel>(w_, "quadrant");
        QCOMPARE(q->text(), QString("º N/E"));
        // The text on show is "º N/E", but the width is measured with "º N/W", the widest text the
        // label has to hold.
        QVERIFY(q->width() >= q->fontMetrics().horizontalAdvance(QStringLiteral("º N/W")));
        // Nothing is drawn over it; the marker squares stand just below it, inside
        // the table's right-hand frame line.
        auto place = [&](const QWidget* c) {
            return QRect(c->mapTo(w_->content(), QPoint(0, 0)), c->size());
        };
        const QRect shown = place(q);
        const int frame = place(kit::find<QWidget>(w_, "Line4")).left();
        // Its widest text ends inside the frame too.
        QVERIFY(shown.left() + q->fontMetrics().horizontalAdvance(QStringLiteral("º N/W")) <=
                frame);
        // right() and bottom() of a QRect are the last pixels inside it. A square's top may be at
        // most bottom() + 8, which leaves up to 7 free pixel rows between the label and the
        // square.
        for (int s = 1; s <= 4; ++s) {
            const QRect square = place(kit::find<QWidget>(w_, n("quad", s)));
            QVERIFY(!shown.intersects(square));
            QVERIFY(square.right() < frame);
            QVERIFY(square.left() >= shown.left());
            QVERIFY(square.top() > shown.bottom() && square.top() <= shown.bottom() + 8);
        }
    }

    // ---- Calculate ----------------------------------------------------------------------

    void calculate_data() {
        // Each results list runs X-Net, Y-Net, local angle, overall angle, magnitude. The overall
        // list runs magnitude, angle, X, Y, which calculate() has to rearrange before comparing.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QStringList>("results");  // X-Net, Y-Net, local, overall, magnitude
        QTest::addColumn<QString>("quadrant");
        QTest::addColumn<int>("square");
        QTest::addColumn<QStringList>("overall");  // the "Overall:" row
        const int th = int(kit::Precision::Thousandths);
        // An empty page is a valid sum: every value is zero, written ".0", and the zero vector
        // counts as first quadrant.
        QTest::newRow("empty page")
            << QStringList{} << th << QStringList{".0", ".0", ".0", ".0", ".0"} << "º N/E" << 1
            << QStringList{".0", ".0º", ".0", ".0"};
        // The nets are 3 and 4, so the magnitude is sqrt(9 + 16) = 5 and the angle atan(4/3) =
        // 53.13.
        const QStringList threeFour{"mmagnitude1=3", "aangle1=0", "mmagnitude2=4", "aangle2=90"};
        QTest::newRow("3 at 0, 4 at 90")
            << threeFour << th << QStringList{"3.0", "4.0", "53.13", "53.13", "5.0"} << "º N/E" << 1
            << QStringList{"5.0", "53.13º", "3.0", "4.0"};
        QTest::newRow("hundredths") << threeFour << int(kit::Precision::Hundredths)
                                    << QStringList{"3.0", "4.0", "53.13", "53.13", "5.0"} << "º N/E"
                                    << 1 << QStringList{"5.0", "53.13º", "3.0", "4.0"};
        // The results round 53.13 to 53.1, while the "Overall:" row stays at 53.13.
        QTest::newRow("tenths") << threeFour << int(kit::Precision::Tenths)
                                << QStringList{"3.0", "4.0", "53.1", "53.1", "5.0"} << "º N/E" << 1
                                << QStringList{"5.0", "53.13º", "3.0", "4.0"};
        // Unrounded, the X-Net falls about 2.0e-11 short of 3: the vector of 4 at 90 adds a tiny
        // negative X instead of exactly 0. The other rounding choices hide this, so these digits
        // depend on the exact constants and order of the sum.
        QTest::newRow("none") << threeFour << int(kit::Precision::None)
                              << QStringList{"2.99999999997959", "4", "53.1301023543428",
                                             "53.1301023543428", "4.99999999998775"}
                              << "º N/E" << 1 << QStringList{"5.0", "53.13º", "3.0", "4.0"};
        // The local angle is atan(Y/X) = atan(3.536/-3.536) = -45. As X is negative, the overall
        // angle is 180 - 45 = 135.
        QTest::newRow("5 at 135") << QStringList{"mmagnitude3=5", "aangle3=135"} << th
                                  << QStringList{"-3.536", "3.536", "-45.0", "135.0", "5.0"}
                                  << "º N/W" << 2 << QStringList{"5.0", "135.0º", "-3.54", "3.54"};
        // With both nets negative the quotient is positive, so the local angle reads 45 and the
        // overall angle is 180 + 45 = 225.
        QTest::newRow("5 at 225") << QStringList{"mmagnitude8=5", "aangle8=225"} << th
                                  << QStringList{"-3.536", "-3.536", "45.0", "225.0", "5.0"}
                                  << "º S/W" << 3 << QStringList{"5.0", "225.0º", "-3.54", "-3.54"};
        // X rounds to .0, yet the vector belongs to the fourth quadrant: local -90, overall 360 -
        // 90 = 270.
        QTest::newRow("5 at 270") << QStringList{"mmagnitude4=5", "aangle4=270"} << th
                                  << QStringList{".0", "-5.0", "-90.0", "270.0", "5.0"} << "º S/E"
                                  << 4 << QStringList{"5.0", "270.0º", ".0", "-5.0"};
        // All lengths round to .0 but the direction survives. The local angle is -90 and the
        // overall one 180 - 90 = 90, while the label and the square name the first quadrant.
        QTest::newRow("0.00001 at 90: upward reads 90")
            << QStringList{"mmagnitude1=0.00001", "aangle1=90"} << th
            << QStringList{".0", ".0", "-90.0", "90.0", ".0"} << "º N/E" << 1
            << QStringList{".0", "90.0º", ".0", ".0"};
    }
    void calculate() {
        QFETCH(QStringList, rows);
        QFETCH(int, precision);
        QFETCH(QStringList, results);
        QFETCH(QString, quadrant);
        QFETCH(int, square);
        QFETCH(QStringList, overall);
        // The rows are typed under Thousandths and the case's rounding is set afterwards, so it is
        // the press on its own that has to apply it.
        setAll(w_, rows);
        gPrecision = kit::Precision(precision);
        press("PushButton1");
        const QStringList order{"horizontalmagnitude", "verticalmagnitude", "angle", "bigangle",
                                "mainmagnitude"};
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(text(order[i]), results[i]);
        QCOMPARE(text("quadrant"), quadrant);
        QCOMPARE(markedSquare(w_), square);
        // values() comes sorted by name, with angletext before overallmagtext, so the first two
        // expected texts change places.
        QCOMPARE(texts(w_, kOverall).values(),
                 QStringList({overall[1], overall[0], overall[2], overall[3]}));
        QCOMPARE(w_->property("marker").toInt(), 1);
    }

    // Precision::Unset means no rounding has been chosen. The five result fields are then left
    // alone, although the rest of the page is still written.
    void calculateWithNoRoundingKeepsTheResultFields() {
        setAll(w_, {"mmagnitude1=3", "aangle1=0", "mmagnitude2=4", "aangle2=90"});
        const auto before = texts(w_, kResults);
        // Set before the third row is typed, so that neither the row's own handler nor the press
        // can refresh the results. The rows now add up to X = 3 - 5 = -2 and Y = 4, which gives
        // sqrt(20) = 4.47 in the second quadrant.
        gPrecision = kit::Precision::Unset;
        setAll(w_, {"mmagnitude3=5", "aangle3=180"});
        press("PushButton1");
        QCOMPARE(texts(w_, kResults), before);
        // The label, the squares and the "Overall:" row are written all the same.
        QCOMPARE(text("overallmagtext"), QString("4.47"));
        QCOMPARE(text("quadrant"), QString("º N/W"));
    }

    // The sum is taken from magnitudes and angles. A component that disagrees with them is neither
    // read nor corrected.
    void calculateReadsNoComponents() {
        pop()->setCurrentIndex(1);
        setAll(w_, {"xcomponent1=3", "ycomponent1=4"});
        QCOMPARE(text("mmagnitude1"), QString("5.0"));
        QCOMPARE(text("aangle1"), QString("53.13"));
        // Components typed into a row while its magnitude and angle stand still.
        pop()->setCurrentIndex(0);
        // In magnitude mode this edit converts nothing, so the row holds 5 at 53.13 next to an X
        // of 100. Had the press used the components, the magnitude could not stay 5.0.
        setAll(w_, {"xcomponent1=100"});
        press("PushButton1");
        QCOMPARE(text("mainmagnitude"), QString("5.0"));
        QCOMPARE(text("xcomponent1"), QString("100"));
    }

    // ---- row edits ------------------------------------------------------------------------

    void keystrokesConvertTheirRow() {
        // Real key events convert after each character, not at the end of the entry. The angle is
        // still empty here and counts as 0, so the whole length goes to X.
        QTest::keyClicks(kit::find<QLineEdit>(w_, "mmagnitude3"), "5");
        QCOMPARE(text("xcomponent3"), QString("5.0"));
        QCOMPARE(text("ycomponent3"), QString(".0"));
        QCOMPARE(text("mainmagnitude"), QString("5.0"));
        // 5 at 53.13 gives X = 5 cos = 3.0 and Y = 5 sin = 4.0.
        QTest::keyClicks(kit::find<QLineEdit>(w_, "aangle3"), "53.13");
        QCOMPARE(text("xcomponent3"), QString("3.0"));
        QCOMPARE(text("ycomponent3"), QString("4.0"));
        QCOMPARE(text("bigangle"), QString("53.13"));
        QCOMPARE(text("overallmagtext"), QString("5.0"));
        // A computed field's edit converts nothing.
        const auto before = texts(w_, pageTexts());
        // A field written from code shows its start; the user goes to its end first.
        QTest::keyClick(kit::find<QLineEdit>(w_, "xcomponent3"), Qt::Key_End);
        QTest::keyClicks(kit::find<QLineEdit>(w_, "xcomponent3"), "9");
        // take() removes the edited field from the map, so that the rest can be compared as a
        // whole with the state before.
        auto after = texts(w_, pageTexts());
        QCOMPARE(after.take("xcomponent3"), QString("3.09"));
        auto expected = before;
        expected.remove("xcomponent3");
        QCOMPARE(after, expected);
        // Emptying an input converts from 0.
        QTest::keyClick(kit::find<QLineEdit>(w_, "mmagnitude3"), Qt::Key_Backspace);
        QCOMPARE(text("xcomponent3"), QString(".0"));
        QCOMPARE(text("mainmagnitude"), QString(".0"));
    }

    // The angle is atan(y/x), with 180 added for a negative x: -3, 4 gives -53.13 + 180 = 126.87,
    // and -3, -4 gives 53.13 + 180 = 233.13. With x positive nothing is added, so 3, -4 reads
    // -53.13 and not 306.87, unlike the overall angle that netEdits() expects.
    void componentsModeConvertsTheOtherWay_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("angle");
        QTest::newRow("3, 4") << "3"
                              << "4"
                              << "5.0"
                              << "53.13";
        QTest::newRow("-3, 4") << "-3"
                               << "4"
                               << "5.0"
                               << "126.87";
        QTest::newRow("-3, -4") << "-3"
                                << "-4"
                                << "5.0"
                                << "233.13";
        QTest::newRow("3, -4") << "3"
                               << "-4"
                               << "5.0"
                               << "-53.13";
        // x = 0 cannot go through the quotient y/x. The sign of y decides between 90 and -90.
        QTest::newRow("0, 5") << "0"
                              << "5"
                              << "5.0"
                              << "90.0";
        QTest::newRow("0, -5") << "0"
                               << "-5"
                               << "5.0"
                               << "-90.0";
        QTest::newRow("-2, 0") << "-2"
                               << "0"
                               << "2.0"
                               << "180.0";
        // An empty partner counts as 0, so x alone lies on the axis: 180 if negative.
        QTest::newRow("x alone, negative") << "-7"
                                           << ""
                                           << "7.0"
                                           << "180.0";
        QTest::newRow("y alone") << ""
                                 << "-2"
                                 << "2.0"
                                 << "-90.0";
        // A minus sign is what the field holds while a negative number is being typed. It has to
        // read as 0 without disturbing the row.
        QTest::newRow("a lone minus") << "-"
                                      << ""
                                      << ".0"
                                      << ".0";
        QTest::newRow("1, 1") << "1"
                              << "1"
                              << "1.414"
                              << "45.0";
    }
    void componentsModeConvertsTheOtherWay() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        pop()->setCurrentIndex(1);
        QVERIFY(bold(w_, "xdisplaytext") && !bold(w_, "magdisplaytext"));
        // Both writes convert the row. The first works with x still empty, the second with the
        // final pair, and that result is compared below.
        setAll(w_, {"ycomponent5=" + y, "xcomponent5=" + x});
        QCOMPARE(text("mmagnitude5"), magnitude);
        QCOMPARE(text("aangle5"), angle);
        // The resultant adds the rounded texts of the row.
        QCOMPARE(text("mainmagnitude"), magnitude);
        // An edit of the computed pair converts nothing.
        const auto before = texts(w_, pageTexts());
        // Row 5 is used because the angle of row 2 behaves differently; see
        // secondAngleConvertsAtEveryChangeAndKey().
        setAll(w_, {"aangle5=12"});
        auto after = texts(w_, pageTexts());
        after.remove("aangle5");
        auto expected = before;
        expected.remove("aangle5");
        QCOMPARE(after, expected);
    }

    void noEntryModeConvertsNothing() {
        // Index -1 leaves the pop-up without a choice. The headings then look as in components
        // mode, but no edit converts in either direction, not even for the resultant.
        pop()->setCurrentIndex(-1);
        QVERIFY(bold(w_, "xdisplaytext") && bold(w_, "ydisplaytext"));
        QVERIFY(!bold(w_, "magdisplaytext") && !bold(w_, "angledisplaytext"));
        setAll(w_, {"mmagnitude1=3", "aangle1=10", "xcomponent2=4", "ycomponent2=4"});
        QVERIFY(text("xcomponent1").isEmpty());
        QVERIFY(text("mmagnitude2").isEmpty());
        QVERIFY(text("mainmagnitude").isEmpty());
    }

    // aangle2 differs from the other angle fields in two ways: its change converts in both entry
    // modes, and a key press converts before the key takes effect.
    void secondAngleConvertsAtEveryChangeAndKey() {
        // Its change converts even in components mode: the row's own conversion puts
        // the angle back.
        pop()->setCurrentIndex(1);
        setAll(w_, {"xcomponent2=3", "ycomponent2=4"});
        QCOMPARE(text("aangle2"), QString("53.13"));
        // The 10 does not last: the conversion in components mode computes the angle again from 3
        // and 4, which gives 53.13.
        setAll(w_, {"aangle2=10"});
        QCOMPARE(text("aangle2"), QString("53.13"));
        setAll(w_, {"aangle3=10"});  // every other angle keeps what was typed
        QCOMPARE(text("aangle3"), QString("10"));

        // A key converts before it changes anything, even one that changes nothing.
        pop()->setCurrentIndex(0);
        // The angle is still 53.13, so the magnitude of 2 first gives X = 1.2 and Y = 1.6. The 99
        // then overwrites X without a conversion, which makes the next one visible.
        setAll(w_, {"mmagnitude2=2", "xcomponent2=99"});
        QCOMPARE(text("xcomponent2"), QString("99"));
        // The left arrow changes no text, so the return of X to 1.2 must come from the key press
        // itself.
        QTest::keyClick(kit::find<QLineEdit>(w_, "aangle2"), Qt::Key_Left);
        QCOMPARE(text("xcomponent2"), QString("1.2"));
        QCOMPARE(text("ycomponent2"), QString("1.6"));
    }

    // ---- nets and angles worked back ---------------------------------------------------

    void netEdits_data() {
        // The local angle is atan(y/x), between -90 and 90. The overall angle turns it into a full
        // circle: 180 is added for a negative x, 360 for a positive x with a negative y. So 3, -4
        // gives -53.13 and 306.87. Labels written by net edits have no slash, "º NE", while
        // Calculate writes "º N/E".
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QStringList>("expected");  // magnitude, local, label, overall
        QTest::newRow("3, 4") << "3"
                              << "4" << QStringList{"5.0", "53.13", "º NE", "53.13"};
        QTest::newRow("-3, 4") << "-3"
                               << "4" << QStringList{"5.0", "-53.13", "º NW", "126.87"};
        QTest::newRow("-3, -4") << "-3"
                                << "-4" << QStringList{"5.0", "53.13", "º SW", "233.13"};
        QTest::newRow("3, -4") << "3"
                               << "-4" << QStringList{"5.0", "-53.13", "º SE", "306.87"};
        QTest::newRow("0, 2") << "0"
                              << "2" << QStringList{"2.0", "90.0", "º NE", "90.0"};
        // An x of 0 with a negative y is labelled SW here, and the overall angle is 270.
        QTest::newRow("0, -2") << "0"
                               << "-2" << QStringList{"2.0", "-90.0", "º SW", "270.0"};
        // A y of 0 counts as north, so the label is NW while the angle is exactly 180.
        QTest::newRow("-5, 0") << "-5"
                               << "0" << QStringList{"5.0", ".0", "º NW", "180.0"};
        // atan(-0.0000005/5) is about -0.0000057 degrees. Adding 360 stays just below a full turn,
        // but rounding shows 360.0 and not .0.
        QTest::newRow("5, tiny -") << "5"
                                   << "-0.0000005" << QStringList{"5.0", ".0", "º SE", "360.0"};
        QTest::newRow("both empty") << ""
                                    << "" << QStringList{".0", ".0", "º NE", ".0"};
        // The leading number of a text counts, so "12abc" reads as 12, and a lone minus reads as
        // 0.
        QTest::newRow("12abc, -") << "12abc"
                                  << "-" << QStringList{"12.0", ".0", "º NE", ".0"};
    }
    void netEdits() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QStringList, expected);
        setAll(w_, {"mmagnitude1=1", "aangle1=1"});
        // Set after the row was typed, since typing it runs handlers that may move the markers.
        markers(1, 1.0, 1.0);
        const auto rows = texts(w_, rowFields() + kOverall);
        const QColor q1 = fill(w_, "quad1");
        // The first write calculates with the old y, the second with both new values. The texts
        // compared below are those of the second.
        setAll(w_, {"horizontalmagnitude=" + x, "verticalmagnitude=" + y});
        QCOMPARE(text("mainmagnitude"), expected[0]);
        QCOMPARE(text("angle"), expected[1]);
        QCOMPARE(text("quadrant"), expected[2]);
        QCOMPARE(text("bigangle"), expected[3]);
        // A net edit reaches the other results and the label, but not the rows, the "Overall:" row
        // or the squares.
        QCOMPARE(texts(w_, rowFields() + kOverall), rows);
        QCOMPARE(fill(w_, "quad1"), q1);
        QCOMPARE(w_->property("componentmarker").toDouble(), 1.0);
        QCOMPARE(w_->property("anglemarker").toDouble(), 1.0);
    }

    // With anglemarker at 0, as after Calculate in a new window, edits of the nets change nothing
    // but their own text. They still set componentmarker to 1, one of the conditions angleEdits()
    // starts from.
    void netEditsWaitForAnAngleEdit() {
        press("PushButton1");
        QCOMPARE(w_->property("anglemarker").toDouble(), 0.0);
        const auto before = texts(w_, pageTexts());
        setAll(w_, {"horizontalmagnitude=3", "verticalmagnitude=4"});
        auto after = texts(w_, pageTexts());
        auto expected = before;
        expected["horizontalmagnitude"] = "3";
        expected["verticalmagnitude"] = "4";
        QCOMPARE(after, expected);
        QCOMPARE(w_->property("componentmarker").toDouble(), 1.0);
    }

    // Works back from a magnitude and one of the two angles to the nets: X = magnitude times
    // cosine, Y = magnitude times sine. 5 at an overall 126.87 gives -3.0 and 4.0.
    void angleEdits_data() {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("10 at 30") << "10"
                                  << "angle"
                                  << "30"
                                  << "8.66"
                                  << "5.0";
        QTest::newRow("5 at 53.13") << "5.0"
                                    << "angle"
                                    << "53.13"
                                    << "3.0"
                                    << "4.0";
        QTest::newRow("5 at -53.13") << "5.0"
                                     << "angle"
                                     << "-53.13"
                                     << "3.0"
                                     << "-4.0";
        QTest::newRow("5 at overall 126.87") << "5.0"
                                             << "bigangle"
                                             << "126.87"
                                             << "-3.0"
                                             << "4.0";
        // An empty angle counts as 0, so the full magnitude goes to X. An empty magnitude, further
        // down, makes both nets .0.
        QTest::newRow("no local angle") << "5.0"
                                        << "angle"
                                        << ""
                                        << "5.0"
                                        << ".0";
        QTest::newRow("no overall angle") << "5.0"
                                          << "bigangle"
                                          << ""
                                          << "5.0"
                                          << ".0";
        QTest::newRow("no magnitude") << ""
                                      << "angle"
                                      << "30"
                                      << ".0"
                                      << ".0";
    }
    void angleEdits() {
        QFETCH(QString, magnitude);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, x);
        QFETCH(QString, y);
        press("PushButton1");  // marker and componentmarker at 1
        // The 9999 makes the last write a real change in every case. 9999 degrees is 27 turns and
        // 279 degrees, so 5 would leave nets of about .782 and -4.938, and the expected values
        // cannot be left over from it.
        setAll(w_, {"mainmagnitude=" + magnitude, field + "=9999", field + "=" + typed});
        QCOMPARE(text("horizontalmagnitude"), x);
        QCOMPARE(text("verticalmagnitude"), y);
        QCOMPARE(text("mainmagnitude"), magnitude);
        // The typed text stays as it is, even when empty: writing the nets must not run back and
        // recalculate the angle or the magnitude.
        QCOMPARE(text(field), typed);
        QCOMPARE(w_->property("anglemarker").toDouble(), 1.0);
    }

    // In a new window no resultant has been calculated yet, so magnitude and angle edits leave the
    // nets empty and anglemarker at 0. Calculate lifts that restriction.
    void angleEditsWaitForAResultant() {
        setAll(w_, {"mainmagnitude=10", "angle=30", "bigangle=40"});
        QVERIFY(text("horizontalmagnitude").isEmpty());
        QCOMPARE(w_->property("anglemarker").toDouble(), 0.0);
        // With no rounding chosen the nets stay, and the guard still ends at 1.
        press("PushButton1");
        gPrecision = kit::Precision::Unset;
        setAll(w_, {"mainmagnitude=10", "angle=30"});
        QCOMPARE(text("horizontalmagnitude"), QString(".0"));
        QCOMPARE(w_->property("anglemarker").toDouble(), 1.0);
    }

    // ---- the missing-vector buttons -------------------------------------------------------

    void solve_data() {
        // The missing vector is the overall vector minus the sum of the other rows, written into
        // the row whose button is pressed. The positive flag is the state of magcheck: checked
        // gives a positive length with the true direction, unchecked may give a negative length
        // with an angle from -90 to 90.
        QTest::addColumn<QStringList>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("positive");
        QTest::addColumn<QStringList>("expected");  // field=text after the press
        // The overall vector is (0, 4) and row 1 is (3, 0), so (-3, 4) is missing: 5 at 126.87.
        const QStringList fourUp{"mmagnitude1=3", "aangle1=0", "mainmagnitude=4", "bigangle=90"};
        QTest::newRow("row 2, positive")
            << fourUp << 2 << true
            << QStringList{"mmagnitude2=5.0", "aangle2=126.87",    "xcomponent2=-3.0",
                           "ycomponent2=4.0", "mainmagnitude=4.0", "bigangle=90.0"};
        // The same vector in signed form: -5 at -53.13 has X = -5 x 0.6 = -3 and Y = -5 x -0.8 =
        // 4.
        QTest::newRow("row 2, signed") << fourUp << 2 << false
                                       << QStringList{"mmagnitude2=-5.0", "aangle2=-53.13",
                                                      "xcomponent2=-3.0", "ycomponent2=4.0"};
        // With no other rows the answer is the overall vector itself, X = 10 cos 150 = -8.66 and Y
        // = 5.
        QTest::newRow("row 8 from 10 at 150")
            << QStringList{"mainmagnitude=10", "bigangle=150"} << 8 << true
            << QStringList{"mmagnitude8=10.0", "aangle8=150.0", "xcomponent8=-8.66",
                           "ycomponent8=5.0"};
        QTest::newRow("row 8 from 10 at 150, signed")
            << QStringList{"mainmagnitude=10", "bigangle=150"} << 8 << false
            << QStringList{"mmagnitude8=-10.0", "aangle8=-30.0", "xcomponent8=-8.66",
                           "ycomponent8=5.0"};
        // The vector is (3, -4). With X positive the angle stays negative and is not turned into
        // 306.87.
        QTest::newRow("below the x-axis to the right")
            << QStringList{"mainmagnitude=5", "bigangle=-53.1301023541557"} << 4 << true
            << QStringList{"mmagnitude4=5.0", "aangle4=-53.13"};
        // Row 1 writes its components from the unrounded vector, its sign kept.
        QTest::newRow("row 1") << QStringList{"mmagnitude2=3", "aangle2=0", "mainmagnitude=4",
                                              "bigangle=90"}
                               << 1 << true
                               << QStringList{"mmagnitude1=5.0", "aangle1=126.87",
                                              "xcomponent1=-3.0", "ycomponent1=4.0"};
        // A single space is not an empty text, so it passes the check for missing values and then
        // reads as 0. What is left is minus row 1, that is 5 at 180.
        QTest::newRow("blanks read 0 and pass")
            << QStringList{"mmagnitude1=5", "aangle1=0", "mainmagnitude= ", "bigangle= "} << 3
            << true << QStringList{"mmagnitude3=5.0", "aangle3=180.0", "mainmagnitude=.0"};
        // Row 6 starts with 77 at 12, but the answer is the same 5 at 126.87 as without it. Its
        // old values are left out of the sum.
        QTest::newRow("the row's own values play no part")
            << QStringList{"mmagnitude1=3", "aangle1=0",       "mmagnitude6=77",
                           "aangle6=12",    "mainmagnitude=4", "bigangle=90"}
            << 6 << true << QStringList{"mmagnitude6=5.0", "aangle6=126.87"};
        // The remaining X is exactly 0: straight down, not an undefined value.
        QTest::newRow("straight down")
            << QStringList{"mmagnitude1=5", "aangle1=30",      "mmagnitude3=-5",
                           "aangle3=-30",   "mainmagnitude=0", "bigangle=0"}
            << 2 << true << QStringList{"mmagnitude2=5.0", "aangle2=-90.0"};
        // A zero vector has no direction; the angle is written as .0.
        QTest::newRow("nothing left at all")
            << QStringList{"mainmagnitude=0", "bigangle=0"} << 5 << true
            << QStringList{"mmagnitude5=.0", "aangle5=.0", "xcomponent5=.0"};
    }
    void solve() {
        QFETCH(QStringList, page);
        QFETCH(int, row);
        QFETCH(bool, positive);
        QFETCH(QStringList, expected);
        kit::find<QCheckBox>(w_, "magcheck")->setChecked(positive);
        // Typed while the page is still in magnitude mode, so that the rows convert. In each case
        // the overall values stand last, because row edits would overwrite them.
        setAll(w_, page);
        // Put in components mode on purpose: the press has to bring the pop-up and the bold
        // headings back to the first entry.
        pop()->setCurrentIndex(1);
        press(n("vectorbutton", row));
        for (const QString& e : expected) {
            const qsizetype eq = e.indexOf(QLatin1Char('='));
            QCOMPARE(text(e.left(eq)), e.mid(eq + 1));
        }
        // The button must not stay checked, whether the vector was found or, as in
        // solveNeedsBothOverallValues(), refused.
        QVERIFY(!kit::find<QAbstractButton>(w_, n("vectorbutton", row))->isChecked());
        QCOMPARE(pop()->currentIndex(), 0);
        QVERIFY(bold(w_, "magdisplaytext") && !bold(w_, "xdisplaytext"));
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void solveNeedsBothOverallValues_data() {
        QTest::addColumn<QString>("magnitude");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<int>("row");
        QTest::newRow("no overall angle") << "4"
                                          << "" << 3;
        QTest::newRow("no overall magnitude") << ""
                                              << "90" << 3;
        QTest::newRow("neither") << ""
                                 << "" << 7;
        QTest::newRow("neither, row 2") << ""
                                        << "" << 2;
        QTest::newRow("neither, row 1") << ""
                                        << "" << 1;
    }
    // If either overall field is empty the press shows one message and changes no text. Rows 1 and
    // 2 are tried besides 3 and 7, since other tests find differences in how those two rows
    // behave.
    void solveNeedsBothOverallValues() {
        QFETCH(QString, magnitude);
        QFETCH(QString, angle);
        QFETCH(int, row);
        setAll(w_, {"mmagnitude4=5", "aangle4=10"});
        // The results the rows gave are cleared by hand, as a user may.
        setAll(w_, {"mainmagnitude=" + magnitude, "bigangle=" + angle});
        const auto before = texts(w_, pageTexts());
        press(n("vectorbutton", row));
        QCOMPARE(kelvaratest::messages(),
                 QStringList{"You must know the overall magnitude and standard angle to "
                             "calculate a missing vector"});
        QCOMPARE(texts(w_, pageTexts()), before);
        QVERIFY(!kit::find<QAbstractButton>(w_, n("vectorbutton", row))->isChecked());
    }

    // ---- Clear all Entries ------------------------------------------------------------

    void clearAfterFirstCalculation() {
        // The first clear in a new window, with every kind of state set beforehand: rows, entry
        // mode and check box.
        setAll(w_, {"mmagnitude1=3", "aangle1=0", "mmagnitude2=4", "aangle2=90"});
        pop()->setCurrentIndex(1);
        kit::find<QCheckBox>(w_, "magcheck")->setChecked(false);
        press("PushButton77");
        QCOMPARE(pop()->currentIndex(), 0);
        QVERIFY(bold(w_, "magdisplaytext") && !bold(w_, "ydisplaytext"));
        for (const QString& f : rowFields())
            QVERIFY2(text(f).isEmpty(), qPrintable(f));
        for (const char* f : {"initialrefangle", "angle", "mainmagnitude", "bigangle"})
            QVERIFY2(text(f).isEmpty(), f);
        QCOMPARE(text("horizontalmagnitude"), QString(".0"));
        QCOMPARE(text("verticalmagnitude"), QString(".0"));
        QCOMPARE(text("quadrant"), QString("º N/E"));
        QCOMPARE(markedSquare(w_), 1);
        QCOMPARE(texts(w_, kOverall).values(), QStringList({".0º", ".0", ".0", ".0"}));
        QCOMPARE(w_->property("marker").toInt(), 1);
        QCOMPARE(w_->property("anglemarker").toDouble(), 1.0);
        QCOMPARE(w_->property("componentmarker").toDouble(), 1.0);
        // The check box is a setting and not an entry, so clearing leaves it as the user put it.
        QVERIFY(!kit::find<QCheckBox>(w_, "magcheck")->isChecked());
    }

    // From the second clear on, the label reads "º NE" without the slash, the form that net edits
    // write. The first clear of a window leaves "º N/E".
    void laterClearsLeaveTheShortLabel() {
        setAll(w_, {"mmagnitude1=3", "aangle1=0"});
        press("PushButton77");
        // 200 degrees lies in the third quadrant, so the square must really move back to 1.
        setAll(w_, {"mmagnitude1=3", "aangle1=200"});
        press("PushButton77");
        QCOMPARE(text("quadrant"), QString("º NE"));
        QCOMPARE(text("horizontalmagnitude"), QString(".0"));
        QVERIFY(text("bigangle").isEmpty());
        QCOMPARE(markedSquare(w_), 1);
        // Under "None" the nets show the plain zero.
        gPrecision = kit::Precision::None;
        setAll(w_, {"mmagnitude1=3"});
        press("PushButton77");
        QCOMPARE(text("verticalmagnitude"), QString("0"));
    }

    // ---- the entry pop-up -------------------------------------------------------------

    void entryModeFallsBackToTheFirstRow() {
        // Turning to another page, clearing, and opening a new window each bring the pop-up back
        // to its first entry, and the headings have to follow.
        pop()->setCurrentIndex(1);
        QVERIFY(bold(w_, "xdisplaytext") && bold(w_, "ydisplaytext"));
        QVERIFY(!bold(w_, "magdisplaytext"));
        // Switching modes changes no field.
        setAll(w_, {"mmagnitude1=3"});
        QVERIFY(text("xcomponent1").isEmpty());
        w_->setPage(0);
        QCOMPARE(pop()->currentIndex(), 0);
        QVERIFY(bold(w_, "magdisplaytext"));
        w_->setPage(1);
        pop()->setCurrentIndex(1);
        press("PushButton77");
        QCOMPARE(pop()->currentIndex(), 0);
        // A window made afresh starts bold on the first row.
        framefixture::closeAll();
        w_ = setOne();
        QCOMPARE(pop()->currentIndex(), 0);
        QVERIFY(bold(w_, "angledisplaytext") && !bold(w_, "xdisplaytext"));
    }

    // ---- Return, Help, "?" ---------------------------------------------------------------

    void returnPressesCalculateWhileThePageShows() {
        // Key events for Return depend on the window being active, so this test shows it and
        // waits; most others work on a hidden window.
        w_->show();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_));
        setAll(w_, {"mmagnitude1=3", "aangle1=0"});
        // Emptied before each key, so that a text in it afterwards can only come from a new
        // calculation.
        kit::setText(w_, "overallmagtext", QString());
        QTest::keyClick(kit::find<QLineEdit>(w_, "mmagnitude1"), Qt::Key_Return);
        QCOMPARE(text("overallmagtext"), QString("3.0"));
        kit::setText(w_, "overallmagtext", QString());
        // The keypad's Enter is a different key code from Return and has to work too. The focus is
        // in another row, so the field does not matter.
        QTest::keyClick(kit::find<QLineEdit>(w_, "ycomponent4"), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(text("overallmagtext"), QString("3.0"));
        // On another page the key is not the vectors page's.
        w_->setPage(0);
        kit::setText(w_, "overallmagtext", QString());
        QTest::keyClick(kit::find<QLineEdit>(w_, "Field5"), Qt::Key_Return);
        QVERIFY(text("overallmagtext").isEmpty());
    }

    void helpTurnsTheHelpWindowToVectors() {
        // Help must leave the formula chosen in Set One as it was, so its number is noted before
        // the press.
        const int formula = w_->abcdefg();
        press("PushButton78");
        QCOMPARE(w_->abcdefg(), formula);
        if (!kit::isRegistered(QStringLiteral("newhelpwindow")))
            return;  // the help window is not part of this build yet
        kit::Window* h = kit::existing(QStringLiteral("newhelpwindow"));
        QVERIFY(h && h->isVisible());
        QCOMPARE(kit::find<QStackedWidget>(h, "PagePanel1")->currentIndex(), 17);
    }

    void methodWindowShowsThePageSums() {
        // Given a definite value first, so that the comparison at the end can show that "?" leaves
        // the chosen formula and its name alone.
        w_->setAbcdefg(5);
        const QString formulaName = text("formulanamedisplay");
        // The third vector has a negative length: -2.5 at 135.5 gives X = 1.783 and Y = -1.752.
        // The sums are 3 + 1.783 = 4.783 and 4 - 1.752 = 2.248, the length is 5.285 and the angle
        // 25.170.
        setAll(w_, {"mmagnitude1=3", "aangle1=0", "mmagnitude2=4", "aangle2=90", "mmagnitude3=-2.5",
                    "aangle3=135.5"});
        press("PushButton79");
        kit::Window* v = kit::existing(QStringLiteral("lotsofvectors"));
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->windowTitle(), QString("Vector Method"));
        QCOMPARE(kit::text(v, "xx1"), QString("X1 = 3.000"));
        QCOMPARE(kit::text(v, "yy3"), QString("Y3 = -1.752"));
        QCOMPARE(kit::text(v, "xsum"), QString("X-Sum = 4.783"));
        QCOMPARE(kit::text(v, "magnitude"), QString("5.285 =  sqrt(4.783²  + 2.248² )"));
        QCOMPARE(kit::text(v, "angle"), QString("25.170º =  atan(2.248/4.783)"));
        QCOMPARE(v->content()->size(), QSize(657, 340));
        for (const auto& [name, place] : {std::pair{"Canvas1", QRect(17, 17, 306, 304)},
                                          std::pair{"Rectangle1", QRect(335, 17, 306, 304)},
                                          std::pair{"xx8", QRect(352, 193, 125, 20)},
                                          std::pair{"yy8", QRect(512, 194, 125, 20)},
                                          std::pair{"magnitude", QRect(343, 256, 297, 25)},
                                          std::pair{"angle", QRect(355, 287, 273, 25)}}) {
            auto* c = kit::find<QWidget>(v, name);
            QCOMPARE(QRect(c->mapTo(v->content(), QPoint(0, 0)), c->size()), place);
        }
        QCOMPARE(kit::find<kit::Canvas>(v, "Canvas1")->backdropName(), QString("vectors1"));
        QVERIFY(!kit::picture(QStringLiteral("vectors1")).isNull());
        QCOMPARE(w_->abcdefg(), 5);
        QCOMPARE(text("formulanamedisplay"), formulaName);

        // Close Window hides it with its texts; "?" shows it again, recomputed.
        QVERIFY(!v->runMenuHandler(QStringLiteral("FileCloseWindow")));
        QVERIFY(!v->isVisible());
        // Hidden and not destroyed: the same window object is still registered.
        QCOMPARE(kit::existing(QStringLiteral("lotsofvectors")), v);
        // The edit does not reach the hidden window. After the next "?" the number in front comes
        // from the bigangle field, while the two sums inside atan() still come from the rows.
        setAll(w_, {"bigangle=77"});
        QCOMPARE(kit::text(v, "angle"), QString("25.170º =  atan(2.248/4.783)"));
        press("PushButton79");
        QVERIFY(v->isVisible());
        QCOMPARE(kit::text(v, "angle"), QString("77.000º =  atan(2.248/4.783)"));

        // Every activation reads the page again.
        setAll(w_, {"mmagnitude1=", "bigangle=1"});
        QEvent activate(QEvent::WindowActivate);
        // sendEvent() delivers at once, so the texts can be read on the next line without an event
        // loop and without real window activation.
        QCoreApplication::sendEvent(v, &activate);
        QCOMPARE(kit::text(v, "xx1"), QString("X1 = .000"));

        // The close box releases it; the next "?" builds it afresh.
        QPointer<kit::Window> gone(v);
        v->close();
        // Deferred deletions normally wait for the event loop. Carrying them out by hand lets the
        // QPointer turn null before it is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        press("PushButton79");
        QVERIFY(kit::existing(QStringLiteral("lotsofvectors")));
    }

    // The method window may outlive Set One. Activating it then finds no page to read, and the
    // values fall back to zero instead of keeping the old 3.000.
    void methodWindowAfterSetOneClosed() {
        setAll(w_, {"mmagnitude1=3", "aangle1=0"});
        press("PushButton79");
        kit::Window* v = kit::existing(QStringLiteral("lotsofvectors"));
        QCOMPARE(kit::text(v, "xx1"), QString("X1 = 3.000"));
        w_->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(v, &activate);
        QCOMPARE(kit::text(v, "xx1"), QString("X1 = .000"));
        // The window that w_ pointed to has been closed and its deletion carried out, so the
        // member gets an open one again.
        w_ = setOne();
    }

    // ---- the report -----------------------------------------------------------------------

    void reportGoesOnTopOfTheReportMaker() {
        setAll(w_, {"mmagnitude1=3", "aangle1=0", "mmagnitude2=4", "aangle2=90", "mmagnitude3=-2.5",
                    "aangle3=135.5"});
        // A text no calculation would write, so its survival shows that the report does not touch
        // the "Overall:" row.
        kit::setText(w_, "overallmagtext", QStringLiteral("kept"));
        // The same three vectors as numbers. Rows left out of these lists correspond to the empty
        // fields of the page.
        tools::vectors::Column m{3, 4, -2.5}, a{0, 90, 135.5};
        const QString report = tools::vectors::reportText(m, a);

        press("PushButton82");
        kit::Window* maker = kit::existing(QStringLiteral("reportmkr"));
        QVERIFY(maker && maker->isVisible());
        auto* edit = kit::find<QTextEdit>(maker, "EditField1");
        QCOMPARE(edit->toPlainText(), report);
        // The cursor stands at the start of the second line, just after the first line break.
        QCOMPARE(edit->textCursor().position(), report.indexOf(QLatin1Char('\n')) + 1);
        // The pass rewrote the results, not the "Overall:" row.
        QCOMPARE(text("overallmagtext"), QString("kept"));
        QCOMPARE(text("mainmagnitude"), QString("5.285"));
        QCOMPARE(w_->property("marker").toInt(), 1);
        // Text put in by the program does not count as a change, so closing the report maker has
        // nothing to ask about.
        QVERIFY(!edit->document()->isModified());

        // A second run goes on top; the user's text stays below.
        edit->moveCursor(QTextCursor::End);
        // Inserting through the widget marks the document as modified, just as typing would. The
        // notes go to the end so that their place can be checked after the next report.
        edit->insertPlainText(QStringLiteral("my notes\nend"));
        const QString had = edit->toPlainText();
        setAll(w_, {"mmagnitude4=1"});
        press("PushButton82");
        // Row 4 has a magnitude of 1 and no angle, which counts as 0, so the list of angles stays
        // the same. The older text must follow unchanged, notes included.
        QCOMPARE(edit->toPlainText(), tools::vectors::reportText({3, 4, -2.5, 1}, a) + had);
        // The user's own change is still a change.
        QVERIFY(edit->document()->isModified());
    }

    // Once the report maker has been closed and deleted, the next report opens a new one that
    // holds just that report and nothing of the earlier text.
    void reportAfterTheReportMakerClosed() {
        press("PushButton82");
        kit::Window* maker = kit::existing(QStringLiteral("reportmkr"));
        QVERIFY(maker);
        // An unchanged report closes without a word.
        QVERIFY(maker->close());
        QVERIFY(kelvaratest::messages().isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setAll(w_, {"mmagnitude1=2", "aangle1=45"});
        press("PushButton82");
        maker = kit::existing(QStringLiteral("reportmkr"));
        QVERIFY(maker);
        QCOMPARE(kit::find<QTextEdit>(maker, "EditField1")->toPlainText(),
                 tools::vectors::reportText({2}, {45}));
    }

    // ---- any text, no hang ------------------------------------------------------------

    void anyTextInAnyField_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("minus") << "-";
        QTest::newRow("12abc") << "12abc";
        QTest::newRow("overflow") << "1e400";
        QTest::newRow("negative overflow") << "-1e400";
        QTest::newRow("INF") << "INF";
        QTest::newRow("NAN(000)") << "NAN(000)";
    }
    // Mainly a test that the handlers come to an end. Fields that write to one another could loop
    // on a text that does not read back as the same number, so every entry field and result gets
    // the text and every button is pressed in both entry modes.
    void anyTextInAnyField() {
        QFETCH(QString, typed);
        const QStringList everything = rowFields() + kResults;
        // The two modes run on the same page without a new window, so the second pass starts from
        // what the first one left.
        for (int mode : {0, 1}) {
            pop()->setCurrentIndex(mode);
            for (const QString& f : everything)
                kit::setText(w_, f, typed);
            for (int r = 1; r <= 8; ++r)
                press(n("vectorbutton", r));
            press("PushButton1");
            press("PushButton79");
            press("PushButton82");
            // Clear all Entries comes last, after the buttons that need the texts. That is why the
            // first magnitude is empty at the end.
            press("PushButton77");
        }
        // The texts written for values out of range read back as 0.
        QCOMPARE(kit::val(QStringLiteral("INF")), 0.0);
        QCOMPARE(kit::val(QStringLiteral("NAN(000)")), 0.0);
        QVERIFY(text("mmagnitude1").isEmpty());
    }

    void overflowingRowsShowTheirTexts() {
        // Each length fits a double, whose limit is about 1.8e308, but their sum of 2e308 does not
        // and becomes infinite.
        setAll(w_, {"mmagnitude1=1e308", "aangle1=0", "mmagnitude2=1e308", "aangle2=0"});
        QCOMPARE(text("horizontalmagnitude"), QString("INF"));
        QCOMPARE(text("mainmagnitude"), QString("INF"));
        // Read back, INF is 0: the Vector Method window sums the rows, not the results.
        press("PushButton79");
        QCOMPARE(kit::text(kit::existing(QStringLiteral("lotsofvectors")), "xsum"),
                 QString("X-Sum = INF"));
    }
};

// The class is defined in a source file, so the output of moc has to be included after it, or the
// meta-object that Q_OBJECT declares would have no definition.
KELVARA_TEST_MAIN(TestVectors)
#include "tst_vectors.moc"
