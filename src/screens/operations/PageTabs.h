#pragma once
// The page toggles of a paged view ("tabs/tab0", "tabs/tab1", ... with their
// "lb_text" labels): set from the page the frame keeps without notices, then a
// toggle turning on is styled as selected and shows its page, one turning off
// gets a white label. Changes while the toggles are being set are ignored.
#include "engine/core/Color.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace engine

class PageTabs {
public:
    // `turnedOn` records the page and shows it.
    void Bind(engine::GameObject* root, int32_t count, engine::Color onColor, engine::Color offColor,
              std::function<void(int32_t)> turnedOn);
    // The view has started: toggle `page` on, the others off, then style them all.
    void Init(int32_t page);
    // Every tab restyled off, then `page` selected and shown.
    void Reset(int32_t page);
    // The pages "page0", "page1", ... under `root`, which the toggles show one at a time.
    static std::vector<engine::Handle<engine::GameObject>> FindPages(engine::GameObject* root, int32_t count);
    static void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& pages, int32_t page);

    std::vector<engine::Handle<engine::UIToggle>> choosetoggles;
    std::vector<engine::Handle<engine::UILabel>> chooseLabel;
    std::vector<engine::Handle<engine::UISprite>> chooseSprite;
    bool initializingToggle = true;

private:
    void OnChange(int32_t idx, bool on);
    engine::Color on_, off_;
    std::function<void(int32_t)> turnedOn_;
};
