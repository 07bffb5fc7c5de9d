/*
 * Turns a JSON widget list into Widget records and reports layout faults as lines of text; an
 * empty result means none was found. FromList comes first, and its records go to Problems or to
 * one of the two scene checks. Ancestry is read from the slash-separated paths, and the screen's
 * own widgets are cut by their clip before they are compared. The checks keep no state between
 * calls.
 */
#include "support/LayoutCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

namespace layout {
namespace {
engine::Rect RectOf(const nlohmann::ordered_json& a) {
    return engine::Rect{a.at(0).get<float>(), a.at(1).get<float>(), a.at(2).get<float>(), a.at(3).get<float>()};
}

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 12 to
// 20 give x0 12, x1 10 and width 0.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return engine::Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The slash after the prefix is needed so that a/bc does not count as under a/b. A path is not
// under itself, and nothing is under an empty prefix, which is how an empty bar matches no widget.
bool Under(const std::string& path, const std::string& prefix) {
    return !prefix.empty() && path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 &&
        path[prefix.size()] == '/';
}
bool InOrUnder(const std::string& path, const std::string& prefix) { return path == prefix || Under(path, prefix); }

// The part of a widget a player sees: what its clipping panels leave of it.
engine::Rect Shown(const Widget& w, const engine::Rect& r) { return w.clip ? Intersect(r, *w.clip) : r; }

std::string Box(const engine::Rect& r) {
    std::ostringstream s;
    s << "[" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << "]";
    return s.str();
}

// Alpha is not looked at, so a fully transparent button still counts in the tap checks.
bool Visible(const Widget& w) {
    const engine::Rect s = Shown(w, w.rect);
    return s.width > 0.5f && s.height > 0.5f;
}

// Problems reads textRect of the labels it keeps without testing it again, so the test here must
// stay.
bool Prints(const Widget& w) {
    if (!w.label || !w.textRect || w.alpha <= 0.01f) return false;
    const engine::Rect s = Shown(w, *w.textRect);
    return s.width > 0.5f && s.height > 0.5f;
}

std::string Name(const Widget& w) {
    std::ostringstream s;
    s << w.path;
    if (w.label) s << " \"" << w.text << "\"";
    return s.str();
}
}  // namespace

// Both sides must exceed the slack: with the default of 1, a shared strip 1 pixel wide and 200
// high does not count.
bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack) {
    const engine::Rect i = Intersect(a, b);
    return i.width > slack && i.height > slack;
}

// A widget without path or rect, or with fewer than four numbers in a rect, throws; the other keys
// fall back to defaults.
std::vector<Widget> FromList(const nlohmann::ordered_json& widgets) {
    std::vector<Widget> out;
    for (const auto& j : widgets) {
        Widget w;
        w.path = j.at("path").get<std::string>();
        w.rect = RectOf(j.at("rect"));
        w.tappable = j.value("tappable", false);
        w.label = j.contains("text");
        if (w.label) w.text = j.at("text").get<std::string>();
        w.textPx = j.value("text_px", 0.0f);
        if (j.contains("text_rect")) w.textRect = RectOf(j.at("text_rect"));
        w.alpha = j.value("alpha", 1.0f);
        if (j.contains("clip")) w.clip = RectOf(j.at("clip"));
        out.push_back(std::move(w));
    }
    return out;
}

std::vector<std::string> Problems(const std::vector<Widget>& all, const Window& window, const std::string& top,
                                  const std::string& bar) {
    std::vector<std::string> out;
    // A full-screen input blocker (a dialog's backdrop, a tap-anywhere area) lies under everything on purpose;
    // in a landscape window the screens' full height is the portrait column at its centre.
    const float column = std::min(window.width, window.height * 720.0f / 1280.0f);
    // In a 1920 by 1080 window the column is 607.5 wide, so a blocker is at least about 577 wide
    // and 1026 high; in 720 by 1280 it is 684 by 1216.
    auto blocker = [&](const Widget& w) {
        return w.rect.width >= column * 0.95f && w.rect.height >= window.height * 0.95f;
    };
    std::vector<const Widget*> taps, barTaps, labels, barLabels;
    for (const Widget& w : all) {
        // A screen may carry its own copy of the bar: that copy is the bar, not the screen.
        const bool barred = Under(w.path, bar), mine = Under(w.path, top) && !barred;
        if (!mine && !barred) continue;
        if (w.tappable && Visible(w) && !blocker(w)) (mine ? taps : barTaps).push_back(&w);
        if (Prints(w)) (mine ? labels : barLabels).push_back(&w);
    }
    // A parent and its child are expected to overlap, but two siblings that share one path are not
    // related and are compared.
    auto related = [](const Widget& a, const Widget& b) { return Under(a.path, b.path) || Under(b.path, a.path); };
    for (size_t i = 0; i < taps.size(); ++i) {
        for (size_t j = i + 1; j < taps.size(); ++j)
            if (!related(*taps[i], *taps[j]) && Overlap(Shown(*taps[i], taps[i]->rect), Shown(*taps[j], taps[j]->rect)))
                out.push_back("tappable " + Name(*taps[i]) + " overlaps tappable " + Name(*taps[j]));
        for (const Widget* b : barTaps)
            if (Overlap(Shown(*taps[i], taps[i]->rect), b->rect))
                out.push_back("tappable " + Name(*taps[i]) + " lies over the bar's " + Name(*b));
    }
    std::vector<const Widget*> anyTap = taps, anyLabel = labels;
    anyTap.insert(anyTap.end(), barTaps.begin(), barTaps.end());
    anyLabel.insert(anyLabel.end(), barLabels.begin(), barLabels.end());
    for (const Widget* l : labels) {
        const engine::Rect text = Shown(*l, *l->textRect);
        // A caption may lie on its own button, whether it is the tappable widget itself or a
        // descendant of it.
        for (const Widget* t : anyTap)
            if (!InOrUnder(l->path, t->path) && Overlap(text, Shown(*t, t->rect)))
                out.push_back("label " + Name(*l) + " overlaps tappable " + Name(*t));
        for (const Widget* o : anyLabel) {
            if (o == l || related(*l, *o)) continue;
            // Each pair of the screen's own labels once.
            const bool own = Under(o->path, top);
            if (own && o < l) continue;
            if (Overlap(text, Shown(*o, *o->textRect)))
                out.push_back("label " + Name(*l) + " overlaps label " + Name(*o));
        }
        // What a clip region shows of it (a row scrolled out is not shown at all) lies in the window.
        const engine::Rect& r = text;
        // One pixel of overhang is allowed on each side.
        if (r.x < -1.0f || r.y < -1.0f || r.x + r.width > window.width + 1.0f || r.y + r.height > window.height + 1.0f)
            out.push_back("label " + Name(*l) + " prints outside the window");
        // With a minimum of 12, a text of 11.96 px passes and one of 11.94 px is reported. A label
        // without text_px counts as 0.
        if (l->textPx + 0.05f < window.minTextPx) {
            std::ostringstream s;
            s << "label " << Name(*l) << " prints " << l->textPx << " px high";
            out.push_back(s.str());
        }
    }
    return out;
}

// Full-screen blockers are not left out here as they are in Problems, so a tappable one under the
// prefix is reported for each object it covers.
std::vector<std::string> ButtonsOverSceneObjects(const std::vector<Widget>& all, const std::string& prefix,
                                                 const nlohmann::ordered_json& sceneObjects) {
    std::vector<std::string> out;
    for (const Widget& w : all) {
        if (!w.tappable || !Under(w.path, prefix) || !Visible(w)) continue;
        for (const auto& o : sceneObjects)
            if (Overlap(Shown(w, w.rect), RectOf(o.at("rect"))))
                out.push_back("tappable " + w.path + " lies over " + o.at("name").get<std::string>());
    }
    return out;
}

// The message prints the button's whole rectangle, while the test uses the part its clip leaves.
std::vector<std::string> ButtonsOverSceneCaptions(const std::vector<Widget>& all, const std::string& prefix,
                                                  const std::vector<SceneCaption>& captions) {
    std::vector<std::string> out;
    for (const Widget& w : all) {
        if (!w.tappable || !Under(w.path, prefix) || !Visible(w)) continue;
        for (const SceneCaption& c : captions)
            if (Overlap(Shown(w, w.rect), c.rect))
                out.push_back("tappable " + w.path + " " + Box(w.rect) + " lies over the caption of " + c.object + " " +
                              Box(c.rect));
    }
    return out;
}

}  // namespace layout
