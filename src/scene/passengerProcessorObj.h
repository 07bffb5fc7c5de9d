#pragma once
// The base of every airport facility: its queue (a row of points, head first)
// and a one-at-a-time service. The head is called to the entrance, served for
// the service time in game seconds, and sent out along the exit points.
// Facilities with seats, cabins or lanes replace parts of this (ShopObj,
// ToiletObj, BenchObj, ConveyerObj, SecurityCheckObj).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class MovingChar;
class ObjectConfig;
class ProgressWrapper;
class ObjectLevelConfig;
struct PBContainerObject;
struct PBFlight;

class passengerProcessorObj : public engine::Component {
public:
    enum facilityType : int32_t {
        none = 0,
        entranceGate = 1,
        checkInDesk = 2,
        securityDesk = 3,
        boardingDesk = 4,
        boardingPoint = 5,
        bench = 6,
        shop = 7,
        conveyer = 8,
        boardingDeskPoint = 9,
        exit = 10,
    };
    static const char* FacilityTypeName(int32_t type);

    struct PeopleInServiceStatus {
        static constexpr int32_t st_none = 0;
        static constexpr int32_t st_move2Entrance = 1;
        static constexpr int32_t st_inService = 2;
        static constexpr int32_t st_move2Exit = 3;
    };

    struct QueuePoint {
        int32_t idx = 0;
        bool bOccupied = false;
        engine::Handle<MovingChar> people;
        engine::GameObject* go = nullptr;
        bool bArrivedQueuePoint = false;
        void Occupy(MovingChar* p);
        void Unoccupy();
    };

    std::shared_ptr<ObjectConfig> cfg;
    std::shared_ptr<ObjectLevelConfig> lvCfg;
    std::shared_ptr<PBContainerObject> container;
    bool bLocked = false;
    bool bCanBuild = false;
    int32_t category = none;
    bool takeNoTime = false;
    engine::Transform* entrance = nullptr;
    std::vector<engine::Transform*> exit_;  // the template's "exit"
    std::vector<engine::Transform*> queuePoint;
    int32_t queuePointCount = 0;
    float serviceDuration = 3.0f;
    float serviceDurationDelta = 0.0f;
    std::vector<QueuePoint> queuePointsInfo;
    engine::Handle<MovingChar> peopleInService;
    engine::Vector3 peopleForwardDirection{0.0f, 0.0f, 1.0f};
    std::vector<std::string> tm_textList;
    float current_tm_shownTime = 0.0f;
    float tm_showDuration = 2.0f;
    int32_t tm_current_idx = 0;
    std::string tm_text;  // what the label shows now
    std::vector<engine::Transform*> childrenObjs1, childrenObjs2;
    std::vector<engine::Transform*> suiteCasePlaceHolders;
    // The town-grid marker on the facility's object; kept, not read.
    class GridPlaceHolder* Holder = nullptr;
    int32_t peopleInServiceStatus = PeopleInServiceStatus::st_none;
    // The build marker is up, with its text in the current language and its background's width.
    bool bBuildInfoShown = false;
    std::string lb_buildText;
    int32_t buildInfoWidth = 0;
    // The service progress bar: shown and its ratio.
    bool bPBarShown = false;
    float pbarRatio = 0.0f;
    // The last remark the facility said, and the money it last showed.
    std::string lastDialog;
    int32_t lastShownMoney = 0;

    passengerProcessorObj();
    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;

    // The company's record; setting it refreshes the label texts.
    const std::shared_ptr<PBContainerObject>& Container() const { return container; }
    void Container(std::shared_ptr<PBContainerObject> c);
    float ServiceDuration() const { return serviceDuration; }
    int32_t unlockedQueuePointCount() const;
    bool IsOnly4Route() const;
    static bool IsBlock(int32_t type);

    // Slot order as the facility kinds override them.
    virtual void OnStart();
    virtual void OnPeopleDestChange(MovingChar* passenger);
    virtual void UpdatePeopleInServiceState();
    virtual int32_t GetIdleQueuePointIdx(MovingChar* c);
    virtual engine::GameObject* Go2QueuePoint(int32_t queueIdx, MovingChar* people);
    virtual void ArriveQueuePoint(int32_t queueIdx, MovingChar* people);
    virtual void ApplyChildObjectsEffect();
    virtual void ShowChildObj(int32_t type, int32_t level, bool newlyBuild);
    virtual void DoClick();

    QueuePoint* GetQueuePointInfo(int32_t queueIdx);
    bool AnyOneArrivedAtQueuePoint() const;
    bool IsReady2Serve() const;
    void PopPeopleInQueue();
    void SetNewPeopleInService(MovingChar* newOne);
    void ResetPeopleInService();
    void ChangeStatus(int32_t newStatus);
    void ShowPBar(bool bShow);
    void ShowQueuePoints(bool bShow);
    void SetChildObject(int32_t type, int32_t level);
    // The stars that rise over a part just built, at a world point.
    void ShowNewlyBuildChildVfx(const engine::Vector3& position);
    // A service bar copied from the shared template, under this facility at a world point, hidden.
    ProgressWrapper* CreateServiceBar(const engine::Vector3& at, const std::string& name);
    static void ShowServiceBar(ProgressWrapper* bar, bool show, float ratio);

    void RefreshTextList(const PBFlight* flight = nullptr);
    void UpdateTextMesh();
    void OnAddNewRoute() { RefreshTextList(); }
    void OnAddNewFlight4Route() { RefreshTextList(); }
    void OnFlightStatusChanged(const PBFlight& flight);

    void CreateBuildInfo();
    void UpdateBuildableText();
    void DestroyBuildInfo();
    void ShowGetMoney(int32_t money);
    void ShowDialog(const std::string& text);
    void HideDialogBubble() { lastDialog.clear(); }

    void TryClick();
    // A tap released on the facility's own collider: only the facility-tap guide takes it.
    void OnClick();
    static constexpr int32_t kFacilityTapGuide = 51010;
    void OnClickUnlockedObj();

protected:
    // Whether the frames to come would find nothing to do until a notice below: no one
    // served or called forward, no queue head standing at its point, no caption to turn.
    // A resting facility leaves the frame's update walk.
    virtual bool Resting() const;
    // Something its update looks at changed (a passenger arrived or took a place, the
    // service moved on, the captions changed): it takes its place in the walk again, so
    // its next update comes on the frame it came before.
    void Wake() { SetUpdating(true); }

    // A button took this frame's tap, the screens refuse taps, or a widget is under the pointer.
    bool ClickRefused() const;
    static bool GuideRunning();
    // Glides and zooms the camera onto the facility.
    bool FocusCamera();

public:
    void OnDestray() {}

protected:
    // Overtaking on arrival at point idx > 0.
    void HandleArriveQueuePoint(int32_t idx, MovingChar* people);
    // Shows `list[level - 1]` alone (types 11002, 11003).
    static void ShowOne(const std::vector<engine::Transform*>& list, int32_t level);
    bool bStarted_ = false;
};
