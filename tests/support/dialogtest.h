#pragma once
#include <windows.h>

#include <set>
#include <string>
#include <vector>

#include "clientsize.h"
#include "fakeddrawfixture.h"
#include "messageboxwatcher.h"
#include "modaltask.h"
#include "windowinfo.h"
#include "windowsteps.h"

// A test of a DirectDraw dialog on the fake: every message box the test
// provokes is read and closed, and the fake's reference checks run at the end.
class DialogTest : public FakeDDrawFixture {
protected:
    // The texts of the message boxes answered so far, in order.
    std::vector<std::wstring> BoxTexts() const;

    // The log from index from on, reduced to the test's notes and the calls of
    // the given methods ("IDirectDrawSurface7::Blt"), by method name.
    std::vector<std::string> Trace(size_t from, const std::set<std::string>& methods = {}) const;

    CMessageBoxWatcher boxes;
};

