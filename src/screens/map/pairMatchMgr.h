#pragma once
// The pair-match playground of the airport scene: fifteen pairs of picture
// plates fall in one per physics step; the first tap starts a 30-second
// timer, two plates with one picture are taken away, and each full five pairs
// earn one train book of the game's kind.
#include "screens/ScreenInstances.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class Prefab;
}  // namespace engine
class pairMatchPlate;

class pairMatchMgr : public engine::Component {
public:
    struct plateInfo {
        engine::Vector3 pos{0.0f};
        int32_t id = 0;
        bool bMain = false;
    };
    enum GameStatus { preparing = 0, playing = 1, ending = 2, done = 3 };

    pairMatchMgr();
    static constexpr engine::OwnedField<&ScreenInstances::pairMatchMgr_> instance{};
    void Awake() override;
    void OnDestroy() override;
    void ReadProps(const engine::PropertyBag& p) override;
    void FixedUpdate() override;
    void Update() override;

    void CreateGame();
    void CreatePlates();
    void StartGame();
    void ClickOnPlate(pairMatchPlate* plate);
    void OnMatch();
    void OnGameFinish(bool bTimeUp);
    void CheckResult();
    void ShowResult();
    void OnNPCDialogDone();
    void ClearPlates();
    void OnMatchEffectDone() {}
    void OnGetZeroTrainbook();
    // A finger released at a screen point that no widget took reaches the plate under it.
    void TapAt(engine::Vector2 screen);

    float TimeLeft() const { return gameTime; }
    int32_t GameStatus() const { return gameStatus; }
    int32_t MatchedPairCount() const { return matchedPair; }
    int32_t GoalCount() const { return goalCount; }

    static constexpr int32_t kPairsPerBook = 5;

    engine::Handle<engine::Camera> cam;
    // The plate's template, named by the scene.
    std::shared_ptr<engine::Prefab> plateTemplate;
    engine::Handle<engine::GameObject> platesTrans;
    int32_t pairCount = 0;
    float playground_width = 2.0f;
    float playground_height = 1.5f;
    engine::Handle<pairMatchPlate> selectedPlate;
    std::vector<engine::Handle<pairMatchPlate>> allPlates;
    std::vector<plateInfo> plateInfos;
    int32_t matchedPair = 0;
    float gameTime = 0.0f;
    float maxGameTime = 30.0f;
    int32_t score = 0;
    int32_t gameType = 0;
    int32_t gameStatus = preparing;
    int32_t goalCount = 0;

private:
    int64_t seenReleases = 0;
};
