// Long texts written while the program runs: a field written from code shows its
// start, whatever was in it and wherever its cursor was; the user's own cursor is
// kept; a one-line label draws a too long text from its start; both show the whole
// text on hover.

#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include "kit/forms.h"
#include "kit/longtext.h"
#include "support/testmain.h"

namespace {

const QString kLong = QStringLiteral("-1.25830573921179");

// The tool tip a hover over the middle of the control shows now.
QString hover(QWidget* w) {
    QToolTip::hideText();
    QHelpEvent e(QEvent::ToolTip, w->rect().center(), w->mapToGlobal(w->rect().center()));
    QApplication::sendEvent(w, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

class TestLongText : public QObject {
    Q_OBJECT
    QWidget* root = nullptr;

  private slots:
    void init() {
        root = new QWidget;
        root->setObjectName("longwin");
        root->resize(400, 200);
        kit::build(
            root,
            {
                kit::field("result", 10, 10, 80, 22).tip("Average"),
                kit::field("reading", 10, 40, 80, 22).readonly(),
                kit::label("value", 100, 10, 60, 20).aligned(Qt::AlignRight | Qt::AlignVCenter),
                kit::label("caption", 100, 40, 60, 20, "Speed:"),
            });
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root));
    }
    void cleanup() { delete root; }

    // How the field got its text and cursor before the write from code, and how the
    // code writes (kit's writers, or the field's own setText); after it, the field
    // shows its first character. "same text" is the lab report's fault: live
    // calculation wrote the average while the user typed, and Calculate wrote the
    // same text again, which moved the cursor to the end without a change.
    void writesFromCodeShowTheStart_data() {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("direct");
        for (bool direct : {false, true}) {
            const char* how = direct ? "setText: " : "kit: ";
            auto row = [&](const char* name) {
                return &QTest::newRow((QByteArray(how) + name).constData());
            };
            *row("empty field") << QString() << false << kLong << direct;
            *row("same text again") << kLong << false << kLong << direct;
            *row("typed, then as long a text")
                << kLong << true << QStringLiteral("-9.99999999999999") << direct;
            *row("typed, then a shorter text") << kLong << true << QStringLiteral("10.5") << direct;
        }
        // The field itself cannot see this one: neither text nor cursor changes.
        QTest::newRow("kit: typed, then the same text") << kLong << true << kLong << false;
    }
    void writesFromCodeShowTheStart() {
        QFETCH(QString, before);
        QFETCH(bool, typed);
        QFETCH(QString, written);
        QFETCH(bool, direct);
        auto* f = kit::find<QLineEdit>(root, "result");
        if (typed) {
            f->clear();
            QTest::keyClicks(f, before);
            QCOMPARE(f->cursorPosition(), before.size());
        } else {
            f->setText(before);
        }
        if (direct)
            f->setText(written);
        else
            kit::setText(root, "result", written);
        QCOMPARE(f->text(), written);
        QCOMPARE(f->cursorPosition(), 0);
        // Drawn from its first character.
        QVERIFY(f->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() < 8);
    }

    // The user's own cursor and selection stay where the user put them.
    void theUsersCursorStays() {
        auto* f = kit::find<QLineEdit>(root, "result");
        f->clear();
        QTest::keyClicks(f, kLong);
        QCOMPARE(f->cursorPosition(), kLong.size());
        QTest::keyClick(f, Qt::Key_Left);
        QCOMPARE(f->cursorPosition(), kLong.size() - 1);
        // A read-only result: the user goes to its end to read it.
        auto* r = kit::find<QLineEdit>(root, "reading");
        kit::setText(root, "reading", kLong);
        QTest::keyClick(r, Qt::Key_End);
        QCOMPARE(r->cursorPosition(), kLong.size());
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(r->width() - 4, r->height() / 2));
        QVERIFY(r->cursorPosition() > 0);
        // A selection made from code (a field taking focus) is kept.
        r->selectAll();
        QCOMPARE(r->selectedText(), kLong);
    }

    void aFieldTooNarrowShowsItsWholeTextOnHover() {
        auto* f = kit::find<kit::Field>(root, "result");
        kit::setText(root, "result", QStringLiteral("10.5"));
        QVERIFY(f->textFits());
        QCOMPARE(hover(f), QStringLiteral("Average"));
        kit::setText(root, "result", kLong);
        QVERIFY(!f->textFits());
        QCOMPARE(hover(f), kLong + QStringLiteral("\nAverage"));
        auto* r = kit::find<kit::Field>(root, "reading");
        kit::setText(root, "reading", kLong);
        QCOMPARE(hover(r), kLong);
    }

    // A right-aligned label too narrow for a written number draws it from its first
    // digit, left-aligned and ended with "…", exactly as a label showing that much
    // would; the label's text itself stays whole.
    void aLabelTooNarrowShowsItsStart() {
        auto* l = kit::find<QLabel>(root, "value");
        kit::setText(root, "value", QStringLiteral("2.5"));
        QVERIFY(kit::textFits(l));
        QCOMPARE(hover(l), QString());
        kit::setText(root, "value", kLong);
        QVERIFY(!kit::textFits(l));
        QCOMPARE(l->text(), kLong);
        QCOMPARE(kit::text(root, "value"), kLong);
        QCOMPARE(hover(l), kLong);

        QLabel same(root);
        same.setGeometry(l->geometry().translated(0, 100));
        same.setFont(l->font());
        same.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        same.setText(l->fontMetrics().elidedText(kLong, Qt::ElideRight, l->contentsRect().width()));
        same.show();
        QVERIFY(same.text().startsWith(QStringLiteral("-1.2")));
        QVERIFY(same.text().endsWith(QChar(0x2026)));
        QCOMPARE(l->grab().toImage(), same.grab().toImage());
    }

    // Texts that fit, and labels drawing their text themselves, are left as they are.
    void whatFitsIsDrawnAsBefore() {
        auto* l = kit::find<QLabel>(root, "caption");
        kit::setText(root, "caption", QStringLiteral("Mass:"));
        QLabel plain(root);
        plain.setGeometry(l->geometry().translated(0, 100));
        plain.setFont(l->font());
        plain.setAlignment(l->alignment());
        plain.setText(QStringLiteral("Mass:"));
        plain.show();
        QCOMPARE(l->grab().toImage(), plain.grab().toImage());

        l->setProperty(kit::kFitsItsOwnText, true);
        kit::setText(root, "caption", kLong);
        plain.setText(kLong);
        QCOMPARE(l->grab().toImage(), plain.grab().toImage());
    }

    void hoverTextIsPlainAndBounded() {
        QCOMPARE(kit::hoverText(kLong, true, QStringLiteral("tip")), QStringLiteral("tip"));
        const QString markup = kit::hoverText(QStringLiteral("<b>bold</b>"), false, {});
        QVERIFY(markup.contains(QStringLiteral("&lt;b&gt;bold&lt;/b&gt;")));
        const QString digits = kit::hoverText(QString(10000, QLatin1Char('9')), false, {});
        QVERIFY(digits.size() < 1100);
        QVERIFY(digits.startsWith(QStringLiteral("999")));
    }
};

KELVARA_TEST_MAIN(TestLongText)
#include "tst_longtext.moc"
