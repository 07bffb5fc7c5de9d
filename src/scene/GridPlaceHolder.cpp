/*
 * Claims a rectangle of town grid cells on the first Update that finds a WaypointManager, and
 * bInitialized stops later ones.
 */
#include "scene/GridPlaceHolder.h"

#include "scene/WaypointManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PropertyBag.h"

void GridPlaceHolder::ReadProps(const engine::PropertyBag& p) {
    size = p.GetVector2("size", size);
    posOffset = p.GetVector2("posOffset", posOffset);
    bBlock = p.GetBool("bBlock", bBlock);
}

void GridPlaceHolder::Update() {
    if (bInitialized || !WaypointManager::instance) return;
    const float w2 = WaypointManager::LogicGridWidth * WaypointManager::LogicGridWidth;
    const engine::Vector3 at = transform()->position();
    // The object stands at the middle of its area, so half the size comes off x and z: a size of 4
    // by 2 shifts by 2 and 1 times w2.
    logicPos = WaypointManager::ConverToLogicPosition(
        engine::Vector3(at.x - w2 * size.x / 2.0f, at.y, at.z - w2 * size.y / 2.0f));
    if (bBlock) {
        WaypointManager::instance->BlockGrid(gameObject(), LogicPos(), size, true);
        engine::Log::Info("occupy {},{}", logicPos.x, logicPos.y);
    }
    bInitialized = true;
}
