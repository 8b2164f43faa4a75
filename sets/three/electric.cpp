#include "sets/pages.h"

namespace sets::three {

void buildElectricPage(kit::Window*) {}

}  // namespace sets::three
