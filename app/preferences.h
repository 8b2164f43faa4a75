#pragma once
// The options window `preferences` and the preferences file "KelvaraPrefs".
//
// The options live in the window's controls; every part reads the control it needs
// (by window and control name) at the moment it needs it. The file carries the
// seven options from one run to the next: one byte each (1 true, 0 false) in the
// order checknone, checkten, checkhundreds, checkthousands, CheckBox2, CheckBox1,
// allowsounds. It is read once at start-up and written whole by the window's Close
// button and by Set One's "Disable Internet Version Checking".

#include <QByteArray>
#include <QString>

#include <array>

#include "kit/window.h"

namespace app {

// The option controls in file order.
inline constexpr std::array<const char*, 7> kOptionNames{
    "checknone", "checkten",  "checkhundreds", "checkthousands",
    "CheckBox2", "CheckBox1", "allowsounds"};
using OptionValues = std::array<bool, 7>;

// The file's bytes as option values: a byte beyond the end of a short file reads
// false, a byte other than 0 reads true, anything after the seventh is ignored.
OptionValues decodeOptions(const QByteArray& bytes);
QByteArray encodeOptions(const OptionValues& values);
// Which rounding button ends up selected for the file's first four values: the
// last one that is true (selecting one clears the others), or checkthousands
// when none is. 0 checknone ... 3 checkthousands.
int roundingChoice(const OptionValues& values);

// "KelvaraPrefs" in the user's preferences folder.
QString preferencesFilePath();

// Start-up: reads the file into the `preferences` window when it exists, or
// creates it empty when nothing is there (the options then keep the form's
// defaults). Anything else there (not a regular file, or a link to nothing) is left
// alone, and the options keep the form's defaults.
void loadPreferencesAtStartup();

// The option values held by the `preferences` window now (created when needed).
OptionValues currentOptions();
// Puts option values into the `preferences` window (created when needed).
void applyOptions(const OptionValues& values);

// Writes the whole record from the window's controls, atomically: a failed write
// leaves the previous file as it was, and a place that holds no regular file nor
// a link to one is not written. On failure the user is told, the options in
// the window are kept, and false is returned.
bool savePreferences();

class PreferencesWindow : public kit::Window {
    Q_OBJECT
  public:
    PreferencesWindow();
    void open() override;
    void enableMenuItems() override;

  protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace app
