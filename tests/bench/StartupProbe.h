#pragma once

// Measures a program's start: from the moment the kernel started the
// process until its first window is exposed, and the peak memory by then.
// The figures are printed and the program quits.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>
#include <unistd.h>

class StartupProbe : public QObject {
public:
    StartupProbe() { qApp->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Expose && qobject_cast<QWindow*>(watched)
            && static_cast<QWindow*>(watched)->isExposed()) {
            done_ = true;
            const double ms = sinceProcessStart();
            // Let the first frame be painted before the memory is read.
            QTimer::singleShot(50, qApp, [ms] {
                std::printf("start_ms %.2f peak_kib %ld\n", ms, peakKiB());
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    static double sinceProcessStart()
    {
        QFile stat(QStringLiteral("/proc/self/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray text = stat.readAll();
        // Field 22, after the parenthesised command name, is the start time in clock ticks since boot.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double startTicks = fields.value(19).toDouble();
        timespec now{};
        clock_gettime(CLOCK_BOOTTIME, &now);
        const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
        return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
    }

    static long peakKiB()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
        return -1;
    }

    bool done_ = false;
};
