#pragma once
// Shared by the tests of Set One's formula pages: one page built in a stand-in set
// window, used by name as a user would (type into fields, click, read texts), and
// table-driven cases run under each rounding choice.

#include <QAbstractButton>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStringList>
#include <QTest>

#include <array>
#include <memory>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/sethost.h"

namespace pagecases {

using Builder = void (*)(kit::Window*);

inline kit::Precision gPrecision = kit::Precision::Thousandths;
inline kit::Precision chosenPrecision() {
    return gPrecision;
}

inline const std::array<kit::Precision, 4> kLevels{kit::Precision::Thousandths,
                                                   kit::Precision::Hundredths,
                                                   kit::Precision::Tenths, kit::Precision::None};
inline const char* const kLevelNames[4] = {"thousandths", "hundredths", "tenths", "none"};

// A fresh page in a stand-in set window.
struct Page {
    std::unique_ptr<kit::Window> w{kelvaratest::makeSetHost()};
    QStringList fieldNames;
    Page(Builder build, const QStringList& fields) : fieldNames(fields) { build(w.get()); }
    QString text(const QString& name) const { return kit::text(w.get(), name); }
    void set(const QString& name, const QString& value) const {
        kit::setText(w.get(), name, value);
    }
    // "name=text" pairs.
    void setAll(const QStringList& inputs) const {
        for (const QString& pair : inputs) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            set(pair.left(eq), pair.mid(eq + 1));
        }
    }
    void press(const QString& name) const { kit::press(w.get(), name); }
    QMap<QString, QString> fields() const {
        QMap<QString, QString> out;
        for (const QString& f : fieldNames)
            out.insert(f, text(f));
        return out;
    }
    QString backdrop() const { return kit::find<kit::Canvas>(w.get(), "Canvas1")->backdropName(); }
    template <class T>
    T* find(const QString& name) const {
        return kit::find<T>(w.get(), name);
    }
};

inline void addFormulaColumns() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("expected");  // thousandths, hundredths, tenths, none
}

// One case under each rounding level: only the target field changes, and a
// solve-for button ends unselected.
inline void runFormulaCase(Builder build, const QStringList& pageFields) {
    QFETCH(QStringList, inputs);
    QFETCH(QString, control);
    QFETCH(QString, target);
    QFETCH(QStringList, expected);
    QCOMPARE(expected.size(), 4);
    for (int level = 0; level < 4; ++level) {
        gPrecision = kLevels[static_cast<size_t>(level)];
        Page page(build, pageFields);
        page.setAll(inputs);
        QMap<QString, QString> before = page.fields();
        page.press(control);
        QMap<QString, QString> after = page.fields();
        QVERIFY2(page.text(target) == expected[level],
                 qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                .arg(kLevelNames[level], page.text(target), expected[level])));
        before.remove(target);
        after.remove(target);
        QCOMPARE(after, before);
        if (auto* radio = qobject_cast<QRadioButton*>(page.find<QAbstractButton>(control)))
            QVERIFY(!radio->isChecked());
    }
}

inline void addViewColumns() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("numerical");
}

// A "?" button: its numerical form; it changes no field, keeps the panel's view and
// shows no message.
inline void runViewCase(Builder build, const QStringList& pageFields) {
    QFETCH(QStringList, inputs);
    QFETCH(QString, button);
    QFETCH(QString, numerical);
    Page page(build, pageFields);
    page.setAll(inputs);
    auto* panel = page.find<QStackedWidget>("PagePanel2");
    panel->setCurrentIndex(1);
    const QMap<QString, QString> before = page.fields();
    page.press(button);
    QCOMPARE(page.text("numericaldiscription"), numerical);
    QCOMPARE(page.fields(), before);
    QCOMPARE(panel->currentIndex(), 1);
    QVERIFY(kelvaratest::messages().isEmpty());
}

inline const QStringList kNan{"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"};
inline const QStringList kInf{"INF", "INF", "INF", "INF"};
inline const QStringList kZero{".0", ".0", ".0", "0"};
inline QStringList whole(int v) {
    const QString s = QString::number(v);
    return {s + ".0", s + ".0", s + ".0", s};
}
inline QStringList same(const QString& s) {
    return {s, s, s, s};
}

// Every button and field of page `value` is whole and on top: the points near its
// corners and at its centre reach it, not a label or group box over it.
inline void checkControlsOnTop(const Page& page, int value) {
    page.w->show();
    page.find<QStackedWidget>("PagePanel1")->setCurrentIndex(value);
    QWidget* content = page.w->content();
    QWidget* pageWidget = page.find<QStackedWidget>("PagePanel1")->widget(value);
    QList<QWidget*> controls;
    for (auto* b : pageWidget->findChildren<QAbstractButton*>())
        controls << b;
    for (auto* f : pageWidget->findChildren<QLineEdit*>())
        controls << f;
    QVERIFY(!controls.isEmpty());
    for (QWidget* c : controls) {
        const QRect r(c->mapTo(content, QPoint(0, 0)), c->size());
        for (const QPoint& p :
             {r.center(), r.topLeft() + QPoint(2, 2), r.topRight() + QPoint(-2, 2),
              r.bottomLeft() + QPoint(2, -2), r.bottomRight() + QPoint(-2, -2)}) {
            QWidget* hit = content->childAt(p);
            QVERIFY2(hit == c || (hit && c->isAncestorOf(hit)),
                     qPrintable(QStringLiteral("%1 at (%2, %3) is under %4")
                                    .arg(c->objectName())
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(hit ? hit->objectName() : QStringLiteral("nothing"))));
        }
    }
}

}  // namespace pagecases
