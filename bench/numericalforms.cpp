// Numerical forms: presses every "?" of every page of the three sets with ordinary
// and extreme numbers in every field (and every mode of the mode menus), gathers the
// distinct forms written, lays each out in the three sets' labels and prints how
// many are drawn at the label's own size, in the box's room, smaller, and cut (with
// the form and why). With --hashes FILE it writes a hash of each drawn box per form
// and set, to compare two builds' drawing.
//   kelvara-bench-numericalforms [--hashes FILE]

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QStackedWidget>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "app/app.h"
#include "kit/dialogs.h"
#include "kit/forms.h"
#include "kit/window.h"
#include "sets/frame/formulatext.h"
#include "sets/frame/setwindow.h"

namespace {

// What every editable field holds in one pass: one text for all, or 2, 3, 4 ...
const char* const kInputs[] = {
    "count",          "0.5",       "-123456.789", "5.98e24", "29800", "6.67e-11", "123456789012345",
    "98765432109876", "-9.99e307", "1e-300",      "0",       "abc",   ""};

sets::SetWindow* setWindow(int n) {
    // The number completes the window's name, so 2 asks for "mainwindow2". Both passes in main get
    // their windows here, first to write the forms and then to lay them out.
    return kit::window<sets::SetWindow>(QStringLiteral("mainwindow%1").arg(n));
}

// Numbers are handed out in findChildren order and restart at 2 on every call. A read-only field
// is passed over without using one up: of three fields with the middle one read-only, the others
// get 2 and 3.
void fill(QStackedWidget* panel, const QString& input) {
    int k = 2;
    for (QLineEdit* field : panel->findChildren<QLineEdit*>())
        if (!field->isReadOnly())
            field->setText(input == QLatin1String("count") ? QString::number(k++) : input);
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the application object exists, so that paths looked up while it starts already
    // resolve to the test locations and not to the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    QString hashFile;
    // The bound keeps argv[i + 1] within the arguments, so a final --hashes with no file after it
    // is ignored. When the option is repeated, the last file counts.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--hashes") == 0)
            hashFile = QString::fromLocal8Bit(argv[i + 1]);
    app::App application(argc, argv);
    QCoreApplication::processEvents();
    // Messages ("choose a mode first") are answered at once.
    kit::setDialogHandler([](const kit::DialogRequest&) { return kit::DialogAnswer{}; });

    QElapsedTimer timer;
    timer.start();
    // Keeps the order of first appearance, which a QSet would not, so the lines of two hash files
    // can be compared in sequence.
    QStringList forms;
    QHash<QString, QString> inputOf;  // the input a form was first written with
    QSet<QString> seen;
    int presses = 0;
    for (int n = 1; n <= 3; ++n) {
        sets::SetWindow* w = setWindow(n);
        // Pages are otherwise built when first shown, and the findChildren calls below would miss
        // the fields, menus and buttons of the rest.
        kit::buildAllPages(w);
        auto* panel = kit::find<QStackedWidget>(w, QStringLiteral("PagePanel1"));
        // Starts at 1 so that a panel without menus still gets one round for each input.
        int modes = 1;
        for (QComboBox* menu : panel->findChildren<QComboBox*>())
            modes = std::max(modes, int(menu->count()));
        // Caps the rounds: with a menu of 12 entries only indexes 0 to 7 are chosen.
        modes = std::min(modes, 8);
        for (const char* input : kInputs) {
            for (int mode = 0; mode < modes; ++mode) {
                // Filled again for each mode, so that what earlier presses left in the editable
                // fields does not carry over.
                fill(panel, QString::fromLatin1(input));
                // Shorter menus stay on their last entry: with 3 entries, mode 5 selects index 2.
                for (QComboBox* menu : panel->findChildren<QComboBox*>())
                    if (menu->count() > 0)
                        menu->setCurrentIndex(std::min(mode, int(menu->count()) - 1));
                for (QAbstractButton* b : panel->findChildren<QAbstractButton*>()) {
                    if (b->text() != QLatin1String("?"))
                        continue;
                    b->click();
                    ++presses;
                    const QString form = kit::text(w, QStringLiteral("numericaldiscription"));
                    // The first input to write a form keeps it. A form that both "0" and the empty
                    // input produce is listed under "0", which comes earlier in kInputs.
                    if (!seen.contains(form)) {
                        seen.insert(form);
                        forms << form;
                        inputOf.insert(form, QString::fromLatin1(input));
                    }
                }
            }
        }
    }
    const double walkMs = double(timer.nsecsElapsed()) / 1e6;

    // Each form in each set's label, as the window shows it.
    QMap<QString, int> tally;
    QStringList cutForms;
    int cutPairs = 0;
    QByteArray hashes;
    double slowest = 0;
    QString slowestForm;
    timer.restart();
    for (int n = 1; n <= 3; ++n) {
        sets::SetWindow* w = setWindow(n);
        // Hidden widgets get no paint events, so without this the timed event processing below
        // would leave out the drawing.
        w->show();
        kit::find<QStackedWidget>(w, QStringLiteral("PagePanel2"))->setCurrentIndex(1);
        auto* label = kit::find<sets::FormulaText>(w, QStringLiteral("numericaldiscription"));
        QWidget* box = kit::find<QWidget>(w, QStringLiteral("Canvas2"));
        for (const QString& form : forms) {
            QElapsedTimer one;
            one.start();
            kit::setText(w, QStringLiteral("numericaldiscription"), form);
            QCoreApplication::processEvents();
            const double ms = double(one.nsecsElapsed()) / 1e6;
            if (ms > slowest) {
                slowest = ms;
                slowestForm = form;
            }
            const int size = label->fittedFont().pixelSize();
            const bool own = size == label->font().pixelSize();
            const bool room = label->drawnPlace() != label->place();
            if (label->geometry() != label->drawnPlace())
                std::printf("not moved to where it is drawn: %s\n", qPrintable(form));
            // Size and place vary independently, which gives four possible keys; a cut form
            // replaces them with a fifth.
            QString how = own ? QStringLiteral("own size") : QStringLiteral("smaller");
            if (room)
                how += QStringLiteral(", box's room");
            if (label->elided()) {
                how = QStringLiteral("cut");
                ++cutPairs;
                // How many lines the whole form takes at the smallest size.
                const QSizeF area = label->drawnPlace().size();
                const qsizetype needs =
                    sets::wrapFormula(form, label->fittedFont(), area.width(),
                                      sets::Breaks::Anywhere, sets::Runs::Broken)
                        .size();
                // The form goes in last because arg() fills the lowest-numbered marker left, and a
                // "%4" inside a form would otherwise be taken for one. The ": " before it is also
                // where the summary splits the text.
                const QString why =
                    QStringLiteral("set %1 (input %2), needs %3 lines, %4 drawn: %5")
                        .arg(n)
                        .arg(inputOf.value(form))
                        .arg(needs)
                        .arg(label->lines().size())
                        .arg(form);
                cutForms << why;
            }
            ++tally[how];
            if (!hashFile.isEmpty()) {
                const QImage img = box->grab().toImage();
                const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()),
                                       img.sizeInBytes());
                // One line per form and set: number, "own" or "other", hash, input, tab, form.
                // "own" means both size and place are the label's. Escaping the line breaks keeps
                // each entry on one line.
                hashes += QByteArray::number(n) + ' ' + (own && !room ? "own " : "other ") +
                          QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex() + ' ' +
                          inputOf.value(form).toUtf8() + '\t' +
                          form.toUtf8().replace('\r', "\\r").replace('\n', "\\n") + '\n';
            }
        }
        w->hide();
    }
    // Includes grabbing and hashing when --hashes is given, so compare this time only between runs
    // with the same option.
    const double layoutMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf(
        "%d presses, %lld distinct forms, walk %.0f ms, laid out in three labels "
        "%.0f ms\n",
        presses, qlonglong(forms.size()), walkMs, layoutMs);
    std::printf("slowest form to lay out and draw: %.1f ms (%lld characters)\n", slowest,
                qlonglong(slowestForm.size()));
    for (auto it = tally.cbegin(); it != tally.cend(); ++it)
        std::printf("  %-28s %d form-label pairs\n", qPrintable(it.key()), it.value());
    QSet<QString> cutDistinct;
    QMap<QString, QSet<QString>> cutByInput;
    for (const QString& c : cutForms) {
        // Everything after the first ": " is taken, so a form that holds ": " itself comes back
        // whole.
        const QString form = c.section(QStringLiteral(": "), 1);
        cutDistinct.insert(form);
        // Each form has a single recorded input, so these counts add up to the number of distinct
        // cut forms.
        cutByInput[inputOf.value(form)].insert(form);
    }
    std::printf("cut: %lld forms, %d form-label pairs\n", qlonglong(cutDistinct.size()), cutPairs);
    for (auto it = cutByInput.cbegin(); it != cutByInput.cend(); ++it)
        std::printf("  input %-18s %lld forms cut\n", qPrintable(it.key()),
                    qlonglong(it.value().size()));
    // A raw carriage return would send the terminal back to the line's start and overwrite the
    // text.
    for (const QString& c : cutForms)
        std::printf("  %s\n", qPrintable(QString(c).replace(QLatin1Char('\r'), "\\r")));
    if (!hashFile.isEmpty()) {
        QFile f(hashFile);
        // A short write counts as a failure too; the figures are already printed by then.
        if (!f.open(QIODevice::WriteOnly) || f.write(hashes) != hashes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(hashFile));
            return 1;
        }
    }
    return 0;
}
