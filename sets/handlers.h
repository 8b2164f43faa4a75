#pragma once
// What a formula page's handlers do again and again, bound to their window: read a
// field as a number, write a value through the rounding rule, bind a solve-for or
// push button, and fill the formula panel.

#include <QString>

#include <functional>
#include <initializer_list>

#include "kit/forms.h"
#include "kit/options.h"
#include "kit/window.h"
#include "sets/formpage.h"

namespace sets {

class Handlers {
  public:
    explicit Handlers(kit::Window* w) : w_(w) {}

    double in(const char* field) const { return num(w_, QLatin1String(field)); }
    // Through the rounding rule; nothing is written while no rounding is chosen.
    void out(const char* field, double v) const { put(w_, QLatin1String(field), v); }
    void solve(const char* button, std::function<void()> handler) const {
        kit::onSolve(w_, QLatin1String(button), std::move(handler));
    }
    void action(const char* button, std::function<void()> handler) const {
        kit::onAction(w_, QLatin1String(button), std::move(handler));
    }
    // Auto-Input: with CheckBox2 of the preferences on, a result is also copied, as
    // the plain text of the unrounded value, into the fields of related groups.
    void autoInput(double v, std::initializer_list<const char*> fields) const {
        if (kit::autoInput())
            copyPlain(w_, fields, v);
    }
    // Texts in UTF-8.
    void show(int number, const char* picture, const char* name, const char* description,
              const QString& numerical) const {
        showFormula(w_, numerical, QLatin1String(picture), QString::fromUtf8(name),
                    QString::fromUtf8(description), number);
    }
    kit::Window* window() const { return w_; }

  private:
    kit::Window* w_;
};

}  // namespace sets
