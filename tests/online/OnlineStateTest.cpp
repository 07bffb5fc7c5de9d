// The online services keep their state with the engine that runs the game: what one
// run or test leaves behind goes with its engine, and a read with no engine current
// finds what a fresh run starts with, while a write then keeps nothing.
#include "design/GameConfig.h"
#include "online/AdsMgr.h"
#include "online/AppleAuthMgr.h"
#include "online/EncryptWWWForm.h"
#include "online/EventRecorder.h"
#include "online/GoogleAuthMgr.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "online/LoginCredential.h"
#include "online/RewardVideoAdTopOn.h"
#include "online/SplashAdTopOn.h"
#include "online/TencentAuthMgr.h"
#include "online/TenjinUtil.h"
#include "online/ThinkingDataUtil.h"
#include "online/ThirdPartyLoginMgr.h"
#include "protocol/FormSigner.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
// One piece of kept state: `write` leaves something behind and `read` turns it into text, so that
// counts, flags and strings can all be compared with `fresh` in the same way.
struct Case {
    const char* what;
    std::function<void()> write;
    std::function<std::string()> read;
    std::string fresh;  // what a new run reads
};

std::string Count(size_t n) { return std::to_string(n); }

// Which salt signs a form now.
std::string SigningSalt() {
    // Signs a form of the one field a=1 and compares its last field, the signature, with one
    // computed directly from the same field and the development salt. Equal signatures mean that
    // salt is in use; any different salt reads as "other".
    EncryptWWWForm form;
    form.EncryptAddField("a", "1");
    form.Sign();
    const std::string development = protocol::FormSigner::Sign({{"a", "1"}}, protocol::kDevelopmentSalt);
    return form.Fields().back().value == development ? "development" : "other";
}

// The test makes all the writes before it reads, so a row must not undo or disturb what another
// row wrote.
const Case kCases[] = {
    {"attribution connect", [] { TenjinUtil::TenjinConnect(); },
     [] { return Count(TenjinUtil::Connections()) + (TenjinUtil::IsConnected() ? " on" : " off"); }, "0 off"},
    {"attribution events", [] { TenjinUtil::SendEvent("airline_3"); }, [] { return Count(TenjinUtil::Sent().size()); },
     "0"},
    {"analytics start", [] { ThinkingDataUtil::init(); }, [] { return ThinkingDataUtil::IsStarted() ? "on" : "off"; },
     "off"},
    {"analytics kept events", [] { ThinkingDataUtil::LogEvent("tryRecruit", {}); },
     [] { return Count(ThinkingDataUtil::Events().size()); }, "0"},
    {"recorded events", [] { EventRecorder::Record("analytics", "track", "x", {}); },
     [] { return Count(EventRecorder::Names("analytics", "track").size()); }, "0"},
    {"bridge commands",
     [] {
         JavaBridge::Send("requestStoreRate", {{"id", "0"}});
     },
     [] { return Count(JavaBridge::Sent().size()); }, "0"},
    {"login credential", [] { LoginCredential::SetCurrent(std::string(64, 'c')); },
     [] { return LoginCredential::Current(); }, ""},
    {"google identity", [] { GoogleAuthMgr::LoginStatus("g-1"); }, [] { return GoogleAuthMgr::UID(); }, ""},
    {"qq cloud save", [] { TencentAuthMgr::SetCloudSaveFunc(1); },
     [] { return std::to_string(TencentAuthMgr::cloudSaveFunc()); }, "-1"},
    {"apple cloud save", [] { AppleAuthMgr::SetCloudSaveFunc(2); },
     [] { return std::to_string(AppleAuthMgr::cloudSaveFunc()); }, "-1"},
    {"guest binding", [] { ThirdPartyLoginMgr::SetBindingChannel(true); },
     [] { return ThirdPartyLoginMgr::bBindingChannel() ? "binding" : "none"; }, "none"},
    {"rewarded listeners",
     [] {
         // The map may be null, as the check allows for; the write is then skipped and the read
         // counts 0, which equals the fresh value.
         if (auto* all = RewardVideoAdTopOn::listeners()) (*all)["id-1"] = nullptr;
     },
     [] {
         auto* all = RewardVideoAdTopOn::listeners();
         return Count(all ? all->size() : 0);
     },
     "0"},
    {"splash listeners",
     [] {
         if (auto* all = SplashAdTopOn::listeners()) (*all)["id-1"] = nullptr;
     },
     [] {
         auto* all = SplashAdTopOn::listeners();
         return Count(all ? all->size() : 0);
     },
     "0"},
    {"signing salt", [] { EncryptWWWForm::SetSalt("othersalt123"); }, SigningSalt, "development"},
    {"advert manager", [] { AdsMgr::Create(); }, [] { return AdsMgr::instance ? "made" : "none"; }, "none"},
    {"server address", [] { GameConfig::officalServerURL = "http://127.0.0.1:9/air/server/"; },
     [] { return HttpSender::ActionUrl("login"); }, "https://127.0.0.1/air/server/login"},
};
}  // namespace

// Takes each row through three stages: kept while its engine lives, gone once that engine is
// destroyed, and still absent under a second engine.
TEST(OnlineState, WhatARunKeepsGoesWithItsEngine) {
    engine::Log::SetEcho(false);
    {
        // The inner block ends this engine's life before the next stage, which needs no engine to
        // be current.
        engine::Engine first;
        for (const Case& c : kCases) c.write();
        // Shows that the writes do take effect. Without this, a write that did nothing would pass
        // every later check.
        for (const Case& c : kCases) EXPECT_NE(c.read(), c.fresh) << c.what;
    }
    for (const Case& c : kCases) {
        EXPECT_EQ(c.read(), c.fresh) << c.what << ": no engine is current";
        // Written again on purpose: the value must be dropped, neither readable now nor waiting
        // for the next engine.
        c.write();
        EXPECT_EQ(c.read(), c.fresh) << c.what << ": a write with no engine keeps nothing";
    }
    // Created after both rounds of writes, so a fresh read here shows that neither the first run's
    // state nor the writes made between engines carried over.
    engine::Engine second;
    for (const Case& c : kCases) EXPECT_EQ(c.read(), c.fresh) << c.what << ": a new run starts fresh";
}
