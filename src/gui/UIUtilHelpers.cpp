// Text, time, colour and atlas helpers, the tween helpers and the position helpers.
#include "gui/UIUtil.h"

#include "app/App.h"
#include "app/Clock.h"
#include "gui/GameStates.h"
#include "app/Game.h"
#include "app/Logger.h"
#include "app/SysUtil.h"
#include "assets/StringResMgr.h"
#include "design/GameConfig.h"
#include "design/GameDesignHolder.h"
#include "model/RulesText.h"

#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

#include <fmt/format.h>

#include <cmath>

namespace {
// Looks the key up in the current language's texts, so the helpers built on it change their output
// with the language.
std::string T(const std::string& key) { return StringResMgr::Current().GetMutiText(key); }
std::string Pad2(int v) { return v <= 9 ? std::string("0").append(std::to_string(v)) : std::to_string(v); }

// Shared body of the tween helpers. It reuses the Tw component already on the object or adds one,
// so repeated calls restart a single tween instead of piling up components. A non-null key must
// point at two floats, time then value, which are read only during this call. With a null key,
// resetCurve says whether a middle curve key left by an earlier call is taken out again. A null go
// does nothing, and done is then never called.
template <class Tw, class V>
void DoTween(engine::GameObject* go, const V& from, const V& to, float duration, const float* key,
             UIUtil::Callback done, bool resetCurve) {
    if (!go) return;
    auto* t = go->GetComponent<Tw>();
    if (!t) t = go->AddComponent<Tw>();
    // Callbacks of an earlier run are dropped first; otherwise the reused component would call
    // them again when this run ends.
    t->onFinishedActions.clear();
    t->from = from;
    t->to = to;
    if (key) {
        // The key is added only when the curve has none at exactly that time, so repeating the
        // same call does not pile up duplicates. A key already there keeps its value.
        bool present = false;
        for (const auto& k : t->animationCurve.keys()) present = present || k.time == key[0];
        if (!present) t->animationCurve.AddKey(engine::Keyframe{key[0], key[1]});
    } else if (resetCurve && t->animationCurve.length() == 3) {
        // Removing index 1 of keys 0, 1 and 2 shifts the last key down to index 1, so the second
        // call removes that one too. Only the first key is left when the end key is added back.
        t->animationCurve.RemoveKey(1);
        t->animationCurve.RemoveKey(1);
        t->animationCurve.AddKey(engine::Keyframe{1.0f, 1.0f, 1.0f, 1.0f});  // straight again from (0, 0)
    }
    t->ResetToBeginning();
    t->PlayForward();
    // An empty callback is left out, so the list gains only what can be called.
    if (done) t->onFinishedActions.push_back(std::move(done));
    t->duration = duration;
}
}  // namespace

std::string UIUtil::Num2Time(int v) { return v > 9 ? std::to_string(v) : std::string("0").append(std::to_string(v)); }
std::string UIUtil::GetCashString(int cash) { return std::to_string(cash); }
std::string UIUtil::GetCashString(int64_t cash) { return std::to_string(cash); }
std::string UIUtil::GetTimeString(int hour, int minute) { return RulesText::GetTimeString(hour, minute); }
// Under a minute the plain number is returned, from a minute on minutes and two-digit seconds. 45
// gives "45"; 125 gives m = 2 and s = 125 - 120 = 5, so "2:05". There is no hour part: 3600 gives
// "60:00".
std::string UIUtil::GetTimeStringV2(int second) {
    const int m = static_cast<int>(std::floor(static_cast<double>(second) / 60.0));
    if (m <= 0) return std::to_string(second);
    const int s = second - 60 * m;
    std::string text = std::to_string(m);
    text += s < 10 ? ":0" : ":";
    return text.append(std::to_string(s));
}
// The language's dateFormat text sets order and separators through the tags {0} for the year, {1}
// for the month and {2} for the day. A format of "{2}/{1}/{0}" with 2024, 3, 9 gives "9/3/2024";
// the numbers are not padded.
std::string UIUtil::GetDateTimeString(int year, int month, int day) {
    std::string f = T("dateFormat");
    const std::string args[] = {std::to_string(year), std::to_string(month), std::to_string(day)};
    for (int i = 0; i < 3; ++i) {
        const std::string tag = std::string("{").append(std::to_string(i)).append("}");
        // A tag may occur more than once. The search resumes behind the inserted number, so
        // replaced text is not scanned again.
        for (size_t p = f.find(tag); p != std::string::npos; p = f.find(tag, p + args[i].size()))
            f.replace(p, tag.size(), args[i]);
    }
    return f;
}
// The fraction is cut off and the format grows with the value: 7.9 gives "07", 75 gives "01:15",
// and 3725 gives h = 1, m = 2, s = 5, so "01:02:05". A negative value gives "NA".
std::string UIUtil::SecToStr(float sec) {
    if (sec < 0.0f) return "NA";
    const int n = static_cast<int>(sec);
    const int h = n / 3600, m = (n % 3600) / 60, s = n % 60;
    if (sec < 60.0f) return Pad2(s);
    if (sec < 3600.0f) return Pad2(m) + ":" + Pad2(s);
    return Pad2(h) + ":" + Pad2(m) + ":" + Pad2(s);
}
// Spells the time with unit words and leaves out parts that are zero: 3605 gives an hour part and
// a second part with no minutes between them. For 0 nothing is left, so the result is an empty
// string.
std::string UIUtil::SecToTimeStr(float sec) {
    if (sec < 0.0f) return "NA";
    const int n = static_cast<int>(sec);
    const int h = n / 3600, m = (n % 3600) / 60, s = n % 60;
    const std::string hp = n >= 3600 ? std::to_string(h) + T("mf_hour") : "";
    const std::string mp = m > 0 ? std::to_string(m) + T("mf_minute") : "";
    const std::string sp = s > 0 ? std::to_string(s) + T("mf_second") : "";
    if (sec < 60.0f) return sp;
    if (sec < 3600.0f) return mp + sp;
    return hp + mp + sp;
}
// Here tick is the start moment and seconds the length of the countdown. Clock ticks are units of
// 100 ns, hence the division by 10,000,000. A start 100 s ago with seconds = 3700 leaves 3600,
// shown as "01:00:00". Without a clock, now equals tick and no time counts as elapsed.
std::string UIUtil::GetTimeLeftString(int64_t tick, int seconds) {
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    const int64_t now = clock ? clock->Now().Ticks() : tick;
    int64_t left = static_cast<int64_t>(seconds) - (now - tick) / 10000000LL;
    if (left < 0) left = -left;
    // Whole days are dropped, which keeps the hour field between 00 and 23.
    left %= 86400;
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, (left % 3600) / 60, left % 60);
}
std::string UIUtil::GetFlightName(const std::string& prefix, int flightIdx) {
    return RulesText::GetFlightName(prefix, flightIdx);
}
std::string UIUtil::GetIdxName(int v) {
    return v < 10 ? std::string("0").append(std::to_string(v)) : std::to_string(v);
}
// With the prefix "row", 7 gives "row07" and 42 gives "row42". From 100 on the bare prefix comes
// back without a number.
std::string UIUtil::GetObjName(const std::string& prefix, int Idx) {
    if (Idx < 10) return prefix + "0" + std::to_string(Idx);
    if (Idx < 100) return prefix + std::to_string(Idx);
    return prefix;
}
// Only 1 selects the female text; every other value reads as male.
std::string UIUtil::GetGenderString(int gender) { return T(gender == 1 ? "female" : "male"); }
std::string UIUtil::GetSeasonString(int season) { return T("season_" + std::to_string(season)); }
// These words are fixed and do not go through T, so they stay the same in every language. An
// unknown title gives an empty string.
std::string UIUtil::GetTitleString(int title) {
    switch (title) {
        case 0: return "staff";
        case 1: return "chef";
        case 2: return "manager";
        default: return "";
    }
}
std::string UIUtil::GetServiceTimeString(int start, int end) {
    auto part = [](int h) { return std::to_string(h) + (h <= 11 ? " AM" : " PM"); };
    return part(start) + " ~ " + part(end);
}
// An index outside 0 to 4 gives an empty string instead of reading past the table.
std::string UIUtil::GetRoomName(int idx) {
    static constexpr const char* rooms[] = {"mf_livingRoom", "mf_kitchen", "mf_bedRoom", "mf_workRoom", "mf_bathRoom"};
    return idx >= 0 && idx <= 4 ? T(rooms[idx]) : "";
}
// For weather 0 the word depends on dice rolled during the call, so a caller that wants a steady
// label should keep the result rather than ask again. Values other than 0, 1 and 2 read as clear
// sky.
std::string UIUtil::GetWeatherString(int weather) {
    if (weather == 2) return "雪";
    if (weather == 1) return "雨";
    if (weather == 0 && SysUtil::Dice(30)) return SysUtil::Dice(50) ? "多云" : "阴";
    return "晴";
}
int UIUtil::GetReviewPassengerIdx() { return RulesText::GetReviewPassengerIdx(); }
// Numbers above 100 are women, offset by 100: 105 gives n = 5 and "passenger_f_05", while 12 gives
// "passenger_m_12".
std::string UIUtil::GetReviewPassengerSpriteName(int passenger) {
    const bool woman = passenger > 100;
    const int n = woman ? passenger - 100 : passenger;
    return std::string("passenger_") + (woman ? "f_" : "m_") + Pad2(n);
}
// The special flag matters only for types 0, 1 and 3, where it picks the pack picture. An unlisted
// type gives an empty name, so a new reward type needs its own case here.
std::string UIUtil::GetRewardSpriteName(int type, bool special) {
    switch (type) {
        case 0: return special ? "moneyPack" : "money";
        case 1:
        case 3: return special ? "diamondPack" : "diamond";
        case 4: return "trainbook1";
        case 5: return "trainbook2";
        case 6: return "steminaDrink";
        case 7: return "dice";
        case 8: return "remote";
        case 9: return "skipTicket";
        case 10: return "savetimecard";
        case 1001:
        case 1002: return "commersialTicket";
        case 1102: return "commersial2Lottery";
        // A crew member (anyone; an entry that knows the person shows their portrait), the
        // VIP membership and the end of adverts.
        case 19: return "staff_0";
        case 98: return "vip";
        case 99: return "noAd";
        default: return "";
    }
}
// One level per ten points, capped at 5: 37 gives 3, 59 gives 5, and 60 or more stays at 5.
// GetCharmString builds its text key from the result, so a wider range also needs matching
// charm_level_ texts.
int UIUtil::GetCharmLevel(int charm) { return charm < 60 ? charm / 10 : 5; }
int UIUtil::GetStrengthLevel(int strength) { return strength < 60 ? strength / 10 : 5; }
std::string UIUtil::GetCharmString(int charm) { return T("charm_level_" + std::to_string(GetCharmLevel(charm))); }
std::string UIUtil::GetStrengthString(int strength) {
    return T("strength_level_" + std::to_string(GetStrengthLevel(strength)));
}
std::string UIUtil::GetMoodString(int moodLevel) { return T("mood_" + std::to_string(moodLevel)); }
std::string UIUtil::GetAttributeLevelColor(int level) {
    switch (level) {
        case 1: return "[369820]";
        case 2: return "[25949e]";
        case 3: return "[8e259e]";
        case 4: return "[c54b25]";
        case 5: return "[C52534]";
        default: return "[3a3a3a]";
    }
}
// Qualities 2 and 3 share one colour, and any value outside 1 to 3 falls back to the first.
std::string UIUtil::GetPeopleQuailityColor(int quality) {
    if (quality == 1) return GameConfig::peopleQualityColor2;
    if (quality == 2 || quality == 3) return GameConfig::peopleQualityColor3;
    return GameConfig::peopleQualityColor1;
}
std::string UIUtil::GetMoodIconName(int level) {
    static constexpr const char* icons[] = {"ui_exp_cry", "ui_exp_angry", "ui_exp_normal", "ui_exp_satisfied"};
    return level >= 0 && level <= 3 ? icons[level] : "";
}
engine::Color UIUtil::GetMoodColor(int level) {
    switch (level) {
        case 0: return {0.227f, 0.227f, 0.227f, 1.0f};
        case 1: return {0.212f, 0.596f, 0.124f, 1.0f};
        case 2: return {0.154f, 0.58f, 0.619f, 1.0f};
        case 3: return {0.557f, 0.145f, 0.619f, 1.0f};
        default: return {0.5f, 0.5f, 0.5f, 1.0f};
    }
}
engine::Color UIUtil::GetRarenessColor(int rareness) {
    // Turns channels of 0 to 255 into the 0 to 1 range; 178 becomes about 0.698.
    auto c = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (rareness) {
        case 1: return c(178, 178, 178);
        case 2: return c(88, 196, 146);
        case 3: return c(75, 113, 209);
        case 4: return c(204, 75, 209);
        case 5: return c(209, 97, 75);
        default: return engine::Color::White();
    }
}
// Any link of the lookup may be null: no app, no game, no design data or an unknown food. The
// category then counts as 0 and the general food atlas is chosen, so the key is never empty.
std::string UIUtil::FoodAtlasKey(int foodId) {
    Game* g = App::Instance() ? App::Game() : nullptr;
    auto* holder = g ? g->GDHolder() : nullptr;
    auto food = holder ? holder->GetFoodById(foodId) : nullptr;
    switch (food ? food->category : 0) {
        case 4: return "Atlas/bbq";
        case 3: return "Atlas/bakery";
        case 2: return "Atlas/drink";
        default: return "Atlas/food";
    }
}

namespace {
// Hands back the key itself once its prefab has loaded, or an empty string after logging the
// failure. The key is taken by value because the coroutine still needs it after the wait.
engine::Task<std::string> LoadAtlas(std::string key) {
    auto atlas = co_await UIUtil::LoadPrefab(key);
    if (!atlas) {
        Logger::LogError("无法找到图集: " + key);
        co_return std::string();
    }
    co_return key;
}
}  // namespace
engine::Task<std::string> UIUtil::GetAtlasForCityInvest() { return LoadAtlas("Atlas/airlineItems"); }
engine::Task<std::string> UIUtil::GetAtlasForCitySpot() { return LoadAtlas("Atlas/CitySpots"); }
engine::Task<std::string> UIUtil::GetCommonAtlas() { return LoadAtlas("Atlas/common"); }
engine::Task<std::string> UIUtil::GetFoodAtlas(int foodId) { return LoadAtlas(FoodAtlasKey(foodId)); }
void UIUtil::GetFoodAtlas(int foodId, engine::UISprite* sprite, std::function<void(const std::string&)> onAtlas) {
    // The lambda captures nothing and gets everything as parameters. Parameters are kept in the
    // coroutine's own frame, while captures would live in the temporary lambda, which is gone
    // after this statement even if the load is still running.
    [](int id, engine::Handle<engine::UISprite> s, std::function<void(const std::string&)> cb) -> engine::Task<void> {
        const std::string atlas = co_await GetFoodAtlas(id);
        // The sprite may be destroyed during the load, so it is reached through a handle. After a
        // failed load the atlas name is set to empty, and the callback runs in either case.
        if (engine::UISprite* sp = s.Get()) sp->atlas = atlas;
        if (cb) cb(atlas);
    }(foodId, engine::Handle<engine::UISprite>(sprite), std::move(onAtlas));
}

void UIUtil::DoTweenScale(engine::GameObject* go, float from, float to, float duration, float keyTime, float keyValue,
                          Callback onFinish) {
    // A local array is enough, since DoTween copies both floats into the curve before it returns.
    const float key[2] = {keyTime, keyValue};
    DoTween<engine::TweenScale>(go, engine::Vector3(from), engine::Vector3(to), duration, key, std::move(onFinish),
                                false);
}
// Without a key the motion should be plain, so resetCurve is true: a middle key left on this
// object by a keyed call is removed before the tween plays.
void UIUtil::DoTweenScale(engine::GameObject* go, float from, float to, float duration, Callback onFinish) {
    DoTween<engine::TweenScale>(go, engine::Vector3(from), engine::Vector3(to), duration, nullptr, std::move(onFinish),
                                true);
}
void UIUtil::DoTweenScale(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to,
                          float duration, float keyTime, float keyValue, Callback onFinish) {
    const float key[2] = {keyTime, keyValue};
    DoTween<engine::TweenScale>(go, from, to, duration, key, std::move(onFinish), false);
}
void UIUtil::DoTweenPosition(engine::GameObject* go, const engine::Vector3& from, const engine::Vector3& to,
                             float duration, float keyTime, float keyValue, Callback onFinish) {
    const float key[2] = {keyTime, keyValue};
    DoTween<engine::TweenPosition>(go, from, to, duration, key, std::move(onFinish), false);
}
void UIUtil::DoTweenAlpha(engine::GameObject* go, float from, float to, float duration, float keyTime, float keyValue,
                          Callback onFinish) {
    const float key[2] = {keyTime, keyValue};
    DoTween<engine::TweenAlpha>(go, from, to, duration, key, std::move(onFinish), false);
}
// Here resetCurve is false, so whatever curve the component already has stays in use.
void UIUtil::DoTweenAlpha(engine::GameObject* go, float from, float to, float duration, Callback onFinish) {
    DoTween<engine::TweenAlpha>(go, from, to, duration, nullptr, std::move(onFinish), false);
}

// Besides answering, each call rewrites the shared saveAreaModifier. It is zeroed first, so a
// false answer leaves no margin from an earlier call behind.
bool UIUtil::IsIOSBangScreen() {
    saveAreaModifier = 0.0f;
    const engine::Device& d = engine::Device::Current();
    if (d.platform == engine::RuntimePlatform::IPhonePlayer) {
        // Entries are matched as substrings of the device model. One with a comma names a
        // particular model, while "iPhone13" covers each identifier containing it, such as
        // "iPhone13,2".
        static const char* const notched[] = {"iPhone10,3", "iPhone10,6", "iPhone11,2", "iPhone11,4",
                                              "iPhone11,6", "iPhone11,8", "iPhone12,1", "iPhone12,3",
                                              "iPhone12,5", "iPhone13",   "iPhone14",   "iPhone15",
                                              "iPhone16",   "iPhone17",   "iPhone18",   "iPhone19"};
        for (const char* m : notched)
            if (d.deviceModel.find(m) != std::string::npos) {
                saveAreaModifier = 60.0f;
                return true;
            }
        return false;
    }
    // Other platforms are judged by the safe area: a screen height of 2400 with a safe height of
    // 2310 gives a margin of 90.
    if (d.safeArea.height < static_cast<float>(d.screenHeight)) {
        saveAreaModifier = static_cast<float>(d.screenHeight) - d.safeArea.height;
        GameStates::Get().SetDebugText(fmt::format("{}", saveAreaModifier));
        return true;
    }
    return false;
}

bool UIUtil::IsIOSHomeBar() {
    const engine::Device& d = engine::Device::Current();
    if (d.platform != engine::RuntimePlatform::IPhonePlayer || d.deviceModel.find("iPhone") == std::string::npos)
        return false;
    for (const char* v : {"11", "12", "13", "14"})
        if (d.operatingSystem.find(v) != std::string::npos) return true;
    return false;
}

// Returns null both when no engine is running and when the scene has no indicator, so callers must
// check.
engine::Transform* UIUtil::FindPosIndicator() {
    engine::GameObject* go =
        engine::Engine::Current() ? engine::GameObject::FindInScene("UI Root/posIndicator") : nullptr;
    return go ? go->transform() : nullptr;
}

// Finds the widget's position as seen from the nearest panel above it by adding up local positions
// on the way. Scale and rotation of the nodes between are not applied, so the sum fits only where
// those are neutral.
engine::Vector3 UIUtil::GetLocalPositionRelavtiveToPanel(engine::GameObject* widget) {
    engine::Transform* t = FindPosIndicator();
    // The shared indicator is moved onto the widget and measured in its place, which means each
    // call leaves it somewhere else. Without an indicator the widget itself is measured.
    if (t && widget) t->SetPosition(widget->transform()->position());
    if (!t) t = widget ? widget->transform() : nullptr;
    if (!t) return engine::Vector3(0.0f);
    engine::Vector3 p = t->localPosition();
    for (;;) {
        engine::Transform* parent = t->parent();
        if (!parent) return t->localPosition();
        if (parent->gameObject()->GetComponent<engine::UIPanel>()) return p;
        // A start at (10, 20) below a node at (5, 0) gives (15, 20) once that node's parent is a
        // panel. The panel's own position is not added.
        p = p + parent->localPosition();
        t = parent;
    }
}

namespace {
// Reaches the resource bar by tag and operation name, so op must match the bar's spelling exactly.
// With no engine or no bar the call does nothing.
void CallResBar(const char* op) {
    if (!engine::Engine::Current()) return;
    if (engine::GameObject* bar = engine::GameObject::FindWithTag("resbar")) bar->SendMessage(op, {}, false);
}
}  // namespace
void UIUtil::RefreshResbarBuyBtn() { CallResBar("RefreshBuyBtn"); }
void UIUtil::RefreshResbarResource() { CallResBar("Refresh"); }
void UIUtil::RrefreshResbarRedDot() { CallResBar("RrefreshRedDot"); }
