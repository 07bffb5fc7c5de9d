/*
 * Reads the slot's settings; each current value goes in as its own default, so the header's 5
 * seconds serve as fallback.
 */
#include "scene/proto/SceneSlot.h"

#include "engine/ui/PropertyBag.h"

void SceneSlot::ReadProps(const engine::PropertyBag& p) {
    in_duration = p.GetFloat("in_duration", in_duration);
    out_duration = p.GetFloat("out_duration", out_duration);
    slotID = p.GetInt("slotID", slotID);
    bCustomerShouldMoveAside = p.GetBool("bCustomerShouldMoveAside", bCustomerShouldMoveAside);
}
