#pragma once
#include <windows.h>

// Points the executable's import of one platform function at a replacement
// while the object lives. The program calls every platform function through
// the executable's import table, so a test sees its calls (where an icon is
// drawn) or steers them (what the millisecond counter says) without any
// change to the program.
class CImportPatch {
public:
    CImportPatch(const char* pszDll, const char* pszFunction, const void* pReplacement);
    ~CImportPatch();
    CImportPatch(const CImportPatch&) = delete;
    CImportPatch& operator=(const CImportPatch&) = delete;

    bool IsApplied() const { return m_ppSlot != nullptr; }
    // The platform's function, for the replacement to call on.
    const void* Original() const { return m_pOriginal; }

private:
    static void Write(void** ppSlot, const void* pValue);

    void** m_ppSlot;
    const void* m_pOriginal;
};
