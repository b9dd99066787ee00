// Draws page states of the main window that need a mouse, a newer release or a filled form, on
// the simulated devices and local servers of the tests, and saves each window as PNG:
//   device-usb.png, device-bluetooth.png, device-both.png, update-offered.png, feedback-filled.png,
//   settings-switched.png (the settings page after a switch from Simplified Chinese, made while
//   the window was shown), language-list.png (the interface-language list opened on it),
//   zoom-instructions.png, zoom-instructions-switched.png (opened in Simplified Chinese, then
//   switched), prompts.png (every text of the speech prompt, one under the other), alert.png,
//   translation-panel.png
// Usage: pageshots OUTPUT_FOLDER [LANGUAGE_INDEX] (run on an X server or the offscreen platform);
// the index is the interface language's position in the app's list (0, Simplified Chinese, when
// left out).
#include "app/CheckUpdateInfo.h"
#include "app/XVCheckUpdateWindow.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVAccessibilityAuthorizeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/AlertProbe.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeTranslateEngine.h"
#include "support/HomePageRig.h"
#include "support/TestEnvironment.h"
#include "support/TranslatePanelRig.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"
#include "translate/TranslateWindowController.h"
#include "voice/overlay/XVMagnifierInstructionsWindow.h"
#include "voice/overlay/XVPartialZoomViewShow.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QMessageBox>
#include <QPainter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

bool save(QWidget *w, const QString &folder, const QString &name)
{
    QTest::qWait(300); // let the page paint
    const QString path = QDir(folder).filePath(name);
    if (!w->grab().save(path)) {
        std::fprintf(stderr, "pageshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("screenshots: %s\n", qPrintable(path));
    return true;
}

// Shows page `row` as a click on its side-list row does (QTableView::selectRow() selects nothing
// right to left).
void showPage(HomePageRig &rig, int row)
{
    QTableWidget *list = rig.ui()->leftMenuTableView;
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect |
                                                QItemSelectionModel::Rows);
}

// Saves the windows' pictures one under the other.
bool saveStacked(const QList<QPixmap> &shots, const QString &folder, const QString &name)
{
    int width = 0, height = 0;
    for (const QPixmap &shot : shots) {
        width = qMax(width, shot.width());
        height += shot.height() + 4;
    }
    QPixmap sheet(width, height);
    sheet.fill(Qt::darkGray);
    QPainter painter(&sheet);
    int y = 0;
    for (const QPixmap &shot : shots) {
        painter.drawPixmap(width - shot.width(), y, shot);
        y += shot.height() + 4;
    }
    painter.end();
    const QString path = QDir(folder).filePath(name);
    if (!sheet.save(path)) {
        std::fprintf(stderr, "pageshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("screenshots: %s\n", qPrintable(path));
    return true;
}

void showDevice(HomePageRig &rig, int mode)
{
    XVMouseInfoItem *mouse = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
    mouse->setDeviceConnectionMode(mode);
    mouse->setType(5);
    mouse->setDpi(4);
    mouse->setLed(1);
    mouse->setPower(mode == 1 ? 55 : 90);
    mouse->setSn(QStringLiteral("ZERV00112233"));
    mouse->setSoftwareVersion(QStringLiteral("7"));
    NotificationCenter *center = NotificationCenter::defaultCenter();
    using namespace XVNotifications;
    center->postNotification(QString::fromLatin1(HadUSBVidInfoNotification));
    center->postNotification(QString::fromLatin1(HadDeviceSnInfoNotification));
    center->postNotification(QString::fromLatin1(HadUSBDpiInfoNotification));
    showPage(rig, 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: pageshots OUTPUT_FOLDER [LANGUAGE_INDEX]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    const uint language = argc == 3 ? QByteArray(argv[2]).toUInt() : 0;
    // Each rig starts from the first language: the window is then made in the one asked for.
    const auto inLanguage = [language] {
        XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(language);
    };
    bool ok = true;

    struct Link
    {
        int mode;
        const char *file;
    };
    for (const Link link :
         {Link{1, "device-usb.png"}, Link{2, "device-bluetooth.png"}, Link{3, "device-both.png"}}) {
        HomePageRig rig;
        inLanguage();
        rig.env.defaults()->setString(rig.peer.baseUrl(),
                                      QStringLiteral("server/firmwareStorageURL"));
        rig.audio.inputs = {QStringLiteral("Built-in Audio"), QStringLiteral("oMira")};
        rig.audio.defaultMicrophone = QStringLiteral("Built-in Audio");
        rig.load();
        QWidget *view = rig.vc->view();
        view->show();
        // The status check that follows the window's appearance draws the links as they are;
        // the simulated mouse's state comes after it.
        if (!QTest::qWaitFor(
                [&rig] {
                    return rig.services.journal().contains(QStringLiteral("statistics(42)"));
                },
                5000))
            std::fprintf(stderr, "pageshots: the device page's status check did not run\n");
        if (link.mode != 1)
            rig.connectBluetooth();
        if (link.mode != 2) {
            rig.hidFake.attach(FakeHidManager::receiver(HomePageRig::kReceiver, 0xABC8, 0xCA05));
            // The receiver's own report comes first, as with a real one; the mouse's follows.
            if (!QTest::qWaitFor([&rig] { return !rig.usb->attachedDevices().isEmpty(); }, 5000))
                std::fprintf(stderr, "pageshots: the simulated receiver did not attach\n");
        }
        showDevice(rig, link.mode);
        ok = save(view, out, QString::fromLatin1(link.file)) && ok;
    }

    {
        HomePageRig rig;
        inLanguage();
        rig.env.defaults()->setString(rig.peer.baseUrl(),
                                      QStringLiteral("server/appUpdateStorageURL"));
        rig.peer.setReply(QStringLiteral("/macOS/Lumora/update_release.xml"),
                          {200, "application/xml",
                           QStringLiteral("<plist><version>9.0.0</version>"
                                          "<url>https://example.com/lumora</url>"
                                          "<Content>修复了若干问题#提升了识别速度</Content>"
                                          "<underReview>0</underReview></plist>")
                               .toUtf8()});
        CheckUpdateInfo info(&rig.workspace);
        QEventLoop wait;
        QObject::connect(&info, &CheckUpdateInfo::checkFinished, &wait, &QEventLoop::quit);
        QTimer::singleShot(20000, &wait, &QEventLoop::quit);
        info.checkVersion();
        wait.exec();
        ok = save(info.checkUpdateWindow(), out, QStringLiteral("update-offered.png")) && ok;
    }

    {
        HomePageRig rig;
        inLanguage();
        rig.load();
        QWidget *view = rig.vc->view();
        view->show();
        Ui::XVNewHomeViewController *ui = rig.ui();
        showPage(rig, 4);
        ui->nameContentTextView->setText(QStringLiteral("张三"));
        ui->telContentTextView->setText(QStringLiteral("13800000000"));
        ui->detailContentTextView->setPlainText(
            QStringLiteral("语音输入很准确，希望增加更多命令。"));
        ui->boyBtn->setChecked(true);
        ui->typePopUpBtn->setCurrentIndex(0);
        ok = save(view, out, QStringLiteral("feedback-filled.png")) && ok;
    }
    {
        HomePageRig rig;
        rig.load();
        QWidget *view = rig.vc->view();
        view->show();
        showPage(rig, 3);
        QComboBox *box = rig.ui()->baseSetUILanguageBtn;
        box->setCurrentIndex(int(language));
        Q_EMIT box->activated(int(language));
        ok = save(view, out, QStringLiteral("settings-switched.png")) && ok;
        box->showPopup();
        ok = save(box->view()->window(), out, QStringLiteral("language-list.png")) && ok;
        box->hidePopup();
    }

    // The windows beside the main window.
    {
        TestEnvironment env;
        inLanguage();
        XVPartialZoomViewShow zoom;
        zoom.showMagnifierInstructionsWindow();
        ok = save(zoom.modeWindow(), out, QStringLiteral("zoom-instructions.png")) && ok;
    }
    {
        TestEnvironment env;
        XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(0);
        XVPartialZoomViewShow zoom;
        zoom.showMagnifierInstructionsWindow();
        inLanguage();
        // What the settings page tells the open windows after a switch.
        NotificationCenter::defaultCenter()->postNotification(
            QString::fromLatin1(XVNotifications::HadUILanguageChangeNotifation));
        ok = save(zoom.modeWindow(), out, QStringLiteral("zoom-instructions-switched.png")) && ok;
    }
    {
        TestEnvironment env;
        inLanguage();
        XVSpeechViewShow prompt;
        QList<QPixmap> shots;
        for (const char *text : {"请说话······", "处理中...", "点击太快了", "切换到打字模式",
                                 "切换到翻译模式", "打开失败"}) {
            prompt.showSpeechView(
                HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(text)), 33, 0);
            QTest::qWait(100); // let it paint
            shots << prompt.speechWindow()->grab();
        }
        ok = saveStacked(shots, out, QStringLiteral("prompts.png")) && ok;
    }
    {
        TestEnvironment env;
        inLanguage();
        FakePermissionBackend denied;
        denied.trusted = false;
        XVAccessibilityAuthorizeManager accessibility(&denied);
        accessibility.showAccessibilityStateCloseTips();
        if (QMessageBox *alert = AlertProbe::waitForAlert())
            ok = save(alert, out, QStringLiteral("alert.png")) && ok;
        else
            ok = false;
        AlertProbe::dismissAll();
    }
    {
        TranslatePanelRig panel;
        inLanguage();
        panel.controller()->inputTranslate();
        panel.viewController()->translateText(QStringLiteral("hello world"));
        panel.engine->succeed(0, {QStringLiteral("你好，世界")});
        ok = save(panel.window(), out, QStringLiteral("translation-panel.png")) && ok;
    }
    return ok ? 0 : 1;
}
