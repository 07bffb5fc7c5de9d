#pragma once
// The real-name form (modal): a Chinese name and a resident identity number, both
// checked on the device before they go to the server's real-name check.
#include "screens/ScreenInstances.h"
#include "gui/GUIFrame.h"
#include "gui/GUIFrameID.h"

#include "engine/core/DateTime.h"

#include <string>

class FangChenMiFrame : public GUIFrame {
public:
    explicit FangChenMiFrame(int id = GUIFrameID::IdFangChenMiFrame);
    ~FangChenMiFrame() override;
    static constexpr engine::OwnedField<&ScreenInstances::fangChenMiFrame> Instance{};

    void RegisterHandlers(GUIMsgMgr* mgr) override;
    void UnRegisterHandlers(GUIMsgMgr* mgr) override;

    // The real-name reply: the form does nothing with the result.
    static void OnSubmitInfoDone(int /*result*/) {}

    // Two to four characters, each a CJK unified ideograph (U+4E00 to U+9FBB).
    static bool IsNameValid(const std::string& text);
    // Eighteen characters: seventeen digits and the check character of their weighted sum.
    static bool IsIdValid(const std::string& text);
    // The weighted sum of the first seventeen digits.
    static int32_t getValidateCode(const std::string& id);

    // Sends the accepted pair, or names the first one that does not pass.
    void CloseFangChenMiMsg();

    engine::DateTime serverDt;
    std::string id;
    std::string name;
};
