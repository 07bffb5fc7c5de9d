/*
 * Keeps a row of toggles, their sprites and their labels in step with the selected page. Bind
 * comes first: it looks up the widgets and hooks each toggle to OnChange, which does nothing until
 * Init clears initializingToggle. From then on a toggle turning on reaches the owner through
 * turnedOn_. The three widget vectors are parallel, indexed by tab number, and their handles may
 * resolve to null.
 */
#include "screens/operations/PageTabs.h"

#include "design/GameConfig.h"
#include "screens/operations/ViewFind.h"

#include "engine/ui/UIToggle.h"

// Entries and listeners are appended, so a second call would double them; bind an object once.
void PageTabs::Bind(engine::GameObject* root, int32_t count, engine::Color onColor, engine::Color offColor,
                    std::function<void(int32_t)> turnedOn) {
    on_ = onColor;
    off_ = offColor;
    turnedOn_ = std::move(turnedOn);
    for (int32_t i = 0; i < count; ++i) {
        const std::string tab = "tabs/tab" + std::to_string(i);
        choosetoggles.emplace_back(ViewFind::Get<engine::UIToggle>(root, tab));
        chooseSprite.emplace_back(ViewFind::Get<engine::UISprite>(root, tab));
        chooseLabel.emplace_back(ViewFind::Get<engine::UILabel>(root, tab + "/lb_text"));
        if (auto* t = choosetoggles.back().Get()) t->onChangeActions.push_back([this, i](bool on) { OnChange(i, on); });
    }
}

void PageTabs::Init(int32_t page) {
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        if (auto* t = choosetoggles[i].Get()) t->Set(static_cast<int32_t>(i) == page, false);
    // This must come after the quiet Set calls and before the styling loop, because OnChange
    // returns at once while the flag is true.
    initializingToggle = false;
    for (size_t i = 0; i < choosetoggles.size(); ++i)
        OnChange(static_cast<int32_t>(i), static_cast<int32_t>(i) == page);
}

// Needs Init to have run; otherwise the final OnChange is ignored and no page is selected.
void PageTabs::Reset(int32_t page) {
    for (size_t i = 0; i < choosetoggles.size(); ++i) {
        if (auto* t = choosetoggles[i].Get()) t->Set(static_cast<int32_t>(i) == page, false);
        if (auto* l = chooseLabel[i].Get()) l->color = engine::Color::White();
        if (auto* s = chooseSprite[i].Get()) s->color = off_;
    }
    OnChange(page, true);
}

void PageTabs::OnChange(int32_t idx, bool on) {
    // Reset passes its page unchecked, so the range is tested here. One size is enough because
    // Bind fills the vectors equally.
    if (initializingToggle || idx < 0 || idx >= static_cast<int32_t>(chooseLabel.size())) return;
    auto* label = chooseLabel[idx].Get();
    auto* sprite = chooseSprite[idx].Get();
    if (!on) {
        if (label) label->color = engine::Color::White();
        if (sprite) sprite->color = off_;
        return;
    }
    const auto& c = GameConfig::selectedFilterColorCode;
    if (label) label->color = engine::Color(c.r, c.g, c.b, c.a);
    if (sprite) sprite->color = on_;
    if (turnedOn_) turnedOn_(idx);
}

std::vector<engine::Handle<engine::GameObject>> PageTabs::FindPages(engine::GameObject* root, int32_t count) {
    std::vector<engine::Handle<engine::GameObject>> pages;
    // One entry is pushed per number whatever the lookup gives, which keeps index and page number
    // equal.
    for (int32_t i = 0; i < count; ++i) pages.push_back(ViewFind::Obj(root, "page" + std::to_string(i)));
    return pages;
}

// A page outside the range, such as -1, hides them all.
void PageTabs::ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& pages, int32_t page) {
    for (size_t i = 0; i < pages.size(); ++i) ViewFind::Show(pages[i], static_cast<int32_t>(i) == page);
}
