#include "support/FakeAudioInput.h"
#include "support/FakePermissionBackend.h"
#include "support/FakeSpeechRecognizer.h"
#include "support/TestEnvironment.h"
#include "voice/asr/TSSpeechHelper.h"

#include <QTest>

Q_DECLARE_METATYPE(PermissionBackend::Status)

class tst_TSSpeechHelper : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sentenceOf_data();
    void sentenceOf();
    void sessionHandsOutSentencesWholeTextAndFinish();
    void refusedPermissionGoesToTheErrorHandler_data();
    void refusedPermissionGoesToTheErrorHandler();
};

void tst_TSSpeechHelper::sentenceOf_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("first text") << ""
                                << "今天"
                                << "今天";
    QTest::newRow("grown text") << "今天"
                                << "今天很好"
                                << "很好";
    QTest::newRow("rewritten text") << "今天"
                                    << "明天很好"
                                    << "明天很好";
}

void tst_TSSpeechHelper::sentenceOf()
{
    QFETCH(QString, previous);
    QFETCH(QString, text);
    QFETCH(QString, sentence);
    QCOMPARE(TSSpeechHelper::sentenceOf(previous, text), sentence);
}

void tst_TSSpeechHelper::sessionHandsOutSentencesWholeTextAndFinish()
{
    TestEnvironment env;
    FakeSpeechRecognizer *recognizer = FakeSpeechRecognizer::install();
    FakeAudioInput *audio = FakeAudioInput::install();
    FakePermissionBackend permissions;
    TSSpeechHelper helper(recognizer, &permissions, audio);
    QCOMPARE(helper.localeIdentifier(), QStringLiteral("zh-CN"));
    QStringList sentences, wholes, finishes;
    helper.setSentenceSpeechHandler([&](const QString &t) { sentences << t; });
    helper.setAllSpeechHandler([&](const QString &t) { wholes << t; });
    helper.setFinishSpeechHandler([&](const QString &t) { finishes << t; });

    helper.startRecording(QStringLiteral("en-US"));
    const auto task = helper.recognitionTask();
    QCOMPARE(recognizer->lastTask()->locale, QStringLiteral("en-US"));
    QVERIFY(FakeAudioInput::deliver(audio->lastQueue(), QByteArray(1280, 2)));
    QCOMPARE(recognizer->lastTask()->audio.size(), 1);
    recognizer->partial(task, "hello");
    recognizer->partial(task, "hello world");
    helper.stopRecording();
    QVERIFY(recognizer->lastTask()->audioEnded);
    recognizer->finalResult(task, "hello world");

    QCOMPARE(sentences, (QStringList{"hello", " world", ""}));
    QCOMPARE(wholes, (QStringList{"hello", "hello world", "hello world"}));
    QCOMPARE(finishes, QStringList{"hello world"});
    QCOMPARE(helper.lastString(), QString());
    QVERIFY(audio->lastQueue()->stopped);

    // A new start cancels the running task, whose late reports go nowhere.
    helper.startRecording(QStringLiteral("en-US"));
    const auto second = helper.recognitionTask();
    helper.startRecording(QStringLiteral("en-US"));
    QVERIFY(recognizer->task(second)->cancelled);
    recognizer->partial(second, "stale");
    QCOMPARE(wholes.size(), 3);
}

void tst_TSSpeechHelper::refusedPermissionGoesToTheErrorHandler_data()
{
    QTest::addColumn<PermissionBackend::Status>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("authorized") << PermissionBackend::Status::Authorized << QString();
    QTest::newRow("denied") << PermissionBackend::Status::Denied << "用户被拒绝访问语音识别";
    QTest::newRow("restricted") << PermissionBackend::Status::Restricted
                                << "不能在该设备上进行语音识别";
    QTest::newRow("not determined")
        << PermissionBackend::Status::NotDetermined << "没有授权语音识别";
}

void tst_TSSpeechHelper::refusedPermissionGoesToTheErrorHandler()
{
    QFETCH(PermissionBackend::Status, answer);
    QFETCH(QString, message);
    TestEnvironment env;
    FakeSpeechRecognizer *recognizer = FakeSpeechRecognizer::install();
    FakePermissionBackend permissions;
    permissions.answerSpeech = answer;
    TSSpeechHelper helper(recognizer, &permissions, FakeAudioInput::install());
    QStringList errors;
    helper.setErrorHandler([&](const QString &m) { errors << m; });
    QCoreApplication::processEvents(); // the answer is handled on the main thread's next turn
    QCOMPARE(errors, message.isEmpty() ? QStringList() : QStringList{message});
}

QTEST_MAIN(tst_TSSpeechHelper)
#include "tst_TSSpeechHelper.moc"
