#pragma once
// The application's menu commands: each is bound under its menu item's name and
// runs when the window in front has no handler of that name or its handler
// returns false. Every command returns false.

#include <QString>
#include <QStringList>

namespace app {

// The bound names, in binding order (two of them, FeaturesAtwoodCalculator and
// FeaturesStandardDevitation, match no menu item and are reached only by name).
QStringList commandNames();

// Binds every command to its item name and the application's menu-enabling
// handler (kit::bindAppMenu, kit::setAppMenuEnabler).
void bindCommands();

// The application's menu-enabling handler: enables every item it answers except
// Next Tab, which only the main windows answer.
void enableMenuItems();

// Window operations as the commands use them. Each references the window first,
// which creates it when it does not exist; a class that is not part of the
// program yet is skipped.
void showWindow(const QString& name);  // visible and in front
void makeVisible(const QString& name);
void hideWindow(const QString& name);

}  // namespace app
