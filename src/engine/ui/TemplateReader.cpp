/*
 * Turns the JSON text of a template into a tree of PrefabNode, in two ways. ReadGeneral parses the
 * text into a document and walks it with ToNode and ToValue, which throw at the first bad value;
 * it logs the message and returns false. ReadQuick makes one pass over the characters with
 * QuickReader and builds the nodes directly, logging nothing. Its false means just that it
 * declined the text, and ReadGeneral can then settle the result or the message. A rule changed in
 * one reader has to change in the other, or a template's meaning would depend on which one took
 * it.
 */
#include "engine/ui/TemplateReader.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <exception>
#include <limits>
#include <system_error>

namespace engine::template_reader {
namespace {
using json = nlohmann::ordered_json;
using Kind = PropertyValue::Kind;

// Not derived from std::exception, so ReadGeneral needs a catch of its own for it. The text
// already starts with the template's path, which is why that catch does not add it.
struct ParseError {
    std::string what;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ParseError{where + ": " + what}; }

// Nested values are converted by recursion with the same `where`, so a message about an item deep
// in an array names the property that holds it, not the item's index.
PropertyValue ToValue(const json& j, const std::string& where) {
    PropertyValue v;
    switch (j.type()) {
        case json::value_t::null: v.kind = Kind::Null; break;
        case json::value_t::boolean:
            v.kind = Kind::Bool;
            v.boolean = j.get<bool>();
            break;
        // The three JSON number types end as one double, so an integer beyond 2^53 may be rounded.
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            v.kind = Kind::Number;
            v.number = j.get<double>();
            break;
        case json::value_t::string:
            v.kind = Kind::String;
            v.text = j.get<std::string>();
            break;
        case json::value_t::array:
            v.kind = Kind::Array;
            for (auto& i : j) v.items.push_back(ToValue(i, where));
            break;
        case json::value_t::object:
            // The order matters: a "ref" member makes a Ref whatever else the object holds, while
            // "asset" and "call" count just when they stand alone. {"asset": "a", "x": 1}
            // therefore stays a plain object with two members.
            if (j.contains("ref")) {
                if (!j["ref"].is_string()) Fail(where, "a ref must be a path");
                v.kind = Kind::Ref;
                v.text = j["ref"].get<std::string>();
                if (j.contains("component")) {
                    if (!j["component"].is_string()) Fail(where, "a ref's component must be a type name");
                    v.op = j["component"].get<std::string>();
                }
            } else if (j.contains("asset") && j.size() == 1) {
                if (!j["asset"].is_string()) Fail(where, "an asset must be a key");
                v.kind = Kind::Asset;
                v.text = j["asset"].get<std::string>();
            } else if (j.contains("call") && j.size() == 1) {
                const json& c = j["call"];
                // Indexing a const document with a missing key is undefined in this library, so
                // contains is asked before the member is read.
                if (!c.is_object() || !c.contains("op") || !c["op"].is_string())
                    Fail(where, "a call needs {\"target\": path, \"op\": name}");
                v.kind = Kind::Call;
                if (c.contains("target")) {
                    if (!c["target"].is_string()) Fail(where, "a call's target must be a path");
                    v.text = c["target"].get<std::string>();
                }
                v.op = c["op"].get<std::string>();
                // An explicit null argument still adds one item, of kind Null, so it differs from
                // a call without "arg", whose items stay empty.
                if (c.contains("arg")) v.items.push_back(ToValue(c["arg"], where));
            } else {
                v.kind = Kind::Object;
                for (auto it = j.begin(); it != j.end(); ++it)
                    v.members.emplace_back(it.key(), ToValue(it.value(), where));
            }
            break;
        default: Fail(where, "a value of an unreadable kind");
    }
    return v;
}

// `missing` fills z when two numbers are given: [2, 3] becomes (2, 3, 0) for "pos" but (2, 3, 1)
// for "scale", so a flat scale does not collapse the depth.
Vector3 ToVector(const json& j, const std::string& where, const char* key, float missing) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) Fail(where, std::string(key) + " must be [x, y] or [x, y, z]");
    Vector3 out(missing);
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) Fail(where, std::string(key) + " must hold numbers");
        out[static_cast<int>(i)] = j[i].get<float>();
    }
    return out;
}

// Goes through the members in file order and picks the field by name; a field the template leaves
// out keeps PrefabNode's default. Children are read by recursion, with their names added to
// `where`.
PrefabNode ToNode(const json& j, const std::string& where) {
    if (!j.is_object()) Fail(where, "a node must be an object");
    PrefabNode n;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        if (k == "name") {
            if (!v.is_string()) Fail(where, "name must be a string");
            n.name = v.get<std::string>();
        } else if (k == "active") {
            if (!v.is_boolean()) Fail(where, "active must be true or false");
            n.active = v.get<bool>();
        } else if (k == "tag") {
            if (!v.is_string()) Fail(where, "tag must be a string");
            n.tag = v.get<std::string>();
        } else if (k == "layer") {
            if (!v.is_number_integer()) Fail(where, "layer must be an integer");
            n.layer = v.get<int32_t>();
        } else if (k == "pos") {
            n.pos = ToVector(v, where, "pos", 0.0f);
        } else if (k == "euler") {
            n.euler = ToVector(v, where, "euler", 0.0f);
        } else if (k == "scale") {
            n.scale = ToVector(v, where, "scale", 1.0f);
        } else if (k == "template") {
            if (!v.is_string() || v.get<std::string>().empty()) Fail(where, "template must be a template path");
            n.templatePath = v.get<std::string>();
        } else if (k == "components") {
            if (!v.is_array()) Fail(where, "components must be an array");
            for (auto& c : v) {
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    Fail(where, "a component needs a type name");
                PrefabComponent pc;
                pc.type = c["type"].get<std::string>();
                const std::string cw = where + " " + pc.type;
                if (c.contains("enabled")) {
                    if (!c["enabled"].is_boolean()) Fail(cw, "enabled must be true or false");
                    pc.enabled = c["enabled"].get<bool>();
                }
                // Set even without "props", so a component with no properties carries an empty
                // object and not a Null value.
                pc.props.kind = Kind::Object;
                if (c.contains("props")) {
                    if (!c["props"].is_object()) Fail(cw, "props must be an object");
                    // The message path grows down to the property: for template "UI/Login", child
                    // "Ok", type "UIButton" and property "color" it reads "UI/Login/Ok
                    // UIButton.color".
                    for (auto p = c["props"].begin(); p != c["props"].end(); ++p)
                        pc.props.members.emplace_back(p.key(), ToValue(p.value(), cw + "." + p.key()));
                }
                n.components.push_back(std::move(pc));
            }
        } else if (k == "children") {
            if (!v.is_array()) Fail(where, "children must be an array");
            for (auto& c : v) {
                // The name is taken before the child has been checked, so a child that is no
                // object, or has no string name, shows as "?" in the message that ToNode then
                // gives.
                const std::string cw = where + "/" +
                    (c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : "?");
                n.children.push_back(ToNode(c, cw));
            }
        } else {
            Log::Warning("Template {}: unknown node field {}", where, k);
        }
    }
    // Tested after the loop because the fields may come in any order. A node made from another
    // template may leave its name out.
    if (n.name.empty() && n.templatePath.empty()) Fail(where, "a node needs a name");
    return n;
}

// The quick reader. It follows the general reader's rules for every value it
// takes, and gives up (returns false) wherever it would have to decide
// something the general reader decides otherwise: a duplicate key (the
// document keeps the last value), an unknown node field (a warning), any error.
class QuickReader {
public:
    explicit QuickReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

    // `root` must be newly made: strings are appended to and lists grown in place. After a false
    // it may be partly filled. Text left after the root node, other than white space, also
    // declines.
    bool Read(PrefabNode& root) {
        if (!Node(root, 0)) return false;
        Space();
        return p_ == end_;
    }

private:
    // Bounds the recursion, so deeply nested text is declined before it can use up the stack.
    // Nodes and the values inside them share the count: the root is at 0, its children at 1, and
    // the property values of such a child start at 2.
    static constexpr int kMaxDepth = 200;

    void Space() {
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
    }
    // On a mismatch the white space is gone but the character stays, so callers can try one after
    // another, as in Eat(',') and then Eat('}').
    bool Eat(char c) {
        Space();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    // The length is compared first so the view stays within the text. What follows the word is not
    // looked at: in "truex" the caller's next Eat meets the x and declines.
    bool Word(std::string_view w) {
        if (static_cast<std::size_t>(end_ - p_) < w.size() || std::string_view(p_, w.size()) != w) return false;
        p_ += w.size();
        return true;
    }
    bool Bool(bool& out) {
        Space();
        if (Word("true")) out = true;
        else if (Word("false")) out = false;
        else return false;
        return true;
    }
    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // The default range fits a continuation byte in general; Utf8 narrows it for the second byte
    // after certain lead bytes.
    static bool Cont(const char* q, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
        const auto c = static_cast<unsigned char>(*q);
        return c >= lo && c <= hi;
    }
    // A UTF-8 sequence of the lengths and ranges the general reader accepts; its length, or 0.
    int Utf8() const {
        const auto c = static_cast<unsigned char>(*p_);
        const std::ptrdiff_t left = end_ - p_;
        if (c >= 0xC2 && c <= 0xDF) return left >= 2 && Cont(p_ + 1) ? 2 : 0;
        if (c >= 0xE0 && c <= 0xEF) {
            // After E0 a second byte below A0 would be an overlong form, and after ED one above 9F
            // would encode a surrogate. The length is tested before the bytes are read, so a
            // sequence cut off at the end gives 0.
            const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
            return left >= 3 && Cont(p_ + 1, lo, hi) && Cont(p_ + 2) ? 3 : 0;
        }
        if (c >= 0xF0 && c <= 0xF4) {
            // The same narrowing for four bytes: F0 excludes overlong forms, and F4 stops at
            // U+10FFFF.
            const unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
            return left >= 4 && Cont(p_ + 1, lo, hi) && Cont(p_ + 2) && Cont(p_ + 3) ? 4 : 0;
        }
        return 0;
    }
    // Appends to `out`, which callers pass in empty. Plain ASCII is copied a run at a time; a
    // quote, a backslash, a control character or a byte from 0x80 up ends the run and is handled
    // below it.
    bool String(std::string& out) {
        if (!Eat('"')) return false;
        for (;;) {
            const char* run = p_;
            while (p_ != end_) {
                // Unsigned, since a signed char would make bytes from 0x80 up negative and the
                // test against 0x20 would take them for control characters.
                const auto c = static_cast<unsigned char>(*p_);
                if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
                ++p_;
            }
            out.append(run, p_);
            if (p_ == end_) return false;
            const auto c = static_cast<unsigned char>(*p_);
            if (c == '"') {
                ++p_;
                return true;
            }
            if (c < 0x20) return false;
            if (c >= 0x80) {
                const int n = Utf8();
                if (n == 0) return false;
                out.append(p_, static_cast<std::size_t>(n));
                p_ += n;
                continue;
            }
            // An escape.
            if (end_ - p_ < 2) return false;
            const char e = p_[1];
            p_ += 2;
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    if (end_ - p_ < 4) return false;
                    int code = 0;
                    for (int i = 0; i < 4; ++i) {
                        const int h = Hex(p_[i]);
                        if (h < 0) return false;
                        code = code * 16 + h;
                    }
                    p_ += 4;
                    if (code >= 0xD800 && code <= 0xDFFF) return false;  // surrogates: the general reader's
                    if (code < 0x80) {
                        out += static_cast<char>(code);
                    } else if (code < 0x800) {
                        out += static_cast<char>(0xC0 | (code >> 6));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    } else {
                        out += static_cast<char>(0xE0 | (code >> 12));
                        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                        out += static_cast<char>(0x80 | (code & 0x3F));
                    }
                    break;
                }
                default: return false;
            }
        }
    }
    static bool Digit(const char* q, const char* end) { return q != end && *q >= '0' && *q <= '9'; }
    // A JSON number. An integer (no fraction, no exponent) of up to 15 digits,
    // exact in a double, as `whole`; a larger one is declined.
    bool Number(double& value, bool& integer, int64_t& whole) {
        Space();
        // `q` scans ahead, and p_ moves once the whole number has the right form; `start` is kept
        // for the conversion of fractions, which needs the sign too.
        const char* start = p_;
        const char* q = p_;
        const bool negative = q != end_ && *q == '-';
        if (negative) ++q;
        if (!Digit(q, end_)) return false;
        const char* digits = q;
        // In "012" the scan stops after the 0, and the caller's next Eat meets the 1 and declines.
        if (*q == '0') {
            ++q;  // a leading zero stands alone
        } else {
            while (Digit(q, end_)) ++q;
        }
        const char* digitsEnd = q;
        integer = true;
        if (q != end_ && *q == '.') {
            integer = false;
            ++q;
            if (!Digit(q, end_)) return false;
            while (Digit(q, end_)) ++q;
        }
        if (q != end_ && (*q == 'e' || *q == 'E')) {
            integer = false;
            ++q;
            if (q != end_ && (*q == '+' || *q == '-')) ++q;
            if (!Digit(q, end_)) return false;
            while (Digit(q, end_)) ++q;
        }
        p_ = q;
        if (integer) {
            // Checked before the loop, so `v` cannot overflow: 15 digits stay below 10^15. The
            // sign is not counted. For -42 the loop gives 4, then 42, and `whole` becomes -42.
            if (digitsEnd - digits > 15) return false;
            int64_t v = 0;
            for (const char* d = digits; d != digitsEnd; ++d) v = v * 10 + (*d - '0');
            whole = negative ? -v : v;
            value = static_cast<double>(whole);
            return true;
        }
        // from_chars does not depend on the locale, so the decimal point is read alike everywhere.
        // A number out of range, such as 1e999, sets an error and declines; the pointer test makes
        // sure that the conversion ended where the scan did. `whole` is not set on this path.
        const auto r = std::from_chars(start, p_, value);
        return r.ec == std::errc() && r.ptr == p_;
    }
    // A value as ToValue makes it.
    bool Value(PropertyValue& v, int depth) {
        Space();
        if (p_ == end_) return false;
        // The first character decides the kind. `v` must be newly made, because lists are appended
        // to and the null case relies on the default kind.
        switch (*p_) {
            case '"': v.kind = Kind::String; return String(v.text);
            // Inner values are classified before the object around them, so the argument of a call
            // is already a Ref or an Asset when the call itself is recognised.
            case '{': ++p_; return depth < kMaxDepth && Members(v, depth + 1) && Classify(v);
            case '[':
                ++p_;
                if (depth >= kMaxDepth) return false;
                v.kind = Kind::Array;
                if (Eat(']')) return true;
                for (;;) {
                    // The item is added first and filled in place. The reference stays good
                    // because the nested call grows the item's own lists, not this one.
                    v.items.emplace_back();
                    if (!Value(v.items.back(), depth + 1)) return false;
                    // A comma must be followed by another value, so "[1,]" declines at the
                    // bracket.
                    if (Eat(',')) continue;
                    return Eat(']');
                }
            case 't':
            case 'f': v.kind = Kind::Bool; return Bool(v.boolean);
            case 'n': return Word("null");
            default: {
                bool integer = false;
                int64_t whole = 0;
                v.kind = Kind::Number;
                return Number(v.number, integer, whole);
            }
        }
    }
    // An object's members after its '{', in file order, each value as ToValue makes it.
    bool Members(PropertyValue& v, int depth) {
        v.kind = Kind::Object;
        if (Eat('}')) return true;
        for (;;) {
            std::string key;
            if (!String(key) || !Eat(':')) return false;
            // Compares with the members read so far, a plain scan that suits the small objects of
            // a template.
            for (auto& m : v.members)
                if (m.first == key) return false;
            v.members.emplace_back(std::move(key), PropertyValue());
            if (!Value(v.members.back().second, depth)) return false;
            if (Eat(',')) continue;
            return Eat('}');
        }
    }
    // A plain object turned into a ref, an asset or a call, as ToValue tells them apart.
    static bool Classify(PropertyValue& v) {
        if (PropertyValue* ref = Find(v, "ref")) {
            if (ref->kind != Kind::String) return false;
            // Built aside because `ref` points into v's own members, which the assignment to `v`
            // replaces. Members other than "ref" and "component" are dropped here, as in ToValue.
            PropertyValue out;
            out.kind = Kind::Ref;
            out.text = std::move(ref->text);
            if (PropertyValue* type = Find(v, "component")) {
                if (type->kind != Kind::String) return false;
                out.op = std::move(type->text);
            }
            v = std::move(out);
        } else if (v.members.size() == 1 && v.members[0].first == "asset") {
            PropertyValue& key = v.members[0].second;
            if (key.kind != Kind::String) return false;
            PropertyValue out;
            out.kind = Kind::Asset;
            out.text = std::move(key.text);
            v = std::move(out);
        } else if (v.members.size() == 1 && v.members[0].first == "call") {
            PropertyValue& c = v.members[0].second;
            // The body went through Classify already. One with a "ref" member beside its "op" is a
            // Ref by now, so it is declined and left to ToValue, which looks at the raw object.
            if (c.kind != Kind::Object) return false;
            PropertyValue* op = Find(c, "op");
            if (!op || op->kind != Kind::String) return false;
            PropertyValue out;
            out.kind = Kind::Call;
            if (PropertyValue* target = Find(c, "target")) {
                if (target->kind != Kind::String) return false;
                out.text = std::move(target->text);
            }
            out.op = std::move(op->text);
            if (PropertyValue* arg = Find(c, "arg")) out.items.push_back(std::move(*arg));
            v = std::move(out);
        }
        return true;
    }
    static PropertyValue* Find(PropertyValue& v, std::string_view key) {
        for (auto& m : v.members)
            if (m.first == key) return &m.second;
        return nullptr;
    }
    // `out` is set after the closing bracket has been read, so a field that is absent or malformed
    // leaves it as it was.
    bool Vector(std::optional<Vector3>& out, float missing) {
        if (!Eat('[')) return false;
        Vector3 v(missing);
        int n = 0;
        for (;;) {
            double d = 0.0;
            bool integer = false;
            int64_t whole = 0;
            // With three numbers stored, a further comma leads back here with n at 3 and declines
            // before v[3] could be written.
            if (n == 3 || !Number(d, integer, whole)) return false;
            v[n++] = integer ? static_cast<float>(whole) : static_cast<float>(d);
            if (Eat(',')) continue;
            if (!Eat(']') || n < 2) return false;
            out = v;
            return true;
        }
    }
    // The fields may come in any order, and the three flags catch a repeated one. The result is
    // whether a "type" was seen, since that one is required.
    bool Component(PrefabComponent& pc, int depth) {
        if (!Eat('{')) return false;
        pc.props.kind = Kind::Object;
        bool type = false, enabled = false, props = false;
        if (!Eat('}')) {
            for (;;) {
                std::string key;
                if (!String(key) || !Eat(':')) return false;
                if (key == "type") {
                    if (type) return false;
                    type = true;
                    if (!String(pc.type)) return false;
                } else if (key == "enabled") {
                    if (enabled) return false;
                    enabled = true;
                    if (!Bool(pc.enabled)) return false;
                } else if (key == "props") {
                    if (props) return false;
                    props = true;
                    // Read with Members and not Value, so the object holding the properties is not
                    // classified itself: a property named "ref" stays a property, as it does in
                    // ToNode.
                    if (!Eat('{') || !Members(pc.props, depth + 1)) return false;
                } else {
                    PropertyValue ignored;  // the general reader passes over it too
                    if (!Value(ignored, depth + 1)) return false;
                }
                if (Eat(',')) continue;
                if (!Eat('}')) return false;
                break;
            }
        }
        return type;
    }
    bool Node(PrefabNode& n, int depth) {
        if (depth >= kMaxDepth || !Eat('{')) return false;
        // The position in this table is the case label in the switch below and the bit in `seen`.
        // A new field needs its entry, its case and the limit of 10 changed together.
        static constexpr std::string_view kFields[] = {"name",  "active", "tag",      "layer",      "pos",
                                                       "euler", "scale",  "template", "components", "children"};
        unsigned seen = 0;
        if (!Eat('}')) {
            for (;;) {
                std::string key;
                if (!String(key) || !Eat(':')) return false;
                int field = 0;
                while (field < 10 && kFields[field] != key) ++field;
                // "pos" has index 4 and so bit 16; a second "pos" finds that bit set and declines.
                if (field == 10 || (seen & (1u << field)) != 0) return false;
                seen |= 1u << field;
                bool ok = false;
                switch (field) {
                    case 0: ok = String(n.name); break;
                    case 1: {
                        bool b = false;
                        ok = Bool(b);
                        n.active = b;
                        break;
                    }
                    case 2: {
                        std::string s;
                        ok = String(s);
                        n.tag = std::move(s);
                        break;
                    }
                    case 3: {
                        double d = 0.0;
                        bool integer = false;
                        int64_t whole = 0;
                        // The range test makes the cast below keep the value. A layer written 5.0
                        // is no integer here, and the general reader refuses it with a message.
                        ok = Number(d, integer, whole) && integer && whole >= std::numeric_limits<int32_t>::min() &&
                            whole <= std::numeric_limits<int32_t>::max();
                        n.layer = static_cast<int32_t>(whole);
                        break;
                    }
                    case 4: ok = Vector(n.pos, 0.0f); break;
                    case 5: ok = Vector(n.euler, 0.0f); break;
                    case 6: ok = Vector(n.scale, 1.0f); break;
                    case 7: ok = String(n.templatePath) && !n.templatePath.empty(); break;
                    case 8:
                        ok = Eat('[');
                        if (ok && !Eat(']')) {
                            for (;;) {
                                n.components.emplace_back();
                                // A component is read at its node's depth, and its property values
                                // start one deeper; child nodes go one deeper as well.
                                if (!Component(n.components.back(), depth)) return false;
                                if (Eat(',')) continue;
                                ok = Eat(']');
                                break;
                            }
                        }
                        break;
                    case 9:
                        ok = Eat('[');
                        if (ok && !Eat(']')) {
                            for (;;) {
                                n.children.emplace_back();
                                if (!Node(n.children.back(), depth + 1)) return false;
                                if (Eat(',')) continue;
                                ok = Eat(']');
                                break;
                            }
                        }
                        break;
                    default: break;
                }
                if (!ok) return false;
                if (Eat(',')) continue;
                if (!Eat('}')) return false;
                break;
            }
        }
        return !(n.name.empty() && n.templatePath.empty());
    }

    // Both point into the caller's text, which must outlive the reader. That text need not end in
    // a zero byte, so reads are checked against end_.
    const char* p_;
    const char* end_;
};

}  // namespace

// `path` is used for messages. `root` is assigned once the whole tree has been read: a failure
// leaves it untouched, and a success replaces whatever an earlier ReadQuick left in it.
bool ReadGeneral(std::string_view text, const std::string& path, PrefabNode& root) {
    json j;
    try {
        j = json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error("Template {}: bad JSON: {}", path, e.what());
        return false;
    }
    try {
        root = ToNode(j, path);
    } catch (const ParseError& e) {
        Log::Error("Template {}", e.what);
        return false;
    } catch (const std::exception& e) {
        // Exceptions from the JSON library do not know the template, so its path is added here.
        Log::Error("Template {}: {}", path, e.what());
        return false;
    }
    return true;
}

// Pass a new PrefabNode. After a false, discard what it holds or let ReadGeneral overwrite it.
bool ReadQuick(std::string_view text, PrefabNode& root) { return QuickReader(text).Read(root); }

}  // namespace engine::template_reader
