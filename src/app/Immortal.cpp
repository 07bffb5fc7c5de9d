/*
 * Numbers each instance as it wakes; only number 1 makes its object persistent.
 */
#include "app/Immortal.h"

#include "engine/core/GameObject.h"

void Immortal::Awake() {
    ++ref_ID;
    my_ref_ID = ref_ID;
    if (!gameObject()) return;
    if (my_ref_ID == 1) engine::GameObject::DontDestroyOnLoad(gameObject());
    else engine::Object::Destroy(gameObject());
}
