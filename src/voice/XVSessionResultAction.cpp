#include "voice/XVSessionResultAction.h"

#include "foundation/XVLanguageManager.h"
#include "foundation/XVUserInfoData.h"
#include "voice/XVActionManager.h"
#include "voice/XVWebViewWindowController.h"
#include "voice/overlay/SpeechParsingManager.h"

#include <QTimer>

namespace {
// The Enter that follows a paste waits for the paste to land.
const int kEnterAfterPasteMs = 750;

void pasteThenEnter(const QString &text, bool isBlueTooth, QObject *context)
{
    XVActionManager::copyAndPasteResult(text, isBlueTooth);
    QTimer::singleShot(kEnterAfterPasteMs, context, [isBlueTooth] {
        XVActionManager::sendEnterWithModeIsBlueTooth(isBlueTooth);
    });
}
} // namespace

void XVSessionResultAction::act(Kind kind, SpeechParsingManager *spManager, bool isBlueTooth,
                                QObject *context)
{
    const QString text = spManager->getOrResultStr();
    switch (kind) {
    case Kind::Typing:
        XVActionManager::copyAndPasteResult(text, isBlueTooth);
        break;
    case Kind::Command:
        if (XVWebViewWindowController::sharedXVWebViewWindowController()->isGPTModelDevice())
            pasteThenEnter(text, isBlueTooth, context);
        else
            XVActionManager::requestMatchingCmd(text);
        break;
    case Kind::Translation:
        if (XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->type() == 18) {
            pasteThenEnter(text, isBlueTooth, context);
        } else {
            // The translation of the whole final text, not one that is still catching up.
            spManager->translationOfFinalText([isBlueTooth](const QString &translation) {
                XVActionManager::copyAndPasteResult(translation, isBlueTooth);
            });
        }
        break;
    case Kind::MKey: {
        const uint mKeyIndex = XVLanguageManager::sharedXVLanguageManager()->mKeyIndex();
        if (mKeyIndex == 3)
            XVActionManager::requestMatchingCmd(text);
        else if (mKeyIndex == 4)
            XVActionManager::copyAndPasteResult(text, isBlueTooth);
        break;
    }
    case Kind::None:
        break;
    }
}
