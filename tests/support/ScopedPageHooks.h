#pragma once

#include "app/XVPageHooks.h"

#include <QStringList>

// Records the pages' calls into the translation panel and the toast window for the life of the
// object, then puts the earlier hooks back.
class ScopedPageHooks
{
public:
    ScopedPageHooks()
        : m_savedSelection(XVPageHooks::setSelectionTranslate([this] { ++selectionTranslations; }))
        , m_savedMarking(XVPageHooks::setMarkingMayStart([this] { ++markingStarts; }))
        , m_savedToast(XVPageHooks::setShowToast([this](const QString &t) { toasts << t; }))
    {}
    ~ScopedPageHooks()
    {
        XVPageHooks::setSelectionTranslate(std::move(m_savedSelection));
        XVPageHooks::setMarkingMayStart(std::move(m_savedMarking));
        XVPageHooks::setShowToast(std::move(m_savedToast));
    }
    ScopedPageHooks(const ScopedPageHooks &) = delete;
    ScopedPageHooks &operator=(const ScopedPageHooks &) = delete;

    int selectionTranslations = 0;
    int markingStarts = 0;
    QStringList toasts;

private:
    XVPageHooks::SelectionTranslate m_savedSelection;
    XVPageHooks::MarkingMayStart m_savedMarking;
    XVPageHooks::ShowToast m_savedToast;
};
