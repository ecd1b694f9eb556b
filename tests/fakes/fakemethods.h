#pragma once
#include <string>

// Whether the fake has a method of this name whose calls failure injection
// can answer: "Interface::Method" of IDirectDraw7, IDirectDrawSurface7 or
// IDirectDrawClipper, or "DirectDrawCreateEx". AddRef and Release cannot fail.
bool FakeMethodCanFail(const std::string& method);
