// Every formula page of the three sets, each from a fresh start and reached first by
// its Go-to item (by its tab where the menu has none): its form's controls are all
// there, on the page, shown as the form says; nothing else is built with them; and
// one formula of every group computes what it computes when every page of the
// program is built beforehand. Also: a "?" whose group has no mode chosen shows its
// message and leaves the formula panel as it was.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <vector>

#include "kit/canvas.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/window.h"
#include "sets/frame/setwindow.h"
#include "sets/pages.h"
#include "support/appfixture.h"
#include "support/recorder.h"
#include "support/testmain.h"

using sets::SetWindow;

namespace {

struct PageRow {
    const char* tag;
    int set;
    int value;
    const char* item;  // nullptr: the set's own item, then the page's tab
    // The page the window shows on the way there (the one it opens on), or -1.
    int onTheWay = -1;
};

const PageRow kPages[] = {
    {"Kinematics", 1, 0, "GotoKinematics"},
    {"Vectors", 1, 1, "GotoVectors"},
    {"Projectiles", 1, 2, "GotoProjectiles"},
    {"Dynamics", 1, 3, "GotoDynamics"},
    {"Work", 1, 4, "GotoWork"},
    {"Energy", 1, 5, "GotoEnergy"},
    {"Momentum", 1, 6, "GotoMomentum"},
    {"Gravitation", 1, 7, "GotoGravitation"},
    {"Waves", 2, 0, "GotoWaves"},
    {"Sound", 2, 1, "GotoSound"},
    {"Center of Mass", 2, 2, "GotoCenterofMass"},
    {"Gases", 2, 3, "GotoGases"},
    {"Fluid", 2, 4, "GotoFluid"},
    {"Thermodynamics", 2, 5, "GotoThermodynamics"},
    {"Tools", 2, 7, nullptr, 8},
    {"Rotation", 2, 8, "GotoRotation"},
    {"Electric", 3, 0, "GotoElectric"},
    {"Relativity", 3, 1, "GotoRelativity"},
    {"Magnetic", 3, 2, "GotoMagnetic"},
    {"Modern", 3, 4, "GotoModern"},
    {"Optics", 3, 5, "GotoOptics"},
    {"Components", 3, 6, "GotoComponents"},
    {"Circuits", 3, 8, nullptr, 0},
    {"Atomic", 3, 9, "Gotoa", 0},
};

const char* const kWindows[] = {"mainwindow1", "mainwindow2", "mainwindow3"};
const char* const kSetItems[] = {"GotoSemester1", "GotoSemester2", "GotoSetThree"};

const std::vector<std::pair<int, sets::PageDef>>& pagesOf(int set) {
    return set == 1 ? sets::one::pages() : set == 2 ? sets::two::pages() : sets::three::pages();
}

std::vector<kit::Ctl> formOf(int set, int value) {
    for (const auto& [v, def] : pagesOf(set))
        if (v == value)
            return def.form();
    return {};
}

SetWindow* setWindow(int set) {
    return qobject_cast<SetWindow*>(kit::existing(QString::fromLatin1(kWindows[set - 1])));
}

SetWindow* reach(const PageRow& r) {
    if (r.item) {
        kit::dispatchMenu(QString::fromLatin1(r.item));
        return setWindow(r.set);
    }
    kit::dispatchMenu(QString::fromLatin1(kSetItems[r.set - 1]));
    SetWindow* w = setWindow(r.set);
    const auto& tabs = w->table().tabs;
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i].page == r.value)
            w->tabDown(int(i) + 1);
    return w;
}

// The names of the window's controls that exist now (Qt's own inner widgets left out).
QSet<QString> namedControls(const QWidget* w) {
    QSet<QString> names;
    for (const QWidget* c : w->findChildren<QWidget*>())
        if (!c->objectName().isEmpty() && !c->objectName().startsWith(QLatin1String("qt_")))
            names.insert(c->objectName());
    return names;
}

bool isInputLike(kit::Kind k) {
    return k == kit::Kind::Field || k == kit::Kind::Popup || k == kit::Kind::Button ||
           k == kit::Kind::Radio;
}

// Runs one formula of every group of the page shown: each mode menu on its first
// mode, the group's free fields typed with 2, 3, 4 ..., then its "Calculate" (or,
// without one, its first solve-for button). Returns, per group, what changed and
// the messages shown.
QStringList runOneFormulaPerGroup(SetWindow* w, const std::vector<kit::Ctl>& form) {
    std::vector<const kit::Ctl*> groups;
    for (const kit::Ctl& c : form)
        if (c.kind == kit::Kind::Group)
            groups.push_back(&c);
    kit::Ctl wholePage = kit::group(QStringLiteral("page"), 0, 0, 2000, 2000);
    if (groups.empty())
        groups.push_back(&wholePage);

    QStringList log;
    for (const kit::Ctl* g : groups) {
        std::vector<const kit::Ctl*> members;
        for (const kit::Ctl& c : form)
            if (&c != g && isInputLike(c.kind) && g->place.contains(c.place.center()))
                members.push_back(&c);
        auto usable = [w](const kit::Ctl* c) {
            auto* widget = w->findChild<QWidget*>(c->name);
            return widget && widget->isVisible() && widget->isEnabled();
        };
        const kit::Ctl* trigger = nullptr;
        for (const kit::Ctl* c : members)
            if (!trigger && c->kind == kit::Kind::Button && c->text == QLatin1String("Calculate") &&
                usable(c))
                trigger = c;
        for (const kit::Ctl* c : members)
            if (!trigger && c->kind == kit::Kind::Radio && usable(c))
                trigger = c;
        if (!trigger)
            continue;
        for (const kit::Ctl* c : members)
            if (c->kind == kit::Kind::Popup) {
                auto* menu = w->findChild<QComboBox*>(c->name);
                if (menu && menu->count() > 1)
                    menu->setCurrentIndex(1);
            }
        // What each field holds if the press writes nothing: the number typed into
        // it, or its text as it was (a field typed later may rewrite an earlier one,
        // as on the vectors page, where typing itself computes).
        QStringList fields, typed;
        int k = 2;
        for (const kit::Ctl* c : members) {
            if (c->kind != kit::Kind::Field || !usable(c))
                continue;
            auto* field = w->findChild<QLineEdit*>(c->name);
            fields << c->name;
            if (field->isReadOnly()) {
                typed << field->text();
            } else {
                typed << QString::number(k);
                field->setText(QString::number(k++));
            }
        }
        kelvaratest::clearRecorded();
        kit::press(w, trigger->name);
        QString entry = g->name + QLatin1String(" by ") + trigger->name + QLatin1Char(':');
        bool changed = false;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QString now = kit::text(w, fields[i]);
            if (now != typed[i]) {
                changed = true;
                entry += QLatin1Char(' ') + fields[i] + QLatin1Char('=') + now;
            }
        }
        for (const QString& m : kelvaratest::messages())
            entry += QLatin1String(" [") + m + QLatin1Char(']');
        if (!changed)
            entry += QLatin1String(" (nothing written)");
        log << entry;
    }
    return log;
}

}  // namespace

class TestEveryPage : public QObject {
    Q_OBJECT

  private slots:
    void cleanupTestCase() { kelvaratest::stopApp(); }

    // Every control of a page's form lies on that page (directly or inside a group
    // box of the same form), and no name stands on two pages of one window: a lookup
    // builds the one page whose form holds the name.
    void formsHoldOnlyTheirOwnPage() {
        for (int set = 1; set <= 3; ++set) {
            QSet<QString> seen;
            for (const auto& [value, def] : pagesOf(set)) {
                const QString page = kit::page(QStringLiteral("PagePanel1"), value);
                const std::vector<kit::Ctl> form = def.form();
                QHash<QString, QString> parentOf;
                for (const kit::Ctl& c : form)
                    parentOf.insert(c.name, c.parent);
                for (const kit::Ctl& c : form) {
                    const QString where =
                        QStringLiteral("set %1 page %2: %3").arg(set).arg(value).arg(c.name);
                    QVERIFY2(!seen.contains(c.name), qPrintable(where + " stands on two pages"));
                    QString p = c.parent;
                    for (int hops = 0; hops < 5 && p != page && parentOf.contains(p); ++hops)
                        p = parentOf.value(p);
                    QVERIFY2(p == page, qPrintable(where + " is not on its page"));
                }
                for (const kit::Ctl& c : form)
                    seen.insert(c.name);
            }
        }
    }

    void everyPageFromAFreshStart_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kPages)); ++i)
            QTest::newRow(kPages[i].tag) << i;
    }
    void everyPageFromAFreshStart() {
        QFETCH(int, row);
        const PageRow& r = kPages[row];
        QTest::failOnWarning(QRegularExpression(QStringLiteral("kit: no ")));
        const std::vector<kit::Ctl> form = formOf(r.set, r.value);
        QVERIFY(!form.empty());

        kelvaratest::startApp();
        SetWindow* w = setWindow(r.set);
        QVERIFY(w);
        // Set One opens on Kinematics; no other page has been on screen yet.
        const bool shownAtStart = r.set == 1 && r.value == 0;
        for (const kit::Ctl& c : form)
            QVERIFY2(shownAtStart || !kit::created(w, c.name), qPrintable(c.name));
        std::vector<int> builtBefore;
        for (const auto& [value, def] : pagesOf(r.set))
            if (kit::pageBuilt(w, QStringLiteral("PagePanel1"), value))
                builtBefore.push_back(value);
        const QSet<QString> namesBefore = namedControls(w);

        QCOMPARE(reach(r), w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->page(), r.value);

        // Every control of the form exists on the page, shown as the form says.
        const QWidget* page =
            w->findChild<QWidget*>(kit::page(QStringLiteral("PagePanel1"), r.value));
        QSet<QString> allowed;
        for (const kit::Ctl& c : form) {
            allowed.insert(c.name);
            const QWidget* control = w->findChild<QWidget*>(c.name);
            QVERIFY2(control, qPrintable(c.name + " was not built"));
            QVERIFY2(page->isAncestorOf(control), qPrintable(c.name + " is not on its page"));
            QVERIFY2(control->isVisible() == c.visible, qPrintable(c.name));
        }
        // Nothing else was built, but the page the window showed on the way.
        auto checkOtherPages = [&] {
            for (const auto& [value, def] : pagesOf(r.set)) {
                const bool before =
                    std::find(builtBefore.begin(), builtBefore.end(), value) != builtBefore.end();
                const bool expected = before || value == r.value || value == r.onTheWay;
                if (kit::pageBuilt(w, QStringLiteral("PagePanel1"), value) != expected)
                    return QStringLiteral("page %1 was built too").arg(value);
            }
            return QString();
        };
        QCOMPARE(checkOtherPages(), QString());
        if (r.onTheWay >= 0)
            for (const kit::Ctl& c : formOf(r.set, r.onTheWay))
                allowed.insert(c.name);
        for (const QString& name : namedControls(w) - namesBefore)
            QVERIFY2(allowed.contains(name), qPrintable(name + " was built with the page"));

        // One formula per group, against the same page with every page built first.
        const QStringList computed = runOneFormulaPerGroup(w, form);
        QVERIFY(!computed.isEmpty());
        for (const QString& entry : computed)
            QVERIFY2(!entry.endsWith(QLatin1String("(nothing written)")), qPrintable(entry));
        // The formulas read and wrote fields of their own page only.
        QCOMPARE(checkOtherPages(), QString());

        kelvaratest::startApp();
        for (int set = 1; set <= 3; ++set)
            kit::buildAllPages(setWindow(set));
        SetWindow* reference = reach(r);
        QCOMPARE(reference->page(), r.value);
        QCOMPARE(computed, runOneFormulaPerGroup(reference, form));
    }

    // A page first reached by Next Formula (its "?" pressed while another page shows)
    // is built whole, and shows every control when its tab turns to it.
    void aPageFirstReachedByNextFormula() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("kit: no ")));
        kelvaratest::startApp();
        kit::dispatchMenu(QStringLiteral("GotoSemester2"));
        SetWindow* w = setWindow(2);
        QCOMPARE(w->page(), 8);
        QVERIFY(!kit::pageBuilt(w, QStringLiteral("PagePanel1"), 4));
        w->setAbcdefg(28);
        kit::press(w, QStringLiteral("PushButton155"));
        QCOMPARE(kit::text(w, QStringLiteral("formulanamedisplay")),
                 QStringLiteral("Pressure in a Fluid"));
        QCOMPARE(w->page(), 8);
        const auto& tabs = w->table().tabs;
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i].page == 4)
                w->tabDown(int(i) + 1);
        QCOMPARE(w->page(), 4);
        for (const kit::Ctl& c : formOf(2, 4)) {
            const QWidget* control = w->findChild<QWidget*>(c.name);
            QVERIFY2(control && control->isVisible() == c.visible, qPrintable(c.name));
        }
        // po + ρ·g·h, with ρ read from its own field.
        kit::setText(w, QStringLiteral("pressure1"), QStringLiteral("100"));
        kit::setText(w, QStringLiteral("pressure2"), QStringLiteral("10"));
        kit::setText(w, QStringLiteral("pressure4"), QStringLiteral("10"));
        kit::press(w, QStringLiteral("PushButton35"));
        QCOMPARE(kit::text(w, QStringLiteral("pressure5")), QStringLiteral("1080.0"));
    }

    // A "?" whose group has no mode chosen yet sets the formula number, shows its
    // message (formula 16 none) and leaves the panel showing the formula before it,
    // in both views of the panel.
    void aFormulaWithoutItsModeKeepsThePanel_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("modeless");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("message");
        const struct {
            const char* page;
            const char* shown;
            const char* modeless;
            int number;
            const char* message;
        } rows[] = {
            {"Waves", "formulapush12", "formulapush11", 11,
             "You must select an option from the popupmenu"},
            {"Electric", "formulapush1", "formulapush3", 3,
             "You must select an option from the popup menu"},
            {"Circuits", "formulapush6", "formulapush7", 7, "You must select an option."},
            {"Circuits", "formulapush6", "formulapush10", 10, "You must select an option."},
            {"Components", "formulapush13", "formulapush11", 11,
             "You must select how to determine capacitance"},
            {"Components", "formulapush13", "formulapush12", 12,
             "You must select the formula for either the energy of a capacitor or inductor."},
            {"Components", "formulapush13", "formulapush15", 15,
             "You must select an option from the popup menu"},
            {"Components", "formulapush13", "formulapush16", 16, ""},
        };
        for (const auto& r : rows)
            QTest::addRow("%s %d", r.page, r.number)
                << r.page << r.shown << r.modeless << r.number << QString(r.message);
    }
    void aFormulaWithoutItsModeKeepsThePanel() {
        QFETCH(QString, page);
        QFETCH(QString, shown);
        QFETCH(QString, modeless);
        QFETCH(int, number);
        QFETCH(QString, message);
        const PageRow* r = nullptr;
        for (const PageRow& p : kPages)
            if (page == QLatin1String(p.tag))
                r = &p;
        QVERIFY(r);
        for (const bool numerical : {false, true}) {
            kelvaratest::startApp();
            SetWindow* w = reach(*r);
            if (numerical)
                w->toggleForm();
            kit::press(w, shown);
            auto panel = [w] {
                return QStringList{
                    kit::find<kit::Canvas>(w, QStringLiteral("Canvas1"))->backdropName(),
                    kit::text(w, QStringLiteral("formulanamedisplay")),
                    kit::text(w, QStringLiteral("formuladescription")),
                    kit::text(w, QStringLiteral("numericaldiscription")),
                    QString::number(w->mode()),
                };
            };
            const QStringList before = panel();
            QVERIFY(!before[1].isEmpty());
            kelvaratest::clearRecorded();
            kit::press(w, modeless);
            QCOMPARE(kelvaratest::messages(),
                     message.isEmpty() ? QStringList() : QStringList{message});
            QCOMPARE(w->abcdefg(), number);
            QCOMPARE(panel(), before);
        }
    }
};

KELVARA_TEST_MAIN(TestEveryPage)
#include "tst_everypage.moc"
