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
void buildKinematicsPage(kit::Window* w);   // Set One, page Value 0
void buildVectorsPage(kit::Window* w);      // Set One, page Value 1
void buildProjectilesPage(kit::Window* w);  // Set One, page Value 2
void buildDynamicsPage(kit::Window* w);     // Set One, page Value 3
void buildWorkPage(kit::Window* w);         // Set One, page Value 4
void buildEnergyPage(kit::Window* w);       // Set One, page Value 5
void buildMomentumPage(kit::Window* w);     // Set One, page Value 6
void buildGravitationPage(kit::Window* w);  // Set One, page Value 7
void bindVectorsReport(kit::Window* w);     // Set One's hidden "Report" button (PushButton82)
}  // namespace one
namespace two {
void buildRotationPage(kit::Window* w);  // Set Two, page Value 8 (and the controls its form owns)
void buildWavesPage(kit::Window* w);     // Set Two, page Value 0
void buildSoundPage(kit::Window* w);     // Set Two, page Value 1
void buildCenterOfMassPage(kit::Window* w);    // Set Two, page Value 2 (with rotation's controls)
void buildGasesPage(kit::Window* w);           // Set Two, page Value 3
void buildFluidPage(kit::Window* w);           // Set Two, page Value 4 (with rotation's fields)
void buildThermodynamicsPage(kit::Window* w);  // Set Two, page Value 5 (with rotation's fields)
void buildToolsPage(kit::Window* w);           // Set Two, page Value 7
}  // namespace two
namespace three {
void buildElectricPage(kit::Window* w);    // Set Three, page Value 0
void buildRelativityPage(kit::Window* w);  // Set Three, page Value 1
void buildMagnetismPage(kit::Window* w);   // Set Three, page Value 2
void buildModernPage(kit::Window* w);      // Set Three, page Value 4
void buildOpticsPage(kit::Window* w);      // Set Three, page Value 5
void buildComponentsPage(kit::Window* w);  // Set Three, page Value 6
void buildCircuitsPage(kit::Window* w);    // Set Three, page Value 8
void buildAtomicPage(kit::Window* w);      // Set Three, page Value 9
}  // namespace three

}  // namespace sets
