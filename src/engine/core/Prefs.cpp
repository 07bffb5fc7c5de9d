/*
 * Keeps integer and text settings in memory and writes them as one JSON object. A change marks the
 * store dirty; within an engine frame it waits for the frame's end, so many changes share one
 * write, and elsewhere it is saved at once. The frame-end write goes to a background worker if the
 * file system allows it, with one write under way at a time. Later changes wait until a frame end
 * finds the worker done.
 */
#include "engine/core/Prefs.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/fs/BackgroundWriter.h"
#include "engine/fs/FileSystem.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
struct Installed {
    std::shared_ptr<Prefs> p = std::make_shared<Prefs>();
};
std::shared_ptr<Prefs>& CurrentPtr() { return runtime.Get<Installed>(Runtime::Slot::Prefs).p; }
}  // namespace

Prefs& Prefs::Current() { return *CurrentPtr(); }
void Prefs::SetCurrent(std::shared_ptr<Prefs> prefs) {
    // Null installs a fresh store without a file system, so Current always has an object to
    // return.
    CurrentPtr() = prefs ? std::move(prefs) : std::make_shared<Prefs>();
}

Prefs::Prefs() = default;
// The file system is kept by pointer and must outlive this store and its writes.
Prefs::Prefs(FileSystem& fs, std::string path) : fs_(&fs), path_(std::move(path)) { Load(); }

void Prefs::Load() {
    if (!fs_->Exists(path_)) return;
    std::string text;
    bool ok = fs_->ReadAll(path_, text);
    nlohmann::json j;
    if (ok) {
        // With exceptions turned off, a syntax error comes back as a discarded value, which the
        // next line tests.
        j = nlohmann::json::parse(text, nullptr, false);
        ok = !j.is_discarded() && j.is_object();
    }
    if (!ok) {
        if (const std::string aside = fs_->MoveAside(path_); !aside.empty())
            Log::Error("Prefs: {} is damaged; kept as {}, starting empty", path_, aside);
        else Log::Error("Prefs: {} is damaged and cannot be set aside; starting empty", path_);
        return;
    }
    for (auto& [k, v] : j.items()) {
        if (v.is_number_integer()) {
            const int64_t n = v.get<int64_t>();
            // An integer such as 3000000000 does not fit and falls through to the warning, as
            // fractions and booleans do.
            if (n >= INT32_MIN && n <= INT32_MAX) {
                values_[k] = static_cast<int32_t>(n);
                continue;
            }
        } else if (v.is_string()) {
            values_[k] = v.get<std::string>();
            continue;
        }
        Log::Warning("Prefs: {} holds an unreadable value for \"{}\"; ignored", path_, k);
    }
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) const {
    auto it = values_.find(key);
    // A value stored as text is not converted: it gives the default, like a missing key.
    if (it == values_.end() || !std::holds_alternative<int32_t>(it->second)) return defaultValue;
    return std::get<int32_t>(it->second);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return defaultValue;
    return std::get<std::string>(it->second);
}

bool Prefs::SetInt(const std::string& key, int32_t value) {
    auto [it, added] = values_.try_emplace(key, value);
    if (!added) {
        // The same value again changes nothing on disk: no write (and no sync) for it.
        if (std::holds_alternative<int32_t>(it->second) && std::get<int32_t>(it->second) == value) return Unchanged();
        it->second = value;
    }
    return Changed();
}

bool Prefs::SetString(const std::string& key, const std::string& value) {
    auto [it, added] = values_.try_emplace(key, value);
    if (!added) {
        if (std::holds_alternative<std::string>(it->second) && std::get<std::string>(it->second) == value)
            return Unchanged();
        it->second = value;
    }
    return Changed();
}

bool Prefs::Unchanged() {
    // A store whose last write failed still owes the disk its values.
    if (dirty_) return Changed();
    return true;
}

bool Prefs::DeleteKey(const std::string& key) {
    if (!values_.erase(key)) return true;
    return Changed();
}

bool Prefs::DeleteAll() {
    values_.clear();
    return Changed();
}

Prefs::~Prefs() {
    if (writer_) writer_->Drain();
    // Writes a change whose frame end has not come, or one that waited behind the worker.
    if (dirty_ && (writeFrame_ >= 0 || waiting_)) Save();
}

// True may mean only that a write is scheduled; a later failure shows in the log and leaves dirty_
// set.
bool Prefs::Changed() {
    dirty_ = true;
    Engine* eng = Engine::Current();
    if (!fs_ || !eng || !eng->InFrame()) return Save();
    // A call asked in this frame (or during the last frame's end) is still to come.
    if (writeFrame_ >= 0 && Time::frameCount >= writeFrame_ && Time::frameCount <= writeFrame_ + 1) return true;
    // With 10 stored here, changes in frames 10 and 11 rely on the call already asked for; from
    // frame 12 a new one is requested.
    writeFrame_ = Time::frameCount;
    eng->CallAtFrameEnd([this, alive = std::weak_ptr<bool>(alive_)] {
        // The engine may run this call after the store is gone; the weak pointer then finds
        // nothing and no member is touched.
        if (!alive.lock()) return;
        writeFrame_ = -1;
        if (dirty_) WriteAtFrameEnd();
    });
    return true;
}

namespace {
bool WriteStore(FileSystem& fs, const std::string& path, const std::string& bytes) {
    const std::string dir = PathParent(path);
    if (!dir.empty() && !fs.DirectoryExists(dir)) fs.CreateDirectories(dir);
    return fs.WriteAtomic(path, bytes, true);
}
void WriteFailed(const std::string& path) {
    Log::Error("Prefs: cannot write {}; the change is kept and written with the next one", path);
}
}  // namespace

std::string Prefs::Encoded() const {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (auto& [k, v] : values_) {
        if (std::holds_alternative<int32_t>(v)) j[k] = std::get<int32_t>(v);
        else j[k] = std::get<std::string>(v);
    }
    return j.dump(1);
}

bool Prefs::Save() {
    if (!fs_) {
        dirty_ = false;
        return true;
    }
    // A write still on the worker lands first, so the file ends with this one.
    if (writer_) writer_->Drain();
    // This write carries all current values, so nothing is left waiting.
    waiting_ = false;
    if (!WriteStore(*fs_, path_, Encoded())) {
        WriteFailed(path_);
        return false;
    }
    dirty_ = false;
    return true;
}

// A file system only the game thread may use is written here and now.
void Prefs::WriteAtFrameEnd() {
    if (!fs_ || !fs_->ThreadSafe()) {
        Save();
        return;
    }
    if (writer_) writer_->Complete();
    // If the worker is busy, dirty_ stays set and this flag has the change sent once it finishes.
    waiting_ = onWorker_;
    if (!onWorker_) {
        if (!writer_) writer_ = std::make_unique<BackgroundWriter>();
        onWorker_ = true;
        // Cleared at submission, because Encoded takes the values as they are now. A change made
        // during the write sets it again, and so does a failure.
        dirty_ = false;
        writer_->Submit(
            [fs = fs_, path = path_, bytes = Encoded()] { return WriteStore(*fs, path, bytes) ? "" : "not written"; },
            [this, alive = std::weak_ptr<bool>(alive_)](const std::string& error) {
                if (!alive.lock()) return;
                onWorker_ = false;
                if (error.empty()) return;
                WriteFailed(path_);
                dirty_ = true;
            });
    }
    HearFromWorker();
}

// Each frame end hears whether the worker's write is done, and then sends what
// waited for it.
void Prefs::HearFromWorker() {
    Engine* eng = Engine::Current();
    // look_ is alive while a call is pending, so only one is asked for at a time.
    if (!look_.expired() || !eng) return;
    auto look = std::make_shared<bool>(true);
    look_ = look;
    eng->CallAtFrameEnd([this, alive = std::weak_ptr<bool>(alive_), look] {
        if (!alive.lock()) return;
        // Must come before the calls below: this lambda still holds the token, and HearFromWorker
        // would otherwise return early.
        look_.reset();
        writer_->Complete();
        if (onWorker_) HearFromWorker();
        else if (waiting_ && dirty_) WriteAtFrameEnd();
    });
}

}  // namespace engine
