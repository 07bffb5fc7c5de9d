/*
 * Records a physics throw and plays it back from the written file. Drop clears the lists and
 * starts recording, Update adds samples until the body sleeps, and Save then writes them. Replay
 * reads the file into saveData, apart from the lists being recorded, and Update steps through it.
 */
#include "screens/map/dice.h"

#include "app/Logger.h"
#include "save/SaveLoadMgr.h"

#include "engine/core/GameObject.h"
#include "engine/fs/FileSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/PropertyBag.h"

dice::dice() {
    ExposeOperation("drop", [this](const engine::Variant&) { Drop(); });
    ExposeOperation("replay", [this](const engine::Variant&) { Replay(); });
}

void dice::ReadProps(const engine::PropertyBag& p) { torque = p.GetVector3("torque", torque); }

void dice::Start() {
    // This overrides any initY set before Start.
    initY = 5.0f;
    rg = gameObject()->GetComponent<engine::Rigidbody>();
    Drop();
}

std::string dice::FilePath() { return SaveLoadMgr::GetLocalDataPath(true, true) + "/dice/dice.json"; }

void dice::Drop() {
    bReplaying = false;
    transform()->SetLocalPosition(engine::Vector3(-2.0f, initY, -2.0f));
    if (engine::Rigidbody* body = rg.Get()) {
        // The speed left from an earlier drop is removed, so it does not add to the new fall.
        body->velocity = engine::Vector3(0.0f);
        body->AddTorque(torque);
    }
    posList.clear();
    rotList.clear();
    bDroping = true;
    recoardFrames = 0;
}

void dice::Update() {
    engine::Rigidbody* body = rg.Get();
    if (bDroping) {
        const int32_t c = recoardFrames++;
        // The counter starts at 0 and odd values are sampled: six updates, 0 to 5, give three
        // samples, at 1, 3 and 5.
        if (c % 2 == 1) {
            posList.push_back(transform()->localPosition());
            rotList.push_back(transform()->localEulerAngles());
        }
        if (body && body->IsSleeping()) {
            bDroping = false;
            Save();
        }
    }
    if (bReplaying && saveData) {
        // The body is put to sleep on each replayed frame, so that physics does not move the die
        // off the sample.
        if (body) body->Sleep();
        const auto n = static_cast<int32_t>(saveData->posList.size());
        if (replayFrame < n) {
            transform()->SetLocalPosition(saveData->posList[static_cast<std::size_t>(replayFrame)]);
            // posList's index is used here too, so both lists have to be equally long; recording
            // fills them in pairs.
            transform()->SetLocalEulerAngles(saveData->rotList[static_cast<std::size_t>(replayFrame)]);
            ++replayFrame;
        }
        if (replayFrame >= n) bReplaying = false;
    }
}

void dice::Save() {
    saveDiceData data;
    data.posList = posList;
    data.rotList = rotList;
    const std::string path = FilePath();
    engine::FileSystem& fs = engine::FileSystem::Current();
    const std::string folder = path.substr(0, path.find_last_of('/'));
    if (!fs.DirectoryExists(folder) && !fs.CreateDirectories(folder)) {
        Logger::LogError("dice: cannot create " + folder);
        return;
    }
    if (!fs.WriteAtomic(path, data.ToJson(), false)) Logger::LogError("dice: cannot write " + path);
}

void dice::Replay() {
    std::string text;
    auto data = engine::FileSystem::Current().ReadAll(FilePath(), text) ? saveDiceData::FromJson(text) : std::nullopt;
    // A failed read returns before anything is changed, so an earlier saveData stays.
    if (!data) {
        Logger::LogError("dice: no recorded throw to replay");
        return;
    }
    saveData = std::move(data);
    replayFrame = 0;
    bReplaying = true;
}
