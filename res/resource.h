// Ids of Velmora's resources, shared by velmora.rc and the code.
#ifndef VELMORA_RESOURCE_H
#define VELMORA_RESOURCE_H

#define IDD_ABOUTBOX        100  // dialog template of the About box
#define IDS_ABOUTBOX        101  // text of the About entry in the system menu
#define IDD_VELMORA_DIALOG  102  // dialog template of the main window
#define IDR_MAINFRAME       128  // the application icon

// Command id of the About entry in the system menu; not a resource. The low
// four bits stay clear, as the system reserves them in system commands.
#define IDM_ABOUTBOX        0x0010

#endif
