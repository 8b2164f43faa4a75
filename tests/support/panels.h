#pragma once
// The page panels of a window (stacked pages and tabs) and a walk over every page,
// for the registry-wide checks that look at each page as it is shown.

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

namespace kit {
class Window;
}

namespace kelvaratest {

// Every named page panel of the window: stacked widgets (not a tab widget's own)
// and tab widgets.
QList<QWidget*> pagePanels(const QWidget* window);
int pageCount(QWidget* panel);
int shownPage(QWidget* panel);
void showPage(QWidget* panel, int index);
QWidget* pageWidget(QWidget* panel, int index);

// Builds every pending page of the window, then shows each page of each panel in
// turn (events processed, so it is laid out as shown) and calls `visit` with it;
// each panel is turned back to the page it showed.
void forEachPage(kit::Window* window, const std::function<void(QWidget* page)>& visit);

// Acts on the window as a user would, step by step: "name=text" writes a field,
// "name" presses a control.
void runSteps(kit::Window* window, const QStringList& steps);

}  // namespace kelvaratest
