/*
 * Turns script text into typed steps by checking each JSON object against tables of allowed
 * fields. Parse walks the top-level list and gives each element its own StepReader, which picks
 * the step kind from the one kind key present, rejects stray fields, then hands over to the reader
 * for that kind. Readers return false through Fail, which leaves the reason in a string that Parse
 * pairs with the step's index. The set of snapshot labels is the only state carried from step to
 * step.
 */
#include "cli/ScriptParser.h"

#include "cli/RunLimits.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <iterator>
#include <limits>
#include <set>

namespace {
using json = nlohmann::json;

// The fields a step of each kind may carry besides its kind's own.
struct KindInfo {
    // The field whose presence selects the kind; it also holds the step's main value.
    const char* key;
    // Optional as far as the table goes; ReadDrag itself insists on "by".
    std::set<std::string> extra;
};
const KindInfo kKinds[] = {
    {"tap", {"hold_seconds"}}, {"drag", {"by"}}, {"tap_scene", {}}, {"drag_scene", {}},
    {"message", {"param"}},    {"wait", {}},     {"guide", {}},     {"snapshot", {}},
};
// The order must match ScriptStep::WaitFor, because ReadWait casts an index into this table
// straight to that enum.
const char* const kWaitFor[] = {"frames", "seconds",        "game_minutes", "state",      "open",      "closed",
                                "widget", "at_game_minute", "guide_idle",   "guide_done", "guide_step"};
constexpr int kWaitKinds = static_cast<int>(std::size(kWaitFor));

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Reads one step. It holds references only, so the JSON, the step and the reason must outlive it.
// A failed read may leave the step partly filled, and Parse then drops it.
class StepReader {
public:
    StepReader(const json& j, ScriptStep& step, std::string& why) : j(j), step(step), why(why) {}

    bool Read(std::set<std::string>& labels) {
        if (!j.is_object()) return Fail("a step is a JSON object");
        const KindInfo* kind = nullptr;
        for (const auto& k : kKinds) {
            // The whole table is scanned even after a match, so that an object with both "tap" and
            // "wait" is refused instead of silently taking the first.
            if (!j.contains(k.key)) continue;
            if (kind) return Fail("fields " + Quoted(kind->key) + " and " + Quoted(k.key) + " name two step kinds");
            kind = &k;
        }
        if (!kind) return Fail("no step kind: one of tap, drag, tap_scene, drag_scene, message, wait, guide, snapshot");
        // An extra belongs to its own kind only: {"tap": "a", "by": [1, 2]} fails on "by", which
        // only a drag may carry.
        for (const auto& [key, value] : j.items())
            if (key != kind->key && !kind->extra.count(key))
                return Fail("unknown field " + Quoted(key) + " in a " + kind->key + " step");
        const std::string k = kind->key;
        if (k == "tap") return ReadTap();
        if (k == "drag") return ReadDrag();
        if (k == "tap_scene") return Kind(ScriptStep::Kind::TapScene) && Name("tap_scene", step.target);
        if (k == "drag_scene") return Kind(ScriptStep::Kind::DragScene) && Move(j.at("drag_scene"), "drag_scene");
        if (k == "message") return ReadMessage();
        if (k == "wait") return ReadWait();
        if (k == "guide") return ReadGuide();
        if (!Kind(ScriptStep::Kind::Snapshot) || !Name("snapshot", step.target)) return false;
        // The player stores each snapshot under its label, so a second one with the same label
        // would overwrite the first.
        if (!labels.insert(step.target).second)
            return Fail("field \"snapshot\": the label " + Quoted(step.target) + " is taken");
        return true;
    }

private:
    // Returns false so that a caller can record the reason and leave in one statement.
    bool Fail(std::string reason) {
        why = std::move(reason);
        return false;
    }
    // Returns true so that it can be chained with && before the read of the kind's value.
    bool Kind(ScriptStep::Kind k) {
        step.kind = k;
        return true;
    }
    // A non-empty text.
    bool Name(const char* field, std::string& out) {
        // at() throws on a missing key, so callers pass only a key already found in the step.
        const json& v = j.at(field);
        if (!v.is_string() || v.get<std::string>().empty())
            return Fail("field " + Quoted(field) + ": a non-empty text is needed");
        out = v.get<std::string>();
        return true;
    }
    // A number from min to max (both whole); a whole one when `whole`. The text's own
    // value is compared, so a number beyond 64 bits is refused rather than wrapped.
    bool Number(const json& v, const char* field, double& out, bool whole, int64_t min, int64_t max) {
        // A value written 5.0 is stored as a float, so it is refused where a whole number is asked
        // for.
        if (!v.is_number() || (whole && !v.is_number_integer()))
            return Fail("field " + Quoted(field) + ": " + (whole ? "a whole number" : "a number") + " is needed");
        const std::string range = "must be at least " + std::to_string(min) + " and at most " + std::to_string(max);
        // Non-negative integers parse as unsigned and are compared as such. The cast of max needs
        // it to be non-negative, as every caller's is.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(max))
            return Fail("field " + Quoted(field) + ": " + range);
        // Only negative integers from the text get here, such as -1 against a minimum of 0.
        if (v.is_number_integer() && !v.is_number_unsigned() && (v.get<int64_t>() < min || v.get<int64_t>() > max))
            return Fail("field " + Quoted(field) + ": " + range);
        out = v.get<double>();
        // Catches what the integer checks let by: fractions, and an unsigned value below min, such
        // as 0 for max_frames, whose minimum is 1.
        if (!std::isfinite(out) || out < static_cast<double>(min) || out > static_cast<double>(max))
            return Fail("field " + Quoted(field) + ": " + range);
        return true;
    }
    bool ReadTap() {
        Kind(ScriptStep::Kind::Tap);
        if (!Name("tap", step.target)) return false;
        if (!j.contains("hold_seconds")) return true;
        if (!Number(j.at("hold_seconds"), "hold_seconds", step.holdSeconds, false, 0, RunLimits::kMaxSeconds))
            return false;
        // Number's bounds are whole and inclusive, so 0 passes it and has to be refused here,
        // while 0.5 is accepted.
        if (step.holdSeconds <= 0.0) return Fail("field \"hold_seconds\": must be above 0");
        return true;
    }
    bool ReadDrag() {
        Kind(ScriptStep::Kind::Drag);
        if (!Name("drag", step.target)) return false;
        const auto by = j.find("by");
        if (by == j.end()) return Fail("field \"by\": a drag needs its move [dx, dy]");
        return Move(*by, "by");
    }
    // A move [dx, dy] in screen pixels, each within the drag's range.
    bool Move(const json& by, const char* field) {
        if (!by.is_array() || by.size() != 2 || !by[0].is_number() || !by[1].is_number())
            return Fail("field " + Quoted(field) + ": [dx, dy] in screen pixels is needed");
        const double x = by[0].get<double>(), y = by[1].get<double>();
        constexpr auto kMax = static_cast<double>(RunLimits::kMaxDragPixels);
        // Compared as doubles before narrowing to float: -100000 passes, 100000.5 does not.
        if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kMax || std::fabs(y) > kMax)
            return Fail("field " + Quoted(field) + ": each move must be from -" +
                        std::to_string(RunLimits::kMaxDragPixels) + " to " + std::to_string(RunLimits::kMaxDragPixels) +
                        " pixels");
        step.byX = static_cast<float>(x);
        step.byY = static_cast<float>(y);
        return true;
    }
    bool ReadMessage() {
        Kind(ScriptStep::Kind::Message);
        if (!Name("message", step.target)) return false;
        const auto p = j.find("param");
        // An explicit null counts as no param, and the step's param stays as it was constructed.
        if (p == j.end() || p->is_null()) return true;
        if (p->is_boolean()) step.param = p->get<bool>();
        else if (p->is_string()) step.param = p->get<std::string>();
        else if (p->is_number_integer()) {
            // What an int sender sends, unless it only fits a long; nothing wider.
            if (p->is_number_unsigned() && p->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
                return Fail("field \"param\": a whole number must be from " + std::to_string(INT64_MIN) + " to " +
                            std::to_string(INT64_MAX));
            // Cannot wrap, since unsigned values above INT64_MAX were turned away just before.
            const int64_t v = p->get<int64_t>();
            // The stored type decides which message field the player fills: 2147483647 goes out as
            // an int, 2147483648 as a long.
            if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())
                step.param = static_cast<int32_t>(v);
            else step.param = v;
        } else if (p->is_number()) {
            const double f = p->get<double>();
            // Checked before the cast, because converting a double beyond float's range is
            // undefined. A value written 2.0 also comes this way and is sent as a float.
            if (!std::isfinite(f) || std::fabs(f) > std::numeric_limits<float>::max())
                return Fail("field \"param\": a fraction must fit a float");
            step.param = static_cast<float>(f);
        } else return Fail("field \"param\": a number, text, true or false is needed");
        return true;
    }
    bool ReadWait() {
        Kind(ScriptStep::Kind::Wait);
        const json& w = j.at("wait");
        if (!w.is_object())
            return Fail(
                "field \"wait\": an object with one of frames, seconds, game_minutes, state, open, closed, widget, "
                "at_game_minute, guide_idle, guide_done, guide_step");
        const char* found = nullptr;
        for (const auto& [key, value] : w.items()) {
            // A limit that goes with a condition, not a condition itself; it is read after the
            // switch, so {"max_frames": 10} alone still fails for want of one.
            if (key == "max_frames") continue;
            int index = -1;
            for (int i = 0; i < kWaitKinds; ++i)
                if (key == kWaitFor[i]) index = i;
            if (index < 0) return Fail("unknown field " + Quoted("wait." + key));
            if (found)
                return Fail("fields " + Quoted(std::string("wait.") + found) + " and " + Quoted("wait." + key) +
                            ": one condition per wait");
            found = kWaitFor[index];
            // Valid only while kWaitFor and the enum share their order.
            step.waitFor = static_cast<ScriptStep::WaitFor>(index);
        }
        if (!found)
            return Fail(
                "field \"wait\": one of frames, seconds, game_minutes, state, open, closed, widget, at_game_minute, "
                "guide_idle, guide_done, guide_step is needed");
        const json& v = w.at(found);
        const std::string field = std::string("wait.") + found;
        using W = ScriptStep::WaitFor;
        // The condition's value lands in amount or target depending on its kind, and the player
        // reads it back from the same place.
        switch (step.waitFor) {
            case W::Frames:
                if (!Number(v, field.c_str(), step.amount, true, 0, RunLimits::kMaxFrames)) return false;
                break;
            case W::GameMinutes:
            case W::AtGameMinute:
                if (!Number(v, field.c_str(), step.amount, true, 0, RunLimits::kPlayableMinutes)) return false;
                break;
            case W::Seconds:
                if (!Number(v, field.c_str(), step.amount, false, 0, RunLimits::kMaxSeconds)) return false;
                break;
            case W::State:
            case W::GuideDone:
                // Zero is allowed: for guide_done it names no chapter, and the player then waits
                // only until no guide is running.
                if (!Number(v, field.c_str(), step.amount, true, 0, std::numeric_limits<int32_t>::max())) return false;
                break;
            case W::Open:
            case W::Closed:
            case W::Widget:
                if (!v.is_string() || v.get<std::string>().empty())
                    return Fail("field " + Quoted(field) + ": a non-empty text is needed");
                step.target = v.get<std::string>();
                break;
            case W::GuideIdle:
                // False is refused, as there is no wait for the opposite. Nothing is stored, since
                // the condition needs no value.
                if (!v.is_boolean() || !v.get<bool>()) return Fail("field " + Quoted(field) + ": true is needed");
                break;
            case W::GuideStep: {
                double step1 = 0.0;
                if (!v.is_array() || v.size() != 2)
                    return Fail("field " + Quoted(field) + ": [chapter, step] is needed");
                // The chapter goes to amount and the step to guideStep. Steps count from 1 here,
                // and the player compares with ActiveIndex + 1, so [3, 2] matches chapter 3 at
                // ActiveIndex 1.
                if (!Number(v[0], field.c_str(), step.amount, true, 1, std::numeric_limits<int32_t>::max()) ||
                    !Number(v[1], field.c_str(), step1, true, 1, 1000))
                    return false;
                step.guideStep = static_cast<int32_t>(step1);
                break;
            }
        }
        if (w.contains("max_frames")) {
            double m = 0.0;
            if (!Number(w.at("max_frames"), "wait.max_frames", m, true, 1, RunLimits::kMaxFrames)) return false;
            // Exact, because kMaxFrames is far below 2^53, up to which a double holds every whole
            // number.
            step.maxFrames = static_cast<int64_t>(m);
        }
        return true;
    }
    bool ReadGuide() {
        const json& v = j.at("guide");
        // Comparing with a value that is not a string is simply false, so a number or an object
        // falls through to the error.
        if (v == "follow") return Kind(ScriptStep::Kind::GuideFollow);
        if (v == "stop") return Kind(ScriptStep::Kind::GuideStop);
        return Fail("field \"guide\": \"follow\" or \"stop\" is needed");
    }

    const json& j;
    ScriptStep& step;
    std::string& why;
};
}  // namespace

// Steps are appended only once fully read, and the list is emptied again on failure, so the caller
// gets either the whole script or nothing. The error is written only on failure.
bool ScriptParser::Parse(const std::string& text, std::vector<ScriptStep>& steps, ScriptError& error) {
    steps.clear();
    // The false turns exceptions off: bad text comes back as a discarded value, tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = {-1, "not JSON"};
        return false;
    }
    // An empty list passes and gives a script with no steps.
    if (!doc.is_array()) {
        error = {-1, "a script is a JSON list of steps"};
        return false;
    }
    // Lives outside the loop so that labels are unique across the whole script.
    std::set<std::string> labels;
    for (size_t i = 0; i < doc.size(); ++i) {
        ScriptStep step;
        std::string why;
        if (!StepReader(doc[i], step, why).Read(labels)) {
            error = {static_cast<int>(i), why};
            steps.clear();
            return false;
        }
        steps.push_back(std::move(step));
    }
    return true;
}
