#pragma once
// A template's parsed nodes as text, every field and the exact bits of every
// number, so two readings of one text can be compared whole.
#include "engine/ui/Prefab.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace template_dump {

inline std::string Bits(double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%a", d);
    return buf;
}

inline void Value(const engine::PropertyValue& v, std::string& out) {
    // Appended piece by piece: gcc's optimiser reports a false overlap for "<" + std::string(...).
    out += '<';
    out += engine::PropertyValue::KindName(v.kind);
    out += v.boolean ? " T " : " F ";
    out += Bits(v.number);
    out += " '";
    out += v.text;
    out += "' '";
    out += v.op;
    out += "' [";
    for (auto& i : v.items) Value(i, out);
    out += "] {";
    for (auto& [k, m] : v.members) {
        out += "'" + k + "':";
        Value(m, out);
    }
    out += "}>";
}

inline void Node(const engine::PrefabNode& n, std::string& out) {
    auto vec = [&out](const char* name, const std::optional<engine::Vector3>& v) {
        out += name;
        if (v) out += Bits(v->x) + "," + Bits(v->y) + "," + Bits(v->z);
        out += ";";
    };
    out += "(name '" + n.name + "' template '" + n.templatePath + "' active " +
        (n.active ? (*n.active ? "T" : "F") : "-") + " tag " + (n.tag ? "'" + *n.tag + "'" : "-") + " layer " +
        (n.layer ? std::to_string(*n.layer) : "-") + " ";
    vec("pos", n.pos);
    vec("euler", n.euler);
    vec("scale", n.scale);
    for (auto& c : n.components) {
        out += " [" + c.type + (c.enabled ? " on " : " off ");
        Value(c.props, out);
        out += "]";
    }
    for (auto& c : n.children) Node(c, out);
    out += ")";
}

inline std::string Node(const engine::PrefabNode& n) {
    std::string out;
    Node(n, out);
    return out;
}

// Empty when equal, else both texts from a little before their first difference.
inline std::string FirstDifference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t from = i > 60 ? i - 60 : 0;
    return "at " + std::to_string(i) + ": " + a.substr(from, 160) + "\n   vs: " + b.substr(from, 160);
}

}  // namespace template_dump
