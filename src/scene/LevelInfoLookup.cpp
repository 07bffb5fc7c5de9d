// The passengers' facility lookups. Their orders and tie-breaks decide the
// flow through the airport: the shortest-queue lookup reorders a category by
// distance (a stable bubble sort) and the nearest-facility lookup breaks ties
// by that order.
#include "scene/LevelInfo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "app/Logger.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "scene/BenchObj.h"
#include "scene/MovingChar.h"
#include "scene/ShopObj.h"
#include "scene/ToiletObj.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <glm/geometric.hpp>

namespace {
float Distance(const passengerProcessorObj* f, const engine::Vector3& p) {
    return glm::length(f->transform()->position() - p);
}
}  // namespace

bool LevelInfo::IsEligible(const passengerProcessorObj& f, const MovingChar* c) {
    if (f.bLocked) return false;
    if (!f.IsOnly4Route()) return true;
    return f.container && c && c->myFlight && f.container->IsSupportRoute(c->myFlight->routeType);
}

passengerProcessorObj* LevelInfo::FindProcessorObjAndQueueId(int32_t type, MovingChar* c, int32_t& queueIdx) {
    queueIdx = -1;
    auto it = allFacilities.find(type);
    if (it == allFacilities.end() || !c) return nullptr;
    auto& list = it->second;
    const engine::Vector3 here = c->transform()->position();
    // Nearest first; equal distances keep their order (a stable sort, each distance
    // measured once: with hundreds of facilities and thousands of passengers a
    // pairwise sort dominated the frame). Facilities gone with their objects go last.
    auto& keyed = facilitiesByDistance;
    keyed.clear();
    keyed.reserve(list.size());
    for (auto& h : list) {
        passengerProcessorObj* f = h.Get();
        keyed.emplace_back(f ? Distance(f, here) : std::numeric_limits<float>::infinity(), h);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < list.size(); ++i) list[i] = keyed[i].second;
    passengerProcessorObj* chosen = nullptr;
    int32_t best = 100;
    for (auto& h : list) {
        passengerProcessorObj* f = h.Get();
        if (!f || !IsEligible(*f, c)) continue;
        const int32_t idx = f->GetIdleQueuePointIdx(c);
        if (idx >= 0 && idx < best) {
            best = idx;
            chosen = f;
        }
    }
    if (chosen) queueIdx = best;
    if (type == passengerProcessorObj::boardingDesk && c->myFlight &&
        c->myFlight->status == PBFlight::FlightStatus::checkin)
        queueIdx = -1;
    return chosen;
}

passengerProcessorObj* LevelInfo::FindNearestObj(int32_t type, MovingChar* c, const engine::Vector3& myPos) {
    auto it = allFacilities.find(type);
    if (it == allFacilities.end()) {
        engine::Log::Info("没有这种设施: {}", passengerProcessorObj::FacilityTypeName(type));
        return nullptr;
    }
    passengerProcessorObj* chosen = nullptr;
    float best = 99999.0f;
    for (auto& h : it->second) {
        passengerProcessorObj* f = h.Get();
        if (!f || !IsEligible(*f, c)) continue;
        const float d = Distance(f, myPos);
        if (d < best) {
            best = d;
            chosen = f;
        }
    }
    return chosen;
}

bool LevelInfo::IsProcessorObjAvailable(int32_t type, MovingChar* c) {
    auto it = allFacilities.find(type);
    if (it == allFacilities.end()) return false;
    for (auto& h : it->second)
        if (passengerProcessorObj* f = h.Get(); f && IsEligible(*f, c)) return true;
    return false;
}

bool LevelInfo::FindProcessorObjNearbyPosition(int32_t type, MovingChar* c, engine::Vector3& pos) {
    pos = engine::Vector3(0.0f);
    auto it = allFacilities.find(type);
    if (it == allFacilities.end()) return false;
    std::vector<passengerProcessorObj*> eligible;
    for (auto& h : it->second)
        if (passengerProcessorObj* f = h.Get(); f && IsEligible(*f, c)) eligible.push_back(f);
    if (eligible.empty()) {
        Logger::LogError("没有可用的设施");
        return false;
    }
    passengerProcessorObj* f = eligible[engine::Random::Shared().Range(0, static_cast<int32_t>(eligible.size()))];
    engine::Transform* spot = nullptr;
    switch (type) {
        case passengerProcessorObj::bench:
            if (auto* b = dynamic_cast<BenchObj*>(f); b && !b->entrance2SitPlances.empty())
                spot = b->entrance2SitPlances[0];
            break;
        case passengerProcessorObj::shop:
            if (auto* s = dynamic_cast<ShopObj*>(f)) {
                if (!s->entrance2SitPlances.empty()) spot = s->entrance2SitPlances[0];
            } else if (auto* t = dynamic_cast<ToiletObj*>(f)) {
                if (!t->carbinList.empty()) spot = t->carbinList[0].entrance;
            } else {
                return true;  // another kind of shop: no spot of its own
            }
            break;
        case passengerProcessorObj::boardingPoint:
        case passengerProcessorObj::boardingDeskPoint: spot = f->transform(); break;
        default: {
            const int32_t n = f->unlockedQueuePointCount();
            if (f->queuePoint.empty()) {
                spot = f->transform();
            } else if (n > 0) {
                spot = f->queuePoint[n - 1];
            } else {
                // No open queue point: the facility's own place serves instead of point -1.
                Logger::LogError(std::string(passengerProcessorObj::FacilityTypeName(type)) + " 的排队点设置不正确");
                spot = f->transform();
            }
        }
    }
    if (spot) pos = spot->position();
    return true;
}

MovingChar* LevelInfo::FindWanderingPassenger4Facility(passengerProcessorObj* facility) {
    if (!facility) return nullptr;
    MovingChar* chosen = nullptr;
    float best = 10000.0f;
    const engine::Vector3 at = facility->transform()->position();
    const int32_t kind = facility->category;
    // The wanderers in the order of `allPassengers`: the nearest wins, the first of equals,
    // and a waiting passenger's pick throws its dice in that order. A need that names
    // another kind whatever the scene holds is passed over without asking.
    if (wanderHoles_ > 64 && wanderHoles_ * 2 > wanderers_.size()) {
        wanderers_.erase(std::remove_if(wanderers_.begin(), wanderers_.end(), [](const Wanderer& w) { return !w.p; }),
                         wanderers_.end());
        wanderHoles_ = 0;
    }
    for (size_t i = 0, n = wanderers_.size(); i < n; ++i) {
        // Thousands wander in a busy airport, far apart in memory: ask for the next ones ahead.
        if (i + 8 < n && wanderers_[i + 8].p) __builtin_prefetch(&wanderers_[i + 8].p->currentNeed);
        MovingChar* p = wanderers_[i].p;
        if (!p) continue;
        const int32_t fixed = MovingChar::FacilityType4Need(p->currentNeed);
        if (fixed != MovingChar::kDependsOnScene ? fixed != kind : p->GetFacilityType4CurrentNeed() != kind) continue;
        const float d = glm::length(p->transform()->position() - at);
        if (d < best) {
            best = d;
            chosen = p;
        }
    }
    return chosen;
}
