// The sound module: plays a sound file through QSoundEffect (see kit/media.h).

#include <QAudioDevice>
#include <QGuiApplication>
#include <QHash>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void kelvara_play_sound(const QString& resourcePath) {
    // Without an output device there is nothing to play on: stay silent.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return;
    static QHash<QString, QSoundEffect*> effects;  // owned by the application
    QSoundEffect*& effect = effects[resourcePath];
    if (!effect) {
        effect = new QSoundEffect(qGuiApp);
        effect->setSource(QUrl(QStringLiteral("qrc") + resourcePath));
    }
    if (effect->status() == QSoundEffect::Error)
        return;
    effect->play();
}
