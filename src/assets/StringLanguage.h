#pragma once
// The table of texts and the content folder belong to the design data.
#include "design/StringLanguage.h"
