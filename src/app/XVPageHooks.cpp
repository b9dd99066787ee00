#include "app/XVPageHooks.h"

#include "translate/Selection.h"
#include "translate/TranslateWindowController.h"
#include "voice/overlay/XVToastManager.h"

namespace XVPageHooks {

namespace {
SelectionTranslate &selectionHook()
{
    static SelectionTranslate hook;
    return hook;
}

MarkingMayStart &markingHook()
{
    static MarkingMayStart hook;
    return hook;
}

ShowToast &toastHook()
{
    static ShowToast hook;
    return hook;
}
} // namespace

void selectionTranslate()
{
    if (const SelectionTranslate &hook = selectionHook()) {
        hook();
        return;
    }
    TranslateWindowController::shared()->selectionTranslate();
}

void markingMayStart()
{
    if (const MarkingMayStart &hook = markingHook()) {
        hook();
        return;
    }
    Selection::markingMayStart();
}

void showToast(const QString &text)
{
    if (const ShowToast &hook = toastHook()) {
        hook(text);
        return;
    }
    XVToastManager::sharedXVToastManager()->showText(text);
}

SelectionTranslate setSelectionTranslate(SelectionTranslate hook)
{
    return std::exchange(selectionHook(), std::move(hook));
}

MarkingMayStart setMarkingMayStart(MarkingMayStart hook)
{
    return std::exchange(markingHook(), std::move(hook));
}

ShowToast setShowToast(ShowToast hook)
{
    return std::exchange(toastHook(), std::move(hook));
}

} // namespace XVPageHooks
