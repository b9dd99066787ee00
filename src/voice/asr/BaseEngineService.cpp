#include "voice/asr/BaseEngineService.h"

#include "voice/asr/XVAudioQueueCapture.h"

#include <QDebug>

BaseEngineService::BaseEngineService() = default;
BaseEngineService::~BaseEngineService() = default;

void BaseEngineService::beginAsr(Callback) {}

void BaseEngineService::setAudioQueueCapture(std::unique_ptr<XVAudioQueueCapture> capture)
{
    m_audioQueueCapture = std::move(capture);
}

void BaseEngineService::endAsr()
{
    if (!m_audioQueueCapture)
        return;
    m_audioQueueCapture->stopRecord();
    if (!m_webSocket || m_webSocket->state() != QAbstractSocket::ConnectedState) {
        qWarning().noquote() << "Recognition frame dropped: the connection is not open";
        return;
    }
    m_webSocket->sendBinaryMessage(QByteArrayLiteral("--end--"));
}
