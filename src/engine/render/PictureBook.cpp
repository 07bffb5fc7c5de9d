/*
 * Resolves a picture name to a file once, then decodes that file on demand at stepped sizes. Has,
 * Describe and Get all go through Find, which fills entries_ on the first question about a name;
 * Get adds a second cache of pixels, keyed by name and size, and hands out pointers into it. Both
 * caches keep misses as well as hits, so a file added after its name was first asked for stays
 * unseen. Names uses neither cache and walks the folder afresh.
 */
#include "engine/render/PictureBook.h"

#include "engine/core/Log.h"
#include "engine/fs/FileSystem.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <regex>

namespace engine {
namespace {
// Counts decoded results, failed ones included, not bytes.
constexpr size_t kCacheLimit = 512;
// Order is preference: where a name has both files, the SVG wins.
constexpr const char* kFormats[] = {"svg", "png"};

// A name stays inside the folder: no empty, "." or ".." segment, no root, no backslash.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos) return false;
    size_t start = 0;
    // The bound includes name.size(), so a trailing slash gives an empty last segment and is
    // refused: "a/" yields "a", then "".
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string seg = name.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    return true;
}

// The pattern of an attribute's number on the SVG's root element.
std::regex AttributeNumber(const char* attr) {
    // The leading whitespace keeps "width" from matching inside "stroke-width"; a unit after the
    // number, as in "24px", is ignored.
    return std::regex(std::string("\\s") + attr + "\\s*=\\s*[\"']\\s*([0-9.]+)");
}

// The attribute's number on the SVG's root element, or nothing. The pattern is built once:
// building one costs far more than reading a root element with it, and the first frame of a
// screen reads the sizes of all its pictures.
std::optional<float> RootNumber(const std::string& root, const std::regex& re) {
    std::smatch m;
    if (!std::regex_search(root, m, re)) return std::nullopt;
    return std::strtof(m[1].str().c_str(), nullptr);
}

PictureBook::Info ReadSvgInfo(const std::string& svg) {
    PictureBook::Info info;
    const size_t at = svg.find("<svg");
    if (at == std::string::npos) return info;
    const size_t end = svg.find('>', at);
    // Cut at the first '>', so attributes of inner elements cannot be taken for the root's.
    const std::string root = svg.substr(at, end == std::string::npos ? std::string::npos : end - at);
    static const std::regex viewBox(R"(viewBox\s*=\s*["']\s*[-0-9.]+[\s,]+[-0-9.]+[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
    std::smatch m;
    if (std::regex_search(root, m, viewBox)) {
        info.width = std::strtof(m[1].str().c_str(), nullptr);
        info.height = std::strtof(m[2].str().c_str(), nullptr);
    }
    // Reached without a viewBox, or when one of its sizes is zero; both sides are then replaced,
    // so they come from the same source.
    if (info.width <= 0 || info.height <= 0) {
        static const std::regex width = AttributeNumber("width"), height = AttributeNumber("height");
        info.width = RootNumber(root, width).value_or(0.0f);
        info.height = RootNumber(root, height).value_or(0.0f);
    }
    static const std::regex slice = AttributeNumber("data-slice");
    info.slice = RootNumber(root, slice).value_or(0.0f);
    return info;
}
}  // namespace

PictureBook::PictureBook(FileSystem& fs, std::string folder, std::unique_ptr<PictureDecoder> decoder)
    : fs_(fs), folder_(std::move(folder)), decoder_(std::move(decoder)) {}

PictureBook::~PictureBook() = default;

// Above 64 each step grows by an eighth of the current one, rounded down: 100 goes 64, 72, 81, 91,
// 102 and returns 102, while 20 returns 24.
int32_t PictureBook::Step(int32_t pixels) {
    if (pixels <= 8) return 8;
    if (pixels <= 64) return (pixels + 7) / 8 * 8;
    int32_t s = 64;
    while (s < pixels) s += std::max(8, s / 8);
    return s;
}

const PictureBook::Entry* PictureBook::Find(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        std::optional<Entry> e;
        if (SafeName(name))
            for (const char* format : kFormats) {
                const std::string file = folder_ + "/" + name + "." + format;
                if (!fs_.Exists(file)) continue;
                e = Entry{file, format, {}};
                std::string bytes;
                // Only an SVG is read here; a PNG keeps zeros in its info.
                if (e->format == std::string("svg") && fs_.ReadAll(file, bytes)) e->info = ReadSvgInfo(bytes);
                break;
            }
        // A texture key with folders ("Textures/test/staff_11001") may share the picture of its last segment.
        const size_t slash = name.rfind('/');
        // The recursion goes one level deep, since the last segment holds no slash. Its entry is
        // copied, so both names point to the same file but are cached by Get under their own keys.
        if (!e && SafeName(name) && slash != std::string::npos)
            if (const Entry* last = Find(name.substr(slash + 1))) e = *last;
        it = entries_.emplace(name, std::move(e)).first;
    }
    // Map nodes do not move on insertion, so this pointer outlives later lookups.
    return it->second ? &*it->second : nullptr;
}

bool PictureBook::Has(const std::string& name) const { return Find(name) != nullptr; }

std::optional<PictureBook::Info> PictureBook::Describe(const std::string& name) const {
    const Entry* e = Find(name);
    if (!e) return std::nullopt;
    return e->info;
}

const Picture* PictureBook::Get(const std::string& name, int32_t width, int32_t height) {
    const Entry* e = Find(name);
    if (!e || !decoder_ || width <= 0 || height <= 0) return nullptr;
    // A raster picture has one size; a vector one is decoded per size step.
    const bool vector = e->format == "svg";
    // An SVG asked for at 20 x 70 is keyed and decoded at 24 x 72; a PNG gets 0 x 0, so every size
    // shares one decode.
    auto key = std::make_tuple(name, vector ? Step(width) : 0, vector ? Step(height) : 0);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        // The whole cache goes at once, which ends the life of pointers returned earlier.
        if (cache_.size() >= kCacheLimit) cache_.clear();
        std::optional<Picture> p;
        std::string bytes;
        if (fs_.ReadAll(e->file, bytes)) p = decoder_->Decode(bytes, e->format, std::get<1>(key), std::get<2>(key));
        // A failure is stored below as an empty result and not retried at that size until the
        // cache is cleared; failed_ outlives the clearing, so the warning comes once per name.
        if (!p && failed_.insert(name).second)
            Log::Warning("the picture {} does not decode; its look is drawn", e->file);
        it = cache_.emplace(std::move(key), std::move(p)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::vector<std::string> PictureBook::Names() const {
    std::vector<std::string> out;
    std::function<void(const std::string&, const std::string&)> walk = [&](const std::string& dir,
                                                                           const std::string& prefix) {
        for (const std::string& n : fs_.List(dir)) {
            const std::string path = dir + "/" + n;
            if (fs_.DirectoryExists(path)) {
                walk(path, prefix + n + "/");
                continue;
            }
            const size_t dot = n.rfind('.');
            if (dot == std::string::npos) continue;
            const std::string ext = n.substr(dot + 1);
            if (std::find(std::begin(kFormats), std::end(kFormats), ext) != std::end(kFormats))
                out.push_back(prefix + n.substr(0, dot));
        }
    };
    walk(folder_, "");
    std::sort(out.begin(), out.end());
    // Removes only adjacent repeats, hence the sort first; a name with both formats is listed
    // once.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace engine
