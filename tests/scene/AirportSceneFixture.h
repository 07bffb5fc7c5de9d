#pragma once
// An airport scene on an engine with the game clock and the shipped design
// data: the registry's host, and facilities and passengers built in code,
// small enough to read in a test.
#include "support/ProgressTestApp.h"

#include "app/Clock.h"
#include "model/PBContainerObject.h"
#include "model/PBFlight.h"
#include "scene/CharacterAnimation.h"
#include "scene/LevelInfo.h"
#include "scene/LevelInfoHost.h"
#include "scene/MovingChar.h"
#include "scene/PathFindingMotor.h"
#include "scene/passengerProcessorObj.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TimeSource.h"
#include "engine/core/VirtualTimeSource.h"

#include <memory>
#include <string>

class AirportSceneTest : public ProgressTestApp {
protected:
    static constexpr int32_t kRoute = 20001;

    void SetUp() override {
        ProgressTestApp::SetUp();
        source = std::make_shared<engine::VirtualTimeSource>(
            engine::DateTime(2024, 1, 1, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        eng = std::make_unique<engine::Engine>(source);
        host = engine::GameObject::Create("LevelInfo")->AddComponent<LevelInfoHost>();
        scene = host->Info();
    }
    void TearDown() override {
        eng.reset();
        engine::TimeSource::SetCurrent(nullptr);
        engine::Time::Reset();
        LevelInfo::instance = nullptr;
        ProgressTestApp::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step();
    }
    Clock& clock() { return *App::TimeClock(); }

    // A facility of kind T at `pos` with `points` queue points (head 1.8 in front, each next one
    // unit farther along -z), `count` of them open, its entrance 0.8 in front and one exit point.
    template <class T = passengerProcessorObj>
    T* Facility(const std::string& name, engine::Vector3 pos, int32_t category, int points = 4, int count = 4,
                std::shared_ptr<PBContainerObject> container = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* f = go->AddComponent<T>();
        f->category = category;
        f->container = container ? container : Serving(kRoute);
        auto* entrance = engine::GameObject::Create("entrance", go);
        entrance->transform()->SetPosition(pos + engine::Vector3(0.0f, 0.0f, -0.8f));
        f->entrance = entrance->transform();
        for (int i = 0; i < points; ++i) {
            auto* q = engine::GameObject::Create(std::string("q").append(std::to_string(i)), go);
            q->transform()->SetPosition(pos + engine::Vector3(0.0f, 0.0f, -1.8f - static_cast<float>(i)));
            f->queuePoint.push_back(q->transform());
        }
        f->queuePointCount = count;
        auto* exit = engine::GameObject::Create("exit", go);
        exit->transform()->SetPosition(pos + engine::Vector3(1.6f, 0.0f, 0.0f));
        f->exit_.push_back(exit->transform());
        return f;
    }
    // The company's record of a facility serving these routes.
    static std::shared_ptr<PBContainerObject> Serving(int32_t routeType) {
        auto c = PBContainerObject::New();
        c->type = 10001;  // a check-in desk: its served routes are listed, not taken from gates
        c->paramList = engine::List<int32_t>::Empty();
        c->paramList.Add(routeType);
        return c;
    }
    std::shared_ptr<PBFlight> Flight(int32_t status = PBFlight::FlightStatus::checkin, int32_t routeType = kRoute) {
        auto f = std::make_shared<PBFlight>();
        f->routeType = routeType;
        f->status = status;
        return f;
    }
    // A passenger of the flight at `pos`, with its walking agent and animation manager.
    MovingChar* Passenger(const std::string& name, engine::Vector3 pos, std::shared_ptr<PBFlight> flight = nullptr) {
        auto* go = engine::GameObject::Create(name);
        go->transform()->SetPosition(pos);
        engine::GameObject::Create("body", go)->AddComponent<CharacterAnimation>();
        go->AddComponent<PathFindingMotor>();
        go->AddComponent<CharAnimMgr>();
        auto* c = go->AddComponent<MovingChar>();
        c->myFlight = flight ? flight : Flight();
        scene->ListPassenger(c);
        return c;
    }
    // Walks the passenger into the queue point it holds and reports its arrival.
    static void ArriveAt(passengerProcessorObj* f, MovingChar* c, int32_t idx) {
        c->transform()->SetPosition(f->queuePoint[idx]->position());
        c->currentDestObj = f;
        c->currentDestObjQueueIdx = idx;
        f->ArriveQueuePoint(idx, c);
    }

    std::shared_ptr<engine::VirtualTimeSource> source;
    std::unique_ptr<engine::Engine> eng;
    LevelInfoHost* host = nullptr;
    LevelInfo* scene = nullptr;
};
