/*
 * Finds a function's slot in the running executable's import address table and swaps the pointer
 * there, so that calls through the slot reach the replacement until the destructor writes the old
 * pointer back. Calls from other modules go through their own tables and are not affected. When no
 * slot is found, constructor and destructor write nothing.
 */
#include "importpatch.h"

#include <cstring>

namespace {

// The import table slot of the function, found by its name, or null.
void** FindSlot(const char* pszDll, const char* pszFunction)
{
    BYTE* pBase = reinterpret_cast<BYTE*>(::GetModuleHandleW(nullptr));
    const IMAGE_NT_HEADERS* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(
        pBase + reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (const IMAGE_IMPORT_DESCRIPTOR* pImport =
             reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(pBase + dir.VirtualAddress);
         pImport->Name; ++pImport) {
        if (_stricmp(reinterpret_cast<const char*>(pBase + pImport->Name), pszDll) != 0)
            continue;
        // The lookup table keeps the names; the address table beside it is what calls go through.
        const IMAGE_THUNK_DATA* pName = reinterpret_cast<const IMAGE_THUNK_DATA*>(pBase + pImport->OriginalFirstThunk);
        IMAGE_THUNK_DATA* pAddress = reinterpret_cast<IMAGE_THUNK_DATA*>(pBase + pImport->FirstThunk);
        // Both tables have the same order, so the two pointers must advance together; a zero entry
        // ends the walk.
        for (; pName->u1.AddressOfData; ++pName, ++pAddress) {
            // An import by ordinal holds a number where the others hold the address of a name, so
            // it must not be followed.
            if (IMAGE_SNAP_BY_ORDINAL(pName->u1.Ordinal))
                continue;
            const IMAGE_IMPORT_BY_NAME* pByName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME*>(pBase + pName->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(pByName->Name), pszFunction) == 0)
                return reinterpret_cast<void**>(&pAddress->u1.Function);
        }
    }
    return nullptr;
}

} // namespace

CImportPatch::CImportPatch(const char* pszDll, const char* pszFunction, const void* pReplacement)
    : m_ppSlot(FindSlot(pszDll, pszFunction)), m_pOriginal(nullptr)
{
    if (!m_ppSlot)
        return;
    m_pOriginal = *m_ppSlot;
    Write(m_ppSlot, pReplacement);
}

CImportPatch::~CImportPatch()
{
    if (m_ppSlot)
        Write(m_ppSlot, m_pOriginal);
}

void CImportPatch::Write(void** ppSlot, const void* pValue)
{
    // The page may be read-only once the executable is loaded; it is made writable just for this
    // write.
    DWORD dwOld = 0;
    ::VirtualProtect(ppSlot, sizeof(*ppSlot), PAGE_READWRITE, &dwOld);
    *ppSlot = const_cast<void*>(pValue);
    ::VirtualProtect(ppSlot, sizeof(*ppSlot), dwOld, &dwOld);
}
