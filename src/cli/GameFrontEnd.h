#pragma once
// What shows the game and feeds it the player's input while RunGame plays it:
// the window of `airline play`. Headless runs have none.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

class GameFrontEnd {
public:
    virtual ~GameFrontEnd() = default;
    // Before the first scene; false: nothing can be shown, and the run ends with exit code 1.
    virtual bool Open() = 0;
    // Before each frame's step; false once the player has closed the window.
    virtual bool BeforeFrame() = 0;
    // After each frame's step, with the frames done so far.
    virtual void AfterFrame(int64_t frames) = 0;
    // After the last frame; false when what it had to write failed.
    virtual bool Finish() { return true; }
    // A script's snapshot step with this label, after the frame it was taken in was shown.
    virtual void Snapshot(const std::string& label) {}
    // What the front end adds to the run's report and to each snapshot's.
    virtual void AddToReport(nlohmann::ordered_json& report) const {}
};
