#pragma once
// The check for a newer version: an asynchronous HTTP GET of the version number
// on the version server and, when it is above 999, of the update notice. The
// window never waits for the network: each answer arrives as a signal. A request
// that cannot be completed (refused, an HTTP error, not done by the check's
// deadline) reads as an empty body; every body is cut at kMaxBody bytes.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QUrl>

#include <functional>

namespace sets {

class VersionCheck : public QObject {
    Q_OBJECT
  public:
    static constexpr qint64 kMaxBody = 64 * 1024;
    static constexpr const char* kNumberPath = "/download/kvrmacnumber7.text";
    static constexpr const char* kNoticePath = "/download/kvrdescription7.text";

    // server: the version server's base address; timeoutMs bounds the whole check,
    // from start() to the last answer, however slowly the bytes keep coming.
    VersionCheck(const QUrl& server, int timeoutMs, QObject* parent = nullptr);

    // Asks for the version number; newer() follows when it reads above 999, else
    // finished(false).
    void start();
    // Asks for the notice text; notice() follows, then finished(true) unless a
    // handler of notice() has destroyed the check.
    void fetchNotice();
    // Ends the check without the notice (finished(false)).
    void stop();

    // The server and time-out from the settings.
    static QUrl serverSetting();
    static int timeoutSetting();

  signals:
    void newer(double version);
    void notice(const QString& text);
    void finished(bool noticeShown);

  private:
    void get(const char* path, std::function<void(const QByteArray&)> done);

    QUrl server_;
    int timeoutMs_;
    QDeadlineTimer deadline_{QDeadlineTimer::Forever};
};

}  // namespace sets
