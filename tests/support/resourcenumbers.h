#pragma once

// The numbers by which the program's resources are found, as anything that
// loads them from the executable sees them.
const int kAboutBoxTemplate = 100;
const int kAboutEntryText = 101;
const int kMainDialogTemplate = 102;
const int kIconResource = 128;
