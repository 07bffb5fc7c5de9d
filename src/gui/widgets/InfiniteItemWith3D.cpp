/*
 * Extends the pooled row with a character and a render-texture slot, both assigned by the manager
 * on the list's panel. Start registers the row there, SetRenderTexIdx shows the texture of the
 * slot it is given, and OnHide lets the manager pass the slots on.
 */
#include "gui/widgets/InfiniteItemWith3D.h"

#include "gui/widgets/InfiniteItemWith3DMgr.h"
#include "gui/widgets/InfiniteListPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"

namespace {
// The character without an avatar.
constexpr int32_t kNoAvatarCharacter = 1900001;
}  // namespace

InfiniteItemWith3D::InfiniteItemWith3D() {
    // Its data is the character id, already taken at registration.
    ExposeOperation("InitiateByData", [](const engine::Variant&) {});
}

void InfiniteItemWith3D::ReadProps(const engine::PropertyBag& p) {
    InfiniteItemBehavior::ReadProps(p);
    // The place in the array is the slot number, so an entry that resolves to no UITexture still
    // takes its place as an empty handle.
    if (const auto* raw = p.Raw("avatarTextures"); raw && raw->kind == engine::PropertyValue::Kind::Array)
        for (const auto& v : raw->items)
            avatarTextures.emplace_back(dynamic_cast<engine::UITexture*>(p.ResolveComponent(
                v, [](engine::Component* c) { return dynamic_cast<engine::UITexture*>(c) != nullptr; })));
}

void InfiniteItemWith3D::Start() {
    InfiniteItemBehavior::Start();
    // Without a preset manager the lookup goes through panel, which must be set before Start.
    if (!mgr)
        if (engine::UIPanel* p = panel.Get()) mgr = p->gameObject()->GetComponent<InfiniteItemWith3DMgr>();
    if (InfiniteItemWith3DMgr* m = mgr.Get()) m->Register(this);
}

void InfiniteItemWith3D::SetRenderTexIdx(int32_t slot) {
    renderTexIdx = slot;
    for (auto& t : avatarTextures)
        if (auto* w = t.Get()) w->SetEnabled(false);
    // A slot of -1, or one past the last texture, leaves them all disabled; with six textures,
    // slot 6 shows nothing.
    if (slot >= 0 && slot < static_cast<int32_t>(avatarTextures.size()))
        if (auto* w = avatarTextures[static_cast<size_t>(slot)].Get()) w->SetEnabled(true);
    if (characterID == kNoAvatarCharacter)
        for (auto& t : avatarTextures)
            if (auto* w = t.Get()) w->gameObject()->SetActive(false);
}

void InfiniteItemWith3D::OnHide() {
    if (InfiniteItemWith3DMgr* m = mgr.Get()) m->OnItemHidden(this);
}

void InfiniteItemWith3D::Update() {
    // Avatars follow the rows whether the list moves or not.
    if (InfiniteListPopulator* list = listPopulator.Get()) list->UpdateVisibility();
}
