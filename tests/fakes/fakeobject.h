#pragma once
#include <windows.h>
#include <ddraw.h>

#include <string>

#include "fakecall.h"
#include "fakeddraw.h"

// What every fake COM object shares: its id, its reference count and the way
// its methods are logged and answered. The object itself stays in FakeDDraw's
// registry after its last release, so that a call through a stale pointer is
// reported instead of crashing.
class FakeObject {
public:
    explicit FakeObject(const char* pszInterface);
    virtual ~FakeObject();
    FakeObject(const FakeObject&) = delete;
    FakeObject& operator=(const FakeObject&) = delete;

    int Id() const { return m_nId; }
    const char* Interface() const { return m_pszInterface; }
    ULONG Refs() const { return m_nRefs; }
    // "IDirectDrawSurface7#3"
    std::string Name() const;
    virtual IUnknown* Unknown() = 0;

    // References that fakes hold on each other (a surface on its clipper and
    // its DirectDraw object): counted, but not logged.
    void Hold();
    void Drop();

protected:
    // Frees what the object holds once the last reference is gone.
    virtual void OnFinalRelease() {}

    // IUnknown::AddRef and Release: logged, and checked against going below zero.
    ULONG LoggedAddRef();
    ULONG LoggedRelease();

    FakeCall NewCall(const char* pszMethod) const;

    // Logs the call and answers it: an error for a released object, an
    // injected failure, or else what the body returns.
    template <class Body>
    HRESULT Run(const FakeCall& call, Body body)
    {
        FakeDDraw& fake = FakeDDraw::Instance();
        if (m_nRefs == 0) {
            const size_t i = fake.Record(call);
            fake.SetResult(i, DDERR_INVALIDOBJECT);
            fake.Problem(fake.Calls()[i].ToString() + ": called after its last release");
            return DDERR_INVALIDOBJECT;
        }
        return fake.Run(call, body);
    }

    HRESULT Unsupported(const char* pszMethod);

private:
    friend class FakeDDraw;

    const char* m_pszInterface;
    int m_nId;
    ULONG m_nRefs;
};
