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
namespace two {
// Set Two's gases (Value 3), fluid (4), thermodynamics (5) and tools (7) pages. The
// fluid and thermodynamics pages also use fields that the rotation page's form builds.
void buildGasesPage(kit::Window* w);
void buildFluidPage(kit::Window* w);
void buildThermodynamicsPage(kit::Window* w);
void buildToolsPage(kit::Window* w);
}  // namespace two
namespace three {
void buildElectricPage(kit::Window* w);  // Set Three, page Value 0
}

}  // namespace sets
