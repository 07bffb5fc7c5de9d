#pragma once
// The flight board (a window): every scheduled flight in take-off order; the
// rows follow their flights' statuses while the board is open.
#include "screens/ScreenInstances.h"
#include <memory>
#include <utility>
#include <vector>

#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

struct PBFlight;

class FlightStatusFrame : public GUIFrame {
public:
    explicit FlightStatusFrame(int id = GUIFrameID::FlightStatusFrame);
    ~FlightStatusFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::flightStatusFrame> Instance{};

    void OnActivated() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;
    void OnFlightStatusChange();

    // Flights listened to. Released by token at closing, so a flight switched
    // off while the board was open does not keep calling a closed board.
    std::vector<std::pair<std::weak_ptr<PBFlight>, int>> subscriptions;

private:
    void Unsubscribe();
};
