#pragma once
// What the tests of Set Two's gases, fluid, thermodynamics and tools pages share: the
// rounding options set by name, typing into fields, field snapshots, a table of
// button cases run under each rounding choice, and the formula panel's texts.

#include <QAbstractButton>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPair>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>

#include <array>
#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/textfit.h"
#include "kit/window.h"
#include "support/sethost.h"

namespace pagetest {

// A control stands where its form puts it, in the form's font size; a text wider
// than its box may have taken free space beside it or a font up to two pixels
// smaller (kit/textfit.h).
inline void comparePlace(kit::Window* host, QWidget* w, const QRect& place, int points) {
    const QRect at(w->mapTo(host->content(), QPoint(0, 0)), w->size());
    const int pixels = w->font().pixelSize();
    switch (kit::fitOf(w)) {
        case kit::Fit::Widened:
            QVERIFY2(at.contains(place) && at != place, qPrintable(w->objectName()));
            QCOMPARE(pixels, points);
            break;
        case kit::Fit::Shrunk:
            QVERIFY2(at.contains(place), qPrintable(w->objectName()));
            QVERIFY2(pixels < points && pixels >= points - 2, qPrintable(w->objectName()));
            break;
        default:
            QCOMPARE(at, place);
            QCOMPARE(pixels, points);
    }
}

inline const char* const kRoundings[] = {"checkthousands", "checkhundreds", "checkten",
                                         "checknone"};

// Until the real preferences window is part of the program, a window with the
// controls the pages read stands in for it. Options are always set through the
// controls found by name, so the tests run the same against the real one.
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

// Selects one rounding choice; an empty choice clears all four.
inline void setRounding(const QString& choice) {
    if (!choice.isEmpty())
        option(qPrintable(choice))->setChecked(true);
    for (const char* name : kRoundings) {
        if (choice == QLatin1String(name))
            continue;
        QAbstractButton* b = option(name);
        // An exclusive group refuses to clear its selected button.
        const bool exclusive = b->autoExclusive();
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(exclusive);
    }
}

// "name=text" pairs.
inline QPair<QString, QString> split(const QString& pair) {
    const qsizetype at = pair.indexOf(QLatin1Char('='));
    return {pair.left(at), pair.mid(at + 1)};
}

inline void type(kit::Window* host, const QStringList& pairs) {
    for (const QString& p : pairs) {
        const auto [name, text] = split(p);
        QVERIFY2(kit::exists(host, name), qPrintable(name));
        kit::setText(host, name, text);
    }
}

inline QHash<QString, QString> snapshot(kit::Window* host) {
    QHash<QString, QString> texts;
    for (const QLineEdit* f : host->findChildren<QLineEdit*>())
        texts.insert(f->objectName(), f->text());
    return texts;
}

// Every field of the window holds what it held before, except those listed.
inline void compareFields(kit::Window* host, const QHash<QString, QString>& before,
                          const QStringList& changed) {
    QHash<QString, QString> expected = before;
    for (const QString& p : changed) {
        const auto [name, text] = split(p);
        expected.insert(name, text);
    }
    const QHash<QString, QString> now = snapshot(host);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QVERIFY2(now.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                .arg(it.key(), now.value(it.key()), it.value())));
}

// A press of a solve-for or "Calculate" button: the inputs typed first, the one
// field it writes, and that field's text under thousandths, hundredths, tenths,
// none and no choice at all ("=" for "what it held before").
struct Case {
    const char* tag;
    const char* button;
    QStringList inputs;
    const char* target;
    std::array<const char*, 5> texts;
};

inline void addRows(const std::vector<Case>& cases) {
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("text");
    for (const Case& c : cases) {
        for (int r = 0; r < 5; ++r) {
            const QString rounding = r < 4 ? QString(kRoundings[r]) : QString();
            QTest::addRow("%s/%s", c.tag, r < 4 ? kRoundings[r] : "no choice")
                << rounding << QString(c.button) << c.inputs << QString(c.target)
                << QString::fromUtf8(c.texts[static_cast<size_t>(r)]);
        }
    }
}

// Runs one row of addRows on the host: only the target changes, the button ends
// unselected and the formula number stays.
inline void runCase(kit::Window* host) {
    QFETCH(QString, rounding);
    QFETCH(QString, button);
    QFETCH(QStringList, inputs);
    QFETCH(QString, target);
    QFETCH(QString, text);

    setRounding(rounding);
    type(host, inputs);
    const auto before = snapshot(host);
    kit::press(host, button);
    const QString expected = text == QLatin1String("=") ? before.value(target) : text;
    compareFields(host, before, {target + "=" + expected});
    QVERIFY(!kit::find<QAbstractButton>(host, button)->isChecked());
    QCOMPARE(host->property("abcdefg").toInt(), 0);
}

// Every field, button and menu of the page is the control a click at its centre
// reaches: no label or group box of the form lies over it. Returns how many were
// checked.
inline int checkNothingCovers(kit::Window* host, int value) {
    kit::find<QStackedWidget>(host, "PagePanel1")->setCurrentIndex(value);
    host->show();
    if (!QTest::qWaitForWindowExposed(host))
        return -1;
    QWidget* content = host->content();
    QWidget* page = kit::find<QWidget>(host, kit::page("PagePanel1", value));
    int checked = 0;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || !(qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) ||
                               qobject_cast<QComboBox*>(w)))
            continue;
        const QPoint centre = w->mapTo(content, w->rect().center());
        QWidget* hit = content->childAt(centre);
        while (hit && hit->parentWidget() != page)
            hit = hit->parentWidget();
        if (hit != w) {
            qWarning("%s is covered by %s", qPrintable(w->objectName()),
                     qPrintable(hit ? hit->objectName() : QStringLiteral("nothing")));
            return -1;
        }
        ++checked;
    }
    return checked;
}

// The formula panel after a "?" press.
struct Panel {
    int number;
    QString picture, name, description, numbers;
};

inline Panel panel(kit::Window* host) {
    return {host->property("abcdefg").toInt(),
            kit::find<kit::Canvas>(host, "Canvas1")->backdropName(),
            kit::text(host, "formulanamedisplay"), kit::text(host, "formuladescription"),
            kit::text(host, "numericaldiscription")};
}

}  // namespace pagetest
