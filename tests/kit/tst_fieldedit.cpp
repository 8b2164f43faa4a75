// The first-disabled-field walker behind the set windows' edit methods: which field
// it picks (the field's own flag, in list order), what each operation does to the
// field and the clipboard, and a name with no field.

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include "kit/fieldedit.h"
#include "kit/forms.h"
#include "support/testmain.h"

// Runs kit::editFirstDisabled over a window of four text fields and checks the name it returns,
// the texts left in the fields and the clipboard. Each test starts with a sentinel on the
// clipboard, builds its own EditWindow, disables fields by name and then edits. The returned name
// tells which field was acted on, and an empty one that none was. The clipboard belongs to the
// whole application, so it has to be reset between tests.
Q_DECLARE_METATYPE(kit::FieldEdit)

namespace {

// No field starts with this text, so finding it on the clipboard afterwards shows that nothing was
// copied, and finding it in a field shows a paste.
const QString kSentinel = QStringLiteral("sentinel");

// Fields a, b (hidden), c inside group g, and d on a page built on first use.
struct EditWindow {
    // Has no parent, so the destructor deletes it, and the controls under it go too.
    QWidget* root = new QWidget;
    EditWindow() {
        root->setObjectName("editwin");
        root->resize(400, 300);
        kit::build(root,
                   {
                       kit::pages("PagePanel1", 0, 0, 400, 300, 2),
                       kit::field("a", 10, 10, 80, 22, "alpha").in(kit::page("PagePanel1", 0)),
                       kit::field("b", 10, 40, 80, 22, "beta").hidden(),
                       kit::group("g", 100, 10, 200, 100).in(kit::page("PagePanel1", 0)),
                       kit::field("c", 110, 30, 80, 22, "gamma").in("g"),
                   });
        // The same list is needed twice, once handed to deferPage and once when the page is built.
        // The builder keeps its own copy of this lambda because it can run after the constructor
        // has returned.
        auto form = [] {
            return std::vector<kit::Ctl>{
                kit::field("d", 10, 10, 80, 22, "delta").in(kit::page("PagePanel1", 1))};
        };
        kit::deferPage(root, "PagePanel1", 1, form, [this, form] { kit::build(root, form()); });
    }
    ~EditWindow() { delete root; }
    QLineEdit* field(const QString& n) const { return kit::find<QLineEdit>(root, n); }
};

// The order the walk follows, which need not be the order in which a test disables the fields.
const QStringList kNames{"a", "b", "c", "d"};

}  // namespace

class TestFieldEdit : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before every test and every data row, so text cut or copied by one row
    // can't satisfy the next.
    void init() { QGuiApplication::clipboard()->setText(kSentinel); }

    void firstDisabledField_data() {
        QTest::addColumn<QStringList>("disabled");
        QTest::addColumn<kit::FieldEdit>("op");
        QTest::addColumn<QString>("acted");
        QTest::addColumn<QStringList>("texts");  // a, b, c, d afterwards
        QTest::addColumn<QString>("clipboard");
        const auto C = kit::FieldEdit::Cut, Y = kit::FieldEdit::Copy, P = kit::FieldEdit::Paste,
                   L = kit::FieldEdit::Clear;
        const QStringList form{"alpha", "beta", "gamma", "delta"};
        // With no field disabled, each of the four operations must return an empty name and leave
        // texts and clipboard alone. The number in the row name keeps the names distinct.
        for (auto op : {C, Y, P, L})
            QTest::addRow("none disabled %d", int(op))
                << QStringList{} << op << QString() << form << kSentinel;
        // c is disabled before a, yet a comes first in kNames: "alpha" moves to the clipboard and
        // "gamma" stays where it is.
        QTest::newRow("cut the first of two")
            << QStringList{"c", "a"} << C << "a" << QStringList{"", "beta", "gamma", "delta"}
            << "alpha";
        QTest::newRow("cut a hidden field")
            << QStringList{"b"} << C << "b" << QStringList{"alpha", "", "gamma", "delta"} << "beta";
        QTest::newRow("copy") << QStringList{"c"} << Y << "c" << form << "gamma";
        // Pasting replaces the whole text of d rather than adding to it, and leaves the clipboard
        // as it was.
        QTest::newRow("paste") << QStringList{"d"} << P << "d"
                               << QStringList{"alpha", "beta", "gamma", kSentinel} << kSentinel;
        // Clear empties b without touching the clipboard, which is what sets it apart from Cut.
        // The walk ends at b, so d keeps "delta".
        QTest::newRow("clear") << QStringList{"b", "d"} << L << "b"
                               << QStringList{"alpha", "", "gamma", "delta"} << kSentinel;
    }
    void firstDisabledField() {
        QFETCH(QStringList, disabled);
        QFETCH(kit::FieldEdit, op);
        QFETCH(QString, acted);
        QFETCH(QStringList, texts);
        QFETCH(QString, clipboard);
        EditWindow w;
        // Building the page on first look-up lets d be disabled by name.
        for (const QString& n : disabled)
            w.field(n)->setEnabled(false);
        QCOMPARE(kit::editFirstDisabled(w.root, kNames, op), acted);
        for (int i = 0; i < kNames.size(); ++i)
            QCOMPARE(w.field(kNames[i])->text(), texts[i]);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // The edit must leave the flag as it found it, or the next edit would pick another field.
        for (const QString& n : disabled)
            QVERIFY(!w.field(n)->isEnabled());
    }

    // An empty field still counts as the one found. Cutting it puts the empty text on the
    // clipboard in place of the sentinel, and c, disabled as well, gets no turn.
    void emptyDisabledFieldStopsTheWalk() {
        EditWindow w;
        w.field("a")->setText(QString());
        w.field("a")->setEnabled(false);
        w.field("c")->setEnabled(false);
        QCOMPARE(kit::editFirstDisabled(w.root, kNames, kit::FieldEdit::Cut), QStringLiteral("a"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
        QCOMPARE(w.field("c")->text(), QStringLiteral("gamma"));
        // Again: the same field, still disabled, is cut again.
        QGuiApplication::clipboard()->setText(kSentinel);
        QCOMPARE(kit::editFirstDisabled(w.root, kNames, kit::FieldEdit::Cut), QStringLiteral("a"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void onlyTheFieldsOwnFlagCounts() {
        // A field in a disabled group is not disabled itself; one disabled and then
        // put in a disabled group still is.
        EditWindow w;
        // Qt passes the disabled state down, so isEnabled() on c is false as well. The walker
        // therefore can't rely on isEnabled() alone to tell the two cases apart.
        kit::find<QGroupBox>(w.root, "g")->setEnabled(false);
        QCOMPARE(kit::editFirstDisabled(w.root, kNames, kit::FieldEdit::Clear), QString());
        QCOMPARE(w.field("c")->text(), QStringLiteral("gamma"));
        // The group is still disabled here, so the walk has to pass over c again before it reaches
        // d.
        w.field("d")->setEnabled(false);
        QCOMPARE(kit::editFirstDisabled(w.root, kNames, kit::FieldEdit::Clear),
                 QStringLiteral("d"));
    }

    void pasteWritesTheClipboardUnchanged() {
        EditWindow w;
        w.field("a")->setEnabled(false);
        w.field("a")->setMaxLength(5);
        // The outer spaces and the accented letter show that nothing is trimmed or filtered. With
        // a limit of five characters, the space, "12" and "ab" remain.
        QGuiApplication::clipboard()->setText(QStringLiteral(" 12abc\u00e9 "));
        kit::editFirstDisabled(w.root, kNames, kit::FieldEdit::Paste);
        QCOMPARE(w.field("a")->text(), QStringLiteral(" 12ab"));  // the length limit holds
        // A clipboard without text pastes the empty text.
        auto* image = new QMimeData;
        image->setData("image/png", QByteArray("\x89PNG"));
        // The clipboard takes ownership of the mime data, so the test must not delete it.
        QGuiApplication::clipboard()->setMimeData(image);
        kit::editFirstDisabled(w.root, kNames, kit::FieldEdit::Paste);
        QCOMPARE(w.field("a")->text(), QString());
    }

    void changeHandlerRunsInsideTheWrite() {
        EditWindow w;
        int changes = 0;
        kit::onTextChange(w.root, "c", [&] { ++changes; });
        w.field("c")->setEnabled(false);
        kit::editFirstDisabled(w.root, kNames, kit::FieldEdit::Cut);
        // A count of one right after the call means the handler ran before the edit returned, and
        // that the cut wrote to the field once, not in several steps.
        QCOMPARE(changes, 1);
    }

    void nameWithoutFieldStopsWithoutChange() {
        EditWindow w;
        w.field("d")->setEnabled(false);
        // The expected warning has to be registered before the call that logs it, and the test
        // fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, "kit: field edit: no text field editwin/nosuch");
        const QStringList names{"a", "nosuch", "d"};
        // a is enabled and is passed over, then "nosuch" ends the walk. The disabled d behind it
        // is never reached, so it keeps its text and the sentinel stays.
        QCOMPARE(kit::editFirstDisabled(w.root, names, kit::FieldEdit::Cut), QString());
        QCOMPARE(w.field("d")->text(), QStringLiteral("delta"));
        QCOMPARE(QGuiApplication::clipboard()->text(), kSentinel);
        // A control that is no text field stops it too.
        QTest::ignoreMessage(QtWarningMsg, "kit: field edit: no text field editwin/g");
        // The name g does exist, but it belongs to a group box, so being found by name is not
        // enough.
        QCOMPARE(kit::editFirstDisabled(w.root, {"g", "d"}, kit::FieldEdit::Clear), QString());
        QCOMPARE(w.field("d")->text(), QStringLiteral("delta"));
    }
};

KELVARA_TEST_MAIN(TestFieldEdit)
#include "tst_fieldedit.moc"
