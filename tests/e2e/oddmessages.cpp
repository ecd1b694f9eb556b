/*
 * Turns one seeded generator into a repeatable run of window messages, for tests that throw them
 * at a window. Next draws an id, two parameters and a send-or-post bit, then asks WhyLeftOut,
 * whose null answer lets the message through. Rejected candidates are counted and replaced by a
 * fresh draw.
 */
#include "oddmessages.h"

OddMessages::OddMessages(uint32_t seed) : m_random(seed), m_nLeftOut(0)
{
}

OddMessages::Message OddMessages::Next()
{
    for (;;) {
        Message message;
        // The modulus is one past the top id, so 0x400 itself can come up: a draw of 0x402 gives
        // id 1.
        message.id = static_cast<UINT>(m_random() % 0x401);
        message.wParam = Parameter();
        message.lParam = static_cast<LPARAM>(Parameter());
        message.bPost = (m_random() & 1) != 0;
        if (!WhyLeftOut(message))
            return message;
        ++m_nLeftOut;
    }
}

uint32_t OddMessages::Parameter()
{
    // Zero costs one draw and the other kinds two, so adding or reordering draws changes all that
    // follows for a seed.
    switch (m_random() % 4) {
    case 0:
        return 0;
    case 1:
        return m_random() % 17;  // ids, flags, counts, a pointer into the first page
    case 2:
        return m_random() & 0xFFFF;
    default:
        return m_random();
    }
}

namespace {

// The message with which Wine's default handling opens the system menu at a
// point (undocumented).
const UINT kPopUpSystemMenu = 0x0313;

const char* const kMenuLoop =
    "opens a menu, whose loop takes the stream's keys and clicks as a user's choice (its Close "
    "ends any dialog) and under Wine may never end, over a plain dialog as over any";

} // namespace

// Judges by id and wParam alone; lParam and bPost play no part.
const char* OddMessages::WhyLeftOut(const Message& message)
{
    switch (message.id) {
    case WM_CONTEXTMENU:
    case kPopUpSystemMenu:
    case WM_RBUTTONUP:
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return kMenuLoop;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (message.wParam == HTSYSMENU || message.wParam == HTMENU)
            return kMenuLoop;
        return nullptr;
    case WM_KEYUP:
        if (message.wParam == VK_F10 || message.wParam == VK_MENU)
            return kMenuLoop;
        return nullptr;
    case WM_CLOSE:
        return "the close command: ends any dialog";
    case WM_QUIT:
        return "ends the thread's message loop, and so any program";
    case WM_COMMAND:
        // The high word holds the notification code, so 0x00010002 still counts as IDCANCEL.
        if (LOWORD(message.wParam) == IDOK || LOWORD(message.wParam) == IDCANCEL)
            return "OK and Cancel: end any dialog";
        return nullptr;
    case WM_SYSCOMMAND:
        // The system uses the low four bits itself: 0xF063 masks to 0xF060, SC_CLOSE.
        if ((message.wParam & 0xFFF0) == SC_CLOSE)
            return "the system menu's Close: ends any dialog";
        if ((message.wParam & 0xFFF0) == SC_KEYMENU || (message.wParam & 0xFFF0) == SC_MOUSEMENU)
            return kMenuLoop;
        return nullptr;
    case WM_KEYDOWN:
    case WM_IME_KEYDOWN:  // the default handling posts it as WM_KEYDOWN
        if (message.wParam == VK_RETURN || message.wParam == VK_EXECUTE || message.wParam == VK_ESCAPE)
            return "Enter and Escape: end any dialog";
        if (message.wParam == VK_F10 || message.wParam == VK_MENU)
            return kMenuLoop;
        return nullptr;
    default:
        return nullptr;
    }
}
