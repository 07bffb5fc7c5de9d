#pragma once
// The key-value settings store (ints and strings), kept as one JSON file that
// is replaced atomically on every change, so a failed write leaves the last
// good file whole and the value is written again with the next change. The
// changes made during a frame are written once, at its end: on the disk by a
// worker thread, so the frame does not wait for the disk's sync.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace engine {

class BackgroundWriter;
class FileSystem;

class Prefs {
public:
    // In memory only: nothing is written.
    Prefs();
    // Backed by `path` on `fs`; reads it at once. A damaged file is kept aside as
    // "<path>.damaged" and the store starts empty, with an error on the log.
    Prefs(FileSystem& fs, std::string path);
    // A change still waiting for its frame's end is written now.
    ~Prefs();

    int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    // Each change is written at once, or at the end of the frame it was made in;
    // false when the write failed (the value is kept in memory). Setting the
    // value a key holds already writes nothing.
    bool SetInt(const std::string& key, int32_t value);
    bool SetString(const std::string& key, const std::string& value);
    bool DeleteKey(const std::string& key);
    bool DeleteAll();
    // Writes the store (again), after any write still on the worker; true when it is on disk.
    bool Save();
    bool dirty() const { return dirty_; }

    // The store the game uses; an in-memory one until the application opens the data folder's.
    static Prefs& Current();
    static void SetCurrent(std::shared_ptr<Prefs> prefs);

private:
    void Load();
    bool Changed();
    bool Unchanged();
    std::string Encoded() const;
    void WriteAtFrameEnd();
    void HearFromWorker();
    FileSystem* fs_ = nullptr;
    std::string path_;
    std::map<std::string, std::variant<int32_t, std::string>> values_;
    bool dirty_ = false;
    // The frame whose end writes the store (-1: none asked); the token tells
    // the frame-end call whether this store still exists.
    int64_t writeFrame_ = -1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // One write at a time on the worker; changes made meanwhile wait for it and
    // go together after it (`waiting_`). While one is out, each frame end looks
    // (`look_` lives while a look is asked: an engine that ends drops it).
    std::unique_ptr<BackgroundWriter> writer_;
    bool onWorker_ = false, waiting_ = false;
    std::weak_ptr<void> look_;
};

}  // namespace engine
