/*
 * Builds a bare window with the named panels and labels a formula page expects around it. The
 * canvas and the numerical description share one rectangle on the two pages of the second panel,
 * so only one of them shows at a time.
 */
#include "support/sethost.h"

#include "kit/forms.h"

namespace kelvaratest {

kit::Window* makeSetHost(const QString& className) {
    auto* w = new kit::Window(className, false);
    w->setFormSize(1100, 700);
    kit::build(
        w->content(),
        {
            kit::pages("PagePanel1", 0, 0, 1100, 480, 10),
            kit::pages("PagePanel2", 0, 480, 800, 170, 2),
            kit::canvas("Canvas1", 0, 480, 800, 170).in(kit::page("PagePanel2", 0)),
            kit::label("numericaldiscription", 0, 480, 800, 170).in(kit::page("PagePanel2", 1)),
            kit::label("formulanamedisplay", 810, 480, 280, 20),
            kit::label("formuladescription", 810, 500, 280, 150),
        });
    w->setProperty("abcdefg", 0);
    return w;
}

}  // namespace kelvaratest
