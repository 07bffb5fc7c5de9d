/*
 * Keeps the pose flags, playback speed and worn accessories of a character's models.
 * CharacterAnimation serves one model: its Awake finds the sockets, and ShowHat and ShowBag go
 * through Attach, which needs them. CharAnimMgr gathers the CharacterAnimation components under
 * its object and forwards each pose, speed or suitcase call to all of them.
 */
#include "scene/CharacterAnimation.h"

#include "app/App.h"
#include "app/SysUtil.h"
#include "scene/SceneClock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/TemplateLibrary.h"

namespace {
// Both socket paths are looked up from the model's own object in Awake. Where a model lacks the
// path, the socket stays null and Attach puts nothing on.
constexpr const char* kHeadSocket =
    "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Neck/Bip001 Head/Bip001 ContainerHead";
constexpr const char* kBackSocket = "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 ContainerBack";
}  // namespace

CharacterAnimation::CharacterAnimation()
    : moveHash(SysUtil::StringToHash("walk")),
      sitHash(SysUtil::StringToHash("sit")),
      suiteCase(SysUtil::StringToHash("suitecase")),
      state_idleHash(SysUtil::StringToHash("Base Layer.Idle")),
      moodHash(SysUtil::StringToHash("mood_status")) {}

void CharacterAnimation::ReadProps(const engine::PropertyBag& p) {
    hatPrefabs = p.GetStrings("hatPrefabs");
    bagPrefabs = p.GetStrings("bagPrefabs");
}

void CharacterAnimation::Awake() {
    if (auto* head = gameObject()->Find(kHeadSocket)) socketHead = head->transform();
    if (auto* back = gameObject()->Find(kBackSocket)) socketBack = back->transform();
}

void CharacterAnimation::PlayAnimation(int32_t aType) {
    switch (aType) {
        // Each known code sets both flags, so walk and sit are not left true together; an unknown
        // code keeps the current pose.
        case AnimType_Stop: walk = false, sit = false; break;
        case AnimType_Walk: walk = true, sit = false; break;
        case AnimType_Sit: walk = false, sit = true; break;
        default: break;
    }
}

void CharacterAnimation::ShowSuiteCase(bool bShow) {
    bSuiteCase = bShow;
    suitecase = bShow;
}

void CharacterAnimation::AdjustSpeed4TimeScale() {
    // A time scale of 2 gives a speed of 3. Without an App the speed keeps its last value, 1 at
    // first.
    if (App::Instance()) animSpeed = static_cast<float>(SceneClock::TimeScale()) * 1.5f;
}

void CharacterAnimation::Attach(const std::vector<std::string>& list, int32_t idx, engine::Transform* socket,
                                engine::Handle<engine::GameObject>& worn) {
    // One of a kind at a time: the old one comes off first, so a reused body never piles them up.
    if (engine::GameObject* old = worn.Get()) engine::GameObject::DestroyImmediate(old);
    worn = nullptr;
    // idx counts from 1, so 1 takes list[0], and with two prefabs 3 is out of range. The old
    // accessory is already off by now, so a refused index leaves the socket bare.
    if (idx <= 0 || idx - 1 >= static_cast<int32_t>(list.size()) || list[idx - 1].empty() || !socket) return;
    engine::GameObject* go = engine::TemplateLibrary::Instantiate(list[idx - 1], socket->gameObject());
    if (!go) return;
    // Clears the template's own offset and turn so that the accessory sits exactly on the socket.
    go->transform()->SetLocalPosition(engine::Vector3(0.0f));
    go->transform()->SetLocalRotation(engine::Rotation::Identity());
    worn = go;
}

void CharacterAnimation::ShowHat(int32_t idx) { Attach(hatPrefabs, idx, socketHead, hat_); }
void CharacterAnimation::ShowBag(int32_t idx) { Attach(bagPrefabs, idx, socketBack, bag_); }

void CharacterAnimation::ClearAccessories() {
    // Index 0 makes Attach remove the old accessory and stop there.
    ShowHat(0);
    ShowBag(0);
}

void CharAnimMgr::Awake() {
    // A list that was filled beforehand is kept; the search runs only when it is empty.
    if (anims.empty()) gameObject()->GetComponentsInChildren(anims, true);
}

void CharAnimMgr::Start() {
    // Emptied first, so running Start again does not list the children twice.
    rnders.clear();
    for (int32_t i = 0; i < gameObject()->childCount(); ++i) rnders.push_back(gameObject()->GetChild(i));
    SetShadowMaterial();
}

void CharAnimMgr::SetShadowMaterial() { bShadowMaterialSet = !rnders.empty(); }

void CharAnimMgr::PlayAnimation(int32_t aType) {
    // Giving every model the same code is what lets IsPlayingIdle ask only the first one.
    for (auto* a : anims) a->PlayAnimation(aType);
}

void CharAnimMgr::AdjustSpeed4TimeScale() {
    for (auto* a : anims) a->AdjustSpeed4TimeScale();
}

void CharAnimMgr::ShowSuiteCase(bool bShow) {
    for (auto* a : anims) a->ShowSuiteCase(bShow);
}

void CharAnimMgr::Hide() { gameObject()->SetActive(false); }
