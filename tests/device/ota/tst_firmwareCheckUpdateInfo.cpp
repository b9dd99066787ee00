#include "device/ota/firmwareCheckUpdateInfo.h"
#include "foundation/XVMouseInfoItem.h"
#include "foundation/XVUserInfoData.h"
#include "platform/UserDefaults.h"
#include "support/FileModes.h"
#include "support/HttpTestPeer.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kManifestPath = QStringLiteral("/OTA/ota_S3.xml"); // model 2
const QString kImagePath = QStringLiteral("/fw/S3_v13.bin");

QByteArray md5Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex();
}

QByteArray manifest(const QString &version, const QString &url, const QByteArray &md5)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ota model=\"S3\">\n"
                          "  <version>%1</version>\n  <url>%2</url>\n  <md5>%3</md5>\n</ota>\n")
        .arg(version, url, QString::fromLatin1(md5))
        .toUtf8();
}

// A mouse of model 2 with firmware 12, the file storage on a local peer, a fresh checker.
struct Rig
{
    TestEnvironment env;
    HttpTestPeer peer;
    XVUserInfoData info{env.defaults()};
    firmwareCheckUpdateInfo checker{&info};
    QByteArray image = QByteArray("LUMORA-FW-13").repeated(300);
    QList<QString> callbacks;

    Rig()
    {
        env.defaults()->setString(peer.baseUrl(), QStringLiteral("server/firmwareStorageURL"));
        info.mouseInfoItem()->setDualModeDeviceType(2);
        info.mouseInfoItem()->setSoftwareVersion(QStringLiteral("12"));
        peer.setReply(kImagePath, {200, "application/octet-stream", image});
    }
    void serve(const QString &version, const QByteArray &md5, const QString &path = kImagePath)
    {
        peer.setReply(kManifestPath,
                      {200, "application/xml", manifest(version, peer.url(path), md5)});
    }
    void startCheck()
    {
        checker.checkVersion(
            [this](bool yes, const QString &path) { callbacks << (yes ? path : QString("NO")); });
    }
    // Runs one check to its end.
    bool check()
    {
        QSignalSpy done(&checker, &firmwareCheckUpdateInfo::checkFinished);
        startCheck();
        return done.count() == 1 || done.wait(10000);
    }
    int imageRequests() const
    {
        int n = 0;
        for (const RecordedRequest &r : peer.requests())
            n += r.path != kManifestPath;
        return n;
    }
    QString folder() const { return QDir(env.dataPath()).filePath("firmware"); }
    QString imageFile() const { return QDir(folder()).filePath("S3_v13.bin"); }
    void put(const QString &path, const QByteArray &content) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
};

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class tst_firmwareCheckUpdateInfo : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parsesManifests_data();
    void parsesManifests();
    void imageFileNames_data();
    void imageFileNames();
    void versionComparison_data();
    void versionComparison();
    void manifestAddresses();
    void checks_data();
    void checks();
    void badImageIsFetchedAgainNextTime();
    void modelWithoutManifestAsksNothing();
    void checksDuringADownloadWaitForIt();
    void sizeLimits_data();
    void sizeLimits();
};

void tst_firmwareCheckUpdateInfo::parsesManifests_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("url");
    QTest::newRow("plain") << manifest("13", "https://files.example/a.bin", md5Hex("x")) << true
                           << "13"
                           << "https://files.example/a.bin";
    // Text that reaches the parser in several pieces is taken whole.
    QTest::newRow("pieces") << QByteArray("<r><version>1<![CDATA[3]]></version>"
                                          "<url>https://h/a&amp;b.bin</url><md5>" +
                                          md5Hex("x") + "</md5></r>")
                            << true << "13"
                            << "https://h/a&b.bin";
    QTest::newRow("nested, attributes ignored, last wins")
        << QByteArray("<r><v a='9'><version>11</version></v><url x='1'>https://h/b.bin</url>"
                      "<version>14</version><md5>" +
                      md5Hex("x") + "</md5><other>skip</other></r>")
        << true << "14"
        << "https://h/b.bin";
    QTest::newRow("no md5") << QByteArray("<r><version>13</version><url>https://h/a.bin</url></r>")
                            << false << ""
                            << "";
    QTest::newRow("empty url") << QByteArray("<r><version>13</version><url> </url><md5>" +
                                             md5Hex("x") + "</md5></r>")
                               << false << ""
                               << "";
    QTest::newRow("not well-formed") << QByteArray("<r><version>13</url></r>") << false << ""
                                     << "";
    QTest::newRow("undeclared entity") << QByteArray("<r><version>&x;</version></r>") << false << ""
                                       << "";
    QTest::newRow("empty reply") << QByteArray() << false << ""
                                 << "";
    QTest::newRow("binary junk") << QByteArray("\x00\xff<\x01", 4) << false << ""
                                 << "";
}

void tst_firmwareCheckUpdateInfo::parsesManifests()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    QFETCH(QString, version);
    QFETCH(QString, url);
    QString error;
    const std::optional<FirmwareManifest> m = firmwareCheckUpdateInfo::parseManifest(xml, &error);
    QCOMPARE(m.has_value(), valid);
    QCOMPARE(error.isEmpty(), valid);
    if (valid) {
        QCOMPARE(m->version, version);
        QCOMPARE(m->url, url);
        QCOMPARE(m->md5, QString::fromLatin1(md5Hex("x")));
    }
}

void tst_firmwareCheckUpdateInfo::imageFileNames_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "https://h/fw/S3_v13.bin"
                           << "S3_v13.bin" << true;
    QTest::newRow("query is not the name") << "https://h/fw/S3.bin?sig=1"
                                           << "S3.bin" << true;
    QTest::newRow("encoded space") << "https://h/fw/S3%20v13.bin"
                                   << "S3 v13.bin" << true;
    QTest::newRow("../x.bin") << "https://h/fw/..%2Fx.bin"
                              << "../x.bin" << false;
    QTest::newRow("empty") << "https://h/fw/"
                           << "" << false;
    QTest::newRow("a/b.bin") << "https://h/fw/a%2Fb.bin"
                             << "a/b.bin" << false;
    QTest::newRow("x.exe") << "https://h/fw/x.exe"
                           << "x.exe" << false;
    QTest::newRow("backslash") << "https://h/fw/a%5Cb.bin"
                               << "a\\b.bin" << false;
    QTest::newRow("only the suffix") << "https://h/fw/.bin"
                                     << ".bin" << false;
    QTest::newRow("control character") << "https://h/fw/a%0Ab.bin"
                                       << "a\nb.bin" << false;
}

void tst_firmwareCheckUpdateInfo::imageFileNames()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(firmwareCheckUpdateInfo::imageFileName(url), name);
    QCOMPARE(firmwareCheckUpdateInfo::isSafeImageFileName(name), safe);
}

void tst_firmwareCheckUpdateInfo::versionComparison_data()
{
    QTest::addColumn<QString>("mouse");
    QTest::addColumn<QString>("server");
    QTest::addColumn<bool>("newer");
    QTest::newRow("equal") << "12"
                           << "12" << false;
    QTest::newRow("newer") << "12"
                           << "13" << true;
    QTest::newRow("older") << "13"
                           << "12" << false;
    QTest::newRow("numbers, not text") << "9"
                                       << "10" << true;
    QTest::newRow("leading digits") << "12"
                                    << "12rc1" << false;
    QTest::newRow("no version from the mouse yet") << ""
                                                   << "1" << true;
    QTest::newRow("server text without digits") << "7"
                                                << "x" << false;
    QTest::newRow("huge server number") << "7"
                                        << "99999999999999999999999" << true;
}

void tst_firmwareCheckUpdateInfo::versionComparison()
{
    QFETCH(QString, mouse);
    QFETCH(QString, server);
    QFETCH(bool, newer);
    TestEnvironment env;
    XVUserInfoData info(env.defaults());
    info.mouseInfoItem()->setSoftwareVersion(mouse);
    firmwareCheckUpdateInfo checker(&info);
    QCOMPARE(checker.compareVersionWithServerVersin(server), newer);
}

void tst_firmwareCheckUpdateInfo::manifestAddresses()
{
    TestEnvironment env;
    const QStringList paths{"/OTA/ota_T410.xml", "/OTA/ota_S3.xml", "/OTA/ota_S12.xml",
                            "/OTA/ota_S5.xml", "/OTA/ota_TX260.xml"};
    for (uint model = 1; model <= 5; ++model)
        QCOMPARE(firmwareCheckUpdateInfo::manifestPath(model), paths.at(model - 1));
    QCOMPARE(firmwareCheckUpdateInfo::manifestPath(0), std::nullopt);
    QCOMPARE(firmwareCheckUpdateInfo::manifestPath(6), std::nullopt);
    // Unconfigured, the storage is a reserved name that reaches nobody.
    QVERIFY(firmwareCheckUpdateInfo::storageBaseURL().endsWith(".example"));
    env.defaults()->setString("http://127.0.0.1:9/", "server/firmwareStorageURL");
    QCOMPARE(firmwareCheckUpdateInfo::storageBaseURL(), QString("http://127.0.0.1:9"));
}

void tst_firmwareCheckUpdateInfo::checks_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("md5");     // "good", "GOOD" (upper case), else taken as is
    QTest::addColumn<QString>("path");    // of the image on the peer
    QTest::addColumn<QString>("already"); // a file already there: "", "good" or "bad"
    QTest::addColumn<bool>("ready");
    QTest::addColumn<int>("downloads");
    QTest::addColumn<QString>("logged");
    QTest::newRow("newer") << "13"
                           << "good" << kImagePath << "" << true << 1 << "md5校验通过";
    QTest::newRow("equal") << "12"
                           << "good" << kImagePath << "" << false << 0 << "无需更新";
    QTest::newRow("upper-case md5") << "13"
                                    << "GOOD" << kImagePath << "" << true << 1 << "md5校验通过";
    QTest::newRow("mismatch") << "13" << QString::fromLatin1(md5Hex("other")) << kImagePath << ""
                              << false << 1 << "md5校验错误";
    QTest::newRow("already there")
        << "13"
        << "good" << kImagePath << "good" << true << 0 << "document 中已存在此bin文件，无需下载";
    QTest::newRow("already there, bad")
        << "13"
        << "good" << kImagePath << "bad" << false << 0 << "md5校验错误";
    QTest::newRow("download fails") << "13"
                                    << "good"
                                    << "/fw/missing.bin"
                                    << "" << false << 1 << "固件下载失败";
    QTest::newRow("unsafe name") << "13"
                                 << "good"
                                 << "/fw/..%2Fx.bin"
                                 << "" << false << 0 << "固件文件名被拒绝";
    QTest::newRow("md5 not 32 digits")
        << "13"
        << "abc" << kImagePath << "" << false << 0 << "固件清单的md5无效";
}

void tst_firmwareCheckUpdateInfo::checks()
{
    QFETCH(QString, version);
    QFETCH(QString, md5);
    QFETCH(QString, path);
    QFETCH(QString, already);
    QFETCH(bool, ready);
    QFETCH(int, downloads);
    QFETCH(QString, logged);
    const ScopedUmask umask(022);
    Rig rig;
    rig.peer.setReply("/fw/missing.bin", {404, "text/plain", "gone"});
    const QByteArray good = md5Hex(rig.image);
    rig.serve(version,
              md5 == "good"   ? good
              : md5 == "GOOD" ? good.toUpper()
                              : md5.toLatin1(),
              path);
    if (!already.isEmpty())
        rig.put(rig.imageFile(), already == "good" ? rig.image : QByteArray("corrupt"));
    // Older images of the firmware folder go; other files, and images elsewhere, stay.
    rig.put(QDir(rig.folder()).filePath("S3_v11.bin"), "old");
    rig.put(QDir(rig.folder()).filePath("notes.txt"), "keep");
    rig.put(QDir(rig.env.dataPath()).filePath("recording.bin"), "keep");

    LogRecorder log;
    QVERIFY(rig.check());
    QCOMPARE(rig.callbacks, ready ? QList<QString>{rig.imageFile()} : QList<QString>{});
    QCOMPARE(rig.imageRequests(), downloads);
    QVERIFY2(!log.matching({logged}).isEmpty(), qPrintable(log.messages().join('\n')));
    // Only a checked image is left under its name.
    QCOMPARE(QFile::exists(rig.imageFile()), ready);
    if (ready)
        QCOMPARE(contentOf(rig.imageFile()), rig.image);
    if (ready && downloads > 0) // as every file the app writes
        QCOMPARE(fileMode(rig.imageFile()), 0600);
    QVERIFY(QFile::exists(QDir(rig.folder()).filePath("notes.txt")));
    QVERIFY(QFile::exists(QDir(rig.env.dataPath()).filePath("recording.bin")));
    const bool cleaned = ready || logged.startsWith("md5") || logged.startsWith("固件下载");
    QCOMPARE(QFile::exists(QDir(rig.folder()).filePath("S3_v11.bin")), !cleaned);
    // Nothing was written outside the firmware folder.
    QCOMPARE(QDir(rig.env.dataPath()).entryList(QDir::Files), QStringList{"recording.bin"});
}

void tst_firmwareCheckUpdateInfo::badImageIsFetchedAgainNextTime()
{
    Rig rig;
    rig.serve("13", md5Hex(rig.image));
    rig.put(rig.imageFile(), "corrupt");
    QVERIFY(rig.check());
    QVERIFY(rig.callbacks.isEmpty());
    QVERIFY(!QFile::exists(rig.imageFile()));

    QVERIFY(rig.check());
    QCOMPARE(rig.imageRequests(), 1);
    QCOMPARE(rig.callbacks, QList<QString>{rig.imageFile()});
    QCOMPARE(contentOf(rig.imageFile()), rig.image);
    QCOMPARE(rig.checker.binFilePath(), rig.imageFile());
    QCOMPARE(rig.checker.version(), QString("13"));
}

void tst_firmwareCheckUpdateInfo::modelWithoutManifestAsksNothing()
{
    for (uint model : {0u, 6u}) {
        Rig rig;
        rig.info.mouseInfoItem()->setDualModeDeviceType(model);
        QVERIFY(rig.check());
        QCOMPARE(rig.peer.requestCount(), 0);
        QVERIFY(rig.callbacks.isEmpty());
    }
}

// Checks asked while the image is on its way start no download of their own: the last of them
// runs once the download is over and finds the image in place.
void tst_firmwareCheckUpdateInfo::checksDuringADownloadWaitForIt()
{
    Rig rig;
    rig.serve("13", md5Hex(rig.image));
    ScriptedReply slowImage{200, "application/octet-stream", rig.image};
    slowImage.held = true;
    rig.peer.setReply(kImagePath, slowImage);
    QSignalSpy done(&rig.checker, &firmwareCheckUpdateInfo::checkFinished);
    rig.startCheck();
    QTRY_COMPARE(rig.imageRequests(), 1);

    // Each later check either waits or has its own download going before the next one.
    LogRecorder log;
    const QString waits = "固件检查：固件正在下载或校验，本次检查在其结束后进行";
    for (int later = 1; later <= 4; ++later) {
        rig.startCheck();
        QTRY_VERIFY(log.matching({waits}).size() == later || rig.imageRequests() > later);
    }
    rig.peer.releaseHeld();
    QTRY_COMPARE(done.count(), 5);
    QCOMPARE(rig.imageRequests(), 1);
    QCOMPARE(rig.callbacks, QList<QString>{rig.imageFile()});
    QCOMPARE(contentOf(rig.imageFile()), rig.image);
    // The first check's manifest and image, the last one's manifest.
    QCOMPARE(rig.peer.requestCount(), 3);
}

void tst_firmwareCheckUpdateInfo::sizeLimits_data()
{
    QTest::addColumn<bool>("ofManifest"); // else of the image
    QTest::addColumn<qint64>("size");     // of the body
    QTest::addColumn<qint64>("contentLength");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<QString>("logged");
    const qint64 manifestLimit = firmwareCheckUpdateInfo::kMaxManifestBytes;
    const qint64 imageLimit = firmwareCheckUpdateInfo::kMaxImageBytes;
    const qint64 asLong = ScriptedReply::kBodySize;
    const qint64 none = ScriptedReply::kNoLength;
    QTest::newRow("manifest at the limit")
        << true << manifestLimit << asLong << true << "md5校验通过";
    QTest::newRow("manifest over the limit")
        << true << manifestLimit + 1 << asLong << false << "固件清单过大";
    QTest::newRow("manifest over the limit, no length")
        << true << manifestLimit + 1 << none << false << "固件清单过大";
    QTest::newRow("image at the limit, no length")
        << false << imageLimit << none << true << "md5校验通过";
    QTest::newRow("image over the limit")
        << false << imageLimit + 1 << asLong << false << "固件过大";
    QTest::newRow("image over the limit, no length")
        << false << imageLimit + 1 << none << false << "固件过大";
    // The length alone refuses it: the rest of the body never comes.
    QTest::newRow("image announced over the limit")
        << false << qint64(100) << 4 * imageLimit << false << "固件过大";
}

// A manifest or an image larger than the limit is refused, whether its length is announced, not
// given (the body ends with the connection) or announced beyond what comes.
void tst_firmwareCheckUpdateInfo::sizeLimits()
{
    QFETCH(bool, ofManifest);
    QFETCH(qint64, size);
    QFETCH(qint64, contentLength);
    QFETCH(bool, ready);
    QFETCH(QString, logged);
    Rig rig;
    if (!ofManifest) {
        rig.image = QByteArray("LUMORA-FW-13").repeated(size / 12 + 1).left(size);
        rig.peer.setReply(kImagePath,
                          {200, "application/octet-stream", rig.image, 0, contentLength});
    }
    rig.serve("13", md5Hex(rig.image));
    if (ofManifest) {
        // Grown to its size by a comment; what it says stays valid.
        QByteArray body = manifest("13", rig.peer.url(kImagePath), md5Hex(rig.image));
        body += "<!--" + QByteArray(size - body.size() - 7, 'x') + "-->";
        QCOMPARE(body.size(), size);
        rig.peer.setReply(kManifestPath, {200, "application/xml", body, 0, contentLength});
    }
    LogRecorder log;
    QVERIFY(rig.check());
    QVERIFY2(!log.matching({logged}).isEmpty(), qPrintable(log.messages().join('\n')));
    QCOMPARE(rig.callbacks, ready ? QList<QString>{rig.imageFile()} : QList<QString>{});
    QCOMPARE(rig.imageRequests(), ofManifest && !ready ? 0 : 1);
    // Nothing but a checked image is left in the folder, not even a partial download.
    QCOMPARE(QDir(rig.folder()).entryList(QDir::Files | QDir::Hidden),
             ready ? QStringList{"S3_v13.bin"} : QStringList{});
    if (ready)
        QCOMPARE(contentOf(rig.imageFile()), rig.image);
}

QTEST_GUILESS_MAIN(tst_firmwareCheckUpdateInfo)
#include "tst_firmwareCheckUpdateInfo.moc"
