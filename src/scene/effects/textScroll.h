#pragma once
// A marker that templates carry on scrolling texts; it does nothing itself.
#include "engine/core/Component.h"

class textScroll : public engine::Component {};
