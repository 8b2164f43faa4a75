#pragma once
// Case tables shared by the Relativity, Magnetism and Modern page tests: fields
// typed, a button pressed, one field read under each rounding choice; and the
// formula panel filled by a "?" button.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "support/recorder.h"

namespace pagecases {

inline kit::Precision gPrecision = kit::Precision::Thousandths;
inline kit::Precision testPrecision() {
    return gPrecision;
}

inline const QString CR = QString(QChar(13));

// The texts a case writes under thousandths, hundredths, tenths and none.
struct Texts {
    const char* thousandths;
    const char* hundredths;
    const char* tenths;
    const char* none;
};
// The same text under every choice.
inline Texts all(const char* t) {
    return {t, t, t, t};
}

// "name=text;name=text"; a pop-up menu takes the row number.
inline void type(QObject* w, const QString& inputs) {
    for (const QString& pair : inputs.split(';', Qt::SkipEmptyParts)) {
        const qsizetype eq = pair.indexOf('=');
        const QString name = pair.left(eq);
        const QString value = pair.mid(eq + 1);
        if (auto* menu = qobject_cast<QComboBox*>(kit::findObject(w, name)))
            menu->setCurrentIndex(value.toInt());
        else
            kit::find<QLineEdit>(w, name)->setText(value);
    }
}

inline QStringList snapshot(QObject* w, const QStringList& fields) {
    QStringList texts;
    for (const QString& f : fields)
        texts << f + "=" + kit::find<QLineEdit>(w, f)->text();
    return texts;
}

// Every field but `except` still holds what it held.
inline void compareFieldsExcept(QObject* w, const QStringList& fields, const QStringList& before,
                                const QString& except) {
    const QStringList after = snapshot(w, fields);
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i] != except)
            QCOMPARE(after[i], before[i]);
}

// ---- computing cases ----

inline void computeColumns() {
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");
}

inline void addCase(const char* name, const QString& inputs, const char* button, const char* target,
                    const Texts& t) {
    const struct {
        const char* tag;
        kit::Precision precision;
        const char* expected;
    } rows[] = {{"thousandths", kit::Precision::Thousandths, t.thousandths},
                {"hundredths", kit::Precision::Hundredths, t.hundredths},
                {"tenths", kit::Precision::Tenths, t.tenths},
                {"none", kit::Precision::None, t.none}};
    for (const auto& r : rows)
        QTest::addRow("%s, %s", name, r.tag)
            << inputs << QString::fromLatin1(button) << QString::fromLatin1(target)
            << static_cast<int>(r.precision) << QString::fromUtf8(r.expected);
}

// Types the inputs, presses the button and checks the target's text; no other field
// changes, a solve-for button ends unselected, no message, no formula shown.
inline void runCompute(QObject* w, const QStringList& fields) {
    QFETCH(QString, inputs);
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(int, precision);
    QFETCH(QString, expected);

    type(w, inputs);
    gPrecision = static_cast<kit::Precision>(precision);
    const QStringList before = snapshot(w, fields);
    const int shown = w->property("abcdefg").toInt();

    kit::press(w, button);

    QCOMPARE(kit::find<QLineEdit>(w, target)->text(), expected);
    compareFieldsExcept(w, fields, before, target);
    if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
        QVERIFY(!r->isChecked());
    QVERIFY(kelvaratest::messages().isEmpty());
    QCOMPARE(w->property("abcdefg").toInt(), shown);
}

// ---- the formula panel ----

inline void formulaColumns() {
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("numerical");
}

// Presses a "?" button with the panel on its numerical form: the panel keeps its
// view, every part of it is filled, no field changes whatever the rounding choice.
inline void runFormula(QObject* w, const QStringList& fields) {
    QFETCH(QString, inputs);
    QFETCH(QString, button);
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, numerical);

    type(w, inputs);
    gPrecision = kit::Precision::Tenths;  // plays no part in the numerical form
    auto* panel = kit::find<QStackedWidget>(w, "PagePanel2");
    panel->setCurrentIndex(1);
    const QStringList before = snapshot(w, fields);

    kit::press(w, button);

    QCOMPARE(w->property("abcdefg").toInt(), number);
    QCOMPARE(kit::find<kit::Canvas>(w, "Canvas1")->backdropName(), picture);
    QCOMPARE(kit::text(w, "formulanamedisplay"), name);
    QCOMPARE(kit::text(w, "formuladescription"), description);
    QCOMPARE(kit::text(w, "numericaldiscription"), numerical);
    QCOMPARE(panel->currentIndex(), 1);
    compareFieldsExcept(w, fields, before, QString());
    QVERIFY(kelvaratest::messages().isEmpty());
}

// With no rounding choice selected: the field holds `expected` afterwards (its
// plain text for the writers that write it first, else what it held).
inline void noChoiceColumns() {
    QTest::addColumn<QString>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");
}

inline void runNoChoice(QObject* w, const QStringList& fields) {
    QFETCH(QString, inputs);
    QFETCH(QString, button);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    type(w, inputs);
    gPrecision = kit::Precision::Unset;
    const QStringList before = snapshot(w, fields);
    kit::press(w, button);
    QCOMPARE(kit::find<QLineEdit>(w, target)->text(), expected);
    compareFieldsExcept(w, fields, before, target);
    if (auto* r = qobject_cast<QRadioButton*>(kit::findObject(w, button)))
        QVERIFY(!r->isChecked());
}

// A control's place in window coordinates.
inline QRect placeOf(QWidget* content, QWidget* c) {
    return QRect(c->mapTo(content, QPoint(0, 0)), c->size());
}

}  // namespace pagecases
