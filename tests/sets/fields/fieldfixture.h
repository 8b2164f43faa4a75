#pragma once
// Helpers for the tests of the set windows' field lists: the windows, every text
// field a window holds, and filling fields without running their handlers.

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QSignalBlocker>
#include <QTextEdit>

#include "../frame/framefixture.h"
#include "kit/forms.h"
#include "sets/fieldlists.h"
#include "sets/frame/setwindow.h"

namespace fieldfixture {

struct Set {
    const char* window;
    const sets::FieldLists& (*lists)();
};
inline const Set kSets[] = {
    {"mainwindow1", sets::one::fieldLists},
    {"mainwindow2", sets::two::fieldLists},
    {"mainwindow3", sets::three::fieldLists},
};

inline sets::SetWindow* setWindow(const char* name) {
    return qobject_cast<sets::SetWindow*>(kit::window(QString::fromLatin1(name)));
}

// Every named text field and text area of the window (after building its pages),
// not the editors inside other controls.
inline QStringList textFieldNames(QObject* w) {
    kit::buildAllPages(w);
    QStringList names;
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QTextEdit*>(c))
            continue;
        const QString n = c->objectName();
        if (!n.isEmpty() && !n.startsWith(QLatin1String("qt_")))
            names << n;
    }
    return names;
}

// Writes a text without running the field's change handlers.
inline void fill(QObject* w, const QString& name, const QString& text) {
    QObject* o = kit::findObject(w, name);
    const QSignalBlocker quiet(o);
    if (auto* f = qobject_cast<QLineEdit*>(o))
        f->setText(text);
    else if (auto* a = qobject_cast<QTextEdit*>(o))
        a->setPlainText(text);
}

// Every text field of the window holds "x" followed by its name.
inline void fillAll(QObject* w) {
    for (const QString& n : textFieldNames(w))
        fill(w, n, QStringLiteral("x") + n);
}

// A user's choice of a pop-up row: the index changes (if it does) and the choice
// is reported, as a click on the row does.
inline void choose(QObject* w, const QString& popup, int row) {
    auto* menu = kit::find<QComboBox>(w, popup);
    menu->setCurrentIndex(row);
    emit menu->activated(row);
}

inline QMap<QString, QString> snapshot(QObject* w) {
    QMap<QString, QString> texts;
    for (const QString& n : textFieldNames(w))
        texts.insert(n, kit::text(w, n));
    return texts;
}

}  // namespace fieldfixture
