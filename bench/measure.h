#pragma once
// What the start-up benchmarks measure inside the process: the time from the
// process's start to the first idle moment of the event loop, and the peak
// resident memory at exit. Linux only (/proc).

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QString>

#include <unistd.h>
#include <cstdio>
#include <ctime>

namespace bench {

// Milliseconds since the process started (the kernel's start time, in clock ticks).
inline double msSinceProcessStart() {
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command name (which may hold blanks) start after ") ".
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    const double startTicks = fields.at(19).toDouble();  // field 22: starttime
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A figure in kB from /proc/self/status ("VmHWM", "VmRSS"), or -1.
inline long statusKb(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLong();
    return -1;
}

// Peak resident set size in kB.
inline long peakKb() {
    return statusKb("VmHWM");
}

// Resident set size now, in kB.
inline long residentKb() {
    return statusKb("VmRSS");
}

// Quits the application at the first moment its event loop has nothing to do,
// and notes the time then.
inline void quitWhenIdle(double* readyMs) {
    auto* dispatcher = QAbstractEventDispatcher::instance();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [=] {
        QObject::disconnect(*connection);
        *readyMs = msSinceProcessStart();
        QCoreApplication::quit();
    });
}

inline void report(double readyMs) {
    std::printf("ready_ms=%.1f peak_kb=%ld\n", readyMs, peakKb());
}

}  // namespace bench
