#include "platform/permissions/PermissionBackend.h"

#include "platform/Platform.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/workspace/Workspace.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QUrl>

#include <X11/Xlib.h>
// Xlib defines these as macros; they clash with our own names.
#undef Status
#undef Bool

namespace {

// Linux has no per-application permission prompts for these services:
// - the microphone is always authorised: whether an input device exists matters only to a session
//   that records from the system input, which fails by itself when it cannot start one (the
//   receivers that stream the mouse's audio and Bluetooth LE sessions need none);
// - speech recognition runs on the cloud engines, which need no system permission, so it counts
//   as authorised (the system recogniser reports its own unavailability when it is chosen);
// - synthesised input needs the XTest extension of an X11 display; on Wayland it is not trusted.
class LinuxPermissionBackend final : public PermissionBackend
{
public:
    Status microphoneStatus() override { return Status::Authorized; }

    void requestMicrophoneAccess(std::function<void(bool)> answer) override
    {
        if (answer)
            answer(true);
    }

    Status speechRecognitionStatus() override { return Status::Authorized; }

    void requestSpeechRecognitionAccess(std::function<void(Status)> answer) override
    {
        if (answer)
            answer(speechRecognitionStatus());
    }

    bool accessibilityTrusted(bool) override
    {
        if (!m_checked) {
            m_checked = true;
            m_trusted = probeXTest();
        }
        return m_trusted;
    }

    void openSettingsAddress(const QString &address) override
    {
        if (address.trimmed().isEmpty())
            return;
        const QUrl url(address.trimmed());
        if (!url.isValid() || url.scheme().isEmpty()) {
            qWarning().noquote() << "Settings address is not a valid URL; nothing opened";
            return;
        }
        // The workspace's launcher, as for every program the app opens: the settings program
        // gets the environment the app was started with, not what the app set for itself.
        // A failure is logged there.
        Platform::get<Workspace>()->openURL(url.toEncoded(), {});
    }

private:
    static bool probeXTest()
    {
        const QString platform = QGuiApplication::platformName();
        if (platform != QLatin1String("xcb")) {
            qInfo().noquote() << "Synthesised input needs an X11 session; this one is"
                              << (platform.isEmpty() ? QStringLiteral("unknown") : platform);
            return false;
        }
        Display *display = XOpenDisplay(nullptr);
        if (!display) {
            qInfo().noquote() << "No X11 display: synthesised input is unavailable";
            return false;
        }
        int opcode = 0, event = 0, error = 0;
        const bool present = 0 != XQueryExtension(display, "XTEST", &opcode, &event, &error);
        XCloseDisplay(display);
        if (!present)
            qInfo().noquote()
                << "The X server has no XTest extension: synthesised input is unavailable";
        return present;
    }

    bool m_checked = false;
    bool m_trusted = false;
};

} // namespace

std::unique_ptr<PermissionBackend> createLinuxPermissionBackend()
{
    return std::make_unique<LinuxPermissionBackend>();
}
