// Temporary stand-in until the picture and sound module lands.
#include "kit/media.h"
namespace kit {
QPixmap picture(const QString&) {
    return {};
}
bool hasPicture(const QString&) {
    return false;
}
QString picturePath(const QString&) {
    return {};
}
void playSound(const QString&) {}
int soundRequests(const QString&) {
    return 0;
}
void resetSoundRequests() {}
}  // namespace kit
