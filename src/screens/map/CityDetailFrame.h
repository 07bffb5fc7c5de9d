#pragma once
// The city detail screen over the city's dice board: the Go button and the
// remote die, the arrival's rules (exploration, spot unlocks, rewards, the
// stop tile's investment panel or mini-game) and the energy advert.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"
#include "scene/input/MapTouchListener.h"

#include <cstdint>
#include <memory>

struct PBRoute;

struct ChangeNotice;
class CityDetailFrame : public GUIFrame, public MapTouchListener {
public:
    // What the screen does on the rules' change notices (see ScreenNotices).
    static void OnChange(const ChangeNotice& n);
    explicit CityDetailFrame(int id = GUIFrameID::CityDetailFrame);
    ~CityDetailFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::cityDetailFrame> Instance{};

    void PreActive() override;
    void OnActivated() override;
    void DeActive() override;
    void Update() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // Redraws the energy and the time to the next die.
    void RefreshEnergy();
    void OnEndAutoMove();
    // A company job ended (a route opened, a food researched, a level reached): the board,
    // when it exists, stops rolling on its own, and the open screen shows it stopped.
    static void EndBoardAutoMove();
    void RefreshPercent();
    void FoldRemoteDice();
    // A touch on this screen's widgets folds the remote dice, except one on the dice themselves.
    void OnTouchOverCityDetail(engine::GameObject* widget) override;
    void OnPromotionByAdvCompleted();

    // The board's calls: no energy for a throw, a walk starts, the token arrived.
    void ShowEnergyByAdv();
    void OnPlayerGoStart();
    void OnPlayerGoDone();
    // A tile event has ended: the spot unlock that waited for it, else the next automatic throw.
    void CheckPendingUnlockSpot();
    // A tap on a board building of `type` standing on `tile`: its panel, or the offer to invest.
    void ShowBuildingInfo(int32_t type, int32_t tile);
    void OnAddManaDone();
    void Check2ShowPromotionByAdv();
    void UnlockSpot(int32_t spot);
    // Opens the stop tile's panel or game; true when one opened.
    bool HandlePlayerStopAtTile(int32_t tile);
    void GetResource(int32_t kind, int32_t amount, int32_t param);

    // The energy advert: the energy is full again.
    static void OnAdv2EnergyCompeted();

    int32_t cityDetailId = 0;
    std::shared_ptr<PBRoute> selectedCityRoute;
    bool bPendingUnlockSpotEvent = false;
    int32_t pendingUnlockSpotLevel = 0;
    float timeHoldingGoBtn = 0.0f;
    bool bHoldingGoBtn = false;
    int32_t investItemBuildingType = 0;
    int32_t investItemBuildingLevel = 0;
    int32_t investItemBuildingSubLevel = 0;
    bool spotJustUnlocked = false;

private:
    void Handle(const std::string& name, GUIMsg& msg);
    void View(const std::string& op, const engine::Variant& arg = {});
    bool OfferInvestment(int32_t type, int32_t tile);
    // Over the route detail screen when that one is open.
    void StackOverRouteDetail();
    // The board's guides: its first visit, then the remote die.
    void StartCityGuides();
    void ShowPassengerEstimate();
    void BuyMana();
    void Invest();
    void RemoteThrow(int32_t face);
    int cashToken = -1;
};
