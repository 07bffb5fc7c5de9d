/*
 * Checks which analytics and attribution events the game records and what their JSON properties
 * hold. The tests set up company, user or session state, call ThinkingDataUtil or TenjinUtil, and
 * read the result back from EventRecorder, either as the raw event or as the JSON line made from
 * it. The recorder, the attribution state and the session id are reached through static members,
 * so the fixture clears them around each test.
 */
#include "support/ModelTestApp.h"

#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "model/PBViewUser.h"
#include "online/EventRecorder.h"
#include "online/HttpSender.h"
#include "online/TenjinUtil.h"
#include "online/ThinkingDataUtil.h"

#include "engine/core/Prefs.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
class ThinkingDataUtilTest : public ModelTestApp {
protected:
    void SetUp() override {
        ModelTestApp::SetUp();
        EventRecorder::Reset();
    }
    // The base fixture is torn down last, after the static state that would otherwise leak into
    // the next test is cleared.
    void TearDown() override {
        EventRecorder::Reset();
        TenjinUtil::Reset();
        HttpSender::sessionId.clear();
        ModelTestApp::TearDown();
    }
    // Goes through the written JSON line, so a test sees the properties after any dropping or
    // renaming done on the way out.
    static nlohmann::json Props(const EventRecorder::Event& e) {
        return nlohmann::json::parse(EventRecorder::ToJsonLine(e))["properties"];
    }
};
}  // namespace

TEST_F(ThinkingDataUtilTest, SuperPropertiesComeFromTheAirportInTheirOrder) {
    company().currentLevel = 4;
    // Larger than 32 bits can hold, so a narrowing anywhere on the way would show.
    company().cash = 123456789012LL;
    company().highestDayIncome = 777;  // not the environmental score
    company().trainBook1Count = 2;
    record().mana = 9;
    record().bSkipAdv = true;
    ThinkingDataUtil::SetSuperProperties();
    const EventRecorder::Event* e = EventRecorder::Last("super_properties");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, "super_properties");
    // The order is read from the event itself, because nlohmann::json sorts object keys by name
    // and would hide it.
    std::vector<std::string> keys;
    for (const auto& [k, v] : e->props) keys.push_back(k);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"channel", "device_id", "tmp_level", "tmp_diamond", "tmp_cash", "riddle_number",
                                        "routes_number", "Environmental_score", "is_passport_activate",
                                        "manual1_number", "manual2_number", "vip", "stuff_details"}));
    const nlohmann::json p = Props(*e);
    EXPECT_EQ(p["tmp_level"], 4);
    EXPECT_EQ(p["tmp_cash"], 123456789012LL);
    // The diamonds come from mana, set to 9 above; likewise the passport flag comes from bSkipAdv
    // and manual1_number from trainBook1Count.
    EXPECT_EQ(p["tmp_diamond"], 9);
    EXPECT_EQ(p["is_passport_activate"], true);
    EXPECT_EQ(p["manual1_number"], 2);
    EXPECT_EQ(p["Environmental_score"], company().GetDecorationFromContainerObject())
        << "one value, the decoration score";
    EXPECT_TRUE(p["stuff_details"].is_array());
    EXPECT_EQ(p["stuff_details"].size(), static_cast<size_t>(company().allEmployees.Count()));

    // With no employees the property must still be present as [], not null or missing.
    company().allEmployees = engine::List<std::shared_ptr<PBViewEmployee>>::Empty();
    ThinkingDataUtil::SetSuperProperties();
    EXPECT_EQ(Props(*EventRecorder::Last("super_properties"))["stuff_details"], nlohmann::json::array())
        << "no employees: an empty list";
}

// The session, signatures and purchase proofs never leave the game in an event.
TEST_F(ThinkingDataUtilTest, SecretsAreDroppedAndPaddedNamesTrimmed) {
    // Set so that the "copied" field below carries the live session id under a harmless name: it
    // has to be dropped for its value, while sessionId, signv and receipt go for their names.
    HttpSender::sessionId = "live-session-1";
    ThinkingDataUtil::Track("probe",
                            {{"sessionId", std::string("x")},
                             {"signv", std::string("y")},
                             {"receipt", std::string("z")},
                             {"copied", std::string("live-session-1")},
                             {"level", int64_t{3}}});
    ThinkingDataUtil::Track("recharge_click", {{"payment_num   ", int64_t{1}}, {"is_first   ", int64_t{0}}});
    // The names were tracked with three trailing spaces. Comparing whole objects also proves that
    // no padded duplicate remains.
    EXPECT_EQ(Props(*EventRecorder::Last("recharge_click")), (nlohmann::json{{"is_first", 0}, {"payment_num", 1}}))
        << "padded names are the plain ones";
    // The event is recorded under the product id "7001". Its currency must survive while the
    // receipt and signature texts do not.
    TenjinUtil::Transaction("7001", "USD", 1, 0.99, "t-1", "receipt-text", "signature-text");
    const nlohmann::json p = Props(*EventRecorder::Last("probe"));
    EXPECT_EQ(p, (nlohmann::json{{"level", 3}}));
    const std::string line = EventRecorder::ToJsonLine(*EventRecorder::Last("7001"));
    EXPECT_EQ(line.find("receipt-text"), std::string::npos);
    EXPECT_EQ(line.find("signature-text"), std::string::npos);
    EXPECT_NE(line.find("USD"), std::string::npos);
}

TEST_F(ThinkingDataUtilTest, InitStartsTheServiceAndAResumeReconnectsTheAttribution) {
    ThinkingDataUtil::init();
    EXPECT_TRUE(ThinkingDataUtil::IsStarted());
    const EventRecorder::Event* init = EventRecorder::Last("init");
    ASSERT_TRUE(init);
    EXPECT_EQ(Props(*init)["autoTrack"], 35);
    // The first connection counts as 1. The pause leaves it at 1 and the resume brings it to 2.
    TenjinUtil::TenjinConnect();
    TenjinUtil::OnApplicationPause(true);
    EXPECT_EQ(TenjinUtil::Connections(), 1) << "a pause does not reconnect";
    TenjinUtil::OnApplicationPause(false);
    EXPECT_EQ(TenjinUtil::Connections(), 2);
    TenjinUtil::sendEvent("guid_end", "1");
    EXPECT_EQ(Props(*EventRecorder::Last("guid_end"))["store"], "googleplay");
}

// The automatic events of mask 35: the install once per device (the settings store keeps
// it across runs), a start at each launch and return, an end at each leave and at the quit.
TEST_F(ThinkingDataUtilTest, AutomaticEventsInstallOnceThenStartAndEndEachSession) {
    // A new settings store holds no install mark, so the first init below counts as the first
    // launch on the device.
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>());
    // Narrowed to analytics events of kind "track", which keeps the recorded "init" event out of
    // the lists.
    auto tracked = [] { return EventRecorder::Names("analytics", "track"); };
    ThinkingDataUtil::init();
    EXPECT_EQ(tracked(), (std::vector<std::string>{"ta_app_install", "ta_app_start"}));
    ThinkingDataUtil::OnAppBackground(true);
    ThinkingDataUtil::OnAppBackground(false);
    ThinkingDataUtil::OnAppEnd();
    ThinkingDataUtil::OnAppEnd();  // one end per run
    EXPECT_EQ(tracked(),
              (std::vector<std::string>{"ta_app_install", "ta_app_start", "ta_app_end", "ta_app_start", "ta_app_end"}));
    // Clears the recorded events but leaves the settings store alone. The install mark therefore
    // remains, and the second init yields a start without an install.
    EventRecorder::Reset();
    ThinkingDataUtil::init();  // the next launch on the same device
    EXPECT_EQ(tracked(), (std::vector<std::string>{"ta_app_start"}));
    ThinkingDataUtil::OnAppEnd();
}
