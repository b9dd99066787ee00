#include "voice/asr/XVAudioObjectManager.h"

#include "foundation/NSStringEncryption.h"
#include "foundation/XVSanboxFileManager.h"
#include "voice/overlay/XVSpeechViewShow.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <climits>
#include <cmath>

XVAudioObjectManager *XVAudioObjectManager::sharedManager()
{
    static auto *instance = new XVAudioObjectManager();
    return instance;
}

XVAudioObjectManager::XVAudioObjectManager(XVSpeechViewShow *prompt)
    : m_prompt(prompt ? prompt : XVSpeechViewShow::sharedXVSpeechViewShow())
{}

int XVAudioObjectManager::levelOfPcm(const QByteArray &pcm)
{
    const qsizetype n = pcm.size();
    const auto *bytes = reinterpret_cast<const uchar *>(pcm.constData());
    qint64 sum = 0;
    for (qsizetype i = 0; i + 1 < n; i += 2) {
        const qint32 sample = qFromLittleEndian<qint16>(bytes + i);
        sum += sample * sample;
    }
    // log10 of zero (silence, or no data at all) has no value: report the lowest level.
    if (sum == 0 || n == 0)
        return INT_MIN;
    // Divided by the length in bytes, not by the number of samples.
    const double mean = double(sum) / double(n);
    return static_cast<int>(std::trunc(10.0 * std::log10(mean)));
}

int XVAudioObjectManager::isQuite(const QByteArray &pcm)
{
    if (pcm.isNull())
        return 0;
    const int level = levelOfPcm(pcm);
    if (m_delegate)
        m_delegate->getAudioDecibelValue(level);
    m_prompt->changeVolumeLevel(level);
    return level;
}

void XVAudioObjectManager::endAudioLevelCheck()
{
    if (m_delegate)
        m_delegate->hideMicrophoneLevel();
}

void XVAudioObjectManager::beginRecord()
{
    qInfo().noquote() << QStringLiteral("****** 音频文件写入开始 ******");
    m_fileHandler.reset();
    m_createTime = xv_getCurrentDateString();
    m_fileName = QStringLiteral("%1.wav").arg(m_createTime);
    XVSanboxFileManager *files = XVSanboxFileManager::sharedManager();
    m_filePath = files->getAFilePathBasedOnAFileName(m_fileName);
    m_fileHandler = files->createFileHandleWithPath(m_filePath, false);
    if (!m_fileHandler)
        qWarning().noquote() << "The recording file could not be created";
    qInfo().noquote() << m_filePath;
}

void XVAudioObjectManager::writePcmData(const QByteArray &pcm)
{
    if (!m_fileHandler)
        return;
    if (m_fileHandler->write(pcm) != pcm.size())
        qWarning().noquote() << "Writing the recording file failed:"
                             << m_fileHandler->errorString();
}

void XVAudioObjectManager::endRecord()
{
    qInfo().noquote() << QStringLiteral("****** 音频文件写入完成 ******") << m_filePath;
    // Closed first, so every byte is on disk before the header goes in front.
    m_fileHandler.reset();
    if (m_filePath.isEmpty() || !QFileInfo::exists(m_filePath)) {
        qInfo().noquote() << QStringLiteral("录音存储文件不存在");
        return;
    }
    addWavHeadFromPcmData(m_filePath, 1);
}

QVariantMap XVAudioObjectManager::GetAudioRecorderSettingDictWithChannelNum(int channels)
{
    return {{QStringLiteral("format"), QStringLiteral("linearPCM")},
            {QStringLiteral("sampleRate"), 16000},
            {QStringLiteral("bitDepth"), 16},
            {QStringLiteral("channels"), channels}};
}

QByteArray XVAudioObjectManager::wavHeader(quint32 dataLength, quint32 sampleRate, quint16 channels,
                                           quint16 bitsPerSample)
{
    QByteArray h;
    h.reserve(44);
    auto u32 = [&h](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        h.append(b, 4);
    };
    auto u16 = [&h](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        h.append(b, 2);
    };
    const quint16 blockAlign = quint16(channels * bitsPerSample / 8);
    h.append("RIFF");
    u32(36 + dataLength);
    h.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(channels);
    u32(sampleRate);
    u32(sampleRate * blockAlign);
    u16(blockAlign);
    u16(bitsPerSample);
    h.append("data");
    u32(dataLength);
    return h;
}

bool XVAudioObjectManager::addWavHeadFromPcmData(const QString &path, int channels)
{
    const QVariantMap settings = GetAudioRecorderSettingDictWithChannelNum(channels);
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << "The recording file could not be read:" << in.errorString();
        return false;
    }
    const QByteArray pcm = in.readAll();
    in.close();
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "The recording file could not be rewritten:" << out.errorString();
        return false;
    }
    out.write(wavHeader(quint32(pcm.size()), settings.value("sampleRate").toUInt(),
                        quint16(settings.value("channels").toUInt()),
                        quint16(settings.value("bitDepth").toUInt())));
    out.write(pcm);
    if (!out.commit()) {
        qWarning().noquote() << "The recording file could not be rewritten:" << out.errorString();
        return false;
    }
    qInfo().noquote() << QStringLiteral("--- 为pcm文件写入wav头 ---");
    return true;
}

QString XVAudioObjectManager::getAudioDurationWithFilePath(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("0");
    const QByteArray bytes = file.read(1 << 16);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return QStringLiteral("0");
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    quint32 byteRate = 0;
    qint64 offset = 12;
    // Walks the chunks: "fmt " gives the byte rate, "data" the length (cut to what the file has).
    while (offset + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(offset, 4);
        const quint32 size = qFromLittleEndian<quint32>(p + offset + 4);
        if (id == "fmt " && offset + 20 <= bytes.size()) {
            byteRate = qFromLittleEndian<quint32>(p + offset + 16);
        } else if (id == "data") {
            if (byteRate == 0)
                return QStringLiteral("0");
            const qint64 available = file.size() - (offset + 8);
            const qint64 length = qMin<qint64>(size, qMax<qint64>(available, 0));
            return QString::asprintf("%.f", double(length) / double(byteRate));
        }
        offset += 8 + qint64(size) + (size & 1);
    }
    return QStringLiteral("0");
}
