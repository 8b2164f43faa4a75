/*
 * Gives a set of line edits one shared context menu whose commands work on the whole text of a
 * field. A context request on a covered field is remembered in clicked_ and pops the menu up; the
 * chosen row reaches choose() as its text, which asks target() for the field and then reads or
 * replaces its text. The remembered click is spent by that choice, or dropped by a queued call
 * once the menu has hidden.
 */
#include "tools/calculator/fieldmenu.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>

#include "kit/forms.h"

namespace tools {

FieldEditMenu::FieldEditMenu(QWidget* window, const QStringList& covered)
    : QObject(window), window_(window), menu_(new QMenu(window)) {
    menu_->setObjectName(QStringLiteral("ContextualMenu1"));
    for (const char* row : {"Cut", "Copy", "Paste", "-", "Clear Field"}) {
        if (QLatin1String(row) == QLatin1String("-")) {
            menu_->addSeparator();
            continue;
        }
        QAction* a = menu_->addAction(QString::fromLatin1(row));
        connect(a, &QAction::triggered, this, [this, a] { choose(a->text()); });
    }
    // The menu hides before its chosen row runs; forget the clicked field only
    // after that row has had it.
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(
            this, [this] { clicked_.clear(); }, Qt::QueuedConnection);
    });

    for (const QString& name : covered) {
        auto* field = kit::find<QLineEdit>(window, name);
        covered_ << field;
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field](const QPoint& at) { openFor(field, at); });
    }
}

void FieldEditMenu::openFor(QLineEdit* field, const QPoint& at) {
    clicked_ = field;
    menu_->popup(field->mapToGlobal(at));
}

QLineEdit* FieldEditMenu::target() const {
    if (fixed_)
        return fixed_.data();
    QLineEdit* t = clicked_.data();
    if (!t) {
        QWidget* focus = window_->focusWidget();
        // Covered fields are held by QPointer, which turns null when a field is destroyed, so each
        // is tested before it is compared with the focus widget.
        for (const auto& f : covered_)
            if (f && f.data() == focus)
                t = f.data();
    }
    return t && t->isEnabled() ? t : nullptr;
}

void FieldEditMenu::choose(const QString& row) {
    QLineEdit* field = target();
    // Cleared as soon as the target is known, so that a later choice without a new click falls
    // back to the focused field instead of reusing this one.
    clicked_.clear();
    if (!field)
        return;
    QClipboard* clipboard = QApplication::clipboard();
    if (row == QLatin1String("Cut")) {
        clipboard->setText(field->text());
        field->setText(QString());
    } else if (row == QLatin1String("Copy")) {
        clipboard->setText(field->text());
    } else if (row == QLatin1String("Paste")) {
        field->setText(clipboard->text());
    } else if (row == QLatin1String("Clear Field")) {
        field->setText(QString());
    }
}

}  // namespace tools
