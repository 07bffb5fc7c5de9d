#pragma once
// The news band of the resource bar: notices enter at the right edge, slide
// left at `speed` units a second times the game clock's time scale, and are
// removed (one a frame) once wholly past the left edge. Its background is the
// child "bg" (a sprite whose width is the band); notices are copies of the
// template named by the property "msgPrefab".
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/OwnedField.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Prefab;
class UISprite;
}  // namespace engine
class ScrollScreenMsg;

class ScrollScreen : public engine::Component {
public:
    static ScrollScreen* Instance();

    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void AddMsg(const std::string& msg, int type);
    float RightEdgeX() const { return rightEdgeX; }

    std::string msgPrefab = "UI/scrollScreenMsg";
    engine::UISprite* sp_bg = nullptr;
    float speed = 100.0f;
    std::vector<engine::Handle<ScrollScreenMsg>> msgList;
    float rightEdgeX = 0.0f;
    float leftEdgeX = 0.0f;
    // Held by the running engine.
    struct Shared {
        engine::Handle<ScrollScreen> _instance;
    };
    static constexpr engine::OwnedField<&Shared::_instance> _instance{};

private:
    void MeasureEdges();
};
