// Ids of the DirectX dialog tests' resources.
#ifndef VELMORA_DXTESTRESOURCE_H
#define VELMORA_DXTESTRESOURCE_H

#define IDD_DXTEST         200  // resizable, as the program's main window
#define IDD_DXTEST_FLAT    201  // a client area with no height
#define IDD_DXTEST_NARROW  202  // a client area with no width

#endif
