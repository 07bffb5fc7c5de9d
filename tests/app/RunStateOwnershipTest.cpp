// What belongs to one run (the login's flags, the debug texts, the player's
// flags, the save queue and its counts) is kept by the run's engine: a new engine
// starts from the first values whatever the last one left, and with no engine
// current a read gives the first value and a write is dropped.
#include "app/BuildState.h"
#include "app/UIDebugger.h"
#include "design/GameConfig.h"
#include "save/SaveLoadMgr.h"
#include "save/SaveQueue.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
void ChangeEverything() {
    BuildState::bLoadGame(true);
    BuildState::bPendingShowOfflineBenefits(true);
    UIDebugger::UpdateUIDebugString("login", 1);
    if (auto* flags = GameConfig::MutableFlags()) flags->bDiamondSupply = false;
    SaveQueue::SetMinIntervalMs(50);
}

void ExpectFirstValues(const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(BuildState::bLoadGame());
    EXPECT_FALSE(BuildState::bPendingShowOfflineBenefits());
    EXPECT_EQ(UIDebugger::LabelText(1), "");
    EXPECT_TRUE(GameConfig::Flags().bDiamondSupply);
    EXPECT_EQ(SaveQueue::MinIntervalMs(), 0);
    EXPECT_TRUE(SaveQueue::Requests().empty());
    EXPECT_EQ(SaveLoadMgr::SaveUserDataCount(), 0);
}
}  // namespace

TEST(RunStateOwnership, GoesWithItsEngine) {
    auto first = std::make_unique<engine::Engine>();
    ChangeEverything();
    EXPECT_TRUE(BuildState::bLoadGame());
    EXPECT_EQ(UIDebugger::LabelText(1), "login");
    EXPECT_FALSE(GameConfig::Flags().bDiamondSupply);
    EXPECT_EQ(SaveQueue::MinIntervalMs(), 50);
    first.reset();
    ExpectFirstValues("no engine");
    ChangeEverything();  // dropped
    ExpectFirstValues("writes with no engine");
    engine::Engine second;
    ExpectFirstValues("the next engine");
}
