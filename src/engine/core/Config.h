#pragma once
// The deployment settings: the shipped defaults of content/config.json, then
// the data folder's config.json, then the command line, each layer over the
// one before. The signature salt is never written to the log.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FileSystem;

class Config {
public:
    static constexpr const char* ServerUrl = "server_url";
    static constexpr const char* SignatureSalt = "signature_salt";
    static constexpr const char* AdvertAppId = "advert_app_id";
    static constexpr const char* AnalyticsAppId = "analytics_app_id";
    static constexpr const char* AnalyticsServerUrl = "analytics_server_url";
    static constexpr const char* AttributionAppId = "attribution_app_id";
    static constexpr const char* StoreUrlAndroid = "store_url_android";
    static constexpr const char* StoreUrlIos = "store_url_ios";
    static constexpr const char* StoreUrlIosCn = "store_url_ios_cn";
    static constexpr const char* BundleServerUrl = "bundle_server_url";
    static constexpr const char* DebugUploadUrl = "debug_upload_url";
    static constexpr const char* ExtraAdvertValue = "extra_advert_value";

    enum class Layer { None, Defaults, DataFolder, CommandLine };

    // A missing or damaged shipped file is an error; a missing data-folder file is normal,
    // a damaged one is reported and skipped. Bad "key=value" arguments are reported and skipped.
    static Config Load(FileSystem& fs, const std::string& defaultsPath, const std::string& dataConfigPath,
                       const std::vector<std::string>& overrides);

    // One layer from a JSON object file; false when the file is missing or damaged.
    bool LoadFile(FileSystem& fs, const std::string& path, Layer layer);
    // "key=value"; false when it has no "=" or no key.
    bool ApplyArgument(const std::string& keyEqualsValue);
    void Set(const std::string& key, const std::string& value, Layer layer = Layer::CommandLine);

    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    std::string Get(const std::string& key, const std::string& defaultValue = "") const;
    int64_t GetInt(const std::string& key, int64_t defaultValue = 0) const;
    Layer SourceOf(const std::string& key) const;
    // Every key and value for the log, the salt masked.
    std::string Describe() const;
    // The text a value may show in the log.
    static std::string Printable(const std::string& key, const std::string& value);

    static Config& Current();
    static void SetCurrent(std::shared_ptr<Config> config);
    // Grows with every change of any settings (a value set, another current
    // one), so a reader may keep what it read until it moves.
    static uint64_t Revision();

private:
    struct Value {
        std::string text;
        Layer layer = Layer::None;
    };
    std::map<std::string, Value> values_;
};

}  // namespace engine
