#pragma once
// Shared by the tests of Set Two's waves, sound and center-of-mass pages: the
// rounding choice set through the preferences window's radio buttons, typing
// "name=text" pairs into a window, a table of solve-for cases, one row per
// rounding choice, and the checks every page makes of its focus order, its "?"
// buttons and odd input.

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <array>
#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/media.h"
#include "kit/window.h"

namespace pagecases {

inline const char* const kRoundings[] = {"checkthousands", "checkhundreds", "checkten",
                                         "checknone"};

inline QAbstractButton* option(const char* name) {
    kit::Window* prefs = kit::window("preferences");
    return prefs ? prefs->findChild<QAbstractButton*>(name) : nullptr;
}

// One rounding choice selected, or none at all for an empty choice.
inline void setRounding(const QString& choice) {
    if (!choice.isEmpty())
        option(qPrintable(choice))->setChecked(true);
    for (const char* name : kRoundings) {
        if (choice == QLatin1String(name))
            continue;
        QAbstractButton* b = option(name);
        // An exclusive group refuses to clear its last selected button.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

inline QPair<QString, QString> split(const QString& pair) {
    const qsizetype at = pair.indexOf(QLatin1Char('='));
    return {pair.left(at), pair.mid(at + 1)};
}

inline void type(const QObject* window, const QStringList& pairs) {
    for (const QString& p : pairs) {
        const auto [name, text] = split(p);
        QVERIFY2(kit::exists(window, name), qPrintable(name));
        kit::setText(window, name, text);
    }
}

// The texts of every field of the window, by name.
inline QHash<QString, QString> snapshot(const QObject* window) {
    QHash<QString, QString> texts;
    for (const QLineEdit* f : window->findChildren<QLineEdit*>())
        texts.insert(f->objectName(), f->text());
    return texts;
}

// Every field holds what it held before, but those listed ("name=text").
inline void compareFields(const QObject* window, const QHash<QString, QString>& before,
                          const QStringList& changed) {
    QHash<QString, QString> expected = before;
    for (const QString& p : changed) {
        const auto [name, text] = split(p);
        expected.insert(name, text);
    }
    const QHash<QString, QString> now = snapshot(window);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(now.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                .arg(it.key(), now.value(it.key()), it.value())));
}

// A press of `button` after typing `inputs`: the text written into `target` under
// thousandths, hundredths, tenths and none.
struct Case {
    const char* tag;
    const char* button;
    QStringList inputs;
    const char* target;
    std::array<const char*, 4> texts;
};

// Columns rounding, button, inputs, target, text; `mode` (a mode menu's row) when
// the page has one, -1 otherwise.
inline void addColumns() {
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
}

inline void addRows(const std::vector<Case>& cases, int mode = -1) {
    for (const Case& c : cases)
        for (int r = 0; r < 4; ++r)
            QTest::addRow("%s/%s", c.tag, kRoundings[r])
                << QString(kRoundings[r]) << mode << QString(c.button) << c.inputs
                << QString(c.target) << QString(c.texts[r]);
}

// Presses the row's button: only its target changes, the button ends unselected,
// and the formula number stays.
inline void runCase(kit::Window* w) {
    QFETCH(QString, rounding);
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, target);
    QFETCH(QString, text);

    setRounding(rounding);
    type(w, inputs);
    const int number = w->property("abcdefg").toInt();
    const auto before = snapshot(w);
    kit::press(w, button);
    compareFields(w, before, {target + "=" + text});
    QVERIFY(!kit::find<QAbstractButton>(w, button)->isChecked());
    QCOMPARE(w->property("abcdefg").toInt(), number);
}

// With no rounding choice selected a button writes nothing and still ends
// unselected.
inline void pressWithoutRounding(kit::Window* w, const QStringList& buttons,
                                 const QStringList& inputs) {
    setRounding(QString());
    type(w, inputs);
    const auto before = snapshot(w);
    for (const QString& b : buttons) {
        kit::press(w, b);
        QVERIFY2(!kit::find<QAbstractButton>(w, b)->isChecked(), qPrintable(b));
    }
    compareFields(w, before, {});
    setRounding(QStringLiteral("checkthousands"));
}

// A control's place in the window's content coordinates.
inline QRect placeOf(const kit::Window* w, const QString& name) {
    auto* c = kit::find<QWidget>(w, name);
    return QRect(c->mapTo(w->content(), QPoint(0, 0)), c->size());
}

// The controls of page `page` (on it or in its group boxes) that Tab reaches, in
// keyboard focus order from `first`.
inline QStringList focusOrder(const QObject* window, const QString& page, const QString& first) {
    QWidget* panel = kit::find<QWidget>(window, page);
    QWidget* start = kit::find<QWidget>(window, first);
    QStringList order;
    QWidget* w = start;
    do {
        if (panel->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start);
    return order;
}

// Every field and button of the page is the control a click at its centre reaches:
// no label, line or group box lies over it. The page must be on view.
inline void checkNothingCovers(kit::Window* w, const QString& page, int controls) {
    QWidget* panel = kit::find<QWidget>(w, page);
    int checked = 0;
    for (QWidget* c : panel->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QAbstractButton*>(c))
            continue;
        const QPoint centre = c->mapTo(w->content(), c->rect().center());
        QWidget* hit = w->content()->childAt(centre);
        QVERIFY2(hit == c, qPrintable(c->objectName() + " is covered by " +
                                      (hit ? hit->objectName() : QString("nothing"))));
        ++checked;
    }
    QCOMPARE(checked, controls);
}

// A "?" press: the formula panel shows the picture, title, description and
// numerical form, the formula number is recorded, and no field changes.
inline void checkFormulaPanel(kit::Window* w, const QString& button, const QString& picture,
                              const QString& name, const QString& description,
                              const QString& numerical, int number) {
    const auto before = snapshot(w);
    kit::press(w, button);
    QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), picture);
    QCOMPARE(kit::text(w, "formulanamedisplay"), name);
    QCOMPARE(kit::text(w, "formuladescription"), description);
    QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
    QCOMPARE(w->property("abcdefg").toInt(), number);
    compareFields(w, before, {});
    QVERIFY(!kit::picture(picture).isNull());
}

// Texts that a user may type into any field.
inline const QStringList& oddTexts() {
    static const QStringList texts{
        "", "abc", "12abc", "-", "1e999", "INF", "NAN(000)", QString(100000, QLatin1Char('7')),
    };
    return texts;
}

// The writes a button may make from odd input: a number, or INF, -INF, NAN(000).
inline bool isNumberText(const QString& t) {
    if (t == "INF" || t == "-INF" || t == "NAN(000)")
        return true;
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}

// With the same odd text in every field of the page, every button of the page
// (`buttons` of them, but those `left out`) is pressed: each writes a number or
// INF, -INF, NAN(000) into its field, or nothing, and ends unselected.
inline void pressEverythingWithOddTexts(kit::Window* w, const QString& page,
                                        const QStringList& fields, int buttons,
                                        const QStringList& leftOut = {}) {
    QStringList names;
    for (QAbstractButton* b : kit::find<QWidget>(w, page)->findChildren<QAbstractButton*>())
        if (!leftOut.contains(b->objectName()))
            names << b->objectName();
    QCOMPARE(names.size(), buttons);
    for (const QString& text : oddTexts()) {
        for (const QString& f : fields)
            kit::setText(w, f, text);
        // As the field holds it (a field keeps at most 32767 characters).
        const QString typed = kit::text(w, fields.first());
        for (const QString& b : names) {
            kit::press(w, b);
            QVERIFY(!kit::find<QAbstractButton>(w, b)->isChecked());
        }
        for (const QString& f : fields) {
            const QString now = kit::text(w, f);
            QVERIFY2(now == typed || isNumberText(now), qPrintable(f + ": " + now.left(40)));
        }
    }
}

}  // namespace pagecases
