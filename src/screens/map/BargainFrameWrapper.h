#pragma once
// The view of the bargain screen: the goal picture, three columns of tiles
// that spin downward at their own speeds and stop one per press, and the
// stopped picture of each column.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class BargainFrameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    BargainFrameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void Init(int32_t goal);
    void CheckButtonClick();
    void Check();

    // Tiles wrap within this band of local y.
    static constexpr float kBottom = -270.0f;
    static constexpr float kBand = 500.0f;
    static constexpr std::array<int32_t, 3> goalCombination = {2, 3, 1};

    engine::Handle<engine::UISprite> goalIcon;
    std::vector<engine::Handle<engine::UISprite>> tiles1, tiles2, tiles3;
    std::array<engine::Handle<engine::UISprite>, 3> resultIcon;
    // Each tile's picture id, beside its sprite.
    std::array<std::vector<int32_t>, 3> tileData;
    std::array<float, 3> speeds{};
    std::array<bool, 3> isMoving{};
    std::array<bool, 3> isShouldStop{};
    std::array<int32_t, 3> combination{};
    int32_t goalData = 0;
    engine::Handle<engine::UILabel> btnLabel;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    bool bStarted = false;
    int32_t curIdx = 0;

    std::vector<engine::Handle<engine::UISprite>>& Tiles(int col);

private:
    void StopColumn(int col, float overshoot);
};
