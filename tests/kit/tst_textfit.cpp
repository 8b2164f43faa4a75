// Texts that fit their boxes: when a form is built, a caption wider than its box
// takes free space beside it, else its font shrinks by at most two pixels, else it
// is elided with its whole text as its tool tip; the text itself never changes.

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "kit/forms.h"
#include "kit/textfit.h"
#include "support/testmain.h"

Q_DECLARE_METATYPE(kit::Fit)

namespace {

int advance(const QString& text, int pixels = 12) {
    return QFontMetrics(kit::formFont(pixels)).horizontalAdvance(text);
}

// A window's content, 400 by 100, with whatever the case builds on it.
struct Form {
    QWidget root;
    Form() {
        root.setObjectName("textfitform");
        root.resize(400, 100);
    }
    QLabel* label(const QString& name) { return kit::find<QLabel>(&root, name); }
};

}  // namespace

class TestTextFit : public QObject {
    Q_OBJECT
  private slots:
    // A caption at x 150 whose box is `short_` pixels too narrow, with fields standing
    // against its left or right edge.
    void caption_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("leftTaken");
        QTest::addColumn<bool>("rightTaken");
        QTest::addColumn<int>("short_");
        QTest::addColumn<kit::Fit>("fit");
        const int left = Qt::AlignLeft | Qt::AlignVCenter;
        const int right = Qt::AlignRight | Qt::AlignVCenter;
        const QString text = "Exhaust Speed:";
        QTest::newRow("room on the right")
            << text << left << false << false << 5 << kit::Fit::Widened;
        QTest::newRow("right-aligned takes the left")
            << text << right << false << false << 5 << kit::Fit::Widened;
        QTest::newRow("field on the right")
            << text << left << false << true << 5 << kit::Fit::Widened;
        QTest::newRow("field on the left")
            << text << right << true << false << 5 << kit::Fit::Widened;
        QTest::newRow("boxed in, a pixel short")
            << text << left << true << true << 1 << kit::Fit::Shrunk;
        QTest::newRow("boxed in, far too short") << "Radiate Heat as a function of temperature"
                                                 << left << true << true << 150 << kit::Fit::Elided;
    }

    void caption() {
        QFETCH(QString, text);
        QFETCH(int, align);
        QFETCH(bool, leftTaken);
        QFETCH(bool, rightTaken);
        QFETCH(int, short_);
        QFETCH(kit::Fit, fit);
        Form f;
        const QRect place(150, 10, advance(text) - short_, 20);
        std::vector<kit::Ctl> table{
            kit::label("caption", place.x(), place.y(), place.width(), place.height(), text)
                .aligned(align)
                .tip("Help tag")};
        if (leftTaken)
            table.push_back(kit::field("leftField", place.x() - 60, 10, 60, 22));
        if (rightTaken)
            table.push_back(kit::field("rightField", place.right() + 1, 10, 60, 22));
        kit::build(&f.root, std::span<const kit::Ctl>(table.data(), table.size()));

        QLabel* l = f.label("caption");
        QCOMPARE(kit::fitOf(l), fit);
        QCOMPARE(kit::text(&f.root, "caption"), text);
        const QRect at = l->geometry();
        for (const char* other : {"leftField", "rightField"})
            if (kit::created(&f.root, other))
                QVERIFY(!at.intersects(kit::find<QWidget>(&f.root, other)->geometry()));
        QCOMPARE(at.top(), place.top());
        QCOMPARE(at.height(), place.height());
        const int shown = QFontMetrics(l->font()).horizontalAdvance(l->text());
        QVERIFY2(shown <= at.width(), qPrintable(QString("%1 in %2").arg(shown).arg(at.width())));
        switch (fit) {
            case kit::Fit::Widened:
                QVERIFY(at.contains(place));
                QCOMPARE(l->font().pixelSize(), 12);
                // It grows away from the side its text is aligned to, where that is free.
                if ((align & Qt::AlignRight) && !leftTaken)
                    QCOMPARE(at.right(), place.right());
                else if (!(align & Qt::AlignRight) && !rightTaken)
                    QCOMPARE(at.left(), place.left());
                break;
            case kit::Fit::Shrunk:
                QCOMPARE(at, place);
                QVERIFY(l->font().pixelSize() >= 10 && l->font().pixelSize() < 12);
                QCOMPARE(l->text(), text);
                QCOMPARE(l->toolTip(), QString("Help tag"));
                break;
            case kit::Fit::Elided:
                QCOMPARE(at, place);
                QCOMPARE(l->font().pixelSize(), 12);
                QVERIFY(l->text().endsWith(QChar(0x2026)));
                QVERIFY(text.startsWith(l->text().chopped(1)));
                QCOMPARE(l->toolTip(), text + "\nHelp tag");
                break;
            case kit::Fit::Fits:
                QFAIL("the case's text does not fit as built");
        }
    }

    void anElidedTextWrittenAgainShowsAsWritten() {
        Form f;
        const QString text = "Radiate Heat as a function of temperature";
        kit::build(&f.root,
                   {kit::field("a", 0, 10, 100, 22), kit::label("caption", 100, 10, 60, 20, text),
                    kit::field("b", 160, 10, 100, 22)});
        QCOMPARE(kit::fitOf(f.label("caption")), kit::Fit::Elided);
        kit::setText(&f.root, "caption", "Short");
        QCOMPARE(f.label("caption")->text(), QString("Short"));
        QCOMPARE(kit::text(&f.root, "caption"), QString("Short"));
        QCOMPARE(f.label("caption")->toolTip(), QString());
    }

    // Writing a text from code still reaches every kind of control after a fitted one.
    void writesReachEveryKind() {
        Form f;
        kit::build(&f.root, {kit::popup("rows", 10, 10, 120, 20, "First row\nSecond row"),
                             kit::group("box", 10, 40, 120, 40, "Title")});
        kit::setText(&f.root, "rows", "Second row");
        kit::setText(&f.root, "box", "New title");
        QCOMPARE(kit::text(&f.root, "rows"), QString("Second row"));
        QCOMPARE(kit::text(&f.root, "box"), QString("New title"));
    }

    // A caption inside a group box does not cross its frame; a caption outside one
    // does not grow into it.
    void framesStayWhole() {
        Form f;
        const QString text = "Variable Heat Capacitance";
        kit::build(&f.root, {kit::group("GroupBox1", 10, 5, 120, 60, "Options"),
                             kit::check("inside", 20, 25, 100, 20, text),
                             kit::label("outside", 140, 30, advance(text) - 30, 20, text)
                                 .aligned(Qt::AlignRight | Qt::AlignVCenter)});
        const QRect group = kit::find<QGroupBox>(&f.root, "GroupBox1")->geometry();
        QVERIFY(group.contains(kit::find<QWidget>(&f.root, "inside")->geometry()));
        QVERIFY(!group.intersects(kit::find<QWidget>(&f.root, "outside")->geometry()));
        QCOMPARE(kit::text(&f.root, "inside"), text);
        QCOMPARE(kit::text(&f.root, "outside"), text);
    }

    // A word-wrapped label with more lines than its box grows down into free room.
    void wrappedTextTakesTheRoomBelow() {
        Form f;
        const QString text = "1) One step.\n2) Another step.\n3) A third.\n4) The last step.";
        kit::build(
            &f.root,
            {kit::label("help", 10, 5, 200, 40, text).aligned(Qt::AlignLeft | Qt::AlignTop)});
        QLabel* l = f.label("help");
        QVERIFY(l->wordWrap());
        QCOMPARE(kit::fitOf(l), kit::Fit::Widened);
        QCOMPARE(l->geometry().topLeft(), QPoint(10, 5));
        QVERIFY(l->height() >= 4 * l->fontMetrics().lineSpacing());
    }

    // Controls a window places itself after building them (a placeholder box in the
    // table) are fitted in the box they end up with, once the window is put together.
    void placedByCodeBeforeFitting() {
        Form f;
        const QString text = "Vy - gt";
        {
            kit::FormSession session;
            kit::build(&f.root, {kit::label("numerator", 10, 0, 10, 18, text)});
            f.label("numerator")->setGeometry(10, 20, advance(text) + 10, 18);
            QCOMPARE(f.label("numerator")->text(), text);
        }
        QCOMPARE(kit::fitOf(f.label("numerator")), kit::Fit::Fits);
        QCOMPARE(f.label("numerator")->text(), text);
        QCOMPARE(f.label("numerator")->geometry(), QRect(10, 20, advance(text) + 10, 18));
    }
};

KELVARA_TEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
