// Pages built on first use: a deferred page has no controls until it is shown or
// one of its controls is looked up by name (which builds that page only), is built
// exactly once, runs no handler while it is built, and then behaves as if it had
// been built with its window.

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include "kit/forms.h"
#include "kit/numbers.h"
#include "support/testmain.h"

namespace {

// A window with a three-page panel. Page 1 holds a field and a button that writes a
// field of page 2; page 2 holds that field and counts its text changes.
struct LazyWindow {
    QWidget* root = nullptr;
    int builds[3] = {0, 0, 0};
    int textChanges = 0;

    LazyWindow() {
        root = new QWidget;
        root->setObjectName("lazywin");
        root->resize(600, 400);
        kit::build(root, {kit::pages("PagePanel1", 0, 0, 600, 400, 3)});
        kit::deferPage(root, "PagePanel1", 1, form1, [this] {
            ++builds[1];
            kit::build(root, form1());
            kit::onAction(root, "copy",
                          [this] { kit::setText(root, "second", kit::text(root, "first")); });
        });
        kit::deferPage(root, "PagePanel1", 2, form2, [this] {
            ++builds[2];
            kit::build(root, form2());
            kit::onTextChange(root, "second", [this] { ++textChanges; });
        });
    }
    static std::vector<kit::Ctl> form1() {
        return {kit::field("first", 10, 10, 80, 22, "1.5").in(kit::page("PagePanel1", 1)),
                kit::button("copy", 10, 40, 80, 20, "Copy").in(kit::page("PagePanel1", 1))};
    }
    static std::vector<kit::Ctl> form2() {
        return {kit::field("second", 10, 10, 80, 22, "9.8").in(kit::page("PagePanel1", 2))};
    }
    ~LazyWindow() { delete root; }
    QStackedWidget* panel() const { return root->findChild<QStackedWidget*>("PagePanel1"); }
};

}  // namespace

class TestLazyPages : public QObject {
    Q_OBJECT

  private slots:
    void nothingIsBuiltBeforeFirstUse() {
        LazyWindow w;
        QVERIFY(!kit::created(w.root, "first"));
        QVERIFY(!kit::created(w.root, "second"));
        QVERIFY(!kit::pageBuilt(w.root, "PagePanel1", 1));
        QCOMPARE(w.builds[1] + w.builds[2], 0);
    }

    void showingThePageBuildsIt() {
        LazyWindow w;
        w.root->show();
        QVERIFY(!kit::created(w.root, "first"));
        w.panel()->setCurrentIndex(1);
        QVERIFY(kit::created(w.root, "first"));
        QVERIFY(kit::find<QLineEdit>(w.root, "first")->isVisible());
        QVERIFY(!kit::created(w.root, "second"));
        w.panel()->setCurrentIndex(0);
        w.panel()->setCurrentIndex(1);
        QCOMPARE(w.builds[1], 1);
    }

    void aWindowShownOnThePageBuildsIt() {
        LazyWindow w;
        w.panel()->setCurrentIndex(2);  // hidden window: nothing shown yet
        QVERIFY(!kit::created(w.root, "second"));
        w.root->show();
        QVERIFY(kit::created(w.root, "second"));
    }

    // A lookup builds the page that holds the name, and no other page (page 1 is
    // registered first, so building pages in turn until the name appears would
    // build it too).
    void aLookupBuildsThePageHoldingTheName() {
        LazyWindow w;
        QCOMPARE(kit::text(w.root, "second"), QString("9.8"));
        QCOMPARE(w.builds[2], 1);
        QCOMPARE(w.builds[1], 0);
        QVERIFY(!kit::created(w.root, "first"));
        // Building runs no handler of the page: the initial text is no change.
        QCOMPARE(w.textChanges, 0);
        QVERIFY(kit::exists(w.root, "first"));
        QCOMPARE(w.builds[1], 1);
        kit::find<QLineEdit>(w.root, "first");
        QCOMPARE(w.builds[1], 1);
    }

    void aHandlerWritesAFieldOfAnUnbuiltPage() {
        LazyWindow w;
        kit::press(w.root, "copy");
        QVERIFY(kit::created(w.root, "second"));
        QCOMPARE(kit::text(w.root, "second"), QString("1.5"));
        QCOMPARE(w.textChanges, 1);
    }

    void buildPageIsWhatRenderingUses() {
        LazyWindow w;
        kit::buildPage(w.root, "PagePanel1", 2);
        QVERIFY(kit::created(w.root, "second"));
        QVERIFY(!kit::created(w.root, "first"));
        kit::buildAllPages(w.root);
        QVERIFY(kit::created(w.root, "first"));
        QCOMPARE(w.builds[1], 1);
        QCOMPARE(w.builds[2], 1);
    }

    void aPageOnScreenIsBuiltAtOnce() {
        auto* root = new QWidget;
        kit::build(root, {kit::pages("PagePanel1", 0, 0, 100, 100, 2)});
        root->show();
        int builds = 0;
        auto form = [] {
            return std::vector<kit::Ctl>{
                kit::field("f", 0, 0, 10, 10).in(kit::page("PagePanel1", 0))};
        };
        kit::deferPage(root, "PagePanel1", 0, form, [&] {
            ++builds;
            kit::build(root, form());
        });
        QCOMPARE(builds, 1);
        QVERIFY(kit::created(root, "f"));
        delete root;
    }

    void aMissingNameStaysMissing() {
        LazyWindow w;
        QTest::ignoreMessage(QtWarningMsg, "kit: no control lazywin/nosuch of type QLineEdit");
        QLineEdit* standIn = kit::find<QLineEdit>(w.root, "nosuch");
        QVERIFY(standIn);
        QVERIFY(standIn->window() != w.root);
        // No page holds it, so looking for it built none.
        QCOMPARE(w.builds[1], 0);
        QCOMPARE(w.builds[2], 0);
    }

    // The number module's reads and writes go through the same lookup: a field of a
    // page not built yet is built, not read as 0 with a warning.
    void numberReadsAndWritesBuildThePage() {
        LazyWindow w;
        QCOMPARE(kit::fieldValue(w.root, "second"), 9.8);
        QCOMPARE(w.builds[2], 1);
        QCOMPARE(w.builds[1], 0);
        LazyWindow other;
        kit::writeRounded(other.root, "first", 2.5);
        QCOMPARE(other.builds[1], 1);
        QCOMPARE(other.builds[2], 0);
        QVERIFY(!kit::text(other.root, "first").isEmpty());
    }

    void aDestroyedWindowLeavesNoPendingPage() {
        { LazyWindow w; }
        // A new window may reuse the address; it must not inherit the old builders.
        LazyWindow again;
        QVERIFY(!kit::created(again.root, "first"));
        kit::find<QLineEdit>(again.root, "first");
        QCOMPARE(again.builds[1], 1);
    }
};

KELVARA_TEST_MAIN(TestLazyPages)
#include "tst_lazypages.moc"
