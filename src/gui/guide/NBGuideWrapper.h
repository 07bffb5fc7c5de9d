#pragma once
// The guide overlay's view: the mask and its clear window, the shine on the
// target, the finger (moving on drag steps, pointing on tap steps), and the
// talk bubble with the speaker's portrait that types the step's scenario line by line.
#include "gui/ViewNames.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>

namespace engine {
class BoxCollider;
class Prefab;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
class TweenPosition;
}  // namespace engine

class TyperEffect;

class NBGuideWrapper : public engine::Component {
public:
    static const ViewNames kNames;
    NBGuideWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateBgClip(engine::GameObject* targetButton);
    void SpeedUpDialog();
    void ShowClickHint(bool bShow);
    void ShowBgMask();
    void PendingCloseCurrentDialogText() { dialogTextShownDelayDone = true; }
    void PendingDoNextTalk();
    void NextTalk() { Invoke("PendingDoNextTalk", 0.1f); }
    // Where the guide's camera shows a world point, in the UI root's coordinates (z 0); the
    // origin without a camera.
    static engine::Vector3 GetUIPosition(const engine::Vector3& world);
    // The shine on the target: loaded once, then placed on each new target.
    engine::Task<void> AttachShineFx();
    void UpdateShineFxParam();
    // The texture key of a role's portrait ("Textures/test/" and its people row's
    // sprite name); empty for a role without a row.
    static std::string PortraitKey(int roleId);

    engine::Handle<engine::GameObject> BgMask;
    engine::Handle<engine::UISprite> ClickHint;
    engine::Handle<engine::GameObject> avatarLeft;
    engine::Handle<engine::UITexture> roleLeft;
    engine::Handle<engine::UILabel> avatarDialogDown;
    engine::Handle<engine::UILabel> avatarDialogUp;
    engine::Handle<engine::GameObject> dialogueGroup;
    engine::Handle<TyperEffect> dialogTyper;
    bool dialogTextShownDelayDone = false;
    engine::Handle<engine::GameObject> nameGroup;
    engine::Handle<engine::UILabel> nameLabel;
    engine::Handle<engine::GameObject> targetTrans;
    engine::Handle<engine::UIWidget> targetUIWidget;
    engine::Vector3 targetPos{0.0f};
    engine::Vector2 targetSize{0.0f};
    int currentDialogIndex = 1;
    int currentRoleId = 0;
    engine::Handle<engine::BoxCollider> maskCollider;
    engine::Handle<engine::TweenPosition> tp_leftRole;
    std::shared_ptr<engine::Prefab> shineFxPrefab;
    engine::Handle<engine::GameObject> shineFxGo;
    bool duringAsync = false;

private:
    void DoUpdateBgClip();
    void RefreshTalk();
    void ShowAvatar(int type, const std::string& text, bool bLeft, int dialogType);
    void ShowDragHint();
    void ShowTapHint();
    // Cleared when the view goes, so a load that ends later changes nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
