// The set windows' field edit methods on the real windows: each acts on the first
// disabled field of its own list, whatever page is shown, and changes nothing else;
// fields stay disabled and no preset comes back.

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QTest>

#include "fieldfixture.h"
#include "sets/formpage.h"
#include "support/recorder.h"
#include "support/testmain.h"

using namespace fieldfixture;

namespace {

// Each run starts with this on the clipboard, so finding it there afterwards shows that the method
// wrote nothing, and in the paste rows it is the text that must arrive in the field.
const QString kSentinel = QStringLiteral("sentinel");

// Names other than cut, copy and paste run clearmethod, so a row's method must be spelt exactly as
// here.
void runMethod(sets::SetWindow* w, const QString& method) {
    if (method == "cut")
        w->cutmethod();
    else if (method == "copy")
        w->copymethod();
    else if (method == "paste")
        w->pastemethod();
    else
        w->clearmethod();
}

// "name=text" pairs.
QMap<QString, QString> pairs(const QStringList& l) {
    // The map sorts by name and keeps the last of two equal names, so menus are not chosen in the
    // row's order: "pvapopupmenu=3", "PopupMenu11=1" gives PopupMenu11 first, since capitals sort
    // before small letters.
    QMap<QString, QString> m;
    for (const QString& p : l) {
        // The first equals sign splits the pair, so "range2=" means an empty text for range2, and
        // a text may itself hold an equals sign.
        const qsizetype eq = p.indexOf(QLatin1Char('='));
        m.insert(p.left(eq), p.mid(eq + 1));
    }
    return m;
}

// Rows stream their values in this order, and firstDisabledField fetches them by these names and
// types.
void addColumns() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("menus");     // "popup=row", chosen first
    QTest::addColumn<QStringList>("disabled");  // disabled by setEnabled(false)
    QTest::addColumn<QStringList>("texts");     // "field=text", typed before
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("after");  // "field=text": the fields that change
    QTest::addColumn<QString>("clipboard");
}

}  // namespace

// One table drives the list checks, each row stating its starting state and the only fields that
// may change. The other two functions check texts the window writes by itself: page codes, and
// results worked out again when a field is emptied.
class TestEditMethods : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { framefixture::ensurePreferences(); }
    // Qt Test calls this before each data row as well as each function. Rows such as the one for
    // vm2 expect a preset they never typed, so they need windows that no earlier row has edited.
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
        kelvaratest::clearRecorded();
        QGuiApplication::clipboard()->setText(kSentinel);
    }
    void cleanupTestCase() { framefixture::closeAll(); }

    void firstDisabledField_data() {
        addColumns();
        const QStringList none;
        // Set One.
        for (const char* m : {"cut", "copy", "paste", "clear"})
            QTest::addRow("one, none disabled: %s", m)
                << "mainwindow1" << none << none << QStringList{"Field5=3", "vm2=9.8"} << m << none
                << kSentinel;
        // ec1 is disabled first but fbdtype is cut, so the window's own list decides the order,
        // not the order of disabling.
        QTest::newRow("one cut: fbdtype before ec1")
            << "mainwindow1" << none << QStringList{"ec1", "fbdtype"}
            << QStringList{"ec1=5", "fbdtype=7"} << "cut" << QStringList{"fbdtype="} << "7";
        QTest::newRow("one cut: Field5 before mmagnitude1")
            << "mainwindow1" << none << QStringList{"mmagnitude1", "Field5"}
            << QStringList{"Field5=12", "mmagnitude1=4"} << "cut" << QStringList{"Field5="} << "12";
        QTest::newRow("one cut: hidden EditField2")
            << "mainwindow1" << none << QStringList{"EditField2", "shoot2"}
            << QStringList{"EditField2=2", "shoot2=1"} << "cut" << QStringList{"EditField2="}
            << "2";
        // An empty field still ends the search: the clipboard gets the empty text instead of
        // keeping the sentinel, and law1 keeps its 8.
        QTest::newRow("one cut: an empty field puts the empty text")
            << "mainwindow1" << none << QStringList{"static2", "law1"}
            << QStringList{"static2=", "law1=8"} << "cut" << none << "";
        // No text is typed here, so the 9.8 on the clipboard is the preset, and the field must
        // stay empty after it is taken.
        QTest::newRow("one cut: constants field, no preset back")
            << "mainwindow1" << none << QStringList{"vm2"} << none << "cut" << QStringList{"vm2="}
            << "9.8";
        // With no listed field disabled, cut must leave the clipboard alone, not write an empty
        // text to it.
        QTest::newRow("one cut: fields off the list never")
            << "mainwindow1" << none << QStringList{"comdisplay1", "xcomponent1", "KE1"}
            << QStringList{"comdisplay1=1", "xcomponent1=2", "KE1=3"} << "cut" << none << kSentinel;
        QTest::newRow("one copy: law3 before law2")
            << "mainwindow1" << none << QStringList{"law2", "law3"}
            << QStringList{"law2=2", "law3=3"} << "copy" << none << "3";
        QTest::newRow("one copy: result field")
            << "mainwindow1" << none << QStringList{"pedisplay"} << QStringList{"pedisplay=1.5e10"}
            << "copy" << none << "1.5e10";
        QTest::newRow("one paste: initialrefangle before shoot2")
            << "mainwindow1" << none << QStringList{"shoot2", "initialrefangle"} << none << "paste"
            << QStringList{"initialrefangle=" + kSentinel} << kSentinel;
        QTest::newRow("one paste: constants field")
            << "mainwindow1" << none << QStringList{"ep1", "field77"} << none << "paste"
            << QStringList{"ep1=" + kSentinel} << kSentinel;
        QTest::newRow("one paste: gravitation before ec1")
            << "mainwindow1" << none << QStringList{"ec1", "pe4"} << none << "paste"
            << QStringList{"pe4=" + kSentinel} << kSentinel;
        QTest::newRow("one clear: range2 empty, not 9.8")
            << "mainwindow1" << none << QStringList{"range2"} << none << "clear"
            << QStringList{"range2="} << kSentinel;
        QTest::newRow("one clear: hm2 before law1")
            << "mainwindow1" << none << QStringList{"law1", "hm2"} << QStringList{"law1=1", "hm2=2"}
            << "clear" << QStringList{"hm2="} << kSentinel;
        // Cut takes fbdtype and EditField2 in the rows above, while clear passes over both and
        // empties field92, so the two methods do not share one list.
        QTest::newRow("one clear: not the hidden fields")
            << "mainwindow1" << none << QStringList{"EditField2", "fbdtype", "field92"}
            << QStringList{"EditField2=4", "field92=1"} << "clear" << QStringList{"field92="}
            << kSentinel;
        QTest::newRow("one clear: comdisplay1 alone")
            << "mainwindow1" << none << QStringList{"comdisplay1"} << QStringList{"comdisplay1=1"}
            << "clear" << none << kSentinel;
        // Set Two.
        QTest::newRow("two cut: two unknowns leaves the empty text")
            << "mainwindow2" << QStringList{"PopupMenu2=1"} << none << QStringList{"a1=2", "bb1=3"}
            << "cut" << none << "";
        QTest::newRow("two copy: constants field")
            << "mainwindow2" << none << QStringList{"shock1"} << none << "copy" << none << "320";
        QTest::newRow("two paste: rate3 before flow1")
            << "mainwindow2" << none << QStringList{"flow1", "rate3"} << none << "paste"
            << QStringList{"rate3=" + kSentinel} << kSentinel;
        // Field names repeat between windows: cut empties Field5 in Set One, but leaves the Field5
        // of this window alone.
        QTest::newRow("two cut: not c, not rotation, not carnot4")
            << "mainwindow2" << none << QStringList{"c", "Field5", "carnot4", "determine"}
            << QStringList{"c=1", "Field5=2", "carnot4=3", "determine=2"} << "cut" << none
            << kSentinel;
        // The same two fields that cut ignores: clear empties c, and Field5 keeps its 2.
        QTest::newRow("two clear: c is last")
            << "mainwindow2" << none << QStringList{"c", "Field5"} << QStringList{"c=1", "Field5=2"}
            << "clear" << QStringList{"c="} << kSentinel;
        QTest::newRow("two clear: pressure3 empty, not 9.8")
            << "mainwindow2" << none << QStringList{"pressure3", "b"} << none << "clear"
            << QStringList{"pressure3="} << kSentinel;
        // Set Three, by the mode pop-ups that disable its fields.
        QTest::newRow("three copy: electric2 by Electric Field")
            << "mainwindow3" << QStringList{"pvapopupmenu=2"} << none
            << QStringList{"electric2=1e-6"} << "copy" << none << "1e-6";
        // The row disables nothing itself. Choosing the pop-up row has to do it, through the
        // window's own handler.
        QTest::newRow("three cut: power3 by current and resistance")
            << "mainwindow3" << QStringList{"PopupMenu11=2"} << none << QStringList{"power3=12"}
            << "cut" << QStringList{"power3="} << "12";
        QTest::newRow("three paste: power4 by current and voltage")
            << "mainwindow3" << QStringList{"PopupMenu11=0"} << none << none << "paste"
            << QStringList{"power4=" + kSentinel} << kSentinel;
        // PopupMenu11 is chosen before pvapopupmenu, yet electric2 is emptied and power2 keeps its
        // 6.
        QTest::newRow("three clear: electric2 before power2")
            << "mainwindow3" << QStringList{"pvapopupmenu=3", "PopupMenu11=1"} << none
            << QStringList{"electric2=5", "power2=6"} << "clear" << QStringList{"electric2="}
            << kSentinel;
        QTest::newRow("three clear: hidden lt1")
            << "mainwindow3" << none << QStringList{"lt1"} << QStringList{"lt1=1"} << "clear"
            << QStringList{"lt1="} << kSentinel;
        QTest::newRow("three cut: not atomic, scattering5, powertext")
            << "mainwindow3" << none << QStringList{"aradius1", "scattering5", "powertext"}
            << QStringList{"scattering5=1", "powertext=1"} << "cut" << none << kSentinel;
    }
    // The row's state is set up, all texts are recorded, the row's changes are laid over that
    // record, and the window must match it exactly after the method has run.
    void firstDisabledField() {
        QFETCH(QString, window);
        QFETCH(QStringList, menus);
        QFETCH(QStringList, disabled);
        QFETCH(QStringList, texts);
        QFETCH(QString, method);
        QFETCH(QStringList, after);
        QFETCH(QString, clipboard);
        sets::SetWindow* w = setWindow(qPrintable(window));
        const int page = w->page();
        // A user chooses on a page that is shown, so built.
        kit::buildAllPages(w);
        // Menus come first because their handlers may enable or disable fields, which would undo
        // the row's own disabling if it came earlier. The range keeps the temporary map alive for
        // the whole loop.
        for (const auto& [popup, row] : pairs(menus).asKeyValueRange())
            choose(w, popup, row.toInt());
        for (const QString& n : disabled)
            kit::find<QWidget>(w, n)->setEnabled(false);
        // Filling works on disabled fields too, and with signals blocked no handler can alter
        // other fields in answer.
        for (const auto& [name, text] : pairs(texts).asKeyValueRange())
            fill(w, name, text);
        // Taken after the set-up and over every page, so a change to a field the row does not name
        // fails as well.
        QMap<QString, QString> expected = snapshot(w);
        QSet<QString> off;
        // This also catches fields that the window or a pop-up disabled, and those inside a
        // disabled parent, not just the ones the row names.
        for (QWidget* f : w->findChildren<QWidget*>())
            if (!f->isEnabled() && expected.contains(f->objectName()))
                off.insert(f->objectName());
        for (const auto& [name, text] : pairs(after).asKeyValueRange())
            expected[name] = text;
        // Set again here, so that nothing done during the set-up can pass for the method's own
        // work.
        QGuiApplication::clipboard()->setText(kSentinel);

        runMethod(w, method);

        const QMap<QString, QString> got = snapshot(w);
        for (const auto& [name, text] : expected.asKeyValueRange())
            QVERIFY2(got.value(name) == text,
                     qPrintable(name + ": " + got.value(name) + " != " + text));
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        // Emptying or pasting may run a field's handler, which must not enable the field again.
        for (const QString& n : off)
            QVERIFY2(!kit::find<QWidget>(w, n)->isEnabled(), qPrintable(n));
        QCOMPARE(w->page(), page);
        QVERIFY(kelvaratest::messages().isEmpty());
    }

    void pageCodeInFbdtype() {
        // Set One writes the code of each formula page it turns to; the update
        // notice leaves the last one.
        sets::SetWindow* w = setWindow("mainwindow1");
        QCOMPARE(kit::text(w, "fbdtype"), QStringLiteral("1"));
        // Indexed by page: pages 0 and 1 share code 1, and from page 2 on the code is the page
        // plus one.
        const int codes[] = {1, 1, 3, 4, 5, 6, 7, 8};
        // In this order the codes run 8, 3, 1, 4, 1, 5, 7, 6. No two neighbours are equal, so a
        // page that failed to write its code would show the one before. Page 5 must stay last for
        // the check below.
        for (int page : {7, 2, 0, 3, 1, 4, 6, 5}) {
            w->setPage(page);
            QCOMPARE(kit::text(w, "fbdtype"), QString::number(codes[page]));
        }
        // Page 8 has no entry in the table and writes nothing, so the 6 from page 5 remains.
        w->setPage(8);
        QCOMPARE(kit::text(w, "fbdtype"), QStringLiteral("6"));
        // The other sets keep theirs empty.
        for (const char* other : {"mainwindow2", "mainwindow3"})
            QCOMPARE(kit::text(setWindow(other), "fbdtype"), QString());
    }

    // Magnitude 2 at 90 degrees has an x component of about 0. Once the angle is emptied and read
    // as 0, x becomes 2 and y becomes 0.
    void vectorsFieldRunsItsHandler() {
        // Emptying a row's angle converts the row again, with the angle read as 0.
        sets::SetWindow* w = setWindow("mainwindow1");
        kit::setText(w, "mmagnitude3", "2");
        kit::setText(w, "aangle3", "90");
        QCOMPARE(kit::text(w, "aangle3"), QStringLiteral("90"));
        // A tolerance is needed because the cosine of 90 degrees does not come out as exactly zero
        // in floating point.
        QVERIFY(qAbs(sets::num(w, "xcomponent3")) < 0.01);
        // Disabling the angle is what makes clearmethod pick it.
        kit::find<QWidget>(w, "aangle3")->setEnabled(false);
        w->clearmethod();
        QCOMPARE(kit::text(w, "aangle3"), QString());
        QCOMPARE(sets::num(w, "xcomponent3"), 2.0);
        QCOMPARE(sets::num(w, "ycomponent3"), 0.0);
    }
};

KELVARA_TEST_MAIN(TestEditMethods)
#include "tst_editmethods.moc"
