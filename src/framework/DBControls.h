#pragma once
// The data-aware editors, by family: what they share (DataControl.h), the edit boxes
// (DBEditControls.h), the controls that choose a value (DBChoiceControls.h), and the
// memo and the label (DBTextControls.h).
#include "DBChoiceControls.h"
#include "DBEditControls.h"
#include "DBTextControls.h"
#include "DataControl.h"
