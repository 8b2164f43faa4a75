#pragma once
// What a test that presses every button of every window needs around it: links go
// to a sink instead of a browser or mail program, the version check to a closed
// port on loopback, and the application's quit is swallowed (quitting is the user
// leaving, not a fault) and counted. install() in initTestCase, remove() in
// cleanupTestCase.

#include <QList>
#include <QObject>
#include <QUrl>

namespace kelvaratest {

class LinkSink : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> opened;
  public slots:
    void open(const QUrl& url) { opened << url; }
};

class QuitEater : public QObject {
  public:
    int eaten = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class Sandbox {
  public:
    void install();
    void remove();

    LinkSink links;
    QuitEater quit;
};

}  // namespace kelvaratest
