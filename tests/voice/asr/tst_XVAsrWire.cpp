#include "platform/UserDefaults.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVAIUIWebApiAsrService.h"
#include "voice/asr/XVASRTransferWebApiService.h"
#include "voice/asr/XViFlyWebApiAsrService.h"

#include <QTest>

class tst_XVAsrWire : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void timeoutSettings_data();
    void timeoutSettings();
};

void tst_XVAsrWire::timeoutSettings_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: the setting is missing
    QTest::addColumn<bool>("taken");      // the value is used as it is
    QTest::newRow("missing") << QVariant() << false;
    QTest::newRow("a fraction") << QVariant(0.25) << true;
    QTest::newRow("whole seconds") << QVariant(qint64(45)) << true;
    QTest::newRow("an hour") << QVariant(3600.0) << true;
    QTest::newRow("0") << QVariant(qint64(0)) << false;
    QTest::newRow("negative") << QVariant(-1.0) << false;
    QTest::newRow("past an hour") << QVariant(3600.5) << false;
    QTest::newRow("past int milliseconds") << QVariant(3e6) << false;
    QTest::newRow("huge") << QVariant(1e300) << false;
    QTest::newRow("text") << QVariant(QStringLiteral("10")) << false;
}

// Every WebSocket engine reads its open time-out and end wait the same way: a value that is not a
// sane number of seconds falls back to the default and says so.
void tst_XVAsrWire::timeoutSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, taken);
    TestEnvironment env;
    UserDefaults *d = env.defaults();
    const QList<const char *> keys = {
        XVAIUIWebApiAsrService::kEndWaitKey,     XVAIUIWebApiAsrService::kOpenTimeoutKey,
        XViFlyWebApiAsrService::kEndWaitKey,     XViFlyWebApiAsrService::kOpenTimeoutKey,
        XVASRTransferWebApiService::kEndWaitKey, XVASRTransferWebApiService::kOpenTimeoutKey};
    if (stored.isValid()) {
        for (const char *key : keys)
            d->setObject(stored, QString::fromLatin1(key));
    }

    LogRecorder log;
    const auto aiui = XVAIUIWebApiAsrService::Config::fromDefaults(d);
    const auto ifly = XViFlyWebApiAsrService::Config::fromDefaults(d);
    const auto relay = XVASRTransferWebApiService::Config::fromDefaults(d);
    const QList<double> got = {aiui.endWaitSeconds,  aiui.openTimeoutSeconds,
                               ifly.endWaitSeconds,  ifly.openTimeoutSeconds,
                               relay.endWaitSeconds, relay.openTimeoutSeconds};
    const QList<double> defaults = {3, 60, 3, 60, 3, 60};
    for (qsizetype i = 0; i < keys.size(); ++i)
        QCOMPARE(got[i], taken ? stored.toDouble() : defaults[i]);
    // A value that was there and is not taken is named in the log, once per setting.
    const int warnings = int(log.matching({QStringLiteral("Setting server/")}).size());
    QCOMPARE(warnings, stored.isValid() && !taken ? int(keys.size()) : 0);
}

QTEST_GUILESS_MAIN(tst_XVAsrWire)
#include "tst_XVAsrWire.moc"
