#include "voice/overlay/XVMagnifierInstructionsWindow.h"

#include "foundation/HLMLocalizedString.h"
#include "foundation/XVNotifications.h"
#include "foundation/XVUserInfoData.h"
#include "platform/NotificationCenter.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The sentence's room: at least this wide, and widened up to the most for it to take two lines.
constexpr int kLeastTextWidth = 372;
constexpr int kMostTextWidth = 640;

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
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_okButton->setObjectName(QStringLiteral("okButton"));
    m_noMoreBtn->setObjectName(QStringLiteral("noMoreBtn"));
    m_titleLabel->setWordWrap(true);
    m_titleLabel->setTextFormat(Qt::PlainText);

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
    m_titleLabel->setText(loc("使用放大镜功能请先前往：系统偏好设置 -  辅助功能，进行如下设置"));
    // Button titles are mnemonics to Qt; a translated "&" must stay a character.
    m_okButton->setText(loc("知道了").replace(QLatin1Char('&'), QLatin1String("&&")));
    m_noMoreBtn->setText(loc("不再弹出").replace(QLatin1Char('&'), QLatin1String("&&")));
    setWindowTitle(QStringLiteral("Lumora"));
    fitToTexts();
}

int XVMagnifierInstructionsWindow::titleWidth() const
{
    // Two lines where a window of reasonable width gives them room, measured as the label
    // draws them (a script's own line height included); a longer sentence takes more lines.
    const int oneLine = m_titleLabel->heightForWidth(QWIDGETSIZE_MAX);
    const auto fitsTwoLines = [this, oneLine](int width) {
        return 2 * m_titleLabel->heightForWidth(width) < 5 * oneLine;
    };
    if (fitsTwoLines(kLeastTextWidth))
        return kLeastTextWidth;
    if (!fitsTwoLines(kMostTextWidth))
        return kMostTextWidth;
    int narrow = kLeastTextWidth, wide = kMostTextWidth; // too narrow, wide enough
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        (fitsTwoLines(middle) ? wide : narrow) = middle;
    }
    return wide;
}

void XVMagnifierInstructionsWindow::fitToTexts()
{
    m_titleLabel->setMinimumWidth(titleWidth());
    // The whole sentence shows: the window takes the height its lines need at its new width, and
    // an open window keeps its centre.
    const QPoint centre = geometry().center();
    layout()->activate();
    const int width = minimumSizeHint().width();
    resize(width, qMax(minimumSizeHint().height(), heightForWidth(width)));
    if (isVisible())
        move(pos() + centre - geometry().center());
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
