// The numerical form of the formula panel, as the three set windows show it: wrapped
// at its blanks and between ")(", on the lines its CRs make, shrunk only while the
// wrapped form does not fit and never below the smallest size, cut with "…" only
// where even that does not hold it, and whole on hover and to whoever reads it.

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolTip>

#include <algorithm>

#include "kit/forms.h"
#include "kit/window.h"
#include "sets/frame/formulatext.h"
#include "support/appfixture.h"
#include "support/testmain.h"

using sets::Breaks;
using sets::FormulaText;

namespace {

const QChar kEllipsis(0x2026);

QString withoutBlanks(QString s) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return s.remove(blanks);
}

QStringList parts(const QString& form) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    return form.split(breaks);
}

FormulaText* label(int set) {
    kit::Window* w = kit::window(QStringLiteral("mainwindow%1").arg(set));
    return kit::find<FormulaText>(w, QStringLiteral("numericaldiscription"));
}

// The tool tip a hover over the label shows ("" for none: the label leaves the
// event to go on).
QString hover(FormulaText* l) {
    QHelpEvent e(QEvent::ToolTip, l->rect().center(), l->mapToGlobal(l->rect().center()));
    QApplication::sendEvent(l, &e);
    return e.isAccepted() ? QToolTip::text() : QString();
}

}  // namespace

class TestFormulaText : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { kelvaratest::startApp(); }
    void cleanupTestCase() { kelvaratest::stopApp(); }

    // The wrapping rule alone, at a width made from the lines expected.
    void wrapping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("widthOf");  // the widest text a line may hold
        QTest::addColumn<int>("breaks");
        QTest::newRow("at blanks") << "1.0 kg 2.0 m" << QStringList{"1.0 kg", "2.0 m"} << "1.0 kg"
                                   << int(Breaks::Anywhere);
        QTest::newRow("between )(") << "(1.0 kg)(2.0 m/s)" << QStringList{"(1.0 kg)", "(2.0 m/s)"}
                                    << "(2.0 m/s)" << int(Breaks::Anywhere);
        QTest::newRow("not inside brackets' blanks")
            << "( 1.e-6C )( 2.e-6C )" << QStringList{"( 1.e-6C )", "( 2.e-6C )"} << "( 2.e-6C )"
            << int(Breaks::Anywhere);
        QTest::newRow("CR kept, blanks at the ends dropped")
            << "6.e+0 J/C = (9e9 Nm²/C²)( 2.e+0C )/\r (5.e-1 m)"
            << QStringList{"6.e+0 J/C = (9e9 Nm²/C²)( 2.e+0C )/", "(5.e-1 m)"}
            << "6.e+0 J/C = (9e9 Nm²/C²)( 2.e+0C )/ (5.e-1 m) and more" << int(Breaks::Anywhere);
        QTest::newRow("CR LF and LF")
            << "a\r\nb\nc" << QStringList{"a", "b", "c"} << "a b c" << int(Breaks::Anywhere);
        QTest::newRow("empty line between CRs")
            << "a\r\rb" << QStringList{"a", "", "b"} << "a b" << int(Breaks::Anywhere);
        QTest::newRow("no break: one line too wide")
            << "12345678901234567890" << QStringList{"12345678901234567890"} << "1"
            << int(Breaks::Anywhere);
        // As late as the width allows, a quantity is cut in two; the outermost break
        // keeps it whole.
        QTest::newRow("anywhere") << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s)"
                                  << QStringList{"(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0", "m/s)"}
                                  << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0" << int(Breaks::Anywhere);
        QTest::newRow("outermost") << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s)"
                                   << QStringList{"(1.0 kg)(2.0 m/s) +(1.0 kg)", "(-2.0 m/s)"}
                                   << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0" << int(Breaks::Outermost);
        QTest::newRow("outermost inside a function")
            << "cos((3.e+0rads/s)(2.e-1 s + (4.e-1rads))"
            << QStringList{"cos((3.e+0rads/s)", "(2.e-1 s + (4.e-1rads))"}
            << "cos((3.e+0rads/s)(2.e-1 s +" << int(Breaks::Outermost);
    }
    void wrapping() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QString, widthOf);
        QFETCH(int, breaks);
        QFont f = QApplication::font();
        f.setPixelSize(11);
        const qreal width = QFontMetricsF(f).horizontalAdvance(widthOf);
        QCOMPARE(sets::wrapFormula(text, f, width, Breaks(breaks)), lines);
    }

    // Real forms of the three sets in each set window's label.
    void realForms_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("cut");
        const struct {
            const char* tag;
            const char* form;
            bool cut;
        } rows[] = {
            {"Coulomb's law", "1.8e+0 N = (9e9 Nm²/C²)( 1.e-6C )(2.e-6C )/\r (1.e-1² m)", false},
            {"inelastic collision",
             "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s) = (0.0 m/s)(1.0 kg +1.0 kg)", false},
            {"acceleration vs. time",
             "1.08e+0 m/s² = -(3.e+0 rads/s)²(2.e+0 m)cos((3.e+0rads/s)(2.e-1 s + (4.e-1rads))",
             false},
            {"escape velocity", "1.1e+4 m/s = sqrt 2(6.7e-11 Nm²/Kg²)(6.e+24 kg)(\r/ (6.4e+6 m)",
             false},
            {"sum of vectors", "10.0 m/s = sqrt [ (0.5 m/s)²\r + (4.0 m/s)² ]", false},
            {"Doppler effect",
             "NAN(000) Hz = sqrt( 1- (-1.23e+5² m/s)/(-1.23e+5² m/s))/( 1- (-1.23e+5 "
             "m/s)/(-1.23e+5 m/s))(-1.23e+5 Hz))",
             false},
            {"molecules' speed",
             ". m/s = sqrt(3(9.8 J/mol-k)(6400000. K)/\r(5980000000000000000000000. kg/mol))",
             false},
            {"short", "3e8 m/s /2.0m = 1.5", false},
            {"Ohm's law, three lines",
             "-123456.8 V = (-123456.8  Ω) (-123456.8 A)\r-123456.8  Ω = (-123456.8 V) / "
             "(-123456.8 A)\r-123456.8 A = (-123456.8 V) / (-123456.8  Ω)",
             true},
            {"a number wider than the label",
             "106311111111111110000000000000. m = \r(6400000. Kg)( 5980000000000000000000000. "
             "m/s) / (300. C)(1.2 T)",
             true},
        };
        for (const auto& r : rows)
            QTest::newRow(r.tag) << QString::fromUtf8(r.form) << r.cut;
    }
    void realForms() {
        QFETCH(QString, form);
        QFETCH(bool, cut);
        for (int set = 1; set <= 3; ++set) {
            FormulaText* l = label(set);
            kit::setText(l->window(), QStringLiteral("numericaldiscription"), form);
            // The text is kept as written.
            QCOMPARE(kit::text(l->window(), QStringLiteral("numericaldiscription")), form);

            const QFont f = l->fittedFont();
            QVERIFY(f.pixelSize() >= FormulaText::kSmallestPixelSize);
            QVERIFY(f.pixelSize() <= l->font().pixelSize());
            const QFontMetricsF m(f);
            const QRectF room(l->contentsRect());
            const QStringList lines = l->lines();
            for (const QString& line : lines)
                QVERIFY2(m.horizontalAdvance(line) <= room.width(), qPrintable(line));
            QVERIFY(m.height() + (lines.size() - 1) * m.lineSpacing() <= room.height());
            QCOMPARE(l->elided(), cut);

            // Whole or cut, a hover shows the whole form, one line per CR part.
            const bool shrunk = f.pixelSize() < l->font().pixelSize();
            QCOMPARE(hover(l), cut || shrunk ? parts(form).join(QLatin1Char('\n')) : QString());
            if (cut) {
                QVERIFY(std::any_of(lines.begin(), lines.end(),
                                    [](const QString& s) { return s.endsWith(kEllipsis); }));
                QCOMPARE(f.pixelSize(), FormulaText::kSmallestPixelSize);
                continue;
            }
            // Each CR part starts a line of its own, and its lines hold all of it in
            // order, broken only at blanks or between ")(".
            qsizetype at = 0;
            for (const QString& part : parts(form)) {
                const qsizetype first = at;
                QString held;
                while (held.size() < withoutBlanks(part).size() && at < lines.size())
                    held += withoutBlanks(lines[at++]);
                QCOMPARE(held, withoutBlanks(part));
                for (qsizetype i = first; i + 1 < at; ++i) {
                    const QString a = lines[i], b = lines[i + 1];
                    const bool atBlank = part.contains(QRegularExpression(
                        QRegularExpression::escape(a) + "\\s+" + QRegularExpression::escape(b)));
                    const bool betweenBrackets = a.endsWith(QLatin1Char(')')) &&
                                                 b.startsWith(QLatin1Char('(')) &&
                                                 part.contains(a + b);
                    QVERIFY2(atBlank || betweenBrackets, qPrintable(a + " | " + b));
                }
            }
            QCOMPARE(at, lines.size());
        }
    }

    // Long forms that fit the label once wrapped keep the label's own size.
    void namedFormsStayLarge() {
        const char* forms[] = {
            "1.8e+0 N = (9e9 Nm²/C²)( 1.e-6C )(2.e-6C )/\r (1.e-1² m)",
            "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s) = (0.0 m/s)(1.0 kg +1.0 kg)",
            "1.1e+4 m/s = sqrt 2(6.7e-11 Nm²/Kg²)(6.e+24 kg)(\r/ (6.4e+6 m)",
        };
        FormulaText* l = label(3);
        for (const char* form : forms) {
            kit::setText(l->window(), QStringLiteral("numericaldiscription"),
                         QString::fromUtf8(form));
            QCOMPARE(l->fittedFont().pixelSize(), l->font().pixelSize());
        }
        // A quantity in brackets stays on one line where the label has room for it.
        kit::setText(l->window(), QStringLiteral("numericaldiscription"),
                     QString::fromUtf8(forms[1]));
        QCOMPARE(l->lines(), QStringList({"(1.0 kg)(2.0 m/s) +(1.0 kg)", "(-2.0 m/s) = (0.0 m/s)",
                                          "(1.0 kg +1.0 kg)"}));
    }

    // What does not fit at the smallest size is cut with "…" at each too wide line
    // and at the last line that fits when more lines follow.
    void cutAtTheSmallestSize() {
        FormulaText* l = label(1);
        const QString digits(2000, QLatin1Char('8'));
        kit::setText(l->window(), QStringLiteral("numericaldiscription"), digits);
        QCOMPARE(l->fittedFont().pixelSize(), FormulaText::kSmallestPixelSize);
        QCOMPARE(l->lines().size(), 1);
        QVERIFY(l->lines().front().endsWith(kEllipsis));
        QVERIFY(l->lines().front().startsWith(QLatin1String("8888")));
        QCOMPARE(kit::text(l->window(), QStringLiteral("numericaldiscription")), digits);

        const QString many = QStringLiteral("a\rb\rc\rd\re\rf\rg");
        kit::setText(l->window(), QStringLiteral("numericaldiscription"), many);
        const QStringList lines = l->lines();
        QVERIFY(lines.size() < 7);
        QCOMPARE(lines.mid(0, lines.size() - 1), many.split('\r').mid(0, lines.size() - 1));
        QCOMPARE(lines.back(), many.split('\r')[lines.size() - 1] + kEllipsis);
        QCOMPARE(hover(l), QStringLiteral("a\nb\nc\nd\ne\nf\ng"));
    }

    // The form is drawn as laid out: wrapped lines at a readable size, not one line
    // shrunk to fit the width.
    void drawnInkIsReadable() {
        FormulaText* l = label(2);
        kit::setText(l->window(), QStringLiteral("numericaldiscription"),
                     QStringLiteral("(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s) = (0.0 m/s)(1.0 kg "
                                    "+1.0 kg)"));
        QImage img(l->size(), QImage::Format_ARGB32);
        img.fill(Qt::white);
        l->render(&img);
        // Bands of rows with ink: a form drawn too small to read leaves none 9 px high.
        QList<int> bands;
        int run = 0;
        for (int y = 0; y < img.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < img.width() && !ink; ++x)
                ink = qGray(img.pixel(x, y)) < 160;
            if (ink) {
                ++run;
            } else if (run > 0) {
                bands << run;
                run = 0;
            }
        }
        if (run > 0)
            bands << run;
        QVERIFY2(!bands.isEmpty(), "nothing drawn");
        QVERIFY(*std::max_element(bands.begin(), bands.end()) >= 9);
    }
};

KELVARA_TEST_MAIN(TestFormulaText)
#include "tst_formulatext.moc"
