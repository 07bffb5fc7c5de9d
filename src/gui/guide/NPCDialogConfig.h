#pragma once
// The scenario tables belong to the design data.
#include "design/NPCDialogConfig.h"
