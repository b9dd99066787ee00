#include <QProcess>
#include <QTest>

// What the lumora executable links is loaded before main() runs, on every start. Audio (Qt
// Multimedia, Qt TextToSpeech, PulseAudio and its codecs), the web engine, Bluetooth LE (Qt
// Bluetooth) and the offline speech recogniser (PocketSphinx) live in plugin modules loaded on
// first use: no layer may link them. The loader looks symbols up in the libraries in the order the
// executable names them, and most of the lookups of a start (Qt's own included) find Qt Core, Gui
// or Widgets: those come first.
class tst_AppLibraries : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void audioAndWebLibrariesAreLeftToTheirModules_data();
    void audioAndWebLibrariesAreLeftToTheirModules();
    void qtLibrariesAreSearchedFirst();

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
    for (const char *name :
         {"libQt6Multimedia", "libQt6TextToSpeech", "libpulse", "libsndfile", "libQt6WebEngineCore",
          "libQt6Bluetooth", "libpocketsphinx", "libsphinxbase"})
        QTest::newRow(name) << QByteArray(name);
}

void tst_AppLibraries::audioAndWebLibrariesAreLeftToTheirModules()
{
    QFETCH(QByteArray, library);
    QVERIFY2(!m_libraries.contains(library), library.constData());
}

void tst_AppLibraries::qtLibrariesAreSearchedFirst()
{
    // ldd lists the virtual DSO, then the libraries the executable names, in its order (a
    // sanitizer's runtime goes before them all in a sanitizer build).
    QList<QByteArray> names;
    for (const QByteArray &line : m_libraries.split('\n')) {
        const QByteArray name = line.trimmed().split(' ').value(0);
        if (!name.isEmpty() && !name.startsWith("linux-vdso") && !name.startsWith("libasan") &&
            !name.startsWith("libubsan"))
            names << name;
    }
    QCOMPARE(names.mid(0, 3),
             (QList<QByteArray>{"libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6"}));
}

QTEST_GUILESS_MAIN(tst_AppLibraries)
#include "tst_AppLibraries.moc"
