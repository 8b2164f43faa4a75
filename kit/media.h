#pragma once
// Named pictures and sounds: each is loaded once, by name, through one table of
// name -> file (resources/pictures.txt; names and files may differ in case and
// extension). Pictures not in the table are looked up as pictures/<name>.svg|.png|.jpg.

#include <QPixmap>
#include <QString>

namespace kit {

// The named picture, loaded on first use and kept; a null pixmap for an unknown
// name (reported once with qWarning "kit: no picture ...").
QPixmap picture(const QString& name);
// Whether a picture of that name exists in the resources.
bool hasPicture(const QString& name);
// The resource path the name maps to (":/pictures/..."), empty when none.
QString picturePath(const QString& name);

// Plays the named sound (e.g. "click"). Silent, not an error, where there is no
// audio device. Every request is counted, played or not (tests read the count).
void playSound(const QString& name);
int soundRequests(const QString& name);
void resetSoundRequests();

}  // namespace kit
