/*
 * Keeps the world behind the fake DirectDraw objects: it owns them, logs their calls, decides
 * which calls get an injected answer and holds the pixels of the monitors. A call enters through
 * Run, which records it, asks the failure rules for an answer, runs the body when none applies and
 * stores the result at the call's log index. Objects stay in the list after their last release, so
 * that the log can still name them and leaks can be counted. One instance serves the whole
 * process, so state carries over from test to test until Reset.
 */
#include "fakeddraw.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "fakedirectdrawobject.h"
#include "fakemethods.h"
#include "fakeobject.h"
#include "fakesurface.h"

FakeDDraw& FakeDDraw::Instance()
{
    static FakeDDraw fake;
    return fake;
}

FakeDDraw::FakeDDraw()
    : m_nInjected(0), m_DisplayFormat(FakePixelFormat::Rgb32()),
      m_dwDisplayWidth(0), m_dwDisplayHeight(0), m_rcVirtualScreen{0, 0, 0, 0}, m_bSpanning(false),
      m_hSurfaceFont(nullptr), m_bWrongMode(false)
{
    // Reads the desktop's size, which the initialisers leave at zero.
    Reset();
}

FakeDDraw::~FakeDDraw() = default;

void FakeDDraw::Reset()
{
    // Deletes the fakes whatever references they still have, so Problems() has to be read before
    // this, and interface pointers kept from earlier dangle afterwards. Ids start at 1 again.
    m_Objects.clear();
    m_Calls.clear();
    m_Failures.clear();
    m_Problems.clear();
    m_nInjected = 0;
    m_DisplayFormat = FakePixelFormat::Rgb32();
    m_dwDisplayWidth = static_cast<DWORD>(GetSystemMetrics(SM_CXSCREEN));
    m_dwDisplayHeight = static_cast<DWORD>(GetSystemMetrics(SM_CYSCREEN));
    m_pDisplay.reset();
    SetRectEmpty(&m_rcVirtualScreen);
    m_pOtherMonitors.reset();
    m_bSpanning = false;
    m_hSurfaceFont = nullptr;
    m_bWrongMode = false;
}

void FakeDDraw::SetDisplayFormat(const FakePixelFormat& format)
{
    m_DisplayFormat = format;
    // The next DisplayBitmap() makes one in the new format; whoever still shares the old bitmap
    // keeps drawing into that.
    m_pDisplay.reset();
    m_pOtherMonitors.reset();
}

void FakeDDraw::SetDisplaySize(DWORD dwWidth, DWORD dwHeight)
{
    m_dwDisplayWidth = dwWidth;
    m_dwDisplayHeight = dwHeight;
    m_pDisplay.reset();
    // Without a rectangle of its own the virtual screen follows the display's size, so this bitmap
    // may no longer fit.
    m_pOtherMonitors.reset();
}

void FakeDDraw::SetVirtualScreen(const RECT& rc)
{
    m_rcVirtualScreen = rc;
    m_pOtherMonitors.reset();
}

RECT FakeDDraw::VirtualScreen() const
{
    // A rectangle without width or height counts as not set.
    if (!IsRectEmpty(&m_rcVirtualScreen))
        return m_rcVirtualScreen;
    RECT rc = {0, 0, static_cast<LONG>(m_dwDisplayWidth), static_cast<LONG>(m_dwDisplayHeight)};
    return rc;
}

DWORD FakeDDraw::ScreenPixel(LONG x, LONG y) const
{
    // The signs are checked before the casts, which would turn a negative coordinate into a huge
    // one.
    if (x >= 0 && y >= 0 && m_pDisplay && DWORD(x) < m_pDisplay->Width() && DWORD(y) < m_pDisplay->Height())
        return m_pDisplay->Pixel(x, y);
    const RECT rc = VirtualScreen();
    // Nothing has been written outside the display yet: 0 on a monitor, kNoPixel beyond them.
    if (!m_pOtherMonitors)
        return PtInRect(&rc, POINT{x, y}) ? 0 : FakeBitmap::kNoPixel;
    // With rc.left at -1024, x = -1000 reads column 24; x = -1025 wraps to 0xFFFFFFFF, which lies
    // outside the bitmap and gives kNoPixel.
    return m_pOtherMonitors->Pixel(DWORD(x - rc.left), DWORD(y - rc.top));
}

void FakeDDraw::SetScreenPixel(LONG x, LONG y, DWORD dwValue)
{
    // Makes the display if there is none yet, where ScreenPixel just looks.
    const std::shared_ptr<FakeBitmap> pDisplay = DisplayBitmap();
    if (x >= 0 && y >= 0 && DWORD(x) < pDisplay->Width() && DWORD(y) < pDisplay->Height()) {
        pDisplay->SetPixel(x, y, dwValue);
        return;
    }
    const RECT rc = VirtualScreen();
    if (!m_pOtherMonitors) {
        m_pOtherMonitors = std::make_unique<FakeBitmap>(DWORD(rc.right - rc.left), DWORD(rc.bottom - rc.top),
                                                        m_DisplayFormat);
        // Points not yet written must read 0, as ScreenPixel answers before this bitmap exists.
        m_pOtherMonitors->Scribble(0);
    }
    m_pOtherMonitors->SetPixel(DWORD(x - rc.left), DWORD(y - rc.top), dwValue);
}

void FakeDDraw::LoseSurface(IDirectDrawSurface7* pSurface)
{
    if (FakeSurface* p = Surface(pSurface))
        p->SetLost(true);
}

void FakeDDraw::LoseAllSurfaces()
{
    for (FakeSurface* p : LiveSurfacesOf(nullptr))
        p->SetLost(true);
}

FakeDDraw::Rule& FakeDDraw::Fail(const std::string& method, HRESULT hr, int nth, int count)
{
    if (!FakeMethodCanFail(method)) {
        // Marks the test as failed but does not leave: the rule is still added, since the caller
        // gets a reference to it.
        ADD_FAILURE() << "Fail(\"" << method << "\"): the fake has no such method that can fail; names are "
                      << "\"Interface::Method\" (\"IDirectDrawSurface7::Blt\") or \"DirectDrawCreateEx\", "
                      << "and AddRef and Release cannot fail";
    }
    m_Failures.push_back(Rule(method, 0, nth, count, hr));
    return m_Failures.back();
}

FakeDDraw::Rule& FakeDDraw::FailCallAt(size_t index, HRESULT hr)
{
    // The empty method name marks an index rule, for which nth and count play no part. ClearLog()
    // makes the log indices start at 0 again.
    m_Failures.push_back(Rule(std::string(), index, 1, 1, hr));
    return m_Failures.back();
}

std::string FakeDDraw::Rule::Describe() const
{
    char hr[16];
    std::snprintf(hr, sizeof hr, "0x%08lx", static_cast<unsigned long>(m_hr));
    if (m_method.empty())
        return "FailCallAt(" + std::to_string(m_index) + ", " + hr + ")";
    return "Fail(\"" + m_method + "\", " + hr + ", " + std::to_string(m_nth) + ", " + std::to_string(m_count)
         + ") after " + std::to_string(m_nSeen) + " call(s) of the method";
}

bool FakeDDraw::Injected(size_t index, HRESULT* pHr)
{
    FakeCall& call = m_Calls[index];
    if (!call.canFail)
        return false;
    // Every rule for the method counts the call, even when an earlier one answers it.
    Rule* pHit = nullptr;
    for (Rule& f : m_Failures) {
        bool bHit;
        if (f.m_method.empty()) {
            bHit = f.m_index == index;
        } else if (f.m_method == call.method) {
            ++f.m_nSeen;
            // With nth 2 and count 3 the calls seen as 2, 3 and 4 are hit; the fifth is not, as 5
            // < 2 + 3 fails.
            bHit = f.m_nSeen >= f.m_nth && (f.m_count == kForever || f.m_nSeen < f.m_nth + f.m_count);
        } else {
            bHit = false;
        }
        // The rule made first wins. One that also hit but lost is not credited with an answer, so
        // its MustFire() can still be reported.
        if (bHit && !pHit)
            pHit = &f;
    }
    if (!pHit)
        return false;
    call.injected = true;
    ++m_nInjected;
    ++pHit->m_nAnswered;
    *pHr = pHit->m_hr;
    return true;
}

std::vector<std::string> FakeDDraw::Methods() const
{
    std::vector<std::string> names;
    for (const FakeCall& call : m_Calls)
        names.push_back(call.method);
    return names;
}

std::vector<std::string> FakeDDraw::CallNames(size_t from) const
{
    std::vector<std::string> names;
    for (size_t i = from; i < m_Calls.size(); ++i) {
        const FakeCall& call = m_Calls[i];
        // Notes and DirectDrawCreateEx carry id 0, which gives null here and leaves their text as
        // it is.
        const FakeObject* p = Object(call.object);
        const size_t colons = call.method.find("::");
        names.push_back(p && colons != std::string::npos
                            ? p->Name() + call.method.substr(colons) : call.method);
    }
    return names;
}

std::string FakeDDraw::CallName(const IUnknown* pObject, const std::string& method) const
{
    const FakeObject* p = Find(pObject);
    return (p ? p->Name() : std::string("?")) + "::" + method;
}

size_t FakeDDraw::Count(const std::string& method) const
{
    size_t n = 0;
    for (const FakeCall& call : m_Calls)
        n += call.method == method;
    return n;
}

const FakeCall* FakeDDraw::Last(const std::string& method) const
{
    for (auto it = m_Calls.rbegin(); it != m_Calls.rend(); ++it)
        if (it->method == method)
            return &*it;
    return nullptr;
}

void FakeDDraw::Note(const std::string& text)
{
    FakeCall call;
    call.method = text;
    call.canFail = false;
    Record(call);
}

std::string FakeDDraw::LogText() const
{
    std::string text;
    for (size_t i = 0; i < m_Calls.size(); ++i)
        text += std::to_string(i) + ": " + m_Calls[i].ToString() + "\n";
    return text;
}

size_t FakeDDraw::Record(const FakeCall& call)
{
    // Keeps the names that Fail accepts true to the methods the fakes log.
    if (call.canFail && !FakeMethodCanFail(call.method))
        Problem(call.method + " is logged as a method that can fail, but Fail does not know it");
    m_Calls.push_back(call);
    // Run keeps this index rather than a reference, because a body that logs further calls may
    // move the vector's elements.
    return m_Calls.size() - 1;
}

int FakeDDraw::IdOf(const IUnknown* pObject) const
{
    const FakeObject* p = Find(pObject);
    return p ? p->Id() : 0;
}

FakeObject* FakeDDraw::Object(int nId) const
{
    // Ids count from 1, so id 1 is element 0.
    return nId >= 1 && static_cast<size_t>(nId) <= m_Objects.size() ? m_Objects[nId - 1].get() : nullptr;
}

FakeObject* FakeDDraw::Find(const IUnknown* pObject) const
{
    if (!pObject)
        return nullptr;
    // Compares addresses with the interface pointer each fake gives for itself, since its
    // FakeObject part may lie at another address. Objects already released to zero are found too.
    for (const auto& p : m_Objects)
        if (p->Unknown() == pObject)
            return p.get();
    return nullptr;
}

FakeSurface* FakeDDraw::Surface(const IUnknown* pObject) const
{
    return dynamic_cast<FakeSurface*>(Find(pObject));
}

FakeDirectDrawObject* FakeDDraw::DirectDraw(const IUnknown* pObject) const
{
    return dynamic_cast<FakeDirectDrawObject*>(Find(pObject));
}

int FakeDDraw::LiveCount() const
{
    int n = 0;
    for (const auto& p : m_Objects)
        n += p->Refs() > 0;
    return n;
}

std::string FakeDDraw::Problems() const
{
    std::string text;
    for (const std::string& problem : m_Problems)
        text += problem + "\n";
    for (const auto& p : m_Objects)
        if (p->Refs() > 0)
            text += p->Name() + " still has " + std::to_string(p->Refs()) + " reference(s)\n";
    // A rule that must fire is reported only when it answered nothing; one hit out of several is
    // enough.
    for (const Rule& rule : m_Failures)
        if (rule.m_bMustFire && rule.m_nAnswered == 0)
            text += rule.Describe() + " must fire but answered no call\n";
    return text;
}

void FakeDDraw::AdoptObject(FakeObject* pObject)
{
    m_Objects.emplace_back(pObject);
    // The id is the position after insertion. As elements are not removed singly, it stays valid
    // and unique until Reset.
    pObject->m_nId = static_cast<int>(m_Objects.size());
}

std::vector<FakeSurface*> FakeDDraw::LiveSurfacesOf(const FakeDirectDrawObject* pOwner) const
{
    std::vector<FakeSurface*> surfaces;
    for (const auto& p : m_Objects) {
        FakeSurface* pSurface = dynamic_cast<FakeSurface*>(p.get());
        // A null owner stands for every owner; surfaces without references are left out.
        if (pSurface && pSurface->Refs() > 0 && (!pOwner || pSurface->Owner() == pOwner))
            surfaces.push_back(pSurface);
    }
    return surfaces;
}

std::shared_ptr<FakeBitmap> FakeDDraw::DisplayBitmap()
{
    if (!m_pDisplay)
        m_pDisplay = std::make_shared<FakeBitmap>(m_dwDisplayWidth, m_dwDisplayHeight, m_DisplayFormat);
    return m_pDisplay;
}
