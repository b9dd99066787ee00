#pragma once

// Key-event codes the mouse reports and model numbers of the device record, by name. The USB link
// delivers byte 5 of the device report as a number (0x21 gives 33); the Bluetooth LE parser
// delivers the same byte's two hex digits read as a decimal number (0x21 gives 21).
namespace XVKeyEventCode {

namespace Usb {
inline constexpr int ProductPage = 2;
inline constexpr int SilentSessionDown = 24; // a session without prompt and without result action
inline constexpr int SwitchToTyping = 30;
inline constexpr int SwitchToTranslation = 31;
inline constexpr int SilentSessionUp = 32;
inline constexpr int TypingDown = 33;
inline constexpr int TypingUp = 34;
inline constexpr int CommandDown = 35;
inline constexpr int CommandUp = 36;
inline constexpr int TranslationDown = 37;
inline constexpr int TranslationUp = 38;
inline constexpr int MKeyDown = 39;
inline constexpr int MKeyUp = 40;
inline constexpr int ZoomOn = 41;
inline constexpr int ZoomOff = 48;
inline constexpr int SecondTypingDown = 49;
inline constexpr int SecondTypingUp = 50;
inline constexpr int Search = 65;
inline constexpr int TypingPrompt = 81; // a prompt type that shows the typing image
} // namespace Usb

namespace Ble {
inline constexpr int TypingDown = 21;
inline constexpr int TypingUp = 22;
inline constexpr int CommandDown = 23;
inline constexpr int CommandUp = 24;
inline constexpr int TranslationDown = 25;
inline constexpr int TranslationUp = 26;
inline constexpr int MKeyDown = 27;
inline constexpr int MKeyUp = 28;
inline constexpr int SecondTypingDown = 31;
inline constexpr int SecondTypingUp = 32;
inline constexpr int Search = 41;
inline constexpr int TypingPrompt = 51; // an event that shows the typing image
} // namespace Ble

} // namespace XVKeyEventCode

namespace XVModel {
// The device record's `type` whose translation key opens the AI page and pastes the recognised
// text followed by Enter.
inline constexpr int AiTranslationType = 18;

// Receiver families (`devieType`) whose M key is a function key rather than the laser pointer.
constexpr bool mKeyIsFunctionKey(int devieType)
{
    return devieType == 1 || devieType == 3 || devieType == 4 || devieType == 6;
}
} // namespace XVModel
