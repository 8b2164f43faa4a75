#pragma once
// Starts the program in a test as main.cpp does: app::startup() builds the menu
// bar, binds the application's menu commands and opens the start window, whose
// Open handler loads the preferences file (from the test config folder) and opens
// the main windows. startApp() then ends the start window at once: its fade is
// finished and its timer's tick is run now instead of 2 s later, so when it returns
// the start window is hidden and Set One is in front, as a user finds the program.
//
// Safe to call in every test case (from init() or at the top of a test): it first
// tears the program down (every window destroyed with kit::closeAllWindows, the
// menus removed, the application's menu bindings and the front-window override
// cleared) and then starts it again from scratch. The preferences file is kept
// between calls: put the one a case needs in place before calling. Each test
// executable that uses the fixture gets a home folder of its own (a temporary one,
// so its config folder is not shared with tests running beside it).

#include <QByteArray>
#include <QString>

namespace kelvaratest {

// Tear-down and start-up as above.
void startApp();
// Start-up without ending the start window (it is still shown, fading out, its
// timer running), for tests of the start window itself.
void startAppKeepingStartWindow();
// Only the tear-down (for cleanup() or cleanupTestCase()).
void stopApp();

// "KelvaraPrefs" in the test config folder, and helpers to set it up.
QString preferencesFile();
void writePreferencesFile(const QByteArray& bytes);
void removePreferencesFile();
// The file's bytes; an empty array when it does not exist.
QByteArray readPreferencesFile();

}  // namespace kelvaratest
