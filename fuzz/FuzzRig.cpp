#include "FuzzRig.h"

#include "platform/UserDefaults.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QStandardPaths>

namespace {
void dropMessage(QtMsgType, const QMessageLogContext &, const QString &) {}
} // namespace

TestEnvironment *FuzzRig::environment()
{
    static TestEnvironment *env = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "lumora-fuzz";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv);
        if (qEnvironmentVariableIsEmpty("LUMORA_FUZZ_LOG"))
            qInstallMessageHandler(dropMessage);
        QStandardPaths::setTestModeEnabled(true);
        return new TestEnvironment();
    }();
    return env;
}

QByteArray FuzzRig::bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

QList<QByteArray> FuzzRig::messages(const QByteArray &input)
{
    QList<QByteArray> out;
    qsizetype at = 0;
    while (at < input.size()) {
        const qsizetype length = static_cast<quint8>(input.at(at++));
        out.append(input.mid(at, length));
        at += length;
    }
    return out;
}

UserDefaults *FuzzRig::memoryStore()
{
    environment();
    static auto *store = new UserDefaults(QStringLiteral("/dev/null/lumora-fuzz/Lumora.json"));
    return store;
}

FuzzRig::SettingsSnapshot::SettingsSnapshot(UserDefaults *store)
    : m_store(store)
{
    for (const QString &key : store->allKeys())
        m_values.insert(key, store->objectForKey(key));
}

void FuzzRig::SettingsSnapshot::restore() const
{
    for (const QString &key : m_store->allKeys()) {
        if (!m_values.contains(key))
            m_store->removeObjectForKey(key);
    }
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it) {
        if (m_store->objectForKey(it.key()) != it.value())
            m_store->setObject(it.value(), it.key());
    }
}
