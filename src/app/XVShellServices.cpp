#include "app/XVShellServices.h"

#include "app/CheckUpdateInfo.h"
#include "app/XVLaunchQueue.h"
#include "device/BLEModel.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/net/XVGetSystemIpScene.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/net/XVStatisticalEventModel.h"
#include "voice/XVAudioMonitorService.h"
#include "voice/XVAudioMonitorServiceForBLE.h"
#include "voice/XVHomeViewModel.h"
#include "voice/XVVoiceCommandItem.h"
#include "voice/XVWebViewWindowController.h"

namespace {

// Calls the single instances of the other subsystems. Each operation whose subsystem is not part
// of the build yet is marked "Not wired yet" and does nothing until it is.
class DefaultShellServices : public XVShellServices
{
public:
    void setAsrLanguageType(int type) override
    {
        XVLanguageManager::sharedXVLanguageManager()->setAsrLanguageType(type);
    }
    void setIsInternational(bool international) override
    {
        XVLanguageManager::sharedXVLanguageManager()->setIsInternational(international);
    }

    void networkReachabilityManager() override
    {
        XVHttpRequestManager::sharedXVHttpRequestManager()->networkReachabilityManager();
    }
    // The first request sets up the network stack (proxy lookup, TLS): the launch's requests go
    // out once the window is on screen.
    void sendStatistics(const XVStatisticalEventModel &model) override
    {
        afterWindowShown([model] {
            XVHttpRequestManager::sharedXVHttpRequestManager()->sendPostRequestWithStatisticalModel(
                model, [](const QVariant &) {}, [](const XVError &) {});
        });
    }
    void requestSystemIp(std::function<void(bool, const QVariant &)> callback) override
    {
        afterWindowShown([callback = std::move(callback)] {
            XVHttpRequestManager::sharedXVHttpRequestManager()->httpRequestWithScene(
                std::make_shared<XVGetSystemIpScene>(), callback);
        });
    }

    // Table work waits on the disk (a new database syncs once per table created), so it runs from
    // the event loop: the first window goes on screen before it, and queued calls keep their order.
    void createSQLTable(const QString &tableName) override
    {
        afterWindowShown([tableName] {
            XVHomeViewModel::sharedXVHomeViewModel()->createSQLTableWithtableName(
                tableName, XVVoiceCommandItem());
        });
    }
    void cleanLocalMyAppsCmdList() override
    {
        afterWindowShown(
            [] { XVHomeViewModel::sharedXVHomeViewModel()->cleanLocalMyAppsCmdList(); });
    }
    // The voice service asks for its permissions and the Bluetooth link reaches out to the
    // adapter: both wait on other processes, so they start from the event loop too.
    void createAudioMonitorService() override
    {
        afterWindowShown([] { XVAudioMonitorService::sharedXVAudioMonitorService(); });
    }
    void showWebView() override
    {
        XVWebViewWindowController::sharedXVWebViewWindowController()->showWebView();
    }
    void createBLEModel() override
    {
        // Creates the shared link and connects the Bluetooth voice session, its audio and the
        // mouse's paste, Enter and Delete packets to it; later appearances of the window find it
        // already there.
        afterWindowShown([] {
            static const bool installed = [] {
                XVAudioMonitorServiceForBLE::installOnLink();
                return true;
            }();
            Q_UNUSED(installed)
        });
    }
    // The check asks for its manifest over TLS, which loads the TLS libraries: at launch it starts
    // once the window is on screen.
    void checkVersion() override
    {
        afterWindowShown([] { CheckUpdateInfo::sharedManager()->checkVersion(); });
    }
    bool getNewVersion() const override
    {
        return CheckUpdateInfo::sharedManager()->getNewVersion();
    }
    bool ReviewBool() const override { return CheckUpdateInfo::sharedManager()->ReviewBool(); }

private:
    static void afterWindowShown(std::function<void()> work)
    {
        XVLaunchQueue::afterWindowShown(std::move(work));
    }
};

} // namespace

XVShellServices *XVShellServices::shared()
{
    static DefaultShellServices *instance = new DefaultShellServices;
    return instance;
}
