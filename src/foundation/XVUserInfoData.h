#pragma once

#include "foundation/XVMouseInfoItem.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class UserDefaults;
class XVStatisticalEventModel;

// The application's settings store: switches, colours, the laser-dot size, the version not to be
// reminded of, the client id and the connected-device record. A setter that changes a persistent
// value writes its key and synchronises at once.
class XVUserInfoData
{
public:
    // Receives the statistics records built by the switch setters.
    using StatisticsSink = std::function<void(const XVStatisticalEventModel &)>;

    static XVUserInfoData *sharedXVUserInfoData();

    // Reads every persistent value once. Without a sink the records are handed to
    // defaultStatisticsSink().
    explicit XVUserInfoData(UserDefaults *defaults = nullptr, StatisticsSink sink = {});
    XVUserInfoData(const XVUserInfoData &) = delete;
    XVUserInfoData &operator=(const XVUserInfoData &) = delete;

    bool bootUpSwitch() const { return m_bootUpSwitch; }
    void setBootUpSwitch(bool on);
    bool wordInputSwitch() const { return m_wordInputSwitch; }
    void setWordInputSwitch(bool on);
    bool sprtPuncSwitch() const { return m_sprtPuncSwitch; }
    void setSprtPuncSwitch(bool on);
    bool MagnifyingSwitch() const { return m_MagnifyingSwitch; }
    void setMagnifyingSwitch(bool on);
    QColor captionWordColor() const { return m_captionWordColor; }
    void setCaptionWordColor(const QColor &color);
    QColor digitalLaserColor() const { return m_digitalLaserColor; }
    void setDigitalLaserColor(const QColor &color);
    double largeNum() const { return m_largeNum; }
    void setLargeNum(double value);
    QString NoRemindVersion() const { return m_NoRemindVersion; }
    void setNoRemindVersion(const QString &version);
    QString clientID() const { return m_clientID; }
    void setClientID(const QString &id) { m_clientID = id; }

    // In-memory state.
    XVMouseInfoItem *mouseInfoItem();
    void setMouseInfoItem(std::unique_ptr<XVMouseInfoItem> item);
    std::optional<QStringList> dpiArray() const { return m_dpiArray; }
    void setDpiArray(const std::optional<QStringList> &list) { m_dpiArray = list; }
    QString logFilepath() const { return m_logFilepath; }
    void setLogFilepath(const QString &path) { m_logFilepath = path; }
    QString netIPAddress() const { return m_netIPAddress; }
    void setNetIPAddress(const QString &address) { m_netIPAddress = address; }
    uint pasteboardCount() const { return m_pasteboardCount; }
    void setPasteboardCount(uint n) { m_pasteboardCount = n; }
    QString pasteboardStr() const { return m_pasteboardStr; }
    void setPasteboardStr(const QString &s) { m_pasteboardStr = s; }

    // DPI choice lists of the connected model.
    void setMouseDpiArrayWithType(int type);
    QStringList getMouseDpiArray() const;
    // DPI code <-> pop-up index for the record's model type. Never a negative index.
    int getIndexWithDpiNum(int dpiNum);
    int getDpiNumWithIndex(int index);

    QColor getCaptionWordColor() const;
    QColor getDigitalLaserColor() const;

    static QString createCUID(const QString &prefix);

    // Where records go when no sink was given (the request manager's statistics operation,
    // which sends nothing). Replaceable once, at start-up.
    static StatisticsSink &defaultStatisticsSink();

    // "#RRGGBBAA" text of a colour, and back; nothing for any other text.
    static QString colorToText(const QColor &color);
    static std::optional<QColor> colorFromText(const QString &text);

private:
    UserDefaults *store() const;
    void writeBool(const char *key, bool value);
    void recordSwitch(const QString &name, const QString &idOn, const QString &idOff, bool on);
    std::optional<QColor> readColor(const char *key) const;
    void writeColor(const char *key, const QColor &color);

    UserDefaults *m_defaults;
    StatisticsSink m_sink;
    bool m_bootUpSwitch = false;
    bool m_wordInputSwitch = false;
    bool m_sprtPuncSwitch = true;
    bool m_MagnifyingSwitch = false;
    QColor m_captionWordColor = Qt::red;
    QColor m_digitalLaserColor = Qt::red;
    double m_largeNum = 1.5;
    QString m_NoRemindVersion = QStringLiteral("");
    QString m_clientID;
    std::unique_ptr<XVMouseInfoItem> m_mouseInfoItem;
    std::optional<QStringList> m_dpiArray;
    QString m_logFilepath;
    QString m_netIPAddress;
    uint m_pasteboardCount = 0;
    QString m_pasteboardStr;
};
