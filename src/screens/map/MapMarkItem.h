#pragma once
// A city marker drawn with UI widgets, the flat twin of MapMark3D: the same
// looping fill and hotness effect, a white background for an unserved city and
// an instant tap. The world map uses MapMark3D; nothing creates this one.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <memory>
#include <string>

struct PBRoute;
namespace engine {
class GameObject;
class TweenAlpha;
class UILabel;
class UISprite;
}  // namespace engine

class MapMarkItem : public engine::Component {
public:
    MapMarkItem();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void Init(const std::string& str, int32_t data, bool bRoute, float delay2Show);
    void SetRoute();
    void StartProgress();
    void StopProgress();
    void OnDeselect();
    void OnClick();
    int32_t Param() const { return param; }

    engine::Handle<engine::UILabel> label;
    engine::Handle<engine::UISprite> sp_bg;
    engine::Handle<engine::UISprite> sp_progress;
    // Not touched by code.
    engine::Handle<engine::UISprite> sp_airline;
    engine::Handle<engine::TweenAlpha> ta;
    int32_t param = 0;
    bool bProgress = false;
    float progressTime = 0.0f;
    float progressDuration = 2.0f;
    std::shared_ptr<PBRoute> route;
    engine::Handle<engine::GameObject> vfx;
    bool duringAsync = false;
};
