#pragma once
#include "observeddialog.h"
#include "velmoradlg.h"

// The main dialog, observed: what the unit tests, the stress tests and the
// frame benchmark run.
using CObservedVelmoraDlg = CObservedDialog<CVelmoraDlg>;
