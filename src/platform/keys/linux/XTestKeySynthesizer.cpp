#include "platform/keys/linux/XTestKeySynthesizer.h"

#include "platform/linux/LinuxPlatform.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHash>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

Display *asDisplay(void *display)
{
    return static_cast<Display *>(display);
}

const QHash<quint16, unsigned long> &macKeyTable()
{
    static const QHash<quint16, unsigned long> table = {
        {0, XK_a},         {1, XK_s},          {2, XK_d},
        {3, XK_f},         {4, XK_h},          {5, XK_g},
        {6, XK_z},         {7, XK_x},          {8, XK_c},
        {9, XK_v},         {11, XK_b},         {12, XK_q},
        {13, XK_w},        {14, XK_e},         {15, XK_r},
        {16, XK_y},        {17, XK_t},         {18, XK_1},
        {19, XK_2},        {20, XK_3},         {21, XK_4},
        {22, XK_6},        {23, XK_5},         {24, XK_equal},
        {25, XK_9},        {26, XK_7},         {27, XK_minus},
        {28, XK_8},        {29, XK_0},         {30, XK_bracketright},
        {31, XK_o},        {32, XK_u},         {33, XK_bracketleft},
        {34, XK_i},        {35, XK_p},         {36, XK_Return},
        {37, XK_l},        {38, XK_j},         {39, XK_apostrophe},
        {40, XK_k},        {41, XK_semicolon}, {42, XK_backslash},
        {43, XK_comma},    {44, XK_slash},     {45, XK_n},
        {46, XK_m},        {47, XK_period},    {48, XK_Tab},
        {49, XK_space},    {50, XK_grave},     {51, XK_BackSpace},
        {53, XK_Escape},   {76, XK_KP_Enter},  {96, XK_F5},
        {97, XK_F6},       {98, XK_F7},        {99, XK_F3},
        {100, XK_F8},      {101, XK_F9},       {103, XK_F11},
        {109, XK_F10},     {111, XK_F12},      {115, XK_Home},
        {116, XK_Page_Up}, {117, XK_Delete},   {118, XK_F4},
        {119, XK_End},     {120, XK_F2},       {121, XK_Page_Down},
        {122, XK_F1},      {123, XK_Left},     {124, XK_Right},
        {125, XK_Down},    {126, XK_Up},
    };
    return table;
}

} // namespace

XTestKeySynthesizer::XTestKeySynthesizer() = default;

XTestKeySynthesizer::~XTestKeySynthesizer()
{
    if (m_display)
        XCloseDisplay(asDisplay(m_display));
}

unsigned long XTestKeySynthesizer::keysymForMacKeyCode(quint16 macKeyCode)
{
    return macKeyTable().value(macKeyCode, 0);
}

QList<unsigned long> XTestKeySynthesizer::modifierKeysymsForFlags(quint64 modifierFlags)
{
    QList<unsigned long> keys;
    if (modifierFlags & kControlFlag)
        keys << XK_Control_L;
    if (modifierFlags & kOptionFlag)
        keys << XK_Alt_L;
    if (modifierFlags & kShiftFlag)
        keys << XK_Shift_L;
    if (modifierFlags & kCommandFlag)
        keys << XK_Super_L;
    return keys;
}

bool XTestKeySynthesizer::open()
{
    if (m_tried)
        return m_available;
    m_tried = true;
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        qWarning().noquote() << "Synthesised keys need an X11 session; this is Wayland";
        return false;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        qWarning().noquote() << "Synthesised keys need an X11 display; none could be opened";
        return false;
    }
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
        qWarning().noquote() << "Synthesised keys need the XTest extension, which is missing";
        XCloseDisplay(display);
        return false;
    }
    m_display = display;
    m_available = true;
    return true;
}

bool XTestKeySynthesizer::isAvailable()
{
    return open();
}

bool XTestKeySynthesizer::postKeyPress(quint16 macKeyCode, quint64 modifierFlags)
{
    if (!open())
        return false;
    Display *display = asDisplay(m_display);
    const KeyCode key = XKeysymToKeycode(display, keysymForMacKeyCode(macKeyCode));
    if (keysymForMacKeyCode(macKeyCode) == 0 || key == 0) {
        qWarning().noquote() << "No key for key code" << macKeyCode;
        return false;
    }
    QList<KeyCode> modifiers;
    for (unsigned long sym : modifierKeysymsForFlags(modifierFlags)) {
        if (const KeyCode code = XKeysymToKeycode(display, sym))
            modifiers << code;
    }
    for (KeyCode m : modifiers)
        XTestFakeKeyEvent(display, m, True, CurrentTime);
    XTestFakeKeyEvent(display, key, True, CurrentTime);
    XTestFakeKeyEvent(display, key, False, CurrentTime);
    for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
        XTestFakeKeyEvent(display, *it, False, CurrentTime);
    XFlush(display);
    return true;
}

std::unique_ptr<KeySynthesizer> createLinuxKeySynthesizer()
{
    return std::make_unique<XTestKeySynthesizer>();
}
