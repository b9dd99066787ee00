#include "foundation/XVSanboxFileManager.h"
#include "platform/Platform.h"
#include "support/FakeClock.h"
#include "support/LogRecorder.h"
#include "support/TestEnvironment.h"
#include "voice/asr/XVAudioObjectManager.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>

namespace {
quint32 u32At(const QByteArray &b, int offset)
{
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar *>(b.constData()) + offset);
}
quint16 u16At(const QByteArray &b, int offset)
{
    return qFromLittleEndian<quint16>(reinterpret_cast<const uchar *>(b.constData()) + offset);
}
} // namespace

class tst_XVAudioObjectManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wavHeader_data();
    void wavHeader();
    void recordingGetsItsHeaderAndIsClosed();
    void endWithoutAFileWritesNothing();
    void durationOfWhatIsNotAWaveFileIsZero();
};

void tst_XVAudioObjectManager::wavHeader_data()
{
    QTest::addColumn<quint32>("dataLength");
    QTest::addColumn<quint16>("channels");
    QTest::addColumn<quint32>("byteRate");
    QTest::addColumn<quint16>("blockAlign");
    QTest::newRow("empty") << 0u << quint16(1) << 32000u << quint16(2);
    QTest::newRow("two seconds mono") << 64000u << quint16(1) << 32000u << quint16(2);
    QTest::newRow("odd length") << 1001u << quint16(1) << 32000u << quint16(2);
    QTest::newRow("stereo") << 64000u << quint16(2) << 64000u << quint16(4);
}

void tst_XVAudioObjectManager::wavHeader()
{
    QFETCH(quint32, dataLength);
    QFETCH(quint16, channels);
    QFETCH(quint32, byteRate);
    QFETCH(quint16, blockAlign);
    const QByteArray h = XVAudioObjectManager::wavHeader(dataLength, 16000, channels, 16);
    QCOMPARE(h.size(), 44);
    QCOMPARE(h.left(4), QByteArray("RIFF"));
    QCOMPARE(u32At(h, 4), 36 + dataLength);
    QCOMPARE(h.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(u32At(h, 16), 16u);
    QCOMPARE(u16At(h, 20), quint16(1));
    QCOMPARE(u16At(h, 22), channels);
    QCOMPARE(u32At(h, 24), 16000u);
    QCOMPARE(u32At(h, 28), byteRate);
    QCOMPARE(u16At(h, 32), blockAlign);
    QCOMPARE(u16At(h, 34), quint16(16));
    QCOMPARE(h.mid(36, 4), QByteArray("data"));
    QCOMPARE(u32At(h, 40), dataLength);
}

void tst_XVAudioObjectManager::recordingGetsItsHeaderAndIsClosed()
{
    TestEnvironment env;
    Platform::install<Clock>(std::make_unique<FakeClock>());
    XVAudioObjectManager manager;
    manager.writePcmData(QByteArray(10, 1)); // no file yet: nothing happens
    manager.beginRecord();
    QVERIFY(manager.fileHandler());
    QVERIFY(manager.fileName().endsWith(".wav"));
    QCOMPARE(QFileInfo(manager.filePath()).absolutePath(),
             QFileInfo(XVSanboxFileManager::sharedManager()->getSanboxDocumentPath())
                 .absoluteFilePath());
    const QByteArray pcm = QByteArray(32000, 7) + QByteArray(32000, 9);
    manager.writePcmData(pcm.left(32000));
    manager.writePcmData(pcm.mid(32000));
    manager.endRecord();
    QVERIFY(!manager.fileHandler()); // closed at the end

    QFile file(manager.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    QCOMPARE(all.size(), 64044);
    QCOMPARE(u32At(all, 4), 64036u);
    QCOMPARE(u32At(all, 40), 64000u);
    QCOMPARE(all.mid(44), pcm);
    QCOMPARE(XVAudioObjectManager::getAudioDurationWithFilePath(manager.filePath()),
             QStringLiteral("2"));
}

void tst_XVAudioObjectManager::endWithoutAFileWritesNothing()
{
    TestEnvironment env;
    XVAudioObjectManager manager;
    LogRecorder log;
    manager.endRecord();
    QVERIFY(log.messages().contains(QStringLiteral("录音存储文件不存在")));
    QVERIFY(XVSanboxFileManager::sharedManager()
                ->getAllFileNamesInDocument()
                .value_or(QStringList())
                .isEmpty());
}

void tst_XVAudioObjectManager::durationOfWhatIsNotAWaveFileIsZero()
{
    TestEnvironment env;
    const QString path = env.dir() + "/noise.wav";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a wave file at all, just text");
    file.close();
    QCOMPARE(XVAudioObjectManager::getAudioDurationWithFilePath(path), QStringLiteral("0"));
    QCOMPARE(XVAudioObjectManager::getAudioDurationWithFilePath(env.dir() + "/missing.wav"),
             QStringLiteral("0"));
}

QTEST_MAIN(tst_XVAudioObjectManager)
#include "tst_XVAudioObjectManager.moc"
