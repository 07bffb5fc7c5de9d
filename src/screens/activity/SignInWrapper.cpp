/*
 * Pairs the view's items with the current user's sign-in slots by position and draws each item
 * from its slot. Refresh draws nothing until ReadProps has filled the items.
 */
#include "screens/activity/SignInWrapper.h"

#include "model/Reward.h"
#include "model/SignInRewardItemStatus.h"
#include "model/UserLookup.h"
#include "screens/activity/SignInRewardItem.h"

#include "engine/ui/PropertyBag.h"

// The names this view answers to (see gui/ViewNames.h).
namespace {
constexpr std::string_view kSignInWrapperOperations[] = {
    "Refresh",
    "InitLocalizationLabels",
};
}  // namespace
const ViewNames SignInWrapper::kNames{kSignInWrapperOperations, {}};

SignInWrapper::SignInWrapper() {
    ExposeOperation("Refresh", [this](const engine::Variant&) { Refresh(); });
    ExposeOperation("InitLocalizationLabels", [this](const engine::Variant&) { localization.Apply(); });
}

void SignInWrapper::ReadProps(const engine::PropertyBag& p) {
    localization.Read(p);
    items.clear();
    // An entry that does not resolve to an item still adds a null handle, which keeps the later
    // items paired with their own slots.
    if (const engine::PropertyValue* v = p.Raw("items"))
        for (const auto& item : v->items)
            items.emplace_back(dynamic_cast<SignInRewardItem*>(p.ResolveComponent(
                item, [](engine::Component* c) { return dynamic_cast<SignInRewardItem*>(c) != nullptr; })));
}

void SignInWrapper::Refresh() {
    auto user = UserLookup::Current();
    // The counts must agree: 7 items against 6 slots leaves the whole view as it was.
    if (!user || items.empty() || static_cast<size_t>(user->signInRewards.Count()) != items.size()) return;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& slot = user->signInRewards[static_cast<int>(i)];
        // The item sends slot->day back on a tap and SignInFrame uses it as an index, so it has to
        // equal i.
        if (SignInRewardItem* item = items[i].Get(); item && slot && slot->reward)
            item->Init(slot->day, slot->bGot, slot->bAvaiable, *slot->reward);
    }
}
