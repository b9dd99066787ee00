#include "platform/linux/XScreens.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <map>

QList<int> xScreenNumbers(const QList<int> &groupOf, int defaultScreen, int xScreenCount)
{
    QList<int> numbers(groupOf.size(), -1);
    if (groupOf.isEmpty() || defaultScreen < 0 || defaultScreen >= xScreenCount)
        return numbers;
    std::map<int, int> numberOfGroup{{groupOf.first(), defaultScreen}};
    int next = 0;
    for (qsizetype i = 0; i < groupOf.size(); ++i) {
        auto it = numberOfGroup.find(groupOf.at(i));
        if (it == numberOfGroup.end()) {
            if (next == defaultScreen)
                ++next;
            if (next >= xScreenCount)
                continue; // more groups than X screens: the rule does not hold
            it = numberOfGroup.emplace(groupOf.at(i), next++).first;
        }
        numbers[i] = it->second;
    }
    return numbers;
}

QList<QScreen *> qtScreensOfXScreen(int xScreen, int defaultScreen, int xScreenCount)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    QList<int> groupOf;
    for (QScreen *screen : screens) {
        const QList<QScreen *> siblings = screen->virtualSiblings();
        qsizetype first = screens.indexOf(screen);
        for (QScreen *sibling : siblings)
            first = std::min(first, screens.indexOf(sibling));
        groupOf.append(int(first));
    }
    const QList<int> numbers = xScreenNumbers(groupOf, defaultScreen, xScreenCount);
    QList<QScreen *> onXScreen;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        if (xScreen >= 0 && numbers.at(i) == xScreen)
            onXScreen.append(screens.at(i));
    }
    return onXScreen;
}
