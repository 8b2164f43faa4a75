#pragma once
// Quitting closes every shown window and gives up as soon as one of them refuses
// to close. Windows that hold a close back (to fade out first) ask here whether
// the application is quitting, and then let the close go at once.

namespace app {

// Starts watching for the application's quit (once; later calls do nothing).
void watchQuit();
// Whether the application is closing its windows to quit right now.
bool quitting();

}  // namespace app
