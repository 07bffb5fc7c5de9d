/*
 * Turns an uploaded Base64 text back into the bytes of a save file. Process finds the file through
 * UploadedPath, reads and decodes it, and writes the result to the same path; each step that fails
 * logs an error and ends the run before anything later happens.
 */
#include "save/ProcessUploadedSave.h"

#include "save/SaveLoadMgr.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

const std::vector<ProcessUploadedSave::Button>& ProcessUploadedSave::Buttons() {
    // Built on the first call and kept, so the returned reference stays valid between GUI passes.
    static const std::vector<Button> buttons = {
        {"myData", engine::Rect{50, 50, 150, 50}},
        {"myTime", engine::Rect{50, 110, 150, 50}},
        {"passengers", engine::Rect{50, 170, 150, 50}},
    };
    return buttons;
}

std::string ProcessUploadedSave::UploadedPath(const std::string& name) {
    return SaveLoadMgr::DataRoot() + "uploaded/" + name + ".sav";
}

bool ProcessUploadedSave::Process(const std::string& name) {
    auto& fs = engine::FileSystem::Current();
    const std::string path = UploadedPath(name);
    std::string text, bytes;
    if (!fs.Exists(path) || !fs.ReadAll(path, text)) {
        engine::Log::Error("{} not exist", path);
        return false;
    }
    // A text that is not Base64 is left as it is: decoding it would write a damaged save.
    if (!SaveLoadMgr::FromBase64(text, bytes)) {
        engine::Log::Error("{} is not Base64 text", path);
        return false;
    }
    // The decoded bytes take the place of the text they came from, so the Base64 form is gone
    // after a successful run.
    if (!fs.WriteAtomic(path, bytes, true)) {
        engine::Log::Error("{} could not be written", path);
        return false;
    }
    engine::Log::Info("done!");
    return true;
}
