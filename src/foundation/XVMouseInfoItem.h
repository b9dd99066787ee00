#pragma once

#include <QString>

class UserDefaults;

// The connected mouse. Ids, type, family, DPI, light and battery persist in user defaults so the
// last device is known at the next launch; the rest lives only while the app runs.
class XVMouseInfoItem
{
public:
    explicit XVMouseInfoItem(UserDefaults *defaults = nullptr);

    quint16 vid() const;
    void setVid(quint16 vid);
    quint16 pid() const;
    void setPid(quint16 pid);
    // Model type; 2 when nothing is known.
    int type() const;
    void setType(int type);
    // Device family (the spelling is the stored key's).
    int devieType() const;
    void setDevieType(int devieType);
    int dpi() const;
    void setDpi(int dpi);
    int led() const;
    void setLed(int led);
    double power() const;
    void setPower(double power);

    // 0 not connected, 1 USB receiver only, 2 Bluetooth only, 3 both.
    int deviceConnectionMode() const { return m_deviceConnectionMode; }
    void setDeviceConnectionMode(int mode) { m_deviceConnectionMode = mode; }
    QString sn() const { return m_sn; }
    void setSn(const QString &sn) { m_sn = sn; }
    QString softwareVersion() const { return m_softwareVersion; }
    void setSoftwareVersion(const QString &v) { m_softwareVersion = v; }
    uint dualModeDeviceType() const { return m_dualModeDeviceType; }
    void setDualModeDeviceType(uint t) { m_dualModeDeviceType = t; }
    QString productURL() const { return m_productURL; }
    void setProductURL(const QString &url) { m_productURL = url; }
    bool mousePowerOFF() const { return m_mousePowerOFF; }
    void setMousePowerOFF(bool off) { m_mousePowerOFF = off; }

private:
    UserDefaults *store() const;
    void write(const char *key, const QVariant &value);

    UserDefaults *m_defaults;
    int m_type = 0;
    int m_devieType = 0;
    int m_dpi = 0;
    int m_deviceConnectionMode = 0;
    QString m_sn;
    QString m_softwareVersion;
    uint m_dualModeDeviceType = 0;
    QString m_productURL;
    bool m_mousePowerOFF = false;
};
