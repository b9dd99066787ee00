#include "support/TranslatePanelRig.h"

#include "platform/Platform.h"
#include "support/FakeClipboard.h"
#include "support/FakeGlobalEventMonitor.h"
#include "support/FakeKeySynthesizer.h"
#include "support/FakeTranslateEngine.h"
#include "support/FakeWindowManager.h"
#include "support/FakeWorkspace.h"
#include "translate/Configuration.h"
#include "translate/NormalResultView.h"
#include "translate/QueryView.h"
#include "translate/ResultView.h"
#include "translate/TextView.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindowController.h"
#include "translate/ViewTestAppearance.h"

#include <QLabel>

namespace {
template <class Seam, class Fake> Fake *installFake()
{
    auto fake = std::make_unique<Fake>();
    Fake *raw = fake.get();
    Platform::install<Seam>(std::move(fake));
    return raw;
}
} // namespace

TranslatePanelRig::TranslatePanelRig()
{
    viewTestAppearance()->setDark(false);
    clipboard = installFake<Clipboard, FakeClipboard>();
    keys = installFake<KeySynthesizer, FakeKeySynthesizer>();
    globalMonitor = installFake<GlobalEventMonitor, FakeGlobalEventMonitor>();
    workspace = installFake<Workspace, FakeWorkspace>();
    windowManager = installFake<WindowManager, FakeWindowManager>();
    m_configuration = std::make_unique<Configuration>();
    auto fake = std::make_unique<FakeTranslateEngine>();
    engine = fake.get();
    std::vector<std::unique_ptr<Translate>> engines;
    engines.push_back(std::move(fake));
    m_controller =
        std::make_unique<TranslateWindowController>(m_configuration.get(), std::move(engines));
}

TranslatePanelRig::~TranslatePanelRig() = default;

TranslateViewController *TranslatePanelRig::viewController() const
{
    return m_controller->viewController();
}

TranslateWindow *TranslatePanelRig::window() const
{
    return m_controller->window();
}

QString TranslatePanelRig::stateText() const
{
    const ResultView *pane = viewController()->resultView();
    return pane->stateTextField()->isVisibleTo(pane) ? pane->stateTextField()->text() : QString();
}

QString TranslatePanelRig::resultText() const
{
    const ResultView *pane = viewController()->resultView();
    NormalResultView *normal = pane->normalResultView();
    return normal->parent() == pane && normal->isVisibleTo(pane) ? normal->textView()->string()
                                                                 : QString();
}

QString TranslatePanelRig::queryText() const
{
    return viewController()->queryView()->textView()->string();
}
