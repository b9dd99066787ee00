#include <QProcess>
#include <QTest>

// What the lumora executable links is loaded before main() runs, on every start. Audio (Qt
// Multimedia, Qt TextToSpeech, PulseAudio and its codecs), the web engine and the offline speech
// recogniser (PocketSphinx) live in plugin modules loaded on first use: no layer may link them.
class tst_AppLibraries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void audioAndWebLibrariesAreLeftToTheirModules_data();
    void audioAndWebLibrariesAreLeftToTheirModules();

private:
    QByteArray m_libraries;
};

void tst_AppLibraries::initTestCase()
{
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(LUMORA_EXECUTABLE)});
    QVERIFY(ldd.waitForFinished(30000));
    QCOMPARE(ldd.exitCode(), 0);
    m_libraries = ldd.readAllStandardOutput();
    QVERIFY2(m_libraries.contains("libQt6Widgets"), m_libraries.constData());
}

void tst_AppLibraries::audioAndWebLibrariesAreLeftToTheirModules_data()
{
    QTest::addColumn<QByteArray>("library");
    for (const char *name : {"libQt6Multimedia", "libQt6TextToSpeech", "libpulse", "libsndfile",
                             "libQt6WebEngineCore", "libpocketsphinx", "libsphinxbase"})
        QTest::newRow(name) << QByteArray(name);
}

void tst_AppLibraries::audioAndWebLibrariesAreLeftToTheirModules()
{
    QFETCH(QByteArray, library);
    QVERIFY2(!m_libraries.contains(library), library.constData());
}

QTEST_GUILESS_MAIN(tst_AppLibraries)
#include "tst_AppLibraries.moc"
