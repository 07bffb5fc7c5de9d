/*
 * Sends the teacher along one random path at a time. Update starts a walk and sets a flag that
 * holds back the next, and the delayed OnArrived clears it.
 */
#include "screens/map/proto/ExamTeacher.h"

#include "screens/map/proto/ExamMiniGameMgr.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenManager.h"

ExamTeacher::ExamTeacher() {
    ExposeOperation("OnArrived", [this](const engine::Variant&) {
        bTeacherMoving = false;
        walking = false;
    });
}

void ExamTeacher::Start() { walking = false; }

void ExamTeacher::Update() {
    ExamMiniGameMgr* m = ExamMiniGameMgr::instance;
    // The end of the exam does not cut a walk short; it stops the next from starting.
    if (!m || m->Status() != exam::ExamStatus::goingon || bTeacherMoving || paths.empty()) return;
    auto& r = engine::Random::Shared();
    lastPathIdx = r.Range(0, static_cast<int32_t>(paths.size()));
    const ExamTeacherPath& p = paths[static_cast<size_t>(lastPathIdx)];
    transform()->SetPosition(p.start);
    transform()->LookAt(p.end);
    walking = true;
    bTeacherMoving = true;
    const float seconds = r.Range(5.0f, 8.0f);
    engine::TweenManager::DOMove(transform(), p.end, seconds)->SetEase(engine::Ease::Linear);
    // The delay equals the move's duration, so the flag falls as the teacher arrives.
    Invoke("OnArrived", seconds);
}
