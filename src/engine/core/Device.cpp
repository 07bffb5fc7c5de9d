/*
 * Works out language and country from locale strings and environment variables, and keeps a
 * persistent random id for the device. FromEnvironment picks one source string and passes it to
 * both locale parsers, which cut off the encoding before they look at the parts. It leaves the
 * unique id unset; LoadOrCreateDeviceId is a separate step whose result the caller must store.
 * Current and SetCurrent share a single Device held in the runtime's slot.
 */
#include "engine/core/Device.h"

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/fs/FileSystem.h"

#include <cctype>

namespace engine {
namespace {
// The casts through unsigned char matter: tolower is undefined for negative char values, which
// non-ASCII bytes can be.
std::string Lower(std::string_view s) {
    std::string o(s);
    for (char& c : o) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return o;
}
// Cuts at the first dot or at sign, so "de_DE@euro" gives "de_DE". The result is a view into the
// caller's text and must not outlive it.
std::string_view StripEncoding(std::string_view loc) {
    auto cut = loc.find_first_of(".@");
    return cut == std::string_view::npos ? loc : loc.substr(0, cut);
}
}  // namespace

SystemLanguage Device::LanguageFromLocale(std::string_view locale) {
    const std::string loc = Lower(StripEncoding(locale));
    // "C.UTF-8" arrives here as "c" once stripped and lowered, so a plain system locale reads as
    // English, not Unknown.
    if (loc.empty() || loc == "c" || loc == "posix") return SystemLanguage::English;
    std::string lang = loc.substr(0, loc.find_first_of("_-"));
    // The size test guards the +1 that skips the separator: for a bare "en", substr(3) would
    // throw.
    const std::string rest = loc.size() > lang.size() ? loc.substr(lang.size() + 1) : "";
    if (lang == "zh") {
        // Regions are compared with the whole rest but scripts are searched for inside it, so a
        // script outranks a region: "zh_Hans_HK" leaves "hans_hk", which is not "hk", and comes
        // out Simplified.
        if (rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo")
            return SystemLanguage::ChineseTraditional;
        if (rest.find("hans") != std::string::npos || rest == "cn" || rest == "sg")
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    struct Pair {
        const char* code;
        SystemLanguage lang;
    };
    static const Pair pairs[] = {
        {"en", SystemLanguage::English}, {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
        {"th", SystemLanguage::Thai},    {"vi", SystemLanguage::Vietnamese}, {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},  {"es", SystemLanguage::Spanish},    {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian}, {"it", SystemLanguage::Italian},    {"id", SystemLanguage::Indonesian},
    };
    for (auto& p : pairs)
        if (lang == p.code) return p.lang;
    return SystemLanguage::Unknown;
}

std::string Device::CountryFromLocale(std::string_view locale) {
    std::string_view loc = StripEncoding(locale);
    auto sep = loc.find_first_of("_-");
    if (sep == std::string_view::npos) return "";
    // "zh_Hant_TW": the region is the last two-letter part.
    std::string_view rest = loc.substr(sep + 1);
    auto last = rest.find_last_of("_-");
    std::string_view region = last == std::string_view::npos ? rest : rest.substr(last + 1);
    // Rejects scripts and numeric areas: "zh_Hant" and "es_419" both give an empty country.
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1])))
        return "";
    std::string out(region);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

const char* Device::LanguageName(SystemLanguage l) {
    switch (l) {
        case SystemLanguage::English: return "English";
        case SystemLanguage::Chinese: return "Chinese";
        case SystemLanguage::ChineseSimplified: return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional: return "ChineseTraditional";
        case SystemLanguage::Japanese: return "Japanese";
        case SystemLanguage::Korean: return "Korean";
        case SystemLanguage::Thai: return "Thai";
        case SystemLanguage::Vietnamese: return "Vietnamese";
        case SystemLanguage::French: return "French";
        case SystemLanguage::German: return "German";
        case SystemLanguage::Spanish: return "Spanish";
        case SystemLanguage::Portuguese: return "Portuguese";
        case SystemLanguage::Russian: return "Russian";
        case SystemLanguage::Italian: return "Italian";
        case SystemLanguage::Indonesian: return "Indonesian";
        default: return "Unknown";
    }
}

Device Device::FromEnvironment(const GetEnv& getenv) {
    Device d;
    // Turns a null result into an empty string, so unset and empty variables fall through alike.
    auto env = [&](const char* k) -> std::string {
        const char* v = getenv(k);
        return v ? std::string(v) : std::string();
    };
    std::string locale = env("LC_ALL");
    if (locale.empty()) locale = env("LC_MESSAGES");
    if (locale.empty()) locale = env("LANG");
    const std::string langOverride = env("AIRLINE_LANGUAGE");
    // An override replaces the locale for the country too: "ja" over a LANG of "en_GB" gives
    // Japanese and no region, so the default country stays.
    d.systemLanguage = LanguageFromLocale(langOverride.empty() ? locale : langOverride);
    std::string country = env("AIRLINE_COUNTRY");
    if (country.empty()) country = CountryFromLocale(langOverride.empty() ? locale : langOverride);
    // A country of another length is dropped and the default kept; the locale is not tried again.
    if (country.size() == 2) {
        for (char& c : country) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        d.country = country;
    }
    return d;
}

bool Device::IsValidDeviceId(std::string_view id) {
    if (id.size() != 32) return false;
    for (char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// Returns the stored id if it is valid; an unreadable or malformed file is moved aside before a
// new id is written to the same path.
std::string Device::LoadOrCreateDeviceId(FileSystem& fs, const DataFolder& folder, Random& random) {
    const std::string path = folder.deviceIdPath();
    if (fs.Exists(path)) {
        std::string text;
        if (fs.ReadAll(path, text)) {
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
            if (IsValidDeviceId(text)) return text;
        }
        if (const std::string aside = fs.MoveAside(path); !aside.empty())
            Log::Error("Device: {} is damaged; kept as {} and a new id made", path, aside);
        else Log::Error("Device: {} is damaged and cannot be set aside; a new id is made", path);
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string id;
    // Each draw gives one digit from its low four bits, so a draw ending in binary 1011 adds 'b'.
    for (int i = 0; i < 32; ++i) id += hex[random.NextU32() & 15u];
    if (!fs.DirectoryExists(folder.root())) fs.CreateDirectories(folder.root());
    // The newline added here is trimmed again on load, before the length check.
    if (!fs.WriteAtomic(path, id + "\n", true))
        Log::Error("Device: cannot keep the new device id in {}; it holds for this run only", path);
    return id;
}

Device& Device::Current() { return runtime.Get<Device>(Runtime::Slot::Device); }

// Copies into the shared object, so later changes to the argument do not reach it.
void Device::SetCurrent(const Device& d) { Current() = d; }

}  // namespace engine
