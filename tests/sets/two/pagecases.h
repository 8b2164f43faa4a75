#pragma once
// Shared by the tests of Set Two's waves, sound and center-of-mass pages: the
// rounding choice set through the preferences window's radio buttons, typing
// "name=text" pairs into a window, and a table of solve-for cases, one row per
// rounding choice.

#include <QAbstractButton>
#include <QHash>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

#include <array>
#include <vector>

#include "kit/forms.h"
#include "kit/window.h"

namespace pagecases {

inline const char* const kRoundings[] = {"checkthousands", "checkhundreds", "checkten",
                                         "checknone"};

// Until the real preferences window is part of the program, a window with the
// rounding buttons stands in for it; options are set through the controls found by
// name, so the tests run the same against the real one.
inline void ensurePreferences() {
    if (kit::isRegistered("preferences"))
        return;
    kit::registerWindow("preferences", [] {
        auto* w = new kit::Window("preferences", false);
        w->setFormVisible(false);
        kit::build(w->content(), {
                                     kit::check("CheckBox2", 10, 10, 150, 20, "Enable Auto-Input"),
                                     kit::radio("checkthousands", 10, 40, 150, 20).checked(),
                                     kit::radio("checkhundreds", 10, 60, 150, 20),
                                     kit::radio("checkten", 10, 80, 150, 20),
                                     kit::radio("checknone", 10, 100, 150, 20),
                                 });
        return w;
    });
}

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

}  // namespace pagecases
