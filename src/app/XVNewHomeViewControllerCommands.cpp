// The voice-control page (custom voice commands, my apps), the feedback form and the other
// buttons of the default-button action.
#include "app/AppDelegate.h"
#include "app/XVLaunchQueue.h"
#include "app/XVNewHomeViewController.h"
#include "app/XVNewHomeViewControllerUi.h"
#include "app/XVShellServices.h"
#include "app/XVUsageEvents.h"
#include "foundation/HLMLocalizedString.h"
#include "foundation/XVError.h"
#include "foundation/XVUserInfoData.h"
#include "foundation/ui/XVAlertViewManager.h"
#include "platform/ThreadStart.h"
#include "voice/XVCmdService.h"
#include "voice/XVHomeViewModel.h"

#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>
#include <QUrl>

namespace {

QString L(const QString &source)
{
    return HLMLocalizedString::hlmAppLocalizedString(source);
}

// Matches the column identifiers the frame keeps on the command table's header items.
constexpr int kColumnIdentifierRole = Qt::UserRole + 1;
const QString kOpen = QStringLiteral("打开");

// The local path a folder or file command names: a "file://" address or an absolute path.
QString localTargetPath(const QString &customName)
{
    const QUrl url(customName);
    if (url.isLocalFile())
        return url.toLocalFile();
    if (QDir::isAbsolutePath(customName))
        return customName;
    return {};
}

} // namespace

// Command table

int XVNewHomeViewController::numberOfRowsInTableView(QTableWidget *tableView) const
{
    if (!m_ui)
        return 0;
    // The command table is on a page that may not be built yet (then it is not this table).
    if (tableView == frameUi()->leftMenuTableView)
        return int(m_leftMenuDataList.size());
    if (tableView && tableView == m_ui->commandTableView)
        return int(model()->getLocalCustomizeCmdList().size());
    return 0;
}

void XVNewHomeViewController::reloadCommandTable()
{
    QTableWidget *table = ui()->commandTableView;
    const QList<XVVoiceCommandItem> list = model()->getLocalCustomizeCmdList();
    const QSignalBlocker block(table);
    table->clearContents();
    table->setRowCount(int(list.size()));
    // Looked up once: the style finds it anew on every call, about a millisecond a row. Not at
    // all for an empty list: finding it loads every image format plugin.
    const QIcon trash =
        list.isEmpty() ? QIcon() : table->style()->standardIcon(QStyle::SP_TrashIcon);
    for (int row = 0; row < list.size(); ++row) {
        const XVVoiceCommandItem &item = list.at(row);
        for (int c = 0; c < table->columnCount(); ++c) {
            const QTableWidgetItem *header = table->horizontalHeaderItem(c);
            const QString id = header ? header->data(kColumnIdentifierRole).toString() : QString();
            if (id == QLatin1String("CommandOperateTableColumn")) {
                // The tag is the row when the cell was made; a reload renumbers fresh cells.
                auto *remove = new QPushButton;
                remove->setFlat(true);
                remove->setIcon(trash);
                remove->setFixedSize(70, 35);
                // Taking the focus would make the row current, and choosing a row runs its
                // command: a click on the delete icon must only ask to delete.
                remove->setFocusPolicy(Qt::NoFocus);
                remove->setProperty("tag", row);
                connect(remove, &QPushButton::clicked, this,
                        [this, remove] { doDeleteVoiceCommand(remove); });
                table->setCellWidget(row, c, remove);
                continue;
            }
            QString text;
            if (id == QLatin1String("CommandWordTableColumn"))
                text = item.customCmd();
            else if (id == QLatin1String("CommandFuncTableColumn"))
                text = item.cmdType() == QLatin1String("folder") ? L(QStringLiteral("文件夹"))
                       : item.cmdType() == QLatin1String("file") ? L(QStringLiteral("文件"))
                                                                 : L(QStringLiteral("网页"));
            else if (id == QLatin1String("CommandPathTableColumn"))
                text = item.customName();
            else
                continue;
            auto *cell = new QTableWidgetItem(text);
            cell->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table->setItem(row, c, cell);
        }
    }
}

void XVNewHomeViewController::tableViewSelectionDidChange(QTableWidget *tableView)
{
    if (!m_ui)
        return;
    if (tableView && tableView == m_ui->commandTableView) {
        const int row = tableView->currentRow();
        const QList<XVVoiceCommandItem> list = model()->getLocalCustomizeCmdList();
        if (row < 0 || row >= list.size())
            return;
        const XVVoiceCommandItem &item = list.at(row);
        QPointer<XVNewHomeViewController> self(this);
        cmd()->openFileWithCmdPath(item.customName(), item.cmdType(), [self](bool opened) {
            if (self && !opened)
                self->showErrorMsg(QString(), L(QStringLiteral("打开失败")));
        });
        return;
    }
    if (tableView != frameUi()->leftMenuTableView)
        return;
    const int row = selectedPage();
    if (row < 0)
        return;
    // A page chosen before the launch has built the other pages is built now.
    if (row != SmartVoice)
        loadPages();
    const QList<QWidget *> pages = pageViews();
    for (int i = 0; i < pages.size(); ++i)
        pages.at(i)->setVisible(i == row);
}

// Default buttons

void XVNewHomeViewController::doSelectDefaultButton(QAbstractButton *sender)
{
    Ui::XVNewHomeViewController *ui = this->ui();
    if (!sender)
        return;
    if (sender == ui->commandPathBtn) {
        chooseCommandPath();
    } else if (sender == ui->commandCreateBtn) {
        const QString words = ui->commandTextView->text();
        const QString target = ui->commandPathTextView->text();
        if (words.isEmpty() || target.isEmpty()) {
            showErrorMsg(L(QStringLiteral("信息不能为空")),
                         L(QStringLiteral("请填写完整后再创建")));
            return;
        }
        const int type = ui->commandTypeBtn->currentIndex();
        XVVoiceCommandItem item;
        item.setCustomCmd(words);
        item.setCmdType(type == 1   ? QStringLiteral("file")
                        : type == 2 ? QStringLiteral("website")
                                    : QStringLiteral("folder"));
        item.setCustomName(target);
        requestCreateCustomizeCmd(item);
        eventStatisticsReportWithParamModel(
            XVUsageEvents::addCustomCommand(item.customCmd(), item.cmdType()));
    } else if (sender == ui->submitBtn) {
        submitFeedback();
    } else if (sender == ui->checkVersionBtn) {
        if (m_services->getNewVersion()) {
            XVUserInfoData::sharedXVUserInfoData()->setNoRemindVersion(QString());
            m_services->checkVersion();
        }
    } else if (sender == ui->closeBtn) {
        if (AppDelegate *delegate = AppDelegate::sharedAppDelegate();
            delegate && delegate->window())
            delegate->window()->close();
        else if (m_view)
            m_view->window()->close();
    }
}

void XVNewHomeViewController::chooseCommandPath()
{
    // A web page has no file to choose: its address is typed in.
    const int type = ui()->commandTypeBtn->currentIndex();
    if (type == 2)
        return;
    auto *dialog = new QFileDialog(m_view->window());
    dialog->setObjectName(QStringLiteral("commandPathDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setLabelText(QFileDialog::Accept, L(kOpen));
    dialog->setFileMode(type == 1 ? QFileDialog::ExistingFile : QFileDialog::Directory);
    QPointer<XVNewHomeViewController> self(this);
    connect(dialog, &QFileDialog::accepted, this, [self, dialog] {
        const QStringList chosen = dialog->selectedFiles();
        if (!self || chosen.isEmpty())
            return;
        self->ui()->commandPathTextView->setText(
            QUrl::fromLocalFile(chosen.first()).toString(QUrl::FullyDecoded));
    });
    dialog->open();
}

QString XVNewHomeViewController::failureText(const QVariant &value) const
{
    if (value.canConvert<XVError>() && value.metaType() == QMetaType::fromType<XVError>())
        return value.value<XVError>().domain;
    return value.toString();
}

void XVNewHomeViewController::requestCreateCustomizeCmd(const XVVoiceCommandItem &item)
{
    QPointer<XVNewHomeViewController> self(this);
    model()->requestCreateCustomizeCmd(item, [self, item](bool ok, const QVariant &value) {
        if (!self)
            return;
        if (!ok) {
            qInfo().noquote() << "请求失败！";
            self->showErrorMsg(L(QStringLiteral("创建失败")), self->failureText(value));
            return;
        }
        qInfo().noquote() << "请求成功！";
        self->clearText();
        self->reloadCommandTable();
        if (item.cmdType() == QLatin1String("folder") || item.cmdType() == QLatin1String("file")) {
            const QString path = localTargetPath(item.customName());
            if (path.isEmpty())
                qWarning().noquote()
                    << "The command's target is not a local path:" << item.customName();
            else
                self->cmd()->setBookmarkPath(path, item.customName());
        }
    });
}

void XVNewHomeViewController::doDeleteVoiceCommand(QAbstractButton *sender)
{
    if (!sender)
        return;
    const int row = sender->property("tag").toInt();
    const QList<XVVoiceCommandItem> list = model()->getLocalCustomizeCmdList();
    if (row < 0 || row >= list.size())
        return;
    const XVVoiceCommandItem item = list.at(row);
    QPointer<XVNewHomeViewController> self(this);
    XVAlertViewManager::showDoubleBtnAlertViewWithTitle(
        QStringLiteral("%1‘%2’？").arg(L(QStringLiteral("确定要删除语音指令")), item.customCmd()),
        L(QStringLiteral("删除后该语音指令将失效！")), L(QStringLiteral("确定")),
        L(QStringLiteral("取消")),
        [self, item](int response) {
            if (response == XVAlertViewManager::AlertSecondButtonReturn) {
                if (self)
                    self->requestDeleteCustomizeCmd(item);
            } else {
                qInfo().noquote() << QStringLiteral("All Other return code %1").arg(response);
            }
        },
        XVAlertViewManager::Destructive::SecondButton);
}

void XVNewHomeViewController::requestDeleteCustomizeCmd(const XVVoiceCommandItem &item)
{
    QPointer<XVNewHomeViewController> self(this);
    model()->requestDeleteCustomizeCmd(item, [self](bool ok, const QVariant &value) {
        if (!self)
            return;
        if (!ok) {
            qInfo().noquote() << "请求失败！";
            self->showErrorMsg(L(QStringLiteral("删除失败")), self->failureText(value));
            return;
        }
        qInfo().noquote() << "删除语音指令请求成功！";
        self->reloadCommandTable();
    });
}

void XVNewHomeViewController::showErrorMsg(const QString &msg, const QString &domain)
{
    XVAlertViewManager::showSingleBtnAlertViewWithTitle(msg, domain, L(QStringLiteral("知道了")));
}

void XVNewHomeViewController::clearText()
{
    ui()->commandTextView->clear();
    ui()->commandPathTextView->clear();
}

void XVNewHomeViewController::getSystemIpFromSercvice()
{
    m_services->requestSystemIp([](bool ok, const QVariant &reply) {
        const QVariant msg = reply.toMap().value(QStringLiteral("msg"));
        XVUserInfoData::sharedXVUserInfoData()->setNetIPAddress(
            ok && msg.typeId() == QMetaType::QString ? msg.toString() : QStringLiteral("中国"));
    });
}

// Feedback

void XVNewHomeViewController::submitFeedback()
{
    Ui::XVNewHomeViewController *ui = this->ui();
    qInfo().noquote() << "意见反馈提交";
    const QString tel = ui->telContentTextView->text();
    const QString content = ui->detailContentTextView->toPlainText();
    if (tel.isEmpty() || content.isEmpty()) {
        showErrorMsg(L(QStringLiteral("信息不能为空")), L(QStringLiteral("请填写完整后再创建")));
        return;
    }
    const bool laserPen = ui->typePopUpBtn->currentIndex() > 0;
    const QString devType = laserPen ? QStringLiteral("Laser pen") : QStringLiteral("Mouse");
    const QString sex = ui->boyBtn->isChecked() ? QStringLiteral("Male") : QStringLiteral("Female");
    const QString name = ui->nameContentTextView->text();
    QPointer<XVNewHomeViewController> self(this);
    model()->requestFeedbackWithDevType(
        devType, name, sex, tel, content, [self](bool ok, const QVariant &value) {
            if (!self)
                return;
            if (ok) {
                qInfo().noquote() << "意见反馈提交请求成功！";
                self->showErrorMsg(L(QStringLiteral("请求成功")), QString());
            } else {
                qInfo().noquote() << "请求失败！";
                self->showErrorMsg(L(QStringLiteral("请求失败")), self->failureText(value));
            }
        });
    eventStatisticsReportWithParamModel(XVUsageEvents::feedback(laserPen, name, tel));
}

// My apps

void XVNewHomeViewController::addMyAppsCommand()
{
    m_services->cleanLocalMyAppsCmdList();
    if (m_parts.model)
        m_parts.model->cleanLocalMyAppsCmdList();
    // The scan reads every installed application's entry on a thread of the pool: at launch it
    // starts once the window is on screen, after the clean above.
    QPointer<XVNewHomeViewController> self(this);
    XVLaunchQueue::afterWindowShown([self] {
        if (self)
            self->doAQuery();
    });
}

void XVNewHomeViewController::doAQuery()
{
    const quint64 query = ++m_query;
    const QStringList folders = m_parts.applicationFolders.isEmpty()
                                    ? XVDesktopApplications::defaultFolders()
                                    : m_parts.applicationFolders;
    QPointer<XVNewHomeViewController> self(this);
    // Reading the desktop entries is file work: it stays off the main thread.
    ThreadStart::runInPool([self, query, folders] {
        const QList<XVDesktopApplication> found = XVDesktopApplications::query(folders);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, query, found] {
                // Only the latest query's answer counts.
                if (self && self->m_query == query)
                    self->queryDidFinishGathering(found);
            },
            Qt::QueuedConnection);
    });
}

bool XVNewHomeViewController::isHasChineseChar(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (c >= 0x800 && c <= 0xFFFF)
            return true;
    }
    return false;
}

void XVNewHomeViewController::queryDidFinishGathering(const QList<XVDesktopApplication> &results)
{
    m_myAppList.clear();
    for (const XVDesktopApplication &app : results) {
        QString name = app.name;
        if (name.endsWith(QLatin1String(".app")))
            name.chop(4);
        XVVoiceCommandItem item;
        item.setCustomCmd(QStringLiteral("打开%1").arg(name));
        item.setCmdType(QStringLiteral("file"));
        item.setCustomName(QStringLiteral("file://%1").arg(app.path));
        if (isHasChineseChar(name))
            m_myAppList.append(item);
        if (name.contains(QLatin1String("App Store")) || name.contains(QLatin1String("Telegram")))
            m_myAppList.append(item);
    }
    getMyAppsCommand();
    Q_EMIT myAppsGathered();
}

void XVNewHomeViewController::getMyAppsCommand()
{
    for (const XVVoiceCommandItem &item : std::as_const(m_myAppList)) {
        model()->requestCreateMyAppListCmd(item, [](bool, const QVariant &) {});
        const QString path = localTargetPath(item.customName());
        if (!path.isEmpty())
            cmd()->setBookmarkPath(path, item.customName());
    }
    QListWidget *grid = ui()->myAppsCollectionView;
    grid->clear();
    for (const XVVoiceCommandItem &item : std::as_const(m_myAppList)) {
        QString words = item.customCmd();
        if (words.startsWith(kOpen))
            words.remove(0, kOpen.size());
        auto *cell = new QListWidgetItem(words, grid);
        cell->setToolTip(words);
    }
    qInfo().noquote() << "请求我的App指令列表成功！";
}

void XVNewHomeViewController::initMyAppCollectionView()
{
    QListWidget *grid = ui()->myAppsCollectionView;
    grid->setViewMode(QListView::IconMode);
    grid->setFlow(QListView::LeftToRight);
    grid->setWrapping(true);
    grid->setResizeMode(QListView::Adjust);
    grid->setMovement(QListView::Static);
    grid->setSpacing(0);
    grid->setGridSize(QSize(qMax(1, (grid->width() - 15) / 3), 50));
    grid->setSelectionMode(QAbstractItemView::NoSelection);
}
