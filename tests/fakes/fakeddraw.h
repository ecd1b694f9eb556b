#pragma once
#include <windows.h>
#include <ddraw.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "fakebitmap.h"
#include "fakecall.h"
#include "fakepixelformat.h"

class FakeObject;
class FakeDirectDrawObject;
class FakeSurface;

// The fake DirectDraw 7 world of one test: the objects made through the fake's
// DirectDrawCreateEx, their call log, the failures to inject and the display
// that presents land on. See README.md for the behaviour of the objects.
class FakeDDraw {
public:
    static FakeDDraw& Instance();

    // Forgets every object, the log, the failures and the settings.
    void Reset();

    // --- Settings --------------------------------------------------------
    // The display's format, taken by every surface made without one (default 32-bit).
    void SetDisplayFormat(const FakePixelFormat& format);
    const FakePixelFormat& DisplayFormat() const { return m_DisplayFormat; }
    // The display's size (default: the desktop's).
    void SetDisplaySize(DWORD dwWidth, DWORD dwHeight);
    // The bounding rectangle of all monitors, in screen coordinates; it holds
    // the display at (0, 0). Default: the display alone, one monitor.
    void SetVirtualScreen(const RECT& rc);
    RECT VirtualScreen() const;
    // A primary surface takes any blit destination inside the virtual screen,
    // as the null device of a multi-monitor system does. Off (the default), it
    // refuses one past its own bounds with DDERR_INVALIDRECT, as Wine does.
    void SetSpanningNullDevice(bool bSpanning) { m_bSpanning = bSpanning; }
    // GetDC hands out device contexts with this font selected (null: GDI's
    // default), as a platform whose surface DCs print in another font than
    // the screen's. The test keeps the font alive.
    void SetSurfaceFont(HFONT hFont) { m_hSurfaceFont = hFont; }
    HFONT SurfaceFont() const { return m_hSurfaceFont; }
    // TestCooperativeLevel, Restore and RestoreAllSurfaces answer DDERR_WRONGMODE.
    void SetWrongMode(bool bWrongMode) { m_bWrongMode = bWrongMode; }
    // Lock, Blt, BltFast and GetDC answer DDERR_SURFACELOST until Restore.
    void LoseSurface(IDirectDrawSurface7* pSurface);
    void LoseAllSurfaces();
    // The next n Blt calls answer DDERR_WASSTILLDRAWING.
    void SetStillDrawing(int nBlits)
    {
        if (nBlits > 0)
            Fail("IDirectDrawSurface7::Blt", DDERR_WASSTILLDRAWING, 1, nBlits);
    }

    // --- Failure injection -----------------------------------------------
    static const int kForever = 0;

    // A rule that Fail or FailCallAt made.
    class Rule {
    public:
        // The rule must answer a call before the test ends: Problems() names
        // it when it has answered none.
        Rule& MustFire()
        {
            m_bMustFire = true;
            return *this;
        }

    private:
        friend class FakeDDraw;
        Rule(const std::string& method, size_t index, int nth, int count, HRESULT hr)
            : m_method(method), m_index(index), m_nth(nth), m_count(count), m_hr(hr)
        {
        }
        std::string Describe() const;

        std::string m_method;  // empty: the overall index rule
        size_t m_index;        // overall rule: the log index
        int m_nth;
        int m_count;
        HRESULT m_hr;
        int m_nSeen = 0;       // the method's calls since the rule was made
        int m_nAnswered = 0;   // the calls it answered
        bool m_bMustFire = false;
    };

    // The method's calls ("IDirectDraw7::CreateSurface", "DirectDrawCreateEx")
    // answer hr and do nothing else: count of them (kForever: all), from its
    // nth call after this one on (1: the next). A method the fake does not
    // have, or one that cannot fail (AddRef, Release), fails the test at once.
    Rule& Fail(const std::string& method, HRESULT hr, int nth = 1, int count = 1);
    // The call that will be logged at Calls()[index] answers hr, if it can fail.
    Rule& FailCallAt(size_t index, HRESULT hr);
    int InjectedCount() const { return m_nInjected; }

    // --- Call log --------------------------------------------------------
    // References into the log (also Last's) hold until the next logged call.
    const std::vector<FakeCall>& Calls() const { return m_Calls; }
    // The method names of the log, in order.
    std::vector<std::string> Methods() const;
    // The log from the given index on, each call named with its object:
    // "IDirectDrawSurface7#3::Blt"; notes as they were written.
    std::vector<std::string> CallNames(size_t from = 0) const;
    // The name CallNames gives a call of the method on the object.
    std::string CallName(const IUnknown* pObject, const std::string& method) const;
    size_t Count(const std::string& method) const;
    // The last call of the method, or null.
    const FakeCall* Last(const std::string& method) const;
    // Adds a line of the test's own (a window message, say) to the log.
    void Note(const std::string& text);
    void ClearLog() { m_Calls.clear(); }
    std::string LogText() const;

    // --- Objects ---------------------------------------------------------
    // The id of a fake object (as in FakeCall::object); 0 for null or a stranger.
    int IdOf(const IUnknown* pObject) const;
    FakeObject* Object(int nId) const;
    FakeObject* Find(const IUnknown* pObject) const;
    FakeSurface* Surface(const IUnknown* pObject) const;
    FakeDirectDrawObject* DirectDraw(const IUnknown* pObject) const;
    // Objects with a reference left.
    int LiveCount() const;
    // Empty when every object went back to zero references, nothing was
    // misused and every rule that must fire did; otherwise one line per problem.
    std::string Problems() const;

    // --- Display ---------------------------------------------------------
    // What the primary surfaces show; null before the first one exists.
    const FakeBitmap* Display() const { return m_pDisplay.get(); }
    DWORD DisplayPixel(DWORD x, DWORD y) const { return m_pDisplay->Pixel(x, y); }
    // What the monitors show at a point of the virtual screen: the display's
    // pixel on the primary monitor, what presents left elsewhere (0 at first).
    DWORD ScreenPixel(LONG x, LONG y) const;

    // --- For the fake objects --------------------------------------------
    template <class T>
    T* Adopt(T* pObject)
    {
        AdoptObject(pObject);
        return pObject;
    }
    std::vector<FakeSurface*> LiveSurfacesOf(const FakeDirectDrawObject* pOwner) const;
    std::shared_ptr<FakeBitmap> DisplayBitmap();
    bool WrongMode() const { return m_bWrongMode; }
    bool Spanning() const { return m_bSpanning; }
    void SetScreenPixel(LONG x, LONG y, DWORD dwValue);
    size_t Record(const FakeCall& call);
    void SetResult(size_t index, HRESULT hr) { m_Calls[index].result = hr; }
    void Problem(const std::string& text) { m_Problems.push_back(text); }

    // Logs the call and answers it with an injected failure or the body's result.
    template <class Body>
    HRESULT Run(const FakeCall& call, Body body)
    {
        const size_t i = Record(call);
        HRESULT hr = S_OK;
        if (!Injected(i, &hr))
            hr = body();
        SetResult(i, hr);
        return hr;
    }

private:
    FakeDDraw();
    ~FakeDDraw();
    void AdoptObject(FakeObject* pObject);
    bool Injected(size_t index, HRESULT* pHr);

    std::vector<std::unique_ptr<FakeObject>> m_Objects;
    std::vector<FakeCall> m_Calls;
    std::deque<Rule> m_Failures;  // a deque: the references Fail returns stay valid
    std::vector<std::string> m_Problems;
    int m_nInjected;
    FakePixelFormat m_DisplayFormat;
    DWORD m_dwDisplayWidth;
    DWORD m_dwDisplayHeight;
    std::shared_ptr<FakeBitmap> m_pDisplay;
    RECT m_rcVirtualScreen;  // empty: the display alone
    std::unique_ptr<FakeBitmap> m_pOtherMonitors;  // the virtual screen, used outside the display
    bool m_bSpanning;
    HFONT m_hSurfaceFont;
    bool m_bWrongMode;
};
