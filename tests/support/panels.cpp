/*
 * Gives stacked widgets and tab widgets one set of page operations, so a check can walk a window
 * without caring which kind holds a page. pagePanels() finds the panels, and the small accessors
 * try the stacked widget first and take anything else for a tab widget. forEachPage() joins them:
 * build, list, show, visit, turn back. runSteps() is separate and drives the controls by name.
 */
#include "support/panels.h"

#include <QCoreApplication>
#include <QStackedWidget>
#include <QTabWidget>

#include "kit/forms.h"
#include "kit/window.h"

namespace kelvaratest {

QList<QWidget*> pagePanels(const QWidget* window) {
    QList<QWidget*> found;
    // A tab widget keeps its pages in a stacked widget of its own, which has a name too; without
    // the parent test those pages would be visited twice.
    for (auto* s : window->findChildren<QStackedWidget*>())
        if (!s->objectName().isEmpty() && !qobject_cast<QTabWidget*>(s->parentWidget()))
            found << s;
    for (auto* t : window->findChildren<QTabWidget*>())
        if (!t->objectName().isEmpty())
            found << t;
    return found;
}

int pageCount(QWidget* panel) {
    if (auto* s = qobject_cast<QStackedWidget*>(panel))
        return s->count();
    // The cast is unchecked: a panel must be one of the two kinds pagePanels() returns.
    return static_cast<QTabWidget*>(panel)->count();
}

int shownPage(QWidget* panel) {
    if (auto* s = qobject_cast<QStackedWidget*>(panel))
        return s->currentIndex();
    return static_cast<QTabWidget*>(panel)->currentIndex();
}

void showPage(QWidget* panel, int index) {
    if (auto* s = qobject_cast<QStackedWidget*>(panel))
        s->setCurrentIndex(index);
    else
        static_cast<QTabWidget*>(panel)->setCurrentIndex(index);
}

QWidget* pageWidget(QWidget* panel, int index) {
    if (auto* s = qobject_cast<QStackedWidget*>(panel))
        return s->widget(index);
    return static_cast<QTabWidget*>(panel)->widget(index);
}

void forEachPage(kit::Window* window, const std::function<void(QWidget* page)>& visit) {
    // Must come before pagePanels(), or panels lying on pages not yet built would be missed.
    kit::buildAllPages(window);
    for (QWidget* panel : pagePanels(window)) {
        const int shown = shownPage(panel);
        for (int i = 0; i < pageCount(panel); ++i) {
            showPage(panel, i);
            QCoreApplication::processEvents();
            visit(pageWidget(panel, i));
        }
        showPage(panel, shown);
    }
    QCoreApplication::processEvents();
}

void runSteps(kit::Window* window, const QStringList& steps) {
    // Only the first "=" divides a step, so "a=b=c" writes "b=c" into "a", and "a=" empties the
    // field.
    for (const QString& step : steps)
        if (step.contains(QLatin1Char('=')))
            kit::setText(window, step.section(QLatin1Char('='), 0, 0),
                         step.section(QLatin1Char('='), 1));
        else
            kit::press(window, step);
}

}  // namespace kelvaratest
