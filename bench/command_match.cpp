// Matching a spoken text against the voice-command lists, at 10, 1,000 and 100,000 commands.
// The text names no command (the worst case: every list is walked to its end); a second text
// names the last common command. Prints the median time of a match per size, the time per
// command, and the growth from each size to the next against linear growth.
#include "voice/XVActionManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>

namespace {

constexpr double kLimitMsAt1000 = 1.0;

struct Lists
{
    QList<XVVoiceCommandItem> custom, myApps, common;
};

// n commands spread over the three lists, all with distinct words.
Lists makeLists(int n)
{
    Lists lists;
    for (int i = 0; i < n; ++i) {
        XVVoiceCommandItem item;
        item.setCmdType(QStringLiteral("website"));
        item.setCustomName(QStringLiteral("www.example%1.com").arg(i));
        const QString words = QStringLiteral("打开网站 Number %1").arg(i);
        switch (i % 3) {
        case 0:
            item.setCustomCmd(words);
            lists.custom.append(item);
            break;
        case 1:
            item.setCustomCmd(words);
            lists.myApps.append(item);
            break;
        default:
            item.setCmdWord(words);
            lists.common.append(item);
            break;
        }
    }
    return lists;
}

// Median nanoseconds of one match, over enough rounds to take at least ~50 ms.
double medianNs(const Lists &lists, const QString &text, XVActionManager::MatchList expected,
                bool *ok)
{
    QList<qint64> samples;
    QElapsedTimer total;
    total.start();
    while (samples.size() < 15 || (total.elapsed() < 50 && samples.size() < 100000)) {
        QElapsedTimer t;
        t.start();
        const auto match =
            XVActionManager::matchingCmd(text, lists.custom, lists.myApps, lists.common);
        samples.append(t.nsecsElapsed());
        if (match.list != expected)
            *ok = false;
    }
    std::sort(samples.begin(), samples.end());
    return double(samples[samples.size() / 2]);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QList<int> sizes = {10, 1000, 100000};
    QList<double> missNs, hitNs;
    bool ok = true;
    for (int n : sizes) {
        const Lists lists = makeLists(n);
        // The last common command, spoken in another case and with a full stop.
        int last = n - 1;
        while (last % 3 != 2)
            --last;
        const QString hit = QStringLiteral("打开网站 number %1。").arg(last);
        missNs.append(medianNs(lists, QStringLiteral("今天天气怎么样？"),
                               XVActionManager::MatchList::None, &ok));
        hitNs.append(medianNs(lists, hit, XVActionManager::MatchList::Common, &ok));
    }
    if (!ok) {
        out << "a match gave the wrong result" << Qt::endl;
        return 1;
    }

    auto ms = [](double ns) { return QString::number(ns / 1e6, 'f', 4); };
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        out << sizes[i] << " commands: no match " << ms(missNs[i]) << " ms, last common "
            << ms(hitNs[i]) << " ms, " << QString::number(missNs[i] / sizes[i], 'f', 1)
            << " ns per command" << Qt::endl;
    }
    bool linear = true;
    for (qsizetype i = 1; i < sizes.size(); ++i) {
        const double growth = missNs[i] / missNs[i - 1];
        const double sizeGrowth = double(sizes[i]) / sizes[i - 1];
        out << "ratio time growth/size growth " << sizes[i - 1] << " -> " << sizes[i] << ": "
            << QString::number(growth / sizeGrowth, 'f', 3) << Qt::endl;
        // Allow for cache effects at the largest size.
        if (growth / sizeGrowth > 2.0)
            linear = false;
    }
    out << "ratio 1000 commands/limit: "
        << QString::number(missNs[1] / 1e6 / kLimitMsAt1000, 'f', 3) << " (limit " << kLimitMsAt1000
        << " ms)" << Qt::endl;
    return linear && missNs[1] / 1e6 < kLimitMsAt1000 ? 0 : 2;
}
