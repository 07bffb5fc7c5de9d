#pragma once
// The NPC dialogue screen's view: two portraits, a name plate and the bubble
// typed by a typewriter; one tap finishes a line's typing, the next goes on.
#include "gui/ViewNames.h"
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class UILabel;
class UITexture;
class TweenPosition;
}  // namespace engine

class ScenarioConfig;
class TyperEffect;

class NPCDialogWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    NPCDialogWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Start() override;

    void StartDialog();
    void SpeedUpDialog();
    void SetName(const std::string& str);
    void StartShowNext();
    void ShowAvatar(int type, const std::string& text, bool bLeft, int expressionType);
    // The portrait texture of a speaker: its people row's picture, else "staff_0", under "Textures/test/".
    static std::string PortraitKey(int speaker);

    engine::Handle<engine::UILabel> dialogLabel;
    engine::Handle<TyperEffect> dialogTyper;
    engine::Handle<engine::UITexture> roleLeft;
    engine::Handle<engine::UITexture> roleRight;
    engine::Handle<engine::GameObject> dialogGroup;
    engine::Handle<engine::GameObject> nameGroup;
    engine::Handle<engine::UILabel> nameLabel;
    bool roleLeftVisible = true;
    bool roleRightVisible = false;
    int stepId = 1;
    std::shared_ptr<ScenarioConfig> scCfg;
    bool bCompletedDialog = false;
    engine::Handle<engine::TweenPosition> tp_leftRole;
    engine::Handle<engine::TweenPosition> tp_rightRole;
};
