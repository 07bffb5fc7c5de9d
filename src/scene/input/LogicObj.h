#pragma once
// An empty scene component: the type of the handlers' selected objects, which nothing sets.
#include "engine/core/Component.h"

class LogicObj : public engine::Component {};
