#pragma once
// The resistor colour-code calculator "Resistor Color Code Calculator": three digit
// bands, a tolerance band and a unit prefix chosen in pop-ups, painted on a drawn
// resistor, with the ideal, highest and lowest resistance. Its whole state is text
// in its controls (five hidden fields hold the indices).

#include <QPointer>

#include "kit/window.h"
#include "tools/resistor/resistormodel.h"

namespace tools {
class FieldEditMenu;

class ResistorWindow : public kit::Window {
    Q_OBJECT
  public:
    ResistorWindow();

    void open() override;
    void enableMenuItems() override;

    resistor::State state() const;
    FieldEditMenu* editMenu() const { return menu_; }

  private:
    void setResults(const resistor::State& s);
    void bandChanged(int band);
    void toleranceChanged();
    void prefixChanged();

    FieldEditMenu* menu_ = nullptr;
    QPointer<QWidget> over_;
};

}  // namespace tools
