/*
 * Turns the JSON design tables into lists of config objects and one text map. The list loaders
 * hand ReadTable a table name and a lambda that fills one object; LoadRoot parses the file, and
 * ForEachRow calls the lambda with a Row carrying the JSON object, its label and the table's
 * shared state. The field readers fetch columns through Member or OptionalMember and fall back to
 * zero, false or empty, so a bad cell costs one value and not the table. A table that does not
 * load leaves the caller's list as it was. In region 1 a few columns ending in 1 take over from
 * the base ones.
 */
#include "design/JsonLoader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include <map>

#include "design/ResourcesFolder.h"
#include "design/TaskRowConfig.h"
#include "engine/core/Log.h"

using Json = nlohmann::ordered_json;

namespace {

// The bounds are tested before the cast because casting a double outside the int32_t range is
// undefined behaviour. So 3000000000 gives 2147483647, and -2.7 gives -2.
int32_t SaturateToInt(double d) {
    if (std::isnan(d)) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);  // truncates toward zero
}

// A decimal number written as text (surrounding blanks allowed).
bool ParseDecimal(const std::string& s, double& out) {
    // The half-open window from b to e shrinks past the blanks, so the text itself is never
    // copied.
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    // std::from_chars takes a leading minus but no plus, so "+5" would fail without this step.
    if (b < e && s[b] == '+') ++b;
    if (b >= e) return false;
    auto r = std::from_chars(s.data() + b, s.data() + e, out, std::chars_format::general);
    // The number must use up the whole window: "12abc" stops at the a and is refused. from_chars
    // also accepts "inf" and "nan", which the last test turns away. A refused text may still have
    // written to out, so callers must go by the result.
    return r.ec == std::errc() && r.ptr == s.data() + e && std::isfinite(out);
}

// Columns missing from the rows of the table being read: the first few rows of each
// column are named one by one, the rest counted once the table is read.
struct MissingColumns {
    // With 3, a column absent from ten rows gives three named errors and one closing line about 7
    // more rows.
    static constexpr int kNamedRows = 3;
    // Kept in the order the columns were first missed, which is also the order of the closing
    // report.
    std::vector<std::pair<std::string, int>> counts;  // column, rows without it
};

// One read of a table: what names it in errors and warnings, the region it is
// read for and the columns its rows have left out so far.
struct TableRead {
    const char* message;
    // Only a reference, so the string must outlive the read; ReadTable and loadLocalization keep
    // it in a local variable.
    const std::string& path;
    int32_t gameRegion;
    MissingColumns missing;
};

// The row being read, handed to every field reader, so a field of the wrong type
// or a missing column is named with its table and row.
struct Row {
    // The members are references into the parsed document and to a label that lives for one call.
    // A Row must not be kept after the callback returns.
    const Json& json;
    TableRead& table;
    const std::string& where;
};

bool InRegion1(const Row& row) { return row.table.gameRegion == 1; }

// Counts the miss in the table's shared tally and logs it only while the count is within
// kNamedRows. The text in readAs is just for the message; the caller supplies the value itself.
void ReportMissing(const Row& row, const char* key, const char* readAs) {
    auto& counts = row.table.missing.counts;
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == key; });
    // insert hands back an iterator to the new entry, which stays usable even if the vector had to
    // move its storage.
    if (it == counts.end()) it = counts.insert(counts.end(), {key, 0});
    if (++it->second <= MissingColumns::kNamedRows)
        engine::Log::Error("{}: table {} row {} column {} is missing; read as {}", row.table.message, row.table.path,
                           row.where, key, readAs);
}

// Runs once after the last row, when the totals are final. Columns missed in at most kNamedRows
// rows were already named in full and are passed over.
void ReportMissingRest(const TableRead& table) {
    for (const auto& [column, rows] : table.missing.counts)
        if (rows > MissingColumns::kNamedRows)
            engine::Log::Error("{}: table {} column {} is missing in {} more rows", table.message, table.path, column,
                               rows - MissingColumns::kNamedRows);
}

// Logs only and changes nothing, so readAs has to match what the calling reader really returns.
void RefuseField(const Row& row, const char* key, const Json& v, const char* expected, const char* readAs) {
    engine::Log::Warning("{}: table {} row {} field {}: {} is not {}; read as {}", row.table.message, row.table.path,
                         row.where, key, v.type_name(), expected, readAs);
}

// A number, or a decimal number written as text; false for anything else.
bool TryDouble(const Json& v, double& out) {
    // A JSON boolean is not a number here, so `true` falls through to false and the caller reports
    // it.
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) return ParseDecimal(v.get_ref<const std::string&>(), out);
    return false;
}

// The number of a field, reporting a value that is no number.
double FieldDouble(const Row& row, const Json& v, const char* key) {
    double d = 0.0;
    if (TryDouble(v, d)) return d;
    // An empty text is how the tables leave a number out.
    if (!(v.is_string() && v.get_ref<const std::string&>().empty())) RefuseField(row, key, v, "a number", "0");
    // A literal 0 and not d, since a refused text such as "12abc" may have left 12 in d.
    return 0.0;
}

// A row's value of a column; null when the value is null or the column is missing.
// A missing column is an error of the table (its value reads as `readAs`, the
// type's zero); a null value is how a table leaves a value out, and is silent.
const Json* Member(const Row& row, const char* key, const char* readAs = "0") {
    // Readers go through here or OptionalMember, so the choice between the two decides whether a
    // missing column is reported.
    auto it = row.json.find(key);
    if (it == row.json.end()) {
        ReportMissing(row, key, readAs);
        return nullptr;
    }
    if (it->is_null()) return nullptr;
    // Points into the parsed document and is valid only as long as that document lives.
    return &*it;
}

// A column the rows may leave out (the languages beyond the three the game ships).
const Json* OptionalMember(const Row& row, const char* key) {
    auto it = row.json.find(key);
    return it == row.json.end() || it->is_null() ? nullptr : &*it;
}

// Null, lists and objects come out as empty text without a log line; readers that want those
// reported check the type first.
std::string ToText(const Json& v) {
    if (v.is_string()) return v.get<std::string>();
    // Signed and unsigned are split so that whole numbers above the int64_t range keep their
    // digits.
    if (v.is_number_integer())
        return v.is_number_unsigned() ? std::to_string(v.get<uint64_t>()) : std::to_string(v.get<int64_t>());
    if (v.is_number_float()) {
        // to_chars writes the shortest text that reads back as the same double, at most 24
        // characters, so the buffer cannot run out. The value 2.0 becomes "2".
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, v.get<double>());
        return std::string(buf, r.ptr);
    }
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return std::string();
}

// Missing, null and unreadable values give 0. Fractions are cut toward zero without a message, so
// 5.9 reads as 5.
int32_t ReadInt(const Row& row, const char* key) {
    const Json* v = Member(row, key);
    if (!v) return 0;
    // The double is kept beside the result because the range test below needs the value before it
    // was cut to the bound: 3000000000 is logged and read as 2147483647.
    const double d = FieldDouble(row, *v, key);
    const int32_t n = SaturateToInt(d);
    // A number past what the game counts in would be cut to the bound without a word.
    if (!(d >= -2147483648.0 && d < 2147483648.0))
        engine::Log::Error("{}: table {} row {} column {}: {} is out of range; read as {}", row.table.message,
                           row.table.path, row.where, key, ToText(*v), n);
    return n;
}

// A count, a length or a price: never below 0.
int32_t ReadCount(const Row& row, const char* key) {
    // The sign is checked on the value already cut to range, so -3000000000 logs twice, once as
    // out of range and once as negative, and then reads as 0.
    const int32_t n = ReadInt(row, key);
    if (n >= 0) return n;
    engine::Log::Error("{}: table {} row {} column {}: {} is negative; read as 0", row.table.message, row.table.path,
                       row.where, key, n);
    return 0;
}

// Unlike ReadInt this has no range check; the double is simply narrowed to float.
float ReadFloat(const Row& row, const char* key) {
    const Json* v = Member(row, key);
    return v ? static_cast<float>(FieldDouble(row, *v, key)) : 0.0f;
}

// The number of a column the row may leave out.
float ReadOptionalFloat(const Row& row, const char* key) {
    const Json* v = OptionalMember(row, key);
    return v ? static_cast<float>(FieldDouble(row, *v, key)) : 0.0f;
}

// Numbers and booleans are accepted as text, so a cell holding 12 reads as "12".
std::string ReadText(const Row& row, const char* key) {
    const Json* v = Member(row, key, "empty");
    // Only the report happens here; ToText below turns the list or object into the empty text the
    // message promises.
    if (v && (v->is_array() || v->is_object())) RefuseField(row, key, *v, "a text", "empty");
    return v ? ToText(*v) : std::string();
}

// true/false, the words in any case; every other non-empty value (the number 0 too) is true.
bool ReadBool(const Row& row, const char* key) {
    const Json* v = Member(row, key, "false");
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_string()) {
        std::string s = v->get<std::string>();
        // Must come before the comparison with "false", or an empty cell would count as true.
        if (s.empty()) return false;
        // tolower is undefined for negative values, which a plain char can hold for bytes above
        // 127, hence the cast.
        for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (s == "false") return false;
        return true;
    }
    // ReadFlag takes the number 0 as false, so swapping the two readers for a column changes what
    // its rows mean.
    return true;
}

// The text of a column the rows may leave out.
std::string ReadOptionalText(const Row& row, const char* key) {
    const Json* v = OptionalMember(row, key);
    if (v && (v->is_array() || v->is_object())) RefuseField(row, key, *v, "a text", "empty");
    return v ? ToText(*v) : std::string();
}

// Flags are numbers that count when above 0 (so `true` reads clear).
bool ReadFlag(const Row& row, const char* key) { return ReadInt(row, key) > 0; }

// Anything but a list gives an empty result; a wrong type is logged, while null is silent.
std::vector<int32_t> ReadIntList(const Row& row, const char* key) {
    std::vector<int32_t> out;
    const Json* v = Member(row, key, "empty");
    if (v && !v->is_array()) RefuseField(row, key, *v, "a list", "empty");
    if (!v || !v->is_array()) return out;
    out.reserve(v->size());
    // A bad element becomes 0 and is not dropped, so later elements keep their places: [1, "x", 3]
    // gives 1, 0, 3. Elements beyond the int32_t range are cut to the bound without the error
    // ReadInt logs.
    for (const auto& e : *v) out.push_back(SaturateToInt(FieldDouble(row, e, key)));
    return out;
}

std::vector<std::string> ReadTextList(const Row& row, const char* key) {
    std::vector<std::string> out;
    const Json* v = Member(row, key, "empty");
    if (v && !v->is_array()) RefuseField(row, key, *v, "a list", "empty");
    if (!v || !v->is_array()) return out;
    out.reserve(v->size());
    for (const auto& e : *v) {
        // A nested list or object is logged and still adds an empty text, so positions hold here
        // too. A null element adds one silently.
        if (e.is_array() || e.is_object()) RefuseField(row, key, e, "a text", "empty");
        out.push_back(ToText(e));
    }
    return out;
}

// Reads and parses a table; reports what went wrong with the table's path.
bool LoadRoot(const std::string& path, const char* message, Json& root) {
    // The resolved file name serves only the messages; the load itself goes by the table path.
    const std::string file = ResourcesFolder::FilePath(path);
    std::string text;
    if (!JsonLoader::loadFileString(path, text)) {
        engine::Log::Error("{}: table {} is missing ({})", message, path, file);
        return false;
    }
    try {
        // The assignment happens only once the parse has succeeded, so a parse error leaves root
        // with its earlier value.
        root = Json::parse(text);
    } catch (const Json::parse_error& e) {
        engine::Log::Error("{}: table {} ({}) does not parse at byte {}: {}", message, path, file, e.byte, e.what());
        return false;
    }
    // A bare number, text or null is valid JSON but has no rows. By now root already holds it, so
    // callers must go by the return value and not look at root.
    if (!root.is_array() && !root.is_object()) {
        engine::Log::Error("{}: table {} ({}) holds no rows (root is {}, at byte 0)", message, path, file,
                           root.type_name());
        return false;
    }
    return true;
}

// Accepts both table shapes: a list, whose rows are labelled 0, 1, 2 and so on, and an object,
// whose rows are labelled by their quoted keys. The callback runs once for each row that is an
// object, in the document's order.
template <class F>
void ForEachRow(const Json& root, TableRead& table, F f) {
    auto one = [&](const Json& json, const std::string& where) {
        // A skipped row still uses up its index, so the labels of later rows match their places in
        // the table.
        if (!json.is_object()) {
            engine::Log::Error("{}: table {} row {} is not an object; skipped", table.message, table.path, where);
            return;
        }
        f(Row{json, table, where});
    };
    // Logged but not fatal: the loops below then do nothing, and the caller ends up with an empty
    // result.
    if (root.empty()) engine::Log::Error("{}: table {} holds no rows", table.message, table.path);
    if (root.is_array()) {
        std::size_t i = 0;
        for (const auto& row : root) one(row, std::to_string(i++));
    } else {
        for (const auto& [k, row] : root.items()) one(row, "\"" + k + "\"");
    }
    // Has to follow the loops, since only then are the counts of missing columns complete.
    ReportMissingRest(table);
}

// Shared path of the list loaders: parse, clear, then build one object per row, let fill set its
// fields and append it. The message prefixes each log line about the table.
template <class R, class Fill>
void ReadTable(const char* name, const char* message, int32_t gameRegion, DesignList<R>& list, Fill fill) {
    const std::string path = std::string("Json/") + name;
    Json root;
    if (!LoadRoot(path, message, root)) return;
    // Cleared only after the table has loaded, so a missing or broken file leaves the old entries
    // in place.
    list.clear();
    TableRead table{message, path, gameRegion, {}};
    // Maps each id to the label of the row that first used it, just for the message about a
    // repeat.
    std::map<int32_t, std::string> rowOfId;
    ForEachRow(root, table, [&](const Row& row) {
        auto r = std::make_shared<R>();
        fill(*r, row);
        // Drops the check at compile time for types without an id member, such as GuideDetailConf.
        // It relies on fill having run, and a missing id reads as 0, so two rows without one are
        // reported as sharing id 0.
        if constexpr (requires { r->id; }) {
            // Lookups by id keep the first row of an id; a second one is a slip in the table worth naming.
            // The row stays in the list, which some tables are read by place from.
            const auto [at, fresh] = rowOfId.emplace(r->id, row.where);
            if (!fresh)
                engine::Log::Error(
                    "{}: table {} row {} column id: {} is already the id of row {}; lookups by id keep row {}", message,
                    path, row.where, r->id, at->second, at->second);
        }
        list.push_back(std::move(r));
    });
}

// The columns every task table has.
void ReadTaskRow(TaskRowConfig& r, const Row& j) {
    // Takes the shared base type by reference, so one function serves the main, daily and
    // achievement tables. Each of those loaders calls it first and then reads its own columns.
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

// Takes the extensionless table path, such as Json/city, that ReadTable also builds.
bool JsonLoader::loadFileString(const std::string& path, std::string& out) {
    return ResourcesFolder::LoadText(path, out);
}

// Runs the same checks as the list loaders. When it returns false, out may be unchanged or may
// hold a root that has no rows.
bool JsonLoader::fileToJsonObj(const std::string& path, Json& out) { return LoadRoot(path, "load json error", out); }

// Counts the UTF-16 code units a UTF-8 text would need, looking only at the first byte of each
// character. loadLocalization uses it to judge how long a variant text is.
int32_t JsonLoader::Utf16Length(const std::string& s) {
    int32_t n = 0;
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The high bits of the first byte give the sequence length: 0xC3 shifted by 5 is 0x6, so 2
        // bytes, and 0xE4 shifted by 4 is 0xE, so 3 bytes. A byte that fits no pattern counts as
        // 1, which keeps the loop moving.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // Characters of 4 bytes lie beyond the 16-bit range and take a surrogate pair, hence 2.
        n += len == 4 ? 2 : 1;
        // A sequence cut off at the end may push i past the size; the loop test then stops it
        // before another byte is read.
        i += len;
    }
    return n;
}

void JsonLoader::loadCities(DesignList<CityConfig>& list) const {
    ReadTable("city", "load city error", gameRegion_, list, [](CityConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.prefix = ReadText(j, "spotSpritePrefix");
        r.posX = ReadFloat(j, "posX");
        r.posY = ReadFloat(j, "posY");
        r.bOpen = ReadFlag(j, "bOpen");
        // The base column is still read first, so it is reported when missing even in region 1. A
        // missing bOpen1 reads as 0 and closes the city there, whatever bOpen says.
        if (InRegion1(j)) r.bOpen = ReadFlag(j, "bOpen1");
        // Must be read before the positions, because the number of spots decides which of them are
        // required.
        r.spots = ReadTextList(j, "spots");
        r.foods = ReadTextList(j, "foods");
        // After this the loop adds exactly four entries, so entry i - 1 belongs to spot i however
        // many spots are listed.
        r.spotPosList.clear();
        // For a city with two spots, a missing spot2PosX is an error, while a missing spot3PosX
        // and spot3PosZ silently give (0, 1, 0).
        for (int i = 1; i <= 4; ++i) {
            const std::string x = "spot" + std::to_string(i) + "PosX";
            const std::string z = "spot" + std::to_string(i) + "PosZ";
            // A city has the positions of the spots it lists; those beyond may be left out.
            const bool listed = static_cast<size_t>(i) <= r.spots.size();
            // Both readers need the same signature for this choice between them to compile.
            auto read = listed ? ReadFloat : ReadOptionalFloat;
            r.spotPosList.emplace_back(read(j, x.c_str()), 1.0f, read(j, z.c_str()));
        }
        r.treeType = ReadInt(j, "treeType");
        r.locationType = ReadInt(j, "locationType");
    });
}

void JsonLoader::loadRoutes(DesignList<RouteConfig>& list) const {
    ReadTable("routes", "load routes error", gameRegion_, list, [](RouteConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.startCity = ReadInt(j, "startCity");
        r.endCity = ReadInt(j, "endCity");
        r.desc = ReadText(j, "desc");
        r.codePrefix = ReadText(j, "codePrefix");
        // A negative distance is raised to 0, whereas the costs and prices below go through
        // ReadInt and keep their sign.
        r.distance = ReadCount(j, "distance");
        r.moneyCost = ReadInt(j, "moneyCost");
        r.timeCost = ReadInt(j, "timeCost");
        r.baseTicketPrice = ReadInt(j, "baseTicketPrice");
        r.initialPassengerCount = ReadInt(j, "initialPassengerCount");
        r.gateNumber = ReadInt(j, "boardingGate");
        r.requiredMainLv = ReadInt(j, "requiredMainLv");
        r.difficulty = ReadInt(j, "difficulty");
        r.bOpen = ReadFlag(j, "bOpen");
        if (InRegion1(j)) {
            // Region 1 replaces the destination as well as the open flag; the start city is shared
            // by all regions.
            r.endCity = ReadInt(j, "endCity1");
            r.bOpen = ReadFlag(j, "bOpen1");
        }
        // These lists are read independently, and nothing here makes their lengths agree.
        r.flightCost = ReadIntList(j, "flightCost");
        r.flightTakeOffHour = ReadIntList(j, "flightTakeOffHour");
        r.requiredMainLv4Flights = ReadIntList(j, "requiredMainLv4Flights");
        r.threshold = ReadIntList(j, "threshold");
    });
}

void JsonLoader::loadAirPlanes(DesignList<AirPlaneConfig>& list) const {
    ReadTable("planes", "load planes error", gameRegion_, list, [](AirPlaneConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.prefab = ReadText(j, "prefab");
        // Clamped to 0 from below, unlike speed, which may come through negative.
        r.maxSeatCount = ReadCount(j, "maxSeatCount");
        r.speed = ReadInt(j, "speed");
    });
}

void JsonLoader::loadObjects(DesignList<ObjectConfig>& list) const {
    ReadTable("objects", "load objects error", gameRegion_, list, [](ObjectConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.lockedPrefab = ReadText(j, "lockedPrefab");
        r.bInBuildList = ReadFlag(j, "bInBuildList");
        // ReadBool takes any number as true, so this column needs true or false, while
        // bInBuildList above goes by whether the number is above 0.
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

void JsonLoader::loadObjectLevels(DesignList<ObjectLevelConfig>& list) const {
    ReadTable("objectLevels", "load objectLevels error", gameRegion_, list, [](ObjectLevelConfig& r, const Row& j) {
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
        // The first two effect parameters keep their fractions; the third and fourth are read as
        // whole numbers, so 0.5 there becomes 0.
        r.effectParam = ReadFloat(j, "effectParam");
        r.effectType2 = ReadInt(j, "effectType2");
        r.effectParam2 = ReadFloat(j, "effectParam2");
        r.effectType3 = ReadInt(j, "effectType3");
        r.effectParam3 = ReadInt(j, "effectParam3");
        r.effectType4 = ReadInt(j, "effectType4");
        r.effectParam4 = ReadInt(j, "effectParam4");
        // Read as a whole number before it is stored as a float, so 3.7 becomes 3.
        r.requiredMainLv = static_cast<float>(ReadInt(j, "requiredMainLv"));
        r.bShowInUnlock = ReadFlag(j, "bShowInUnlock");
        r.pos = glm::vec3(ReadFloat(j, "posX"), ReadFloat(j, "posY"), ReadFloat(j, "posZ"));
        // The table gives only a turn about the y axis; the other two angles are fixed at 0.
        r.rot = glm::vec3(0.0f, ReadFloat(j, "rotY"), 0.0f);
        r.prevObjId = ReadInt(j, "prevObjId");
        r.prevObjLv = ReadInt(j, "prevObjLv");
        r.gates = ReadIntList(j, "gates");
    });
}

void JsonLoader::loadPeople(DesignList<PeopleConfig>& list) const {
    ReadTable("people", "load people error", gameRegion_, list, [](PeopleConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.gender = ReadInt(j, "gender");
        // The column is called salary, not baseSalary, so a search for the field name will not
        // find it in the table.
        r.baseSalary = ReadCount(j, "salary");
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
        // Appends and does not assign, so entries a new PeopleConfig might start with would stay
        // in front.
        r.skills.insert(r.skills.end(), s.begin(), s.end());
    });
}

// The shopType column is read and its value dropped; the call still logs when that column is
// missing or malformed.
void JsonLoader::loadSkills(DesignList<SkillConfig>& list) const {
    ReadTable("skills", "load skills error", gameRegion_, list, [](SkillConfig& r, const Row& j) {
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

void JsonLoader::loadFoods(DesignList<FoodConfig>& list) const {
    ReadTable("foods", "load foods error", gameRegion_, list, [](FoodConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.desc = ReadText(j, "desc");
        r.category = ReadInt(j, "category");
        r.level = ReadInt(j, "level");
        r.upgradeCost = ReadInt(j, "upgradeCost");
        r.upgradeTime = ReadInt(j, "upgradeTime");
        // Read as a float, so fractions survive here, while upgradeTime is cut to a whole number.
        r.produceTime = ReadFloat(j, "produceTime");
        r.effect = ReadInt(j, "effect");
        r.effectCity = ReadInt(j, "effectCity");
        r.cost = ReadInt(j, "cost");
    });
}

void JsonLoader::loadCompanyLevels(DesignList<LevelConfig>& list) const {
    ReadTable("levels", "load levels error", gameRegion_, list, [](LevelConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.rivalService = ReadInt(j, "rivalService");
        r.bOpen = ReadFlag(j, "bOpen");
        // Follows the rule of the city table: in region 1 bOpen1 alone decides, and a missing one
        // leaves the level closed.
        if (InRegion1(j)) r.bOpen = ReadFlag(j, "bOpen1");
        r.standards = ReadIntList(j, "standards");
        r.values = ReadIntList(j, "values");
        r.unlocks = ReadIntList(j, "unlocks");
        r.rivalServiceLevels = ReadIntList(j, "rivalServiceLevels");
    });
}

void JsonLoader::loadUnlock(DesignList<UnlockConfig>& list) const {
    ReadTable("unlock", "load unlock error", gameRegion_, list, [](UnlockConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.name = ReadText(j, "name");
        r.level = ReadInt(j, "level");
        r.functionId = ReadInt(j, "functionId");
        r.bShowHint = ReadBool(j, "bShowHint");
        r.type = ReadInt(j, "type");
        r.iconSprite = ReadText(j, "iconSprite");
    });
}

void JsonLoader::loadReviews(DesignList<ReviewConfig>& list) const {
    ReadTable("review", "load review error", gameRegion_, list, [](ReviewConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.text = ReadText(j, "text");
        r.objectId = ReadInt(j, "objectId");
        r.objectLv = ReadInt(j, "objectLv");
        // Only a number above 0 marks a review as good; 0, a negative number or a missing value
        // does not.
        r.bGood = ReadFlag(j, "bGood");
    });
}

void JsonLoader::loadMainTask(DesignList<MainTaskConfig>& list) const {
    ReadTable("MainTask", "load MainTask error", gameRegion_, list, [](MainTaskConfig& r, const Row& j) {
        ReadTaskRow(r, j);
        r.guideId = ReadInt(j, "guideId");
        // Task tables read bOpen with ReadBool, unlike cities, routes and levels, so a number 0
        // here would open the task.
        r.bOpen = ReadBool(j, "bOpen");
        // The minLevel column lands in a field named level; the daily tasks keep the column's
        // name.
        r.level = ReadInt(j, "minLevel");
        r.cityLevel = ReadInt(j, "cityLevel");
        r.prevId = ReadInt(j, "prevId");
        r.priority = ReadInt(j, "priority");
    });
}

void JsonLoader::loadDailyTask(DesignList<DailyTaskConfig>& list) const {
    ReadTable("dailyTask", "load dailyTasks error", gameRegion_, list, [](DailyTaskConfig& r, const Row& j) {
        ReadTaskRow(r, j);
        r.guideId = ReadInt(j, "guideId");
        r.bOpen = ReadBool(j, "bOpen");
        r.minLevel = ReadInt(j, "minLevel");
        r.maxLevel = ReadInt(j, "maxLevel");
    });
}

void JsonLoader::loadAchievement(DesignList<AchievementConfig>& list) const {
    ReadTable("achievement", "load achievement error", gameRegion_, list, [](AchievementConfig& r, const Row& j) {
        ReadTaskRow(r, j);
        // The one column achievements add to the shared task columns.
        r.tab = ReadInt(j, "tab");
    });
}

void JsonLoader::loadRandomNames(DesignList<randomNamesConfig>& list) const {
    ReadTable("randomNames", "load randomNamess error", gameRegion_, list, [](randomNamesConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.surName = ReadText(j, "surName");
        r.femaleFirstName = ReadText(j, "femaleFirstName");
        r.maleFirstName = ReadText(j, "maleFirstName");
    });
}

void JsonLoader::loadScenario(DesignList<PBScenarioConf>& list) const {
    ReadTable("scenarioConf", "load scenarioConf error", gameRegion_, list, [](PBScenarioConf& r, const Row& j) {
        r.pk = ReadInt(j, "pk");
        r.serialIndex = ReadInt(j, "serialIndex");
        r.roleId = ReadInt(j, "roleId");
        r.leftSide = ReadInt(j, "leftSide");
        r.animationType = ReadInt(j, "animationType");
        r.expressionType = ReadInt(j, "expressionType");
        // Kept as text, so a numeric id such as 12 in the table is stored as "12".
        r.dialogId = ReadText(j, "dialogId");
        r.dialogType = ReadInt(j, "dialogType");
        r.paramType1 = ReadInt(j, "paramType1");
        r.paramType2 = ReadInt(j, "paramType2");
        r.paramType3 = ReadInt(j, "paramType3");
        r.relationParam = ReadInt(j, "relationParam");
        r.localization = ReadText(j, "localization");
    });
}

// GuideDetailConf has no id member, so ReadTable skips its check for repeats and rows sharing a
// guideGid are all kept without a message.
void JsonLoader::loadNBGuideDetails(DesignList<GuideDetailConf>& list) const {
    ReadTable("guideDetailConf", "load guideDetailConf error", gameRegion_, list, [](GuideDetailConf& r, const Row& j) {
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

void JsonLoader::loadNPCDialog(DesignList<NPCDialog>& list) const {
    ReadTable("npcDialog", "load npcDialog error", gameRegion_, list, [](NPCDialog& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.peopleType = ReadInt(j, "peopleType");
        r.contextType = ReadInt(j, "contextType");
        r.param = ReadInt(j, "param");
        r.param2 = ReadInt(j, "param2");
        r.text = ReadText(j, "text");
    });
}

// An empty table logs an error through ForEachRow; CheckUIHelp looks for that case first to stay
// quiet about it.
void JsonLoader::LoadUIHelp(DesignList<UIHelpConfig>& list) const {
    ReadTable("uiHelp", "load uiHelp error", gameRegion_, list, [](UIHelpConfig& r, const Row& j) {
        r.id = ReadInt(j, "id");
        r.frameId = ReadInt(j, "frameId");
        r.frameTab = ReadInt(j, "frameTab");
        r.helpType = ReadInt(j, "helpType");
        r.desc = ReadText(j, "desc");
        r.guideContent = ReadInt(j, "guideContent");
    });
}

// Loads the help table only for the problems it logs. A missing file or an empty list passes in
// silence.
void JsonLoader::CheckUIHelp() const {
    std::string text;
    if (!loadFileString("Json/uiHelp", text)) return;  // no help table: nothing to name
    // Parsing without exceptions marks broken text as discarded. That case falls through on
    // purpose, so LoadUIHelp parses again and reports the byte where it failed.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_discarded() && root.is_array() && root.empty()) return;  // no entries, as shipped
    // Thrown away at the end of the function; only the log lines matter.
    DesignList<UIHelpConfig> rows;
    LoadUIHelp(rows);
}

// Walks the rows itself and does not use ReadTable, because the target is a map keyed by text and
// not a list.
void JsonLoader::loadLocalization(StringResMgr::Table& map) const {
    const std::string path = "Json/localization";
    const char* message = "load localization error";
    Json root;
    if (!LoadRoot(path, message, root)) return;
    // Comes after LoadRoot, so a failed load keeps the texts already in the map.
    map.Clear();
    TableRead table{message, path, gameRegion_, {}};
    ForEachRow(root, table, [&](const Row& j) {
        StringUnit u;
        // These three languages are required and reported when missing; the four after them are
        // optional and stay empty without a word.
        u.en = ReadText(j, "en");
        u.zh = ReadText(j, "zh");
        u.tw = ReadText(j, "tw");
        u.kr = ReadOptionalText(j, "kr");
        u.jp = ReadOptionalText(j, "jp");
        u.th = ReadOptionalText(j, "th");
        u.vn = ReadOptionalText(j, "vn");
        const std::string key = ReadText(j, "name");
        // Has to run before u is moved into the map. Variant columns are optional, and a missing
        // one has length 0, which keeps the base text.
        if (InRegion1(j)) {
            // A variant replaces the base text only when it is at least two characters long.
            auto variant = [&](const char* col, std::string& text) {
                std::string v = ReadOptionalText(j, col);
                // Length is in UTF-16 units: a single Chinese character counts 1 and keeps the
                // base text, while "OK" counts 2 and replaces it.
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
        // The first row of a key wins. The return below leaves only this callback, so the
        // remaining rows are still read.
        if (map.ContainsKey(key)) {
            engine::Log::Error("重复的多语言项目：{}", key);
            return;
        }
        map.TryAdd(key, std::move(u));
    });
}
