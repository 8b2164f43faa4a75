// The set windows' fixed field lists against the windows' forms: every name is a
// text field of its window, the lists hold what they must at the places that
// matter, and the constants restored are exactly the constants fields' presets.

#include <QPalette>
#include <QSet>
#include <QTest>

#include "fieldfixture.h"
#include "support/testmain.h"

using namespace fieldfixture;

namespace {

QSet<QString> toSet(const QStringList& l) {
    return QSet<QString>(l.begin(), l.end());
}

// The window's constants fields: grey background.
QStringList constantsFields(QObject* w) {
    QStringList names;
    for (const QString& n : textFieldNames(w)) {
        auto* f = qobject_cast<QLineEdit*>(kit::findObject(w, n));
        if (!f)
            continue;
        const QColor base = f->palette().color(QPalette::Base);
        if (base == QColor(0xcc, 0xcc, 0xcc) || base == QColor(0xb3, 0xb3, 0xb3))
            names << n;
    }
    return names;
}

}  // namespace

class TestFieldLists : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { framefixture::ensurePreferences(); }
    void init() {
        framefixture::closeAll();
        framefixture::quietNetwork();
    }
    void cleanupTestCase() { framefixture::closeAll(); }

    void namesAreTextFieldsOfTheirWindow() {
        for (const Set& s : kSets) {
            sets::SetWindow* w = setWindow(s.window);
            QVERIFY(w);
            const QSet<QString> fields = toSet(textFieldNames(w));
            const sets::FieldLists& l = s.lists();
            for (const QStringList* list :
                 {&l.emptying, &l.edit.cut, &l.edit.copy, &l.edit.paste, &l.edit.clear}) {
                QCOMPARE(toSet(*list).size(), list->size());  // no name twice
                for (const QString& n : *list)
                    QVERIFY2(fields.contains(n),
                             qPrintable(QString::fromLatin1(s.window) + QLatin1Char('/') + n));
            }
            // The edit lists hold single-line fields only.
            for (const QString& n : l.edit.paste + l.edit.clear)
                QVERIFY2(qobject_cast<QLineEdit*>(kit::findObject(w, n)), qPrintable(n));
        }
    }

    void emptyingCoversEveryFieldButTheWorkingOnes() {
        // What Clear all leaves alone: hidden working fields outside the pages' groups.
        const QStringList kept[] = {
            {"fbdtype", "EditField1", "EditField2", "refangle"},
            {"fbdtype", "circulurfield"},
            {"fbdtype"},
        };
        for (int i = 0; i < 3; ++i) {
            sets::SetWindow* w = setWindow(kSets[i].window);
            const QSet<QString> expected = toSet(textFieldNames(w)) - toSet(kept[i]);
            QCOMPARE(toSet(kSets[i].lists().emptying), expected);
        }
    }

    void lengthsAndPlaces_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("position");  // 1-based; 0: none checked
        QTest::addColumn<QString>("name");
        QTest::newRow("one emptying") << 0 << "emptying" << 197 << 28 << "initialrefangle";
        QTest::newRow("one emptying last") << 0 << "emptying" << 197 << 197 << "KE3";
        QTest::newRow("one cut") << 0 << "cut" << 176 << 146 << "fbdtype";
        QTest::newRow("one cut 27") << 0 << "cut" << 176 << 27 << "EditField2";
        QTest::newRow("one copy") << 0 << "copy" << 176 << 146 << "fbdtype";
        QTest::newRow("one paste") << 0 << "paste" << 177 << 28 << "initialrefangle";
        QTest::newRow("one paste 147") << 0 << "paste" << 177 << 147 << "fbdtype";
        QTest::newRow("one clear") << 0 << "clear" << 174 << 174 << "mainmagnitude";
        QTest::newRow("one clear 27") << 0 << "clear" << 174 << 27 << "shoot2";
        QTest::newRow("two emptying") << 1 << "emptying" << 197 << 25 << "temperature";
        QTest::newRow("two emptying 37") << 1 << "emptying" << 197 << 37 << "bb1";
        QTest::newRow("two cut") << 1 << "cut" << 165 << 165 << "b";
        QTest::newRow("two copy") << 1 << "copy" << 165 << 1 << "finomega1";
        QTest::newRow("two paste") << 1 << "paste" << 165 << 151 << "temperature";
        QTest::newRow("two clear") << 1 << "clear" << 166 << 166 << "c";
        QTest::newRow("three emptying") << 2 << "emptying" << 203 << 56 << "powertext";
        QTest::newRow("three emptying 52") << 2 << "emptying" << 203 << 52 << "lt1";
        QTest::newRow("three cut") << 2 << "cut" << 171 << 10 << "electric2";
        QTest::newRow("three copy") << 2 << "copy" << 171 << 56 << "magforce4";
        QTest::newRow("three paste") << 2 << "paste" << 171 << 169 << "power2";
        QTest::newRow("three clear") << 2 << "clear" << 171 << 171 << "power4";
    }
    void lengthsAndPlaces() {
        QFETCH(int, set);
        QFETCH(QString, list);
        QFETCH(int, length);
        QFETCH(int, position);
        QFETCH(QString, name);
        const sets::FieldLists& l = kSets[set].lists();
        const QHash<QString, const QStringList*> lists{
            {"emptying", &l.emptying}, {"cut", &l.edit.cut},     {"copy", &l.edit.copy},
            {"paste", &l.edit.paste},  {"clear", &l.edit.clear},
        };
        const QStringList& names = *lists.value(list);
        QCOMPARE(names.size(), length);
        QCOMPARE(names.at(position - 1), name);
    }

    void editListsAgree() {
        // Set One: paste is cut with `initialrefangle` at 28; clear drops the two
        // hidden fields. Set Two: clear adds `c`. Set Three: one list for all.
        const sets::EditLists& one = sets::one::fieldLists().edit;
        QCOMPARE(one.copy, one.cut);
        QStringList paste = one.paste;
        paste.removeAt(27);
        QCOMPARE(paste, one.cut);
        QStringList clear = one.cut;
        clear.removeOne("EditField2");
        clear.removeOne("fbdtype");
        QCOMPARE(one.clear, clear);
        const sets::EditLists& two = sets::two::fieldLists().edit;
        QCOMPARE(two.copy, two.cut);
        QCOMPARE(two.paste, two.cut);
        QCOMPARE(two.clear, two.cut + QStringList{"c"});
        const sets::EditLists& three = sets::three::fieldLists().edit;
        for (const QStringList* l : {&three.copy, &three.paste, &three.clear})
            QCOMPARE(*l, three.cut);
    }

    void restoresAreTheConstantsFieldsPresets() {
        for (const Set& s : kSets) {
            framefixture::closeAll();
            sets::SetWindow* w = setWindow(s.window);
            const sets::FieldLists& l = s.lists();
            QStringList restored;
            for (const auto& [name, text] : l.restores) {
                restored << name;
                QVERIFY(l.emptying.contains(name));
                // The text each constants field has on a new window.
                QCOMPARE(kit::text(w, name), text);
            }
            // Every field the form paints as a constants field is given its text
            // back (Set Two's gas constant has a lighter grey of its own).
            for (const QString& n : constantsFields(w))
                QVERIFY2(restored.contains(n), qPrintable(n));
        }
        // Planck's constant in both Set Three groups that use it.
        for (const auto& [name, text] : sets::three::fieldLists().restores)
            if (name == "broglie3" || name == "scattering4")
                QCOMPARE(text, QStringLiteral("6.625e-34"));
    }
};

KELVARA_TEST_MAIN(TestFieldLists)
#include "tst_fieldlists.moc"
