#include "translate/TranslateWindowController.h"

#include "platform/Platform.h"
#include "platform/ScreenGeometry.h"
#include "translate/Configuration.h"
#include "translate/PanelPlacement.h"
#include "translate/Selection.h"
#include "translate/TranslateViewController.h"
#include "translate/TranslateWindow.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>

namespace {
std::function<bool()> &snapshottingProbe()
{
    static std::function<bool()> probe;
    return probe;
}

// The screens the pointer may be on: those that share its coordinate space. Separate X screens
// all start at (0, 0), so a pointer on the second would otherwise be found on the first.
QList<QScreen *> pointerScreens()
{
    if (QScreen *pointerScreen = Platform::get<WindowManager>()->screenOfPointer())
        return pointerScreen->virtualSiblings();
    return QGuiApplication::screens();
}

QList<ScreenFrames> screenFrames(const QList<QScreen *> &screens)
{
    QList<ScreenFrames> frames;
    for (QScreen *screen : screens) {
        frames.append({ScreenGeometry::rectToBottomLeft(QRectF(screen->geometry())),
                       ScreenGeometry::rectToBottomLeft(QRectF(screen->availableGeometry()))});
    }
    return frames;
}
} // namespace

TranslateWindowController *TranslateWindowController::shared()
{
    static TranslateWindowController *instance = new TranslateWindowController();
    return instance;
}

TranslateWindowController::TranslateWindowController(
    Configuration *configuration, std::vector<std::unique_ptr<Translate>> engines)
    : m_configuration(configuration ? configuration : Configuration::shared())
    , m_window(std::make_unique<TranslateWindow>())
{
    auto *viewController =
        new TranslateViewController(m_configuration, std::move(engines), m_window.get());
    // The window first: loading the content already fits the window to it.
    viewController->setWindow(m_window.get());
    m_window->setContentView(viewController->view());
    viewController->syncContentGeometry();
    m_viewController = viewController;

    // The shortcuts of the typing hint; Qt's Ctrl is the Command key on macOS.
    auto *retryShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), m_window.get());
    connect(retryShortcut, &QShortcut::activated, this, &TranslateWindowController::rerty);
    auto *closeShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_W), m_window.get());
    connect(closeShortcut, &QShortcut::activated, this, &TranslateWindowController::close);
}

TranslateWindowController::~TranslateWindowController() = default;

void TranslateWindowController::setSnapshottingProbe(std::function<bool()> probe)
{
    snapshottingProbe() = std::move(probe);
}

bool TranslateWindowController::isSnapshotting()
{
    const std::function<bool()> &probe = snapshottingProbe();
    return probe && probe();
}

QString TranslateWindowController::inputHintText()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("↩︎ 翻译\n⇧ + ↩︎ 换行\n⌘ + R 重试\n⌘ + W 关闭");
#else
    return QStringLiteral("↩︎ 翻译\n⇧ + ↩︎ 换行\nCtrl + R 重试\nCtrl + W 关闭");
#endif
}

void TranslateWindowController::selectionTranslate()
{
    saveFrontmostApplication();
    if (isSnapshotting())
        return;
    QPointer<TranslateWindowController> self(this);
    Selection::getText([self](const QString &text) {
        if (!self || text.isEmpty())
            return;
        self->ensureShowAtMouseLocation();
        if (self->m_viewController)
            self->m_viewController->translateText(text);
    });
}

void TranslateWindowController::showAtMouseLocation()
{
    m_hadShow = true;
    const QList<QScreen *> screens = pointerScreens();
    const QPointF mouse = ScreenGeometry::pointToBottomLeft(QPointF(QCursor::pos()));
    const QList<ScreenFrames> frames = screenFrames(screens);
    const std::optional<QPointF> topLeft =
        panelTopLeftAtMouseLocation(mouse, QSizeF(m_window->size()), frames);
    if (!topLeft)
        return;
    // On the screen that holds it (another X screen needs a window of its own there), placed
    // before it shows, so it never flashes at its old place.
    const QRectF chosen = screenForPoint(mouse, frames)->frame;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        if (frames.at(i).frame == chosen && m_window->screen() != screens.at(i))
            m_window->setScreen(screens.at(i));
    }
    m_window->move(ScreenGeometry::pointFromBottomLeft(*topLeft).toPoint());
    showPanel();
}

void TranslateWindowController::showPanel()
{
    m_window->show();
    m_window->raise();
    if (QApplication::activeWindow() != m_window.get())
        m_window->activateWindow();
}

void TranslateWindowController::ensureShowAtMouseLocation()
{
    if (!m_hadShow)
        showAtMouseLocation();
    if (!(m_window->isVisible() && m_configuration->isPin()))
        showAtMouseLocation();
}

void TranslateWindowController::inputTranslate()
{
    saveFrontmostApplication();
    if (isSnapshotting())
        return;
    m_configuration->setIsFold(false);
    m_viewController->updateFoldState(false);
    m_viewController->resetWithState(inputHintText());
    ensureShowAtMouseLocation();
    showPanel();
}

void TranslateWindowController::rerty()
{
    if (isSnapshotting())
        return;
    if (QApplication::activeWindow() == m_window.get())
        m_viewController->retry();
}

void TranslateWindowController::close()
{
    m_window->close();
}

void TranslateWindowController::saveFrontmostApplication()
{
    WindowManager *windowManager = Platform::get<WindowManager>();
    const WindowManager::WindowId active = windowManager->activeWindow();
    if (active != 0 && !windowManager->isOwnWindow(active))
        m_lastFrontmostApplication = active;
}

void TranslateWindowController::activeLastFrontmostApplication()
{
    WindowManager *windowManager = Platform::get<WindowManager>();
    if (m_lastFrontmostApplication != 0 && windowManager->windowExists(m_lastFrontmostApplication))
        windowManager->activateWindow(m_lastFrontmostApplication);
    m_lastFrontmostApplication = 0;
}

TranslateViewController *TranslateWindowController::viewController() const
{
    return m_viewController;
}
