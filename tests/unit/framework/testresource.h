#pragma once
// Resources and command ids of the framework tests.

#define IDD_PROBE       200  // resizable, no controls, like the main dialog
#define IDD_WITH_OK     201  // a text and a default OK button, like the About box
#define IDD_MISSING     299  // no such template

#define IDS_GERMAN      300
#define IDS_MISSING     399

#define IDI_SMALL       400  // only a 16 x 16 image

#define IDC_FIRST       1000 // the probe's command range
#define IDC_LAST        1009
