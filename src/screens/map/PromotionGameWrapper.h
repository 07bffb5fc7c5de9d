#pragma once
// The view of screen 63: the component on its template's root, whose operations the frame calls by name.
#include "engine/core/Component.h"

class PromotionGameWrapper : public engine::Component {};
