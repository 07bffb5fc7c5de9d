/*
 * Turns a recorded throw into JSON text and back. Reading is all or nothing: a caller gets two
 * lists of equal length or no value.
 */
#include "screens/map/saveDiceData.h"

#include <nlohmann/json.hpp>

namespace {
// Fills `out` as it goes, so after false it may hold part of a list; FromJson then drops the whole
// object.
bool ReadList(const nlohmann::json& j, const char* key, std::vector<engine::Vector3>& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array()) return false;
    for (const auto& v : *it) {
        if (!v.is_object()) return false;
        engine::Vector3 p{};
        for (auto [name, slot] : {std::pair{"x", &p.x}, std::pair{"y", &p.y}, std::pair{"z", &p.z}}) {
            auto f = v.find(name);
            if (f == v.end() || !f->is_number()) return false;
            *slot = f->get<float>();
        }
        out.push_back(p);
    }
    return true;
}
// The ordered type keeps x, y, z in the order written.
nlohmann::ordered_json WriteList(const std::vector<engine::Vector3>& list) {
    auto a = nlohmann::ordered_json::array();
    for (const auto& p : list) a.push_back({{"x", p.x}, {"y", p.y}, {"z", p.z}});
    return a;
}
}  // namespace

std::optional<saveDiceData> saveDiceData::FromJson(const std::string& text) {
    // With exceptions turned off, broken text comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    saveDiceData d;
    if (!ReadList(j, "posList", d.posList) || !ReadList(j, "rotList", d.rotList)) return std::nullopt;
    // Position i belongs with rotation i, so unequal lists cannot be paired.
    if (d.posList.size() != d.rotList.size()) return std::nullopt;
    return d;
}

std::string saveDiceData::ToJson() const {
    nlohmann::ordered_json j;
    j["posList"] = WriteList(posList);
    j["rotList"] = WriteList(rotList);
    return j.dump();
}
