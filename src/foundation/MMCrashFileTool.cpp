#include "foundation/MMCrashFileTool.h"

#include "platform/DataFolder.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fixed by prepare(); read by the handlers without locks.
char g_directory[4096];

// The local time's offset from UTC from a moment on: the one in force and those of the coming
// transitions (daylight saving), so that a report written after a change is named in the local
// time of its moment. localtime() cannot be called from a handler.
struct OffsetSpan
{
    long long fromUtc; // seconds since the epoch
    int offsetSeconds;
};
struct OffsetTable
{
    OffsetSpan spans[16];
    int count;
};
// Two tables: the main thread fills the one not in use and then switches to it, so a handler
// always reads a whole table.
OffsetTable g_offsets[2];
std::atomic<int> g_activeOffsets{0};
static_assert(std::atomic<int>::is_always_lock_free);
// How far ahead the transitions are taken, and how often the main thread takes them again (the
// system's time zone may change too).
constexpr int kOffsetHorizonDays = 2 * 366;
constexpr int kOffsetRefreshMs = 60 * 60 * 1000;
// The report being written: one at a time (a crash ends the process).
char g_finalPath[4352];
char g_tempPath[4400];

size_t copyInto(char *to, size_t at, size_t capacity, const char *text)
{
    while (*text && at + 1 < capacity)
        to[at++] = *text++;
    to[at] = '\0';
    return at;
}

void twoDigits(char *to, int value)
{
    to[0] = char('0' + value / 10 % 10);
    to[1] = char('0' + value % 10);
}

void takeLocalTimeOffsets()
{
    const int next = 1 - g_activeOffsets.load(std::memory_order_relaxed);
    OffsetTable &table = g_offsets[next];
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    table.spans[0] = {LLONG_MIN, zone.isValid() ? zone.offsetFromUtc(now)
                                                : QDateTime::currentDateTime().offsetFromUtc()};
    table.count = 1;
    if (zone.isValid() && zone.hasTransitions()) {
        const auto transitions = zone.transitions(now, now.addDays(kOffsetHorizonDays));
        for (const QTimeZone::OffsetData &t : transitions) {
            if (table.count == int(std::size(table.spans)))
                break;
            table.spans[table.count++] = {t.atUtc.toSecsSinceEpoch(), t.offsetFromUtc};
        }
    }
    g_activeOffsets.store(next, std::memory_order_release);
}

// Takes the offsets again every hour, on the main thread, once the writers are prepared and an
// application runs.
void refreshLocalTimeOffsets()
{
    static QPointer<QTimer> timer;
    QCoreApplication *app = QCoreApplication::instance();
    if (timer || !app || QThread::currentThread() != app->thread() || !g_directory[0])
        return;
    timer = new QTimer(app);
    QObject::connect(timer, &QTimer::timeout, [] { takeLocalTimeOffsets(); });
    timer->start(kOffsetRefreshMs);
}

long long utcOffsetAt(long long utc)
{
    const OffsetTable &table = g_offsets[g_activeOffsets.load(std::memory_order_acquire)];
    int offset = table.spans[0].offsetSeconds;
    for (int i = 1; i < table.count && table.spans[i].fromUtc <= utc; ++i)
        offset = table.spans[i].offsetSeconds;
    return offset;
}

// "yyyy-MM-dd HH:mm:ss" of the local time (the civil date conversion is done by hand).
void formatLocalTime(char out[20])
{
    const long long utc = static_cast<long long>(time(nullptr));
    const long long t = utc + utcOffsetAt(utc);
    long long days = t / 86400;
    long long secs = t % 86400;
    if (secs < 0) {
        secs += 86400;
        --days;
    }
    // Days since 1970-01-01 to year, month, day (proleptic Gregorian).
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long doe = days - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = int(doy - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    const int year = int(yoe + era * 400 + (month <= 2 ? 1 : 0));
    out[0] = char('0' + year / 1000 % 10);
    out[1] = char('0' + year / 100 % 10);
    twoDigits(out + 2, year % 100);
    out[4] = '-';
    twoDigits(out + 5, month);
    out[7] = '-';
    twoDigits(out + 8, day);
    out[10] = ' ';
    twoDigits(out + 11, int(secs / 3600));
    out[13] = ':';
    twoDigits(out + 14, int(secs / 60 % 60));
    out[16] = ':';
    twoDigits(out + 17, int(secs % 60));
    out[19] = '\0';
}

} // namespace

// An application made after the writers were prepared refreshes their offsets too.
Q_COREAPP_STARTUP_FUNCTION(refreshLocalTimeOffsets)

QString MMCrashFileTool::crashDirectory()
{
    const QString data = DataFolder::path();
    if (data.isEmpty())
        return {};
    const QString folder = data + QStringLiteral("/Crash");
    return PrivateFiles::makeFolder(folder) ? folder : QString();
}

bool MMCrashFileTool::prepare()
{
    const QByteArray folder = QFile::encodeName(crashDirectory());
    if (folder.isEmpty() || size_t(folder.size()) >= sizeof(g_directory)) {
        g_directory[0] = '\0';
        return false;
    }
    takeLocalTimeOffsets();
    std::memcpy(g_directory, folder.constData(), size_t(folder.size()) + 1);
    refreshLocalTimeOffsets();
    return true;
}

int MMCrashFileTool::beginReport(const char *reportName)
{
    if (!g_directory[0])
        return -1;
    char stamp[20];
    formatLocalTime(stamp);
    size_t at = copyInto(g_finalPath, 0, sizeof(g_finalPath), g_directory);
    at = copyInto(g_finalPath, at, sizeof(g_finalPath), "/");
    at = copyInto(g_finalPath, at, sizeof(g_finalPath),
                  reportName && *reportName ? reportName : "Crash");
    at = copyInto(g_finalPath, at, sizeof(g_finalPath), " ");
    at = copyInto(g_finalPath, at, sizeof(g_finalPath), stamp);
    copyInto(g_finalPath, at, sizeof(g_finalPath), ".log");
    copyInto(g_tempPath, copyInto(g_tempPath, 0, sizeof(g_tempPath), g_finalPath),
             sizeof(g_tempPath), ".part");
    // As every file the app writes, the report is the user's alone, whatever the umask.
    const int fd = open(g_tempPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd >= 0)
        fchmod(fd, 0600);
    return fd;
}

void MMCrashFileTool::append(int fd, const char *text)
{
    if (fd < 0 || !text)
        return;
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(fd, text, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        text += n;
        left -= size_t(n);
    }
}

void MMCrashFileTool::appendNumber(int fd, long long value)
{
    char digits[24];
    int at = int(sizeof(digits)) - 1;
    digits[at] = '\0';
    const bool negative = value < 0;
    unsigned long long v = negative ? 0ULL - static_cast<unsigned long long>(value)
                                    : static_cast<unsigned long long>(value);
    do {
        digits[--at] = char('0' + v % 10);
        v /= 10;
    } while (v && at > 1);
    if (negative)
        digits[--at] = '-';
    append(fd, digits + at);
}

void MMCrashFileTool::endReport(int fd)
{
    if (fd < 0)
        return;
    close(fd);
    rename(g_tempPath, g_finalPath);
}

void MMCrashFileTool::saveCrashLog(const QString &log, const QString &fileName)
{
    if (log.isEmpty())
        return;
    if (!g_directory[0] && !prepare())
        return;
    const int fd = beginReport(fileName.toUtf8().constData());
    append(fd, log.toUtf8().constData());
    endReport(fd);
}
