// Every window the program knows, and every page of its page panel: with long
// numbers typed into its fields and its main action taken (Return, which presses a
// window's default button, then its Calculate-like buttons), every field that the
// user did not type into (read-only results, fields written from code, also those
// the window wrote back over what was typed) shows the start of its text, so a
// long number is read from its sign and first digits, never from its tail.
//
// Windows are found through the window registry and pages through each window's
// page panel, so windows and pages added later are covered without a change here.

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QUrl>

#include "kit/forms.h"
#include "kit/longtext.h"
#include "kit/settings.h"
#include "kit/window.h"
#include "support/appfixture.h"
#include "support/recorder.h"
#include "support/sandbox.h"
#include "support/testmain.h"

namespace {

// What the user types: a sign and more digits than any field shows.
const QString kTyped = QStringLiteral("-1234.56789012345678");

// Buttons that take a window's main action, by caption.
bool mainAction(const QAbstractButton* b) {
    if (auto* p = qobject_cast<const QPushButton*>(b); p && p->isDefault())
        return true;
    static const QStringList captions{QStringLiteral("Calculate"), QStringLiteral("Equals"),
                                      QStringLiteral("√")};
    return captions.contains(b->text().trimmed());
}

bool shown(const QWidget* c, const QWidget* window) {
    return c->isVisibleTo(window) && c->isEnabled();
}

}  // namespace

class TestFieldStart : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        sandbox_.install();
        kelvaratest::removePreferencesFile();
    }

    void cleanupTestCase() {
        kelvaratest::stopApp();
        sandbox_.remove();
    }

    // The rule the check relies on, shown on one field: what the user typed keeps
    // its cursor; the same text written back from code shows its start.
    void typedFieldsAreLeftAndWrittenOnesChecked() {
        QWidget root;
        kit::build(&root, {kit::field("f", 0, 0, 60, 22)});
        auto* f = kit::find<QLineEdit>(&root, "f");
        f->insert(kTyped);
        QVERIFY(f->isModified());
        QCOMPARE(f->cursorPosition(), kTyped.size());
        kit::setText(&root, "f", kTyped);
        QVERIFY(!f->isModified());
        QCOMPARE(f->cursorPosition(), 0);
    }

    void everyFieldNotTypedShowsItsStart_data() {
        QTest::addColumn<QString>("window");
        for (const QString& name : kit::registeredWindows())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyFieldNotTypedShowsItsStart() {
        QFETCH(QString, window);
        kelvaratest::startApp();
        QPointer<kit::Window> w = kit::window(window);
        QVERIFY(w);
        w->show();
        QCoreApplication::processEvents();
        QStringList faults;
        int pages = 0, checked = 0;
        auto* panel = w->findChild<QWidget*>(QStringLiteral("PagePanel1"));
        auto* stack = qobject_cast<QStackedWidget*>(panel);
        auto* tabs = qobject_cast<QTabWidget*>(panel);
        const int count = stack ? stack->count() : tabs ? tabs->count() : 1;
        for (int page = 0; page < count && w; ++page) {
            if (stack)
                stack->setCurrentIndex(page);
            else if (tabs)
                tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            if (!w)
                break;
            ++pages;
            const QString where = window + QLatin1Char('#') + QString::number(page);
            act(w);
            QCoreApplication::processEvents();
            if (!w)
                break;
            for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
                if (!f->isVisibleTo(w) || f->isModified() || f->text().isEmpty())
                    continue;
                ++checked;
                if (f->cursorPosition() != 0 || f->hasSelectedText())
                    faults << QStringLiteral("%1/%2 \"%3\" shows from %4")
                                  .arg(where, f->objectName(), f->text().left(60))
                                  .arg(f->cursorPosition());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(sandbox_.quit.eaten, 0);
        qInfo("%s: %d page(s), %d field(s) checked", qPrintable(window), pages, checked);
    }

  private:
    // Types the long number into every field the user can type into, presses
    // Return in the last one, then the main buttons.
    static void act(QPointer<kit::Window> w) {
        QLineEdit* last = nullptr;
        for (QLineEdit* f : w->findChildren<QLineEdit*>()) {
            if (!w)
                return;
            if (!shown(f, w) || f->isReadOnly())
                continue;
            f->selectAll();
            f->insert(kTyped);
            last = f;
        }
        if (!w)
            return;
        if (last && shown(last, w))
            QTest::keyClick(last, Qt::Key_Return);
        if (!w)
            return;
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (shown(b, w) && mainAction(b))
                buttons << b;
        for (const QPointer<QAbstractButton>& b : buttons)
            if (w && b && shown(b, w))
                b->click();
    }

    kelvaratest::Sandbox sandbox_;
};

KELVARA_TEST_MAIN(TestFieldStart)
#include "tst_fieldstart.moc"
