#include "device/SBCUtil.h"
#include "support/SbcTestEncoder.h"

#include <QTest>
#include <cmath>

using namespace SbcTestEncoder;

class tst_SBCUtil : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decodesWholeFramesOnly_data();
    void decodesWholeFramesOnly();
    void damagedFramesGiveNoSamples_data();
    void damagedFramesGiveNoSamples();
    void decodedSignalFollowsTheInput();
};

void tst_SBCUtil::decodesWholeFramesOnly_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<int>("pcmBytes");

    QTest::newRow("empty") << QByteArray() << false << 0;
    QTest::newRow("shorter than a frame") << frames(1).left(31) << true << 0;
    QTest::newRow("one frame") << frames(1) << true << 256;
    QTest::newRow("two frames") << frames(2) << true << 512;
    QTest::newRow("two frames and a remainder") << frames(3).left(80) << true << 512;
}

void tst_SBCUtil::decodesWholeFramesOnly()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, hasValue);
    QFETCH(int, pcmBytes);
    SBCUtil sbc;
    const auto pcm = sbc.sbc2PCM(input);
    QCOMPARE(pcm.has_value(), hasValue);
    if (pcm)
        QCOMPARE(pcm->size(), pcmBytes);
}

void tst_SBCUtil::damagedFramesGiveNoSamples_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<bool>("hasValue");
    QTest::addColumn<int>("pcmBytes");

    QByteArray badCrc = frames(2);
    badCrc[3] = static_cast<char>(badCrc.at(3) ^ 0x5A);
    badCrc[32 + 3] = static_cast<char>(badCrc.at(32 + 3) ^ 0x5A);
    // A report that starts in the middle of a frame: no frame boundary lines up.
    const QByteArray torn = frames(3).mid(16, 64);
    QByteArray oneBadOfThree = frames(3);
    oneBadOfThree[32] = 0x00; // sync word of the middle frame gone

    QTest::newRow("bad checksums") << badCrc << false << 0;
    QTest::newRow("torn frames") << torn << false << 0;
    QTest::newRow("one bad frame among good ones") << oneBadOfThree << true << 512;
}

void tst_SBCUtil::damagedFramesGiveNoSamples()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, hasValue);
    QFETCH(int, pcmBytes);
    SBCUtil sbc;
    const auto pcm = sbc.sbc2PCM(input);
    QCOMPARE(pcm.has_value(), hasValue);
    if (pcm)
        QCOMPARE(pcm->size(), pcmBytes);
    // The stream goes on: the next good frames decode.
    QCOMPARE(sbc.sbc2PCM(frames(2)).value_or(QByteArray()).size(), 512);
}

void tst_SBCUtil::decodedSignalFollowsTheInput()
{
    // 40 frames of a 500 Hz tone, decoded frame by frame through the one decoder state as the
    // links hand them over; the output must be the tone again (after the codec's delay), in
    // little-endian order.
    const int frameCount = 40;
    const QByteArray input = sinePcm(frameCount * kSamplesPerFrame, 500.0);
    const QByteArray sbcData = encode(input);
    SBCUtil sbc;
    QByteArray output;
    for (int i = 0; i < frameCount; ++i)
        output += sbc.sbc2PCM(sbcData.mid(i * kFrameSize, kFrameSize)).value_or(QByteArray());
    QCOMPARE(output.size(), input.size());

    auto sample = [](const QByteArray &pcm, int i) {
        return static_cast<qint16>(static_cast<quint8>(pcm.at(2 * i)) |
                                   (static_cast<quint8>(pcm.at(2 * i + 1)) << 8));
    };
    const int n = input.size() / 2;
    double best = 0;
    for (int lag = 0; lag < 256; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (int i = 512; i + lag < n; ++i) {
            const double x = sample(input, i);
            const double y = sample(output, i + lag);
            xy += x * y;
            xx += x * x;
            yy += y * y;
        }
        if (xx > 0 && yy > 0)
            best = std::max(best, xy / std::sqrt(xx * yy));
    }
    QVERIFY2(best > 0.9, qPrintable(QString::number(best)));
}

QTEST_GUILESS_MAIN(tst_SBCUtil)
#include "tst_SBCUtil.moc"
