/*
 * Decides whether a method name is one that failure injection may target. The names are kept as
 * one space-separated string per interface, expanded into a set of full names on the first query
 * and looked up there afterwards. Methods that merely answer DDERR_UNSUPPORTED are included.
 */
#include "fakemethods.h"

#include <set>
#include <sstream>

namespace {

// Every method of the fake's interfaces but AddRef and Release, in the
// interfaces' own order; the fake checks each call it logs against them.
const struct {
    // Becomes the prefix of the full name, so it must equal the name the fake object gives to
    // FakeObject's constructor.
    const char* pszInterface;
    const char* pszMethods;
} kInterfaces[] = {
    {"IDirectDraw7",
     "QueryInterface Compact CreateClipper CreatePalette CreateSurface DuplicateSurface EnumDisplayModes "
     "EnumSurfaces FlipToGDISurface GetCaps GetDisplayMode GetFourCCCodes GetGDISurface GetMonitorFrequency "
     "GetScanLine GetVerticalBlankStatus Initialize RestoreDisplayMode SetCooperativeLevel SetDisplayMode "
     "WaitForVerticalBlank GetAvailableVidMem GetSurfaceFromDC RestoreAllSurfaces TestCooperativeLevel "
     "GetDeviceIdentifier StartModeTest EvaluateMode"},
    {"IDirectDrawSurface7",
     "QueryInterface AddAttachedSurface AddOverlayDirtyRect Blt BltBatch BltFast DeleteAttachedSurface "
     "EnumAttachedSurfaces EnumOverlayZOrders Flip GetAttachedSurface GetBltStatus GetCaps GetClipper "
     "GetColorKey GetDC GetFlipStatus GetOverlayPosition GetPalette GetPixelFormat GetSurfaceDesc Initialize "
     "IsLost Lock ReleaseDC Restore SetClipper SetColorKey SetOverlayPosition SetPalette Unlock UpdateOverlay "
     "UpdateOverlayDisplay UpdateOverlayZOrder GetDDInterface PageLock PageUnlock SetSurfaceDesc "
     "SetPrivateData GetPrivateData FreePrivateData GetUniquenessValue ChangeUniquenessValue SetPriority "
     "GetPriority SetLOD GetLOD"},
    {"IDirectDrawClipper", "QueryInterface GetClipList GetHWnd Initialize IsClipListChanged SetClipList SetHWnd"},
};

std::set<std::string> MethodNames()
{
    std::set<std::string> names = {"DirectDrawCreateEx"};
    for (const auto& i : kInterfaces) {
        // Extraction splits at whitespace, so the space ending a continued literal matters:
        // without it, "EnumDisplayModes" and "EnumSurfaces" would fuse into one name.
        std::istringstream methods(i.pszMethods);
        std::string method;
        while (methods >> method)
            names.insert(std::string(i.pszInterface) + "::" + method);
    }
    return names;
}

} // namespace

bool FakeMethodCanFail(const std::string& method)
{
    static const std::set<std::string> names = MethodNames();
    // The match is exact: "IDirectDraw7::Compact" is found, "Compact" and "IDirectDraw7::Release"
    // are not.
    return names.count(method) != 0;
}
