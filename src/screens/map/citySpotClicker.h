#pragma once
// A tappable spot or investment building of the city board. Its box collider
// takes `colliderSize`; a touch released over it through the board's camera
// sends the GUI message `msgName` with `msgData` and `msgData2`, unless the card
// game is open or the touch landed on a screen's mask, background or button.
// It also shows the building's stars.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class citySpotClicker : public engine::Component {
public:
    std::string msgName;
    int32_t msgData = 0;
    int32_t msgData2 = 0;
    engine::Vector3 colliderSize{1.0f};
    std::vector<engine::Handle<engine::GameObject>> stars;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    void ResetStars();
    // Shows the first n stars; the others stay as they are.
    void ShowStars(int32_t n);
    // A touch released at a screen point, as the board's camera sees it.
    void OnMouseUpAsButton();
    // Stars now shown.
    int32_t ShownStars() const;

    // The camera the board's touches are cast from.
    static engine::Camera* BoardCamera();

private:
    bool ReleasedOverMe(engine::Vector2 screen) const;
    int64_t seenReleases_ = 0;
};
