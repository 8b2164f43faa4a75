#pragma once
// Formula pages: each builds its controls on its page of the window's page panel
// `PagePanel1` (kit::page("PagePanel1", value)) and binds their handlers. The
// window frame registers them while it builds the window, each with its form table
// (the page's controls, all and only those the page shows), and they are built on
// first use. Pages reach the formula panel by name (`Canvas1`,
// `numericaldiscription`, `formulanamedisplay`, `formuladescription`) and record
// the formula shown in the window property `abcdefg` (QObject property, int).

#include <vector>

#include "kit/forms.h"

namespace kit {
class Window;
}

namespace sets {

// A page of a set window: its form table and its builder (form and bindings).
struct PageDef {
    std::vector<kit::Ctl> (*form)();
    void (*build)(kit::Window* w);
};

// Registers page `value` of the window's `PagePanel1`, built on first use.
void deferPage(kit::Window* w, int value, const PageDef& page);

namespace one {
std::vector<kit::Ctl> kinematicsForm();
std::vector<kit::Ctl> vectorsForm();
std::vector<kit::Ctl> projectilesForm();
std::vector<kit::Ctl> dynamicsForm();
std::vector<kit::Ctl> workForm();
std::vector<kit::Ctl> energyForm();
std::vector<kit::Ctl> momentumForm();
std::vector<kit::Ctl> gravitationForm();
void buildKinematicsPage(kit::Window* w);   // Set One, page Value 0
void buildVectorsPage(kit::Window* w);      // Set One, page Value 1
void buildProjectilesPage(kit::Window* w);  // Set One, page Value 2
void buildDynamicsPage(kit::Window* w);     // Set One, page Value 3
void buildWorkPage(kit::Window* w);         // Set One, page Value 4
void buildEnergyPage(kit::Window* w);       // Set One, page Value 5
void buildMomentumPage(kit::Window* w);     // Set One, page Value 6
void buildGravitationPage(kit::Window* w);  // Set One, page Value 7
void bindVectorsReport(kit::Window* w);     // Set One's hidden "Report" button (PushButton82)
// The pages by Value.
const std::vector<std::pair<int, PageDef>>& pages();
}  // namespace one
namespace two {
std::vector<kit::Ctl> rotationForm();
std::vector<kit::Ctl> wavesForm();
std::vector<kit::Ctl> soundForm();
std::vector<kit::Ctl> centerOfMassForm();
std::vector<kit::Ctl> gasesForm();
std::vector<kit::Ctl> fluidForm();
std::vector<kit::Ctl> thermodynamicsForm();
std::vector<kit::Ctl> toolsForm();
void buildRotationPage(kit::Window* w);        // Set Two, page Value 8
void buildWavesPage(kit::Window* w);           // Set Two, page Value 0
void buildSoundPage(kit::Window* w);           // Set Two, page Value 1
void buildCenterOfMassPage(kit::Window* w);    // Set Two, page Value 2
void buildGasesPage(kit::Window* w);           // Set Two, page Value 3
void buildFluidPage(kit::Window* w);           // Set Two, page Value 4
void buildThermodynamicsPage(kit::Window* w);  // Set Two, page Value 5
void buildToolsPage(kit::Window* w);           // Set Two, page Value 7
const std::vector<std::pair<int, PageDef>>& pages();
}  // namespace two
namespace three {
std::vector<kit::Ctl> electricForm();
std::vector<kit::Ctl> relativityForm();
std::vector<kit::Ctl> magnetismForm();
std::vector<kit::Ctl> modernForm();
std::vector<kit::Ctl> opticsForm();
std::vector<kit::Ctl> componentsForm();
std::vector<kit::Ctl> circuitsForm();
std::vector<kit::Ctl> atomicForm();
void buildElectricPage(kit::Window* w);    // Set Three, page Value 0
void buildRelativityPage(kit::Window* w);  // Set Three, page Value 1
void buildMagnetismPage(kit::Window* w);   // Set Three, page Value 2
void buildModernPage(kit::Window* w);      // Set Three, page Value 4
void buildOpticsPage(kit::Window* w);      // Set Three, page Value 5
void buildComponentsPage(kit::Window* w);  // Set Three, page Value 6
void buildCircuitsPage(kit::Window* w);    // Set Three, page Value 8
void buildAtomicPage(kit::Window* w);      // Set Three, page Value 9
const std::vector<std::pair<int, PageDef>>& pages();
}  // namespace three

}  // namespace sets
