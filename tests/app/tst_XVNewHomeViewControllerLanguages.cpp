// The main window in each of the 19 interface languages: every page at the window's own size shows
// each of its texts whole (no widget is narrower than its text needs, no page scrolls sideways),
// and the languages written from the right mirror the window.
#include "app/CheckUpdateInfo.h"
#include "app/XVCheckUpdateWindow.h"
#include "app/XVCheckUpdateWindowUi.h"
#include "app/XVNewHomeViewController.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"
#include "platform/UserDefaults.h"
#include "support/HomePageRig.h"
#include "support/TextFit.h"
#include "voice/overlay/XVMagnifierInstructionsWindow.h"
#include "voice/overlay/XVPartialZoomViewShow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iterator>
#include <string_view>
#include <tuple>

namespace {

// In the order of the interface-language list: the position is the index the user picks.
const char *const kCodes[] = {"zh-Hans", "zh-Hant", "en", "fr", "ja", "ar", "de", "id", "it", "ko",
                              "fa",      "pl",      "pt", "ru", "es", "th", "tr", "uk", "vi"};

XVMouseInfoItem *mouse()
{
    return XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem();
}

void post(const char *name)
{
    NotificationCenter::defaultCenter()->postNotification(QString::fromLatin1(name));
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Picks entry `index` of a pop-up as the user does from the keyboard: F4 opens its list, the arrow
// keys walk to the entry and Return takes it.
bool pickWithKeys(QComboBox *box, int index)
{
    QTest::keyClick(box, Qt::Key_F4);
    QAbstractItemView *list = box->view();
    if (!list->isVisible())
        return false;
    for (int steps = 0; steps < box->count() && list->currentIndex().row() != index; ++steps)
        QTest::keyClick(list, list->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    return !list->isVisible() && box->currentIndex() == index;
}

// Each side-list title, as its row draws it, fits the row: it is no wider and no higher than the
// cell (Qt's own wrapping is off, so a title that is too long shows as wider than its cell).
QStringList sideListOverflows(QTableWidget *list)
{
    QStringList found;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.rect = list->visualRect(index);
        option.font = list->font();
        option.fontMetrics = QFontMetrics(option.font);
        option.decorationSize = list->iconSize();
        option.widget = list;
        if (list->wordWrap())
            found << QStringLiteral("side list wraps its titles anywhere, inside words too");
        const QSize needs = list->itemDelegateForIndex(index)->sizeHint(option, index);
        if (needs.width() > option.rect.width() || needs.height() > option.rect.height())
            found << QStringLiteral("side row %1 \"%2\" needs %3x%4, has %5x%6")
                         .arg(row)
                         .arg(index.data().toString())
                         .arg(needs.width())
                         .arg(needs.height())
                         .arg(option.rect.width())
                         .arg(option.rect.height());
    }
    return found;
}

// What of the side list, as drawn, is not its look: the list's dark background, the selected row
// blue with its title in white, the other titles dimmed, no focus frame, and in every row an empty
// indent of 14 on the side the text starts from. `lead` gets the distance from that side to the
// rows' icons (the same in every row).
QStringList sideListLookProblems(QTableWidget *list, int selected, int *lead)
{
    const QColor background(0x1E, 0x1F, 0x22);
    const QColor selection(0x2F, 0x6B, 0xFF);
    const bool rtl = list->isRightToLeft();
    const QImage image = list->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int width = image.width();
    // Column `i` counted from the side the text starts from.
    const auto column = [&](int i) { return rtl ? width - 1 - i : i; };
    QStringList found;
    *lead = -1;
    for (int row = 0; row < list->rowCount(); ++row) {
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        const QColor fill = row == selected ? selection : background;
        const auto describeRow = [&](const QString &what) {
            found << QStringLiteral("row %1 (%2): %3").arg(row).arg(rtl ? "rtl" : "ltr", what);
        };
        // The first pixel that is not the row's background, from the leading side; the top and
        // bottom lines hold nothing but the background (no frame).
        int first = -1;
        int whitest = 0; // the least of red, green and blue: 255 only for white
        for (int i = 0; i < width; ++i) {
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                const QColor pixel = image.pixelColor(column(i), y);
                if (pixel == fill)
                    continue;
                if (y == cell.top() || y == cell.bottom())
                    describeRow(QStringLiteral("drawn on its edge at %1,%2").arg(column(i)).arg(y));
                if (first < 0)
                    first = i;
                // Past the icon only the title is drawn.
                if (i >= first + list->iconSize().width())
                    whitest =
                        std::max(whitest, std::min({pixel.red(), pixel.green(), pixel.blue()}));
            }
        }
        if (image.pixelColor(column(0), cell.center().y()) != fill)
            describeRow(
                QStringLiteral("background %1, not %2")
                    .arg(image.pixelColor(column(0), cell.center().y()).name(), fill.name()));
        if (first < 14)
            describeRow(
                QStringLiteral("drawn %1 from its leading side, inside the indent").arg(first));
        // The icon's own empty columns on that side (icons are not mirrored).
        const QImage icon = list->item(row, 0)->icon().pixmap(list->iconSize()).toImage();
        const auto emptyColumn = [&icon](int x) {
            for (int y = 0; y < icon.height(); ++y) {
                if (icon.pixelColor(x, y).alpha() > 0)
                    return false;
            }
            return true;
        };
        int blank = 0;
        while (blank < icon.width() && emptyColumn(rtl ? icon.width() - 1 - blank : blank))
            ++blank;
        if (*lead < 0)
            *lead = first - blank;
        else if (first - blank != *lead)
            describeRow(
                QStringLiteral("icon at %1, the first row's at %2").arg(first - blank).arg(*lead));
        // Selected: white; the others are 70 % white on the dark background (where joined glyphs
        // overlap, brighter, yet never quite white).
        if ((row == selected) != (whitest == 255))
            describeRow(QStringLiteral("title at most %1 white").arg(whitest));
    }
    const int below = list->visualRect(list->model()->index(list->rowCount() - 1, 0)).bottom() + 1;
    if (below < image.height() && image.pixelColor(column(0), below) != background)
        found
            << QStringLiteral("list background %1").arg(image.pixelColor(column(0), below).name());
    return found;
}

// Where the controls of `page` start: for each grid of a label and a control on show, the side
// its controls start from (the left edge, or the right one right to left), in page coordinates.
QMap<int, QStringList> controlStarts(QWidget *page)
{
    QMap<int, QStringList> starts;
    for (QGridLayout *grid : page->findChildren<QGridLayout *>()) {
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            QWidget *control = grid->itemAt(i)->widget();
            if (column != 1 || !control || !control->isVisibleTo(page))
                continue;
            const QRect place(control->mapTo(page, QPoint(0, 0)), control->size());
            starts[page->isRightToLeft() ? place.right() : place.left()] << control->objectName();
        }
    }
    return starts;
}

} // namespace

class tst_XVNewHomeViewControllerLanguages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyPageFitsEveryLanguage_data();
    void everyPageFitsEveryLanguage();
    void controlsOfAPageLineUp_data();
    void controlsOfAPageLineUp();
    void rightToLeftLanguagesMirrorTheWindow();
    void aSwitchRenamesEveryChoiceAndKeepsIt();
    void openWindowsFollowASwitch();
};

void tst_XVNewHomeViewControllerLanguages::everyPageFitsEveryLanguage_data()
{
    QTest::addColumn<uint>("index");
    uint index = 0;
    for (const char *code : kCodes)
        QTest::newRow(code) << index++;
}

void tst_XVNewHomeViewControllerLanguages::everyPageFitsEveryLanguage()
{
    QFETCH(uint, index);
    HomePageRig rig;
    rig.env.defaults()->setString(rig.peer.baseUrl(), QStringLiteral("server/firmwareStorageURL"));
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(index);
    // The longest microphone line: a system default with a long name and the mouse's microphone
    // beside it.
    rig.audio.inputs = {QStringLiteral("Built-in Audio Analog Stereo"), QStringLiteral("oMira")};
    rig.audio.defaultMicrophone = QStringLiteral("Built-in Audio Analog Stereo");
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();
    QWidget *view = rig.vc->view();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // The window starts on its first page, whichever side the list is on.
    QCOMPARE(rig.vc->selectedPage(), 0);
    rig.vc->getMouseConnectStatus();
    rig.requests.networkReachabilityManager();
    rig.reachability.setStatus(Reachability::Status::NotReachable);

    // The states that bring texts of their own: no mouse, a Bluetooth mouse with its versions,
    // and the laser pen with its own block on two pages.
    const QList<std::pair<QString, std::function<void()>>> states{
        {QStringLiteral("no mouse"), [] {}},
        {QStringLiteral("Bluetooth mouse"),
         [] {
             mouse()->setDeviceConnectionMode(2);
             mouse()->setSoftwareVersion(QStringLiteral("7"));
             mouse()->setSn(QStringLiteral("ZERV00112233"));
             post(XVNotifications::HadDeviceSnInfoNotification);
             post(XVNotifications::HadUSBDpiInfoNotification);
         }},
        {QStringLiteral("laser pen"),
         [] {
             mouse()->setDevieType(2);
             post(XVNotifications::HadUSBVidInfoNotification);
         }},
    };
    QStringList problems;
    for (const auto &[state, apply] : states) {
        apply();
        for (int row = 0; row < XVNewHomeViewController::PageCount; ++row) {
            rig.clickSideRow(row);
            settle();
            QCOMPARE(rig.vc->selectedPage(), row);
            for (const QString &p : TextFit::problemsOf(rig.vc->pageViews().at(row)))
                problems << state + QStringLiteral(": ") + p;
        }
    }
    problems << sideListOverflows(ui->leftMenuTableView);
    problems.removeDuplicates();
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void tst_XVNewHomeViewControllerLanguages::controlsOfAPageLineUp_data()
{
    everyPageFitsEveryLanguage_data();
}

void tst_XVNewHomeViewControllerLanguages::controlsOfAPageLineUp()
{
    QFETCH(uint, index);
    HomePageRig rig;
    XVLanguageManager::sharedXVLanguageManager()->setUiLanguageIndex(index);
    rig.load();
    QWidget *view = rig.vc->view();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QStringList problems;
    // A mouse, then a laser pen, whose blocks of settings show on two pages.
    for (const QString &state : {QStringLiteral("mouse"), QStringLiteral("laser pen")}) {
        if (state == QLatin1String("laser pen")) {
            mouse()->setDevieType(2);
            post(XVNotifications::HadUSBVidInfoNotification);
        }
        for (int row = 0; row < XVNewHomeViewController::PageCount; ++row) {
            rig.clickSideRow(row);
            settle();
            QWidget *page = rig.vc->pageViews().at(row);
            const QMap<int, QStringList> starts = controlStarts(page);
            if (starts.size() <= 1)
                continue;
            QStringList where;
            for (auto it = starts.cbegin(); it != starts.cend(); ++it)
                where << QStringLiteral("%1 at %2")
                             .arg(it.value().join(QLatin1String(", ")))
                             .arg(it.key());
            problems << QStringLiteral("%1, %2: %3")
                            .arg(state, page->objectName(), where.join(QLatin1String("; ")));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(QLatin1Char('\n') + problems.join(QLatin1Char('\n'))));
}

void tst_XVNewHomeViewControllerLanguages::rightToLeftLanguagesMirrorTheWindow()
{
    HomePageRig rig;
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();
    QWidget *view = rig.vc->view();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    rig.clickSideRow(3);
    QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
    const QRect sideList = ui->leftMenuTableView->geometry();
    const QRect page = ui->settingView->geometry();
    const QRect label = ui->baseSetUILanguageTextView->geometry();
    QCOMPARE(sideList.left(), 0);
    // The list has the focus from the click.
    QVERIFY(ui->leftMenuTableView->hasFocus());
    int lead = -1;
    QStringList look = sideListLookProblems(ui->leftMenuTableView, 3, &lead);
    QVERIFY2(look.isEmpty(), qPrintable(look.join(QLatin1Char('\n'))));

    // Chosen as the user does, on the settings page: the window turns at once.
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();
    for (const char *code : {"ar", "fa"}) {
        const int rtl =
            int(std::find(std::begin(kCodes), std::end(kCodes), std::string_view(code)) -
                std::begin(kCodes));
        QComboBox *box = ui->baseSetUILanguageBtn;
        box->setCurrentIndex(rtl);
        Q_EMIT box->activated(rtl);
        QCOMPARE(languages->readUILanguageCode(), QString::fromLatin1(code));
        settle();
        QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
        QVERIFY(ui->baseSetUILanguageTextView->isRightToLeft());
        // The page shown stays, alone.
        QCOMPARE(rig.vc->selectedPage(), 3);
        for (QWidget *p : rig.vc->pageViews())
            QCOMPARE(p->isVisible(), p == ui->settingView);
        // The side list moves to the right edge and the pages to the left, mirrored.
        QCOMPARE(ui->leftMenuTableView->geometry(),
                 QStyle::visualRect(Qt::RightToLeft, view->rect(), sideList));
        QCOMPARE(ui->settingView->geometry(),
                 QStyle::visualRect(Qt::RightToLeft, view->rect(), page));
        QCOMPARE(ui->closeBtn->x() < view->width() / 2, true);
        // The rows' indent moves to the right with the text, as wide.
        int mirroredLead = -1;
        look = sideListLookProblems(ui->leftMenuTableView, 3, &mirroredLead);
        QVERIFY2(look.isEmpty(), qPrintable(look.join(QLatin1Char('\n'))));
        QCOMPARE(mirroredLead, lead);
        // Inside a page the layouts mirror: the label that led on the left leads on the right.
        const QRect mirrored = ui->baseSetUILanguageTextView->geometry();
        QVERIFY2(mirrored.right() > ui->settingView->width() / 2,
                 qPrintable(QStringLiteral("label at %1").arg(mirrored.x())));
        QVERIFY(label.left() < ui->settingView->width() / 2);
    }

    // And back, as quickly, for a language written from the left.
    ui->baseSetUILanguageBtn->setCurrentIndex(0);
    Q_EMIT ui->baseSetUILanguageBtn->activated(0);
    settle();
    QCOMPARE(view->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(ui->leftMenuTableView->geometry(), sideList);
    QCOMPARE(ui->settingView->geometry(), page);
    QCOMPARE(ui->baseSetUILanguageTextView->geometry(), label);
    int leadAgain = -1;
    look = sideListLookProblems(ui->leftMenuTableView, 3, &leadAgain);
    QVERIFY2(look.isEmpty(), qPrintable(look.join(QLatin1Char('\n'))));
    QCOMPARE(leadAgain, lead);
}

void tst_XVNewHomeViewControllerLanguages::aSwitchRenamesEveryChoiceAndKeepsIt()
{
    HomePageRig rig;
    rig.env.defaults()->setString(rig.peer.baseUrl(), QStringLiteral("server/firmwareStorageURL"));
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();
    QWidget *view = rig.vc->view();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    // A Bluetooth mouse has reported itself.
    mouse()->setDeviceConnectionMode(2);
    mouse()->setType(5);
    XVUserInfoData::sharedXVUserInfoData()->setMouseDpiArrayWithType(5);
    mouse()->setDpi(4);
    mouse()->setSoftwareVersion(QStringLiteral("7"));
    post(XVNotifications::HadUSBDpiInfoNotification);

    // Choices made with the keyboard on their pages, then Arabic for the interface.
    const QList<std::tuple<int, QComboBox *, int>> choices{
        {XVNewHomeViewController::VoiceControl, ui->baseSetSearchEngineBtn, 1},
        {XVNewHomeViewController::VoiceControl, ui->commandTypeBtn, 2},
        {XVNewHomeViewController::Setting, ui->mKeyFuctionSetBtn, 2},
        {XVNewHomeViewController::FeedBack, ui->typePopUpBtn, 1},
        {XVNewHomeViewController::Setting, ui->baseSetUILanguageBtn, 5},
    };
    for (const auto &[page, box, index] : choices) {
        rig.clickSideRow(page);
        QVERIFY2(pickWithKeys(box, index), qPrintable(box->objectName()));
    }
    QCOMPARE(XVLanguageManager::sharedXVLanguageManager()->readUILanguageCode(),
             QStringLiteral("ar"));

    const auto itemsOf = [](const QComboBox *box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    QCOMPARE(itemsOf(ui->baseSetSearchEngineBtn), (QStringList{"بايدو", "جوجل", "ياهو"}));
    QCOMPARE(itemsOf(ui->mKeyFuctionSetBtn),
             (QStringList{"إدخال", "مسافة للخلف", "DPI", "البحث الصوتي", "الكتابة الصوتية"}));
    QCOMPARE(itemsOf(ui->typePopUpBtn), (QStringList{"الماوس", "مؤشر الليزر"}));
    QCOMPARE(itemsOf(ui->commandTypeBtn), (QStringList{"مجلد", "برنامج/ملف", "صفحة ويب"}));
    // Each still shows the choice made, and the stored indexes still name it.
    QCOMPARE(ui->baseSetSearchEngineBtn->currentIndex(), 1);
    QCOMPARE(XVLanguageManager::sharedXVLanguageManager()->searchEngineTag(), 1u);
    QCOMPARE(ui->mKeyFuctionSetBtn->currentText(), QStringLiteral("DPI"));
    QCOMPARE(XVLanguageManager::sharedXVLanguageManager()->mKeyIndex(), 2u);
    QCOMPARE(ui->typePopUpBtn->currentIndex(), 1);
    QCOMPARE(ui->commandTypeBtn->currentIndex(), 2);
    QCOMPARE(ui->baseSetDPISetBtn->currentText(), QStringLiteral("1000dpi"));
    // The device page's texts of the mouse's link too.
    QCOMPARE(ui->usbLb->text(), QStringLiteral("بلوتوث"));
    QCOMPARE(ui->checkLogViewUSB->text(), QString());
    QCOMPARE(ui->softwareVersionLb->text(),
             QStringLiteral("إصدار البرنامج الثابت: v7    إصدار التطبيق: 1.0.0"));
}

void tst_XVNewHomeViewControllerLanguages::openWindowsFollowASwitch()
{
    HomePageRig rig;
    rig.env.defaults()->setString(rig.peer.baseUrl(), QStringLiteral("server/appUpdateStorageURL"));
    rig.load();
    Ui::XVNewHomeViewController *ui = rig.ui();
    QWidget *view = rig.vc->view();
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));

    // An update offer and the zoom instructions are open in English beside the main window.
    rig.clickSideRow(XVNewHomeViewController::Setting);
    QVERIFY(pickWithKeys(ui->baseSetUILanguageBtn, 2));
    XVUserInfoData::sharedXVUserInfoData()->setNoRemindVersion(QString());
    rig.peer.setReply(QStringLiteral("/macOS/Lumora/update_release.xml"),
                      {200, "application/xml",
                       "<plist><version>1.3.0</version><url>https://example.com/u</url>"
                       "<Content>notes</Content></plist>"});
    CheckUpdateInfo info(&rig.workspace);
    info.setCurrentVersion(QStringLiteral("1.2.0"));
    QSignalSpy checked(&info, &CheckUpdateInfo::checkFinished);
    info.checkVersion();
    QVERIFY(checked.wait(10000));
    XVCheckUpdateWindow *update = info.checkUpdateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(update));
    XVPartialZoomViewShow zoom;
    XVMagnifierInstructionsWindow *instructions = zoom.modeWindow();
    instructions->show();
    QVERIFY(QTest::qWaitForWindowExposed(instructions));
    QCOMPARE(update->windowTitle(), QStringLiteral("New version available"));

    // The switch to Arabic on the settings page turns them as it turns the main window.
    view->activateWindow();
    QVERIFY(pickWithKeys(ui->baseSetUILanguageBtn, 5));
    QCOMPARE(view->layoutDirection(), Qt::RightToLeft);
    Ui::XVCheckUpdateWindow *offer = update->ui();
    QCOMPARE(update->windowTitle(), QStringLiteral("يتوفر إصدار جديد"));
    QCOMPARE(offer->NoUpdateBtn->text(), QStringLiteral("تخطي هذا الإصدار"));
    QCOMPARE(offer->goToUpdateBtn->text(), QStringLiteral("الانتقال إلى التحديث"));
    QCOMPARE(offer->subtitleLb->text(),
             QStringLiteral("الإصدار الجديد 1.3.0 متاح. إصدارك الحالي هو 1.2.0."));
    QCOMPARE(update->layoutDirection(), Qt::RightToLeft);
    QTRY_VERIFY(offer->goToUpdateBtn->x() < offer->NoUpdateBtn->x());
    const auto ar = [](const char *source) {
        return HLMLocalizedString::localizedStringForCode(QString::fromUtf8(source),
                                                          QStringLiteral("ar"));
    };
    QCOMPARE(instructions->okButton()->text(), ar("知道了"));
    QCOMPARE(instructions->noMoreBtn()->text(), ar("不再弹出"));
    QCOMPARE(instructions->titleLabel()->text(),
             ar("使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置"));
    QVERIFY(instructions->okButton()->text() != QStringLiteral("知道了"));
    QCOMPARE(instructions->layoutDirection(), Qt::RightToLeft);
    update->close();
    instructions->close();
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setApplicationVersion(QStringLiteral(LUMORA_VERSION));
    tst_XVNewHomeViewControllerLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_XVNewHomeViewControllerLanguages.moc"
