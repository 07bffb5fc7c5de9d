#pragma once
// The data folder: everything a player's game writes lives below it.
#include <functional>
#include <string>

namespace engine {

class FileSystem;

class DataFolder {
public:
    using GetEnv = std::function<const char*(const char*)>;

    // $XDG_DATA_HOME/airline, else $HOME/.local/share/airline; empty when neither is set.
    static std::string DefaultRoot(const GetEnv& getenv);
    static std::string DefaultRoot();

    explicit DataFolder(std::string root) : root_(std::move(root)) {}
    const std::string& root() const { return root_; }
    // The engine's persistent data folder: save files live below it.
    std::string persistentDataPath() const;
    std::string prefsPath() const;
    std::string configPath() const;
    std::string eventsPath() const;
    std::string deviceIdPath() const;

    // Whether analytics and attribution lines go to this folder's events file: off until
    // the application that writes it has chosen the folder, and again for a folder set anew.
    bool eventsFileOn() const { return eventsFileOn_; }
    void SetEventsFileOn(bool on) { eventsFileOn_ = on; }

    // Creates the folder and its persistent data folder; false (with an error) when it cannot.
    bool Ensure(FileSystem& fs) const;

    // The folder the process uses (set by the application at start).
    static DataFolder& Current();
    static void SetCurrent(const std::string& root);

private:
    std::string root_;
    bool eventsFileOn_ = false;
};

}  // namespace engine
