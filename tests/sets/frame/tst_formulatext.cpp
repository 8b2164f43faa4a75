// The numerical form of the formula panel, as the three set windows show it: wrapped
// at its blanks and between ")(", on the lines its CRs make, a run too long for a line
// broken inside, spread over the box's room only when the label cannot hold it, shrunk
// only while it does not fit there either and never below the smallest size, cut with
// "…" only where even that does not hold it, and whole on hover and to whoever reads
// it. A form that fits the label is drawn where it always was.

#include <QApplication>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QStackedWidget>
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
using sets::Runs;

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

// The set's window on screen with its numerical form showing, as after "Show
// Numerical Form", the form written and the window's events handled.
FormulaText* shown(int set, const QString& form) {
    FormulaText* l = label(set);
    kit::Window* w = kit::window(QStringLiteral("mainwindow%1").arg(set));
    w->show();
    kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->setCurrentIndex(1);
    kit::setText(w, QStringLiteral("numericaldiscription"), form);
    QCoreApplication::processEvents();
    return l;
}

// Where the lines are laid out, in the label's font metrics' terms.
QRectF drawnArea(const FormulaText* l) {
    return QRectF(l->drawnPlace().marginsRemoved(l->contentsMargins()));
}

// The box's room: the label's parent, a few pixels in from its edges.
QRect boxRoom(const FormulaText* l) {
    const int e = FormulaText::kRoomMargin;
    return l->parentWidget()->rect().adjusted(e, e, -e, -e);
}

QImage drawn(QWidget* w) {
    QImage img(w->size(), QImage::Format_ARGB32);
    img.fill(Qt::white);
    w->render(&img);
    return img;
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
        QTest::addColumn<int>("runs");
        QTest::newRow("at blanks") << "1.0 kg 2.0 m" << QStringList{"1.0 kg", "2.0 m"} << "1.0 kg"
                                   << int(Breaks::Anywhere) << int(Runs::Whole);
        QTest::newRow("between )(") << "(1.0 kg)(2.0 m/s)" << QStringList{"(1.0 kg)", "(2.0 m/s)"}
                                    << "(2.0 m/s)" << int(Breaks::Anywhere) << int(Runs::Whole);
        QTest::newRow("not inside brackets' blanks")
            << "( 1.e-6C )( 2.e-6C )" << QStringList{"( 1.e-6C )", "( 2.e-6C )"} << "( 2.e-6C )"
            << int(Breaks::Anywhere) << int(Runs::Whole);
        QTest::newRow("CR kept, blanks at the ends dropped")
            << "6.e+0 J/C = (9e9 Nm²/C²)( 2.e+0C )/\r (5.e-1 m)"
            << QStringList{"6.e+0 J/C = (9e9 Nm²/C²)( 2.e+0C )/", "(5.e-1 m)"}
            << "6.e+0 J/C = (9e9 Nm²/C²)( 2.e+0C )/ (5.e-1 m) and more" << int(Breaks::Anywhere)
            << int(Runs::Whole);
        QTest::newRow("CR LF and LF") << "a\r\nb\nc" << QStringList{"a", "b", "c"} << "a b c"
                                      << int(Breaks::Anywhere) << int(Runs::Whole);
        QTest::newRow("empty line between CRs") << "a\r\rb" << QStringList{"a", "", "b"} << "a b"
                                                << int(Breaks::Anywhere) << int(Runs::Whole);
        QTest::newRow("no break: one line too wide")
            << "12345678901234567890" << QStringList{"12345678901234567890"} << "1"
            << int(Breaks::Anywhere) << int(Runs::Whole);
        // As late as the width allows, a quantity is cut in two; the outermost break
        // keeps it whole.
        QTest::newRow("anywhere") << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s)"
                                  << QStringList{"(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0", "m/s)"}
                                  << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0" << int(Breaks::Anywhere)
                                  << int(Runs::Whole);
        QTest::newRow("outermost")
            << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s)"
            << QStringList{"(1.0 kg)(2.0 m/s) +(1.0 kg)", "(-2.0 m/s)"}
            << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0" << int(Breaks::Outermost) << int(Runs::Whole);
        QTest::newRow("outermost inside a function")
            << "cos((3.e+0rads/s)(2.e-1 s + (4.e-1rads))"
            << QStringList{"cos((3.e+0rads/s)", "(2.e-1 s + (4.e-1rads))"}
            << "cos((3.e+0rads/s)(2.e-1 s +" << int(Breaks::Outermost) << int(Runs::Whole);
        // Runs too long for a line break inside them; the others stay whole.
        QTest::newRow("runs that fit stay whole")
            << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s)"
            << QStringList{"(1.0 kg)(2.0 m/s) +(1.0 kg)", "(-2.0 m/s)"}
            << "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0" << int(Breaks::Outermost) << int(Runs::Broken);
        QTest::newRow("a number, as late as it may")
            << "12345678901234567890" << QStringList{"1234567890", "1234567890"} << "1234567890"
            << int(Breaks::Anywhere) << int(Runs::Broken);
        QTest::newRow("a number, before its point where that costs no line")
            << "1234567.891 m" << QStringList{"1234567", ".891 m"} << "12345678"
            << int(Breaks::Anywhere) << int(Runs::Broken);
        QTest::newRow("the number's stretches, then the form goes on")
            << "2655239600000000000000000000000000.00 J = .5(2.0 kg)"
            << QStringList{"26552396000000000000", "00000000000000.00 J =", ".5(2.0 kg)"}
            << "26552396000000000000" << int(Breaks::Anywhere) << int(Runs::Broken);
        QTest::newRow("before an opening bracket, not after it")
            << "1.25 C/m² = ( 123456789012345.C )/(98765432109876.m² )"
            << QStringList{"1.25 C/m² =", "( 123456789012345.C )/", "(98765432109876.m² )"}
            << "( 123456789012345.C )/(9" << int(Breaks::Anywhere) << int(Runs::Broken);
        QTest::newRow("after a bracket where before it costs a line")
            << ".5(5980000000000000000000000.0 kg)"
            << QStringList{".5(", "5980000000000000000000000.0", "kg)"}
            << "5980000000000000000000000.0" << int(Breaks::Anywhere) << int(Runs::Broken);
        QTest::newRow("a unit broken only as a last resort")
            << "123456kilogrammes" << QStringList{"123456", "kilogrammes"} << "123456kilogramm"
            << int(Breaks::Anywhere) << int(Runs::Broken);
    }
    void wrapping() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QFETCH(QString, widthOf);
        QFETCH(int, breaks);
        QFETCH(int, runs);
        QFont f = QApplication::font();
        f.setPixelSize(11);
        const qreal width = QFontMetricsF(f).horizontalAdvance(widthOf);
        QCOMPARE(sets::wrapFormula(text, f, width, Breaks(breaks), Runs(runs)), lines);
    }

    // Real forms of the three sets in each set window's label: where each is drawn
    // (the label, or the box's room where the label cannot hold it), whether cut.
    void realForms_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<bool>("inLabel");
        const struct {
            const char* tag;
            const char* form;
            bool cut;
            bool inLabel;
        } rows[] = {
            {"Coulomb's law", "1.8e+0 N = (9e9 Nm²/C²)( 1.e-6C )(2.e-6C )/\r (1.e-1² m)", false,
             true},
            {"inelastic collision",
             "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s) = (0.0 m/s)(1.0 kg +1.0 kg)", false, true},
            {"acceleration vs. time",
             "1.08e+0 m/s² = -(3.e+0 rads/s)²(2.e+0 m)cos((3.e+0rads/s)(2.e-1 s + (4.e-1rads))",
             false, false},
            {"escape velocity", "1.1e+4 m/s = sqrt 2(6.7e-11 Nm²/Kg²)(6.e+24 kg)(\r/ (6.4e+6 m)",
             false, true},
            {"sum of vectors", "10.0 m/s = sqrt [ (0.5 m/s)²\r + (4.0 m/s)² ]", false, true},
            {"Doppler effect",
             "NAN(000) Hz = sqrt( 1- (-1.23e+5² m/s)/(-1.23e+5² m/s))/( 1- (-1.23e+5 "
             "m/s)/(-1.23e+5 m/s))(-1.23e+5 Hz))",
             false, false},
            {"molecules' speed",
             ". m/s = sqrt(3(9.8 J/mol-k)(6400000. K)/\r(5980000000000000000000000. kg/mol))",
             false, false},
            {"short", "3e8 m/s /2.0m = 1.5", false, true},
            {"Ohm's law, three lines",
             "-123456.8 V = (-123456.8  Ω) (-123456.8 A)\r-123456.8  Ω = (-123456.8 V) / "
             "(-123456.8 A)\r-123456.8 A = (-123456.8 V) / (-123456.8  Ω)",
             false, false},
            {"a number wider than the label",
             "106311111111111110000000000000. m = \r(6400000. Kg)( 5980000000000000000000000. "
             "m/s) / (300. C)(1.2 T)",
             false, false},
            {"the Earth's kinetic energy",
             "2655239600000000000000000000000000.00 J = .5(5980000000000000000000000.0 "
             "kg)(29800.0 m/s2)",
             false, false},
            {"charge density", "1.25 C/m² = ( 123456789012345.C )/(98765432109876.m² )", false,
             true},
            {"more than the box holds",
             "5980000000000000000000000.0 V = (5980000000000000000000000.0  Ω) "
             "(5980000000000000000000000.0 A)\r5980000000000000000000000.0  Ω = "
             "(5980000000000000000000000.0 V) / (5980000000000000000000000.0 A)\r"
             "5980000000000000000000000.0 A = (5980000000000000000000000.0 V) / "
             "(5980000000000000000000000.0  Ω)",
             true, false},
        };
        for (const auto& r : rows)
            QTest::newRow(r.tag) << QString::fromUtf8(r.form) << r.cut << r.inLabel;
    }
    void realForms() {
        QFETCH(QString, form);
        QFETCH(bool, cut);
        QFETCH(bool, inLabel);
        for (int set = 1; set <= 3; ++set) {
            FormulaText* l = shown(set, form);
            // The text is kept as written.
            QCOMPARE(kit::text(l->window(), QStringLiteral("numericaldiscription")), form);

            // In the label's place, or in the box's room (never beyond it), and
            // the label stands where the form is drawn.
            QCOMPARE(l->drawnPlace(), inLabel ? l->place() : boxRoom(l));
            QCOMPARE(l->geometry(), l->drawnPlace());
            QVERIFY(l->parentWidget()->rect().contains(l->geometry()));

            const QFont f = l->fittedFont();
            QVERIFY(f.pixelSize() >= FormulaText::kSmallestPixelSize);
            QVERIFY(f.pixelSize() <= l->font().pixelSize());
            // Only a form that the label holds at its own size stays in it.
            QVERIFY(!inLabel || f.pixelSize() == l->font().pixelSize());
            const QFontMetricsF m(f);
            const QRectF room = drawnArea(l);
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
            // order, broken only at blanks or between ")(", or inside a run that is
            // too long for a line.
            qsizetype at = 0;
            for (const QString& part : parts(form)) {
                const qsizetype first = at;
                QString held;
                while (held.size() < withoutBlanks(part).size() && at < lines.size())
                    held += withoutBlanks(lines[at++]);
                QCOMPARE(held, withoutBlanks(part));
                const QStringList whole =
                    sets::wrapFormula(part, f, room.width(), Breaks::Anywhere, Runs::Whole);
                const bool runTooLong = std::any_of(
                    whole.begin(), whole.end(),
                    [&](const QString& line) { return m.horizontalAdvance(line) > room.width(); });
                for (qsizetype i = first; i + 1 < at; ++i) {
                    const QString a = lines[i], b = lines[i + 1];
                    const bool atBlank = part.contains(QRegularExpression(
                        QRegularExpression::escape(a) + "\\s+" + QRegularExpression::escape(b)));
                    const bool betweenBrackets = a.endsWith(QLatin1Char(')')) &&
                                                 b.startsWith(QLatin1Char('(')) &&
                                                 part.contains(a + b);
                    const bool insideARun = runTooLong && part.contains(a + b);
                    QVERIFY2(atBlank || betweenBrackets || insideARun, qPrintable(a + " | " + b));
                }
            }
            QCOMPARE(at, lines.size());
        }
    }

    // The two forms of a textbook exercise and a long charge density, as the pages
    // write them: drawn whole at the label's own size in every set's label, the
    // result among them.
    void longNumbersDrawWhole() {
        kit::Window* one = kit::window(QStringLiteral("mainwindow1"));
        kit::setText(one, QStringLiteral("field150"), QStringLiteral("5.98e24"));
        kit::setText(one, QStringLiteral("field151"), QStringLiteral("29800"));
        kit::press(one, QStringLiteral("PushButton45"));
        kit::press(one, QStringLiteral("PushButton46"));
        const QString kinetic = kit::text(one, QStringLiteral("numericaldiscription"));
        QVERIFY2(kinetic.startsWith(QLatin1String("26552396")), qPrintable(kinetic));
        const QString result = kinetic.section(QLatin1Char(' '), 0, 0);

        kit::Window* three = kit::window(QStringLiteral("mainwindow3"));
        kit::setText(three, QStringLiteral("charged1"), QStringLiteral("123456789012345"));
        kit::setText(three, QStringLiteral("charged2"), QStringLiteral("98765432109876"));
        kit::press(three, QStringLiteral("PushButton161"));
        kit::press(three, QStringLiteral("formulapush2"));
        const QString density = kit::text(three, QStringLiteral("numericaldiscription"));
        QVERIFY2(density.contains(QLatin1String("123456789012345")), qPrintable(density));

        for (const QString& form : {kinetic, density}) {
            for (int set = 1; set <= 3; ++set) {
                FormulaText* l = shown(set, form);
                QVERIFY2(!l->elided(), qPrintable(form));
                QCOMPARE(l->fittedFont().pixelSize(), l->font().pixelSize());
                QCOMPARE(withoutBlanks(l->lines().join(QString())), withoutBlanks(form));
                QVERIFY(withoutBlanks(l->lines().join(QString())).startsWith(result) ||
                        form == density);
                // No line is left empty while the form goes on.
                for (const QString& line : l->lines())
                    QVERIFY(!line.isEmpty());
            }
        }
    }

    // A form the label holds at its own size is drawn where it always was: as a label
    // of the same size with no box around it draws it, to the pixel.
    void formsThatFitDrawAsBefore() {
        const char* forms[] = {
            "1.8e+0 N = (9e9 Nm²/C²)( 1.e-6C )(2.e-6C )/\r (1.e-1² m)",
            "(1.0 kg)(2.0 m/s) +(1.0 kg)(-2.0 m/s) = (0.0 m/s)(1.0 kg +1.0 kg)",
            "3e8 m/s /2.0m = 1.5",
            "10.0 m/s = sqrt [ (0.5 m/s)²\r + (4.0 m/s)² ]",
        };
        for (int set = 1; set <= 3; ++set) {
            // After a form that took the box's room, so the label has to come back.
            shown(set, QString(400, QLatin1Char('8')));
            for (const char* text : forms) {
                const QString form = QString::fromUtf8(text);
                FormulaText* l = shown(set, form);
                QCOMPARE(l->geometry(), l->place());
                FormulaText alone(form);
                alone.setFont(l->font());
                alone.setAlignment(l->alignment());
                alone.resize(l->place().size());
                QCOMPARE(alone.lines(), l->lines());
                QCOMPARE(drawn(l), drawn(&alone));
            }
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

    // What does not fit the box's room at the smallest size is cut with "…" at the
    // last line that fits when more lines follow; a number that long is broken into
    // lines first.
    void cutAtTheSmallestSize() {
        const QString digits(2000, QLatin1Char('8'));
        FormulaText* l = shown(1, digits);
        QCOMPARE(l->fittedFont().pixelSize(), FormulaText::kSmallestPixelSize);
        QCOMPARE(l->drawnPlace(), boxRoom(l));
        const QFontMetricsF m(l->fittedFont());
        const QStringList lines = l->lines();
        QVERIFY(lines.size() > 3);
        QVERIFY(m.height() + (lines.size() - 1) * m.lineSpacing() <= drawnArea(l).height());
        QVERIFY(m.height() + lines.size() * m.lineSpacing() > drawnArea(l).height());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QVERIFY(m.horizontalAdvance(lines[i]) <= drawnArea(l).width());
            const QString kept = i + 1 < lines.size() ? lines[i] : lines[i].chopped(1);
            QCOMPARE(kept, QString(kept.size(), QLatin1Char('8')));
        }
        QVERIFY(lines.back().endsWith(kEllipsis));
        QCOMPARE(kit::text(l->window(), QStringLiteral("numericaldiscription")), digits);

        const QString many = QStringLiteral("a\rb\rc\rd\re\rf\rg\rh\ri\rj\rk\rl\rm\rn");
        l = shown(1, many);
        const QStringList shownLines = l->lines();
        QVERIFY(shownLines.size() < 14);
        QCOMPARE(shownLines.mid(0, shownLines.size() - 1),
                 many.split('\r').mid(0, shownLines.size() - 1));
        QCOMPARE(shownLines.back(), many.split('\r')[shownLines.size() - 1] + kEllipsis);
        QCOMPARE(hover(l), QString(many).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    }

    // The order: a number broken inside where the label then holds the form; the
    // box's room before a smaller size; a smaller size there before a cut.
    void breakThenRoomThenShrink() {
        FormulaText* l = shown(2, QStringLiteral("1234567890123456789012345678901234567890"));
        QCOMPARE(l->drawnPlace(), l->place());
        QCOMPARE(l->fittedFont().pixelSize(), l->font().pixelSize());
        QVERIFY(l->lines().size() > 1);

        // Five lines at the label's size: more than the label holds, not the box.
        l = shown(2, QStringLiteral("a\rb\rc\rd\re"));
        QCOMPARE(l->drawnPlace(), boxRoom(l));
        QCOMPARE(l->geometry(), boxRoom(l));
        QCOMPARE(l->fittedFont().pixelSize(), l->font().pixelSize());
        QCOMPARE(l->lines(), QStringList({"a", "b", "c", "d", "e"}));
        QVERIFY(!l->elided());
        QCOMPARE(hover(l), QString());

        // More lines than the box holds at the label's size, not at the smallest.
        l = shown(2, QStringLiteral("a\rb\rc\rd\re\rf\rg\rh"));
        QCOMPARE(l->drawnPlace(), boxRoom(l));
        QVERIFY(l->fittedFont().pixelSize() < l->font().pixelSize());
        QVERIFY(!l->elided());
        QCOMPARE(hover(l), QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh"));

        // Back in the label's place with a short form, drawn at its own size.
        l = shown(2, QStringLiteral("d = 4 * 2\r= 8"));
        QCOMPARE(l->geometry(), l->place());
        QCOMPARE(l->lines(), QStringList({"d = 4 * 2", "= 8"}));
    }

    // A label placed by its geometry alone, given texts as QLabel takes them, keeps
    // that place as its own: it spreads over the box and comes back.
    void placedByGeometryComesBack() {
        QWidget box;
        box.resize(190, 100);
        auto* l = new FormulaText(QString(), &box);
        l->setFont(kit::formFont(11));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(4, 34, 174, 49);
        box.show();
        l->setText(QStringLiteral("a\nb\nc\nd\ne"));
        QCoreApplication::processEvents();
        QCOMPARE(l->geometry(), box.rect().adjusted(3, 3, -3, -3));
        l->setText(QStringLiteral("short"));
        QCoreApplication::processEvents();
        QCOMPARE(l->geometry(), QRect(4, 34, 174, 49));
        QCOMPARE(l->place(), QRect(4, 34, 174, 49));
    }

    // A text written while the box is hidden takes its place when the box shows.
    void placeTakenWhenShown() {
        FormulaText* l = shown(3, QStringLiteral("short"));
        QWidget* w = l->window();
        auto* pages = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"));
        pages->setCurrentIndex(0);
        kit::setText(w, QStringLiteral("numericaldiscription"), QStringLiteral("a\rb\rc\rd\re"));
        QCoreApplication::processEvents();
        pages->setCurrentIndex(1);
        QCOMPARE(l->geometry(), boxRoom(l));
        pages->setCurrentIndex(0);
        kit::setText(w, QStringLiteral("numericaldiscription"), QStringLiteral("short"));
        pages->setCurrentIndex(1);
        QCOMPARE(l->geometry(), l->place());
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
