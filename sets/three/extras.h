#pragma once
// Controls of the Set Three form that belong to the Circuits page (PagePanel1
// Value 8) and the Atomic page (Value 9) but are created with the window's form.
// The frame calls this while it builds the window; the pages' own builders find
// the controls by name and bind their handlers.

namespace kit {
class Window;
}

namespace sets::three {

void buildFormExtras(kit::Window* w);

}  // namespace sets::three
