#pragma once

#include "voice/XVVoiceCommandItem.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class VRNSqliteOperation;
class VRNSqliteQueue;
class XVHttpRequestManager;
class XVNetSceneInterface;

// The one holder of the three voice-command lists: the common commands (from the maker's
// server), the user's custom commands (kept on the server for the device) and the my-apps
// commands (this machine only, in memory). The common and custom lists are cached in SQLite
// tables so that matching works before the first reply and without network. Main thread only.
//
// Replies are read on the request manager's pool and the tables written on a queue of their own,
// in the order asked, so a long list never holds up the window; a list keeps at most
// XVVoiceCommandListItem::kMaximumCommands commands. Each callback runs once the table write it
// caused is over (or skipped, when a later refill of the table replaces it); a table that cannot
// be written is logged, and memory holds the list anyway. Writes still waiting at quit are done
// before the application object goes.
class XVHomeViewModel
{
public:
    // Success: the value named by each operation. Failure: the request manager's failure value
    // (an XVError, or the text "请检查网络"), or an XVError describing an unreadable reply.
    using Callback = std::function<void(bool ok, const QVariant &value)>;

    static constexpr char kCommonCmdListTable[] = "DBCommonCmdList";
    static constexpr char kCustomizeCmdListTable[] = "DBCustomizeCmdList";
    static constexpr char kMyAppsCmdListTable[] = "DBMyAppsCmdListKey";

    static XVHomeViewModel *sharedXVHomeViewModel();

    // Null collaborators mean the shared ones.
    explicit XVHomeViewModel(VRNSqliteOperation *store = nullptr,
                             XVHttpRequestManager *requests = nullptr);
    // Waits for the table writes still to run.
    ~XVHomeViewModel();
    XVHomeViewModel(const XVHomeViewModel &) = delete;
    XVHomeViewModel &operator=(const XVHomeViewModel &) = delete;

    // The lists as held in memory; an absent list is created empty by its accessor.
    QList<XVVoiceCommandItem> &commonCmdListArray();
    QList<XVVoiceCommandItem> &customizeCmdListArray();
    QList<XVVoiceCommandItem> &myAppsCmdListArray();

    // Creates the table if needed ("创建成功"), then loads the custom and my-apps tables into
    // memory, whichever table was named.
    void createSQLTableWithtableName(const QString &tableName,
                                     const XVVoiceCommandItem &fieldNameModel);

    // Fetches the common list; the outcome is only logged.
    void requestNetCommonCmdList();
    // Fetches the custom list. Success: the new list (QList<XVVoiceCommandItem>).
    void requestNetCustomizeCmdList(Callback callback);
    // Adds a custom command on the server, then to memory and table. Success: the reply's data.
    void requestCreateCustomizeCmd(const XVVoiceCommandItem &item, Callback callback);
    // Deletes a custom command on the server, then every entry with its `customCmd` from memory
    // and table. Success: the reply's data.
    void requestDeleteCustomizeCmd(const XVVoiceCommandItem &item, Callback callback);
    // Sends the feedback form with the log file. Success (reply with "rc" 0 or without "rc"): the
    // reply; any other "rc" fails with an XVError of the reply's "msg" and code.
    void requestFeedbackWithDevType(const QString &devType, const QString &name, const QString &sex,
                                    const QString &tel, const QString &content, Callback callback);
    // The request manager's result, unchanged.
    void requestGetDeployWithSnValue(const QString &snValue, Callback callback);
    // Appends to the in-memory my-apps list; always (true, "").
    void requestCreateMyAppListCmd(const XVVoiceCommandItem &item, Callback callback);
    void cleanLocalMyAppsCmdList();

    // A list in memory (even empty) is returned as it is; an absent one is read from its table.
    QList<XVVoiceCommandItem> getLocalCommonCmdList();
    QList<XVVoiceCommandItem> getLocalCustomizeCmdList();
    QList<XVVoiceCommandItem> getLocalMyAppsCmdList();

    // Runs `done` on the main thread once every table write asked for so far is over.
    void afterTableWrites(std::function<void()> done);

private:
    // A write of a table: null on success, else why it failed.
    using TableWrite = std::function<QString(VRNSqliteOperation &store)>;

    VRNSqliteOperation *store() const;
    XVHttpRequestManager *requests() const;
    // Reads a table, after the writes asked for before.
    QList<XVVoiceCommandItem> rowsOf(const QString &tableName);
    // Runs `write` off the main thread after the writes before it (a failure is logged), then
    // `done` on the main thread. A write that `replacesTable` makes an earlier such write of the
    // same table that has not started yet unnecessary: that one is skipped.
    void writeTable(const QString &tableName, TableWrite write, std::function<void()> done = {},
                    bool replacesTable = false);
    // Makes the table hold exactly `list`, in one transaction; untouched when it already does. A
    // later refill of the table replaces one still waiting, so replies in quick succession (or
    // queued at quit) cost one write.
    void refillTable(const QString &tableName, const QList<XVVoiceCommandItem> &list,
                     std::function<void()> done = {});
    // Sends a change of the custom list; once the server accepts it, `applyLocally` brings memory
    // along and starts the table write, which calls the callback when it is over. The log texts
    // are the outcome lines.
    void requestCustomizeCmdChange(std::shared_ptr<XVNetSceneInterface> scene,
                                   const char *failedLog, const char *succeededLog,
                                   std::function<void(std::function<void()> written)> applyLocally,
                                   Callback callback);

    VRNSqliteOperation *m_store;
    XVHttpRequestManager *m_requests;
    // Replies that arrive after this model is gone are dropped.
    QObject m_context;
    std::optional<QList<XVVoiceCommandItem>> m_commonCmdListArray;
    std::optional<QList<XVVoiceCommandItem>> m_customizeCmdListArray;
    std::optional<QList<XVVoiceCommandItem>> m_myAppsCmdListArray;
    // Made on the first write; destroyed first, so no completion outlives what it uses.
    std::unique_ptr<VRNSqliteQueue> m_tableWrites;
};
