// The world map: one marker per open city, the new-route panel and its
// negotiation, and a marker tap into a city's detail screen.
#include "support/WorldMapTestApp.h"

#include "design/CityConfig.h"
#include "design/RouteConfig.h"
#include "gui/MsgSender.h"
#include "gui/QuickParamMsg.h"
#include "model/DataSysUser.h"
#include "model/ModelContext.h"
#include "model/PBRoute.h"
#include "model/PBViewCompany.h"
#include "screens/map/CityDetailFrame.h"
#include "screens/map/MapFrame.h"
#include "scene/map/MapMark3D.h"
#include "screens/map/MapMarkItem.h"
#include "screens/map/MapFrameWrapper.h"

#include "assets/StringLanguage.h"
#include "design/GuideDetailConf.h"
#include "gui/guide/NewbieGuideMgr.h"
#include "gui/guide/NewbieGuidePassType.h"

#include "design/CityWeather.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace {

// Drives the world map through the calls a player's input would reach and reads the outcome from
// the markers, the frames and the company data. The tests enter the map first, then tap a button
// by its path or send the message a tap would raise, and pump frames or seconds before checking,
// since much of the screen changes only as frames run. The first served route, 20001, is the
// common starting point, and the next route's city stands in as the unserved one. The later tests
// use the same fixture under a second name to look at single markers.
class MapFrameTest : public WorldMapTestApp {};

// Markers are compared by place: the n-th marker must belong to the n-th open city in the order
// the city table is walked, so a change in that order would break the ids, names and delays
// together.
TEST_F(MapFrameTest, OneMarkerPerOpenCityNamedForTheGuideWithDelaysByPlace) {
    EnterMap();
    MapState* map = Map();
    ASSERT_NE(map, nullptr);
    const auto& design = *App::Game()->GDHolder();
    // The end city of route 20001 has a marker with a fixed object name, so that a guide can find
    // it whatever its id. Other markers carry the id, as in "city_" plus the number.
    const int32_t firstCity = design.GetRouteConfig(20001)->endCity;
    int index = 0;
    std::vector<int32_t> open;
    for (const auto& [id, city] : design.GetAllCities())
        if (city && city->bOpen) open.push_back(id);
    // The counts must agree before the loop, because the loop indexes the markers with the
    // position in the list of open cities.
    ASSERT_EQ(map->mapMarks.size(), open.size());
    ASSERT_GT(open.size(), 2u);
    for (int32_t id : open) {
        MapMark3D* m = map->mapMarks[index].Get();
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->Param(), id);
        EXPECT_EQ(m->gameObject()->name(), id == firstCity ? std::string("firstCity") : "city_" + std::to_string(id));
        // The markers appear one after another, a tenth of a second apart: the first at 0, the
        // second at 0.1, the third at 0.2.
        EXPECT_FLOAT_EQ(m->delay2Show, 0.1f * static_cast<float>(index));
        EXPECT_EQ(m->gameObject()->transform()->parent()->gameObject()->name(), "mapMesh");
        // One fact decides three displays: a city the user has a route to gets the route on its
        // marker, its weather and a level after its name. An unserved city shows the bare name.
        const bool served = user->GetRouteByCity(id) != nullptr;
        EXPECT_EQ(m->route != nullptr, served) << id;
        EXPECT_EQ(m->weatherShown, served);
        const std::string name = design.GetCityById(id)->Name();
        EXPECT_EQ(m->nameText, served ? name + " LV1" : name) << id;
        ++index;
    }
    // A later visit keeps the markers and only refreshes them.
    auto* first = map->mapMarks[0].Get();
    // Leaving for another game state and entering again is what tells reuse from rebuilding: the
    // pointer taken above must still be the first marker.
    App::Game()->GameStateMgr()->SwitchTo(GameStateID::ST_BUILDING, nullptr);
    Pump(2);
    EnterMap();
    EXPECT_EQ(map->mapMarks[0].Get(), first);
}

// A day change with the map open redraws its marks: a served city's mark shows the
// weather the new day drew, and its name line keeps its level.
TEST_F(MapFrameTest, ADayChangeRedrawsTheOpenMapsMarksWithTheNewWeather) {
    EnterMap();
    // The redraw is checked on an open map, so the frame has to be active before a day passes.
    ASSERT_TRUE(MapFrame::Instance && MapFrame::Instance->IsActive());
    auto route = user->GetRoute(20001);
    ASSERT_TRUE(route);
    const int32_t city = App::Game()->GDHolder()->GetRouteConfig(20001)->endCity;
    MapMark3D* mark = Map()->GetMapMarkItem(city);
    ASSERT_NE(mark, nullptr);
    bool changed = false;
    // The weather is drawn anew, so one day may repeat the icon already shown. Up to 40 days are
    // tried and the loop stops at the first different one, while each day passed on the way must
    // still agree with the route.
    for (int day = 0; day < 40 && !changed; ++day) {
        // Taken before the day change, because the marker is already redrawn when that call
        // returns.
        const int32_t shown = mark->weatherIdx;
        user->OnDayChange();
        EXPECT_EQ(mark->weatherIdx, CityWeather::GetWeatherTrueIdx(route->cityWeather)) << "day " << day;
        changed = mark->weatherIdx != shown;
    }
    EXPECT_TRUE(changed) << "some day brought other weather";
}

// Follows one negotiation from the tap to the finished route, watching the marker, the panel's
// buttons and the company data side by side so that they can't drift apart.
TEST_F(MapFrameTest, NegotiationStartsTheMarkersFillAndItsEndServesTheCity) {
    EnterMap();
    Company().SetCash(5000);
    auto next = user->GetNextRouteConfig();
    // The middle of the test looks at a negotiation in progress, which needs a next route that
    // takes time.
    ASSERT_TRUE(next && next->timeCost > 0);
    MapMark3D* mark = Map()->GetMapMarkItem(next->endCity);
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->bProgress);
    // Only the green channel is compared, here and after completion, so the served and unserved
    // colours have to differ in green for these checks to tell them apart.
    EXPECT_EQ(mark->bgColor.g, MapMark3D::kUnservedColor.g);

    // The player taps the new-route button, then confirms the next city.
    Tap("MapUI(Clone)/newRouteGroup/btn_newRoute");
    auto* view = MapFrame::Instance->Root()->GetComponent<MapFrameWrapper>();
    // No marker was picked, so the panel must offer the city of the next route by itself.
    ASSERT_TRUE(view->lockedCityInfo->activeInHierarchy());
    EXPECT_EQ(view->lb_cityName->text(), App::Game()->GDHolder()->GetCityById(next->endCity)->Name());
    Tap("MapUI(Clone)/selectedCityPanel/lockedCityInfo/btn_confirm");
    EXPECT_EQ(Company().newRouteId, next->id);
    // The price is taken when the negotiation starts, not when the route opens.
    EXPECT_EQ(Company().Cash(), 5000 - next->moneyCost);
    EXPECT_EQ(MapFrame::Instance->newRouteCity, next->endCity);
    EXPECT_TRUE(mark->bProgress);
    EXPECT_TRUE(view->inProgressGroup->activeSelf());
    EXPECT_FALSE(view->newRouteBtn->activeSelf());
    // The fill loops every two seconds whatever the negotiation's progress.
    PumpSeconds(1.0f);
    // Half of the two-second loop has passed, so the fill stands near 1.0 / 2 = 0.5.
    EXPECT_NEAR(mark->fillAmount, 0.5f, 0.05f);
    PumpSeconds(1.2f);
    // 2.2 seconds in total are 0.2 into the second loop, a fill of about 0.1. A fill that stopped
    // at full would fail here.
    EXPECT_LT(mark->fillAmount, 0.2f);

    // Completion is called directly, so the test needn't wait out the negotiation, and the changes
    // below are checked without pumping a frame.
    user->OnNewRouteCompleted();
    EXPECT_FALSE(mark->bProgress);
    EXPECT_FALSE(mark->progressShown);
    ASSERT_NE(mark->route, nullptr);
    EXPECT_EQ(mark->route->type, next->id);
    EXPECT_EQ(mark->bgColor.g, MapMark3D::kServedColor.g);
    // Zero means that no city is under negotiation.
    EXPECT_EQ(MapFrame::Instance->newRouteCity, 0);
    EXPECT_TRUE(view->newRouteBtn->activeSelf());
    EXPECT_FALSE(view->inProgressGroup->activeSelf());
    const auto* set = EventRecorder::Last("routes_number");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->kind, "user_set");
    // The event carries the number of routes after the new one was added: the first route and this
    // one.
    EXPECT_EQ(std::get<int64_t>(set->props.at(0).second), 2);
}

// On the frame that crosses a threshold the label still shows the old step, and the stored status
// moves on after it. At 181 seconds the text is step 1 while the status becomes 2.
TEST_F(MapFrameTest, NegotiationStepsFollowItsProgress) {
    EnterMap();
    Company().SetCash(5000);
    Tap("MapUI(Clone)/newRouteGroup/btn_newRoute");
    Tap("MapUI(Clone)/selectedCityPanel/lockedCityInfo/btn_confirm");
    auto* view = MapFrame::Instance->Root()->GetComponent<MapFrameWrapper>();
    const int32_t total = Company().newRouteTotalSeconds;
    // The elapsed times in the table are chosen for a total of 600 seconds and would miss the
    // thresholds with another total.
    ASSERT_EQ(total, 600);
    // Read once, so that the start ticks of all rows are counted back from the same moment. A
    // second is 10,000,000 ticks.
    const int64_t now = App::TimeClock()->Now().Ticks();
    // seconds elapsed -> step shown on that frame, step stored after it
    const struct {
        int elapsed;
        int status;
        const char* key;
        int after;
    } cases[] = {{100, 1, "newRouteStep1", 1}, {181, 1, "newRouteStep1", 2}, {300, 2, "newRouteStep2", 2},
                 {361, 2, "newRouteStep2", 3}, {599, 3, "newRouteStep3", 3}, {600, 3, "newRouteStep3", 4},
                 {600, 4, "done", 4}};
    // The rows close in on each threshold: step 2 begins after 100 seconds and by 181, step 3
    // after 300 and by 361, and the end comes after 599 and by 600.
    for (const auto& c : cases) {
        // Set again for each row, since a frame can advance it. The two rows at 600 differ only in
        // this value: from 3 it moves to 4, and at 4 the label reads as done.
        Company().newRouteStatus = c.status;
        Company().newRouteStartTick = now - static_cast<int64_t>(c.elapsed) * 10000000;
        Frames(1);
        EXPECT_EQ(view->lb_step->text(), Text(c.key)) << c.elapsed;
        EXPECT_EQ(Company().newRouteStatus, c.after) << c.elapsed;
    }
    // 600 - 95 leaves 505 seconds, which is 8 minutes and 25 seconds. The status is still 4 from
    // the last row, so the time left is drawn from the start tick and the total whatever the step.
    Company().newRouteStartTick = now - 10000000LL * 95;
    Frames(1);
    EXPECT_EQ(view->lb_timeLeft->text(), Text("timeLeft") + "00:08:25");
}

// Each refusal is set up so that its own condition fails, then checked twice: one toast with the
// right numbers, and no change to the cash or the negotiation.
TEST_F(MapFrameTest, RefusalsAreToastsThatChangeNothing) {
    EnterMap();
    const int64_t cash = Company().Cash();
    // An unserved city's marker.
    auto next = user->GetNextRouteConfig();
    // Clears earlier toasts, so that the count of one below can only come from this message.
    UITestUtil::ResetUI();
    auto msg = std::make_shared<QuickParamMsg>("ClickMarkMsg");
    msg->_int = next->endCity;
    MsgSender::Send(msg);
    Pump(1);
    EXPECT_EQ(Toasted(ModelContext::Format(Text("routeNotReady"),
                                           {App::Game()->GDHolder()->GetCityById(next->endCity)->Name()})),
              1);
    EXPECT_TRUE(MapFrame::Instance->IsActive());

    // Too low a level for the next route.
    PumpSeconds(4.0f);  // the first toast has gone
    // Level 0 is below what the next route requires. The toast names the required level first and
    // the current one second.
    Company().currentLevel = 0;
    MsgSender::Send(std::make_shared<QuickParamMsg>("ConfirmNewRouteMsg"));
    Pump(2);
    EXPECT_EQ(Toasted(ModelContext::Format(Text("needLevel"), {std::to_string(next->requiredMainLv), "0"})), 1);
    EXPECT_EQ(Company().newRouteId, 0);
    EXPECT_EQ(Company().Cash(), cash);

    // A route whose gate has no check-in desk and boarding gate yet.
    PumpSeconds(4.0f);
    // Raised again so that the level no longer refuses the route, which lets the request get as
    // far as the gate.
    Company().currentLevel = 5;
    // The next route is worked out from the routes the user has. Adding 20002 by hand moves it on
    // to the third, whose gate is the one not yet built.
    auto second = PBRoute::New();
    second->type = 20002;
    Company().allRoutes.Add(second);
    auto third = user->GetNextRouteConfig();
    ASSERT_NE(third, nullptr);
    ASSERT_FALSE(user->GetContainerObject(10003, third->gateNumber)) << "gate " << third->gateNumber << " is built";
    // More than the price, so that a shortage of money can't be the cause of the refusal.
    Company().cash = third->moneyCost + 1000;
    MsgSender::Send(std::make_shared<QuickParamMsg>("ConfirmNewRouteMsg"));
    Pump(2);
    EXPECT_EQ(Toasted(ModelContext::Format(Text("hintBuildGateFirst"), {std::to_string(third->gateNumber)})), 1);
    EXPECT_EQ(Company().newRouteId, 0);
    EXPECT_EQ(Company().cash, third->moneyCost + 1000);
    // The added route must go before the map is asked to close: with two routes the close would be
    // accepted and the last check would fail.
    Company().allRoutes.Remove(second);

    // The map is left only once the second route exists.
    MsgSender::Send(std::make_shared<QuickParamMsg>("CloseMapMsg"));
    Pump(1);
    EXPECT_EQ(App::Game()->GameStateMgr()->ActiveStateId(), GameStateID::ST_MAP);
}

// The message is the same one that an unserved city answers with a toast; here the city has a
// route, so the two screens change places instead.
TEST_F(MapFrameTest, AServedMarkerOpensTheCityAndItsCloseComesBack) {
    EnterMap();
    auto first = user->GetRoute(20001);
    const int32_t city = App::Game()->GDHolder()->GetRouteConfig(20001)->endCity;
    auto msg = std::make_shared<QuickParamMsg>("ClickMarkMsg");
    msg->_int = city;
    MsgSender::Send(msg);
    Pump(4);
    EXPECT_FALSE(MapFrame::Instance->IsActive());
    ASSERT_TRUE(CityDetailFrame::Instance->IsActive());
    EXPECT_EQ(CityDetailFrame::Instance->selectedCityRoute, first);
    // City mode is shared state outside both frames, so it must go on with the detail screen and
    // off again when that closes.
    EXPECT_TRUE(LevelInfo::instance->bCityMode);
    EXPECT_TRUE(user->viewUser->bCityDetailEntered);

    Tap("cityDetailUI(Clone)/TopArea/btn_close");
    EXPECT_FALSE(CityDetailFrame::Instance->IsActive());
    EXPECT_TRUE(MapFrame::Instance->IsActive());
    EXPECT_FALSE(LevelInfo::instance->bCityMode);
}

}  // namespace

namespace {

using MapMark3DTest = MapFrameTest;

// The steps depend on their order, because each one compares the effect with the one left by the
// step before.
TEST_F(MapMark3DTest, HotnessEffectFollowsTheRouteAndThaiTakesTheSecondFont) {
    EnterMap();
    const int32_t city = App::Game()->GDHolder()->GetRouteConfig(20001)->endCity;
    MapMark3D* mark = Map()->GetMapMarkItem(city);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->fontIndex, 0);
    // route status -> effect shown after a frame
    const struct {
        int status;
        bool shown;
    } steps[] = {{2, true}, {1, true}, {0, false}, {1, true}};
    engine::GameObject* effect = nullptr;
    for (const auto& s : steps) {
        mark->route->hotnessStatus = s.status;
        Pump(2);
        EXPECT_EQ(mark->vfx.Get() != nullptr, s.shown) << s.status;
        // Going from 2 to 1 must keep the same effect object. After status 0 the remembered effect
        // is null, so the last row skips this check and accepts a new object.
        if (s.status == 1 && effect) { EXPECT_EQ(mark->vfx.Get(), effect) << "an effect stays between hot and cold"; }
        effect = mark->vfx.Get();
        if (effect) { EXPECT_EQ(effect->layer(), 8); }
    }
    strings->CurrentLanguage(StringLanguage::lang_th);
    // Init is run again after the language switch so that the marker picks its font anew. Passing
    // its own route back keeps the city served.
    mark->Init("x", city, mark->route, 0.0f);
    EXPECT_EQ(mark->fontIndex, 1);
}

TEST_F(MapMark3DTest, RenderersDrawTheServedColourTheWeatherIconAndTheFill) {
    EnterMap();
    const int32_t city = App::Game()->GDHolder()->GetRouteConfig(20001)->endCity;
    MapMark3D* served = Map()->GetMapMarkItem(city);
    MapMark3D* other = Map()->GetMapMarkItem(user->GetNextRouteConfig()->endCity);
    ASSERT_TRUE(served && other && served->bgRnd && other->bgRnd);
    // Reads the colour from the renderer's material instead of the marker's own field, which
    // proves that the colour reached what is drawn.
    auto colour = [](MapMark3D* m) { return m->bgRnd->material.colors.at("_Color"); };
    EXPECT_TRUE(colour(served) == MapMark3D::kServedColor);
    EXPECT_TRUE(colour(other) == MapMark3D::kUnservedColor);
    // The served city's weather icon is the texture of its display group; the other shows none.
    const int32_t group = CityWeather::GetWeatherTrueIdx(served->route->cityWeather);
    // Display groups count from 1 and the textures from 0, so group 1 uses texture 0. A group of 0
    // would index before the start of the list.
    ASSERT_GE(group, 1);
    EXPECT_TRUE(served->weatherRnd->enabled());
    EXPECT_EQ(served->weatherRnd->material.GetTexture("_MainTex")->key, served->weatherTexs[group - 1]);
    EXPECT_FALSE(other->weatherRnd->enabled());
    // The fill's renderer is on while it sweeps, and off once stopped.
    other->StartProgress();
    PumpSeconds(1.0f);
    EXPECT_TRUE(other->progressRnd->enabled());
    EXPECT_NEAR(other->progressRnd->material.floats.at("_fillAmount"), 0.5f, 0.05f);
    other->StopProgress();
    EXPECT_FALSE(other->progressRnd->enabled());
    // Thai takes the second text material.
    EXPECT_EQ(served->nameMaterial, served->tmpMats[0]);
    strings->CurrentLanguage(StringLanguage::lang_th);
    served->Init("x", city, served->route, 0.0f);
    EXPECT_EQ(served->nameMaterial, served->tmpMats[1]);
}

// The marker is put together by hand from a label and two sprites, so the test covers the
// component alone, without a map screen around it.
TEST_F(MapMark3DTest, TheFlatTwinMarkerFillsLoopsAndTurnsYellowWhenTapped) {
    EnterMap();
    engine::GameObject* go = engine::GameObject::Create("flatMark");
    go->transform()->SetParent(uiRoot->transform(), false);
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::UILabel>();
    label->transform()->SetParent(go->transform(), false);
    auto* bg = engine::GameObject::Create("bg")->AddComponent<engine::UISprite>();
    bg->transform()->SetParent(go->transform(), false);
    auto* fill = engine::GameObject::Create("progress")->AddComponent<engine::UISprite>();
    fill->transform()->SetParent(go->transform(), false);
    auto* mark = go->AddComponent<MapMarkItem>();
    // The parts are assigned before Init, which writes the name to the label and the colour to the
    // background.
    mark->label = label;
    mark->sp_bg = bg;
    mark->sp_progress = fill;
    // Starts in the opposite colour, so that the unserved colour checked below must have been
    // written by Init.
    bg->color = MapMark3D::kServedColor;
    const int32_t unserved = user->GetNextRouteConfig()->endCity;
    mark->Init("Far away", unserved, false, 0.0f);
    EXPECT_EQ(label->text(), "Far away");
    EXPECT_TRUE(bg->color == MapMark3D::kUnservedColor);
    EXPECT_EQ(mark->route, nullptr);
    mark->StartProgress();
    PumpSeconds(1.0f);
    EXPECT_NEAR(fill->fillAmount, 0.5f, 0.05f);
    PumpSeconds(1.2f);
    EXPECT_LT(fill->fillAmount, 0.2f) << "the fill loops every two seconds";
    mark->StopProgress();
    EXPECT_FALSE(fill->gameObject()->activeSelf());
    engine::UICamera::ResetInput();
    mark->OnClick();
    EXPECT_TRUE(label->color == engine::Color(1.0f, 1.0f, 0.0f, 1.0f));
    mark->OnDeselect();
    EXPECT_TRUE(label->color == engine::Color::White());
    // The marker hangs under the shared UI root, so the test removes it itself along with its
    // children.
    engine::Object::DestroyImmediate(go);
}

TEST_F(MapMark3DTest, ATapSendsTheCityOnlyOnTheMapAndDuringGuide52008OnlyTheFirstRoute) {
    EnterMap();
    Company().SetCash(5000);
    auto next = user->GetNextRouteConfig();
    // Puts the next route straight into negotiation and completes it, which skips the panel and
    // the payment. The test only needs a second served city.
    Company().newRouteId = next->id;
    user->OnNewRouteCompleted();
    // The new route's dialog is answered and the map is shown again.
    Gui().DeActive(GUIFrameID::NPCDialogFrame);
    Pump(4);
    if (!MapFrame::Instance->IsActive()) Gui().Active(GUIFrameID::MapFrame);
    Pump(4);
    MapMark3D* first = Map()->GetMapMarkItem(App::Game()->GDHolder()->GetRouteConfig(20001)->endCity);
    MapMark3D* second = Map()->GetMapMarkItem(next->endCity);
    ASSERT_TRUE(first && second && second->route);
    // Taps a marker and tells whether that marker's own city opened. It closes the detail screen
    // again, so each call starts from the map.
    auto tapped = [&](MapMark3D* m) {
        // Cleared first, or the id left by an earlier tap on the same city could pass for a new
        // opening.
        CityDetailFrame::Instance->cityDetailId = 0;
        engine::UICamera::ResetInput();
        m->OnClick();
        PumpSeconds(0.2f);
        Pump(3);
        const bool opened =
            CityDetailFrame::Instance->IsActive() && CityDetailFrame::Instance->cityDetailId == m->Param();
        if (CityDetailFrame::Instance->IsActive()) {
            Tap("cityDetailUI(Clone)/TopArea/btn_close");
            Pump(3);
        }
        return opened;
    };
    // Shows that the second marker works without a guide, so the later refusal can only come from
    // the guide.
    EXPECT_TRUE(tapped(second));
    NewbieGuideMgr& guide = *App::Game()->NewbieGuideMgr();
    guide.CurrentNewbieGuideGid = 52008;
    // Outside a running guide the guide number alone changes nothing.
    EXPECT_TRUE(tapped(second));
    // While the guide asks for the first city, only the first route's marker answers.
    auto step = std::make_shared<GuideDetailConf>();
    step->guideGid = 52008;
    step->passType = NewbieGuidePassType::NBG_PassType_ClickOnObj;
    step->nameTarget1 = first->gameObject()->name();
    step->gameStateId = GameStateID::ST_MAP;
    // A copy of the first step with another target. It gives the guide something to go on to after
    // the first marker is tapped.
    auto after = std::make_shared<GuideDetailConf>(*step);
    after->nameTarget1 = "cityDetailUI(Clone)/TopArea/lb_cityName";
    guide.bEnable = true;
    // The steps are handed over before the guide is started, and the manager has to be enabled by
    // then.
    guide.InitNBG(52008, {step, after});
    guide.ActiveGuides(52008);
    Pump(2);
    ASSERT_TRUE(guide.IsDoingGuide());
    ASSERT_EQ(guide.CurrentNewbieGuideGid, 52008);
    EXPECT_FALSE(tapped(second)) << "the second route's marker";
    // A refused tap must neither pass the step nor end the guide, otherwise the first marker's
    // turn below would prove nothing.
    EXPECT_TRUE(guide.IsDoingGuide());
    EXPECT_TRUE(tapped(first)) << "the first route's marker";
    guide.bEnable = false;
}

}  // namespace
