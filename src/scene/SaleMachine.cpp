/*
 * Pays the user for each accepted tap and shows the amount on a label above the machine. Taps come
 * from the collider check in Update or from the exposed OnClick operation, and both run the same
 * coroutine. The label's template is loaded once and shared, while each machine keeps its own
 * label instance.
 */
#include "scene/SaleMachine.h"

#include "app/App.h"
#include "assets/SoundControl.h"
#include "design/GameConfig.h"
#include "gui/UIUtil.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "scene/getMoneyInScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

void SaleMachine::ReadProps(const engine::PropertyBag& p) { count = p.GetInt("count", count); }

void SaleMachine::Awake() {
    ExposeOperation("OnClick", [this](const engine::Variant&) { OnClick(); });
}

void SaleMachine::OnEnable() { tap_.Arm(); }

void SaleMachine::Update() {
    fCoolDownTime = std::max(0.0f, fCoolDownTime - engine::Time::deltaTime);
    if (tap_.Released(gameObject())) OnClick();
}

engine::Task<void> SaleMachine::OnClick() {
    if (fCoolDownTime > 0.0f) co_return;
    // The machine may be destroyed while the task waits, so members are touched again only after
    // this handle is checked.
    engine::Handle<SaleMachine> self(this);
    // The money is added before the wait, so payment does not depend on the label loading.
    if (DataSysUser* user = ModelContext::User()) user->TryAddMoney(count, GameConfig::CoinWay::cw_clickSaleMachine);
    co_await ShowGetMoney(count);
    if (!self) co_return;
    if (App::Instance() && App::SndMgr()) App::SndMgr()->Play("snd_sceneObj_1", false, 1.0f);
    fCoolDownTime = kCoolDown;
}

namespace {
// The label template, shared by every machine of the engine's scene once loaded.
struct SharedLabel {
    std::shared_ptr<engine::Prefab> getMoney_prefab;
};
}  // namespace

engine::Task<void> SaleMachine::ShowGetMoney(int32_t money) {
    engine::Handle<SaleMachine> self(this);
    // The engine ends this task before it lets the shared label go.
    SharedLabel* shared = engine::Engine::CurrentOwned<SharedLabel>();
    if (!shared) co_return;
    // A reference, not a copy: the loaded template lands in the shared slot, where other machines
    // find it.
    std::shared_ptr<engine::Prefab>& getMoney_prefab = shared->getMoney_prefab;
    if (!getMoney_prefab) getMoney_prefab = co_await UIUtil::LoadPrefab(kLabelPrefab);
    if (!self) co_return;
    // The label is made on the first tap and reused; if it has gone, the handle is empty and a new
    // one is made.
    if (!getMoneyWrapper && getMoney_prefab) {
        if (engine::GameObject* go = getMoney_prefab->Instantiate(nullptr)) {
            go->transform()->SetEulerAngles(engine::Vector3(45.0f, 45.0f, 0.0f));
            go->transform()->SetPosition(transform()->position() + engine::Vector3(0.0f, 2.0f, 0.0f));
            go->SetName("price " + gameObject()->name());
            getMoneyWrapper = go->GetComponent<getMoneyInScene>();
        }
    }
    if (getMoneyInScene* label = getMoneyWrapper.Get()) label->Show(money);
}
