#pragma once
// The view of the escape game: the car on its track, the safe zone, the one
// button's label and the result.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine {
class UILabel;
class TweenScale;
}  // namespace engine

class EscapeGameWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    EscapeGameWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Update() override;

    void Init();
    void RefreshStatus();
    void Check();
    void OnGameDone(bool success);

    static constexpr int speedLevel[3] = {400, 500, 600};
    static constexpr int safeRange[3] = {80, 60, 40};

    engine::Handle<engine::GameObject> carGo, sp_safeArea, vfxSucess;
    engine::Handle<engine::UILabel> lb_btnGo;
    engine::Handle<engine::TweenScale> ts_result;
    std::vector<engine::Handle<engine::UILabel>> lb_localizations;
    int carXMin = -250;
    int carXMax = 250;
    int safeAreaPos = 0;
    int safeAreaRange = 0;
    float moveSign = 1.0f;
    float moveSpeed = 10.0f;
};
