#include "cli/RunCommand.h"

#include "cli/GameFrontEnd.h"
#include "cli/PlayCommand.h"

#include "cli/ScriptParser.h"
#include "cli/ScriptPlayer.h"
#include "cli/WidgetList.h"

#include "app/App.h"
#include "assets/StringResMgr.h"
#include "app/Clock.h"
#include "app/Game.h"
#include "app/GameStateID.h"
#include "app/GameStateMgr.h"
#include "app/AppTypes.h"
#include "gui/widgets/AutomaticAdaptation.h"
#include "app/BuildState.h"
#include "app/Main.h"
#include "gui/GUIFrameMgr.h"
#include "gui/UIUtil.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "model/PBFlight.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "model/PBViewEmployee.h"
#include "model/DailyInfo.h"
#include "model/PBViewUser.h"
#include "model/UserLookup.h"
#include "scene/LevelInfo.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/Config.h"
#include "engine/core/DataFolder.h"
#include "engine/core/DateTime.h"
#include "engine/core/Device.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/TaskScheduler.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"
#include "engine/core/WallClockTimeSource.h"
#include "engine/fs/FileSystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/web/WebLayer.h"

#include "assets/ResourcesFolder.h"
#include "cli/CityBoardReport.h"
#include "cli/EffectsReport.h"
#include "online/LoginCredential.h"
#include "online/AdsMgr.h"
#include "online/IAPMgr.h"
#include "model/CommersialInfo.h"
#include "screens/activity/Commersial1Frame.h"
#include "screens/activity/Commersial2Frame.h"
#include "screens/main/MainUIFrame.h"
#include "screens/main/MainUIFrameWrapper.h"
#include "screens/main/ShopFrame.h"
#include "platform/AdNetwork.h"
#include "platform/AndroidSide.h"
#include "design/GameConfig.h"
#include "model/GameTime.h"
#include "model/PBPassengers.h"
#include "online/EncryptWWWForm.h"
#include "online/EventRecorder.h"
#include "online/HttpSender.h"
#include "online/JavaBridge.h"
#include "save/SaveLoadMgr.h"
#include "save/SaveQueue.h"
#include "screens/activity/SettingFrame.h"
#include "protocol/SecureToken.h"
#include "server/GameServer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <iostream>

std::string DefaultDataDir() { return engine::DataFolder::DefaultRoot(); }

int64_t GameTimeFrameCap(int64_t worldMinutes) { return worldMinutes * 60 + 36000; }

namespace {
// A reply in flight is waited for this long in wall time before a virtual frame;
// a server that keeps silent longer no longer holds the frames back, and the
// request's own time-out (engine seconds) ends it.
constexpr int kReplyWaitMs = 10000;

// Settings, the settings store and the device identity of the data folder.
// The folder's login credential is handed back for the run's engine to keep.
bool OpenDataFolder(engine::FileSystem& fs, const std::string& dataDir, std::string& credential) {
    engine::DataFolder::SetCurrent(dataDir);
    const engine::DataFolder& folder = engine::DataFolder::Current();
    if (!folder.Ensure(fs)) return false;
    auto config = std::make_shared<engine::Config>(
        engine::Config::Load(fs, ResourcesFolder::Root() + "/config.json", folder.configPath(), {}));
    engine::Config::SetCurrent(config);
    engine::Prefs::SetCurrent(std::make_shared<engine::Prefs>(fs, folder.prefsPath()));
    engine::Device device = engine::Device::FromEnvironment([](const char* n) { return std::getenv(n); });
    device.deviceUniqueIdentifier = engine::Device::LoadOrCreateDeviceId(fs, folder, engine::Random::Shared());
    engine::Device::SetCurrent(device);
    credential = LoginCredential::LoadOrCreate(fs, folder);
    return true;
}

// Writes every save still waiting for its interval. The passenger file holds the
// walkers as they stand when it is written, and they move on after its last
// request: it is asked for once more first, so it ends the same whenever the
// interval let its writes through.
void WriteWaitingSaves() {
    if (Game* g = App::Game(); g && SaveLoadMgr::SavePassengerDataCount() > 0)
        SaveLoadMgr::SavePassengerData(g->currentSaveSlotId);
    SaveLoadMgr::WritePendingSaves();
}

// The run's time source, which also hands the embedded server each frame's
// instant as soon as the frame's time step has taken it. A request goes out
// during the frame it was made in or in the wait before the next, and the server
// answers it on its own thread: read from here it always sees the instant of
// that frame, never the previous one because the frame had not yet ended.
class ServerFedTimeSource : public engine::TimeSource {
public:
    ServerFedTimeSource(std::shared_ptr<engine::TimeSource> inner, std::shared_ptr<std::atomic<int64_t>> unixMs)
        : inner_(std::move(inner)), unixMs_(std::move(unixMs)) {
        Feed();
    }
    int64_t UtcNowTicks() const override { return inner_->UtcNowTicks(); }
    double RealtimeSinceStartup() const override { return inner_->RealtimeSinceStartup(); }
    double StepFrame() override {
        const double step = inner_->StepFrame();
        Feed();
        return step;
    }
    bool IsVirtual() const override { return inner_->IsVirtual(); }
    // Between frames too: the wall clock moves on while a frame waits.
    void Feed() { unixMs_->store((inner_->UtcNowTicks() - engine::DateTime::UnixEpochTicks) / 10000); }

private:
    std::shared_ptr<engine::TimeSource> inner_;
    std::shared_ptr<std::atomic<int64_t>> unixMs_;
};

// The disk, with a note of every save file the run writes, for the report.
class RecordingFileSystem : public engine::DiskFileSystem {
public:
    explicit RecordingFileSystem(std::string root) : root_(std::move(root)) {
        if (!root_.empty() && root_.back() != '/') root_ += '/';
    }
    bool WriteAll(const std::string& path, const std::string& data) override {
        const bool ok = DiskFileSystem::WriteAll(path, data);
        if (ok) Note(path);
        return ok;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        const bool ok = DiskFileSystem::Rename(from, to);
        if (ok) Note(to);
        return ok;
    }
    bool Copy(const std::string& from, const std::string& to) override {
        const bool ok = DiskFileSystem::Copy(from, to);
        if (ok) Note(to);
        return ok;
    }
    // Relative path to the number of times it was written.
    const std::map<std::string, int64_t>& Writes() const { return writes_; }
    const std::string& Root() const { return root_; }

private:
    void Note(const std::string& path) {
        // Temporary files are counted when renamed into place.
        if (path.size() > 4 && path.compare(path.size() - 4, 4, ".tmp") == 0) return;
        if (path.compare(0, root_.size(), root_) != 0) return;
        std::string rel = path.substr(root_.size());
        if (rel.find("/save/") == std::string::npos) return;
        // The save worker writes too; the counts are read once it has finished.
        std::lock_guard lock(mutex_);
        ++writes_[rel];
    }
    std::string root_;
    std::mutex mutex_;
    std::map<std::string, int64_t> writes_;
};

// Minutes of the world clock since its day 1, 00:00.
int64_t WorldMinutes(const Clock& c) {
    // The calendar turns the day at 01:00, so the hour after midnight still carries the day
    // before: count it as the next day's first hour, or the minutes would fall back by a day.
    const int64_t days = c.world_totalDays + (c.world_hour == 0 ? 1 : 0);
    return days * 1440 + c.world_hour * 60 + c.world_minute;
}

const char* FlightStatusName(int32_t s) {
    using FS = PBFlight::FlightStatus;
    switch (s) {
        case FS::prepare: return "prepare";
        case FS::ready: return "ready";
        case FS::checkin: return "checkin";
        case FS::boarding: return "boarding";
        case FS::takeoff: return "takeoff";
        case FS::flying: return "flying";
        case FS::landing: return "landing";
        case FS::back: return "back";
        case FS::done: return "done";
        case FS::cancel: return "cancel";
        default: return "unknown";
    }
}

// The longest time in world minutes any flight of the run spent boarding, the flights still
// boarding counted up to now.
class BoardingWatch {
public:
    void AtMinute(int64_t minute) {
        auto user = UserLookup::Current();
        std::shared_ptr<PBViewUser> view = user ? user->viewUser : nullptr;
        std::shared_ptr<PBViewCompany> company = view ? view->myCompany : nullptr;
        if (!company) return;
        std::map<int32_t, int64_t> still;
        for (const auto& route : company->allRoutes) {
            if (!route) continue;
            for (const auto& f : route->flights) {
                if (!f || !f->bActivated || f->status != PBFlight::FlightStatus::boarding) continue;
                auto was = since_.find(f->id);
                still[f->id] = was != since_.end() ? was->second : minute;
            }
        }
        for (const auto& [id, from] : since_)
            if (!still.count(id)) longest_ = std::max(longest_, minute - from);
        since_ = std::move(still);
        now_ = minute;
    }
    int64_t Longest() const {
        int64_t l = longest_;
        for (const auto& [id, from] : since_) l = std::max(l, now_ - from);
        return l;
    }

private:
    std::map<int32_t, int64_t> since_;
    int64_t longest_ = 0;
    int64_t now_ = 0;
};

constexpr const char* kLoginRefusedText =
    "the game server refused the login: it keeps this account for another credential. The local save is "
    "kept as it is; to play the account here copy device-id and credential from the data folder that plays "
    "it into this one, or play on the game's own server";

struct RunFacts {
    int64_t frames = 0;
    int64_t longestBoardingMinutes = 0;
    int64_t gameMinutes = 0;
    double wallSeconds = 0.0;
    const RecordingFileSystem* files = nullptr;
    std::map<std::string, int64_t> requests;  // saves asked for, by path relative to the data folder
    bool listWidgets = false;
    // "uploaded", "restored", "refused" or "" (not asked for) after the run's cloud step.
    std::string cloud;
};

void CompanyReport(nlohmann::ordered_json& r) {
    auto user = UserLookup::Current();
    std::shared_ptr<PBViewUser> view = user ? user->viewUser : nullptr;
    std::shared_ptr<PBViewCompany> company = view ? view->myCompany : nullptr;
    r["cash"] = company ? company->cash : 0;
    r["mana"] = view ? view->mana : 0;
    r["level"] = company ? company->currentLevel : 0;
    nlohmann::ordered_json routes = nlohmann::ordered_json::array();
    nlohmann::ordered_json today = nlohmann::ordered_json::object();
    int64_t takeoffs = 0;
    if (company) {
        for (const auto& route : company->allRoutes) {
            if (!route) continue;
            int flights = 0, activated = 0;
            for (const auto& f : route->flights) {
                if (!f) continue;
                ++flights;
                if (f->bActivated) ++activated;
                takeoffs += f->totalTakeOffCount;
                if (!f->bActivated) continue;
                const char* name = FlightStatusName(f->status);
                today[name] = today.value(name, 0) + 1;
            }
            // Each shift's seats: the pilot's and the hostess's person ids, 0 for an empty seat.
            auto seat = [](const std::shared_ptr<PBViewEmployee>& e) { return e ? e->characterId : 0; };
            nlohmann::ordered_json crews = nlohmann::ordered_json::array();
            crews.push_back({{"pilot", seat(route->pilot)}, {"hostess", seat(route->hostress)}});
            crews.push_back({{"pilot", seat(route->pilot2)}, {"hostess", seat(route->hostress2)}});
            routes.push_back({{"id", route->type},
                              {"flights", flights},
                              {"exploration", route->exploration},
                              {"city_tile", route->currentCityTile},
                              {"activated", activated},
                              {"crews", crews}});
        }
    }
    r["routes"] = routes;
    // The figures the company level's standards are checked against, whatever level is next.
    r["level_standards"] = {{"routes", company ? company->allRoutes.Count() : 0},
                            {"service", company ? company->AverageService() : 0},
                            {"flights", company ? company->TotalFlightCount() : 0},
                            {"passengers", company ? company->TotalPassengerPerDay() : 0},
                            {"facility_level", company ? company->AverageAirportContainerLevel() : 0},
                            {"day_income", company ? company->highestDayIncome : 0},
                            {"decoration", company ? company->GetDecorationFromContainerObject() : 0}};
    r["energy"] = company ? company->energy : 0;
    r["remote_dice"] = company ? company->remoteDice : 0;
    r["new_route"] = company ? company->newRouteId : 0;
    r["flights_today"] = today;
    r["flights_flown"] = takeoffs;
    r["employees"] = company ? company->allEmployees.Count() : 0;
    // Each employee: the person, the crew type and the route flown (0 for none).
    nlohmann::ordered_json crew = nlohmann::ordered_json::array();
    if (company)
        for (const auto& e : company->allEmployees)
            if (e) crew.push_back({{"id", e->characterId}, {"type", e->type}, {"route", e->routeId}});
    r["crew"] = crew;
    // What the staff detail changes: each employee's level, mood and daily wage, and the books training uses.
    nlohmann::ordered_json crewDetail = nlohmann::ordered_json::array();
    if (company)
        for (const auto& e : company->allEmployees)
            if (e)
                crewDetail.push_back({{"id", e->characterId},
                                      {"level", e->level},
                                      {"mood", e->curMood},
                                      {"max_mood", e->MaxMood()},
                                      {"salary", e->Salary()}});
    r["crew_detail"] = crewDetail;
    r["train_books"] = {{"pilot", company ? company->trainBook1Count : 0},
                        {"hostess", company ? company->trainBook2Count : 0}};
    // The newbie guides the save marks finished, in the order they were finished.
    nlohmann::ordered_json guides = nlohmann::ordered_json::array();
    if (view)
        for (const auto& [gid, done] : view->NBGStatusDic)
            if (done) guides.push_back(gid);
    r["guides_done"] = guides;
    // The chapter the guide is in (0 for none), its step from 1, and the chapters given up in this run.
    Game* game = App::Game();
    const NewbieGuideMgr* mgr = game ? game->NewbieGuideMgr() : nullptr;
    r["guide_now"] = {{"guide", mgr ? mgr->CurrentNewbieGuideGid : 0},
                      {"step", mgr && mgr->CurrentNewbieGuideGid ? mgr->ActiveIndex + 1 : 0},
                      {"showing", mgr && mgr->IsDoingGuide()},
                      {"given_up", mgr ? mgr->givenUp : std::vector<int32_t>{}}};
    // The activity screens' records: the language in use, sign-in days and task rewards taken.
    r["language"] = StringResMgr::Current().CurrentLanguage();
    r["sign_in_days"] = view ? view->signInRewardGotDays : 0;
    r["main_tasks_rewarded"] = view ? view->mainTaskRewardGot.Count() : 0;
    // The first sponsor campaign: the tickets the server counts and the day's tasks taken.
    r["campaign1_tickets"] = Commersial1Frame::TicketCount();
    r["campaign1_tasks_taken"] = view ? view->commersialType1TaskDone.Count() : 0;
    r["vip"] = view ? view->VipLevel : 0;
    // The card-board campaign: the server's ticket counts and the cards face up on the saved board.
    {
        auto c2 = Commersial2Frame::MyInfo();
        int32_t faceUp = 0;
        if (view)
            for (int32_t s : view->commersialType2CardBoardStatus) faceUp += s > 0 ? 1 : 0;
        r["campaign2_tickets"] = c2 ? c2->ticketCount : 0;
        r["campaign2_lottery_tickets"] = c2 ? c2->param1 : 0;
        r["campaign2_lottery_tickets_used"] = c2 ? c2->param2 : 0;
        r["campaign2_cards_face_up"] = faceUp;
    }
    // Cloud saves the settings screen's upload stored at the server in this run.
    r["cloud_saves_uploaded"] = SettingFrame::cloudSavesDone.get();
    r["passengers"] = LevelInfo::instance ? LevelInfo::instance->PassengerCount() : 0;
    // Passengers of the passenger file that walk again in this run's airport.
    r["passengers_restored"] = LevelInfo::instance ? LevelInfo::instance->passengersRestored : 0;
    // The money earned by way over the days the save keeps.
    int64_t ticket = 0, shop = 0, adv = 0, offline = 0, invest = 0, others = 0, paying = 0;
    if (view)
        for (const auto& d : view->dailyInfos) {
            if (!d) continue;
            ticket += d->income_ticket;
            shop += d->income_shop;
            adv += d->income_adv;
            offline += d->income_offline;
            invest += d->income_invest;
            others += d->income_others;
            paying += d->passengerCount;
        }
    r["income"] = {{"ticket", ticket},           {"shop", shop},     {"adv", adv},
                   {"offline", offline},         {"invest", invest}, {"others", others},
                   {"paying_passengers", paying}};
    // The wages and fuel the day changes could not take from the cash.
    r["debt"] = company ? company->debt : 0;
    // The last whole game day's books: its incomes, and the wages and fuel its day change paid.
    {
        nlohmann::ordered_json day = {{"income", 0}, {"wage", 0}, {"fuel", 0}, {"spent", 0}, {"profit", 0}};
        if (view && view->dailyInfos.size() > 1 && view->dailyInfos[1]) {
            const DailyInfo& d = *view->dailyInfos[1];
            day["income"] = int64_t{d.income_ticket} + d.income_adv + d.income_shop + d.income_offline +
                d.income_others + d.income_invest;
            day["wage"] = d.cost_wage;
            day["fuel"] = d.cost_fuel;
            day["spent"] =
                int64_t{d.cost_construction} + d.cost_newRoute + d.cost_routeUpgrade + d.cost_invest + d.cost_others;
            day["profit"] = d.Profit();
        }
        r["last_day"] = day;
    }
    // The airport objects the company owns, and the built facilities the scene has registered.
    int64_t owned = 0;
    if (company)
        for (const auto& [type, list] : company->allObjects) owned += list.Count();
    r["facilities"] = owned;
    int64_t built = 0;
    if (LevelInfo::instance)
        for (const auto& [category, list] : LevelInfo::instance->allFacilities)
            for (const auto& h : list)
                if (h.Get() && !h.Get()->bLocked) ++built;
    r["scene_facilities"] = built;
    r["loaded_save"] = BuildState::bLoadGame();
    // The save's own minute count; a reloaded clock starts from it (minute 0 is a new game's
    // day 1 03:30).
    r["saved_game_minutes"] = user && user->gameTimeSaved ? user->gameTimeSaved->gameMinutes : 0;
    // The server's mails received by the last mail list, and the campaigns it reported.
    r["mails"] = user ? user->allMails.Count() : 0;
    r["commersials"] = user ? user->availableCommersials.Count() : 0;
    // The recipe research running (food 0 when none) and the foods researched so far.
    r["research"] = {{"food", company ? company->newFoodId : 0},
                     {"seconds", company ? company->newFoodTotalSeconds : 0},
                     {"researched", company ? company->foodsResearched.Count() : 0}};
}

// What the settings screen's confirmation of a downloaded cloud save does: the
// three records replace the player's (the local save kept as the backup) and are written as the save files.
bool TakeOverCloudSave() {
    const SaveLoadMgr::Host* h = SaveLoadMgr::host();
    return h && SettingFrame::InstallCloudSave(h->cloudUser, h->cloudTime, h->cloudPassengers);
}

// What the advert network played and the store sold, and what the game granted of it.
void AdvertAndPurchaseReport(nlohmann::ordered_json& r) {
    auto user = UserLookup::Current();
    std::shared_ptr<PBViewUser> view = user ? user->viewUser : nullptr;
    const auto& network = platform::AdNetwork::Shared();
    r["adverts"] = {{"rewarded_shown", network.RewardedShown()},
                    {"rewards_reported", network.RewardsReported()},
                    {"rewards_granted", AdsMgr::instance ? AdsMgr::instance->rewardsGranted : 0},
                    {"views_today", view ? view->advTimesToday : 0},
                    {"views_total", view ? view->advTimesTotal : 0},
                    {"interstitials_shown", network.InterstitialsShown()},
                    {"interstitials_today", view ? view->interstitialAdvTimesToday : 0}};
    Game* game = App::Game();
    IAPMgr* iap = game ? game->PurchaseMgr() : nullptr;
    r["purchases"] = {{"granted", iap ? iap->grantsThisRun : 0},
                      {"orders", view ? view->iapOrders.Count() : 0},
                      {"iap_times", view ? view->iapTimes : 0}};
    const ShopFrame::Bought& b = ShopFrame::boughtThisRun;
    r["shop_bought"] = {{"goods", b.goods},     {"cash", b.cash},   {"free_diamonds", b.freeDiamonds},
                        {"adverts", b.adverts}, {"store", b.store}, {"packs", b.packs},
                        {"crew", b.crew}};
    Clock* clock = App::Instance() ? App::TimeClock() : nullptr;
    r["time_scale"] = clock ? clock->TimeScale() : 1;
    r["acceleration_power"] = view ? view->accelerationPowerLeft : 0.0f;
}

// What the main screen shows: its help pages, its bottom bar and its task bar.
void MainScreenReport(nlohmann::ordered_json& r) {
    engine::GameObject* go = engine::GameObject::FindInScene("UI Root/mainUI(Clone)");
    auto* view = go ? go->GetComponent<MainUIFrameWrapper>() : nullptr;
    auto user = UserLookup::Current();
    r["main_screen"] = {{"open", view != nullptr},
                        {"tutorial_open", view && view->tutorialGroup && view->tutorialGroup->activeSelf()},
                        {"tutorial_page", view ? view->currentTotorialPageIdx : 0},
                        {"fold_bar_expanded", user && user->viewUser && user->viewUser->mainUIFoldBarExpanded},
                        {"task_id", MainUIFrame::Instance ? MainUIFrame::Instance->currentTaskId : 0}};
}

// The main screen's pack offers: the store purchases its buttons started, what the player
// has bought of the store's products, and whether adverts are skipped.
void PackOfferReport(nlohmann::ordered_json& r) {
    auto user = UserLookup::Current();
    nlohmann::ordered_json bought = nlohmann::ordered_json::object();
    if (user && user->viewUser)
        for (const auto& [productId, count] : user->viewUser->purchaseItemBought) bought[productId.str()] = count;
    r["packs"] = {{"purchases_started", MainUIFrame::packPurchasesStarted.get()},
                  {"products_bought", bought},
                  {"skip_adverts", user && user->viewUser && user->viewUser->bSkipAdv}};
}

nlohmann::ordered_json Report(const RunFacts& facts) {
    const int64_t frames = facts.frames;
    nlohmann::ordered_json r;
    r["frames"] = frames;
    Game* game = App::Game();
    GameStateMgr* st = game ? game->GameStateMgr() : nullptr;
    r["state"] = st ? st->ActiveStateId() : 0;
    r["state_name"] = GameStateID::Name(st ? st->ActiveStateId() : 0);
    r["states_entered"] = st ? st->StatesEntered() : std::vector<int>{};
    nlohmann::ordered_json clock = nlohmann::ordered_json::object();
    if (App::Instance() && App::TimeClock()) {
        Clock* c = App::TimeClock();
        clock["world_year"] = c->world_year;
        clock["world_month"] = c->world_month;
        clock["world_day"] = c->world_day;
        clock["world_hour"] = c->world_hour;
        clock["world_minute"] = c->world_minute;
        // Who holds the clock still, so a script that finds it stopped can say why.
        clock["paused_by"] = std::vector<std::string>(c->pauseOwners.begin(), c->pauseOwners.end());
    }
    r["clock"] = clock;
    GUIFrameMgr* gui = game ? game->GUIFrameMgr() : nullptr;
    r["frames_built"] = gui ? gui->BuildOrder() : std::vector<int>{};
    r["dialogs_open"] = UIUtil::OpenDialogNames();
    // The screens open at the end, by id in their build order.
    std::vector<int> open;
    if (gui)
        for (int id : gui->BuildOrder())
            if (gui->IsOpen(id)) open.push_back(id);
    r["frames_open"] = open;
    MainScreenReport(r);
    CompanyReport(r);
    nlohmann::ordered_json saves = nlohmann::ordered_json::array();
    if (facts.files) {
        for (const auto& [rel, count] : facts.files->Writes()) {
            const std::string path = facts.files->Root() + rel;
            const int64_t bytes = facts.files->Exists(path) ? facts.files->FileSize(path) : -1;
            // `writes`: the saves the game asked for, the same in every run of one seed;
            // `disk_writes`: the files that reached the disk, which in a run on the wall clock depends on its pace.
            auto asked = facts.requests.find(rel);
            const int64_t writes = asked != facts.requests.end() ? asked->second : count;
            saves.push_back({{"file", rel}, {"writes", writes}, {"bytes", bytes}, {"disk_writes", count}});
        }
    }
    r["saves"] = saves;
    r["player_encodes"] = SaveLoadMgr::PlayerEncodeCount();
    r["player_encodes_unchanged"] = SaveLoadMgr::PlayerEncodeUnchangedCount();
    AdvertAndPurchaseReport(r);
    PackOfferReport(r);
    CityBoardReport(r);
    EffectsReport(r);
    r["game_minutes"] = facts.gameMinutes;
    r["longest_boarding_minutes"] = facts.longestBoardingMinutes;
    r["wall_seconds"] = facts.wallSeconds;
    if (!facts.cloud.empty()) r["cloud"] = facts.cloud;
    // How the run's last login went: "logged_in", "refused" (the server keeps the
    // account for another credential) or "none" (no answer yet, or another failure).
    if (LoginCredential::Refused()) {
        r["login"] = "refused";
        r["login_error"] = kLoginRefusedText;
    } else {
        r["login"] = HttpSender::sessionId.empty() ? "none" : "logged_in";
    }
    if (facts.listWidgets) {
        r["widgets"] = WidgetList::Collect();
        r["scene_objects"] = WidgetList::SceneObjects();
    }
    return r;
}

// The script's steps; false, with the report of a refused script written, when it is malformed.
bool LoadScript(const RunOptions& o, std::vector<ScriptStep>& steps) {
    engine::DiskFileSystem disk;
    std::string text;
    ScriptError error;
    if (!disk.ReadAll(o.scriptFile, text)) error = {-1, "cannot read the file"};
    else if (ScriptParser::Parse(text, steps, error)) return true;
    std::cerr << "--script " << o.scriptFile << ": "
              << (error.step >= 0 ? "step " + std::to_string(error.step) + ": " : "") << error.reason << "\n";
    if (!o.reportFile.empty()) {
        nlohmann::ordered_json r;
        r["frames"] = 0;
        r["script_steps_done"] = 0;
        r["script_error"] = {{"step", error.step}, {"reason", error.reason}};
        if (!disk.WriteAll(o.reportFile, r.dump(2) + "\n"))
            std::cerr << "cannot write the report " << o.reportFile << "\n";
    }
    return false;
}

// One run of the game, in the order RunGame takes its steps: the options checked, the data
// folder and clocks set up, the server and first scene booted, the frames played, the saves,
// cloud step and report written, then everything torn down. A step that ends the run early
// gives its exit code.
class GameRun {
public:
    GameRun(const RunOptions& o, GameFrontEnd* frontEnd)
        : o_(o), frontEnd_(frontEnd), wallStart_(std::chrono::steady_clock::now()) {}

    std::optional<int> CheckOptions();
    std::optional<int> SetUp();
    std::optional<int> Boot();
    void PlayFrames();
    void FinishPlay();
    int WriteReport();
    int TearDown(int rc);

private:
    std::optional<int> CheckStartTime();
    std::optional<int> StartClocks();
    std::optional<int> StartServer();
    void OpenFirstScene();
    void MakeScriptPlayer();
    void WaitForFrame();
    void StepFrame();
    void CountWorldMinutes();
    bool ShouldStop();
    void Settle();
    void CloudStep();
    RunFacts Facts() const;
    nlohmann::ordered_json FullReport() const;

    const RunOptions& o_;
    GameFrontEnd* frontEnd_;
    const std::chrono::steady_clock::time_point wallStart_;
    int32_t screenWidth_ = 1080, screenHeight_ = 1920;
    int64_t goalMinutes_ = 0;
    bool endOptionGiven_ = false;
    int64_t frameCap_ = 0;
    std::optional<engine::DateTime> start_;
    std::vector<ScriptStep> steps_;
    std::string dataDir_;
    std::shared_ptr<RecordingFileSystem> recorder_;
    engine::FileSystem* fs_ = nullptr;
    std::shared_ptr<engine::VirtualTimeSource> virtualSource_;
    std::shared_ptr<std::atomic<int64_t>> now_;
    std::shared_ptr<ServerFedTimeSource> fed_;
    std::unique_ptr<engine::Engine> eng_;
    std::unique_ptr<GameServer> server_;
    engine::WebLayer* web_ = nullptr;
    int waitMs_ = kReplyWaitMs;
    int64_t frames_ = 0;
    bool guideSet_ = false;
    std::optional<int64_t> firstWorldMinute_;
    int64_t gameMinutes_ = 0;
    BoardingWatch boarding_;
    int64_t lastWorldMinute_ = INT64_MIN, minutesSeen_ = 0;
    std::string cloudOutcome_;
    std::unique_ptr<ScriptPlayer> player_;
    std::optional<int64_t> scriptEndFrame_;
    std::chrono::steady_clock::time_point nextFrame_;
};

// The options alone, before anything is made: a refused one ends the run.
std::optional<int> GameRun::CheckOptions() {
    if (o_.frames < 0 || o_.gameMinutes < 0 || o_.gameDays < 0) {
        std::cerr << "--frames, --game-minutes and --game-days must not be negative\n";
        return kRefusedExitCode;
    }
    if (o_.guide != "on" && o_.guide != "off") {
        std::cerr << "--guide: on or off, not " << o_.guide << "\n";
        return kRefusedExitCode;
    }
    if (!o_.window.empty() && !ParseWindowSize(o_.window, screenWidth_, screenHeight_)) {
        std::cerr << "--window: WIDTHxHEIGHT, each 64 to 8192, not " << o_.window << "\n";
        return 2;
    }
    if (o_.gameDays > INT32_MAX / 1440 || o_.gameMinutes > INT32_MAX) {
        std::cerr << "--game-minutes or --game-days too large\n";
        return kRefusedExitCode;
    }
    goalMinutes_ = o_.gameMinutes + o_.gameDays * 1440;
    // With a script and no end option the script ends the run: one frame after its last step.
    endOptionGiven_ = o_.framesGiven || goalMinutes_ > 0;
    frameCap_ = goalMinutes_ > 0 && !o_.framesGiven ? GameTimeFrameCap(goalMinutes_) : o_.frames;
    if (!o_.scriptFile.empty() && !endOptionGiven_) frameCap_ = INT64_MAX;
    if (auto refused = CheckStartTime()) return refused;
    if (!o_.contentDir.empty()) ResourcesFolder::SetRoot(o_.contentDir);
    if (!ResourcesFolder::HoldsContent(ResourcesFolder::Root())) {
        std::cerr << (o_.contentDir.empty() ? "cannot find the game's content beside the executable or in "
                                              "../share/airline/content; give --content-dir"
                                            : "--content-dir: no game content (Json/) in " + o_.contentDir)
                  << "\n";
        return kRefusedExitCode;
    }
    // A script is read whole before the game starts, so a malformed one plays nothing.
    if (!o_.scriptFile.empty() && !LoadScript(o_, steps_)) return kScriptFailedExitCode;
    return std::nullopt;
}

std::optional<int> GameRun::CheckStartTime() {
    if (o_.startTime.empty()) return std::nullopt;
    engine::DateTime t;
    if (!engine::DateTime::TryParseIso8601(o_.startTime, t)) {
        std::cerr << "--start-time: not an ISO 8601 date-time: " << o_.startTime << "\n";
        return kRefusedExitCode;
    }
    using VTS = engine::VirtualTimeSource;
    if (!VTS::Representable(t.ToUniversalTime().Ticks())) {
        std::cerr << "--start-time: must be from " << VTS::Earliest().ToIso8601() << " to " << VTS::Latest().ToIso8601()
                  << ", not " << o_.startTime << "\n";
        return kRefusedExitCode;
    }
    if (o_.awaySeconds > static_cast<double>((VTS::Latest().Ticks() - t.ToUniversalTime().Ticks()) / 10000000)) {
        std::cerr << "--away: the run would start after " << VTS::Latest().ToIso8601()
                  << ", later than the game can represent\n";
        return kRefusedExitCode;
    }
    start_ = t;
    return std::nullopt;
}

// The data folder, its files and the run's clocks and engine.
std::optional<int> GameRun::SetUp() {
    dataDir_ = o_.dataDir.empty() ? DefaultDataDir() : o_.dataDir;
    if (dataDir_.empty()) {
        std::cerr << "no data folder: give --data-dir, or set XDG_DATA_HOME or HOME\n";
        return kRefusedExitCode;
    }
    recorder_ = std::make_shared<RecordingFileSystem>(dataDir_);
    engine::FileSystem::SetCurrent(recorder_);
    fs_ = &engine::FileSystem::Current();
    engine::Random::Shared().Seed(o_.seed);
    std::string credential;
    if (!OpenDataFolder(*fs_, dataDir_, credential)) {
        std::cerr << "cannot create the data folder " << dataDir_ << "\n";
        return 1;
    }
    EventRecorder::SetFileOutput(true);
    if (auto refused = StartClocks()) return refused;
    // The run's credential belongs to its engine.
    LoginCredential::SetCurrent(std::move(credential));
    // On the virtual clock a game day passes in a fraction of a second: each save
    // file reaches the disk at most once per interval of wall time, holding the
    // state of its last request's frame, so how often it was written never shows
    // in what it holds. On the wall clock every frame's saves are written at its end.
    SaveQueue::Reset();
    SaveQueue::SetMinIntervalMs(o_.realtime ? 0 : o_.saveIntervalMs);
    return std::nullopt;
}

std::optional<int> GameRun::StartClocks() {
    std::shared_ptr<engine::TimeSource> source;
    if (o_.realtime) {
        if (start_ || o_.awaySeconds > 0.0)
            engine::Log::Warning("--start-time and --away apply to the virtual clock only");
        source = std::make_shared<engine::WallClockTimeSource>();
    } else {
        virtualSource_ = engine::VirtualTimeSource::ForRun(*fs_, dataDir_, start_, o_.awaySeconds);
        if (!virtualSource_) {
            std::cerr << "--away: the run would start after " << engine::VirtualTimeSource::Latest().ToIso8601()
                      << ", later than the game can represent\n";
            return kRefusedExitCode;
        }
        source = virtualSource_;
    }
    now_ = std::make_shared<std::atomic<int64_t>>(0);
    fed_ = std::make_shared<ServerFedTimeSource>(source, now_);
    engine::Time::Reset();
    eng_ = std::make_unique<engine::Engine>(fed_);
    return std::nullopt;
}

// The game server and the first scene.
std::optional<int> GameRun::Boot() {
    RegisterAppTypes();
    if (auto failed = StartServer()) return failed;
    // Without a window the screens are laid out for the size asked for; a window sets its own as it opens.
    engine::UIRoot::SetScreenSize(screenWidth_, screenHeight_);
    AutomaticAdaptation::screenWidth = screenWidth_;
    AutomaticAdaptation::screenHeight = screenHeight_;
    if (frontEnd_ && !frontEnd_->Open()) {
        if (server_) server_->Stop();
        return 1;
    }
    OpenFirstScene();
    return std::nullopt;
}

// The one asked for, the configured one, else our own on loopback.
std::optional<int> GameRun::StartServer() {
    const engine::Config& config = engine::Config::Current();
    const std::string salt = config.Get(engine::Config::SignatureSalt, protocol::kDevelopmentSalt);
    EncryptWWWForm::SetSalt(salt);
    std::string serverUrl = !o_.serverUrl.empty() ? o_.serverUrl : config.Get(engine::Config::ServerUrl);
    if (serverUrl.empty()) {
        ServerConfig sc;
        sc.port = 0;
        sc.dbPath = dataDir_ + "/server.db";
        // The game's own peer, in its data folder: its commits need to outlive
        // the process, not a power cut (the player's own files are synced), and
        // the frame loop waits on its replies.
        sc.syncEachCommit = false;
        // A new folder's database is made while the game boots; the first action waits for it.
        sc.openInBackground = true;
        sc.salt = salt;
        sc.nowMs = [now = now_] { return now->load(); };
        // This process alone knows it: its logins prove they come from the folder's own game.
        sc.ownerProof = protocol::SecureToken::NewHex(32);
        LoginCredential::SetOwnerProof(sc.ownerProof);
        server_ = std::make_unique<GameServer>(sc);
        if (!server_->Start()) {
            std::cerr << "cannot start the game server\n";
            return 1;
        }
        serverUrl = server_->BaseUrl();
    }
    if (serverUrl.back() != '/') serverUrl += '/';
    // The address belongs to the run's engine, made above.
    if (!GameConfig::officalServerURL.Set(serverUrl)) {
        if (server_) server_->Stop();
        return 1;
    }
    engine::Log::Info("game server {}", serverUrl);
    return std::nullopt;
}

// The persistent objects Main, the platform bridge, the UI root and the audio host.
void GameRun::OpenFirstScene() {
    JavaBridge::Create();
    engine::GameObject* uiRoot = engine::GameObject::Create("UI Root");
    // The templates are laid out on a 720 x 1280 screen: the UI's design size, which the
    // adaptation fits to the window (taller windows get a taller root, none an empty band).
    engine::UIRoot* rootUI = uiRoot->AddComponent<engine::UIRoot>();
    rootUI->manualWidth = 720;
    rootUI->manualHeight = 1280;
    auto* adaptation = uiRoot->AddComponent<AutomaticAdaptation>();
    adaptation->ManualWidth = 720;
    adaptation->ManualHeight = 1280;
    adaptation->Adapt();
    engine::GameObject::DontDestroyOnLoad(uiRoot);
    engine::GameObject::DontDestroyOnLoad(engine::GameObject::Create("GameController"));
    engine::GameObject::Create("Main")->AddComponent<Main>();
    web_ = &engine::WebLayer::Shared();
}

RunFacts GameRun::Facts() const {
    RunFacts f;
    f.frames = frames_;
    f.gameMinutes = gameMinutes_;
    f.longestBoardingMinutes = boarding_.Longest();
    f.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart_).count();
    f.files = recorder_.get();
    f.listWidgets = o_.listWidgets;
    f.cloud = cloudOutcome_;
    for (const auto& [path, n] : SaveQueue::Requests())
        if (path.compare(0, recorder_->Root().size(), recorder_->Root()) == 0)
            f.requests[path.substr(recorder_->Root().size())] += n;
    return f;
}

nlohmann::ordered_json GameRun::FullReport() const {
    nlohmann::ordered_json r = Report(Facts());
    if (frontEnd_) frontEnd_->AddToReport(r);
    return r;
}

void GameRun::MakeScriptPlayer() {
    if (o_.scriptFile.empty()) return;
    ScriptPlayer::Host host{[this] { return gameMinutes_; },
                            [this] {
                                // A snapshot sees the files as the game last asked for them,
                                // whatever the interval held back.
                                WriteWaitingSaves();
                                return FullReport();
                            },
                            [this](const std::string& label) {
                                if (frontEnd_) frontEnd_->Snapshot(label);
                            }};
    player_ = std::make_unique<ScriptPlayer>(std::move(steps_), std::move(host));
}

// The frames, each after its wait, until the run's end, its script's end or a stop.
void GameRun::PlayFrames() {
    MakeScriptPlayer();
    nextFrame_ = std::chrono::steady_clock::now();
    while (frames_ < frameCap_) {
        WaitForFrame();
        // The window's events are read after the pause, so a frame's input is as fresh as it can be.
        if (frontEnd_ && !frontEnd_->BeforeFrame()) break;
        StepFrame();
        CountWorldMinutes();
        if (ShouldStop()) break;
    }
}

void GameRun::WaitForFrame() {
    if (o_.realtime) {
        // Real time paces the frames; replies land whenever they arrive.
        nextFrame_ += std::chrono::microseconds(1000000 / engine::VirtualTimeSource::EffectiveFrameRate());
        std::this_thread::sleep_until(nextFrame_);
    } else if (web_->InFlight() == 0) {
        // Every reply lands on the frame after its request, so a run repeats exactly.
        waitMs_ = kReplyWaitMs;
    } else if (waitMs_ > 0 && !web_->Wait(waitMs_)) {
        engine::Log::Warning("the game server keeps silent; frames go on without waiting for it");
        waitMs_ = 0;
    }
}

void GameRun::StepFrame() {
    eng_->Step();
    fed_->Feed();
    if (server_) server_->FlushLog();
    ++frames_;
    if (frontEnd_) frontEnd_->AfterFrame(frames_);
    Game* game = App::Game();
    if (!guideSet_ && game && game->NewbieGuideMgr()) {
        // The login state copies this into the guide's switch before it creates a new game.
        game->NewbieGuideMgr()->bNewGameGuideEnable = o_.guide == "on";
        guideSet_ = true;
    }
}

// The world clock counts from the airport's first frame: before it no company is loaded.
void GameRun::CountWorldMinutes() {
    Game* game = App::Game();
    GameStateMgr* st = game ? game->GameStateMgr() : nullptr;
    if (!App::Instance() || !App::TimeClock() || !st || st->ActiveStateId() != GameStateID::ST_BUILDING) return;
    const int64_t m = WorldMinutes(*App::TimeClock());
    if (!firstWorldMinute_) firstWorldMinute_ = m;
    // The calendar reads the hour after midnight as the day before: count minutes as they pass.
    if (m != lastWorldMinute_) {
        lastWorldMinute_ = m;
        boarding_.AtMinute(++minutesSeen_);
    }
    gameMinutes_ = m - *firstWorldMinute_;
}

bool GameRun::ShouldStop() {
    if (player_) {
        player_->AfterFrame();
        if (player_->Failed()) return true;
        if (player_->Finished() && (!endOptionGiven_ || o_.endWithScript) && !scriptEndFrame_)
            scriptEndFrame_ = frames_ + 1;
        if (scriptEndFrame_ && frames_ >= *scriptEndFrame_) return true;
    }
    if (Main::QuitRequested()) return true;
    if (goalMinutes_ > 0 && gameMinutes_ >= goalMinutes_) return true;
    // Headless, nothing can mend a login the server refuses for want of its credential.
    if (!frontEnd_ && LoginCredential::Refused()) {
        std::cerr << kLoginRefusedText << "\n";
        return true;
    }
    return false;
}

// After the last frame: the saves still waiting, the script's end and the cloud step.
void GameRun::FinishPlay() {
    // The saves still waiting for their interval reach the disk now.
    WriteWaitingSaves();
    if (player_) player_->EndRun();
    if (goalMinutes_ > 0 && gameMinutes_ < goalMinutes_)
        engine::Log::Warning("the run stopped at its cap of {} frames after {} of {} world minutes", frameCap_,
                             gameMinutes_, goalMinutes_);
    CloudStep();
}

// One request, answered within a bounded number of frames.
void GameRun::Settle() {
    for (int i = 0; i < 600 && web_->InFlight() > 0; ++i) {
        web_->Wait(kReplyWaitMs);
        eng_->Step();
        fed_->Feed();
        if (server_) server_->FlushLog();
    }
    eng_->Step();  // the handler of the reply
    if (server_) server_->FlushLog();
}

void GameRun::CloudStep() {
    if (LoginCredential::Refused()) {
        // No session: the cloud step would only be refused again.
        if (!o_.cloudUpload.empty() || !o_.cloudRestore.empty()) cloudOutcome_ = "refused";
    } else if (!o_.cloudUpload.empty()) {
        const int before = SettingFrame::cloudSavesDone;
        SaveLoadMgr::SaveOnCloud(o_.cloudUpload);
        Settle();
        cloudOutcome_ = SettingFrame::cloudSavesDone > before ? "uploaded" : "refused";
    } else if (!o_.cloudRestore.empty()) {
        if (SaveLoadMgr::Host* h = SaveLoadMgr::host()) h->cloudUser = nullptr;
        HttpSender::LoadCloudSave(o_.cloudRestore);
        Settle();
        cloudOutcome_ = TakeOverCloudSave() ? "restored" : "refused";
    }
}

// The run's exit code, with the report and the clock's end written.
int GameRun::WriteReport() {
    int rc = 0;
    if (frontEnd_ && !frontEnd_->Finish()) rc = 1;
    if (player_ && player_->Failed()) {
        const ScriptError& e = *player_->Error();
        std::cerr << "--script " << o_.scriptFile << ": step " << e.step << ": " << e.reason << "\n";
        rc = kScriptFailedExitCode;
    }
    // A refused login outranks the script step it stopped.
    if (LoginCredential::Refused()) rc = kLoginRefusedExitCode;
    if (!o_.reportFile.empty()) {
        nlohmann::ordered_json report = FullReport();
        if (player_) player_->WriteReport(report);
        if (!fs_->WriteAll(o_.reportFile, report.dump(2) + "\n")) {
            engine::Log::Error("cannot write the report {}", o_.reportFile);
            rc = 1;
        }
    }
    if (virtualSource_ && !virtualSource_->SaveRunEnd(*fs_, dataDir_)) rc = 1;
    return rc;
}

int GameRun::TearDown(int rc) {
    // Free what is still waiting before the roots go, so nothing resumes into them.
    eng_->Shutdown();
    App::Destroy();
    // The folder's settings store lands its last write while the disk it writes through is still here.
    engine::Prefs::SetCurrent(nullptr);
    web_->AbortAll();
    // The phone's replies still queued were meant for this run's game, and counted in its frames.
    platform::AndroidSide::Shared().Reset();
    if (server_) {
        // Its database is made beside the boot: one that never opened fails the run as it did before.
        if (!server_->DatabaseOpened()) {
            std::cerr << "cannot start the game server\n";
            rc = 1;
        }
        server_->Stop();
        server_->FlushLog();
    }
    return rc;
}
}  // namespace

int RunGame(const RunOptions& o, GameFrontEnd* frontEnd) {
    GameRun run(o, frontEnd);
    if (auto refused = run.CheckOptions()) return *refused;
    if (auto failed = run.SetUp()) return *failed;
    if (auto failed = run.Boot()) return *failed;
    run.PlayFrames();
    run.FinishPlay();
    return run.TearDown(run.WriteReport());
}
