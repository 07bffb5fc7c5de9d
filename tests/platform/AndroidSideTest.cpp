#include "platform/AdNetwork.h"
#include "platform/AndroidSide.h"
#include "platform/StoreSide.h"

#include "engine/core/Config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {
class AndroidSideTest : public ::testing::Test {
protected:
    void SetUp() override {
        config = std::make_shared<engine::Config>();
        engine::Config::SetCurrent(config);
        net.Reset();
    }
    void TearDown() override {
        net.Reset();
        engine::Config::SetCurrent(nullptr);
    }
    // Subscribes to every event of both units, recording "kind:event".
    void Listen() {
        platform::AdNetwork::RewardedEvents r;
        // Builds a callback that keeps its own copy of the name. The reward and revenue events
        // have other parameter lists and so get lambdas of their own.
        auto rec = [this](std::string name) { return [this, name](const std::string&) { events.push_back(name); }; };
        r.loaded = rec("r:loaded");
        r.loadFailed = rec("r:loadFailed");
        r.displayed = rec("r:displayed");
        r.displayFailed = rec("r:displayFailed");
        r.hidden = rec("r:hidden");
        r.rewardReceived = [this](const std::string&, const std::string&, int) { events.push_back("r:reward"); };
        r.revenuePaid = [this](const std::string&, const platform::AdNetwork::Revenue&) {
            events.push_back("r:revenue");
        };
        net.SetRewardedEvents(r);
        platform::AdNetwork::InterstitialEvents i;
        i.loaded = rec("i:loaded");
        i.displayFailed = rec("i:displayFailed");
        i.hidden = rec("i:hidden");
        net.SetInterstitialEvents(i);
    }
    // Steps the network in tenths of a second. Adding 0.5 before the cast rounds to the nearest
    // step, so 0.9 s gives 9 steps even if the float product falls just short of 9.
    void Play(float seconds) {
        for (int f = 0; f < static_cast<int>(seconds * 10.0f + 0.5f); ++f) net.Update(0.1f);
    }
    std::shared_ptr<engine::Config> config;
    platform::AdNetwork net;
    std::vector<std::string> events;
};
}  // namespace

// What each setting makes of one load and one show of a rewarded advert.
TEST_F(AndroidSideTest, AdNetworkEventsOfEachSetting) {
    struct Case {
        const char* key;
        const char* value;
        std::vector<std::string> expected;
    };
    // A cancelled advert still pays revenue but gives no reward. With no fill the load fails, and
    // the show that follows reports its own displayFailed.
    const Case cases[] = {
        {"advert_viewer", "watch", {"r:loaded", "r:displayed", "r:revenue", "r:reward", "r:hidden"}},
        {"advert_viewer", "cancel", {"r:loaded", "r:displayed", "r:revenue", "r:hidden"}},
        {"advert_display", "fail", {"r:loaded", "r:displayFailed"}},
        {"advert_fill", "no", {"r:loadFailed", "r:displayFailed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // A new configuration drops the previous case's key, so each case runs with one setting
        // only.
        config = std::make_shared<engine::Config>();
        engine::Config::SetCurrent(config);
        config->Set(c.key, c.value);
        net.Reset();
        Listen();
        events.clear();
        net.LoadRewarded("unit");
        Play(0.9f);
        EXPECT_FALSE(net.IsRewardedReady("unit")) << "a load takes a second";
        // Two more steps make 1.1 s in total, past the one-second load.
        Play(0.2f);
        net.ShowRewarded("unit");
        // The single event is the load's own result, loaded or loadFailed.
        EXPECT_EQ(events.size(), 1u) << "the show reports nothing inside the call";
        // Long enough for the advert to run to its end, so the comparison covers the whole
        // sequence.
        Play(6.0f);
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(AndroidSideTest, AdNetworkInitialisesOnTheNextUpdateAndKeepsUnitsApart) {
    bool initialised = false;
    net.Initialize("key", [&] { initialised = true; });
    EXPECT_FALSE(initialised);
    // Even a step of zero seconds delivers the callback: it waits for the next update, not for
    // time to pass.
    net.Update(0.0f);
    EXPECT_TRUE(initialised);
    Listen();
    net.LoadInterstitial("inter");
    Play(1.0f);
    EXPECT_TRUE(net.IsInterstitialReady("inter"));
    // Readiness is kept by kind of advert, so the same unit name does not count as a loaded
    // rewarded one.
    EXPECT_FALSE(net.IsRewardedReady("inter"));
    net.ShowInterstitial("inter");
    Play(5.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"i:loaded", "i:hidden"}));
    EXPECT_EQ(net.InterstitialsShown(), 1);
}

TEST_F(AndroidSideTest, StoreAnswersPricesForTheProductsItKnows) {
    platform::StoreSide store;
    std::vector<std::string> out;
    config->Set("store_currency", "EUR");
    config->Set("store_price_percent", "90");
    // The unknown product in the middle is left out of the answer without an error.
    store.Query({{"diamondpacka_001", "0"}, {"nosuch", "0"}, {"vipa_001", "0"}},
                [&](const std::string& m) { out.push_back(m); });
    ASSERT_EQ(out.size(), 1u);
    const auto j = nlohmann::json::parse(out[0]);
    EXPECT_EQ(j["function"], "onQueryGoogleSKUCallback");
    // The lists run in parallel: index 1 is vipa_001 in each of them, although it was the third
    // product asked for.
    EXPECT_EQ(j["productId"], (nlohmann::json{"diamondpacka_001", "vipa_001"}));
    EXPECT_EQ(j["currency"], (nlohmann::json{"EUR", "EUR"}));
    EXPECT_EQ(j["price"], (nlohmann::json{"EUR 0.89", "EUR 4.49"}));
    // Amounts are the shown price in millionths, as strings: 0.89 becomes 890000 and 4.49 becomes
    // 4490000.
    EXPECT_EQ(j["amount"], (nlohmann::json{"890000", "4490000"}));
}

TEST_F(AndroidSideTest, StoreCompletesAPurchaseWithASignedRecordThatTheLogNeverShows) {
    platform::StoreSide store;
    std::vector<std::string> out;
    auto reply = [&](const std::string& m) { out.push_back(m); };
    store.Purchase({{"setProductOrderId", "o-1"}, {"setGoodsId", "vipa_001"}, {"setExtrasParams", "vipa_001"}}, reply);
    // Both messages arrive before Purchase returns, the signed record first and the order's
    // success second.
    ASSERT_EQ(out.size(), 2u);
    const auto google = nlohmann::json::parse(out[0]);
    const auto success = nlohmann::json::parse(out[1]);
    EXPECT_EQ(google["function"], "onGooglePurchaseSuccessCallback");
    // originalJson is JSON held inside a string. The signature covers that exact text, so it is
    // checked before the record is parsed.
    const std::string record = google["originalJson"];
    EXPECT_EQ(google["signature"], platform::StoreSide::Sign(record));
    EXPECT_EQ(nlohmann::json::parse(record)["productId"], "vipa_001");
    EXPECT_EQ(nlohmann::json::parse(record)["purchaseState"], 0);
    EXPECT_EQ(success["function"], "onPurchaseSuccessCallback");
    EXPECT_EQ(success["orderId"], "o-1");
    EXPECT_EQ(success["goodsId"], "vipa_001");

    // The log text must lose the signature and the purchase token but keep the order id, so that a
    // purchase can still be traced.
    const std::string shown = platform::AndroidSide::LogText(out[0]);
    EXPECT_EQ(shown.find(google["signature"].get<std::string>()), std::string::npos);
    EXPECT_EQ(shown.find("purchaseToken"), std::string::npos);
    EXPECT_NE(shown.find("o-1"), std::string::npos);

    out.clear();
    store.Purchase({{"setProductOrderId", "o-2"}, {"setGoodsId", "nosuch"}}, reply);
    // A failed purchase sends one message with the reason and no signed record.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(out[0])["errorMessage"], "unknown product");
}
