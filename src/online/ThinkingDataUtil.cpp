/*
 * Turns analytics calls into EventRecorder entries and keeps the settings, the started flag, the
 * super properties and the LogEvent events in state owned by the current engine. init fills the
 * settings and opens the session, and the background and end notices record something only while
 * the started flag is set. The tracking and user-property calls go straight to the recorder and do
 * not check that flag. SetSuperProperties takes a snapshot of the player's data, so it has to be
 * called again after that data changes.
 */
#include "online/ThinkingDataUtil.h"

#include "app/App.h"
#include "app/Game.h"
#include "app/SysUtil.h"
#include "design/GameDesignHolder.h"
#include "design/PeopleConfig.h"
#include "model/DataSysMgr.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"

#include "engine/core/Config.h"
#include "engine/core/Engine.h"
#include "engine/core/Prefs.h"

#include <nlohmann/json.hpp>

namespace {
struct AnalyticsState {
    // Settings: the app id and the receiver's address.
    std::string appId;
    std::string serverUrl;
    bool started = false;
    ThinkingDataUtil::Props superProperties;
    std::vector<ThinkingDataUtil::Event> events;
};
// For writers: creates the state when the current engine has none yet. Readers and the clearing
// calls use Found, which leaves a missing state missing.
AnalyticsState* Made() { return engine::Engine::CurrentOwned<AnalyticsState>(); }
AnalyticsState* Found() { return engine::Engine::CurrentFound<AnalyticsState>(); }
// What a read finds with no engine current, or before anything was kept.
const AnalyticsState& Nothing() {
    // The accessors return references into this object when no state exists, so it must outlive
    // the call.
    static const AnalyticsState kNothing;
    return kNothing;
}
// The references handed out point into live state: a later LogEvent or ClearEvents changes what a
// caller of Events sees, so copy what must last.
const AnalyticsState& Read() {
    const AnalyticsState* s = Found();
    return s ? *s : Nothing();
}
}  // namespace

const std::string& ThinkingDataUtil::appId() { return Read().appId; }
const std::string& ThinkingDataUtil::serverUrl() { return Read().serverUrl; }
bool ThinkingDataUtil::IsStarted() { return Read().started; }
const ThinkingDataUtil::Props& ThinkingDataUtil::SuperProperties() { return Read().superProperties; }
const std::vector<ThinkingDataUtil::Event>& ThinkingDataUtil::Events() { return Read().events; }

void ThinkingDataUtil::ClearEvents() {
    if (AnalyticsState* s = Found()) s->events.clear();
}

void ThinkingDataUtil::LogEvent(const std::string& name, StringProps props) {
    Props recorded;
    // The text pairs are copied into recorder values first, because props itself is moved into the
    // kept event afterwards.
    for (const auto& [k, v] : props) recorded.emplace_back(k, Value(v));
    EventRecorder::Record("analytics", "track", name, std::move(recorded));
    if (AnalyticsState* s = Made()) s->events.push_back({name, std::move(props)});
}

void ThinkingDataUtil::init() {
    const engine::Config& config = engine::Config::Current();
    // Held as local copies so that the init entry below carries the settings even when no state
    // can be made.
    const std::string id = config.Get(engine::Config::AnalyticsAppId);
    const std::string url = config.Get(engine::Config::AnalyticsServerUrl);
    if (AnalyticsState* s = Made()) {
        s->appId = id;
        s->serverUrl = url;
        s->started = true;
    }
    // The mask 35 is 32 + 2 + 1: install, end and start.
    EventRecorder::Record("analytics", "init", "init",
                          {{"appId", id},
                           {"serverUrl", url},
                           {"mode", int64_t{0}},
                           {"timeZone", int64_t{0}},
                           {"enableLog", true},
                           {"autoTrack", int64_t{kAutoTrackMask}}});
    // The automatic events: the app's install (mask bit 32), once per device, then its start (bit 1).
    engine::Prefs& prefs = engine::Prefs::Current();
    // A device's first run reads 0 and records install then start; later runs read 1 and record
    // only the start. The flag is set after the install entry, so a stop between the two repeats
    // the install instead of losing it.
    if (prefs.GetInt(kInstalledKey) == 0) {
        EventRecorder::Record("analytics", "track", "ta_app_install", {});
        prefs.SetInt(kInstalledKey, 1);
    }
    EventRecorder::Record("analytics", "track", "ta_app_start", {});
}

void ThinkingDataUtil::OnAppBackground(bool background) {
    // Before init, or after OnAppEnd, there is no session to end or resume.
    if (!IsStarted()) return;
    // Going to the background ends a session (mask bit 2); coming back starts the next one.
    EventRecorder::Record("analytics", "track", background ? "ta_app_end" : "ta_app_start", {});
}

void ThinkingDataUtil::OnAppEnd() {
    AnalyticsState* s = Found();
    if (!s || !s->started) return;
    // Clearing the flag makes a second end notice do nothing and silences later background notices
    // until init runs again.
    s->started = false;
    EventRecorder::Record("analytics", "track", "ta_app_end", {});
}

void ThinkingDataUtil::SetAccountID(const std::string& account) {
    EventRecorder::Record("analytics", "login", "login", {{"account_id", account}});
}

void ThinkingDataUtil::SetSuperProperties() {
    Game* game = App::Game();
    auto user = game && game->DataMgr() ? UserLookup::Current() : std::nullopt;
    // Without a loaded player and company nothing is recorded, and the super properties set
    // earlier stay as they were.
    if (!user || !user->viewUser || !user->viewUser->myCompany) return;
    const PBViewUser& u = *user->viewUser;
    const PBViewCompany& c = *u.myCompany;
    // The ordered variant keeps type, id, level and quality in the order written; the plain json
    // type would sort the keys.
    nlohmann::ordered_json staff = nlohmann::ordered_json::array();
    // game cannot be null here: a null game leaves user empty, which has already returned.
    const GameDesignHolder* design = game->GDHolder();
    for (const auto& e : c.allEmployees) {
        if (!e) continue;
        auto people = design ? design->GetPeopleConfig(e->characterId) : nullptr;
        // An employee whose character has no design entry is still listed, with quality 0. One
        // employee could give [{"type":1,"id":7,"level":3,"quality":2}].
        staff.push_back({{"type", e->type},
                         {"id", e->characterId},
                         {"level", e->level},
                         {"quality", people ? people->quality : 0}});
    }
    Props p;
    p.emplace_back("channel", SysUtil::GetChannelString());
    p.emplace_back("device_id", SysUtil::GetDeviceIdentifier());
    // The braces in int64_t{...} reject narrowing, so changing one of these source fields to a
    // floating type stops the build instead of cutting the value.
    p.emplace_back("tmp_level", int64_t{c.currentLevel});
    p.emplace_back("tmp_diamond", int64_t{u.mana});
    p.emplace_back("tmp_cash", int64_t{c.cash});
    p.emplace_back("riddle_number", int64_t{c.energy});
    p.emplace_back("routes_number", int64_t{c.allRoutes.Count()});
    // One value for the key: the airport's decoration score, which the name says.
    p.emplace_back("Environmental_score", int64_t{c.GetDecorationFromContainerObject()});
    p.emplace_back("is_passport_activate", u.bSkipAdv);
    p.emplace_back("manual1_number", int64_t{c.trainBook1Count});
    p.emplace_back("manual2_number", int64_t{c.trainBook2Count});
    p.emplace_back("vip", int64_t{u.VipLevel});
    // The whole staff list travels as one property, serialised to JSON text first.
    p.emplace_back("stuff_details", EventRecorder::Json{staff.dump()});
    // A copy, because p is moved into the recorder next. It replaces the previous set as a whole;
    // nothing is merged.
    if (AnalyticsState* s = Made()) s->superProperties = p;
    EventRecorder::Record("analytics", "super_properties", "super_properties", std::move(p));
}

void ThinkingDataUtil::Track(const std::string& eventName) {
    EventRecorder::Record("analytics", "track", eventName, {});
}

void ThinkingDataUtil::Track(const std::string& eventName, Props properties) {
    EventRecorder::Record("analytics", "track", eventName, std::move(properties));
}

void ThinkingDataUtil::Track(const std::string& eventName, const std::string& property, Value value) {
    // A single property is wrapped into a one-entry list, so the entry has the same form as one
    // from the list overload.
    EventRecorder::Record("analytics", "track", eventName, {{property, std::move(value)}});
}

void ThinkingDataUtil::UserSet(const std::string& property, Value value) {
    // The property's name doubles as the entry's name; the list overload has no single name and
    // uses "user_set".
    EventRecorder::Record("analytics", "user_set", property, {{property, std::move(value)}});
}

void ThinkingDataUtil::UserSet(Props userData) {
    EventRecorder::Record("analytics", "user_set", "user_set", std::move(userData));
}

// The explicit std::string makes the value text rather than a character pointer to be converted.
void ThinkingDataUtil::UserSet() { UserSet("user_name", std::string("TA")); }

void ThinkingDataUtil::UserSetOnce(const std::string& property, Value value) {
    EventRecorder::Record("analytics", "user_set_once", property, {{property, std::move(value)}});
}

void ThinkingDataUtil::UserAdd(const std::string& property, double value) {
    // Only the amount to add is written; no running total is kept here.
    EventRecorder::Record("analytics", "user_add", property, {{property, value}});
}
