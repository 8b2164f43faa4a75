// Long texts written while the program runs: a field written from code shows its
// start, whatever was in it and wherever its cursor was; the user's own cursor is
// kept; an edit in a field written from code (a key, an input method, its context
// menu, the menu bar's Edit rows) acts from the text's end; a field without focus, or
// with a text written from code that the user has not acted on, ends each side where
// its text is cut with "…"; a one-line label draws a too long text from its start;
// both show the whole text on hover.

#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <memory>

#include "kit/forms.h"
#include "kit/longtext.h"
#include "kit/menus.h"
#include "support/menuclick.h"
#include "support/testmain.h"

namespace {

const QString kLong = QStringLiteral("-1.25830573921179");
// The kinetic energy of the Earth in its orbit, in joules.
const QString kEarth = QStringLiteral("2655239600000000000000000000000000.0");
const QChar kEllipsis(0x2026);

// The looks the forms give fields.
enum Look { Editable, ReadOnly, Disabled, RightAligned, Frameless, OwnColours, Bold };

void giveLook(QLineEdit* f, int look) {
    f->setReadOnly(look == ReadOnly);
    f->setEnabled(look != Disabled);
    f->setAlignment(look == RightAligned ? Qt::AlignRight | Qt::AlignVCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
    f->setFrame(look != Frameless);
    if (look == OwnColours) {
        QPalette pal = f->palette();
        pal.setColor(QPalette::Base, QColor(255, 255, 160));
        pal.setColor(QPalette::Text, QColor(160, 0, 0));
        f->setPalette(pal);
    }
    if (look == Bold) {
        QFont font = f->font();
        font.setBold(true);
        f->setFont(font);
    }
}

void addLooks() {
    QTest::addColumn<int>("look");
    QTest::newRow("editable") << int(Editable);
    QTest::newRow("read-only") << int(ReadOnly);
    QTest::newRow("disabled") << int(Disabled);
    QTest::newRow("right-aligned") << int(RightAligned);
    QTest::newRow("frameless") << int(Frameless);
    QTest::newRow("own colours") << int(OwnColours);
    QTest::newRow("bold") << int(Bold);
}

// A plain QLineEdit beside `like`, of its size and look, holding `text` from its
// first character.
QLineEdit* plainTwin(QWidget* like, int look, const QString& text) {
    auto* twin = new QLineEdit(like->parentWidget());
    twin->setGeometry(like->geometry().translated(0, 40));
    giveLook(twin, look);
    twin->setText(text);
    twin->setCursorPosition(0);
    twin->show();
    return twin;
}

// A plain QLineEdit beside `like`, of its size and look, given `text` by setText (its
// cursor at the end).
QLineEdit* setTextTwin(QWidget* like, int look, const QString& text) {
    auto* twin = new QLineEdit(like->parentWidget());
    twin->setGeometry(like->geometry().translated(0, 40));
    giveLook(twin, look);
    twin->setText(text);
    twin->show();
    return twin;
}

// A field of `look` in `parent`, shown, holding `text` written from code.
kit::Field* writtenField(QWidget* parent, int look, const QString& text, int width = 80) {
    auto* f = new kit::Field(QString(), parent);
    f->setGeometry(200, 100, width, 22);
    giveLook(f, look);
    f->show();
    kit::writeField(f, text);
    return f;
}

// Makes `window` active, with a cursor that does not blink: then the cursor is in
// every picture of a field with the focus. False where the window cannot be active.
// A window counts as active while a pop-up of its own has the focus, also one hidden
// since (the bar's menus are windows of their own): the wait is for the window itself.
bool activeWithSteadyCursor(QWidget* window) {
    QApplication::setCursorFlashTime(0);
    return kelvaratest::activate(window);
}

// The whole characters of `text` that fit before "…" in the field's text room, and
// "…": what a field showing the start of `text` draws.
QString cutWithCue(const QLineEdit* f, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(f);
    option.lineWidth = f->hasFrame() ? f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const int room =
        f->style()->subElementRect(QStyle::SE_LineEditContents, &option, f).width() - 4;
    const QFontMetricsF m(f->font());
    QString shown;
    for (int n = text.size(); n >= 0; --n) {
        shown = text.left(n) + kEllipsis;
        if (qRound(m.horizontalAdvance(shown)) + 1 <= room)
            break;
    }
    return shown;
}

QImage picture(QWidget* w) {
    return w->grab().toImage();
}

// The last third of a picture, where a cut text's end is drawn (and no cursor at the
// text's start).
QImage endOf(const QImage& image) {
    const int from = image.width() * 2 / 3;
    return image.copy(from, 0, image.width() - from, image.height());
}

// Which pixel columns of two pictures of one size differ.
QList<int> differingColumns(const QImage& a, const QImage& b) {
    QList<int> columns;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                columns << x;
                break;
            }
    return columns;
}

// A window carrying a menu bar with the program's Edit menu, bound as the program
// binds it; the bar is emptied again when it goes.
struct WindowWithEditMenu {
    QMainWindow window;
    WindowWithEditMenu() {
        auto* bar = kit::MenuBar::instance();
        bar->addMenu("UntitledMenu2", "Edit");
        bar->addItem("UntitledMenu2", "EditUndo", "Undo", "Cmd+Z");
        bar->addItem("UntitledMenu2", "UntitledMenu3", "-");
        bar->addItem("UntitledMenu2", "EditCut", "Cut", "Cmd+X");
        bar->addItem("UntitledMenu2", "EditCopy", "Copy", "Cmd+C");
        bar->addItem("UntitledMenu2", "EditPaste", "Paste", "Cmd+V");
        bar->addItem("UntitledMenu2", "EditClear", "Clear");
        kit::bindStandardFrameworkItems();
        bar->attach(&window);
        window.setCentralWidget(new QWidget);
        window.resize(400, 200);
        window.show();
    }
    ~WindowWithEditMenu() { kit::MenuBar::instance()->clear(); }
};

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

    // A field without focus whose text is cut at its end draws the whole characters
    // that fit and "…" over its background, exactly as a plain field holding only
    // those would, where a plain field shows part of the next digit; its text stays
    // whole for handlers, copy and hover.
    void aCutFieldEndsInACue_data() { addLooks(); }
    void aCutFieldEndsInACue() {
        QFETCH(int, look);
        auto* f = writtenField(root, look, kEarth);
        QCOMPARE(f->text(), kEarth);
        QCOMPARE(f->cursorPosition(), 0);

        const QString shown = cutWithCue(f, kEarth);
        QVERIFY2(shown.size() > 3 && shown.startsWith(QStringLiteral("265")), qPrintable(shown));
        QVERIFY(picture(f) != picture(plainTwin(f, look, kEarth)));
        // Left-aligned: the shown part is what fits, drawn from the field's start.
        QCOMPARE(picture(f), picture(plainTwin(f, look == RightAligned ? Editable : look, shown)));

        QCOMPARE(f->text(), kEarth);
        QCOMPARE(f->displayText(), kEarth);
        f->selectAll();
        QCOMPARE(f->selectedText(), kEarth);
        f->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), kEarth);
        QCOMPARE(hover(f), kEarth);
    }

    // A text that fits, and an empty field, draw as a plain field does.
    void aFittingTextIsDrawnAsBefore_data() { addLooks(); }
    void aFittingTextIsDrawnAsBefore() {
        QFETCH(int, look);
        auto* f = new kit::Field(QString(), root);
        f->setGeometry(200, 100, 80, 22);
        giveLook(f, look);
        f->show();
        for (const QString& text : {QStringLiteral("9.8"), QString(), QStringLiteral("12345678")}) {
            kit::writeField(f, text);
            QVERIFY(f->textFits());
            QCOMPARE(picture(f), picture(plainTwin(f, look, text)));
        }
    }

    // A value written from code keeps its cue while the field has the focus (the
    // calculator's display keeps it while its keys are clicked), its cursor at its
    // start. Once the user types, moves the cursor, selects or clicks there, or a
    // selection is made, the field is drawn as a plain field with the focus (its
    // view follows the cursor), until the next write from code.
    void theUsersActTakesTheCue_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("act");
        for (bool readOnly : {false, true}) {
            QStringList acts = {"move", "select", "click", "tab in", "select from code"};
            if (!readOnly)
                acts.prepend("type");
            for (const QString& act : acts)
                QTest::newRow(qPrintable((readOnly ? "read-only, " : "editable, ") + act))
                    << readOnly << act;
        }
    }
    void theUsersActTakesTheCue() {
        QFETCH(bool, readOnly);
        QFETCH(QString, act);
        const int how = readOnly ? ReadOnly : Editable;
        QVERIFY(activeWithSteadyCursor(root));
        auto* f = writtenField(root, how, kEarth);
        // What a plain field with the focus shows holding the cut text and "…".
        QLineEdit* cutTwin = plainTwin(f, how, cutWithCue(f, kEarth));
        cutTwin->setFocus();
        QVERIFY(cutTwin->hasFocus());
        const QImage cued = picture(cutTwin);
        QLineEdit* twin = plainTwin(f, how, kEarth);

        auto actOn = [&act](QLineEdit* e) {
            if (act == "tab in") {
                e->clearFocus();
                e->setFocus(Qt::TabFocusReason);
                return;
            }
            e->setFocus();
            if (act == "type")
                QTest::keyClick(e, Qt::Key_5);
            else if (act == "move")
                QTest::keyClick(e, Qt::Key_Left);
            else if (act == "select")
                QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
            else if (act == "click")
                QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() / 3, e->height() / 2));
            else if (act == "select from code")
                e->selectAll();
        };
        // Keys act on a written text from its end, where a plain field has its cursor
        // after setText.
        if (act == "type" || act == "move" || act == "select")
            twin->end(false);
        actOn(twin);
        QVERIFY(twin->hasFocus());
        const QImage plain = picture(twin);

        // The focus given from code is no act of the user's.
        f->setFocus();
        QVERIFY(f->hasFocus());
        QCOMPARE(picture(f), cued);
        actOn(f);
        QVERIFY(f->hasFocus());
        const QImage editing = picture(f);
        QCOMPARE(editing, plain);
        QVERIFY(endOf(editing) != endOf(cued));

        kit::writeField(f, kEarth);
        QVERIFY(f->hasFocus());
        QCOMPARE(picture(f), cued);
    }

    // A key pressed in a field showing a text written from code acts as in a plain
    // field given that text by setText, its cursor at the end: typed digits go after
    // the last one, Backspace takes it, moves start from the end, and the field is
    // drawn as that plain field then is. A key that changes nothing there leaves the
    // start and its cue in view.
    void keysActFromTheEnd_data() {
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("acts");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("digit") << false << int(Qt::Key_7) << none << true;
        QTest::newRow("backspace") << false << int(Qt::Key_Backspace) << none << true;
        QTest::newRow("paste") << false << int(Qt::Key_V) << ctrl << true;
        QTest::newRow("left") << false << int(Qt::Key_Left) << none << true;
        QTest::newRow("home") << false << int(Qt::Key_Home) << none << true;
        QTest::newRow("select left") << false << int(Qt::Key_Left) << shift << true;
        // Where the cursor is put already: the end comes into view.
        QTest::newRow("right") << false << int(Qt::Key_Right) << none << true;
        QTest::newRow("end") << false << int(Qt::Key_End) << none << true;
        QTest::newRow("read-only, left") << true << int(Qt::Key_Left) << none << true;
        QTest::newRow("read-only, end") << true << int(Qt::Key_End) << none << true;

        QTest::newRow("delete at the end") << false << int(Qt::Key_Delete) << none << false;
        QTest::newRow("escape") << false << int(Qt::Key_Escape) << none << false;
        QTest::newRow("return") << false << int(Qt::Key_Return) << none << false;
        QTest::newRow("shift alone") << false << int(Qt::Key_Shift) << shift << false;
        // From the end toward it, which selects nothing.
        QTest::newRow("select to the end") << false << int(Qt::Key_End) << shift << false;
        QTest::newRow("select right") << false << int(Qt::Key_Right) << shift << false;
        QTest::newRow("select a word right")
            << false << int(Qt::Key_Right) << (ctrl | shift) << false;
        QTest::newRow("copy, nothing selected") << false << int(Qt::Key_C) << ctrl << false;
        QTest::newRow("undo, nothing done") << false << int(Qt::Key_Z) << ctrl << false;
        QTest::newRow("read-only, digit") << true << int(Qt::Key_7) << none << false;
        QTest::newRow("read-only, backspace") << true << int(Qt::Key_Backspace) << none << false;
    }
    void keysActFromTheEnd() {
        QFETCH(bool, readOnly);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, acts);
        const int how = readOnly ? ReadOnly : Editable;
        QVERIFY(activeWithSteadyCursor(root));
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        auto* f = writtenField(root, how, kEarth);

        // First drawn after the key, as the field's view last showed its start.
        QLineEdit* twin = setTextTwin(f, how, kEarth);
        twin->setFocus();
        QTest::keyClick(twin, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const QImage plain = picture(twin);
        // Taken before the focus leaves, which ends a plain field's selection.
        const QString text = twin->text();
        const int cursor = twin->cursorPosition();
        const QString selected = twin->selectedText();

        f->setFocus();
        const QImage cued = picture(f);
        QTest::keyClick(f, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (acts) {
            QCOMPARE(f->text(), text);
            QCOMPARE(f->cursorPosition(), cursor);
            QCOMPARE(f->selectedText(), selected);
            QCOMPARE(picture(f), plain);
        } else {
            QCOMPARE(f->text(), kEarth);
            QCOMPARE(f->cursorPosition(), 0);
            QCOMPARE(picture(f), cued);
        }
    }

    // Every edit the user makes into a field showing a text written from code, before
    // placing its cursor there, acts as on a plain field given that text by setText:
    // text, cursor and selection end as that field's, and an input method is told of
    // the cursor as that field tells it. The context menu is opened by its event and
    // its row chosen in it, so the menu hides before the row runs, as it does for a
    // user; so is the menu bar's Edit menu, from its title.
    void everyEditActsAsOnAFieldWhoseTextWasSet_data() {
        QTest::addColumn<QStringList>("acts");
        QTest::newRow("select to the end, digit") << QStringList{"shift+end", "1"};
        QTest::newRow("select right, digit") << QStringList{"shift+right", "1"};
        QTest::newRow("select a word right, digit") << QStringList{"ctrl+shift+right", "1"};
        QTest::newRow("input method commits") << QStringList{"commit 7"};
        QTest::newRow("input method asks, replaces the character before the cursor")
            << QStringList{"ask", "replace 7"};
        QTest::newRow("input method composes, then commits")
            << QStringList{"compose 7", "commit 7"};
        QTest::newRow("right click, Paste clicked")
            << QStringList{"right click", "menu", "click Paste"};
        QTest::newRow("menu key, Paste by its key") << QStringList{"menu key", "key P"};
        QTest::newRow("right click, menu closed, digit")
            << QStringList{"right click", "menu", "escape", "1"};
        QTest::newRow("bar Edit, Paste clicked") << QStringList{"bar Paste"};
        // With nothing selected Clear is off: the digit after it still goes at the end.
        QTest::newRow("bar Edit, Clear clicked, digit") << QStringList{"bar Clear", "1"};
        QTest::newRow("bar Edit, Paste clicked, Undo clicked, digit")
            << QStringList{"bar Paste", "bar Undo", "1"};
        // Off with nothing done and nothing selected.
        QTest::newRow("bar Edit, Undo, Cut and Copy clicked, digit")
            << QStringList{"bar Undo", "bar Cut", "bar Copy", "1"};
        QTest::newRow("select left, bar Edit, Cut clicked") << QStringList{"shift+left", "bar Cut"};
        QTest::newRow("select left, bar Edit, Copy clicked, digit")
            << QStringList{"shift+left", "bar Copy", "1"};
        // Clear removes the selection and nothing else.
        QTest::newRow("select left twice, bar Edit, Clear clicked, digit")
            << QStringList{"shift+left", "shift+left", "bar Clear", "1"};
    }
    void everyEditActsAsOnAFieldWhoseTextWasSet() {
        QFETCH(QStringList, acts);
        // The menu bar's rows act in a window that carries the bar.
        std::unique_ptr<WindowWithEditMenu> withBar;
        QWidget* parent = root;
        if (std::any_of(acts.cbegin(), acts.cend(),
                        [](const QString& act) { return act.startsWith("bar "); })) {
            withBar = std::make_unique<WindowWithEditMenu>();
            parent = withBar->window.centralWidget();
        }
        QWidget* window = parent->window();
        QVERIFY(activeWithSteadyCursor(window));
        auto* f = writtenField(parent, Editable, kEarth);
        QLineEdit* twin = setTextTwin(f, Editable, kEarth);
        const QPoint at(f->width() / 3, f->height() / 2);

        // What each act did, what an input method was told, and what the clipboard
        // holds.
        auto actOn = [&](QLineEdit* e) {
            QStringList told;
            QGuiApplication::clipboard()->setText(QStringLiteral("42"));
            e->setFocus();
            if (QGuiApplication::focusObject() != e)
                return QStringList{"no focus"};
            for (const QString& act : acts) {
                const QString text = act.section(QLatin1Char(' '), 1);
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (act == "1") {
                    QTest::keyClick(e, Qt::Key_1);
                } else if (act == "shift+end") {
                    QTest::keyClick(e, Qt::Key_End, Qt::ShiftModifier);
                } else if (act == "shift+right") {
                    QTest::keyClick(e, Qt::Key_Right, Qt::ShiftModifier);
                } else if (act == "shift+left") {
                    QTest::keyClick(e, Qt::Key_Left, Qt::ShiftModifier);
                } else if (act == "ctrl+shift+right") {
                    QTest::keyClick(e, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
                } else if (act.startsWith("commit") || act.startsWith("replace")) {
                    QInputMethodEvent commit;
                    if (act.startsWith("replace"))
                        commit.setCommitString(text, -1, 1);
                    else
                        commit.setCommitString(text);
                    QApplication::sendEvent(e, &commit);
                } else if (act.startsWith("compose")) {
                    QInputMethodEvent compose(
                        text, {{QInputMethodEvent::Cursor, int(text.size()), 1, QVariant()}});
                    QApplication::sendEvent(e, &compose);
                } else if (act == "ask") {
                    const QList<Qt::InputMethodQuery> asked = {
                        Qt::ImCursorPosition,   Qt::ImAnchorPosition,  Qt::ImSurroundingText,
                        Qt::ImTextBeforeCursor, Qt::ImTextAfterCursor, Qt::ImCurrentSelection};
                    Qt::InputMethodQueries queries;
                    for (Qt::InputMethodQuery q : asked)
                        queries |= q;
                    QInputMethodQueryEvent query(queries);
                    QApplication::sendEvent(e, &query);
                    for (Qt::InputMethodQuery q : asked)
                        told << query.value(q).toString();
                    // As platforms that call the focus object's query ask.
                    told << QInputMethod::queryFocusObject(Qt::ImCursorPosition, {}).toString();
                } else if (act == "right click") {
                    QTest::mouseClick(e, Qt::RightButton, {}, at);
                } else if (act == "menu" || act == "menu key") {
                    const bool key = act == "menu key";
                    const QPoint where =
                        key ? e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center() : at;
                    QContextMenuEvent open(
                        key ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, where,
                        e->mapToGlobal(where));
                    QApplication::sendEvent(e, &open);
                } else if (act.startsWith("bar ")) {
                    // A row that is off is told, and the user goes on.
                    if (const QString why = kelvaratest::clickInMenuBar(window, "Edit", text);
                        !why.isEmpty())
                        told << why;
                    // As a desktop does once the menu has closed (the offscreen platform
                    // leaves the keyboard with the menu's window).
                    if (!activeWithSteadyCursor(window) || QApplication::focusWidget() != e)
                        return told << "the focus did not come back";
                } else if (!menu) {
                    return QStringList{"no menu for " + act};
                } else if (act == "click Paste") {
                    QAction* paste = kelvaratest::rowOf(menu, "Paste");
                    if (!paste || !paste->isEnabled())
                        return QStringList{"no Paste"};
                    QTest::mouseClick(menu, Qt::LeftButton, {},
                                      menu->actionGeometry(paste).center());
                } else if (act == "key P") {
                    QTest::keyClick(menu, Qt::Key_P);
                } else if (act == "escape") {
                    QTest::keyClick(menu, Qt::Key_Escape);
                }
                // Between two acts of the user's the event loop runs.
                QCoreApplication::processEvents();
            }
            // Taken before the focus leaves, which ends a plain field's selection.
            return told << e->text() << QString::number(e->cursorPosition())
                        << QString::number(e->selectionStart()) << e->selectedText()
                        << (QApplication::activePopupWidget() ? "a menu open" : "")
                        << QGuiApplication::clipboard()->text();
        };
        const QStringList plain = actOn(twin);
        // Each row ends in an edit.
        QVERIFY(twin->text() != kEarth);
        // A closed menu leaves no window active here.
        QVERIFY(activeWithSteadyCursor(window));
        QCOMPARE(actOn(f), plain);
    }

    // A context menu opened and closed with no row chosen changes nothing: the start
    // and its cue stay in view.
    void aMenuClosedUnusedLeavesTheStartInView() {
        QVERIFY(activeWithSteadyCursor(root));
        auto* f = writtenField(root, Editable, kEarth);
        f->setFocus();
        const QImage cued = picture(f);
        const QPoint at(f->width() / 3, f->height() / 2);
        QTest::mouseClick(f, Qt::RightButton, {}, at);
        QContextMenuEvent open(QContextMenuEvent::Mouse, at, f->mapToGlobal(at));
        QApplication::sendEvent(f, &open);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QTest::keyClick(menu, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!QApplication::activePopupWidget());
        // A closed menu leaves no window active here.
        QVERIFY(activeWithSteadyCursor(root));
        QVERIFY(f->hasFocus());
        QCOMPARE(f->text(), kEarth);
        QCOMPARE(f->cursorPosition(), 0);
        QCOMPARE(picture(f), cued);
    }

    // A handler of a key that writes the field (Return calculating the value shown
    // there) leaves its start in view, as any write from code does.
    void aWriteDuringAKeyShowsTheStart_data() {
        QTest::addColumn<QString>("result");
        QTest::newRow("a new value") << QStringLiteral("3.14159265358979e+21");
        QTest::newRow("the same value") << kEarth;
    }
    void aWriteDuringAKeyShowsTheStart() {
        QFETCH(QString, result);
        auto* f = writtenField(root, Editable, kEarth);
        connect(f, &QLineEdit::returnPressed, f, [f, result] { kit::writeField(f, result); });
        f->setFocus();
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(f->text(), result);
        QCOMPARE(f->cursorPosition(), 0);
        // Still a text written from code: the next key goes after it.
        QTest::keyClick(f, Qt::Key_5);
        QCOMPARE(f->text(), result + QLatin1Char('5'));
    }

    // Edits from the field's own context menu run after the menu's event has
    // returned; they end the cue all the same, until the next write from code.
    void editsFromTheMenuEndTheCue_data() {
        QTest::addColumn<QStringList>("actions");
        // The start of a selection made from code before the menu opens, its cursor
        // at that start; -1 for none.
        QTest::addColumn<int>("selected");
        QTest::newRow("paste") << QStringList{"Paste"} << -1;
        QTest::newRow("delete a selection at the start") << QStringList{"Delete"} << 0;
        QTest::newRow("delete a selection inside") << QStringList{"Delete"} << 3;
        QTest::newRow("paste, then undo") << QStringList{"Paste", "Undo"} << -1;
    }
    void editsFromTheMenuEndTheCue() {
        QFETCH(QStringList, actions);
        QFETCH(int, selected);
        QVERIFY(activeWithSteadyCursor(root));
        QGuiApplication::clipboard()->setText(QStringLiteral("42"));
        auto* f = writtenField(root, Editable, kEarth);
        f->setFocus();
        const QImage cued = picture(f);
        const int cursor = selected < 0 ? 0 : selected;
        if (selected >= 0)
            f->setSelection(selected + 5, -5);
        QCOMPARE(f->cursorPosition(), cursor);

        for (const QString& name : actions) {
            const std::unique_ptr<QMenu> menu(f->createStandardContextMenu());
            QAction* action = kelvaratest::rowOf(menu.get(), name);
            QVERIFY2(action && action->isEnabled(), qPrintable(name));
            action->trigger();
        }
        QVERIFY(f->text() != kEarth || actions.contains("Undo"));
        if (actions == QStringList{"Delete"})
            QCOMPARE(f->cursorPosition(), cursor);
        QVERIFY(f->hasFocus());
        // Drawn as a plain field with the focus, its text and cursor.
        QLineEdit* twin = plainTwin(f, Editable, f->text());
        twin->setCursorPosition(f->cursorPosition());
        twin->setFocus();
        const QImage plain = picture(twin);
        f->setFocus();
        QCOMPARE(picture(f), plain);

        kit::writeField(f, kEarth);
        QCOMPARE(picture(f), cued);
    }

    // The user moved through the text, then left the field: each side where the text
    // is cut shows the cue, and only those.
    void theCutSidesShowTheCue_data() {
        QTest::addColumn<int>("rights");
        QTest::addColumn<bool>("startCut");
        QTest::addColumn<bool>("endCut");
        QTest::newRow("at the start") << 0 << false << true;
        QTest::newRow("in the middle") << 18 << true << true;
        QTest::newRow("at the end") << int(kEarth.size()) << true << false;
    }
    void theCutSidesShowTheCue() {
        QFETCH(int, rights);
        QFETCH(bool, startCut);
        QFETCH(bool, endCut);
        auto* f = writtenField(root, Editable, kEarth);
        QLineEdit* twin = plainTwin(f, Editable, kEarth);
        for (QLineEdit* e : {static_cast<QLineEdit*>(f), twin}) {
            QTest::keyClick(e, Qt::Key_Home);
            for (int i = 0; i < rights; ++i)
                QTest::keyClick(e, Qt::Key_Right);
        }
        QCOMPARE(f->cursorPosition(), rights);
        QCOMPARE(twin->cursorPosition(), rights);
        const QList<int> columns = differingColumns(picture(f), picture(twin));
        const int third = f->width() / 3;
        QCOMPARE(!columns.isEmpty() && columns.first() < third, startCut);
        QCOMPARE(!columns.isEmpty() && columns.last() >= f->width() - third, endCut);
        QCOMPARE(f->text(), kEarth);
    }

    // A field too narrow to hold "…" is drawn as a plain one.
    void aFieldTooNarrowForTheCueIsAsBefore() {
        for (int width : {1, 6, 12}) {
            auto* f = writtenField(root, Editable, kEarth, width);
            QCOMPARE(picture(f), picture(plainTwin(f, Editable, kEarth)));
        }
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
