#pragma once
// The tool that records the board's throws: a die with a physics body is dropped
// with a spin and its local position and rotation sampled every second frame until
// it comes to rest; the throw is written as "dice.json" in the save folder's "dice"
// folder, from which a throw file of a face is made. Its two buttons ("drop" and
// "replay", named operations here) start a new drop or replay the written throw.
#include "screens/map/saveDiceData.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Rigidbody;
}

class dice : public engine::Component {
public:
    dice();
    engine::Vector3 torque{0.0f};
    engine::Handle<engine::Rigidbody> rg;
    float initY = 5.0f;
    std::vector<engine::Vector3> posList;
    std::vector<engine::Vector3> rotList;
    bool bDroping = false;
    bool bReplaying = false;
    int32_t replayFrame = 0;
    std::optional<saveDiceData> saveData;
    int32_t recoardFrames = 0;

    void ReadProps(const engine::PropertyBag& p) override;
    void Start() override;
    void Update() override;

    void Drop();
    void Replay();
    // Where the tool writes and reads its throw.
    static std::string FilePath();

private:
    void Save();
};
