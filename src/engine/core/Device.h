#pragma once
// The phone the engine presents to the game: an Android device with a model,
// OS text, system language and country (from the environment, fixed in tests),
// a screen with its safe area, and a unique id made once per data folder.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FileSystem;
class DataFolder;
class Random;

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    Thai,
    Vietnamese,
    French,
    German,
    Spanish,
    Portuguese,
    Russian,
    Italian,
    Indonesian,
};

struct ScreenRect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
};

class Device {
public:
    using GetEnv = std::function<const char*(const char*)>;
    static constexpr const char* DeviceIdFileName = "device-id";

    RuntimePlatform platform = RuntimePlatform::Android;
    std::string deviceModel = "Airline Desktop Phone";
    std::string operatingSystem = "Android OS 13 / API-33";
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string country = "US";  // two-letter region code
    int32_t screenWidth = 1080;
    int32_t screenHeight = 1920;
    ScreenRect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    std::string deviceUniqueIdentifier;

    // Language and country from AIRLINE_LANGUAGE / AIRLINE_COUNTRY when set, else
    // from the locale (LC_ALL, LC_MESSAGES, LANG: "zh_TW.UTF-8" is Traditional Chinese, TW).
    static Device FromEnvironment(const GetEnv& getenv);
    static SystemLanguage LanguageFromLocale(std::string_view locale);
    // The region part of a locale ("en_GB.UTF-8" gives "GB"); empty when it has none.
    static std::string CountryFromLocale(std::string_view locale);
    static const char* LanguageName(SystemLanguage l);

    // The id kept in DIR/device-id, or a new random one (32 hex digits) written there.
    // A damaged file is kept as device-id.damaged; a failed write still gives an id for this run.
    static std::string LoadOrCreateDeviceId(FileSystem& fs, const DataFolder& folder, Random& random);
    static bool IsValidDeviceId(std::string_view id);

    static Device& Current();
    static void SetCurrent(const Device& d);
};

}  // namespace engine
