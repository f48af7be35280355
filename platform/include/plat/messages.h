#pragma once
// Message ids, notification codes, show commands, styles and flags of the
// window layer. The numbers are the Win32 ones because the game stores and
// compares them.

#include "plat/geometry.h"

#include <cstdint>

namespace plat {

class Window;

namespace msg {
inline constexpr std::uint32_t Null = 0x0000;
inline constexpr std::uint32_t Create = 0x0001;  // after the window exists; -1 refuses it
inline constexpr std::uint32_t Destroy = 0x0002; // the window is being destroyed
inline constexpr std::uint32_t Move = 0x0003;
inline constexpr std::uint32_t Size = 0x0005;
inline constexpr std::uint32_t Activate = 0x0006;  // first param: 0 inactive, 1 active
inline constexpr std::uint32_t SetFocus = 0x0007;  // first param: the window that lost the focus
inline constexpr std::uint32_t KillFocus = 0x0008; // first param: the window getting the focus
inline constexpr std::uint32_t SetText = 0x000C;   // second param: const char*
inline constexpr std::uint32_t GetText = 0x000D;   // first: buffer size, second: char*
inline constexpr std::uint32_t GetTextLength = 0x000E;
inline constexpr std::uint32_t Paint = 0x000F;
inline constexpr std::uint32_t Close = 0x0010;
inline constexpr std::uint32_t Quit = 0x0012; // first param: the exit code
inline constexpr std::uint32_t EraseBackground = 0x0014;
inline constexpr std::uint32_t ShowWindow = 0x0018;  // first: shown, second: show status
inline constexpr std::uint32_t ActivateApp = 0x001C; // first param: becoming active
inline constexpr std::uint32_t Notify = 0x004E;      // first: sender id, second: NotifyHeader*
inline constexpr std::uint32_t NcCreate = 0x0081;    // before Create; 0 refuses the window
inline constexpr std::uint32_t NcDestroy = 0x0082;
inline constexpr std::uint32_t GetDialogCode = 0x0087;
inline constexpr std::uint32_t KeyDown = 0x0100;
inline constexpr std::uint32_t KeyUp = 0x0101;
inline constexpr std::uint32_t Char = 0x0102; // first param: a Unicode code point
inline constexpr std::uint32_t SysKeyDown = 0x0104;
inline constexpr std::uint32_t SysKeyUp = 0x0105;
inline constexpr std::uint32_t SysChar = 0x0106;
inline constexpr std::uint32_t Command = 0x0111;
inline constexpr std::uint32_t SysCommand = 0x0112; // first param: a syscmd value
inline constexpr std::uint32_t CtlColorEdit = 0x0133;
inline constexpr std::uint32_t MouseMove = 0x0200; // first: mk flags, second: MakePointParam
inline constexpr std::uint32_t LButtonDown = 0x0201;
inline constexpr std::uint32_t LButtonUp = 0x0202;
inline constexpr std::uint32_t RButtonDown = 0x0204;
inline constexpr std::uint32_t RButtonUp = 0x0205;
inline constexpr std::uint32_t MButtonDown = 0x0207;
inline constexpr std::uint32_t MButtonUp = 0x0208;
inline constexpr std::uint32_t User = 0x0400; // first id free for a program's own messages
} // namespace msg

// Edit-control requests (the edit field is the game's; the ids are fixed).
namespace edit_msg {
inline constexpr std::uint32_t SetSelection = 0x00B1;
inline constexpr std::uint32_t ScrollCaret = 0x00B7;
} // namespace edit_msg

// Codes of the notify message.
namespace notify {
inline constexpr int Click = -2;
inline constexpr int SetFocus = -7;
inline constexpr int KillFocus = -8;
} // namespace notify

// The header the second parameter of a notify message points to.
struct NotifyHeader {
    Window* from = nullptr;
    std::uintptr_t idFrom = 0;
    int code = 0;
};

// Show commands.
namespace sw {
inline constexpr int Hide = 0;
inline constexpr int ShowNormal = 1;
inline constexpr int ShowMinimized = 2;
inline constexpr int Maximize = 3;
inline constexpr int ShowNoActivate = 4;
inline constexpr int Show = 5;
inline constexpr int Minimize = 6;
inline constexpr int ShowMinNoActive = 7;
inline constexpr int ShowNA = 8;
inline constexpr int Restore = 9;
} // namespace sw

// Second parameter of the show-window message when it is not a show command.
namespace show_status {
inline constexpr int Command = 0;       // ShowWindow was called
inline constexpr int ParentClosing = 1; // the owner was minimised
inline constexpr int ParentOpening = 3; // the owner was restored
} // namespace show_status

// Activation state in the first parameter of msg::Activate.
namespace wa {
inline constexpr int Inactive = 0;
inline constexpr int Active = 1;
inline constexpr int ClickActive = 2;
} // namespace wa

// System commands (first parameter of msg::SysCommand).
namespace syscmd {
inline constexpr WParam Close = 0xF060;
inline constexpr WParam Minimize = 0xF020;
inline constexpr WParam Restore = 0xF120;
} // namespace syscmd

// Mouse-key flags in the first parameter of mouse messages.
namespace mk {
inline constexpr WParam LButton = 0x0001;
inline constexpr WParam RButton = 0x0002;
inline constexpr WParam Shift = 0x0004;
inline constexpr WParam Control = 0x0008;
inline constexpr WParam MButton = 0x0010;
} // namespace mk

// Window styles.
namespace ws {
inline constexpr std::uint32_t Popup = 0x80000000u;
inline constexpr std::uint32_t Child = 0x40000000u;
inline constexpr std::uint32_t Minimize = 0x20000000u;
inline constexpr std::uint32_t Visible = 0x10000000u;
inline constexpr std::uint32_t Disabled = 0x08000000u;
inline constexpr std::uint32_t ClipChildren = 0x02000000u;
inline constexpr std::uint32_t Group = 0x00020000u;
inline constexpr std::uint32_t TabStop = 0x00010000u;
} // namespace ws

// Extended window styles.
namespace ws_ex {
inline constexpr std::uint32_t TopMost = 0x00000008u;
} // namespace ws_ex

// Edit-control styles.
namespace es {
inline constexpr std::uint32_t AutoHScroll = 0x0080u;
} // namespace es

// Class styles.
namespace cs {
inline constexpr std::uint32_t VRedraw = 0x0001u;
inline constexpr std::uint32_t HRedraw = 0x0002u;
inline constexpr std::uint32_t DoubleClicks = 0x0008u;
} // namespace cs

// Flags of Window::RedrawWindow.
namespace rdw {
inline constexpr std::uint32_t Invalidate = 0x0001u;
inline constexpr std::uint32_t Erase = 0x0004u;
inline constexpr std::uint32_t Validate = 0x0008u;
inline constexpr std::uint32_t NoErase = 0x0020u;
inline constexpr std::uint32_t NoChildren = 0x0040u;
inline constexpr std::uint32_t AllChildren = 0x0080u;
inline constexpr std::uint32_t UpdateNow = 0x0100u;
inline constexpr std::uint32_t EraseNow = 0x0200u;
} // namespace rdw

// Key-message second parameter: bit 29 Alt held, bit 30 key was already down
// (auto-repeat), bit 31 key being released; the low word is the repeat count.
namespace key_flags {
inline constexpr std::uint32_t AltDown = 1u << 29;
inline constexpr std::uint32_t WasDown = 1u << 30;
inline constexpr std::uint32_t Releasing = 1u << 31;
} // namespace key_flags

inline WParam WindowParam(const Window* w) {
    return reinterpret_cast<WParam>(w);
}
inline Window* WindowFromParam(WParam p) {
    return reinterpret_cast<Window*>(p);
}

} // namespace plat
