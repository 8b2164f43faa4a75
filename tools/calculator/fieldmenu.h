#pragma once
// The field edit menu of the calculator windows: "Cut", "Copy", "Paste", a
// separator and "Clear Field", acting on the whole text of one field through the
// clipboard's plain text. A context click on a covered field opens it for that
// field.

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QMenu;

namespace tools {

class FieldEditMenu : public QObject {
    Q_OBJECT
  public:
    // Builds the menu (objectName "ContextualMenu1") on the window and attaches it
    // to the covered fields, found by name.
    FieldEditMenu(QWidget* window, const QStringList& covered);

    QMenu* menu() const { return menu_; }

    // A menu that always acts on this one field, whether shown, focused or enabled.
    void setFixedTarget(QLineEdit* field) { fixed_ = field; }

    // The field a choice acts on: the covered field the menu was opened on, else
    // the covered field that has the keyboard focus; null when neither, or when
    // that field is disabled.
    QLineEdit* target() const;

    // Carries out the row of that text on the target. A text that names no
    // command, or no target, changes nothing.
    void choose(const QString& row);

  private:
    void openFor(QLineEdit* field, const QPoint& at);

    QWidget* window_;
    QList<QPointer<QLineEdit>> covered_;
    QMenu* menu_;
    QPointer<QLineEdit> clicked_;
    QPointer<QLineEdit> fixed_;
};

}  // namespace tools
