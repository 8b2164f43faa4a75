#pragma once
// The resistor circuit analyser ("splash"): the editor column, the board of
// eighteen positions with its source, and the Circuit Info panel. The circuit
// lives in the window's named fields; the solver and the tables are in
// circuitmodel.h.

#include <QString>

#include "kit/window.h"

class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace tools {
class FieldEditMenu;

class CircuitWindow : public kit::Window {
    Q_OBJECT
  public:
    CircuitWindow();

    void open() override;
    void enableMenuItems() override;

    // Solves the stored circuit and writes the sums and results fields.
    void determine();
    // Writes the Circuit Info panel and the selected position's read-outs.
    void component();
    // The selected position's resistance or EMF becomes "0".
    void zerofields();
    void zerovoltages();
    // Shows the editor's head.
    void makevisible();
    // Shows or hides the red line for a vertical branch without a resistor.
    void nocompute();

    // Handlers, reachable for tests as the controls are.
    void positionPressed(int position);
    void enterPressed();
    void sizeChanged();
    void typeChanged();

    FieldEditMenu* editMenu() const { return menu_; }

  protected:
    // Return and Enter press "Enter", the window's default button, when it shows.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void buildForm();
    void bindHandlers();
    void setRow(const QString& popup, int row);
    void setTypeIcon(int position, const QString& typeCode);
    void emptyResults();
    void setStatus(const QString& text);
    QString field(const QString& name) const;
    void write(const QString& name, const QString& text);

    FieldEditMenu* menu_ = nullptr;
};

}  // namespace tools
