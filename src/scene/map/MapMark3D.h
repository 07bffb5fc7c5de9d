#pragma once
// One city's marker on the world map: name (and level once served), served or
// unserved background, weather icon, a looping fill while the route to the city
// is negotiated and the hot or cold effect of a served route. A tap becomes the
// GUI message "ClickMarkMsg" with the city id.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct PBRoute;
namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

class MapMark3D : public engine::Component {
public:
    MapMark3D();
    void ReadProps(const engine::PropertyBag& p) override;

    void Init(const std::string& str, int32_t data, std::shared_ptr<PBRoute> route, float delay2Show);
    void RefreshLevel();
    void SetRoute();
    void StartProgress();
    void StopProgress();
    void OnDeselect() {}
    void Show() {}
    int32_t Param() const { return param; }
    // The release over the marker's collider: the click step runs 0.1 s later.
    void OnClick();
    // The status the hot or cold effect now shown was made for (1 cold, 2 hot), 0 while none is shown.
    int32_t VfxStatus() const { return vfx.Get() ? vfxStatus : 0; }

    void Update() override;

    static inline const engine::Color kUnservedColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline const engine::Color kServedColor{0.9245f, 0.2572f, 0.2572f, 1.0f};

    int32_t param = 0;
    bool bProgress = false;
    float progressTime = 0.0f;
    float progressDuration = 2.0f;
    std::shared_ptr<PBRoute> route;
    engine::Handle<engine::GameObject> vfx;
    bool duringAsync = false;
    float delay2Show = 0.0f;

    // What the marker's renderers show: the background's colour, the progress
    // fill ("_fillAmount") and whether its renderer is on, the name text and the
    // weather icon (display group 1 to 6, 0 for none).
    engine::Color bgColor = kServedColor;
    float fillAmount = 0.0f;
    bool progressShown = true;
    std::string nameText;
    bool nameBgShown = false;
    bool weatherShown = false;
    int32_t weatherIdx = 0;
    int32_t fontIndex = 0;

    // The renderers that draw it: the fill's material float "_fillAmount", the background's
    // colour "_Color", the weather icon's "_MainTex" from `weatherTexs` (index = display group
    // - 1); the name's material is `tmpMats` 0, or 1 in Thai.
    engine::Handle<engine::MeshRenderer> progressRnd;
    engine::Handle<engine::MeshRenderer> bgRnd;
    engine::Handle<engine::MeshRenderer> weatherRnd;
    std::vector<std::string> weatherTexs;
    std::vector<std::string> tmpMats;
    std::string nameMaterial;

private:
    // Whether a screen point falls on this marker's collider through the scene camera.
    bool IsUnder(engine::Vector2 screen) const;
    void ClickStep();
    void CheckHotness();
    // Puts the marker's state on its renderers.
    void ApplyLook();
    // The status the effect now shown was made for (1 cold, 2 hot).
    int32_t vfxStatus = 0;
    // The finger now down went down on this marker.
    bool pressedOnMe = false;
};
