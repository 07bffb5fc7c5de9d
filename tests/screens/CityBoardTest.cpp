// The city board as a player walks it from the city detail screen: throws,
// the path around the ring, energy, the remote die, arrivals and the die's
// recorded throws.
#include "support/WorldMapTestApp.h"

#include "design/ObjectConfig.h"
#include "design/RouteConfig.h"
#include "model/ModelContext.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/activity/UnlockItem.h"
#include "screens/map/CityDetailWrapper.h"
#include "screens/map/DoRiVazuMgr.h"
#include "screens/map/DoRiVazuPlayer.h"
#include "scene/camera/TweenOrthoSize.h"
#include "scene/map/airPlaneBehavior1.h"
#include "screens/map/citySpotClicker.h"
#include "screens/map/dice.h"
#include "screens/map/diceReplay.h"
#include "scene/AutoRotate.h"

#include "engine/nav/PathCreator.h"
#include "engine/nav/PathFollower.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

#include "engine/fs/FileSystem.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace {

// Enters the map and opens the city screen of route 20001 by sending the message with the route's
// end city. Tests write to the route record and call SetPlayerTile to make the board take the
// change up. The aliases below share this fixture and only give the tests different suite names.
class CityBoardTest : public WorldMapTestApp {
protected:
    void SetUp() override {
        WorldMapTestApp::SetUp();
        EnterMap();
        route = Lookup().GetRoute(20001);
        auto msg = std::make_shared<QuickParamMsg>("ClickMarkMsg");
        msg->_int = App::Game()->GDHolder()->GetRouteConfig(20001)->endCity;
        MsgSender::Send(msg);
        // The message takes effect while pumping, so the board's instance is read after it.
        Pump(4);
        board = DoRiVazuMgr::instance;
    }
    // Taps a widget of the city detail screen.
    void TapCity(const std::string& path) { Tap("cityDetailUI(Clone)/" + path); }
    // Lets the die roll and the token walk until it has arrived.
    void WalkToTheEnd() {
        // At most 720 pumps, so a token that never arrives fails the assertion instead of hanging
        // the run. The two pumps afterwards let the arrival's effects come through.
        for (int i = 0; i < 60 * 12 && board->bMoving; ++i) Pump(1);
        ASSERT_FALSE(board->bMoving);
        Pump(2);
    }
    // Puts the token on `tile` as a saved board would, past the scripted first throws.
    void StandOn(int32_t tile, int32_t exploration = 6) {
        // Exploration counts arrivals and also selects the scripted throw. The script on this
        // route has six entries, so 6 leaves the die free, while 5 makes the next throw the sixth
        // entry, a 4.
        route->exploration = exploration;
        route->currentCityTile = tile;
        // The token goes to the tile saved in the route, not to the 0 passed here; StandOn(22)
        // really puts it on 22.
        board->SetPlayerTile(0);
    }
    CityDetailWrapper* View() { return CityDetailFrame::Instance->Root()->GetComponent<CityDetailWrapper>(); }

    std::shared_ptr<PBRoute> route;
    DoRiVazuMgr* board = nullptr;
};

using DoRiVazuMgrTest = CityBoardTest;
using CityDetailTest = CityBoardTest;
using DiceReplayTest = CityBoardTest;

TEST_F(DoRiVazuMgrTest, FirstRouteWalksItsScriptedThrowsCellByCell) {
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(CityDetailFrame::Instance->IsActive());
    EXPECT_EQ(board->currentPlayerTile, 0);
    // throw -> tile the token stands on, energy left
    const struct {
        // The ring has 24 tiles, 0 to 23, so the last throw goes 20 + 4 = 24 and wraps to 0. Each
        // throw costs one energy from a starting 40.
        int face, tile, energy;
    } walks[] = {{6, 6, 39}, {2, 8, 38}, {5, 13, 37}, {5, 18, 36}, {2, 20, 35}, {4, 0, 34}};
    for (const auto& w : walks) {
        TapCity("BottomArea/btn_go");
        ASSERT_TRUE(board->bMoving) << w.tile;
        EXPECT_EQ(board->lastStep, w.face);
        // The path holds one tile per step and leaves out the tile the token starts on.
        EXPECT_EQ(static_cast<int>(board->pathTiles.size()), w.face);
        WalkToTheEnd();
        EXPECT_EQ(board->currentPlayerTile, w.tile);
        EXPECT_EQ(route->currentCityTile, w.tile);
        EXPECT_EQ(Company().energy, w.energy);
        // Panels and games of the stop tiles are closed as a player would.
        for (int id : {GUIFrameID::LotteryFrame, GUIFrameID::EscapeGameFrame, GUIFrameID::PromotionGameFrame,
                       GUIFrameID::CardGameFrame})
            if (Gui().GetFrame(id)->IsActive()) Gui().DeActive(id);
        if (View()->investDetailGroup->activeSelf()) TapCity("investDetailGroup/btn_closeInvest");
        if (View()->SpotDetailGroup->activeSelf()) TapCity("SpotDetailGroup/btn_closeSpot");
        Pump(2);
    }
    // Six arrivals, one point each; this is also where the script runs out.
    EXPECT_EQ(route->exploration, 6);
    // The seventh throw is the die's own.
    engine::Random::Shared().Seed(7);
    TapCity("BottomArea/btn_go");
    // The seed makes the throw repeatable, but the test asks just for a valid face, so it does not
    // depend on the generator's sequence.
    EXPECT_GE(board->lastStep, 1);
    EXPECT_LE(board->lastStep, 6);
}

// The remote die lets the player pick the face, so the path can be checked exactly: a 4 from tile
// 22 gives 23, 0, 1, 2.
TEST_F(DoRiVazuMgrTest, ThrowWrapsTheRingAndSavesTheDestinationBeforeWalking) {
    StandOn(22);
    Company().remoteDice = 1;
    TapCity("BottomArea/remoteDice/btn_remote");
    ASSERT_TRUE(View()->remoteDiceGroup->activeSelf());
    TapCity("BottomArea/remoteDice/diceGroup/btn_face4");
    std::vector<int> path;
    for (auto* t : board->pathTiles) path.push_back(t->idx);
    EXPECT_EQ(path, (std::vector<int>{23, 0, 1, 2}));
    EXPECT_EQ(Company().remoteDice, 0);
    // A remote throw costs the usual energy point as well as the die.
    EXPECT_EQ(Company().energy, 39);
    // Once the die has rolled, the destination is saved and the token sets off.
    for (int i = 0; i < 60 && board->player->currentTile->idx == 22; ++i) Pump(1);
    // The record already holds the destination while the token has stepped no further than 23, so
    // what is saved does not depend on the walk finishing.
    EXPECT_EQ(route->currentCityTile, 2);
    EXPECT_EQ(board->player->currentTile->idx, 23);
    WalkToTheEnd();
    EXPECT_EQ(board->currentPlayerTile, 2);
    // StandOn starts at 6 and the single arrival adds one, however many tiles were passed.
    EXPECT_EQ(route->exploration, 7);
}

// The second half reuses the board after closing the advert panel, which would otherwise stay open
// over the go button.
TEST_F(DoRiVazuMgrTest, NoEnergyOpensTheAdvertPanelAndSpendsNothing) {
    StandOn(1);
    Company().energy = 0;
    TapCity("BottomArea/btn_go");
    EXPECT_FALSE(board->bMoving);
    EXPECT_EQ(board->currentPlayerTile, 1);
    EXPECT_TRUE(View()->adv2EngeryGroup->activeSelf());
    // A throw while the token walks is ignored.
    Company().energy = 5;
    TapCity("adv2EngeryGroup/btn_closeAdv");
    TapCity("BottomArea/btn_go");
    ASSERT_TRUE(board->bMoving);
    EXPECT_FALSE(board->TryStartGo(3));
    // One point for the throw that started; the refused one took nothing from the 5.
    EXPECT_EQ(Company().energy, 4);
}

TEST_F(DoRiVazuMgrTest, ASavedTileThatNoTileHasLeavesTheTokenWhereItWas) {
    StandOn(3);
    // Tiles run from 0 to 23, so 99 matches none and the board must keep its last valid position,
    // 3.
    route->currentCityTile = 99;
    board->SetPlayerTile(0);
    EXPECT_EQ(board->currentPlayerTile, 3);
}

// The remote die is taken when its throw starts, so a refused throw keeps it.
TEST_F(CityDetailTest, RemoteDieIsTakenOnlyWhenItsThrowStarts) {
    // state before the tap -> dice left, throw started
    const struct {
        // One case starts a throw and three are refused for different reasons. The die must be
        // spent in the first and kept in the others.
        const char* what;
        int energy;
        bool walking, automatic;
        int diceLeft;
        bool started;
    } cases[] = {{"a throw", 5, false, false, 0, true},
                 {"no energy", 0, false, false, 1, false},
                 {"token still walking", 5, true, false, 1, false},
                 {"automatic throwing only stops", 5, false, true, 1, false}};
    for (const auto& c : cases) {
        StandOn(1);
        // The walking and automatic states are forced through the flags rather than played out,
        // which keeps each case to a single message.
        board->bMoving = c.walking;
        board->pathTiles.clear();
        board->bAutoMove = c.automatic;
        Company().energy = c.energy;
        Company().remoteDice = 1;
        // Needed to tell a new throw from an old one: in the walking case bMoving is true before
        // the message as well as after it.
        const bool wasMoving = board->bMoving;
        auto msg = std::make_shared<QuickParamMsg>("ClickRemoteDiceMsg");
        msg->_int = 3;
        MsgSender::Send(msg);
        Pump(1);
        EXPECT_EQ(Company().remoteDice, c.diceLeft) << c.what;
        EXPECT_EQ(board->bMoving && !wasMoving, c.started) << c.what;
        // Expected in every case. In the automatic one, switching it off is all the message does.
        EXPECT_FALSE(board->bAutoMove) << c.what;
        board->bMoving = false;
        // Drops the delayed calls of a throw that did start, so they cannot fire in the next case.
        board->CancelInvoke();
        Pump(1);
    }
}

// Covers both kinds of arrival on plain tiles: one that reaches a threshold and pays the spot's
// reward, and one between thresholds that pays coins.
TEST_F(CityDetailTest, ArrivalCountsExplorationUnlocksSpotsAndPaysOrdinaryRewards) {
    auto cfg = route->Cfg();
    ASSERT_FALSE(cfg->threshold.empty());
    // One short of the first threshold, the scripted throw of 4 reaches a plain tile:
    // the spot unlocks and pays 2 diamonds, no coins.
    ASSERT_EQ(cfg->threshold[0], 6);
    StandOn(20, 5);
    const int32_t mana = Record().mana;
    const int64_t cash = Company().Cash();
    // The 1 asked for gives way to the script: at exploration 5 the sixth entry, 4, applies, so 20
    // + 4 wraps to tile 0. The arrival lifts exploration to 6, which meets the threshold.
    board->TryStartGo(1);
    WalkToTheEnd();
    EXPECT_EQ(board->currentPlayerTile, 0);
    EXPECT_EQ(route->GetCitySpotLevel(), 1);
    EXPECT_TRUE(View()->SpotDetailGroup->activeSelf());
    EXPECT_TRUE(CityDetailFrame::Instance->spotJustUnlocked);
    EXPECT_EQ(Record().mana, mana + 2);
    // The unlock replaces the ordinary reward, so the balance has to be unchanged, not merely at
    // least as high.
    EXPECT_EQ(Company().Cash(), cash);
    TapCity("SpotDetailGroup/btn_closeSpot");
    EXPECT_FALSE(View()->SpotDetailGroup->activeSelf());

    // A plain arrival below the next threshold pays coins, and they rise from the token.
    StandOn(0, cfg->threshold[0] + 1);
    // Checked before the throw, so the effect found afterwards must belong to this arrival and not
    // to the earlier one.
    EXPECT_EQ(engine::GameObject::FindInScene("priceVfx"), nullptr);
    board->TryStartGo(1);
    WalkToTheEnd();
    EXPECT_GT(Company().Cash(), cash);
    engine::GameObject* coins = engine::GameObject::FindInScene("priceVfx");
    ASSERT_NE(coins, nullptr);
    const engine::Vector3 token = board->player->transform()->position();
    // The effect starts directly above the token, 1.5 units up, with the same x and z.
    EXPECT_NEAR(coins->transform()->position().x, token.x, 1e-4f);
    EXPECT_NEAR(coins->transform()->position().y, token.y + 1.5f, 1e-4f);
    EXPECT_NEAR(coins->transform()->position().z, token.z, 1e-4f);
}

TEST_F(CityDetailTest, ArrivalsOfferThePromotionAdvertFromLevelThreeWhileARouteIsCold) {
    // company level, route hotness -> the offer may show
    const struct {
        // Level 2 fails the level rule although the routes are cold, hotness 2 fails the other
        // rule at level 3, and only the last row meets both.
        int level, hotness;
        bool offered;
    } cases[] = {{2, 0, false}, {3, 2, false}, {3, 0, true}};
    for (const auto& c : cases) {
        Company().currentLevel = c.level;
        // Set on all of the company's routes, because a single cold one would be enough to allow
        // the offer.
        for (auto& r : Company().allRoutes) r->hotnessStatus = c.hotness;
        int shown = 0;
        // The offer is drawn by chance, so one arrival proves nothing. At about one half, eight
        // equal results in a row come up in roughly 2 of 256 runs.
        for (int k = 0; k < 8; ++k) {
            // Hidden before each throw, so a button left from the previous arrival is not counted
            // again.
            View()->promotionByAdvBtn->SetActive(false);
            StandOn(0, 8);  // a plain tile ahead, below the next threshold
            board->TryStartGo(1);
            // The saved tile leaves 0 when the die has finished rolling, which is the moment the
            // button's walking colour is checked.
            for (int i = 0; i < 600 && route->currentCityTile == 0; ++i)
                Pump(1);  // the die rolls, then the token sets off
            ASSERT_TRUE(View()->goBtn->GetComponent<engine::UISprite>()->color == View()->goBtnDisableColor)
                << "greyed while walking";
            WalkToTheEnd();
            EXPECT_TRUE(View()->goBtn->GetComponent<engine::UISprite>()->color == View()->goBtnColor);
            shown += View()->promotionByAdvBtn->activeSelf();
        }
        // About half the arrivals offer it when it may show at all.
        if (c.offered) EXPECT_GT(shown, 0) << c.level << "/" << c.hotness;
        else EXPECT_EQ(shown, 0) << c.level << "/" << c.hotness;
        if (c.offered) { EXPECT_LT(shown, 8); }
    }
}

TEST_F(CityDetailTest, AMiniGameTileWithASpotThresholdUnlocksWhenTheGameCloses) {
    auto cfg = route->Cfg();
    // Exploration goes from 5 to 6 on arrival, so the threshold and the mini game fall on the same
    // tile.
    StandOn(14, cfg->threshold[0] - 1);  // the scripted 4 reaches tile 18, a luck tile
    const int32_t mana = Record().mana;
    board->TryStartGo(1);
    WalkToTheEnd();
    EXPECT_TRUE(Gui().GetFrame(GUIFrameID::LotteryFrame)->IsActive());
    EXPECT_TRUE(CityDetailFrame::Instance->bPendingUnlockSpotEvent);
    // Nothing is paid while the unlock is pending; the reward waits for the game to be over.
    EXPECT_EQ(Record().mana, mana);
    // Called directly in place of closing the game. It pays the two diamonds and clears the
    // pending flag.
    CityDetailFrame::Instance->CheckPendingUnlockSpot();
    EXPECT_EQ(Record().mana, mana + 2);
    EXPECT_FALSE(CityDetailFrame::Instance->bPendingUnlockSpotEvent);
}

TEST_F(CityDetailTest, ATapOnABuildingShowsItsStarsOrOffersToInvest) {
    StandOn(0);
    // The three lists run in parallel, with fifteen entries in blocks of five: 13001 starts at
    // index 0, 13002 at 5 and 13004 at 10. Index 10 is therefore the first hotel entry.
    route->cityUpgradeableItemLevels.Resize(15);
    route->cityUpgradeableItemSubLevels.Resize(15);
    route->cityUpgradeableItemPos.Resize(15);
    route->cityUpgradeableItemLevels[10] = 1, route->cityUpgradeableItemSubLevels[10] = 2;
    route->cityUpgradeableItemPos[10] = 9;
    // The board draws buildings from the record in this call, so it has to follow the edits above.
    board->SetPlayerTile(0);
    Pump(2);
    // Projects the building's world position to the screen through the board camera and taps
    // there, so the tap finds the building as a player's would and not by a direct call.
    auto tapBuilding = [&](engine::MeshRenderer* building) {
        engine::Camera* cam = citySpotClicker::BoardCamera();
        const engine::Vector3 at = cam->WorldToScreenPoint(building->transform()->position());
        engine::UICamera::Tap(engine::Vector2(at.x, at.y));
        Pump(3);
    };
    // The hotel on tile 9 is built at sub-level 2: its panel shows two stars.
    tapBuilding(board->buildingType1MeshRenderers[2].Get());
    // Tile 9 is the third hotel tile, hence renderer 2.
    ASSERT_TRUE(View()->cityItemDetailGroup->activeSelf());
    std::vector<bool> stars;
    for (auto& star : View()->cityItemStars) stars.push_back(star->activeSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, true, false}));
    TapCity("cityItemDetailGroup/btn_closeItem");
    EXPECT_FALSE(View()->cityItemDetailGroup->activeSelf());
    // An empty slot offers the investment instead.
    tapBuilding(board->buildingType1MeshRenderers[3].Get());
    EXPECT_FALSE(View()->cityItemDetailGroup->activeSelf());
    const std::string hotel = App::Game()->GDHolder()->GetObjectConfig(13004)->PureName();
    // The tap on the empty slot answers with a toast that names the hotel, the building type this
    // slot takes.
    EXPECT_EQ(Toasted(ModelContext::Format(Text("canInvest"), {hotel})), 1);
    // The investment offer shows the sub-level's stars.
    CityDetailFrame::Instance->investItemBuildingSubLevel = 1;
    // The offer reads the sub-level set just above, so that has to come first; 1 lights the first
    // of three stars.
    View()->CallOperation("ShowInvestDetail4Type", engine::Variant(13001));
    stars.clear();
    for (auto& star : View()->investItemStars) stars.push_back(star->activeSelf());
    EXPECT_EQ(stars, (std::vector<bool>{true, false, false}));
}

// Plays the same throw twice in each power mode and compares the positions frame by frame.
TEST_F(DiceReplayTest, ARecordReplaysExactlyAndEndsByTellingTheBoard) {
    diceReplay* dice = board->dice.Get();
    ASSERT_NE(dice, nullptr);
    // power saving -> samples advanced per frame, frames of the throw
    for (auto [saving, interval, frames] : {std::tuple{false, 3, 20}, std::tuple{true, 6, 10}}) {
        Record().bEnegryMode = saving;
        std::vector<std::vector<engine::Vector3>> runs;
        for (int run = 0; run < 2; ++run) {
            StandOn(0);
            board->pathTiles.clear();
            dice->gameObject()->SetActive(true);
            dice->ReplayV2(2);
            ASSERT_TRUE(dice->bReplaying);
            // The 60 samples explain the frame counts: 60 / 3 = 20 in normal mode and 60 / 6 = 10
            // when saving power.
            ASSERT_EQ(dice->saveData->posList.size(), 60u);
            EXPECT_EQ(dice->frameInterval, interval);
            std::vector<engine::Vector3> shown;
            int n = 0;
            // The limit of 100 ends the loop if the replay never stops; the count check below then
            // fails.
            while (dice->bReplaying && n < 100) {
                Frames(1);
                shown.push_back(dice->transform()->localPosition());
                ++n;
            }
            EXPECT_EQ(n, frames);
            EXPECT_FALSE(dice->gameObject()->activeSelf());
            const auto& rec = *dice->saveData;
            // The first frame shows sample 0, so the last one shows (20 - 1) * 3 = 57, or (10 - 1)
            // * 6 = 54 when saving power, and not sample 59.
            const size_t last = static_cast<size_t>((frames - 1) * interval);
            // The record holds positions without the display offset, so it is added before
            // comparing.
            EXPECT_EQ(shown.back(), rec.posList[last] + diceReplay::kOffset);
            const engine::Vector3 rot = dice->transform()->localEulerAngles();
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(std::fmod(rot[k] - rec.rotList[last][k] + 720.0f, 360.0f), 0.0f, 0.01f);
            runs.push_back(shown);
        }
        EXPECT_EQ(runs[0], runs[1]) << "the same throw replays the same path";
    }
}

// Runs the recorder on a die of its own: it drops under gravity, is sampled until it sleeps,
// writes the samples to a file and plays them back. The board's die is not involved.
TEST_F(DiceReplayTest, TheRecorderSamplesEverySecondFrameUntilTheDieRestsThenReplaysItsFile) {
    engine::GameObject* go = engine::GameObject::Create("recordedDie");
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->useGravity = true;
    auto* tool = go->AddComponent<dice>();
    tool->torque = engine::Vector3(3.0f, 0.0f, 2.0f);
    Pump(1);
    ASSERT_TRUE(tool->bDroping);
    // The recorder has lifted the die to a height of 5 by the first pump, so the drop starts from
    // there.
    EXPECT_NEAR(go->transform()->localPosition().y, 5.0f, 0.1f);
    for (int i = 0; i < 1200 && tool->bDroping; ++i) Pump(1);
    ASSERT_FALSE(tool->bDroping) << "the die comes to rest";
    EXPECT_TRUE(body->IsSleeping());
    // Frames 1, 3, 5, ... of the drop are sampled.
    EXPECT_EQ(static_cast<int32_t>(tool->posList.size()), tool->recoardFrames / 2);
    // A die at rest lies half its height above the floor at y = 0.
    EXPECT_NEAR(tool->posList.back().y, body->halfHeight, 0.01f);
    std::string text;
    // The file is read back through the engine's file system and parsed, so the check covers the
    // writing and not just the list in memory.
    ASSERT_TRUE(engine::FileSystem::Current().ReadAll(dice::FilePath(), text));
    auto written = saveDiceData::FromJson(text);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->posList.size(), tool->posList.size());
    // The replay shows every sample in turn, the body held asleep.
    go->transform()->SetLocalPosition(engine::Vector3(9.0f));
    // The die was moved well away first, so ending on the last sample can only come from the
    // replay.
    tool->CallOperation("replay");
    Pump(1);
    EXPECT_TRUE(tool->bReplaying);
    // One pump per sample, after the one that started the replay.
    Pump(static_cast<int>(written->posList.size()));
    EXPECT_FALSE(tool->bReplaying);
    EXPECT_LT(glm::length(go->transform()->localPosition() - written->posList.back()), 0.01f);
    // Created by this test without an owner, so it is removed here rather than left in the scene.
    engine::Object::DestroyImmediate(go);
}

TEST_F(DiceReplayTest, RecordsParseOnlyWhenWellFormed) {
    // The first text is the only one that parses. The others have lists of different lengths, a
    // missing z, a string where a list belongs, and no JSON at all.
    const struct {
        const char* text;
        bool ok;
    } cases[] = {{R"({"posList":[{"x":1,"y":2,"z":3}],"rotList":[{"x":0,"y":90,"z":0}]})", true},
                 {R"({"posList":[{"x":1,"y":2,"z":3}],"rotList":[]})", false},
                 {R"({"posList":[{"x":1,"y":2}],"rotList":[{"x":0,"y":0,"z":0}]})", false},
                 {R"({"posList":"none"})", false},
                 {"not json", false}};
    for (const auto& c : cases) EXPECT_EQ(saveDiceData::FromJson(c.text).has_value(), c.ok) << c.text;
    saveDiceData d;
    // Fractions and a negative value make the round trip show that neither decimals nor signs are
    // lost.
    d.posList = {{1.5f, 2.0f, -3.0f}};
    d.rotList = {{10.0f, 20.0f, 30.0f}};
    auto back = saveDiceData::FromJson(d.ToJson());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->posList, d.posList);
    EXPECT_EQ(back->rotList, d.rotList);
}

// The board's scenery as the player sees it after entering a city: pictures,
// stars, trees, weather, zoom, the aeroplanes and taps on the board.
std::string MainTex(engine::MeshRenderer* r) {
    // A null renderer and one without a texture both give an empty string, so "" in the tests
    // below means nothing is drawn.
    const auto* t = r ? r->material.GetTexture(DoRiVazuMgr::kMainTex) : nullptr;
    return t ? t->key : std::string();
}

TEST_F(DoRiVazuMgrTest, TheRoutesWeatherShowsOneEffectOrNone) {
    // The table's effect numbers are indexes into this list, so its size is fixed first.
    ASSERT_EQ(board->go_weathers.size(), 9u);
    // weather code -> the one effect shown (-1: none)
    const struct {
        // Several codes share an effect: 2 and 37 both show object 1. An effect of -1 equals no
        // index, so all nine objects must then be off.
        int32_t code, effect;
    } cases[] = {{1, 0},  {2, 1}, {37, 1}, {12, 2}, {14, 2}, {22, 3},  {26, 3},
                 {47, 4}, {3, 5}, {4, 6},  {5, 7},  {6, 8},  {59, -1}, {0, -1}};
    for (const auto& c : cases) {
        route->cityWeather = c.code;
        // Setting the tile again makes the board dress itself from the route, weather included.
        board->SetPlayerTile(0);
        for (std::size_t i = 0; i < board->go_weathers.size(); ++i)
            EXPECT_EQ(board->go_weathers[i]->activeSelf(), static_cast<int32_t>(i) == c.effect)
                << "weather " << c.code << ", effect object " << i;
    }
}

TEST_F(DoRiVazuMgrTest, SpotsTreesAndBuildingsFollowTheCitysLevels) {
    auto city = board->cityCfg;
    ASSERT_TRUE(city);
    // Two spots open: the first two show the city's pictures, the others none.
    StandOn(0, route->Cfg()->threshold[1]);
    // Exploration equal to the second threshold is enough to open the second spot.
    ASSERT_EQ(route->GetCitySpotLevel(), 2);
    for (int32_t i = 0; i < 4; ++i) {
        engine::MeshRenderer* spot = board->spotMeshRenderers[static_cast<std::size_t>(i)].Get();
        EXPECT_EQ(MainTex(spot), i < 2 ? "Textures/cityBuilding/" + city->SpriteName(i) : "") << i;
        // Position is checked for all four spots, since locked ones are placed too and merely have
        // no picture.
        EXPECT_EQ(spot->transform()->localPosition(), city->SpotPos(i));
    }
    for (auto& tree : board->sr_trees) EXPECT_EQ(tree->sprite, "Textures/tree/tree_0" + std::to_string(city->treeType));

    // A shopping building (13001) of sub-level 2 on tile 15 and a hotel (13004) of 3 on tile 0.
    route->cityUpgradeableItemLevels.Resize(15);
    route->cityUpgradeableItemSubLevels.Resize(15);
    route->cityUpgradeableItemPos.Resize(15);
    // The level picks the picture and the sub-level the number of stars: level 1 with sub-level 2
    // becomes city_shopping_1 with two stars.
    route->cityUpgradeableItemLevels[0] = 1, route->cityUpgradeableItemSubLevels[0] = 2;
    route->cityUpgradeableItemPos[0] = 15;
    route->cityUpgradeableItemLevels[10] = 1, route->cityUpgradeableItemSubLevels[10] = 3;
    route->cityUpgradeableItemPos[10] = 0;
    board->SetPlayerTile(0);
    // Reduces each renderer to its picture and star count, so a whole row of slots can be compared
    // at once.
    auto shown = [&](auto& renderers) {
        std::vector<std::pair<std::string, int32_t>> out;
        for (auto& r : renderers) {
            // The template keyword is required because r has a dependent type inside this generic
            // lambda.
            auto* clicker = r->gameObject()->template GetComponent<citySpotClicker>();
            out.emplace_back(MainTex(r.Get()), clicker->ShownStars());
        }
        return out;
    };
    using Row = std::vector<std::pair<std::string, int32_t>>;
    // Each building type has five slots, and an empty one has no picture and no stars.
    const Row none(5, {"", 0});
    Row shopping = none, hotels = none;
    shopping[2] = {"Textures/cityItem/city_shopping_1", 2};
    hotels[0] = {"Textures/cityItem/city_hotel_1", 3};  // a building recorded on tile 0 takes slot 0
    // The renderer groups are not in the order of the type ids: 13001 is drawn in group 2, 13004
    // in group 1 and 13002 in group 3.
    EXPECT_EQ(shown(board->buildingType2MeshRenderers), shopping);
    EXPECT_EQ(shown(board->buildingType1MeshRenderers), hotels);
    EXPECT_EQ(shown(board->buildingType3MeshRenderers), none);

    // The next city's dressing starts bare: the last one's pictures and stars go.
    route->cityUpgradeableItemSubLevels.Resize(15);
    // Resizing the sub-levels, even to the same 15, leaves them cleared; with no sub-level the
    // buildings vanish although their levels and positions are still recorded.
    board->SetPlayerTile(0);
    EXPECT_EQ(shown(board->buildingType2MeshRenderers), none);
    EXPECT_EQ(shown(board->buildingType1MeshRenderers), none);
}

TEST_F(DoRiVazuMgrTest, ANewBuildingTakesTheTokensSlotAndRisesWithStars) {
    StandOn(9);  // the third hotel tile
    route->cityUpgradeableItemLevels.Resize(15);
    route->cityUpgradeableItemSubLevels.Resize(15);
    route->cityUpgradeableItemPos.Resize(15);
    // The position entry is left unset, so the slot has to come from the token's tile: 9 gives
    // slot 2.
    route->cityUpgradeableItemLevels[10] = 1, route->cityUpgradeableItemSubLevels[10] = 1;
    // The true asks for the show of a new building, which is the bounce and rising stars checked
    // below.
    board->SetItemTexture(13004, 1, true);
    engine::MeshRenderer* slot = board->buildingType1MeshRenderers[2].Get();
    EXPECT_EQ(MainTex(slot), "Textures/cityItem/city_hotel_1");
    EXPECT_EQ(slot->gameObject()->GetComponent<citySpotClicker>()->ShownStars(), 1);
    EXPECT_TRUE(board->ts_buildingType1[2]->enabled()) << "the building bounces";
    EXPECT_TRUE(slot->transform()->Find("vfx_risingStars_newBuilding(Clone)"));
    // Without a level row nothing is drawn.
    route->cityUpgradeableItemLevels[5] = 9, route->cityUpgradeableItemSubLevels[5] = 1;
    // Level 9 has no row in the configuration for 13002, so every slot of its group must stay
    // empty.
    board->SetItemTexture(13002, 9, false);
    for (auto& r : board->buildingType3MeshRenderers) EXPECT_EQ(MainTex(r.Get()), "");
}

TEST_F(DoRiVazuMgrTest, TheZoomFitsTheScreensShape) {
    // screen -> end size of both camera tweens
    const struct {
        // The size depends on shape and not on pixels: 1080x1920 and 720x1280 have the same ratio
        // and both give 10.0, while the taller 1080x2400 needs 11.5.
        int32_t w, h;
        float size;
    } cases[] = {{1080, 2400, 11.5f}, {1080, 2160, 10.7f}, {1080, 1920, 10.0f}, {720, 1280, 10.0f}};
    for (const auto& c : cases) {
        engine::UIRoot::SetScreenSize(c.w, c.h);
        board->AdjustCamera();
        EXPECT_FLOAT_EQ(board->cityCam->to, c.size) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(board->cityUICam->to, c.size) << c.w << "x" << c.h;
    }
    // Back to the size whose end zoom is 10.0, which the last check expects; the screen size is
    // static and would otherwise stay changed.
    engine::UIRoot::SetScreenSize(720, 1280);
    // Entering the city replays the zoom from its start size.
    LevelInfo::instance->SetCityMode(true);
    const float start = board->cityCam->from;
    Pump(1);
    auto* cam = board->cityCam->gameObject()->GetComponent<engine::Camera>();
    // After one pump the camera must be at the start size or already below it, so the zoom did not
    // stay at the end of its earlier run.
    EXPECT_LE(cam->orthographicSize, start);
    PumpSeconds(1.0f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 10.0f);
}

// Follows the runway aeroplane through a full cycle of landing, take-off and waiting, then checks
// that the other one moves on its own path.
TEST_F(DoRiVazuMgrTest, TheRunwayAeroplaneLandsTakesOffHidesAndWaitsInGameTime) {
    LevelInfo& level = *LevelInfo::instance;
    ASSERT_TRUE(level.runwayCurrentAirplane);
    airPlaneBehavior1* plane = board->airPlaneBhv.Get();
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->gameObject(), level.runwayCurrentAirplane.Get());
    EXPECT_EQ(plane->interval, 10.0f);
    EXPECT_EQ(plane->endOfPathInstruction, engine::EndOfPathInstruction::Stop);
    // A second entry keeps the one aeroplane and restarts its landing.
    engine::GameObject* first = level.runwayCurrentAirplane.Get();
    // Three seconds of flight make the restart visible: without it, timeInMoving would be far
    // above the 0.1 allowed below.
    PumpSeconds(3.0f);
    LevelInfo::instance->SetCityMode(true);
    EXPECT_EQ(level.runwayCurrentAirplane.Get(), first);
    EXPECT_EQ(plane->nStatus, airPlaneBehavior1::Status::landing);
    EXPECT_LT(plane->timeInMoving, 0.1f);
    // seconds since the landing began -> status, drawn
    const struct {
        // Each phase lasts the interval of 10 seconds: landing (1) up to 10, status 2 up to 20,
        // hidden (0) up to 30, then landing again. Most samples lie half a second from a change.
        float at;
        int32_t status;
        bool shown;
    } timeline[] = {{5.0f, 1, true},   {10.5f, 2, true},  {19.5f, 2, true},
                    {20.5f, 0, false}, {29.5f, 0, false}, {31.0f, 1, true}};
    float now = 0.0f;
    for (const auto& t : timeline) {
        // Times count from the landing, so only the difference is pumped: from 5.0 to 10.5 that is
        // 5.5 seconds.
        PumpSeconds(t.at - now);
        now = t.at;
        EXPECT_EQ(plane->nStatus, t.status) << t.at;
        EXPECT_EQ(plane->Shown(), t.shown) << t.at;
        if (t.at == 5.0f) {
            // On the inbound path at the distance flown.
            const engine::Vector3 expected = plane->pathCreatorIn->path.GetPointAtDistance(
                plane->distanceTravelled, engine::EndOfPathInstruction::Stop);
            // Five units after five seconds, so it flies at one unit per second; the 0.1 allows
            // for whole frames.
            EXPECT_NEAR(plane->distanceTravelled, 5.0f, 0.1f);
            EXPECT_LT(glm::length(plane->transform()->position() - expected), 0.001f);
        }
    }
    // The landing aeroplane follows its own path.
    ASSERT_TRUE(level.landingAirplane);
    auto* follower = level.landingAirplane->GetComponent<engine::PathFollower>();
    ASSERT_TRUE(follower);
    EXPECT_EQ(follower->pathCreator.Get(), level.landingPath.Get());
    EXPECT_EQ(follower->speed, 2.0f);
    const engine::Vector3 before = level.landingAirplane->transform()->position();
    PumpSeconds(1.0f);
    // At speed 2 it covers about two units in a second. The straight distance can be shorter on a
    // curved path, hence 1.5.
    EXPECT_GT(glm::length(level.landingAirplane->transform()->position() - before), 1.5f);
}

TEST_F(DoRiVazuMgrTest, ATapOnAnOpenSpotShowsItAndScreensOrLockedSpotsKeepIt) {
    StandOn(0, route->Cfg()->threshold[0]);  // one spot open
    Pump(2);
    // Taps spot i through the board camera and reports whether its panel opened. An opened panel
    // is checked and closed again, so the next call starts with it hidden.
    auto tapSpot = [&](int32_t i) {
        engine::Camera* cam = citySpotClicker::BoardCamera();
        const engine::Vector3 at =
            cam->WorldToScreenPoint(board->spotMeshRenderers[static_cast<std::size_t>(i)]->transform()->position());
        engine::UICamera::Tap(engine::Vector2(at.x, at.y));
        Pump(3);
        const bool shown = View()->SpotDetailGroup->activeSelf();
        if (shown) {
            // The buildings the next spot allows: types 13001, 13002 and 13004 at level i + 2.
            const int32_t rows[] = {1300102 + i, 1300202 + i, 1300402 + i};
            // The row id is the type times 100 plus the level, so spot 0 expects 1300102, 1300202
            // and 1300402. A missing item counts as 0 and fails.
            for (size_t e = 0; e < 3; ++e) {
                UnlockItem* item = View()->spotUnlockItems[e].Get();
                EXPECT_EQ(item ? item->unlockId : 0, rows[e]) << e;
                EXPECT_EQ(item ? item->unlockKind : 0, 3) << e;
            }
            TapCity("SpotDetailGroup/btn_closeSpot");
        }
        Pump(2);
        return shown;
    };
    ASSERT_TRUE(citySpotClicker::BoardCamera());
    EXPECT_TRUE(tapSpot(0));
    EXPECT_FALSE(tapSpot(1)) << "a locked spot";
    Gui().Active(GUIFrameID::CardGameFrame);
    Pump(2);
    // The same spot opened its panel a moment ago, so the card game is what keeps the tap from
    // reaching it now.
    EXPECT_FALSE(tapSpot(0)) << "the card game is open";
}

TEST_F(DoRiVazuMgrTest, PassingASpecialTileSpinsItFaster) {
    StandOn(1);
    // A throw of 2 from tile 1 passes tile 2 and stops on 3, so this tile is passed and not landed
    // on.
    auto* spin = board->GetTileByIdx(2)->transform->Find("body")->gameObject()->GetComponent<AutoRotate>();
    ASSERT_TRUE(spin);
    const float normal = spin->speed;
    board->TryStartGo(2);
    // Stops as soon as the token has moved on to tile 3, while the faster spin of tile 2 is still
    // running.
    for (int i = 0; i < 600 && board->player->currentTile->idx != 3; ++i) Pump(1);
    EXPECT_FLOAT_EQ(spin->speed, normal * 5.0f);
    // The boost is temporary, and 1.6 seconds are enough for the original speed to return.
    PumpSeconds(1.6f);
    EXPECT_FLOAT_EQ(spin->speed, normal);
}

}  // namespace
