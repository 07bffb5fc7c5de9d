#pragma once
// A goods slot's marker component in the shop's template; it carries no behaviour.
#include "engine/core/Component.h"

class ShopItem : public engine::Component {};
