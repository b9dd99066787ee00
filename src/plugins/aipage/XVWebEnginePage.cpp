#include "XVWebEnginePage.h"

#include <QDebug>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace {

// Runs in the page's own world before its scripts, so they find the handlers where they expect
// them. Bodies that are not text travel as their JSON text.
const char kBootstrap[] = R"JS(
(function () {
  var names = %1;
  var pending = [];
  var bridge = null;
  function send(name, body) {
    var text = typeof body === 'string' ? body : JSON.stringify(body);
    if (bridge) { bridge.postMessage(name, text); } else { pending.push([name, text]); }
  }
  var handlers = {};
  names.forEach(function (name) {
    handlers[name] = { postMessage: function (body) { send(name, body); } };
  });
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = handlers;
  function connect() {
    if (!(window.qt && window.qt.webChannelTransport)) { setTimeout(connect, 10); return; }
    new QWebChannel(window.qt.webChannelTransport, function (channel) {
      bridge = channel.objects.lumoraBridge;
      pending.forEach(function (m) { bridge.postMessage(m[0], m[1]); });
      pending = [];
    });
  }
  connect();
})();
)JS";

QString webChannelLibrary()
{
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "AI page: the web channel script is missing; the page's messages "
                                "will not arrive";
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

// Goes only to web pages. Any other address would be handed to the desktop, which starts whatever
// program claims its scheme, and the page comes over plain HTTP: anyone on the way could put such
// a link in it.
class WebOnlyPage final : public QWebEnginePage
{
public:
    explicit WebOnlyPage(QObject *parent)
        : QWebEnginePage(parent)
    {
        settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    }

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool) override
    {
        const QString scheme = url.scheme();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            return true;
        // The scheme only: the rest of an address may carry the page's tokens.
        qWarning().noquote() << QStringLiteral("AI page: an address that is not http or https "
                                               "was not opened (scheme \"%1\")")
                                    .arg(scheme);
        return false;
    }
};

} // namespace

void XVWebPageBridge::postMessage(const QString &name, const QString &body)
{
    // Only the names offered; a page cannot call anything else through the bridge.
    if (names.contains(name) && handler)
        handler(name, body, view->url());
}

XVWebEnginePage::XVWebEnginePage(const QStringList &scriptMessageNames, QWidget *parent)
    : QWebEngineView(parent)
    , m_bridge(new XVWebPageBridge(this))
{
    setPage(new WebOnlyPage(this));
    m_bridge->names = scriptMessageNames;
    m_bridge->view = this;
    settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);

    auto *channel = new QWebChannel(this);
    channel->registerObject(QStringLiteral("lumoraBridge"), m_bridge);
    page()->setWebChannel(channel, QWebEngineScript::MainWorld);

    const QString names =
        QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(scriptMessageNames))
                              .toJson(QJsonDocument::Compact));
    QWebEngineScript script;
    script.setName(QStringLiteral("lumoraMessageHandlers"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(webChannelLibrary() + QLatin1String(kBootstrap).arg(names));
    page()->scripts().insert(script);
}

void XVWebEnginePage::setScriptMessageHandler(ScriptMessageHandler handler)
{
    m_bridge->handler = std::move(handler);
}
