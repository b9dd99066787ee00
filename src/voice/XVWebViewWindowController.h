#pragma once

// The AI web page of the models that have one. For now only what the voice sessions and the speech
// prompt ask of it: whether the connected model has the page, and showing it.
class XVWebViewWindowController
{
public:
    static XVWebViewWindowController *sharedXVWebViewWindowController();

    XVWebViewWindowController() = default;
    XVWebViewWindowController(const XVWebViewWindowController &) = delete;
    XVWebViewWindowController &operator=(const XVWebViewWindowController &) = delete;

    // The last seen mouse (device record `type`) is one of the models with the AI page.
    bool isGPTModelDevice() const;

    bool isAiPress() const { return m_isAiPress; }
    void setIsAiPress(bool aiPress) { m_isAiPress = aiPress; }

    void showWebView();

private:
    bool m_isAiPress = false;
};
