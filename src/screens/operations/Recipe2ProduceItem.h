#pragma once
// A marker the food chooser's entry template may carry; it has no behaviour.
#include "engine/core/Component.h"

class Recipe2ProduceItem : public engine::Component {};
