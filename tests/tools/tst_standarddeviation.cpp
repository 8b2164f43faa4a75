// The standard deviation window: the number of terms, the result as values are
// typed, plain and scientific forms, bad input, and the fields' edit menu.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "kit/forms.h"
#include "kit/window.h"
#include "support/testmain.h"
#include "tools/standarddeviation/standarddeviationmodel.h"

namespace {

// Opens the window on first use and returns the same one until it is closed. Tests keep the
// pointer, which is good only until the window closes.
kit::Window* window() {
    return kit::window("standarddeviation");
}

// Fields are numbered from 1 to 8, as in their names, not from 0.
QLineEdit* value(kit::Window* w, int i) {
    return kit::find<QLineEdit>(w, QStringLiteral("EditField%1").arg(i));
}

QWidget* label(kit::Window* w, int i) {
    return kit::find<QWidget>(w, QStringLiteral("StaticText%1").arg(i));
}

// k is the number of terms, 1 to 8, while the pop-up counts rows from 0. Choosing 1 in a fresh
// window is no change, because that row is already current.
void chooseTerms(kit::Window* w, int k) {
    kit::find<QComboBox>(w, "PopupMenu1")->setCurrentIndex(k - 1);
}

// Chooses k terms and types the texts into the first fields.
void enter(kit::Window* w, int k, const QStringList& texts) {
    // The count comes first because fields beyond it are disabled and would not accept keys. The
    // keys are added to whatever a field already holds, and the result is recalculated as they
    // arrive.
    chooseTerms(w, k);
    for (int i = 0; i < texts.size(); ++i)
        QTest::keyClicks(value(w, i + 1), texts[i]);
}

QString result(kit::Window* w) {
    return kit::text(w, "result");
}

// Runs the command without showing the menu, so no field has been clicked. A text that matches no
// row does nothing.
void triggerRow(kit::Window* w, const QString& row) {
    for (QAction* a : kit::find<QMenu>(w, "ContextualMenu1")->actions())
        if (a->text() == row)
            a->trigger();
}

void chooseFromMenu(kit::Window* w, QWidget* field, const QString& row) {
    // The event carries both the position in the field and the one on the screen, since a menu is
    // placed in screen coordinates. sendEvent delivers it at once, so the menu can be checked on
    // the next lines.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(4, 4),
                            field->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(field, &click);
    auto* menu = kit::find<QMenu>(w, "ContextualMenu1");
    // A failure here leaves only this helper; the calling test is marked as failed but runs on.
    QVERIFY(menu->isVisible());
    triggerRow(w, row);
    menu->hide();
}

}  // namespace

// Types values into the real window and reads the result after each change. The number of terms
// decides which fields are enabled and counted, the check box decides how the result is written,
// and the edit menu changes fields in the same way as typing does. Each test starts with a new
// window, because cleanup() closes the last one.
class TestStandardDeviation : public QObject {
    Q_OBJECT
  private slots:
    // Without this the next test would find the old values, since a second reference returns the
    // window already open.
    void cleanup() { kit::closeAllWindows(); }

    void opensWithOneTermChosen() {
        kit::Window* w = window();
        QCOMPARE(w->windowTitle(), QString("Standard Deviation"));
        QCOMPARE(w->content()->size(), QSize(334, 345));
        auto* popup = kit::find<QComboBox>(w, "PopupMenu1");
        QCOMPARE(popup->count(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(popup->itemText(i), QString::number(i + 1));
        QCOMPARE(popup->currentText(), QString("1"));
        // Holds the row of the pop-up, not the number of terms, so one term is stored as 0.
        QCOMPARE(kit::text(w, "termnumber"), QString("0"));
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(value(w, i)->isEnabled(), i == 1);
            QCOMPARE(label(w, i)->isEnabled(), i == 1);
            QCOMPARE(value(w, i)->text(), QString());
        }
        QCOMPARE(result(w), QString());
        QVERIFY(!kit::find<QCheckBox>(w, "scientific")->isChecked());
        QCOMPARE(kit::text(w, "StaticText88"), QString("Standard Devitation"));
        // Usable at once: typing into the first field gives a result.
        QTest::keyClicks(value(w, 1), "5");
        // A single value is its own mean, so its deviation is 0. This also shows that no choice in
        // the pop-up is needed first.
        QCOMPARE(result(w), QString("0"));
        // A second reference reuses the window and its rows.
        QCOMPARE(window(), w);
        QCOMPARE(popup->count(), 8);
        QCOMPARE(value(w, 1)->text(), QString("5"));
    }

    void deviation_data() {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("scientific");
        // Taken whole, these values have mean 5 and squared distances adding up to 32; 32 divided
        // by 8 is 4, and its root is 2. The prefixes cover each count from 1 to 8.
        const QStringList a{"2", "4", "4", "4", "5", "5", "7", "9"};
        const char* aPlain[] = {"0",
                                "1",
                                "0.942809041582063",
                                "0.866025403784439",
                                "0.979795897113271",
                                "1",
                                "1.39970842444753",
                                "2"};
        // The scientific form keeps at most two decimals and drops trailing zeros but not the
        // point: 0.9428 becomes 9.43e-1, 1 becomes 1.e0 and zero is .e0.
        const char* aSci[] = {".e0",    "1.e0", "9.43e-1", "8.66e-1",
                              "9.8e-1", "1.e0", "1.4e0",   "2.e0"};
        // Mixes signs, fractions, an exponent and a value far larger than the others. The first
        // two have mean -0.25 and both lie 1.75 from it.
        const QStringList b{"1.5", "-2", "1e6", "0.001", "3", "3", "8", "-7.25"};
        const char* bPlain[] = {"0",
                                "1.75",
                                "471404.638644327",
                                "433012.773918446",
                                "399999.749903422",
                                "372677.586233703",
                                "349926.318729386",
                                "330718.61857664"};
        const char* bSci[] = {".e0",  "1.75e0", "4.71e5", "4.33e5",
                              "4.e5", "3.73e5", "3.5e5",  "3.31e5"};
        for (int k = 1; k <= 8; ++k) {
            QTest::addRow("%d of 2 4 4 4 5 5 7 9", k)
                << k << a.mid(0, k) << aPlain[k - 1] << aSci[k - 1];
            QTest::addRow("%d of mixed values", k)
                << k << b.mid(0, k) << bPlain[k - 1] << bSci[k - 1];
        }
        // The mean is 2 and the squared distances add up to 2. Dividing by 2 terms gives 1;
        // dividing by one less would give 1.414.
        QTest::newRow("divisor is the number of terms") << 2 << QStringList{"1", "3"} << "1"
                                                        << "1.e0";
        // The third term is 0, so the mean of 2, 4 and 0 is 2, and the root of 8 divided by 3 is
        // 1.633.
        QTest::newRow("empty field counts as 0") << 3 << QStringList{"2", "4"} << "1.63299316185545"
                                                 << "1.63e0";
        // The plain form writes 0.000125 out in full; only the scientific form uses an exponent.
        QTest::newRow("small values") << 2 << QStringList{"0.000125", "0.000375"} << "0.000125"
                                      << "1.25e-4";
        QTest::newRow("negative values")
            << 3 << QStringList{"-1", "-2", "-3"} << "0.816496580927726"
            << "8.16e-1";
    }
    void deviation() {
        QFETCH(int, terms);
        QFETCH(QStringList, values);
        QFETCH(QString, plain);
        QFETCH(QString, scientific);
        kit::Window* w = window();
        enter(w, terms, values);
        QCOMPARE(result(w), plain);
        // The check box rewrites the same deviation in the other form, and back.
        kit::press(w, "scientific");
        QCOMPARE(result(w), scientific);
        kit::press(w, "scientific");
        QCOMPARE(result(w), plain);
    }

    void fieldsAfterTheTermsAreIgnored() {
        // The count is passed as the pop-up's row text, so "1" means two terms. The values 1 and 3
        // give 1, and the hundreds behind them must not count.
        std::array<double, 8> x{1, 3, 100, 100, 100, 100, 100, 100};
        QCOMPARE(tools::stddev::standard(x, "1"), 1.0);
        QCOMPARE(tools::stddev::standard(x, ""), 0.0);  // no choice yet
    }

    void badInput_data() {
        QTest::addColumn<int>("terms");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("scientific");
        // Text without a number is 0, so 0 and 4 have mean 2 and deviation 2.
        QTest::newRow("text reads 0") << 2 << QStringList{"abc", "4"} << "2"
                                      << "2.e0";
        // Only the leading number is read: 12 and 10 lie 1 from their mean of 11.
        QTest::newRow("leading number") << 2 << QStringList{"12abc", "10"} << "1"
                                        << "1.e0";
        QTest::newRow("blanks and signs") << 2 << QStringList{" -3", "+3"} << "3"
                                          << "3.e0";
        QTest::newRow("lone sign and point") << 2 << QStringList{"-", "."} << "0"
                                             << ".e0";
        QTest::newRow("text only") << 8 << QStringList{"x"} << "0"
                                   << ".e0";
        // Each value fits a double, but their sum of 2e308 does not. The mean becomes infinite,
        // and so does the deviation.
        QTest::newRow("sum overflows") << 2 << QStringList{"1e308", "1e308"} << "INF"
                                       << "INF";
        // Here the sum is 0 and harmless; it is the square of 1e308 that goes beyond the range.
        QTest::newRow("squares overflow") << 2 << QStringList{"-1e308", "1e308"} << "INF"
                                          << "INF";
        // 1e999 is read as infinity. The mean is then infinite too, and infinity minus infinity is
        // not a number.
        QTest::newRow("typed value beyond range") << 2 << QStringList{"1e999", "1"} << "NAN(000)"
                                                  << "NAN(000)";
        QTest::newRow("one term beyond range") << 1 << QStringList{"-1e999"} << "NAN(000)"
                                               << "NAN(000)";
        // The texts the window itself shows for such results are not read back as special values;
        // they count as 0.
        QTest::newRow("words for infinity read 0") << 2 << QStringList{"INF", "NAN(000)"} << "0"
                                                   << ".e0";
        // 300 nines are close to 1e300, which a double can hold, but the squared distance from the
        // mean cannot be held.
        QTest::newRow("long text") << 2 << QStringList{QString(300, QChar('9')), "0"} << "INF"
                                   << "INF";
    }
    void badInput() {
        QFETCH(int, terms);
        QFETCH(QStringList, values);
        QFETCH(QString, plain);
        QFETCH(QString, scientific);
        kit::Window* w = window();
        chooseTerms(w, terms);
        // setText puts the whole text in at once and signals textChanged but not textEdited, so
        // the result must follow changes made by the program as well as typing.
        for (int i = 0; i < values.size(); ++i)
            value(w, i + 1)->setText(values[i]);
        QCOMPARE(result(w), plain);
        kit::press(w, "scientific");
        QCOMPARE(result(w), scientific);
    }

    void loweringTheCountEmptiesTheFieldsBeyond() {
        kit::Window* w = window();
        enter(w, 5, {"1", "2", "3", "4", "5"});
        // Fields 4 and 5 lose their values and are disabled, while the first three are kept. The
        // result must follow without another key: 1, 2 and 3 give the root of 2 divided by 3.
        chooseTerms(w, 3);
        QCOMPARE(kit::text(w, "termnumber"), QString("2"));
        for (int i = 1; i <= 8; ++i) {
            QCOMPARE(value(w, i)->isEnabled(), i <= 3);
            QCOMPARE(label(w, i)->isEnabled(), i <= 3);
        }
        QCOMPARE(value(w, 3)->text(), QString("3"));
        QCOMPARE(value(w, 4)->text(), QString());
        QCOMPARE(value(w, 5)->text(), QString());
        QCOMPARE(result(w), QString("0.816496580927726"));
    }

    void raisingTheCountKeepsTheValues() {
        kit::Window* w = window();
        enter(w, 3, {"1", "2", "3"});
        chooseTerms(w, 5);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(value(w, i)->isEnabled(), i <= 5);
        QCOMPARE(value(w, 1)->text(), QString("1"));
        QCOMPARE(value(w, 4)->text(), QString());
        // The mean of 1, 2, 3, 4 and 0 is 2 and the squared distances add up to 10; 10 divided by
        // 5 is 2, whose root is shown to 15 significant digits with the final zero dropped.
        QTest::keyClicks(value(w, 4), "4");
        QCOMPARE(result(w), QString("1.4142135623731"));  // 1, 2, 3, 4 and 0
    }

    void choosingEightRecomputesNothing() {
        kit::Window* w = window();
        enter(w, 2, {"1", "3"});
        // A marker in the result field shows whether the choice writes to it; a recalculation
        // would replace the word.
        kit::setText(w, "result", "typed");
        chooseTerms(w, 8);
        QCOMPARE(result(w), QString("typed"));
        // The typed 0 changes no value but does set off the calculation. The mean is 0.5, the
        // squared distances add up to 8, and 8 divided by 8 terms gives 1.
        QTest::keyClicks(value(w, 8), "0");
        QCOMPARE(result(w), QString("1"));  // 1, 3 and six zeros
    }

    void editMenu_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("fieldAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::addColumn<QString>("resultAfter");
        // Three terms 1, 2, 3; the clipboard holds "7".
        QTest::newRow("copy") << "EditField2"
                              << "Copy"
                              << "2"
                              << "2"
                              << "0.816496580927726";
        // The emptied field still counts as a term: 1, 0 and 3 give the root of 14 divided by 9.
        QTest::newRow("cut") << "EditField2"
                             << "Cut"
                             << ""
                             << "2"
                             << "1.24721912892465";
        // The pasted 7 makes the values 1, 7 and 3, with the root of 56 divided by 9 as the
        // result.
        QTest::newRow("paste") << "EditField2"
                               << "Paste"
                               << "7"
                               << "7"
                               << "2.49443825784929";
        // Differs from Cut only in the clipboard, which keeps its 7.
        QTest::newRow("clear field") << "EditField2"
                                     << "Clear Field"
                                     << ""
                                     << "7"
                                     << "1.24721912892465";
        // The result field has the same menu, and copying from it changes nothing in the window.
        QTest::newRow("copy the result") << "result"
                                         << "Copy"
                                         << "0.816496580927726"
                                         << "0.816496580927726"
                                         << "0.816496580927726";
        // The values 0, 2 and 3 happen to give the same deviation as 1, 0 and 3, so the field text
        // is what tells this row from the one before.
        QTest::newRow("first field") << "EditField1"
                                     << "Clear Field"
                                     << ""
                                     << "7"
                                     << "1.24721912892465";
    }
    void editMenu() {
        QFETCH(QString, field);
        QFETCH(QString, row);
        QFETCH(QString, fieldAfter);
        QFETCH(QString, clipboardAfter);
        QFETCH(QString, resultAfter);
        kit::Window* w = window();
        enter(w, 3, {"1", "2", "3"});
        // Set after typing and before the command, so each row starts from a known clipboard.
        QApplication::clipboard()->setText("7");
        chooseFromMenu(w, kit::find<QLineEdit>(w, field), row);
        QCOMPARE(kit::text(w, field), fieldAfter);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
        QCOMPARE(result(w), resultAfter);
        // The fields beyond the count stay empty and disabled.
        QCOMPARE(value(w, 4)->text(), QString());
        QVERIFY(!value(w, 4)->isEnabled());
    }

    void editMenuActsOnTheFocusedField() {
        kit::Window* w = window();
        enter(w, 3, {"1", "2", "6"});
        // No click comes before the command here, so the menu has to fall back on the field with
        // the focus. Field 2 is checked as well, to show that only the focused one is cleared.
        value(w, 3)->setFocus();
        triggerRow(w, "Clear Field");
        QCOMPARE(value(w, 3)->text(), QString());
        QCOMPARE(value(w, 2)->text(), QString("2"));
        QCOMPARE(result(w), QString("0.816496580927726"));  // 1, 2 and 0
    }

    void editMenuWithoutATargetChangesNothing() {
        kit::Window* w = window();
        enter(w, 3, {"1", "2", "3"});
        // Moves the focus to a widget that is not a text field, which leaves the commands with no
        // target.
        kit::find<QWidget>(w, "PopupMenu1")->setFocus();
        QApplication::clipboard()->setText("7");
        // "Undo" is not among the rows, so it triggers nothing. The others run and must leave the
        // fields and the clipboard as they were.
        for (const QString row : {"Cut", "Copy", "Paste", "Clear Field", "Undo"})
            triggerRow(w, row);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(value(w, i)->text(), i <= 3 ? QString::number(i) : QString());
        QCOMPARE(QApplication::clipboard()->text(), QString("7"));
    }

    void closeWindowStartsAfresh() {
        kit::Window* w = window();
        enter(w, 4, {"1", "2", "3", "4"});
        // The check box is switched on so that the new window can be seen to start with it off.
        kit::press(w, "scientific");
        QCOMPARE(w->runMenuHandler("FileCloseWindow"), false);
        QVERIFY(!kit::existing("standarddeviation"));
        kit::Window* fresh = window();
        QCOMPARE(kit::find<QComboBox>(fresh, "PopupMenu1")->count(), 8);
        QCOMPARE(kit::text(fresh, "termnumber"), QString("0"));
        QCOMPARE(value(fresh, 1)->text(), QString());
        QVERIFY(!value(fresh, 2)->isEnabled());
        QVERIFY(!kit::find<QCheckBox>(fresh, "scientific")->isChecked());
        QCOMPARE(result(fresh), QString());
        // Five entries show that the menu of the new window was filled once, not added to.
        QCOMPARE(kit::find<QMenu>(fresh, "ContextualMenu1")->actions().size(), 5);
    }

    void tabOrderRunsDownTheColumns() {
        kit::Window* w = window();
        chooseTerms(w, 8);
        // Reads the focus chain directly, without sending a Tab key. Field 4 leads on to 5, and
        // the last field leads back to the pop-up.
        QCOMPARE(value(w, 4)->nextInFocusChain(), value(w, 5));
        QCOMPARE(value(w, 8)->nextInFocusChain(), kit::find<QWidget>(w, "PopupMenu1"));
    }
};

// The moc output for the class above is included below, because the class has no header of its
// own.
KELVARA_TEST_MAIN(TestStandardDeviation)
#include "tst_standarddeviation.moc"
