/*
 * Reads the live city board through its handles and writes one city_board object into the report.
 * Everything is first set to its "nothing there" value and filled in only while the board is
 * active in the scene, so the keys are the same either way. It only reads the scene, and a handle
 * that gives null is left out of the counts.
 */
#include "cli/CityBoardReport.h"

#include "scene/LevelInfo.h"
#include "screens/map/DoRiVazuMgr.h"
#include "scene/camera/TweenOrthoSize.h"
#include "scene/map/airPlaneBehavior1.h"
#include "screens/map/citySpotClicker.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {
// A renderer counts only when its material has a main texture; a null one gives false.
bool Pictured(const engine::MeshRenderer* r) { return r && r->material.GetTexture(DoRiVazuMgr::kMainTex); }
}  // namespace

void CityBoardReport(nlohmann::ordered_json& r) {
    DoRiVazuMgr* board = DoRiVazuMgr::instance;
    const bool shown = board && board->gameObject()->activeInHierarchy();
    // The weather is an index, so -1 means no active effect; 0 would name the first.
    int32_t weather = -1, spots = 0, buildings = 0, stars = 0, trees = 0;
    float zoom = 0.0f;
    nlohmann::ordered_json runway = {{"status", -1}, {"shown", false}};
    if (shown) {
        // With several effects active, the highest index wins.
        for (std::size_t i = 0; i < board->go_weathers.size(); ++i)
            if (engine::GameObject* go = board->go_weathers[i].Get(); go && go->activeSelf())
                weather = static_cast<int32_t>(i);
        for (auto& s : board->spotMeshRenderers) spots += Pictured(s.Get());
        // The three building lists share one total: 2, 0 and 1 pictured renderers give 3. Stars
        // are added only for pictured buildings that carry a clicker.
        for (auto* list : {&board->buildingType1MeshRenderers, &board->buildingType2MeshRenderers,
                           &board->buildingType3MeshRenderers})
            for (auto& h : *list)
                if (engine::MeshRenderer* m = h.Get(); Pictured(m)) {
                    ++buildings;
                    if (auto* c = m->gameObject()->GetComponent<citySpotClicker>()) stars += c->ShownStars();
                }
        // The null test must come first, since the sprite is read through the handle.
        for (auto& t : board->sr_trees) trees += t.Get() && !t->sprite.empty();
        if (TweenOrthoSize* cam = board->cityCam.Get())
            if (auto* c = cam->gameObject()->GetComponent<engine::Camera>()) zoom = c->orthographicSize;
        if (airPlaneBehavior1* plane = board->airPlaneBhv.Get())
            runway = {{"status", plane->nStatus}, {"shown", plane->Shown()}};
    }
    const bool landing = shown && LevelInfo::instance && LevelInfo::instance->landingAirplane;
    r["city_board"] = {{"shown", shown},
                       {"city", shown ? board->cityId : 0},
                       {"weather_effect", weather},
                       {"spot_pictures", spots},
                       {"building_pictures", buildings},
                       {"building_stars", stars},
                       {"tree_sprites", trees},
                       {"camera_size", zoom},
                       {"runway_airplane", runway},
                       {"landing_airplane", landing}};
}
