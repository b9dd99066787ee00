#include "plugins/ble/GattRequests.h"

#include <QTest>

namespace {
const QStringList kKinds{"Read", "Write", "ReadDescriptor", "WriteDescriptor", "Notify"};

// "Read FFF1", "Notify FFF1/2902", "180F:Read 2A19": service FFF0 unless named.
GattRequest request(const QString &text)
{
    QString rest = text;
    QString service = QStringLiteral("FFF0");
    if (rest.contains(':')) {
        service = rest.section(':', 0, 0);
        rest = rest.section(':', 1);
    }
    const QStringList parts = rest.split(' ');
    const QStringList target = parts.at(1).split('/');
    GattRequest r;
    r.kind = GattRequest::Kind(kKinds.indexOf(parts.at(0)));
    r.characteristic = BleCharacteristic{service, target.at(0), 0};
    if (target.size() > 1)
        r.descriptor = BleDescriptor{service, target.at(0), target.at(1)};
    return r;
}

QString describe(const std::optional<GattRequest> &r)
{
    if (!r)
        return QStringLiteral("none");
    QString text =
        r->characteristic.serviceUuid + ":" + kKinds.at(r->kind) + " " + r->characteristic.uuid;
    if (!r->descriptor.uuid.isEmpty())
        text += "/" + r->descriptor.uuid;
    return text;
}
// Hands `answer` to the requests: "read C", "write C", "descriptor read C/D",
// "descriptor write C/D", "error N" (of FFF0).
std::optional<GattRequest> take(GattRequests &requests, const QString &answer)
{
    const QString target = answer.section(' ', -1);
    if (answer.startsWith("error "))
        return requests.takeFailed("FFF0", QLowEnergyService::ServiceError(target.toInt()));
    if (answer.startsWith("descriptor "))
        return requests.takeDescriptorAnswer(answer.startsWith("descriptor write"),
                                             request("Read " + target).descriptor);
    return requests.takeAnswer(answer.startsWith("write") ? GattRequest::Write : GattRequest::Read,
                               request("Read " + target).characteristic);
}
} // namespace

class tst_GattRequests : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void answerGoesToItsRequest_data();
    void answerGoesToItsRequest();
    void servicesChangedTakesEverything();
};

void tst_GattRequests::answerGoesToItsRequest_data()
{
    QTest::addColumn<QStringList>("pending");
    QTest::addColumn<QString>("answer"); // see take()
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("next"); // taken by the same answer once more

    const QString fullFff1 = QStringLiteral("0000fff1-0000-1000-8000-00805f9b34fb");
    QTest::newRow("read: the oldest read of the characteristic")
        << QStringList{"Write FFF1", "Read FFF2", "Read FFF1", "Read FFF1/2901"} << "read FFF1"
        << "FFF0:Read FFF1"
        << "FFF0:Read FFF1/2901";
    QTest::newRow("read, UUIDs spelled in full") << QStringList{"Read " + fullFff1} << "read FFF1"
                                                 << "FFF0:Read FFF1"
                                                 << "none";
    QTest::newRow("write confirmed that nobody waits for (without response)")
        << QStringList{"Read FFF1"} << "write FFF1"
        << "none"
        << "none";
    QTest::newRow("notification switch written: the switch request")
        << QStringList{"ReadDescriptor FFF1/2902", "Notify FFF1/2902"}
        << "descriptor write FFF1/2902"
        << "FFF0:Notify FFF1/2902"
        << "none";
    QTest::newRow("descriptor write: not another characteristic's")
        << QStringList{"WriteDescriptor FFF2/2902", "WriteDescriptor FFF1/2902"}
        << "descriptor write FFF1/2902"
        << "FFF0:WriteDescriptor FFF1/2902"
        << "none";
    QTest::newRow("descriptor read")
        << QStringList{"WriteDescriptor FFF1/2901", "ReadDescriptor FFF1/2901"}
        << "descriptor read FFF1/2901"
        << "FFF0:ReadDescriptor FFF1/2901"
        << "none";
    QTest::newRow("read error: the service's oldest read")
        << QStringList{"180F:Read 2A19", "Write FFF2", "Read FFF3", "Read FFF1"}
        << QStringLiteral("error %1").arg(QLowEnergyService::CharacteristicReadError)
        << "FFF0:Read FFF3"
        << "FFF0:Read FFF1";
    QTest::newRow("write error")
        << QStringList{"Read FFF3", "Write FFF2", "Write FFF1"}
        << QStringLiteral("error %1").arg(QLowEnergyService::CharacteristicWriteError)
        << "FFF0:Write FFF2"
        << "FFF0:Write FFF1";
    QTest::newRow("descriptor write error: a switch request too")
        << QStringList{"ReadDescriptor FFF1/2901", "Notify FFF1/2902", "WriteDescriptor FFF1/2902"}
        << QStringLiteral("error %1").arg(QLowEnergyService::DescriptorWriteError)
        << "FFF0:Notify FFF1/2902"
        << "FFF0:WriteDescriptor FFF1/2902";
    QTest::newRow("descriptor read error")
        << QStringList{"Notify FFF1/2902", "ReadDescriptor FFF1/2901"}
        << QStringLiteral("error %1").arg(QLowEnergyService::DescriptorReadError)
        << "FFF0:ReadDescriptor FFF1/2901"
        << "none";
    QTest::newRow("request refused at once: the newest")
        << QStringList{"Read FFF1", "Write FFF2", "180F:Read 2A19"}
        << QStringLiteral("error %1").arg(QLowEnergyService::OperationError) << "FFF0:Write FFF2"
        << "FFF0:Read FFF1";
    QTest::newRow("error with nothing waiting")
        << QStringList{"180F:Read 2A19"}
        << QStringLiteral("error %1").arg(QLowEnergyService::CharacteristicReadError) << "none"
        << "none";
}

void tst_GattRequests::answerGoesToItsRequest()
{
    QFETCH(QStringList, pending);
    QFETCH(QString, answer);
    QFETCH(QString, taken);
    QFETCH(QString, next);
    GattRequests requests;
    for (const QString &text : pending)
        requests.add(request(text));

    QCOMPARE(describe(take(requests, answer)), taken);
    // Taken once: the same answer again goes to the next request, if any.
    QCOMPARE(describe(take(requests, answer)), next);
}

void tst_GattRequests::servicesChangedTakesEverything()
{
    GattRequests requests;
    for (const char *text : {"Read FFF1", "180F:Read 2A19", "Notify FFF1/2902"})
        requests.add(request(QString::fromLatin1(text)));
    QStringList all;
    for (const GattRequest &r : requests.takeAll())
        all << describe(r);
    all.sort();
    QCOMPARE(all, (QStringList{"180F:Read 2A19", "FFF0:Notify FFF1/2902", "FFF0:Read FFF1"}));
    QCOMPARE(describe(take(requests, "read FFF1")), QStringLiteral("none"));
    QVERIFY(requests.takeAll().isEmpty());
}

QTEST_APPLESS_MAIN(tst_GattRequests)
#include "tst_GattRequests.moc"
