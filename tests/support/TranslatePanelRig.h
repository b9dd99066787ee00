#pragma once

#include "support/TestEnvironment.h"

#include <QString>
#include <memory>

class Configuration;
class FakeClipboard;
class FakeGlobalEventMonitor;
class FakeKeySynthesizer;
class FakeTranslateEngine;
class FakeWindowManager;
class FakeWorkspace;
class TranslateViewController;
class TranslateWindow;
class TranslateWindowController;

// A translation panel of its own for one test: fresh settings, the pasteboard, key, global
// monitor, workspace and window-manager fakes installed, a fake engine, and a panel controller
// built on them. The panel's views follow a light appearance.
class TranslatePanelRig
{
public:
    TranslatePanelRig();
    ~TranslatePanelRig();

    TranslateWindowController *controller() const { return m_controller.get(); }
    TranslateViewController *viewController() const;
    TranslateWindow *window() const;
    Configuration *configuration() const { return m_configuration.get(); }

    // The state or error text the result pane shows; empty while it shows a result.
    QString stateText() const;
    // The plain result's text; empty while a state is shown.
    QString resultText() const;
    QString queryText() const;

    TestEnvironment env;
    FakeClipboard *clipboard = nullptr;
    FakeKeySynthesizer *keys = nullptr;
    FakeGlobalEventMonitor *globalMonitor = nullptr;
    FakeWorkspace *workspace = nullptr;
    FakeWindowManager *windowManager = nullptr;
    FakeTranslateEngine *engine = nullptr;

private:
    std::unique_ptr<Configuration> m_configuration;
    std::unique_ptr<TranslateWindowController> m_controller;
};
