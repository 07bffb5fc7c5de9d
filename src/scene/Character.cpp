/*
 * Looks up the objects named body and hair on Awake and passes animation codes to both, skipping
 * whichever is missing.
 */
#include "scene/Character.h"

#include "scene/CharacterAnimation.h"

#include "engine/core/GameObject.h"

void Character::Awake() {
    if (auto* body = gameObject()->Find("body")) {
        bodyRenderer = body;
        bodyAnim = body->GetComponent<CharacterAnimation>();
    }
    if (auto* hair = gameObject()->Find("hair")) {
        hairRender = hair;
        hairAnim = hair->GetComponent<CharacterAnimation>();
    }
}

void Character::PlayAnimation(int32_t anim) {
    if (bodyAnim) bodyAnim->PlayAnimation(anim);
    if (hairAnim) hairAnim->PlayAnimation(anim);
}
