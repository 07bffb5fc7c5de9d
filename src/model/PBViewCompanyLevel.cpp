// The company level-up check. Nothing is checked yet; the level rules grow here.
#include "model/PBViewCompany.h"

void PBViewCompany::CheckUpgradeLevel() {}
