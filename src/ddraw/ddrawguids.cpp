// The interface ids of DirectDraw, defined here from the platform's header
// rather than linked from its dxguid library, whose one object holds every
// DirectX id: the program names one of them (IID_IDirectDraw7), and the
// linker keeps only the ids that are used.
#include <windows.h>

#include <initguid.h>

#include <ddraw.h>
