#include "support/LogRecorder.h"
#include "voice/NumberInputController.h"

#include <QTest>

namespace {
struct RecordingClient : NumberInputClient
{
    void insertText(const QString &text, qsizetype location, qsizetype length) override
    {
        inserted << text;
        locations << location << length;
    }
    QStringList inserted;
    QList<qsizetype> locations;
};
} // namespace

class tst_NumberInputController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void onlyLogsAndInsertsTheGreeting();
};

void tst_NumberInputController::onlyLogsAndInsertsTheGreeting()
{
    NumberInputController controller;
    RecordingClient client;
    const QString sender = QString::number(reinterpret_cast<quintptr>(&client), 16);
    LogRecorder log;
    QVERIFY(!controller.inputText(QStringLiteral("5"), &client));
    controller.activateServer(&client);
    controller.commitComposition(&client);
    controller.deactivateServer(&client);
    QCOMPARE(log.messages(),
             (QStringList{"inputText:5, sender:0x" + sender,
                          "---NumberInputController activateServer sender:0x" + sender + "---",
                          "commitComposition--sender:0x" + sender,
                          "---NumberInputController deactivateServer sender:0x" + sender + "---"}));
    QCOMPARE(client.inserted, QStringList{" hello "});
    QCOMPARE(client.locations,
             (QList<qsizetype>{NumberInputClient::NotFound, NumberInputClient::NotFound}));
}

QTEST_GUILESS_MAIN(tst_NumberInputController)
#include "tst_NumberInputController.moc"
