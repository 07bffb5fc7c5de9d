/*
 * Supplies the out-of-line defaulted constructor, which does no work itself.
 */
#include "assets/StringResMgr.h"

StringResMgr::StringResMgr() = default;
