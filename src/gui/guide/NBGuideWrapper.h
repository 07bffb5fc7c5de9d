#pragma once
// The guide overlay's view: the mask and its clear window, the finger of drag
// steps, and the talk bubble that types the step's scenario line by line.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class BoxCollider;
class UILabel;
class UISprite;
class UITexture;
class UIWidget;
class TweenPosition;
}  // namespace engine

class TyperEffect;

class NBGuideWrapper : public engine::Component {
public:
    NBGuideWrapper();
    void ReadProps(const engine::PropertyBag& p) override;
    void Awake() override;

    void UpdateBgClip(engine::GameObject* targetButton);
    void SpeedUpDialog();
    void ShowClickHint(bool bShow);
    void ShowBgMask();
    void PendingCloseCurrentDialogText() { dialogTextShownDelayDone = true; }
    void PendingDoNextTalk();
    void NextTalk() { Invoke("PendingDoNextTalk", 0.1f); }
    // A screen point (pixels, y up) in the UI root's coordinates.
    static engine::Vector3 GetUIPosition(engine::Vector2 screen);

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

private:
    void DoUpdateBgClip();
    void RefreshTalk();
    void ShowAvatar(int type, const std::string& text, bool bLeft, int dialogType);
    void ShowDragHint();
};
