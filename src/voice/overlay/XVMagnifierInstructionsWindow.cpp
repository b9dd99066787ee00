#include "voice/overlay/XVMagnifierInstructionsWindow.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVLanguageManager.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString loc(const char *source)
{
    return HLMLocalizedString::hlmAppLocalizedString(QString::fromUtf8(source));
}
} // namespace

XVMagnifierInstructionsWindow::XVMagnifierInstructionsWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_titleLabel(new QLabel(this))
    , m_okButton(new QPushButton(this))
    , m_noMoreBtn(new QCheckBox(this))
{
    setObjectName(QStringLiteral("XVMagnifierInstructionsWindow"));
    setMinimumWidth(420);
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setTextFormat(Qt::PlainText);
    // At most two lines.
    m_titleLabel->setMaximumHeight(2 * m_titleLabel->fontMetrics().lineSpacing());

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_noMoreBtn);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(16);
    layout->addWidget(m_titleLabel);
    layout->addLayout(buttons);

    connect(m_okButton, &QPushButton::clicked, this, [this] { closeWindowAction(); });
    connect(m_noMoreBtn, &QCheckBox::clicked, this, [this] { setSwitch(); });
    setTexts();
}

void XVMagnifierInstructionsWindow::setTexts()
{
    setLayoutDirection(XVLanguageManager::sharedXVLanguageManager()->readUILayoutDirection());
    m_titleLabel->setText(loc("使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置"));
    // Button titles are mnemonics to Qt; a translated "&" must stay a character.
    m_okButton->setText(loc("知道了").replace(QLatin1Char('&'), QLatin1String("&&")));
    m_noMoreBtn->setText(loc("不再弹出").replace(QLatin1Char('&'), QLatin1String("&&")));
    setWindowTitle(QStringLiteral("Lumora"));
}

void XVMagnifierInstructionsWindow::closeWindowAction()
{
    close();
}

void XVMagnifierInstructionsWindow::setSwitch()
{
    XVUserInfoData::sharedXVUserInfoData()->setMagnifyingSwitch(m_noMoreBtn->isChecked());
    NotificationCenter::defaultCenter()->postNotification(
        QString::fromLatin1(XVNotifications::HadMagnifierSwitchChangeNotifation));
}
