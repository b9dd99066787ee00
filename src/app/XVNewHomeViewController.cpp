#include "app/XVNewHomeViewController.h"

#include "app/XVLaunchQueue.h"

#include "app/AppDelegate.h"
#include "app/StartupTrace.h"
#include "app/XVAppImages.h"
#include "app/XVColorWell.h"
#include "app/XVNewHomeViewControllerOTA.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "app/XVShellServices.h"
#include "app/XVUsageEvents.h"
#include "device/BLEModel.h"
#include "device/XVHidapiManager.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/MMEventMonitor.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/net/XVHttpRequestManager.h"
#include "foundation/ui/MMFontSizes.h"
#include "foundation/ui/XVAccessibilityAuthorizeManager.h"
#include "platform/NotificationCenter.h"
#include "platform/Platform.h"
#include "platform/audiodevices/AudioDevices.h"
#include "voice/XVCmdService.h"
#include "voice/XVHomeViewModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

const char kImageNameProperty[] = "xvImageName";
// The interface file names each command-table column by its header text; the controller keeps
// that identifier here once it has put the localised title in its place.
constexpr int kColumnIdentifierRole = Qt::UserRole + 1;
const char kSourceTextProperty[] = "xvSourceText";
// Where a piece of the frame sits when the side list is on the left.
const char kLeadingGeometryProperty[] = "xvLeadingGeometry";
// The least width of a grid's label column, as its interface file gives it.
const char kLabelColumnProperty[] = "xvLabelColumnMinimum";

// A side-list title too long for one line is broken between its words, never inside one (Qt's
// own wrapping breaks anywhere, mid-word in languages written without spaces).
QString breakBetweenWords(const QString &text, const QFontMetrics &metrics, int room)
{
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (line.isEmpty() || metrics.horizontalAdvance(longer) <= room) {
            line = longer;
        } else {
            lines << line;
            line = word;
        }
    }
    lines << line;
    return lines.join(QChar::LineSeparator);
}

// The side list is drawn by its delegate and palette, not by a style sheet: the window's first
// style sheet would make Qt re-polish the list and its parts while the window starts.
constexpr int kSideListIndent = 14;
const QColor kSideListBackground(0x1E, 0x1F, 0x22);
const QColor kSideListSelection(0x2F, 0x6B, 0xFF);

// Every row, selected or not, shares one indent, on the side the text starts from; only the
// selected row has a background, and no row shows focus or hover.
class SideListDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem row(option);
        initStyleOption(&row, index);
        if (row.state & QStyle::State_Selected)
            painter->fillRect(option.rect, kSideListSelection);
        row.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        row.rect = QStyle::visualRect(row.direction, option.rect,
                                      option.rect.adjusted(kSideListIndent, 0, 0, 0));
        const QStyle *style = option.widget ? option.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &row, painter, option.widget);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(kSideListIndent, 0);
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!option->rect.isValid() || option->text.isEmpty())
            return;
        // The room for the text is the row less the indent and what the style puts around it
        // (icon, margins), as the style itself measures it.
        QStyleOptionViewItem bare(*option);
        bare.text.clear();
        const QStyle *style = option->widget ? option->widget->style() : QApplication::style();
        const int around =
            kSideListIndent +
            style->sizeFromContents(QStyle::CT_ItemViewItem, &bare, QSize(), option->widget)
                .width();
        option->text =
            breakBetweenWords(option->text, option->fontMetrics, option->rect.width() - around);
    }
};

QString L(const QString &source)
{
    return HLMLocalizedString::hlmAppLocalizedString(source);
}

void setText(QWidget *w, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        button->setText(text);
}

void setPlaceholder(QWidget *w, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        edit->setPlaceholderText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        plain->setPlaceholderText(text);
}

void fillPopUp(QComboBox *box, const QStringList &items)
{
    const QSignalBlocker block(box);
    box->clear();
    box->addItems(items);
}

void selectIndex(QComboBox *box, int index)
{
    const QSignalBlocker block(box);
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

// Refills a pop-up and shows again the entry it showed (none when it showed none).
void keepingSelection(QComboBox *box, const QStringList &items)
{
    const int shown = box->currentIndex();
    fillPopUp(box, items);
    selectIndex(box, shown);
}

} // namespace

XVNewHomeViewController::XVNewHomeViewController(XVShellServices *services, QObject *parent)
    : QObject(parent)
    , m_services(services ? services : XVShellServices::shared())
{}

XVNewHomeViewController::~XVNewHomeViewController()
{
    NotificationCenter::defaultCenter()->removeObserver(this);
    m_globalEventMonitor.reset();
    delete m_view;
}

void XVNewHomeViewController::setAppDelegate(AppDelegate *delegate)
{
    m_delegate = delegate;
}

QWidget *XVNewHomeViewController::view()
{
    if (!m_view) {
        loadView();
        viewDidLoad();
    }
    return m_view;
}

void XVNewHomeViewController::loadView()
{
    // The artwork and the interface language's texts are made before the widgets: the first
    // widget waits for the session bus (the accessibility bridge connects then), which can take a
    // while where a bus has to be started first, and none of this needs it.
    const QPixmap logo = appImage(QStringLiteral("logo")).pixmap(QSize(80, 48));
    m_leftMenuDataList = leftMenuEntries();
    StartupTrace::mark("artwork and side-list texts");
    m_ui = std::make_unique<Ui::XVNewHomeViewController>();
    m_view = new QWidget;
    m_ui->setupFrame(m_view);
    mm_useFontSizesAsPixels(m_view);
    StartupTrace::mark("interface file");
    Ui::XVHomeFrame *frame = frameUi();
    m_view->installEventFilter(this);
    frame->deviceManagerView->installEventFilter(this);
    // A page is laid out again whenever a text or a block of it changes: its controls line up then.
    for (QWidget *page : pageViews())
        page->installEventFilter(this);
    frame->logoImgView->setPixmap(logo);
    for (QWidget *piece : std::initializer_list<QWidget *>{
             frame->logoImgView, frame->powerImageView, frame->leftMenuTableView, frame->closeBtn})
        piece->setProperty(kLeadingGeometryProperty, piece->geometry());
    frame->leftMenuTableView->setWordWrap(false);
    frame->leftMenuTableView->setItemDelegate(new SideListDelegate(frame->leftMenuTableView));
    QPalette sideList = frame->leftMenuTableView->palette();
    sideList.setColor(QPalette::Base, kSideListBackground);
    sideList.setColor(QPalette::Window, kSideListBackground);
    sideList.setColor(QPalette::Highlight, kSideListSelection);
    sideList.setColor(QPalette::HighlightedText, Qt::white);
    frame->leftMenuTableView->setPalette(sideList);
    connect(frame->leftMenuTableView, &QTableWidget::itemSelectionChanged, this,
            [this] { tableViewSelectionDidChange(frameUi()->leftMenuTableView); });
    connectControls({frame->translateOriginalBtn, frame->wordInputSwitchBtn, frame->sprtPuncBtn,
                     frame->sprtLanguageBtn},
                    {frame->languageSetVoiceInputBtn, frame->baseSetCopyCmdBtn,
                     frame->languageSetVoiceOutputBtn},
                    {frame->laserPenCaptionColorWell}, {frame->closeBtn});
    if (!m_pagesAfterWindowShown) {
        buildPages();
        return;
    }
    // The other pages are built once the window is on screen, before any other work queued for
    // then; anything that needs them earlier builds them at once (ui()).
    QPointer<XVNewHomeViewController> self(this);
    XVLaunchQueue::afterWindowShown([self] {
        if (self)
            self->loadPages();
    });
}

void XVNewHomeViewController::buildPages()
{
    m_ui->setupPages();
    m_pagesLoaded = true;
    Ui::XVNewHomeViewController *ui = m_ui.get();
    for (QWidget *page : pageViews().mid(SmartVoice + 1))
        mm_useFontSizesAsPixels(page);
    ui->afterSaleSupportImageView->setPixmap(
        appImage(QStringLiteral("support")).pixmap(QSize(24, 24)));
    // Texts that come from the interface file are localised like the others: keep their source.
    ui->openMyAppSubtitleTextView->setProperty(kSourceTextProperty,
                                               ui->openMyAppSubtitleTextView->text());
    for (int c = 0; c < ui->commandTableView->columnCount(); ++c) {
        if (QTableWidgetItem *header = ui->commandTableView->horizontalHeaderItem(c))
            header->setData(kColumnIdentifierRole, header->text());
    }
    m_firmwareUpdate =
        new XVNewHomeViewControllerOTA(ui->OTAButton, ui->OTAProgressIndicator, {}, this);
    connectControls({ui->baseSetBootUpSwitchBtn, ui->baseSetLightEffectSwitchBtn},
                    {ui->baseSetUILanguageBtn, ui->baseSetDPISetBtn, ui->baseSetSearchEngineBtn,
                     ui->mKeyFuctionSetBtn, ui->typePopUpBtn, ui->laserPenEnlargeSetBtn},
                    {ui->laserPenColorWell},
                    {ui->commandPathBtn, ui->commandCreateBtn, ui->submitBtn, ui->checkVersionBtn});
    for (QRadioButton *radio : {ui->boyBtn, ui->girlBtn})
        connect(radio, &QAbstractButton::clicked, this,
                [this, radio] { doRadioBtnClicked(radio); });
    connect(ui->magnifierSwitch, &QAbstractButton::clicked, this,
            [this] { magnifierShowNoMoreAction(m_ui->magnifierSwitch); });
    connect(ui->checkOnceBtn, &QAbstractButton::clicked, this,
            &XVNewHomeViewController::clickToCheckMouseStatus);
    connect(ui->OneClickAdaptation, &QAbstractButton::clicked, this,
            &XVNewHomeViewController::addMyAppsCommand);
    connect(ui->commandTableView, &QTableWidget::itemSelectionChanged, this,
            [this] { tableViewSelectionDidChange(m_ui->commandTableView); });
}

void XVNewHomeViewController::loadPages()
{
    if (m_pagesLoaded || !m_ui)
        return;
    buildPages();
    // What the launch gave the frame: texts, lists and the saved settings (the pages take the
    // window's direction from it).
    initPageData();
    initPageUI();
    initMyAppCollectionView();
    showConnectionChain();
    StartupTrace::mark("other pages");
}

Ui::XVNewHomeViewController *XVNewHomeViewController::ui() const
{
    if (m_ui && !m_pagesLoaded)
        const_cast<XVNewHomeViewController *>(this)->loadPages();
    return m_ui.get();
}

Ui::XVHomeFrame *XVNewHomeViewController::frameUi() const
{
    return m_ui.get();
}

void XVNewHomeViewController::connectControls(const QList<QAbstractButton *> &switches,
                                              const QList<QComboBox *> &popUps,
                                              const QList<XVColorWell *> &wells,
                                              const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *b : switches)
        connect(b, &QAbstractButton::clicked, this, [this, b] { doSelectSwitch(b); });
    // Only a choice of the user: the lists are refilled with their signals blocked.
    for (QComboBox *box : popUps)
        connect(box, &QComboBox::activated, this, [this, box] { doSelectPopUpButton(box); });
    for (XVColorWell *well : wells) {
        connect(well, &QAbstractButton::clicked, this, [this, well] {
            auto *dialog = new QColorDialog(well->color(), m_view->window());
            dialog->setObjectName(QStringLiteral("colorWellDialog"));
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->setWindowModality(Qt::WindowModal);
            connect(dialog, &QColorDialog::colorSelected, well, [this, well](const QColor &c) {
                well->setColor(c);
                doSelectColorWell(well);
            });
            dialog->open();
        });
    }
    for (QAbstractButton *b : buttons)
        connect(b, &QAbstractButton::clicked, this, [this, b] { doSelectDefaultButton(b); });
}

XVHidapiManager *XVNewHomeViewController::hid() const
{
    return m_parts.hid ? m_parts.hid : XVHidapiManager::sharedXVHidapiManager();
}

BLEModel *XVNewHomeViewController::ble() const
{
    return m_parts.ble ? m_parts.ble : BLEModel::sharedManager();
}

XVHomeViewModel *XVNewHomeViewController::model() const
{
    return m_parts.model ? m_parts.model : XVHomeViewModel::sharedXVHomeViewModel();
}

XVCmdService *XVNewHomeViewController::cmd() const
{
    return m_parts.cmd ? m_parts.cmd : XVCmdService::sharedXVCmdService();
}

XVAccessibilityAuthorizeManager *XVNewHomeViewController::accessibility() const
{
    return m_parts.accessibility
               ? m_parts.accessibility
               : XVAccessibilityAuthorizeManager::sharedXVAccessibilityAuthorizeManager();
}

AudioDevices *XVNewHomeViewController::audio() const
{
    return m_parts.audio ? m_parts.audio : Platform::get<AudioDevices>();
}

XVHttpRequestManager *XVNewHomeViewController::requests() const
{
    return m_parts.requests ? m_parts.requests : XVHttpRequestManager::sharedXVHttpRequestManager();
}

void XVNewHomeViewController::viewDidLoad()
{
    initData();
    StartupTrace::mark("texts, lists and observers");
    initUI();
    StartupTrace::mark("pages");
    addMyAppsCommand();
    if (m_pagesLoaded)
        initMyAppCollectionView();
    getSystemIpFromSercvice();
    // The event reads the machine's network addresses: it is made once the window is on screen.
    QPointer<XVNewHomeViewController> self(this);
    XVLaunchQueue::afterWindowShown([self] {
        if (self)
            self->eventStatisticsReportWithParamModel(XVUsageEvents::softwareStart());
    });
    m_services->createAudioMonitorService();
    StartupTrace::mark("view loaded");
}

void XVNewHomeViewController::initData()
{
    initUIData();

    NotificationCenter *center = NotificationCenter::defaultCenter();
    using namespace XVNotifications;
    center->addObserver(
        QString::fromLatin1(HadUSBVidInfoNotification), this,
        [this](const QVariant &o, const QVariantMap &u) { hadUSBVidInfoNotification(o, u); });
    center->addObserver(
        QString::fromLatin1(HadUSBDpiInfoNotification), this,
        [this](const QVariant &o, const QVariantMap &u) { hadUSBDpiInfoNotification(o, u); });
    center->addObserver(
        QString::fromLatin1(HadDeviceSnInfoNotification), this,
        [this](const QVariant &o, const QVariantMap &u) { hadDeviceSnInfoNotification(o, u); });
    center->addObserver(
        QString::fromLatin1(HadMKeyDpiChangeNotification), this,
        [this](const QVariant &o, const QVariantMap &u) { hadMKeyDpiChangeNotification(o, u); });
    center->addObserver(QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation),
                        this, [this](const QVariant &o, const QVariantMap &u) {
                            HadMagnifierSwitchChangeNotifation(o, u);
                        });

    for (const char *table : {"DBCommonCmdList", "DBCustomizeCmdList", "DBMyAppsCmdListKey"})
        m_services->createSQLTable(QString::fromLatin1(table));
}

QList<XVTableListItem> XVNewHomeViewController::leftMenuEntries()
{
    return {
        {L(QStringLiteral("智能语音")), QStringLiteral("leftImg1")},
        {L(QStringLiteral("语音控制")), QStringLiteral("leftImg2")},
        {L(QStringLiteral("设备管理")), QStringLiteral("leftImg3")},
        {L(QStringLiteral("M键设置")), QStringLiteral("leftImg4")},
        {L(QStringLiteral("意见反馈")), QStringLiteral("leftImg5")},
        {L(QStringLiteral("关于我们")), QStringLiteral("leftImg6")},
    };
}

void XVNewHomeViewController::initUIData()
{
    m_leftMenuDataList = leftMenuEntries();
    applyTexts();
    fillPopUpButtons();
    if (m_pagesLoaded)
        initPageData();
}

void XVNewHomeViewController::initPageData()
{
    applyPageTexts();
    // The device page's own texts of the mouse's link replace those of the page at load.
    showConnectionModeTexts();
    fillPagePopUpButtons();

    Ui::XVNewHomeViewController *ui = m_ui.get();
    for (int c = 0; c < ui->commandTableView->columnCount(); ++c) {
        QTableWidgetItem *header = ui->commandTableView->horizontalHeaderItem(c);
        if (!header)
            continue;
        const QString id = header->data(kColumnIdentifierRole).toString();
        if (id == QLatin1String("CommandWordTableColumn"))
            header->setText(L(QStringLiteral("命令词")));
        else if (id == QLatin1String("CommandFuncTableColumn"))
            header->setText(L(QStringLiteral("类型")));
        else if (id == QLatin1String("CommandPathTableColumn"))
            header->setText(L(QStringLiteral("内容")));
        else if (id == QLatin1String("CommandOperateTableColumn"))
            header->setText(L(QStringLiteral("操作")));
    }
    // A column is at least as wide as its title; the last one takes what is left.
    QHeaderView *columns = ui->commandTableView->horizontalHeader();
    for (int c = 0; c + 1 < ui->commandTableView->columnCount(); ++c)
        columns->resizeSection(c, qMax(columns->defaultSectionSize(), columns->sectionSizeHint(c)));

    if (ui->scrollView->widget() != ui->documentView)
        ui->scrollView->setWidget(ui->documentView);

    ui->magnifierSwitch->setChecked(XVUserInfoData::sharedXVUserInfoData()->MagnifyingSwitch());

    const QString sn = XVUserInfoData::sharedXVUserInfoData()->mouseInfoItem()->sn();
    ui->deviceSnTextView->setText(QStringLiteral("SN：%1").arg(sn));

    ui->versionTextView->setText(
        versionText(QCoreApplication::applicationVersion(), QStringLiteral(LUMORA_BUILD_NUMBER)));

    // At most two lines of explanation.
    const QFontMetrics fm(ui->mKeyExplainTextView->font());
    ui->mKeyExplainTextView->setWordWrap(true);
    ui->mKeyExplainTextView->setMaximumHeight(2 * fm.lineSpacing() + 2);
}

void XVNewHomeViewController::applyTexts()
{
    Ui::XVHomeFrame *frame = frameUi();
    const QList<std::pair<QWidget *, QString>> texts{
        // Smart voice.
        {frame->smartVoiceTitleView, QStringLiteral("智能语音")},
        {frame->voiceTitleTextView, QStringLiteral("语言")},
        {frame->voiceInputTextView, QStringLiteral("识别语言")},
        {frame->voiceOutputTextView, QStringLiteral("翻译语言")},
        {frame->translateTitleTextView, QStringLiteral("翻译")},
        {frame->translateOriginalTextView, QStringLiteral("翻译原文")},
        {frame->wordInputLeftTextView, QStringLiteral("划词翻译")},
        {frame->typeTitleTextView, QStringLiteral("打字")},
        {frame->baseSetCopyCmdTextView, QStringLiteral("系统粘贴指令")},
        {frame->sprtPuncTextView, QStringLiteral("识别带标点符号")},
        {frame->sprtLanguageTextView, QStringLiteral("识别标点语言")},
        {frame->laserPenCaptionTitleView, QStringLiteral("字幕")},
        {frame->laserPenCaptionColorTextView, QStringLiteral("字体颜色")},
    };
    for (const auto &[widget, source] : texts)
        setText(widget, L(source));
}

void XVNewHomeViewController::applyPageTexts()
{
    Ui::XVNewHomeViewController *ui = m_ui.get();
    const QList<std::pair<QWidget *, QString>> texts{
        // Voice control.
        {ui->voiceControlTitleView, QStringLiteral("语音控制")},
        {ui->smartSearchTitleView, QStringLiteral("智能搜索")},
        {ui->baseSetSearchEnginTextView, QStringLiteral("搜索引擎")},
        {ui->smartCommandTextView, QStringLiteral("智能命令")},
        {ui->openMyAppTextView, QStringLiteral("打开应用")},
        {ui->commandCreateBtn, QStringLiteral("添加")},
        // Device management.
        {ui->deviceManagerTitleView, QStringLiteral("设备管理")},
        {ui->baseSettingTextView, QStringLiteral("基础设置")},
        {ui->baseSetLightEffectSwitchTextView, QStringLiteral("灯效开关")},
        {ui->checkOnceBtn, QStringLiteral("一键检测")},
        {ui->mouseStatusTitleView, QStringLiteral("连接状态")},
        {ui->checkLogViewUSB, QStringLiteral("USB接收器没有插入")},
        {ui->checkLogViewNetwork, QStringLiteral("网络不可用")},
        {ui->mouseLb, QStringLiteral("鼠标")},
        {ui->usbLb, QStringLiteral("USB接收器")},
        {ui->appLb, QStringLiteral("Lumora软件")},
        {ui->networkLb, QStringLiteral("eKoraCloud")},
        {ui->laserPenBaseSettingTextView, QStringLiteral("基础设置")},
        {ui->laserPenDigitalView, QStringLiteral("数字激光")},
        {ui->magnifierSwitch, QStringLiteral("不弹出放大镜说明")},
        {ui->laserPenEnlargeTextView, QStringLiteral("放大倍数")},
        // General and M-key settings.
        {ui->settingTitleView, QStringLiteral("通用设置")},
        {ui->softwareTitleView, QStringLiteral("软件设置")},
        {ui->baseSetBootUpSwitchTextView, QStringLiteral("开机自启动")},
        {ui->baseSetUILanguageTextView, QStringLiteral("界面语言")},
        {ui->mKeyTitleView, QStringLiteral("M键设置")},
        {ui->mKeyTextView, QStringLiteral("功能选择")},
        {ui->mKeyExplainTextView, QStringLiteral("该功能只支持带M键鼠标使用")},
        // Feedback.
        {ui->feedbackTitleView, QStringLiteral("意见反馈")},
        {ui->typeTipTextView, QStringLiteral("设备*")},
        {ui->nameTipTextView, QStringLiteral("姓名")},
        {ui->detailTipTextView, QStringLiteral("内容*")},
        {ui->boyBtn, QStringLiteral("先生")},
        {ui->girlBtn, QStringLiteral("女士")},
        {ui->telTipTextView, QStringLiteral("Tel*")},
        {ui->submitBtn, QStringLiteral("提交")},
        // The upload takes the log along, and the log holds what was dictated: say so.
        {ui->feedbackLogNoteView,
         QStringLiteral("提交时将附上本次运行的日志，其中包含识别出的文字。")},
        // About us.
        {ui->aboutUsTitleView, QStringLiteral("关于我们")},
        {ui->versionTitleTextView, QStringLiteral("版本信息")},
        {ui->checkVersionBtn, QStringLiteral("检查更新")},
        {ui->supportTitleTextView, QStringLiteral("技术支持")},
        {ui->afterSaleSupportTextView, QStringLiteral("售后技术服务：")},
        {ui->supportDetailTextView,
         QStringLiteral(
             "如果您在使用过程中遇到任何问题，都可以通过以下方式咨询我们，竭诚为您服务。")},
    };
    for (const auto &[widget, source] : texts)
        setText(widget, L(source));
    setPlaceholder(ui->commandTextView, L(QStringLiteral("命令词")));
    setPlaceholder(ui->commandPathTextView, L(QStringLiteral("路径")));
    for (QLineEdit *edit : {ui->commandTextView, ui->commandPathTextView}) {
        // A field is at least as wide as its placeholder: its size hint made for that text
        // rather than for Qt's 17 characters.
        const QFontMetrics metrics = edit->fontMetrics();
        edit->setMinimumWidth(edit->sizeHint().width() -
                              17 * metrics.horizontalAdvance(QLatin1Char('x')) +
                              metrics.horizontalAdvance(edit->placeholderText()));
    }
    setText(ui->openMyAppSubtitleTextView,
            L(ui->openMyAppSubtitleTextView->property(kSourceTextProperty).toString()));
    // The page scrolls up and down, so its width less a scroll bar is what the subtitle has.
    const QMargins document = ui->documentView->layout()->contentsMargins();
    wrapWhenWiderThan(ui->openMyAppSubtitleTextView,
                      pageContentWidth(ui->voiceControlView) - document.left() - document.right() -
                          ui->scrollView->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void XVNewHomeViewController::fillPopUpButtons()
{
    Ui::XVHomeFrame *ui = frameUi();
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();

    const QStringList asr = languages->asrLanguageArray();
    fillPopUp(ui->languageSetVoiceInputBtn, asr);
    if (qsizetype(languages->audioLanguageIndex()) >= asr.size())
        languages->setAudioLanguageIndex(0);
    selectIndex(ui->languageSetVoiceInputBtn, int(languages->audioLanguageIndex()));

    fillPopUp(ui->languageSetVoiceOutputBtn, languages->toLanguageArray());
    selectIndex(ui->languageSetVoiceOutputBtn, int(languages->toLanguageIndex()));

    {
        const QSignalBlocker block(ui->baseSetCopyCmdBtn);
        if (ui->baseSetCopyCmdBtn->count() > 2)
            ui->baseSetCopyCmdBtn->removeItem(2);
#ifndef Q_OS_MACOS
        // The key sent is Control here: the titles say so.
        for (int i = 0; i < ui->baseSetCopyCmdBtn->count(); ++i) {
            QString title = ui->baseSetCopyCmdBtn->itemText(i);
            title.replace(QLatin1String("Command"), QLatin1String("Ctrl"));
            title.replace(QStringLiteral("⌘"), QLatin1String("Ctrl"));
            ui->baseSetCopyCmdBtn->setItemText(i, title);
        }
#endif
    }
    selectIndex(ui->baseSetCopyCmdBtn, int(languages->copyCmdIndex()));
}

void XVNewHomeViewController::fillPagePopUpButtons()
{
    Ui::XVNewHomeViewController *ui = m_ui.get();
    XVLanguageManager *languages = XVLanguageManager::sharedXVLanguageManager();

    fillPopUp(ui->baseSetSearchEngineBtn, languages->searchEngineArray());
    selectIndex(ui->baseSetSearchEngineBtn, int(languages->searchEngineTag()));

    // Until a mouse reports its DPI the pop-up shows none (not its first entry, which no mouse
    // said); a refill in another language keeps what it shows.
    keepingSelection(ui->baseSetDPISetBtn,
                     XVUserInfoData::sharedXVUserInfoData()->getMouseDpiArray());

    fillPopUp(ui->mKeyFuctionSetBtn, languages->mKeyArray());
    selectIndex(ui->mKeyFuctionSetBtn, int(languages->mKeyIndex()));

    fillPopUp(ui->baseSetUILanguageBtn, languages->uiLanguageArray());
    selectIndex(ui->baseSetUILanguageBtn, int(languages->uiLanguageIndex()));

    // The forms' choices are the user's, half-filled forms included: a refill keeps them.
    keepingSelection(ui->typePopUpBtn, languages->deviceTypeArray());
    const bool firstFill = ui->commandTypeBtn->count() == 0;
    keepingSelection(
        ui->commandTypeBtn,
        {L(QStringLiteral("文件夹")), L(QStringLiteral("程序/文件")), L(QStringLiteral("网页"))});
    if (firstFill)
        selectIndex(ui->commandTypeBtn, 0);
}

void XVNewHomeViewController::initUI()
{
    Ui::XVHomeFrame *ui = frameUi();
    for (QWidget *page : pageViews()) {
        page->setProperty(kLeadingGeometryProperty, QRect(QPoint(140, 0), page->size()));
        page->raise();
    }
    placeFrame();
    // The close button sits above the pages.
    ui->closeBtn->raise();
    reloadLeftMenu();
    selectSideListRow(0);
    ui->leftMenuTableView->setFocus();
    // The user's saved commands show from the start, not only once a mouse has been seen. Their
    // table is on a page the window does not open on and reading it opens the database: it fills
    // a moment after the window is on screen.
    QPointer<XVNewHomeViewController> self(this);
    XVLaunchQueue::afterWindowShown([self] {
        if (self)
            self->reloadCommandTable();
    });

    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    setButtonImageName(ui->sprtPuncBtn, settings->sprtPuncSwitch() ? QStringLiteral("check_sel")
                                                                   : QStringLiteral("check_nor"));
    ui->laserPenCaptionColorWell->setColor(settings->captionWordColor());
    // Switches whose handlers come with their pages start in the off look.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->translateOriginalBtn),
                               static_cast<QAbstractButton *>(ui->sprtLanguageBtn)}) {
        if (buttonImageName(b).isEmpty())
            setButtonImageName(b, QStringLiteral("check_nor"));
    }
    wordInputSwitchStatus();
    if (m_pagesLoaded)
        initPageUI();
}

void XVNewHomeViewController::initPageUI()
{
    Ui::XVNewHomeViewController *ui = m_ui.get();
    XVUserInfoData *settings = XVUserInfoData::sharedXVUserInfoData();
    ui->laserPenColorWell->setColor(settings->digitalLaserColor());
    setButtonImageName(ui->baseSetBootUpSwitchBtn, settings->bootUpSwitch()
                                                       ? QStringLiteral("check_sel")
                                                       : QStringLiteral("check_nor"));
    if (buttonImageName(ui->baseSetLightEffectSwitchBtn).isEmpty())
        setButtonImageName(ui->baseSetLightEffectSwitchBtn, QStringLiteral("check_nor"));
    if (m_services->getNewVersion())
        ui->checkVersionBtn->setVisible(true);
}

void XVNewHomeViewController::placeFrame()
{
    // The frame's pieces have fixed places; the layouts inside the pages mirror by themselves.
    const QRect frame(QPoint(0, 0), m_view->size());
    for (QWidget *piece : m_view->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect leading = piece->property(kLeadingGeometryProperty).toRect();
        if (leading.isValid())
            piece->setGeometry(QStyle::visualRect(m_view->layoutDirection(), frame, leading));
    }
}

void XVNewHomeViewController::refreshUIData()
{
    if (m_delegate)
        m_delegate->addStatusItem();
    initUIData();
    reloadLeftMenu();
    // Its Type column is in the interface language.
    reloadCommandTable();
    getMouseConnectStatus();
}

void XVNewHomeViewController::viewWillAppear()
{
    m_services->checkVersion();
    // The about page shows the button once it is built (initPageUI) where it is not yet.
    if (m_pagesLoaded && m_services->getNewVersion())
        m_ui->checkVersionBtn->setVisible(true);
}

void XVNewHomeViewController::viewDidAppear()
{
    // The chain is drawn at once in the links' state (or when its page is built); the status
    // check below follows it.
    if (m_pagesLoaded)
        showConnectionChain();
    if (!m_services->ReviewBool()) {
        // The status check asks the audio system for its microphones, which loads the media
        // module: it runs once the window is on screen rather than while it is being shown.
        QPointer<XVNewHomeViewController> self(this);
        XVLaunchQueue::afterWindowShown([self] {
            if (self)
                self->getMouseConnectStatus();
        });
    }
    m_services->createBLEModel();
}

bool XVNewHomeViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view && event->type() == QEvent::Show) {
        viewWillAppear();
        viewDidAppear();
        StartupTrace::mark("page appearance");
    }
    // Arabic and Persian read from the right: the window turns with the application (the
    // interface language sets the direction), and the frame's pieces have fixed places.
    if (watched == m_view && event->type() == QEvent::LayoutDirectionChange)
        placeFrame();
    if (event->type() == QEvent::LayoutRequest && pageViews().contains(watched))
        lineUpControls(static_cast<QWidget *>(watched));
    if (m_ui && watched == frameUi()->deviceManagerView && event->type() == QEvent::Show &&
        m_microphoneLineUnfitted)
        fitMicrophoneLine();
    return QObject::eventFilter(watched, event);
}

QList<QWidget *> XVNewHomeViewController::pageViews() const
{
    if (!m_ui)
        return {};
    const Ui::XVHomeFrame *ui = frameUi();
    return {ui->intelligentVoiceView, ui->voiceControlView, ui->deviceManagerView,
            ui->settingView,          ui->feedBackView,     ui->aboutUsView};
}

int XVNewHomeViewController::selectedPage() const
{
    if (!m_ui)
        return -1;
    const QModelIndexList rows = frameUi()->leftMenuTableView->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void XVNewHomeViewController::selectSideListRow(int row)
{
    // Through the selection model: QTableView::selectRow() finds no column right to left when
    // the column fills the list exactly, and then selects nothing.
    QTableWidget *table = frameUi()->leftMenuTableView;
    const QModelIndex index = table->model()->index(row, 0);
    table->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
}

void XVNewHomeViewController::reloadLeftMenu()
{
    QTableWidget *table = frameUi()->leftMenuTableView;
    const int rows = numberOfRowsInTableView(table);
    const int selected = selectedPage();
    const QSignalBlocker block(table);
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const XVTableListItem &entry = m_leftMenuDataList.at(row);
        QTableWidgetItem *item = table->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            table->setItem(row, 0, item);
        }
        item->setText(entry.title());
        item->setIcon(appImage(entry.thumbImage()));
        item->setData(Qt::UserRole, entry.thumbImage());
        item->setForeground(QColor::fromRgbF(1.0, 1.0, 1.0, 0.7));
    }
    if (selected >= 0 && selected < rows)
        selectSideListRow(selected);
}

void XVNewHomeViewController::eventStatisticsReportWithParamModel(
    const XVStatisticalEventModel &model)
{
    m_services->sendStatistics(model);
}

void XVNewHomeViewController::checkIfFirmwareVersionShouldUpdate()
{
    if (XVNewHomeViewControllerOTA *update = firmwareUpdate())
        update->checkIfFirmwareVersionShouldUpdate();
}

void XVNewHomeViewController::setButtonImageName(QAbstractButton *button, const QString &imageName)
{
    if (!button)
        return;
    button->setProperty(kImageNameProperty, imageName);
    button->setIcon(appImage(imageName));
}

QString XVNewHomeViewController::buttonImageName(const QAbstractButton *button)
{
    return button ? button->property(kImageNameProperty).toString() : QString();
}

void XVNewHomeViewController::wrapWhenWiderThan(QLabel *label, int room)
{
    label->setWordWrap(false);
    label->setWordWrap(label->sizeHint().width() > room);
}

void XVNewHomeViewController::lineUpControls(QWidget *page)
{
    // A page's settings sit in several grids of a label and a control; each grid's label column
    // is as wide as the widest label of the page on show, so every control of the page starts
    // at one place whatever the lengths of the labels in the interface language.
    const QList<QGridLayout *> grids = page->findChildren<QGridLayout *>();
    int widest = 0;
    for (QGridLayout *grid : grids) {
        if (!grid->property(kLabelColumnProperty).isValid())
            grid->setProperty(kLabelColumnProperty, grid->columnMinimumWidth(0));
        widest = qMax(widest, grid->property(kLabelColumnProperty).toInt());
        for (int i = 0; i < grid->count(); ++i) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            const QWidget *label = grid->itemAt(i)->widget();
            if (column == 0 && columns == 1 && label && label->isVisibleTo(page))
                widest = qMax(widest, grid->itemAt(i)->sizeHint().width());
        }
    }
    // Set only when it changes: setting it lays the page out again.
    for (QGridLayout *grid : grids) {
        if (grid->columnMinimumWidth(0) != widest)
            grid->setColumnMinimumWidth(0, widest);
    }
}

int XVNewHomeViewController::pageContentWidth(const QWidget *page)
{
    const QMargins margins = page->layout() ? page->layout()->contentsMargins() : QMargins();
    return page->width() - margins.left() - margins.right();
}

QString XVNewHomeViewController::versionText(const QString &shortVersion, const QString &build)
{
    return QStringLiteral("V%1").arg(QStringLiteral("%1 (%2)").arg(shortVersion, build));
}
