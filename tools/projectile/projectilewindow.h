#pragma once
// The projectile simulator ("Ballistra"): launch inputs, the ideal and the linear
// drag flight on three result tabs, a dotted plot over a scaled grid with a pointer
// readout, both motions tabulated over time, and the last four launches to recall.
// The arithmetic is in projectilemodel.h.

#include <QPointF>
#include <QString>

#include <vector>

#include "kit/window.h"
#include "tools/projectile/projectilemodel.h"

class QPainter;

namespace tools {

class ProjectileWindow : public kit::Window {
    Q_OBJECT
  public:
    ProjectileWindow();

    void open() override;
    void enableMenuItems() override;

    // The window's methods, in the names the commands call them by.
    void inputfields();
    void zerocalc();
    void maincalc();
    void gridcalc();
    void listboxmethod();
    void listboxmethod2();

    // Handlers, reachable for tests as the controls are.
    void fire();
    void stepHistory(bool forward);
    void showDragOrIdeal();
    void motionOptionChanged();
    void idealTable();
    void dragTable();
    void graph();
    void pointerMoved(int column);

    // State, read by tests.
    const projectile::History& history() const { return history_; }
    double maintime() const { return maintime_; }
    int blueblack() const { return blueblack_; }
    int killdistance() const { return killdistance_; }
    int dragalert() const { return dragalert_; }
    const std::vector<QPointF>& idealDots() const { return idealDots_; }
    const std::vector<QPointF>& dragDots() const { return dragDots_; }

  private:
    void buildForm();
    void bindHandlers();
    projectile::Launch launch() const;
    bool checked(const char* box) const;
    void drawgrid(QPainter& p) const;
    void paintDots(QPainter& p, bool withDrag) const;
    void repaintCanvases();
    void setReadoutEnabled(bool enabled);
    void setReadout(const QString& y, const QString& x, const QString& t);
    void setReadoutColor(const QColor& c);
    // Writes a result label.
    void putResult(const QString& label, const QString& text);
    void rowsCommand(const char* field, const char* list, bool dragList);

    projectile::History history_;
    double x_ = 0;
    double maintime_ = 0;
    int blueblack_ = 0;
    int dragalert_ = 0;
    int killdistance_ = 1;
    // The last run's dots, painted in the canvases' paint events.
    std::vector<QPointF> idealDots_;
    std::vector<QPointF> dragDots_;
};

}  // namespace tools
