/*
 * Merges settings from two JSON files and the command line into one map of texts, each value
 * tagged with the layer that wrote it. Load applies the layers from weakest to strongest, and
 * since Set overwrites without comparing layers, that order alone decides which value wins.
 * Readers take values from the installed Config, and the revision counter in the shared runtime
 * tells them when to read again.
 */
#include "engine/core/Config.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/fs/FileSystem.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace engine {
namespace {
struct Installed {
    // Starts with an empty Config, and SetCurrent swaps null for another empty one, so Current()
    // has an object to dereference.
    std::shared_ptr<Config> c = std::make_shared<Config>();
};
std::shared_ptr<Config>& CurrentPtr() { return runtime.Get<Installed>(Runtime::Slot::Config).c; }
const char* LayerName(Config::Layer l) {
    switch (l) {
        case Config::Layer::Defaults: return "shipped defaults";
        case Config::Layer::DataFolder: return "data folder";
        case Config::Layer::CommandLine: return "command line";
        default: return "none";
    }
}
}  // namespace

Config& Config::Current() { return *CurrentPtr(); }
void Config::SetCurrent(std::shared_ptr<Config> config) {
    CurrentPtr() = config ? std::move(config) : std::make_shared<Config>();
    ++runtime.configRevision;
}
uint64_t Config::Revision() { return runtime.configRevision; }

std::string Config::Printable(const std::string& key, const std::string& value) {
    // Shows whether the salt is set, but neither its text nor its length.
    if (key == SignatureSalt) return value.empty() ? "(empty)" : "(set)";
    return value;
}

Config Config::Load(FileSystem& fs, const std::string& defaultsPath, const std::string& dataConfigPath,
                    const std::vector<std::string>& overrides) {
    Config c;
    // A failure here is logged and loading goes on, so the later layers still apply.
    if (!c.LoadFile(fs, defaultsPath, Layer::Defaults))
        Log::Error("Config: the shipped defaults {} could not be read", defaultsPath);
    if (!dataConfigPath.empty() && fs.DirectoryExists(dataConfigPath))
        Log::Error("Config: {} is a folder, not a settings file; ignored", dataConfigPath);
    else if (!dataConfigPath.empty() && fs.Exists(dataConfigPath)) c.LoadFile(fs, dataConfigPath, Layer::DataFolder);
    for (auto& o : overrides) c.ApplyArgument(o);
    // Read after every layer, so the length tested is that of the winning value; a missing salt
    // reads as "" and warns as well.
    const std::string salt = c.Get(SignatureSalt);
    if (salt.size() < 12) Log::Warning("Config: the signature salt is shorter than 12 characters");
    return c;
}

bool Config::LoadFile(FileSystem& fs, const std::string& path, Layer layer) {
    std::string text;
    if (!fs.ReadAll(path, text)) {
        // The shipped defaults' caller reports its own failure.
        if (layer != Layer::Defaults) Log::Error("Config: {} could not be read; its settings are ignored", path);
        return false;
    }
    // With exceptions switched off, bad JSON comes back as a discarded value, tested below.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Config: {} is damaged; its settings are ignored", path);
        return false;
    }
    for (auto& [k, v] : j.items()) {
        // Known means set by a layer already loaded, so the defaults must come first. An unknown
        // key is reported but still stored.
        if (layer != Layer::Defaults && !Has(k)) Log::Warning("Config: {} sets the unknown key \"{}\"", path, k);
        if (v.is_string()) Set(k, v.get<std::string>(), layer);
        else if (v.is_number() || v.is_boolean()) Set(k, v.dump(), layer);
        else if (v.is_null()) Set(k, "", layer);
        else Log::Warning("Config: {} holds a value of \"{}\" that is not text or a number; ignored", path, k);
    }
    return true;
}

bool Config::ApplyArgument(const std::string& kv) {
    const auto eq = kv.find('=');
    if (eq == std::string::npos || eq == 0) {
        // The argument may hold the salt, so only its key part is shown.
        Log::Error("Config: \"{}\" is not key=value; ignored",
                   eq == std::string::npos ? std::string("?") : kv.substr(0, eq));
        return false;
    }
    // The first '=' splits, so a value may contain more of them: "a=b=c" sets a to "b=c".
    const std::string key = kv.substr(0, eq);
    if (!Has(key)) Log::Warning("Config: the command line sets the unknown key \"{}\"", key);
    Set(key, kv.substr(eq + 1), Layer::CommandLine);
    return true;
}

void Config::Set(const std::string& key, const std::string& value, Layer layer) {
    values_[key] = Value{value, layer};
    // Moves for any Config, installed or not, so a reader may reread without need but does not
    // miss a change.
    ++runtime.configRevision;
}

std::string Config::Get(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second.text;
}

int64_t Config::GetInt(const std::string& key, int64_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    int64_t v = 0;
    const auto& s = it->second.text;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be one number in range: "12x", "", "+5" and an overflowing value all
    // give the default.
    return ec == std::errc() && p == s.data() + s.size() ? v : defaultValue;
}

Config::Layer Config::SourceOf(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? Layer::None : it->second.layer;
}

std::string Config::Describe() const {
    std::string out;
    // The map is sorted by key, so the log line lists the settings in a stable order.
    for (auto& [k, v] : values_) {
        if (!out.empty()) out += ", ";
        out += k + "=" + Printable(k, v.text) + " (" + LayerName(v.layer) + ")";
    }
    return out;
}

}  // namespace engine
