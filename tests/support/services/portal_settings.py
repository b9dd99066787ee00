'''The desktop portal's settings, as far as the colour scheme goes (dbusmock template)

Serves org.freedesktop.portal.Settings on /org/freedesktop/portal/desktop under the name
org.freedesktop.portal.Desktop, with the one setting "org.freedesktop.appearance" "color-scheme"
(0 no preference, 1 prefer dark, 2 prefer light). Parameter "color-scheme" gives the first value;
-1 makes it a portal without that setting (Read answers "not found"), as older portals are.

org.freedesktop.portal.Mock.SetColorScheme(u) changes it and sends SettingChanged, as the portal
does when the user switches; EmitOtherSetting() sends a change of an unrelated setting.
'''

import dbus

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.Settings'
MOCK_IFACE = 'org.freedesktop.portal.Mock'
SYSTEM_BUS = False

NAMESPACE = 'org.freedesktop.appearance'
KEY = 'color-scheme'


def load(mock, parameters):
    mock.color_scheme = int(parameters.get('color-scheme', 0))


@dbus.service.method(MAIN_IFACE, in_signature='ss', out_signature='v')
def Read(self, namespace, key):
    if namespace != NAMESPACE or key != KEY or self.color_scheme < 0:
        raise dbus.exceptions.DBusException('Requested setting not found',
                                            name='org.freedesktop.portal.Error.NotFound')
    # The portal answers with the value wrapped in one more variant.
    return dbus.UInt32(self.color_scheme, variant_level=2)


@dbus.service.method(MAIN_IFACE, in_signature='as', out_signature='a{sa{sv}}')
def ReadAll(self, namespaces):
    if (namespaces and NAMESPACE not in namespaces) or self.color_scheme < 0:
        return dbus.Dictionary({}, signature='sa{sv}')
    return dbus.Dictionary({NAMESPACE: dbus.Dictionary({KEY: dbus.UInt32(self.color_scheme)},
                                                       signature='sv')},
                           signature='sa{sv}')


@dbus.service.method(MOCK_IFACE, in_signature='u', out_signature='')
def SetColorScheme(self, value):
    self.color_scheme = int(value)
    self.EmitSignal(MAIN_IFACE, 'SettingChanged', 'ssv',
                    [NAMESPACE, KEY, dbus.UInt32(value, variant_level=1)])


@dbus.service.method(MOCK_IFACE, in_signature='', out_signature='')
def EmitOtherSetting(self):
    self.EmitSignal(MAIN_IFACE, 'SettingChanged', 'ssv',
                    ['org.gnome.desktop.interface', 'color-scheme',
                     dbus.String('prefer-dark', variant_level=1)])
