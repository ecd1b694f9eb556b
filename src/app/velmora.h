#pragma once
#include "winapp.h"

// The application: runs the main dialog modally and ends when it closes.
class CVelmoraApp : public CWinApp {
public:
    CVelmoraApp();
    ~CVelmoraApp() override;

    BOOL InitInstance() override;
};
