#pragma once
// Ends Qt's global pool threads (Qt scales and converts large images on them) and
// waits until they have gone, before a test program or the render command exits.
// Left to the exit, Qt ends them itself moments before the sanitizer build's leak
// check runs, and a pool thread still ending then had its thread data reported as
// a leak of Qt's.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QThreadPool>

namespace kelvaratest {

// Whether a thread of Qt's pool (named so by Qt) is still in this process.
inline bool poolThreadsLeft() {
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)"))
            return true;
    }
    return false;
}

inline void endPoolThreads() {
    QThreadPool::globalInstance()->waitForDone();
    // The pool has let its threads go; each is gone a moment later.
    const QDeadlineTimer deadline(10000);
    while (poolThreadsLeft() && !deadline.hasExpired())
        QThread::msleep(1);
}

}  // namespace kelvaratest
