#include "design/JsonLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "design/ResourcesFolder.h"
#include "design/TaskRowConfig.h"
#include "engine/core/Log.h"

using Json = nlohmann::ordered_json;

namespace {

// The game region the tables are read for: set before the tables are read, which
// happens with no engine current as often as with one, so it is process-wide.
int32_t& RegionRef() {
    static int32_t region = 1;
    return region;
}

bool InRegion1() { return RegionRef() == 1; }

int32_t SaturateToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);  // truncates toward zero
}

// A decimal number written as text (surrounding blanks allowed).
bool ParseDecimal(const std::string& s, double& out) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    if (b < e && s[b] == '+') ++b;
    if (b >= e) return false;
    auto r = std::from_chars(s.data() + b, s.data() + e, out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == s.data() + e && std::isfinite(out);
}

// Columns missing from the rows of the table being read: the first few rows of each
// column are named one by one, the rest counted once the table is read.
struct MissingColumns {
    static constexpr int kNamedRows = 3;
    std::vector<std::pair<std::string, int>> counts;  // column, rows without it
};

// The row being read, so a field of the wrong type can be named with its table and row.
struct RowContext {
    const char* message = nullptr;
    const std::string* path = nullptr;
    const std::string* where = nullptr;
    MissingColumns* missing = nullptr;
};
// Set around each row's read and cleared after it, so it holds nothing between reads.
RowContext& CurrentRow() {
    static RowContext row;
    return row;
}

void ReportMissing(const char* key, const char* readAs) {
    const RowContext& row = CurrentRow();
    if (!row.path || !row.missing) return;
    auto& counts = row.missing->counts;
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == key; });
    if (it == counts.end()) it = counts.insert(counts.end(), {key, 0});
    if (++it->second <= MissingColumns::kNamedRows)
        engine::Log::Error("{}: table {} row {} column {} is missing; read as {}", row.message, *row.path, *row.where,
                           key, readAs);
}

void ReportMissingRest(const MissingColumns& missing, const std::string& path, const char* message) {
    for (const auto& [column, rows] : missing.counts)
        if (rows > MissingColumns::kNamedRows)
            engine::Log::Error("{}: table {} column {} is missing in {} more rows", message, path, column,
                               rows - MissingColumns::kNamedRows);
}

void RefuseField(const char* key, const Json& v, const char* expected, const char* readAs) {
    const RowContext& row = CurrentRow();
    if (!row.path) return;
    engine::Log::Warning("{}: table {} row {} field {}: {} is not {}; read as {}", row.message, *row.path, *row.where,
                         key, v.type_name(), expected, readAs);
}

// A number, or a decimal number written as text; false for anything else.
bool TryDouble(const Json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) return ParseDecimal(v.get_ref<const std::string&>(), out);
    return false;
}

// The number of a field, reporting a value that is no number.
double FieldDouble(const Json& v, const char* key) {
    double d = 0.0;
    if (TryDouble(v, d)) return d;
    // An empty text is how the tables leave a number out.
    if (!(v.is_string() && v.get_ref<const std::string&>().empty())) RefuseField(key, v, "a number", "0");
    return 0.0;
}

// A row's value of a column; null when the value is null or the column is missing.
// A missing column is an error of the table (its value reads as `readAs`, the
// type's zero); a null value is how a table leaves a value out, and is silent.
const Json* Member(const Json& row, const char* key, const char* readAs = "0") {
    auto it = row.find(key);
    if (it == row.end()) {
        ReportMissing(key, readAs);
        return nullptr;
    }
    if (it->is_null()) return nullptr;
    return &*it;
}

// A column the rows may leave out (the languages beyond the three the game ships).
const Json* OptionalMember(const Json& row, const char* key) {
    auto it = row.find(key);
    return it == row.end() || it->is_null() ? nullptr : &*it;
}

std::string ToText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer())
        return v.is_number_unsigned() ? std::to_string(v.get<uint64_t>()) : std::to_string(v.get<int64_t>());
    if (v.is_number_float()) {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v.get<double>());
        return std::string(buf, r.ptr);
    }
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return std::string();
}

int32_t ReadInt(const Json& row, const char* key) {
    const Json* v = Member(row, key);
    return v ? SaturateToInt(FieldDouble(*v, key)) : 0;
}

float ReadFloat(const Json& row, const char* key) {
    const Json* v = Member(row, key);
    return v ? static_cast<float>(FieldDouble(*v, key)) : 0.0f;
}

// The number of a column the row may leave out.
float ReadOptionalFloat(const Json& row, const char* key) {
    const Json* v = OptionalMember(row, key);
    return v ? static_cast<float>(FieldDouble(*v, key)) : 0.0f;
}

std::string ReadText(const Json& row, const char* key) {
    const Json* v = Member(row, key, "empty");
    if (v && (v->is_array() || v->is_object())) RefuseField(key, *v, "a text", "empty");
    return v ? ToText(*v) : std::string();
}

// true/false, the words in any case; every other non-empty value (the number 0 too) is true.
bool ReadBool(const Json& row, const char* key) {
    const Json* v = Member(row, key, "false");
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        std::string s = v->get<std::string>();
        if (s.empty()) return false;
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "false") return false;
        return true;
    }
    return true;
}

// The text of a column the rows may leave out.
std::string ReadOptionalText(const Json& row, const char* key) {
    const Json* v = OptionalMember(row, key);
    if (v && (v->is_array() || v->is_object())) RefuseField(key, *v, "a text", "empty");
    return v ? ToText(*v) : std::string();
}

// Flags are numbers that count when above 0 (so `true` reads clear).
bool ReadFlag(const Json& row, const char* key) { return ReadInt(row, key) > 0; }

std::vector<int32_t> ReadIntList(const Json& row, const char* key) {
    std::vector<int32_t> out;
    const Json* v = Member(row, key, "empty");
    if (v && !v->is_array()) RefuseField(key, *v, "a list", "empty");
    if (!v || !v->is_array()) return out;
    out.reserve(v->size());
    for (const auto& e : *v) out.push_back(SaturateToInt(FieldDouble(e, key)));
    return out;
}

std::vector<std::string> ReadTextList(const Json& row, const char* key) {
    std::vector<std::string> out;
    const Json* v = Member(row, key, "empty");
    if (v && !v->is_array()) RefuseField(key, *v, "a list", "empty");
    if (!v || !v->is_array()) return out;
    out.reserve(v->size());
    for (const auto& e : *v) {
        if (e.is_array() || e.is_object()) RefuseField(key, e, "a text", "empty");
        out.push_back(ToText(e));
    }
    return out;
}

// Reads and parses a table; reports what went wrong with the table's path.
bool LoadRoot(const std::string& path, const char* message, Json& root) {
    const std::string file = ResourcesFolder::FilePath(path);
    std::string text;
    if (!JsonLoader::loadFileString(path, text)) {
        engine::Log::Error("{}: table {} is missing ({})", message, path, file);
        return false;
    }
    try {
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        engine::Log::Error("{}: table {} ({}) does not parse at byte {}: {}", message, path, file, e.byte, e.what());
        return false;
    }
    if (!root.is_array() && !root.is_object()) {
        engine::Log::Error("{}: table {} ({}) holds no rows (root is {}, at byte 0)", message, path, file,
                           root.type_name());
        return false;
    }
    return true;
}

template <class F>
void ForEachRow(const Json& root, const std::string& path, const char* message, F f) {
    MissingColumns missing;
    auto one = [&](const Json& row, const std::string& where) {
        if (!row.is_object()) {
            engine::Log::Error("{}: table {} row {} is not an object; skipped", message, path, where);
            return;
        }
        struct Reading {
            Reading(RowContext row) { CurrentRow() = row; }
            ~Reading() { CurrentRow() = RowContext{}; }
        } reading(RowContext{message, &path, &where, &missing});
        f(row);
    };
    if (root.empty()) engine::Log::Error("{}: table {} holds no rows", message, path);
    if (root.is_array()) {
        std::size_t i = 0;
        for (const auto& row : root) one(row, std::to_string(i++));
    } else {
        for (const auto& [k, row] : root.items()) one(row, "\"" + k + "\"");
    }
    ReportMissingRest(missing, path, message);
}

template <class R, class Fill>
void ReadTable(const char* table, const char* message, DesignList<R>& list, Fill fill) {
    const std::string path = std::string("Json/") + table;
    Json root;
    if (!LoadRoot(path, message, root)) return;
    list.clear();
    ForEachRow(root, path, message, [&](const Json& row) {
        auto r = std::make_shared<R>();
        fill(*r, row);
        list.push_back(std::move(r));
    });
}

// The columns every task table has.
void ReadTaskRow(TaskRowConfig& r, const Json& j) {
    r.id = ReadInt(j, "id");
    r.category = ReadInt(j, "category");
    r.name = ReadText(j, "name");
    r.desc = ReadText(j, "desc");
    r.count = ReadInt(j, "count");
    r.param = ReadInt(j, "param");
    r.rewardType = ReadInt(j, "rewardType");
    r.rewardCount = ReadInt(j, "rewardCount");
    r.rewardCount4IAP = ReadInt(j, "rewardCount4IAP");
}

}  // namespace

void JsonLoader::SetGameRegion(int32_t region) { RegionRef() = region; }
int32_t JsonLoader::GameRegion() { return RegionRef(); }

bool JsonLoader::loadFileString(const std::string& path, std::string& out) {
    return ResourcesFolder::LoadText(path, out);
}

bool JsonLoader::fileToJsonObj(const std::string& path, Json& out) { return LoadRoot(path, "load json error", out); }

int32_t JsonLoader::Utf16Length(const std::string& s) {
    int32_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        n += len == 4 ? 2 : 1;
        i += len;
    }
    return n;
}

void JsonLoader::loadCities(DesignList<CityConfig>& list) {
    ReadTable("city", "load city error", list, [](CityConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.prefix = ReadText(j, "spotSpritePrefix");
        r.posX = ReadFloat(j, "posX");
        r.posY = ReadFloat(j, "posY");
        r.bOpen = ReadFlag(j, "bOpen");
        if (InRegion1()) r.bOpen = ReadFlag(j, "bOpen1");
        r.spots = ReadTextList(j, "spots");
        r.foods = ReadTextList(j, "foods");
        r.spotPosList.clear();
        for (int i = 1; i <= 4; ++i) {
            const std::string x = "spot" + std::to_string(i) + "PosX";
            const std::string z = "spot" + std::to_string(i) + "PosZ";
            // A city has the positions of the spots it lists; those beyond may be left out.
            const bool listed = static_cast<size_t>(i) <= r.spots.size();
            auto read = listed ? ReadFloat : ReadOptionalFloat;
            r.spotPosList.emplace_back(read(j, x.c_str()), 1.0f, read(j, z.c_str()));
        }
        r.treeType = ReadInt(j, "treeType");
        r.locationType = ReadInt(j, "locationType");
    });
}

void JsonLoader::loadRoutes(DesignList<RouteConfig>& list) {
    ReadTable("routes", "load routes error", list, [](RouteConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.startCity = ReadInt(j, "startCity");
        r.endCity = ReadInt(j, "endCity");
        r.desc = ReadText(j, "desc");
        r.codePrefix = ReadText(j, "codePrefix");
        r.distance = ReadInt(j, "distance");
        r.moneyCost = ReadInt(j, "moneyCost");
        r.timeCost = ReadInt(j, "timeCost");
        r.baseTicketPrice = ReadInt(j, "baseTicketPrice");
        r.initialPassengerCount = ReadInt(j, "initialPassengerCount");
        r.gateNumber = ReadInt(j, "boardingGate");
        r.requiredMainLv = ReadInt(j, "requiredMainLv");
        r.difficulty = ReadInt(j, "difficulty");
        r.bOpen = ReadFlag(j, "bOpen");
        if (InRegion1()) {
            r.endCity = ReadInt(j, "endCity1");
            r.bOpen = ReadFlag(j, "bOpen1");
        }
        r.flightCost = ReadIntList(j, "flightCost");
        r.flightTakeOffHour = ReadIntList(j, "flightTakeOffHour");
        r.requiredMainLv4Flights = ReadIntList(j, "requiredMainLv4Flights");
        r.threshold = ReadIntList(j, "threshold");
    });
}

void JsonLoader::loadAirPlanes(DesignList<AirPlaneConfig>& list) {
    ReadTable("planes", "load planes error", list, [](AirPlaneConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.prefab = ReadText(j, "prefab");
        r.maxSeatCount = ReadInt(j, "maxSeatCount");
        r.speed = ReadInt(j, "speed");
    });
}

void JsonLoader::loadObjects(DesignList<ObjectConfig>& list) {
    ReadTable("objects", "load objects error", list, [](ObjectConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.lockedPrefab = ReadText(j, "lockedPrefab");
        r.bInBuildList = ReadFlag(j, "bInBuildList");
        r.bContainer = ReadBool(j, "bContainer");
        r.bParam = ReadBool(j, "bParam");
        r.parent = ReadInt(j, "parent");
        r.serviceTime = ReadFloat(j, "serviceTime");
        r.bRefreshPathNodes = ReadBool(j, "bRefreshPathNodes");
        r.charAnim = ReadInt(j, "charAnim");
        r.playServiceAnimAtOnce = ReadBool(j, "playServiceAnimAtOnce");
        r.size = ReadInt(j, "size");
        r.children = ReadIntList(j, "children");
        r.childrenInitLevel = ReadIntList(j, "childrenInitLevel");
        r.addOns = ReadIntList(j, "addOns");
    });
}

void JsonLoader::loadObjectLevels(DesignList<ObjectLevelConfig>& list) {
    ReadTable("objectLevels", "load objectLevels error", list, [](ObjectLevelConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.objectId = ReadInt(j, "objectId");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.level = ReadInt(j, "level");
        r.prefabName = ReadText(j, "prefabName");
        r.parentName = ReadText(j, "parentName");
        r.costTime = ReadInt(j, "costTime");
        r.costMoney = ReadInt(j, "costMoney");
        r.costWater = ReadInt(j, "costWater");
        r.costPower = ReadInt(j, "costPower");
        r.effectType = ReadInt(j, "effectType");
        r.effectParam = ReadFloat(j, "effectParam");
        r.effectType2 = ReadInt(j, "effectType2");
        r.effectParam2 = ReadFloat(j, "effectParam2");
        r.effectType3 = ReadInt(j, "effectType3");
        r.effectParam3 = ReadInt(j, "effectParam3");
        r.effectType4 = ReadInt(j, "effectType4");
        r.effectParam4 = ReadInt(j, "effectParam4");
        r.requiredMainLv = static_cast<float>(ReadInt(j, "requiredMainLv"));
        r.bShowInUnlock = ReadFlag(j, "bShowInUnlock");
        r.pos = glm::vec3(ReadFloat(j, "posX"), ReadFloat(j, "posY"), ReadFloat(j, "posZ"));
        r.rot = glm::vec3(0.0f, ReadFloat(j, "rotY"), 0.0f);
        r.prevObjId = ReadInt(j, "prevObjId");
        r.prevObjLv = ReadInt(j, "prevObjLv");
        r.gates = ReadIntList(j, "gates");
    });
}

void JsonLoader::loadPeople(DesignList<PeopleConfig>& list) {
    ReadTable("people", "load people error", list, [](PeopleConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.gender = ReadInt(j, "gender");
        r.baseSalary = ReadInt(j, "salary");
        r.strength = ReadInt(j, "strength");
        r.charm = ReadInt(j, "charm");
        r.quality = ReadInt(j, "quality");
        r.stemina = ReadInt(j, "stemina");
        r.type = ReadInt(j, "type");
        r.coupleId = ReadInt(j, "coupleId");
        r.coupleEffectType = ReadInt(j, "coupleEffectType");
        r.coupleEffectParam = ReadInt(j, "coupleEffectParam");
        r.bCanSearch = ReadFlag(j, "bCanSearch");
        auto s = ReadIntList(j, "skills");
        r.skills.insert(r.skills.end(), s.begin(), s.end());
    });
}

void JsonLoader::loadSkills(DesignList<SkillConfig>& list) {
    ReadTable("skills", "load skills error", list, [](SkillConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.type = ReadInt(j, "type");
        r.level = ReadInt(j, "level");
        r.name = ReadText(j, "name");
        r.bAvailable = ReadBool(j, "bAvailable");
        (void)ReadInt(j, "shopType");
        r.effectType = ReadInt(j, "effectType");
        r.effectOk = ReadBool(j, "effectOk");
        r.effectParam1 = ReadFloat(j, "effectParam1");
        r.effectParam2 = ReadFloat(j, "effectParam2");
        r.effectParam3 = ReadFloat(j, "effectParam3");
        r.spriteType = ReadInt(j, "spriteType");
        r.effectDesc = ReadText(j, "effectDesc");
        r.rangeType = ReadInt(j, "rangeType");
        r.rangeList = ReadIntList(j, "rangeList");
    });
}

void JsonLoader::loadFoods(DesignList<FoodConfig>& list) {
    ReadTable("foods", "load foods error", list, [](FoodConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.category = ReadInt(j, "category");
        r.level = ReadInt(j, "level");
        r.upgradeCost = ReadInt(j, "upgradeCost");
        r.upgradeTime = ReadInt(j, "upgradeTime");
        r.produceTime = ReadFloat(j, "produceTime");
        r.effect = ReadInt(j, "effect");
        r.effectCity = ReadInt(j, "effectCity");
        r.cost = ReadInt(j, "cost");
    });
}

void JsonLoader::loadCompanyLevels(DesignList<LevelConfig>& list) {
    ReadTable("levels", "load levels error", list, [](LevelConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.rivalService = ReadInt(j, "rivalService");
        r.bOpen = ReadFlag(j, "bOpen");
        if (InRegion1()) r.bOpen = ReadFlag(j, "bOpen1");
        r.standards = ReadIntList(j, "standards");
        r.values = ReadIntList(j, "values");
        r.unlocks = ReadIntList(j, "unlocks");
        r.rivalServiceLevels = ReadIntList(j, "rivalServiceLevels");
    });
}

void JsonLoader::loadUnlock(DesignList<UnlockConfig>& list) {
    ReadTable("unlock", "load unlock error", list, [](UnlockConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.level = ReadInt(j, "level");
        r.functionId = ReadInt(j, "functionId");
        r.bShowHint = ReadBool(j, "bShowHint");
        r.type = ReadInt(j, "type");
        r.iconSprite = ReadText(j, "iconSprite");
    });
}

void JsonLoader::loadReviews(DesignList<ReviewConfig>& list) {
    ReadTable("review", "load review error", list, [](ReviewConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.text = ReadText(j, "text");
        r.objectId = ReadInt(j, "objectId");
        r.objectLv = ReadInt(j, "objectLv");
        r.bGood = ReadFlag(j, "bGood");
    });
}

void JsonLoader::loadMainTask(DesignList<MainTaskConfig>& list) {
    ReadTable("MainTask", "load MainTask error", list, [](MainTaskConfig& r, const Json& j) {
        ReadTaskRow(r, j);
        r.guideId = ReadInt(j, "guideId");
        r.bOpen = ReadBool(j, "bOpen");
        r.level = ReadInt(j, "minLevel");
        r.cityLevel = ReadInt(j, "cityLevel");
        r.prevId = ReadInt(j, "prevId");
        r.priority = ReadInt(j, "priority");
    });
}

void JsonLoader::loadDailyTask(DesignList<DailyTaskConfig>& list) {
    ReadTable("dailyTask", "load dailyTasks error", list, [](DailyTaskConfig& r, const Json& j) {
        ReadTaskRow(r, j);
        r.guideId = ReadInt(j, "guideId");
        r.bOpen = ReadBool(j, "bOpen");
        r.minLevel = ReadInt(j, "minLevel");
        r.maxLevel = ReadInt(j, "maxLevel");
    });
}

void JsonLoader::loadAchievement(DesignList<AchievementConfig>& list) {
    ReadTable("achievement", "load achievement error", list, [](AchievementConfig& r, const Json& j) {
        ReadTaskRow(r, j);
        r.tab = ReadInt(j, "tab");
    });
}

void JsonLoader::loadRandomNames(DesignList<randomNamesConfig>& list) {
    ReadTable("randomNames", "load randomNamess error", list, [](randomNamesConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.surName = ReadText(j, "surName");
        r.femaleFirstName = ReadText(j, "femaleFirstName");
        r.maleFirstName = ReadText(j, "maleFirstName");
    });
}

void JsonLoader::loadScenario(DesignList<PBScenarioConf>& list) {
    ReadTable("scenarioConf", "load scenarioConf error", list, [](PBScenarioConf& r, const Json& j) {
        r.pk = ReadInt(j, "pk");
        r.serialIndex = ReadInt(j, "serialIndex");
        r.roleId = ReadInt(j, "roleId");
        r.leftSide = ReadInt(j, "leftSide");
        r.animationType = ReadInt(j, "animationType");
        r.expressionType = ReadInt(j, "expressionType");
        r.dialogId = ReadText(j, "dialogId");
        r.dialogType = ReadInt(j, "dialogType");
        r.paramType1 = ReadInt(j, "paramType1");
        r.paramType2 = ReadInt(j, "paramType2");
        r.paramType3 = ReadInt(j, "paramType3");
        r.relationParam = ReadInt(j, "relationParam");
        r.localization = ReadText(j, "localization");
    });
}

void JsonLoader::loadNBGuideDetails(DesignList<GuideDetailConf>& list) {
    ReadTable("guideDetailConf", "load guideDetailConf error", list, [](GuideDetailConf& r, const Json& j) {
        r.guideGid = ReadInt(j, "guideGid");
        r.scenarioId = ReadInt(j, "scenarioId");
        r.step = ReadInt(j, "step");
        r.passType = ReadInt(j, "passType");
        r.gameStateId = ReadInt(j, "gameStateId");
        r.nameTarget1 = ReadText(j, "nameTarget1");
        r.nameTarget2 = ReadText(j, "nameTarget2");
        r.comment = ReadText(j, "comment");
        r.bDarkScreen = ReadBool(j, "bDarkScreen");
        r.frameID = ReadInt(j, "frameID");
        r.tabID = ReadInt(j, "tabID");
        r.cafeLevel = ReadInt(j, "cafeLevel");
        r.bOnlyOnce = ReadBool(j, "bOnlyOnce");
        r.active4UI = ReadBool(j, "active4UI");
    });
}

void JsonLoader::loadNPCDialog(DesignList<NPCDialog>& list) {
    ReadTable("npcDialog", "load npcDialog error", list, [](NPCDialog& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.peopleType = ReadInt(j, "peopleType");
        r.contextType = ReadInt(j, "contextType");
        r.param = ReadInt(j, "param");
        r.param2 = ReadInt(j, "param2");
        r.text = ReadText(j, "text");
    });
}

void JsonLoader::LoadUIHelp(DesignList<UIHelpConfig>& list) {
    ReadTable("uiHelp", "load uiHelp error", list, [](UIHelpConfig& r, const Json& j) {
        r.id = ReadInt(j, "id");
        r.frameId = ReadInt(j, "frameId");
        r.frameTab = ReadInt(j, "frameTab");
        r.helpType = ReadInt(j, "helpType");
        r.desc = ReadText(j, "desc");
        r.guideContent = ReadInt(j, "guideContent");
    });
}

void JsonLoader::loadLocalization(StringResMgr::Table& map) {
    const std::string path = "Json/localization";
    const char* message = "load localization error";
    Json root;
    if (!LoadRoot(path, message, root)) return;
    map.Clear();
    const bool region1 = InRegion1();
    ForEachRow(root, path, message, [&](const Json& j) {
        StringUnit u;
        u.en = ReadText(j, "en");
        u.zh = ReadText(j, "zh");
        u.tw = ReadText(j, "tw");
        u.kr = ReadOptionalText(j, "kr");
        u.jp = ReadOptionalText(j, "jp");
        u.th = ReadOptionalText(j, "th");
        u.vn = ReadOptionalText(j, "vn");
        const std::string key = ReadText(j, "name");
        if (region1) {
            // A variant replaces the base text only when it is at least two characters long.
            auto variant = [&](const char* col, std::string& text) {
                std::string v = ReadOptionalText(j, col);
                if (Utf16Length(v) >= 2) text = std::move(v);
            };
            variant("en1", u.en);
            variant("zh1", u.zh);
            variant("tw1", u.tw);
            variant("kr1", u.kr);
            variant("jp1", u.jp);
            variant("th1", u.th);
            variant("vn1", u.vn);
        }
        if (map.ContainsKey(key)) {
            engine::Log::Error("重复的多语言项目：{}", key);
            return;
        }
        map.TryAdd(key, std::move(u));
    });
}
