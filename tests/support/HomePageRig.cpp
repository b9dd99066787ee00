#include "support/HomePageRig.h"

#include "app/XVNewHomeViewControllerUi.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/Platform.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"

#include <QTableWidget>
#include <QTest>

HomePageRig::HomePageRig()
{
    env.defaults()->setString(peer.baseUrl(), QStringLiteral("server/apiBaseURL"));
    env.defaults()->setString(QStringLiteral("xv-none0"), QStringLiteral("macAddressInterfaceKey"));
    auto monitor = std::make_unique<FakeGlobalEventMonitor>();
    global = monitor.get();
    Platform::install<GlobalEventMonitor>(std::move(monitor));
    auto loginItems = std::make_unique<FakeLoginItems>();
    login = loginItems.get();
    Platform::install<LoginItems>(std::move(loginItems));
    Platform::install<Workspace>(std::make_unique<FakeWorkspace>());
    // The shared stores outlive a test: start each one from a fresh device record and switches.
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0);
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    settings->setMouseInfoItem(std::make_unique<XVMouseInfoItem>());
    settings->setDpiArray(std::nullopt);
    settings->setWordInputSwitch(false);
    settings->setBootUpSwitch(false);
    model = std::make_unique<XVHomeViewModel>(&db, &requests);
    usb = std::make_unique<XVHidapiManager>(&hidFake);
    tool = std::make_unique<BLETool>(settings, nullptr, &sbc);
    ble = std::make_unique<BLEModel>(&central, tool.get(), &helper, settings, nullptr,
                                     BLEModel::Timing{10, 10, 10});
}

HomePageRig::~HomePageRig()
{
    AlertProbe::dismissAll();
    vc.reset();
}

void HomePageRig::load()
{
    vc = std::make_unique<XVNewHomeViewController>(&services);
    XVHomePageParts parts;
    parts.hid = usb.get();
    parts.ble = ble.get();
    parts.model = model.get();
    parts.cmd = &cmd;
    parts.accessibility = &accessibility;
    parts.audio = &audio;
    parts.requests = &requests;
    parts.applicationFolders = {apps.path()};
    vc->setPageParts(parts);
    vc->view();
}

void HomePageRig::clickSideRow(int row)
{
    QTableWidget *list = ui()->leftMenuTableView;
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

bool HomePageRig::connectBluetooth(const QString &name)
{
    central.addMouse(QString::fromLatin1(kMouse), name);
    return QTest::qWaitFor([this] { return ble->connected(); }, 5000);
}
