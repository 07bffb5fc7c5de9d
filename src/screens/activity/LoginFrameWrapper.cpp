#include "screens/activity/LoginFrameWrapper.h"

#include "app/SysUtil.h"
#include "assets/StringResMgr.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

namespace {
template <class T>
std::vector<engine::Handle<T>> RefList(const engine::PropertyBag& p, std::string_view key) {
    std::vector<engine::Handle<T>> out;
    const engine::PropertyValue* v = p.Raw(key);
    if (!v) return out;
    for (const auto& item : v->items)
        out.emplace_back(dynamic_cast<T*>(p.ResolveComponent(item, [](engine::Component* c) { return dynamic_cast<T*>(c) != nullptr; })));
    return out;
}
}  // namespace

LoginFrameWrapper::LoginFrameWrapper() {
    ExposeOperation("ShowAgeMsg", [this](const engine::Variant&) { ShowAgeMsg(); });
    // The login runs without the player: there is no animation, slot, notice or
    // privacy panel on this view, so these requests of the frame change nothing.
    for (const char* name : {"ShowAnim", "ShowSlot", "ShowNotice", "HideNotice", "ShowPrivacyGuide"})
        ExposeOperation(name, [](const engine::Variant&) {});
}

void LoginFrameWrapper::ReadProps(const engine::PropertyBag& p) {
    lb_localizations = RefList<engine::UILabel>(p, "lb_localizations");
    logos = RefList<engine::UITexture>(p, "logos");
    if (p.Has("lb_version")) lb_version = p.Get<engine::UILabel>("lb_version");
    if (p.Has("lb_debugAd")) lb_debugAd = p.Get<engine::UILabel>("lb_debugAd");
    if (p.Has("ageDetailGroup")) ageDetailGroup = p.GetObject("ageDetailGroup");
}

void LoginFrameWrapper::Awake() {
    if (engine::UILabel* v = lb_version.Get()) v->SetText(SysUtil::appVersion);
    const StringResMgr& strings = StringResMgr::Current();
    for (auto& h : lb_localizations)
        if (engine::UILabel* l = h.Get()) l->SetText(strings.GetMutiText(l->text()));
    const int language = strings.CurrentLanguage();
    for (size_t i = 0; i < logos.size(); ++i)
        if (engine::UITexture* t = logos[i].Get()) t->gameObject()->SetActive(static_cast<int>(i) + 1 == language);
}

void LoginFrameWrapper::ShowAgeMsg() {
    if (engine::GameObject* g = ageDetailGroup.Get()) g->SetActive(!g->activeSelf());
}
