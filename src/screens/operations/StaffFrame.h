#pragma once
// The staff list (a window): the crew filtered, sorted and optionally followed
// by the people not hired, the couple bonds, the training panel and
// recruitment. Its fields live for the run.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <string>
#include <vector>

struct ChangeNotice;
class StaffFrame : public GUIFrame {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit StaffFrame(int id = GUIFrameID::StaffFrame);
    ~StaffFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::staffFrame> Instance{};

    void Active() override;
    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    void OnMoodLevelChange();
    void RefreshStaffCount();
    // Redraws the training games' plays and books.
    void RefreshTrain();
    // The "recruit" advert's grant while this screen asked for it: the search starts now.
    void OnRecruiByAdCompleted();
    // The training mini-game advert's grant.
    static void OnAd2TrainMiniGameCompeted();
    void ConfirmADtoRecoverGameTimes();
    void DoBargainResult();
    int bargainResults = 0;
    void OnGetZeroTrainbook();

    int32_t startPageIndex = 0;
    bool bSelectMode = false;
    int32_t selectModeCrewType = 2;
    int32_t selectedStaffId = 0;
    int32_t recruitStaffType = 0;
    int32_t recruitResultPeopleId = 0;
    bool bRecrultByAd = false;
    int32_t recruitMethod = 0;
    bool bWaiting4BargainResult = false;
    int32_t bargainTrainType = 0;
    int32_t currentSortType = 0;
    bool currentSortOrder = false;
    bool showNotGot = false;
    bool showJob = false;
    int32_t mode = 0;

private:
    void Handle(const std::string& name, GUIMsg& msg);
    void ClickStaffItem(int32_t peopleId);
    void AssignStaffMsg();
    void TryGetTrainBook(int32_t kind);
    void TryRecruitMsg(int32_t method);
    void ChooseRecruitTypeMsg(int32_t type);
    void HireStaffMsg();
    void GiveStarterTrainBooks();
    void OnConfirmGiveupRecruit();
    void CloseStaffDetail();
    void ClickStaffFilter(int32_t crewType);
    // Nothing sends anyone off duty from the list.
    void OffDutyStaffMsg() {}
    std::vector<std::pair<std::shared_ptr<struct PBViewEmployee>, int>> moodTokens;
    // The advert asked for by a recruitment of this screen, so its grant starts the search here.
    bool awaitingRecruitAd = false;
};
