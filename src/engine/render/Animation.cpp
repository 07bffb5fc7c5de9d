/*
 * Keeps a list of clips and the name and elapsed time of the one playing. Play selects a clip,
 * Update advances it and calls Stop when a clip that does not loop reaches its length. An empty
 * name means nothing is playing.
 */
#include "engine/render/Animation.h"

#include "engine/core/Time.h"
#include "engine/ui/PropertyBag.h"

#include <algorithm>

namespace engine {

void Animation::AddClip(const std::string& name, float length, bool loop) {
    // A known name is overwritten in place, so names stay unique and Find has one answer.
    for (auto& c : clips_)
        if (c.name == name) {
            c.length = length;
            c.loop = loop;
            return;
        }
    clips_.push_back(Clip{name, length, loop});
}

const Animation::Clip* Animation::Find(const std::string& name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

bool Animation::Play(const std::string& name) {
    // An unknown name leaves the current clip running.
    if (!Find(name)) return false;
    playing_ = name;
    time_ = 0.0f;
    return true;
}

bool Animation::CrossFade(const std::string& name, float) { return Play(name); }

void Animation::Stop() {
    playing_.clear();
    time_ = 0.0f;
}

void Animation::Update() {
    const Clip* c = Find(playing_);
    if (!c) return;
    time_ += Time::deltaTime;
    if (c->loop || time_ < c->length) return;
    Stop();
}

void Animation::ReadProps(const PropertyBag& p) {
    const auto names = p.GetStrings("clips");
    const auto lengths = p.GetFloats("lengths");
    const auto loops = p.GetStrings("loops");
    for (size_t i = 0; i < names.size(); ++i) {
        const bool loop = std::find(loops.begin(), loops.end(), names[i]) != loops.end();
        // A clip without a matching length gets 0 and, unless it loops, ends at the next Update.
        AddClip(names[i], i < lengths.size() ? lengths[i] : 0.0f, loop);
    }
}

}  // namespace engine
