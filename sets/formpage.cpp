#include "sets/formpage.h"

#include <QColor>

namespace sets {
namespace {

const QColor kInk(0x00, 0x00, 0x00);
const QColor kInputBack(0xff, 0xff, 0xff);
const QColor kResultBack(0xe5, 0xe5, 0xe5);
const QColor kConstantBack(0xcc, 0xcc, 0xcc);

}  // namespace

kit::Ctl FormPage::box(const QString& name, int x, int y, int w, int h,
                       const QString& caption) const {
    return kit::group(name, x, y, w, h, caption).size(12).in(page_);
}

kit::Ctl FormPage::solveFor(const QString& name, int x, int y, int w, int h, const QString& caption,
                            const QString& tip, const QString& container) const {
    return kit::radio(name, x, y, w, h, caption)
        .tip(tip)
        .size(11)
        .color(kInk)
        .in(container.isEmpty() ? page_ : container);
}

kit::Ctl FormPage::input(const QString& name, int x, int y, int w, int h,
                         const QString& text) const {
    return kit::field(name, x, y, w, h, text).size(12).color(kInk).background(kInputBack).in(page_);
}

kit::Ctl FormPage::result(const QString& name, int x, int y, int w, int h) const {
    return input(name, x, y, w, h)
        .background(kResultBack)
        .boldFont()
        .tip(QStringLiteral("This is the formula's result field"));
}

kit::Ctl FormPage::constant(const QString& name, int x, int y, int w, int h,
                            const QString& text) const {
    return input(name, x, y, w, h, text).background(kConstantBack);
}

kit::Ctl FormPage::label(const QString& name, int x, int y, int w, int h, const QString& text,
                         const QString& tip, int points) const {
    return kit::label(name, x, y, w, h, text).size(points).color(kInk).tip(tip).in(page_);
}

kit::Ctl FormPage::calculate(const QString& name, int x, int y) const {
    return kit::button(name, x, y, 80, 20, QStringLiteral("Calculate"))
        .size(12)
        .tip(QStringLiteral("Click here to calculate the main formula"))
        .in(page_);
}

kit::Ctl FormPage::show(const QString& name, int x, int y, int w) const {
    return kit::button(name, x, y, w, 20, QStringLiteral("?"))
        .size(12)
        .tip(QStringLiteral("Click here to see the formula"))
        .in(page_);
}

}  // namespace sets
