#include "sets/pages.h"

namespace sets::one {

void buildKinematicsPage(kit::Window*) {}

}  // namespace sets::one
