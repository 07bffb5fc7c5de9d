#pragma once
// One step of a newbie guide at run time: built once at boot from its table
// row and reused at every run of its guide. While it runs the game clock is
// paused; exclusive steps let touches reach only their target.
#include <string>
#include <unordered_map>
#include <vector>

#include "gui/guide/ArrowStruct.h"

#include "engine/core/Handle.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

class GuideDetailConf;
class NewbieGuideMgr;

class NewbieGuideBlock {
public:
    NewbieGuideBlock(NewbieGuideMgr& owner, const GuideDetailConf& row);

    void Start();
    void Update();
    void Exit();
    void CheckToShowNBGuideUI();
    // The step's target object, or null while it does not exist.
    engine::GameObject* GetTransform() const;
    // Whether the player can pass the step now: its state is the active one and its target is
    // there, shown, on the screen and takes a touch; `why` says what stands in the way.
    bool Reachable(std::string& why) const;
    void DisableInstanceScene(engine::GameObject* tm, bool bAcceptMouseFocus);
    void EnableInstanceScene();
    void FindDragObjects();
    void CloseSpecialUI();
    void SetParameters(const GuideDetailConf& row);

    engine::GameObject* DragStartObject() const { return dragStartObject.Get(); }
    engine::GameObject* DragDestObject() const { return dragDestObject.Get(); }
    bool HasTarget() const { return !mArrow.mNameTarget.empty(); }

    ArrowStruct mArrow;
    int PassType = 0;
    int StateId = 0;
    int StoryGid = 0;
    std::string str_Comment;
    std::string dragTargetName;
    engine::Handle<engine::GameObject> dragStartObject;
    engine::Handle<engine::GameObject> dragDestObject;
    bool bDarkScreen = false;
    bool active4UI = false;
    int frameID = 0;
    int tabID = 0;
    int cafeLevel = 0;
    bool bOnlyOnce = false;
    bool bTargetTmDone = false;

private:
    struct SavedCollider {
        engine::Handle<engine::BoxCollider> collider;
        bool enabled = false;
    };
    // The target takes a touch on it whatever lies above it, until the step unlocks.
    void LockInputTo(engine::GameObject* target);

    NewbieGuideMgr& mgr;
    bool inputLocked = false;
    // The enabled state each collider had before this step first locked it, so
    // unlocking gives back what was there (a widget disabled before the guide stays so).
    std::vector<SavedCollider> savedColliders;
    std::unordered_map<const engine::BoxCollider*, std::size_t> savedIndex;
};
