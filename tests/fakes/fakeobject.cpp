/*
 * Keeps the reference count of a fake object and builds its log entries; a logged AddRef or
 * Release on a count of 0 becomes a problem text for the test.
 */
#include "fakeobject.h"

// The count starts at 1, so a creating method hands out the new object without calling Hold.
FakeObject::FakeObject(const char* pszInterface)
    : m_pszInterface(pszInterface), m_nId(0), m_nRefs(1)
{
}

FakeObject::~FakeObject() = default;

std::string FakeObject::Name() const
{
    return std::string(m_pszInterface) + "#" + std::to_string(m_nId);
}

void FakeObject::Hold()
{
    ++m_nRefs;
}

void FakeObject::Drop()
{
    if (--m_nRefs == 0)
        OnFinalRelease();
}

ULONG FakeObject::LoggedAddRef()
{
    FakeDDraw& fake = FakeDDraw::Instance();
    FakeCall call = NewCall("AddRef");
    call.canFail = false;
    const size_t i = fake.Record(call);
    if (m_nRefs == 0) {
        fake.Problem(Name() + "::AddRef after its last release");
        return 0;
    }
    fake.SetResult(i, static_cast<HRESULT>(++m_nRefs));
    return m_nRefs;
}

ULONG FakeObject::LoggedRelease()
{
    FakeDDraw& fake = FakeDDraw::Instance();
    FakeCall call = NewCall("Release");
    call.canFail = false;
    const size_t i = fake.Record(call);
    if (m_nRefs == 0) {
        fake.Problem(Name() + " released once more than it was referenced");
        return 0;
    }
    // The object must survive OnFinalRelease, since m_nRefs is read afterwards. The result is
    // stored by index, which stays right even if further calls are logged meanwhile.
    if (--m_nRefs == 0)
        OnFinalRelease();
    fake.SetResult(i, static_cast<HRESULT>(m_nRefs));
    return m_nRefs;
}

FakeCall FakeObject::NewCall(const char* pszMethod) const
{
    FakeCall call;
    call.method = std::string(m_pszInterface) + "::" + pszMethod;
    call.object = m_nId;
    return call;
}

HRESULT FakeObject::Unsupported(const char* pszMethod)
{
    return Run(NewCall(pszMethod), [] { return DDERR_UNSUPPORTED; });
}
