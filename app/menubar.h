#pragma once
// The application's single menu bar: six menus (File, Edit, Go to, Features, the web
// menu, Help). Commands are carried out by handlers bound to the items' names.

namespace app {

// Builds the six menus into kit::MenuBar once; later calls do nothing while the bar
// still holds them.
void buildMenuBar();

}  // namespace app
