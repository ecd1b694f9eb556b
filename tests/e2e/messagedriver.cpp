#include "messagedriver.h"

#include <cstring>

namespace {

// How long a sent message may take before the driver goes on.
const DWORD kSendLimitMs = 200;
// The record a pointer points to, large enough for any the system copies.
const size_t kRecordBytes = 64 * 1024;

} // namespace

MessageDriver::MessageDriver()
    : m_hProbe(::CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr)),
      m_record(kRecordBytes)
{
}

MessageDriver::~MessageDriver()
{
    if (m_hProbe)
        ::DestroyWindow(m_hProbe);
}

MessageDriver::Result MessageDriver::Deliver(HWND hTarget, const OddMessages::Message& message)
{
    if (message.bPost)
        return ::PostMessageW(hTarget, message.id, message.wParam, message.lParam) ? Result::kDelivered
                                                                                   : Result::kRefused;
    WPARAM wParam = message.wParam;
    LPARAM lParam = message.lParam;
    if (IsCarriedByPointer(message.id, message.wParam)) {
        std::memset(m_record.data(), 0, m_record.size());
        // A count in wParam (of characters, of items) stays within the record.
        wParam &= 0x3F;
        lParam = reinterpret_cast<LPARAM>(m_record.data());
        if (message.id == WM_NCCALCSIZE && wParam) {
            // The record holds a pointer to the window's place: give it one.
            auto* pParams = reinterpret_cast<NCCALCSIZE_PARAMS*>(m_record.data());
            pParams->lppos = reinterpret_cast<WINDOWPOS*>(pParams + 1);
        }
    }
    DWORD_PTR result = 0;
    if (::SendMessageTimeoutW(hTarget, message.id, wParam, lParam, SMTO_NORMAL, kSendLimitMs, &result))
        return Result::kDelivered;
    return ::GetLastError() == ERROR_TIMEOUT ? Result::kNotAnsweredYet : Result::kRefused;
}

bool MessageDriver::Answers(HWND hTarget, DWORD dwLimitMs)
{
    DWORD_PTR result = 0;
    return ::SendMessageTimeoutW(hTarget, WM_NULL, 0, 0, SMTO_NORMAL, dwLimitMs, &result) != 0;
}

bool MessageDriver::IsCarriedByPointer(UINT id, WPARAM wParam)
{
    if (::PostMessageW(m_hProbe, id, wParam, 0)) {
        MSG msg;
        while (::PeekMessageW(&msg, m_hProbe, 0, 0, PM_REMOVE)) {
        }
        return false;
    }
    return ::GetLastError() == ERROR_MESSAGE_SYNC_ONLY;
}
