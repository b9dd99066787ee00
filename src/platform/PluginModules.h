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

// Logs that the root object of `moduleName` is not the interface it was loaded for.
void warnWrongModule(const char *moduleName, const QString &what);
// Logs what the app lacks without a module that could not be loaded.
void warnMissing(const QString &without);

// The root object of `moduleName` as `Interface`; nullptr (logged) when the module cannot be
// loaded or is some other module.
template <class Interface>
Interface *loadAs(const char *moduleName, const QStringList &dirs, const QString &what)
{
    QObject *root = load(moduleName, dirs, what);
    auto *found = qobject_cast<Interface *>(root);
    if (root && !found)
        warnWrongModule(moduleName, what);
    return found;
}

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
            m_module = loadAs<Interface>(m_name, m_dirs, m_what);
            if (!m_module)
                warnMissing(m_without);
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
