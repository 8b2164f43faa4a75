#include "app/preferences.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRadioButton>
#include <QSaveFile>
#include <QStandardPaths>

#include "kit/dialogs.h"
#include "kit/filekind.h"
#include "kit/forms.h"
#include "kit/menus.h"
#include "kit/settings.h"

namespace app {
namespace {

const QString kWindow = QStringLiteral("preferences");
const QString kFileName = QStringLiteral("KelvaraPrefs");
constexpr int kRoundingButtons = 4;

// The constants' form texts, which "Defaults" restores.
constexpr std::array<std::pair<const char*, const char*>, 4> kConstants{{
    {"constant1", "9.8"},
    {"constant2", "6.67e-11"},
    {"constant3", "9e9"},
    {"constant4", "3e8"},
}};

QAbstractButton* option(const QObject* w, int index) {
    return kit::find<QAbstractButton>(w, QLatin1String(kOptionNames[index]));
}

// Selects one rounding button and turns the other three off. The buttons are
// auto-exclusive (a click never leaves none selected), so the exclusivity is
// lifted while their states are set from code.
void selectRounding(const QObject* w, int chosen) {
    for (int i = 0; i < kRoundingButtons; ++i)
        option(w, i)->setAutoExclusive(false);
    for (int i = 0; i < kRoundingButtons; ++i)
        option(w, i)->setChecked(i == chosen);
    for (int i = 0; i < kRoundingButtons; ++i)
        option(w, i)->setAutoExclusive(true);
}

}  // namespace

OptionValues decodeOptions(const QByteArray& bytes) {
    OptionValues values{};
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<qsizetype>(i) < bytes.size() && bytes[i] != 0;
    return values;
}

QByteArray encodeOptions(const OptionValues& values) {
    QByteArray bytes;
    for (bool v : values)
        bytes.append(v ? '\1' : '\0');
    return bytes;
}

int roundingChoice(const OptionValues& values) {
    int chosen = 3;  // "Thousandths" when the file selects none
    for (int i = 0; i < kRoundingButtons; ++i)
        if (values[i])
            chosen = i;
    return chosen;
}

QString preferencesFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(kFileName);
}

void loadPreferencesAtStartup() {
    const QString path = preferencesFilePath();
    if (path.isEmpty())
        return;  // no preferences folder: the form's defaults
    if (const QFileInfo there(path); !there.exists() && !there.isSymLink()) {
        // First start: leave an empty file; the options keep the form's defaults.
        // Made only where nothing is, not even a link that appeared meanwhile.
        QDir().mkpath(there.absolutePath());
        QFile created(path);
        created.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        return;
    }
    // A FIFO there would block the open (and start-up) for ever, and a link to nothing
    // is no first start (the file made would be wherever it points): only a regular
    // file, where the system takes the path, is read; anything else counts as missing
    // and is left alone, and so does an unreadable file (the form's defaults).
    QFile file;
    if (!kit::openSettingsFile(file, path))
        return;
    applyOptions(decodeOptions(file.read(static_cast<qint64>(kOptionNames.size()))));
}

OptionValues currentOptions() {
    OptionValues values{};
    kit::Window* w = kit::window(kWindow);
    if (!w)
        return values;
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = option(w, static_cast<int>(i))->isChecked();
    return values;
}

void applyOptions(const OptionValues& values) {
    kit::Window* w = kit::window(kWindow);
    if (!w)
        return;
    selectRounding(w, roundingChoice(values));
    for (size_t i = kRoundingButtons; i < values.size(); ++i)
        option(w, static_cast<int>(i))->setChecked(values[i]);
}

bool savePreferences() {
    const QByteArray record = encodeOptions(currentOptions());
    const QString path = preferencesFilePath();
    QString problem;
    if (path.isEmpty()) {
        problem = QStringLiteral("there is no preferences folder");
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Judged, and written, where the system takes the path: through its links to
        // the file they lead to.
        const kit::FileAt at = kit::fileAt(path);
        if (!at.why.isEmpty()) {
            // Writing would put a file in place of a FIFO, folder or device (or block
            // on the FIFO), or make one wherever a link to nothing points: it is left
            // as it is.
            problem = at.why;
            qWarning("app: the preferences are not written to \"%s\": %s",
                     qPrintable(QDir::toNativeSeparators(path)), qPrintable(at.why));
        } else {
            // Written to a temporary file and then put in place, so a failed write
            // never leaves half a record behind. Unbuffered: a write that fails (past
            // the file-size limit, on a full disk) fails at write(), where QSaveFile
            // sees it; a buffered one would fail unseen in commit(), which would then
            // put the empty file in the old one's place.
            QSaveFile file(at.path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
                file.write(record) != record.size() || !file.commit())
                problem = file.errorString();
        }
    }
    if (problem.isEmpty())
        return true;
    kit::message(QStringLiteral("Kelvara could not save the preferences to \"%1\" (%2).\n\n"
                                "The options stay as they are until Kelvara quits.")
                     .arg(QDir::toNativeSeparators(path), problem),
                 kit::existing(kWindow));
    return false;
}

PreferencesWindow::PreferencesWindow() : kit::Window(kWindow) {
    setWindowTitle(QStringLiteral("Preferences"));
    // Closing only hides it (closeEvent): the options live in its controls.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFormSize(500, 328, true);
    setMinimumSize(64, 64);
    // Made hidden: the window is shown only by the Preferences commands.
    setFormVisible(false);

    const QString rounding = kit::page(QStringLiteral("TabPanel1"), 0);
    const QString constants = kit::page(QStringLiteral("TabPanel1"), 1);
    const QString update = kit::page(QStringLiteral("TabPanel1"), 2);
    const QString sound = kit::page(QStringLiteral("TabPanel1"), 3);
    const QColor fieldBack(0xcc, 0xcc, 0xcc);
    kit::build(
        content(),
        {
            kit::ctl(kit::Kind::Tabs, QStringLiteral("TabPanel1"), 20, 9, 460, 270,
                     QStringLiteral("Rounding\nConstants\nAuto-Update\nSound")),
            kit::radio("checknone", 74, 54, 80, 20, "None").in(rounding),
            kit::label("StaticText7", 96, 77, 263, 16, "The result will not be rounded.")
                .size(11)
                .in(rounding),
            kit::radio("checkten", 74, 107, 80, 20, "Tenths").in(rounding),
            kit::label("StaticText8", 96, 129, 263, 16,
                       "The result will be rounded to the tenths place.")
                .size(11)
                .in(rounding),
            kit::radio("checkhundreds", 74, 160, 126, 20, "Hundredths").in(rounding),
            kit::label("StaticText9", 96, 182, 319, 16,
                       "The result will be rounded to the hundredths place.")
                .size(11)
                .in(rounding),
            kit::radio("checkthousands", 74, 214, 126, 20, "Thousandths").checked().in(rounding),
            kit::label("StaticText10", 96, 236, 328, 16,
                       "The result will be rounded to the thousandths place.")
                .size(11)
                .in(rounding),

            kit::label("StaticText1", 56, 71, 47, 20, "Gravity:").in(constants),
            kit::field("constant1", 145, 71, 80, 22, "9.8")
                .color(Qt::black)
                .background(fieldBack)
                .in(constants),
            kit::label("StaticText3", 56, 100, 77, 21, "Grav. Con.:").in(constants),
            kit::field("constant2", 145, 101, 80, 22, "6.67e-11")
                .color(Qt::black)
                .background(fieldBack)
                .in(constants),
            kit::label("StaticText5", 56, 131, 77, 21, "k:").in(constants),
            kit::field("constant3", 145, 131, 80, 22, "9e9")
                .color(Qt::black)
                .background(fieldBack)
                .in(constants),
            kit::label("StaticText11", 56, 164, 77, 21, "C:").in(constants),
            kit::field("constant4", 145, 164, 80, 22, "3e8")
                .color(Qt::black)
                .background(fieldBack)
                .in(constants),
            kit::button("PushButton2", 138, 204, 92, 20, "Defaults").in(constants),
            kit::button("PushButton3", 391, 241, 69, 20, "Apply")
                .tip("Apply these values to the constant fields.")
                .in(constants),

            kit::check("CheckBox1", 48, 62, 278, 17, "Allow internet version checking")
                .checked()
                .in(update),
            kit::label("StaticText13", 77, 86, 374, 18,
                       "This allows the program to check for new versions on launch")
                .size(10)
                .in(update),

            kit::check("allowsounds", 48, 62, 131, 20, "Allow Sounds").in(sound),
            kit::label("StaticText2", 77, 86, 374, 18,
                       "Allows the program to provide audio feedback")
                .size(10)
                .in(sound),

            kit::button("PushButton1", 391, 293, 69, 20, "Close"),
            // Auto-Input: set only through the file; nothing ever shows it.
            kit::check("CheckBox2", 38, 293, 145, 20, "Enable Auto-Input").hidden(),
        });

    for (int i = 0; i < kRoundingButtons; ++i) {
        option(this, i)->setAutoExclusive(true);
        kit::onAction(this, QLatin1String(kOptionNames[i]), [this, i] {
            if (option(this, i)->isChecked())
                selectRounding(this, i);
        });
    }
    kit::onAction(this, QStringLiteral("PushButton2"), [this] {
        for (const auto& [name, text] : kConstants)
            kit::setText(this, QLatin1String(name), QLatin1String(text));
    });
    kit::onAction(this, QStringLiteral("PushButton1"), [this] {
        savePreferences();
        hide();
    });
    // Close Window hides the window like the other windows that keep their state:
    // closing it would throw every option back to the form's defaults (and a later
    // Close would write those over the saved file).
    bindMenu(QStringLiteral("FileCloseWindow"), [this] {
        hide();
        return false;
    });
}

void PreferencesWindow::open() {
    hide();
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
    // Closing (its close box, or any part) keeps the options too, as Close Window
    // does: the close is accepted, so that quitting goes on, but the window is
    // only hidden and stays the one instance, with every option.
    event->accept();
}

void PreferencesWindow::enableMenuItems() {
    for (const char* item : {"HelpHelp", "About", "InternetVisittheWebsite", "FileCloseWindow",
                             "colorbandcal", "Featurescircuit"})
        kit::enableMenuItem(QLatin1String(item));
}

}  // namespace app

KIT_REGISTER_WINDOW("preferences", app::PreferencesWindow)
