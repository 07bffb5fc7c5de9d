/*
 * Fills the login view when it wakes and answers the operations that LoginFrame calls by name.
 * ReadProps must have resolved the handles before Awake writes the version, the fixed labels and
 * the logos. Only the age panel reacts to a request afterwards.
 */
#include "screens/activity/LoginFrameWrapper.h"

#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "gui/ViewRefs.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PropertyBag.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
// These names repeat the ones exposed in the constructor; a new operation belongs in both places.
constexpr std::string_view kLoginFrameWrapperOperations[] = {
    "ShowAgeMsg", "ShowAnim", "ShowSlot", "ShowNotice", "HideNotice", "ShowPrivacyGuide",
};
}  // namespace
const ViewNames LoginFrameWrapper::kNames{kLoginFrameWrapperOperations, {}};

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
    // Optional in the template: without the property the handle stays empty and its users skip it.
    if (p.Has("lb_version")) lb_version = p.Get<engine::UILabel>("lb_version");
    if (p.Has("lb_debugAd")) lb_debugAd = p.Get<engine::UILabel>("lb_debugAd");
    if (p.Has("ageDetailGroup")) ageDetailGroup = p.GetObject("ageDetailGroup");
}

void LoginFrameWrapper::Awake() {
    if (engine::UILabel* v = lb_version.Get()) v->SetText(SysUtil::appVersion);
    LocalizeLabels(lb_localizations);
    const StringResMgr& strings = StringResMgr::Current();
    const int language = strings.CurrentLanguage();
    // Exactly one logo is switched on when the language has one: language 2 shows logos[1]. A
    // language id beyond the list hides them all.
    for (size_t i = 0; i < logos.size(); ++i)
        if (engine::UITexture* t = logos[i].Get()) t->gameObject()->SetActive(static_cast<int>(i) + 1 == language);
}

void LoginFrameWrapper::ShowAgeMsg() {
    if (engine::GameObject* g = ageDetailGroup.Get()) g->SetActive(!g->activeSelf());
}
