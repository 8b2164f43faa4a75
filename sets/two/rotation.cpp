#include "sets/pages.h"

namespace sets::two {

void buildRotationPage(kit::Window*) {}

}  // namespace sets::two
