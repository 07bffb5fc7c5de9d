/*
 * Joins the clock to the game around it: gives it local time, passes its ticks on to the user,
 * shop and level, and reads or writes the time marks kept with the user. Apart from SaveGameTime,
 * which goes straight to SaveLoadMgr, the hooks look up their target on each call. When it is
 * missing they do nothing or answer null, zero or false, so the clock can tick before a user
 * exists.
 */
#include "app/GameClockHooks.h"

#include "online/AdsMgr.h"

#include "app/App.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateMgr.h"
#include "model/DataSysID.h"
#include "model/DataSysMgr.h"
#include "model/DataSysShop.h"
#include "model/DataSysUser.h"
#include "model/GameTime.h"
#include "model/PBViewUser.h"
#include "save/SaveLoadMgr.h"
#include "scene/LevelInfo.h"

#include <limits>

namespace {
// The engine's local time, as DateTime::Now() gives it. The clock reads it every
// frame; the system's zone rules are asked once per UTC second (an offset changes
// only at a whole second), since that lookup costs more than the clock's own frame.
int64_t LocalNowTicks(int64_t& second, int64_t& offset) {
    const int64_t utc = engine::DateTime::UtcNow().Ticks();
    // Whole seconds since the epoch: 10.1 and 10.9 both give 10 and share one zone lookup.
    const int64_t s = (utc - engine::DateTime::UnixEpochTicks) / engine::TimeSpan::TicksPerSecond;
    // The caller starts second at the lowest int64 value, so the first call always fills offset.
    // An active override skips the cache, so a change to it shows at once.
    if (s != second || engine::DateTime::LocalZoneOffsetOverride()) {
        offset = engine::DateTime::LocalOffsetTicksAtUtc(utc);
        second = s;
    }
    // The offset is added to UTC: 12:00 with an offset of two hours yields the ticks of 14:00.
    return engine::DateTime(utc, engine::DateTimeKind::Utc).AddTicks(offset).Ticks();
}
}  // namespace

// The game's clock: the engine's local time and these hooks. Defined here, beside the
// hooks, so the clock itself knows nothing of the game around it.
Clock::Clock()
    : Clock([second = std::numeric_limits<int64_t>::min(),
             offset = int64_t{0}]() mutable { return LocalNowTicks(second, offset); },
            std::make_shared<GameClockHooks>()) {}

std::shared_ptr<DataSysUser> GameClockHooks::User() {
    Game* game = App::Game();
    if (!game || !game->DataMgr()) return nullptr;
    return game->DataMgr()->GetDataSys<DataSysUser>(DataSysID::DS_USER);
}

void GameClockHooks::OnTick(Tick kind, double amount) {
    // The cast drops the fraction, so 2.9 becomes 2. The kitchen tick uses amount itself and keeps
    // it.
    const auto whole = static_cast<int32_t>(amount);
    // Level and shop ticks are handled before the user lookup, so they work without a user.
    if (kind == Tick::SceneWorldMinute) {
        if (LevelInfo::instance) LevelInfo::instance->UpdateGameWorldTime();
        return;
    }
    if (kind == Tick::ShopSecond) {
        Game* game = App::Game();
        if (!game || !game->DataMgr()) return;
        if (auto shop = game->DataMgr()->GetDataSys<DataSysShop>(DataSysID::DS_Shop))
            shop->UpdataPerSec(static_cast<float>(whole));
        return;
    }
    auto u = User();
    // The remaining kinds all act on the user and are lost while there is none.
    if (!u) return;
    switch (kind) {
        case Tick::UserSecond: u->UpdatePerSec(whole); break;
        case Tick::UserKitchen: u->UpdateKitchenTime(static_cast<float>(amount)); break;
        case Tick::UserHour: u->OnHourChange(); break;
        case Tick::UserDay: u->OnDayChange(); break;
        case Tick::UserWorldMinute: u->UpdateGameWorldTime(); break;
        case Tick::UserMinute: u->UpdatePerMin(whole); break;
        case Tick::UserOffline: u->CalcOfflinePlayerBenefits(whole); break;
        default: break;
    }
}

bool GameClockHooks::Is(State state) {
    switch (state) {
        case State::UserDataSys: return User() != nullptr;
        case State::AirportScene: return LevelInfo::instance != nullptr;
        // Answered from bShouldCancelReward, so whatever changes that flag also changes what the
        // clock sees.
        case State::RewardAdShowing: return AdsMgr::instance && AdsMgr::instance->bShouldCancelReward;
        case State::StateEntering: {
            Game* game = App::Game();
            const GameStateMgr* st = game ? game->GameStateMgr() : nullptr;
            return st && st->DuringEnter;
        }
    }
    // Reached only for a value that no case names, since each case returns.
    return false;
}

// Zero stands for a missing user or record as well as for a stored zero; the caller cannot tell
// them apart.
int64_t GameClockHooks::Read(Saved value) {
    auto user = User();
    if (!user) return 0;
    switch (value) {
        case Saved::GameMinutes: return user->gameTimeSaved ? user->gameTimeSaved->gameMinutes : 0;
        case Saved::LocalSysTime: return user->gameTimeSaved ? user->gameTimeSaved->localSysTime : 0;
        case Saved::OfflineMark: return user->viewUser ? user->viewUser->tickNotGetOfflineBenifit : 0;
    }
    return 0;
}

void GameClockHooks::StampGameTime(int32_t addMinutes, int64_t nowTicks) {
    auto user = User();
    if (!user || !user->gameTimeSaved) return;
    // Minutes are added while the time is replaced: 100 saved minutes and an addMinutes of 5 make
    // 105. Both change in one call, so the minutes and their time stamp belong together.
    user->gameTimeSaved->gameMinutes += addMinutes;
    user->gameTimeSaved->localSysTime = nowTicks;
}

void GameClockHooks::SetOfflineMark(int64_t ms) {
    auto user = User();
    // Without a viewUser the mark is dropped, and Read goes on answering 0 for it.
    if (user && user->viewUser) user->viewUser->tickNotGetOfflineBenifit = ms;
}

void GameClockHooks::SaveGameTime(int32_t slot) { SaveLoadMgr::SaveGameTime(slot); }

int32_t GameClockHooks::CurrentSaveSlotId() {
    Game* game = App::Game();
    // The fallback equals the initial value of currentSaveSlotId, so having no game reads like
    // slot 0.
    return game ? game->currentSaveSlotId : 0;
}
