#pragma once
// The review screen (a window): the passengers' newest reviews under the
// company's rate and its ticket add-on ladder, and every route's service.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include <cstdint>
#include <string>
#include <vector>

class ReviewFrame : public GUIFrame {
public:
    struct RateEffectInfo {
        int32_t percent = 0;
        int32_t addon = 0;
    };

    explicit ReviewFrame(int id = GUIFrameID::ReviewFrame);
    ~ReviewFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::reviewFrame> Instance{};

    void Active() override;
    void DeActive() override;
    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    int32_t startPageIndex = 0;
    int32_t routeFilter = 0;
    bool bOnlyBadReview = false;
    std::vector<RateEffectInfo> rateEffects;

private:
    void Handle(const std::string& name, GUIMsg& msg);
    void OnReviewChange();
    void OnFoodStorageChange(int32_t foodId);
    int reviewToken = -1;
    int foodToken = -1;
};
