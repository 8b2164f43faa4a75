/*
 * Forwards a page to kit::deferPage, copying its builder pointer for the later call.
 */
#include "sets/pages.h"

#include "kit/window.h"

namespace sets {

void deferPage(kit::Window* w, int value, const PageDef& page) {
    kit::deferPage(w, QStringLiteral("PagePanel1"), value, page.form,
                   [w, build = page.build] { build(w); });
}

}  // namespace sets
