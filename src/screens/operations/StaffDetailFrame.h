#pragma once
// The staff detail screen.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <functional>
#include <memory>
#include <string>

struct PBViewEmployee;

class StaffDetailFrame : public GUIFrame {
public:
    explicit StaffDetailFrame(int id = GUIFrameID::StaffDetailFrame);
    ~StaffDetailFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::staffDetailFrame> Instance{};

    void OnActivated() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The employee shown; set by the opener.
    std::shared_ptr<PBViewEmployee> ve;
    bool bChanged = false;

private:
    void Handle(const std::string& name, GUIMsg& msg);
    void Step(int delta);
    void TrainStaffMsg();
    void OnConfirmTrain();
    void OnTrainDone();
    void OnConfirmSalary();
    void OnSalaryDone();
    void OnConfirmCancelJobChange();
    void SalaryStaffMsg();
    void BonusStaffMsg();
    void ChatMsg();
    void ConfirmBuyBookMsg();
    void OnConfirmFire();
    // An NPC line of a context spoken by the employee, then `done`.
    void Say(int32_t context, std::function<void()> done);
};
