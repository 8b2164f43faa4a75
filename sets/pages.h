#pragma once
// Formula pages: each builds its controls on its page of the window's page panel
// `PagePanel1` (kit::page("PagePanel1", value)) and binds their handlers. The
// window frame calls them while it builds the window. Pages reach the formula
// panel by name (`Canvas1`, `numericaldiscription`, `formulanamedisplay`,
// `formuladescription`) and record the formula shown in the window property
// `abcdefg` (QObject property, int).

namespace kit {
class Window;
}

namespace sets {

namespace one {
void buildKinematicsPage(kit::Window* w);  // Set One, page Value 0
}
namespace two {
void buildRotationPage(kit::Window* w);  // Set Two, page Value 8 (and the controls its form owns)
}
namespace three {
void buildElectricPage(kit::Window* w);  // Set Three, page Value 0
// Set Three, pages Value 5 (optics), 6 (components), 8 (circuits) and 9 (atomic).
void buildOpticsPage(kit::Window* w);
void buildComponentsPage(kit::Window* w);
void buildCircuitsPage(kit::Window* w);
void buildAtomicPage(kit::Window* w);
}  // namespace three

}  // namespace sets
