// The projectile simulator's help window: topics to pages and headings, page texts,
// the formula bars kept on their formula lines at any font size, Close Window.

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include "help/balhelppages.h"
#include "help/balhelpwindow.h"
#include "kit/forms.h"
#include "kit/listbox.h"
#include "kit/window.h"
#include "support/testmain.h"

namespace {

// Goes by the name "balhelp", so a second call in one test reaches the window that is already
// open. A page or selection set in one test would be found by the next if cleanup() did not close
// the windows in between.
help::BalhelpWindow* window() {
    return kit::window<help::BalhelpWindow>(QStringLiteral("balhelp"));
}

// The index is compared directly with list rows in the tests below, since topic and page share one
// numbering that starts at 0.
int page(kit::Window* w) {
    return kit::find<QStackedWidget>(w, "PagePanel1")->currentIndex();
}

// Bars, bodies and formula parts can have different parents, so their own geometry cannot be
// compared. Mapping each to the window's content puts them all in one coordinate system.
QRect inContent(kit::Window* w, const QString& name) {
    QWidget* c = kit::find<QWidget>(w, name);
    return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size());
}

// Where a body's logical line lies, in content coordinates.
struct Line {
    // Fractional, as the layout gives it, while the bars' boxes are whole pixels. The checks on it
    // therefore allow a few pixels of play.
    QRectF rect;
    QString text;
    help::balhelp::BodyLayout layout;
    // The label's whole box. Its left edge is where text advances are counted from, and its right
    // edge is the limit for the bars.
    QRect body;
};

// Lays the text out anew from the label's present text, font and width. After a font change the
// expected place thus comes from the new font and not from anything the window remembers.
Line lineOf(kit::Window* w, const QString& bodyName, int line) {
    auto* body = kit::find<QLabel>(w, bodyName);
    const QRect r(body->mapTo(w->content(), QPoint(0, 0)), body->size());
    help::balhelp::BodyLayout layout(kit::text(w, bodyName), body->font(), r.width());
    // The layout counts from the body's own corner, so its rectangle is shifted by the body's
    // place in the content. The layout goes along in the result because checkBars() asks it again
    // for the row's length.
    return {layout.lineOf(line).rect.translated(r.topLeft()), layout.logicalLine(line), layout, r};
}

// One separator and the formula line it belongs to. A "root" bar has no part and holds nullptr
// there; the other two kinds must name one, because checkBars() looks it up.
struct Bar {
    const char* body;
    int line;
    const char* bar;
    const char* kind;  // "root", "under", "after"
    const char* part;  // numerator (after) or denominator (under)
};

const Bar kBars[] = {
    {"StaticText46", 11, "Separator2", "root", nullptr},
    {"StaticText46", 11, "Separator1", "under", "StaticText47"},
    {"StaticText51", 2, "Separator3", "root", nullptr},
    {"StaticText52", 3, "Separator4", "after", "StaticText53"},
    {"StaticText55", 10, "Separator6", "root", nullptr},
    {"StaticText55", 10, "Separator5", "under", "StaticText56"},
    {"StaticText74", 4, "Separator9", "after", "StaticText82"},
    {"StaticText74", 10, "Separator7", "root", nullptr},
    {"StaticText79", 14, "Separator8", "root", nullptr},
    {"StaticText79", 14, "Separator10", "under", "StaticText80"},
    {"StaticText84", 18, "Separator11", "after", "StaticText85"},
    {"StaticText88", 2, "Separator12", "root", nullptr},
    {"StaticText105", 2, "Separator14", "root", nullptr},
    {"StaticText107", 3, "Separator13", "after", "StaticText109"},
};

// Gives the position in pages() of the first page with this body, which serves as the index for
// PagePanel1. A name that no page has gives -1.
int pageOfBody(const char* body) {
    const auto& all = help::balhelp::pages();
    for (size_t v = 0; v < all.size(); ++v)
        if (all[v].bodyName == QLatin1String(body))
            return static_cast<int>(v);
    // No page carries this body.
    return -1;
}

// With `wrapped` allowed, a formula line may wrap (a larger font); its bars then end
// with the display row that holds their start.
void checkBars(kit::Window* w, bool wrapped = false) {
    // Each bar is measured against its own line, and the bar and body names in `where` tell which
    // row of the table failed.
    for (const Bar& b : kBars) {
        const QString where = QStringLiteral("%1 on %2").arg(b.bar, b.body);
        const Line l = lineOf(w, b.body, b.line);
        const QRect bar = inContent(w, b.bar);
        // Taken from the label's present font, so the expected ends grow with it when a test sets
        // a larger one.
        const QFontMetricsF fm(kit::find<QLabel>(w, b.body)->font());
        // The formula line is one display line.
        const bool oneRow = l.layout.lineOf(b.line).length >= l.text.size();
        // The first display row holds the whole logical line when its length reaches the text's
        // size. A shorter row means the line wrapped, which passes only if the caller allowed it.
        QVERIFY2(oneRow || wrapped, qPrintable(where));
        // On a wrapped line the text's full advance says nothing about where the bar ends. 1e9 is
        // just a filler then, as both checks that use `end` are skipped by their !oneRow.
        const double end = oneRow ? l.body.x() + fm.horizontalAdvance(l.text) : 1e9;
        if (QLatin1String(b.kind) == QLatin1String("root")) {
            // 0x221a is the root sign. The advance up to and including it gives the place where
            // the bar has to begin, so the bar covers what stands under the root and not the sign
            // itself.
            const int root = l.text.indexOf(QChar(0x221a));
            const double from = l.body.x() + fm.horizontalAdvance(l.text.left(root + 1));
            // Advances are fractional and widget positions are whole pixels, hence two pixels of
            // play.
            QVERIFY2(std::abs(bar.left() - from) <= 2, qPrintable(where));
            // QRect::right() is the last pixel inside: a bar at 10 with width 50 has right() 59.
            // Adding 1 gives the true edge, 60, to compare with the text's end.
            QVERIFY2(!oneRow || std::abs(bar.right() + 1 - end) <= 3, qPrintable(where));
            // Holds for wrapped lines too: the bar may not run out of the body, whatever the font.
            QVERIFY2(bar.right() < l.body.right() + 2, qPrintable(where));
            // The bar has to start one to four pixels above the line's top, clear of the glyphs
            // but not up in the line before.
            QVERIFY2(bar.top() >= l.rect.top() - 4 && bar.top() <= l.rect.top() - 1,
                     qPrintable(where));
        } else if (QLatin1String(b.kind) == QLatin1String("under")) {
            // A fraction bar beneath the line starts at its bottom edge or at most three pixels
            // lower.
            QVERIFY2(bar.top() >= l.rect.bottom() && bar.top() <= l.rect.bottom() + 3,
                     qPrintable(where));
            QVERIFY2(!oneRow || std::abs(bar.right() + 1 - end) <= 3, qPrintable(where));
            QVERIFY2(bar.right() < l.body.right() + 2, qPrintable(where));
            // The denominator follows the bar closely, one to four pixels below the bar's top, and
            // shares its width so that text centred in it stands under the middle of the bar.
            const QRect den = inContent(w, b.part);
            QVERIFY2(den.top() > bar.top() && den.top() <= bar.top() + 4, qPrintable(where));
            QCOMPARE(den.width(), bar.width());
        } else {
            const QRect num = inContent(w, b.part);
            // The bar stands to the right of the written text. Trimming leaves out trailing
            // blanks, which the bar may lie over.
            QVERIFY2(bar.left() > l.body.x() + fm.horizontalAdvance(l.text.trimmed()),
                     qPrintable(where));
            // Strictly inside the line's height, so the fraction is level with the text it
            // continues.
            QVERIFY2(bar.top() > l.rect.top() && bar.top() < l.rect.bottom(), qPrintable(where));
            // bottom() is also the last pixel inside, so bottom() + 1 equal to the bar's top means
            // that the numerator's box rests on the bar with no gap and no overlap.
            QCOMPARE(num.bottom() + 1, bar.top());
            QCOMPARE(num.width(), bar.width());
        }
    }
}

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from its _data partner, one run for
// each row. The tests share no members, only the named window.
class TestBalhelp : public QObject {
    Q_OBJECT
  private slots:
    // Runs after each test and after each data row, so the next one starts with a newly built
    // window on page 0.
    void cleanup() { kit::closeAllWindows(); }

    void opensOnTheWelcomePage() {
        auto* w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Ballistra Help"));
        QCOMPARE(w->content()->size(), QSize(583, 443));
        QCOMPARE(w->content()->minimumSize(), QSize(583, 443));
        QCOMPARE(page(w), 0);
        // Page 0 is showing although no row is selected: the welcome page is the starting state
        // and not the result of a selection.
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox1")->listIndex(), -1);
        QCOMPARE(kit::find<kit::ListBox>(w, "ListBox1")->rowCount(), 23);
        QCOMPARE(kit::text(w, "StaticText1"), QStringLiteral("Welcome to Ballistra Help"));
    }

    // The row number doubles as the expected page index. The heading controls have no regular
    // numbering, so each is named, along with its text, which often differs from the list title.
    void topics_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("headingName");
        QTest::addColumn<QString>("heading");
        const char* rows[][3] = {
            {"Welcome to Ballistra", "StaticText1", "Welcome to Ballistra Help"},
            {"How to Enter Values", "StaticText62", "Entering Values"},
            {"Types of Graphs", "StaticText63", "Selecting the type of Graph"},
            {"Abbreviation Meanings", "StaticText64", "Explanation of Abbreviations"},
            {"Tracking System", "StaticText65", "Projectile Tracking System"},
            {"Data Tables", "StaticText66", "The Table Feature"},
            {"Explanation of Ideal Math", "StaticText67", "Ideal Projectile Motion"},
            {"Finding Time", "StaticText68", "Finding Time"},
            {"Finding Distance", "StaticText69", "Finding Distance"},
            {"Finding Height Max & Time", "StaticText70", "Finding Height Max Time and Height"},
            {"Finding Overall Velocity", "StaticText71", "Finding Overall Velocity"},
            {"Finding Angle", "StaticText72", "Finding Angle"},
            {"Ideal Summary (Page 1)", "StaticText73", "Summary"},
            {"Ideal Summary (Page 2)", "StaticText76", "Summary (Continued)"},
            {"Example Problem (Pg. 1)", "StaticText77", "Ideal Motion Example Problem:"},
            {"Example Problem (Pg. 2)", "StaticText81", "Ideal Motion Example Problem:"},
            {"Example Problem (Pg. 3)", "StaticText87", "Ideal Motion Example Problem"},
            {"Explanation of Linear Drag", "StaticText98", "Drag Motion"},
            {"Finding Drag Time", "StaticText100", "Finding Drag Time"},
            {"Finding Drag Distance", "StaticText102", "Finding (Drag Distance)"},
            {"Finding Drag Max Height/Time", "StaticText104",
             "Finding (Drag) Height Max Time and Height"},
            {"Finding Drag Overal Velocity", "StaticText106", "Finding (Drag) Final Velocity"},
            {"Finding Drag Angle", "StaticText108", "Finding (Drag) Angle"},
        };
        // The bound has to match the entries in `rows`, and opensOnTheWelcomePage() expects the
        // same 23 rows in the list.
        for (int i = 0; i < 23; ++i)
            QTest::newRow(rows[i][0])
                << i << QString::fromUtf8(rows[i][0]) << QString::fromUtf8(rows[i][1])
                << QString::fromUtf8(rows[i][2]);
    }
    void topics() {
        QFETCH(int, row);
        QFETCH(QString, title);
        QFETCH(QString, headingName);
        QFETCH(QString, heading);
        auto* w = window();
        auto* list = kit::find<kit::ListBox>(w, "ListBox1");
        QCOMPARE(list->cell(row, 0), title);
        // Selecting the row is the sole action; the page has to follow from it.
        list->setListIndex(row);
        QCOMPARE(page(w), row);
        QCOMPARE(kit::text(w, headingName), heading);
        auto* panel = kit::find<QStackedWidget>(w, "PagePanel1");
        // Controls are found by name on hidden pages as well, so a right heading text alone would
        // not show that it is on the visible page. Its parent must be the current page.
        QCOMPARE(kit::find<QWidget>(w, headingName)->parentWidget(), panel->currentWidget());
    }

    void clearingTheSelectionKeepsThePage() {
        auto* w = window();
        auto* list = kit::find<kit::ListBox>(w, "ListBox1");
        list->setListIndex(9);
        // Taking the selection away is a change of the list too, but -1 stands for no topic and
        // must leave page 9 in place.
        list->setListIndex(-1);
        QCOMPARE(page(w), 9);
    }

    // Each row names a body and a piece of text it must hold, mostly formulas where one wrong sign
    // or bracket would change the meaning.
    void bodyLines_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("line");
        QTest::newRow("flight time") << "StaticText46"
                                     << "t =  -Vy + √(Vy² - 2(Ay*(FinalHeight - InitialHeight))";
        QTest::newRow("vertical position") << "StaticText46"
                                           << "Y = - .5gt² - Vy*t  + (FinalHeight - InitialHeight)";
        QTest::newRow("overall velocity") << "StaticText51"
                                          << "Final Velocity = √Vx² + (Vy - gt)²";
        // The summary's velocity function reads with "+", as the page before it.
        QTest::newRow("velocity function") << "StaticText74"
                                           << "velocity(t) = √ Vx² + (Vy - gt)²";
        QTest::newRow("example angle") << "StaticText79"
                                       << "35ª";
        QTest::newRow("example quadratic")
            << "StaticText79"
            << "t =  14.33 m/s + √((14.33 m/s)² - 4(-4.9 m/s²*(15 m))";
        QTest::newRow("continued") << "StaticText79"
                                   << "Continued on the next page...";
        QTest::newRow("landing speed") << "StaticText88"
                                       << "v(3.774 s) = 30.32 m/s";
        QTest::newRow("drag height") << "StaticText99"
                                     << "y = (v/k)(1-e^-kt)(sin a) + (g/k²)(1-kt-e^-kt)";
        QTest::newRow("drag top time") << "StaticText103"
                                       << "t = - (ln(g / k(V*sin(a) + (g / k ))) / k )";
    }
    void bodyLines() {
        QFETCH(QString, body);
        QFETCH(QString, line);
        auto* w = window();
        const QString text = kit::text(w, body);
        // On failure the whole body is printed, so the text that stands in place of the expected
        // line can be read at once.
        QVERIFY2(text.contains(line), qPrintable(text));
        // Lines are broken by carriage returns.
        QVERIFY(text.contains(QLatin1Char('\r')));
    }

    // bodyLines() would still pass if a body held both the right line and a wrong one. This test
    // rules out the wrong ones: a minus between the velocity terms, and 30.44 where 30.32 belongs.
    void mendedSlipsAreGone() {
        auto* w = window();
        QVERIFY(!kit::text(w, "StaticText74").contains(QString::fromUtf8("Vx² - (Vy")));
        QVERIFY(!kit::text(w, "StaticText88").contains(QLatin1String("30.44")));
    }

    void formulaParts() {
        auto* w = window();
        QCOMPARE(kit::text(w, "StaticText47"), QStringLiteral("Ay"));
        QCOMPARE(kit::text(w, "StaticText80"), QString::fromUtf8("9.8 m/s²"));
        QCOMPARE(kit::text(w, "StaticText85"), QString::fromUtf8("14.33 m/s - (9.8 m/s²)(3.74 s)"));
        QCOMPARE(kit::text(w, "StaticText110"), QStringLiteral("V*cos(a)*e^(-kt)"));
        // The mask drops the vertical flags, so only the horizontal placing is compared.
        QCOMPARE(kit::find<QLabel>(w, "StaticText85")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(kit::find<QLabel>(w, "StaticText86")->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
    }

    void barsStandOnTheirFormulaLines() {
        auto* w = window();
        // Wrapping is not allowed here: at the window's own font each formula line must fit on one
        // display row.
        checkBars(w);
    }

    void barsFollowALargerFont() {
        auto* w = window();
        // Kept from before the font change, in the order of kBars, for the count at the end.
        QList<int> before;
        for (const Bar& b : kBars)
            before << inContent(w, b.bar).top();
        // Pages without a body have an empty name and are passed over. Only the labels' font is
        // changed; nothing asks the bars to move, so they have to follow by themselves.
        for (const auto& p : help::balhelp::pages())
            if (!p.bodyName.isEmpty())
                kit::find<QLabel>(w, p.bodyName)->setFont(kit::formFont(13));
        checkBars(w, true);
        // checkBars() works with tolerances, so the movement is counted apart: each bar must stand
        // strictly lower than before, one that stayed put would leave the count short.
        int moved = 0;
        for (size_t i = 0; i < std::size(kBars); ++i)
            if (inContent(w, kBars[i].bar).top() > before[static_cast<int>(i)])
                ++moved;
        QCOMPARE(moved, int(std::size(kBars)));
    }

    // Checks the drawn pixels and not the font metrics, so it would notice a layout whose numbers
    // agree while the glyphs are painted elsewhere.
    void rootBarLiesOverItsGlyphs() {
        auto* w = window();
        w->show();
        for (const Bar& b : kBars) {
            if (QLatin1String(b.kind) != QLatin1String("root"))
                continue;
            // Turns to the body's page first, so that the label being drawn is on the current
            // page.
            kit::find<QStackedWidget>(w, "PagePanel1")->setCurrentIndex(pageOfBody(b.body));
            auto* body = kit::find<QLabel>(w, b.body);
            const QImage img = body->grab().toImage();
            // The image's origin is the body's corner, so the bar's rectangle is moved back from
            // content to body coordinates.
            const QRect bar = inContent(w, b.bar).translated(-body->mapTo(w->content(), QPoint()));
            // Ink of the formula's glyphs within a line's height under the bar, none
            // in the rows just above it.
            auto inkIn = [&](int y0, int y1) {
                // Scans rows y0 up to but not including y1, clipped to the image. A bar at row 2
                // asks for rows -1 to 1 above it, and only 0 and 1 are read.
                for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
                    for (int x = bar.left(); x <= bar.right() && x < img.width(); ++x)
                        if (qGray(img.pixel(x, y)) < 128)
                            return true;
                return false;
            };
            // Starting three rows down keeps the bar's top rows out of the count, so the dark
            // pixels found belong to what is under it.
            QVERIFY2(inkIn(bar.top() + 3, bar.top() + 18), b.bar);
            QVERIFY2(!inkIn(bar.top() - 3, bar.top()), b.bar);
        }
    }

    // The typed digit has to survive two page changes, so the pages must keep their fields and not
    // refill them.
    void sampleFieldsAreTheirOwn() {
        auto* w = window();
        auto* v = kit::find<QLineEdit>(w, "initialvelocity");
        QCOMPARE(v->text(), QStringLiteral("4"));
        // Puts the cursor behind the "4", so that typing 7 gives "47" wherever the cursor was.
        QTest::keyClick(v, Qt::Key_End);
        QTest::keyClicks(v, "7");
        kit::find<kit::ListBox>(w, "ListBox1")->setListIndex(5);
        kit::find<kit::ListBox>(w, "ListBox1")->setListIndex(1);
        QCOMPARE(v->text(), QStringLiteral("47"));
    }

    void closeWindowThenPageZero() {
        auto* w = window();
        kit::find<kit::ListBox>(w, "ListBox1")->setListIndex(12);
        QCOMPARE(page(w), 12);
        // The handler's answer is false here, and the test holds it to that.
        QVERIFY(!w->runMenuHandler(QStringLiteral("FileCloseWindow")));
        // Deferred deletions wait for the event loop, which this test does not return to. Sending
        // them now removes the closed window before window() asks for the name again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* again = window();
        QCOMPARE(page(again), 0);
        // A new window has neither the page nor the selection of the closed one.
        QCOMPARE(kit::find<kit::ListBox>(again, "ListBox1")->listIndex(), -1);
    }
};

KELVARA_TEST_MAIN(TestBalhelp)
#include "tst_balhelp.moc"
