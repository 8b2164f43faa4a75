#pragma once
// A formula page of Set One in a stand-in set window, used by name as a user would:
// type into the fields, click a button, read the texts. Formula cases run under each
// rounding level (thousandths, hundredths, tenths, none) and check that only the
// target field changed and that a solve-for button ended unselected.

#include <QAbstractButton>
#include <QCheckBox>
#include <QMap>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <array>
#include <memory>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/numbers.h"
#include "kit/window.h"
#include "support/recorder.h"
#include "support/sethost.h"

namespace pagefixture {

// Stands in for the options window when this build has none of its own.
class StandInPreferences : public kit::Window {
  public:
    StandInPreferences() : kit::Window(QStringLiteral("preferences"), false) {
        setFormVisible(false);
        setFormSize(300, 150);
        kit::build(content(), {
                                  kit::check("CheckBox2", 10, 10, 200, 20, "Enable Auto-Input"),
                                  kit::radio("checkthousands", 10, 40, 200, 20).checked(),
                                  kit::radio("checkhundreds", 10, 60, 200, 20),
                                  kit::radio("checkten", 10, 80, 200, 20),
                                  kit::radio("checknone", 10, 100, 200, 20),
                              });
    }
};

inline kit::Precision& chosen() {
    static kit::Precision p = kit::Precision::Thousandths;
    return p;
}
inline kit::Precision chosenPrecision() {
    return chosen();
}

inline const std::array<kit::Precision, 4> kLevels{kit::Precision::Thousandths,
                                                   kit::Precision::Hundredths,
                                                   kit::Precision::Tenths, kit::Precision::None};
inline const char* const kLevelNames[4] = {"thousandths", "hundredths", "tenths", "none"};

inline QAbstractButton* preferenceButton(const char* name) {
    kit::Window* prefs = kit::window(QStringLiteral("preferences"));
    return prefs ? prefs->findChild<QAbstractButton*>(QLatin1String(name)) : nullptr;
}

inline void setAutoInput(bool on) {
    QAbstractButton* box = preferenceButton("CheckBox2");
    QVERIFY(box);
    box->setChecked(on);
}

// Once per test executable: an options window to read, and the rounding level
// taken from chosen().
inline void setUp() {
    if (!kit::isRegistered(QStringLiteral("preferences")))
        kit::registerWindow(QStringLiteral("preferences"),
                            [] { return static_cast<kit::Window*>(new StandInPreferences); });
    QVERIFY(preferenceButton("CheckBox2"));
    kit::setPrecisionSource(&chosenPrecision);
}
// Before each test: thousandths, Auto-Input off, no messages.
inline void reset() {
    chosen() = kit::Precision::Thousandths;
    setAutoInput(false);
    kelvaratest::clearRecorded();
}

using Builder = void (*)(kit::Window*);

// A fresh page in a stand-in set window. `fields` are the page's text fields,
// compared before and after a press.
struct Page {
    std::unique_ptr<kit::Window> w{kelvaratest::makeSetHost()};
    QStringList fields;
    Page(Builder build, QStringList names) : fields(std::move(names)) { build(w.get()); }
    QString text(const QString& name) const { return kit::text(w.get(), name); }
    void set(const QString& name, const QString& value) const {
        kit::setText(w.get(), name, value);
    }
    // "name=value" pairs.
    void setAll(const QStringList& inputs) const {
        for (const QString& pair : inputs) {
            const qsizetype eq = pair.indexOf(QLatin1Char('='));
            set(pair.left(eq), pair.mid(eq + 1));
        }
    }
    void press(const QString& name) const { kit::press(w.get(), name); }
    QMap<QString, QString> texts() const {
        QMap<QString, QString> out;
        for (const QString& f : fields)
            out.insert(f, text(f));
        return out;
    }
    QString backdrop() const { return kit::find<kit::Canvas>(w.get(), "Canvas1")->backdropName(); }
    int formulaNumber() const { return w->property("abcdefg").toInt(); }
};

inline void addFormulaColumns() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("expected");  // thousandths, hundredths, tenths, none
}

// One case under each rounding level: only the target field changes, and a
// solve-for button ends unselected.
inline void runFormulaCase(Builder build, const QStringList& fields) {
    QFETCH(QStringList, inputs);
    QFETCH(QString, control);
    QFETCH(QString, target);
    QFETCH(QStringList, expected);
    QCOMPARE(expected.size(), 4);
    for (int level = 0; level < 4; ++level) {
        chosen() = kLevels[static_cast<size_t>(level)];
        Page page(build, fields);
        page.setAll(inputs);
        QMap<QString, QString> before = page.texts();
        page.press(control);
        QMap<QString, QString> after = page.texts();
        QVERIFY2(page.text(target) == expected[level],
                 qPrintable(QStringLiteral("%1: got \"%2\", expected \"%3\"")
                                .arg(kLevelNames[level], page.text(target), expected[level])));
        before.remove(target);
        after.remove(target);
        QCOMPARE(after, before);
        if (auto* radio =
                qobject_cast<QRadioButton*>(kit::find<QAbstractButton>(page.w.get(), control)))
            QVERIFY(!radio->isChecked());
    }
}

inline void addDisplayColumns() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("numerical");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("number");  // -1: the number stays as it was
}

// A "?" press fills the panel, keeps its view (here the numerical form), writes no
// field and shows no message. The rounding level does not matter.
inline void runDisplayCase(Builder build, const QStringList& fields) {
    QFETCH(QStringList, inputs);
    QFETCH(QString, button);
    QFETCH(QString, numerical);
    QFETCH(QString, picture);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(int, number);
    for (kit::Precision level : {kit::Precision::Thousandths, kit::Precision::None}) {
        chosen() = level;
        Page page(build, fields);
        page.w->setProperty("abcdefg", 99);
        page.setAll(inputs);
        auto* panel = kit::find<QStackedWidget>(page.w.get(), "PagePanel2");
        panel->setCurrentIndex(1);
        const QMap<QString, QString> before = page.texts();
        page.press(button);
        QCOMPARE(page.text("numericaldiscription"), numerical);
        QCOMPARE(page.backdrop(), picture);
        QVERIFY(!kit::find<kit::Canvas>(page.w.get(), "Canvas1")->backdrop().isNull());
        QCOMPARE(page.text("formulanamedisplay"), name);
        QCOMPARE(page.text("formuladescription"), description);
        QCOMPARE(page.formulaNumber(), number < 0 ? 99 : number);
        QCOMPARE(page.texts(), before);
        QCOMPARE(panel->currentIndex(), 1);
        QVERIFY(kelvaratest::messages().isEmpty());
    }
}

// Auto-Input: the targets start with text that must be replaced (on) or kept (off).
inline void addAutoInputColumns() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("expected");  // under thousandths
    QTest::addColumn<QStringList>("copies");
    QTest::addColumn<QString>("copied");
}

inline void runAutoInputCase(Builder build, const QStringList& fields) {
    QFETCH(QStringList, inputs);
    QFETCH(QString, control);
    QFETCH(QString, target);
    QFETCH(QString, expected);
    QFETCH(QStringList, copies);
    QFETCH(QString, copied);
    for (bool on : {true, false}) {
        setAutoInput(on);
        Page page(build, fields);
        for (const QString& f : copies)
            page.set(f, "old");
        page.setAll(inputs);
        QMap<QString, QString> before = page.texts();
        page.press(control);
        QMap<QString, QString> after = page.texts();
        QCOMPARE(page.text(target), expected);
        for (const QString& f : copies)
            QVERIFY2(page.text(f) == (on ? copied : QStringLiteral("old")),
                     qPrintable(f + ": " + page.text(f)));
        for (const QString& f : copies + QStringList{target}) {
            before.remove(f);
            after.remove(f);
        }
        QCOMPARE(after, before);
    }
    setAutoInput(false);
}

inline const QStringList kNan{"NAN(000)", "NAN(000)", "NAN(000)", "NAN(000)"};
inline const QStringList kInf{"INF", "INF", "INF", "INF"};
inline const QStringList kZero{".0", ".0", ".0", "0"};
// A value that every mask shows with one decimal ("12" -> "12.0"), and its plain text.
inline QStringList oneDecimal(const QString& masked, const QString& plain) {
    return {masked, masked, masked, plain};
}
inline QStringList whole(int v) {
    const QString s = QString::number(v);
    return oneDecimal(s + ".0", s);
}

}  // namespace pagefixture
