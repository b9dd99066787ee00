#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <utility>

// Plugin modules of the application (lumora_<name>.so): parts with heavy libraries that are loaded
// the first time they are needed, so that start-up never pays for them.
namespace PluginModules {

// Beside the executable, then ../lib/lumora next to it (the installed layout).
QStringList defaultSearchDirs();

// The root object of `moduleName` from the first of `dirs` that holds a loadable one; nullptr (and
// one log line naming `what`) when there is none. A module once loaded stays loaded.
QObject *load(const char *moduleName, const QStringList &dirs, const QString &what);

// Logs that the root object of `moduleName` is not the interface asked for, and what goes missing.
void warnNotLoaded(const char *moduleName, const QString &what, bool loadedOther,
                   const QString &without);

// One module of interface `Interface` (the backends' own, from the first use on): tried once, and
// again only when a test names other folders while the module is not loaded.
template <class Interface> class Slot
{
public:
    // `what` names the module in the log ("The media module"), `without` says what the app then
    // lacks.
    Slot(const char *moduleName, QString what, QString without)
        : m_name(moduleName)
        , m_what(std::move(what))
        , m_without(std::move(without))
    {}

    // nullptr (logged once) when the module cannot be loaded.
    Interface *module()
    {
        if (!m_tried) {
            m_tried = true;
            QObject *root = load(m_name, m_dirs, m_what);
            m_module = qobject_cast<Interface *>(root);
            if (!m_module)
                warnNotLoaded(m_name, m_what, root != nullptr, m_without);
        }
        return m_module;
    }

    void setDirs(const QStringList &dirs)
    {
        m_dirs = dirs;
        if (!m_module)
            m_tried = false;
    }

private:
    const char *m_name;
    QString m_what;
    QString m_without;
    QStringList m_dirs = defaultSearchDirs();
    Interface *m_module = nullptr;
    bool m_tried = false;
};

} // namespace PluginModules
