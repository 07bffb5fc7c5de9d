#pragma once
// The screen manager. Open and close requests only queue the frame id; the
// pump at the start of the next frame applies the opens, then the closes, in
// request order, and a frame's OnActivated follows one pump later. It also
// delivers the GUI messages and steps the open frames.
#include "gui/GUIFrame.h"
#include "gui/GUIFrameBuilder.h"
#include "gui/GUIMsgMgr.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class AccwizMgr;

class GUIFrameMgr {
public:
    GUIFrameMgr();
    ~GUIFrameMgr();

    void Start() {}
    // The frame pump.
    void Update();
    void Shutdown();

    void Active(int id);
    void DoActive();
    void DeActive(int id, bool forceWithOutAni = false);
    void DeActiveAll();
    void CloseAllActiveFrm();
    bool IsNewbieguideForbidenFrm(int) const { return false; }
    // Open, or queued for opening (a frame queued for closing is open until the pump).
    bool IsActive(int id) const;
    bool IsOnlyActive(int id) const;
    bool IsLatestActived(int id) const;
    // In the open list (opened at a pump, not yet closed).
    bool IsOpen(int id) const;
    GUIFrame* GetFrame(int id) const;
    template <class T>
    T* GetFrame(int id) const {
        return dynamic_cast<T*>(GetFrame(id));
    }
    bool IsRegister(int id) const { return frameDic.count(id) != 0; }
    // Takes the frame; false for no frame or an id already registered.
    bool Register(std::unique_ptr<GUIFrame> frame);
    // Hands the frame back to the caller (null for an id not registered).
    std::unique_ptr<GUIFrame> UnRegister(int id);
    // Registers a plain frame of this id (for callers that need only its id known).
    bool RegisterFrame(int id);

    size_t RegisteredCount() const { return frameDic.size(); }
    // The ids in the order they were registered (the build order).
    const std::vector<int>& BuildOrder() const { return buildOrder; }

    ::GUIFrameBuilder* GUIFrameBuilder() { return &frameBuilder; }
    ::GUIMsgMgr* GUIMsgMgr() { return &msgMgr; }
    ::AccwizMgr* AccwizMgr() { return accwizMgr.get(); }
    int32_t AdjuestedScreenHeight() const { return adjuestedScreenHeight; }
    bool IsRespondingButtonClick() const { return uiButtonClicked; }
    void IsRespondingButtonClick(bool v) { uiButtonClicked = v; }

    std::vector<int> activeList;
    std::vector<int> activeQueue;
    std::vector<int> deActiveQueue;
    std::vector<int> justActivedList;
    ::GUIFrameBuilder frameBuilder;
    std::map<int, std::unique_ptr<GUIFrame>> frameDic;
    ::GUIMsgMgr msgMgr;
    int frameIdToActive = 0;
    int32_t adjuestedScreenHeight = 0;
    bool uiButtonClicked = false;
    float timeAfterUIButtonClick = 0.0f;
    // The walkthrough hints, advanced by their screen's button.
    std::unique_ptr<::AccwizMgr> accwizMgr;

private:
    bool OpenPhase();
    bool ClosePhase();
    void UpdateInputSwitch();
    std::vector<int> buildOrder;
};
