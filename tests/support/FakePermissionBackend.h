#pragma once

#include "platform/permissions/PermissionBackend.h"

#include <QStringList>
#include <QThread>

// Permission answers set by the test. Requests are answered at once with the `answer...` values,
// on a thread of their own when `answerOnOtherThread` is set.
class FakePermissionBackend final : public PermissionBackend
{
public:
    Status microphoneStatus() override { return microphone; }
    void requestMicrophoneAccess(std::function<void(bool)> answer) override
    {
        ++microphoneRequests;
        const bool granted = answerMicrophone;
        deliver([answer, granted] { answer(granted); });
    }
    Status speechRecognitionStatus() override { return speech; }
    void requestSpeechRecognitionAccess(std::function<void(Status)> answer) override
    {
        ++speechRequests;
        const Status status = answerSpeech;
        deliver([answer, status] { answer(status); });
    }
    bool accessibilityTrusted(bool prompt) override
    {
        if (prompt)
            ++accessibilityPrompts;
        return trusted;
    }
    void openSettingsAddress(const QString &address) override { opened << address; }

    Status microphone = Status::Authorized;
    Status speech = Status::Authorized;
    bool answerMicrophone = true;
    Status answerSpeech = Status::Authorized;
    bool trusted = true;
    bool answerOnOtherThread = false;

    int microphoneRequests = 0;
    int speechRequests = 0;
    int accessibilityPrompts = 0;
    QStringList opened;

private:
    void deliver(std::function<void()> fn)
    {
        if (!answerOnOtherThread) {
            fn();
            return;
        }
        QThread *t = QThread::create(std::move(fn));
        QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
        t->start();
    }
};
