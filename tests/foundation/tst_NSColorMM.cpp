#include "foundation/NSColorMM.h"

#include <QTest>

class tst_NSColorMM : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void hexColour_data();
    void hexColour();
    void componentColours();
};

void tst_NSColorMM::hexColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("alpha");
    QTest::addColumn<QList<double>>("rgba");
    const QList<double> white{1, 1, 1, 1};
    QTest::newRow("upper") << "#FF8000" << 1.0 << QList<double>{1, 128 / 255.0, 0, 1};
    QTest::newRow("lower") << "#ff8000" << 1.0 << QList<double>{1, 128 / 255.0, 0, 1};
    QTest::newRow("grey") << "#333333" << 1.0 << QList<double>{0.2, 0.2, 0.2, 1};
    QTest::newRow("half black") << "#000000" << 0.5 << QList<double>{0, 0, 0, 0.5};
    QTest::newRow("no hash") << "FF8000" << 1.0 << white;
    QTest::newRow("short") << "#F80" << 1.0 << white;
    QTest::newRow("eight digits") << "#FF8000AA" << 1.0 << white;
    QTest::newRow("leading space") << " #FF8000" << 1.0 << white;
    QTest::newRow("trailing line feed") << "#FF8000\n" << 1.0 << white;
    QTest::newRow("0x") << "0xFF8000" << 1.0 << white;
    QTest::newRow("not hex") << "#GG8000" << 1.0 << white;
    QTest::newRow("empty") << "" << 1.0 << white;
    QTest::newRow("null") << QString() << 1.0 << white;
}

void tst_NSColorMM::hexColour()
{
    QFETCH(QString, text);
    QFETCH(double, alpha);
    QFETCH(QList<double>, rgba);
    const QColor c =
        alpha == 1.0 ? mm_colorWithHexString(text) : mm_colorWithHexString(text, alpha);
    QVERIFY(c.isValid());
    QVERIFY(qAbs(c.redF() - rgba[0]) < 1e-3);
    QVERIFY(qAbs(c.greenF() - rgba[1]) < 1e-3);
    QVERIFY(qAbs(c.blueF() - rgba[2]) < 1e-3);
    QVERIFY(qAbs(c.alphaF() - rgba[3]) < 1e-3);
}

void tst_NSColorMM::componentColours()
{
    QCOMPARE(mm_colorWithIntR(255, 128, 0).rgba(), mm_colorWithHexString("#FF8000").rgba());
    QVERIFY(qAbs(mm_colorWithIntR(0, 0, 255, 0.25).alphaF() - 0.25) < 1e-3);
    for (int i = 0; i < 200; ++i) {
        const QColor c = mm_randomColor();
        for (double v : {c.redF(), c.greenF(), c.blueF()})
            QVERIFY2(v >= 0.61 - 1e-4 && v <= 1.0 + 1e-4, qPrintable(QString::number(v)));
        QCOMPARE(c.alphaF(), 1.0f);
    }
}

QTEST_GUILESS_MAIN(tst_NSColorMM)
#include "tst_NSColorMM.moc"
