/*
 * Collects the effect components below "UI Root" and sums them up as ui_effects, then describes
 * the current depthAnim as staff_avatar. Both objects are written even when nothing is found, with
 * zeros, empty texts or -1 in place of the missing values.
 */
#include "cli/EffectsReport.h"

#include "gui/effects/ImageAutoShine.h"
#include "gui/effects/ScaleShuriken.h"
#include "gui/effects/spriteScroll.h"
#include "screens/operations/depthAnim.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void EffectsReport(nlohmann::ordered_json& r) {
    std::vector<ImageAutoShine*> shines;
    std::vector<spriteScroll*> scrolls;
    std::vector<ScaleShuriken*> sparkles;
    // Without the root the three lists stay empty, and the totals below come out as zero.
    if (engine::GameObject* ui = engine::GameObject::FindInScene("UI Root")) {
        ui->GetComponentsInChildren(shines);
        ui->GetComponentsInChildren(scrolls);
        ui->GetComponentsInChildren(sparkles);
    }
    int32_t sweeps = 0, stopped = 0;
    for (const auto* s : shines) {
        sweeps += s->shine_times;
        stopped += s->Stopped();
    }
    // The scale is that of the first particle component found, not a sum or an average.
    r["ui_effects"] = {{"shines", shines.size()},
                       {"shine_sweeps", sweeps},
                       {"shines_stopped", stopped},
                       {"scrolls", scrolls.size()},
                       {"particle_scale", sparkles.empty() ? 0.0f : sparkles.front()->fScale}};
    nlohmann::ordered_json avatar = {{"person", -1}, {"picture", ""}, {"depth", ""}, {"camera", false}};
    if (depthAnim* a = depthAnim::instance) {
        avatar["person"] = a->currentCharacterId;
        // Each texture is looked up separately, so a picture can be reported while its depth stays
        // empty.
        if (auto* m = a->gameObject()->GetComponent<engine::MeshRenderer>()) {
            if (const auto* t = m->material.GetTexture("_MainTex")) avatar["picture"] = t->key;
            if (const auto* t = m->material.GetTexture("_DepthTex")) avatar["depth"] = t->key;
        }
        avatar["camera"] = a->cameraObj.Get() != nullptr;
    }
    r["staff_avatar"] = avatar;
}
