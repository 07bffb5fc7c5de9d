#pragma once
// The clear rectangle of a darkening overlay (x, y, width, height in the
// texture's 0..1 coordinates from its lower-left corner), handed to the
// overlay's draw material as "_ClipRect", and the value tween that moves it.
#include "engine/core/Rect.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {
class Component;
class Tween;
class UITexture;
}  // namespace engine

// False, changing nothing, while the texture has no draw material yet.
bool ApplyClipRect(engine::UITexture* texture, const engine::Rect& rect);

// Tweens a rectangle from `from` to `to`; `update` gets each value, `complete`
// runs once at the end. Both are skipped once `owner` is destroyed (the tween
// ends with it).
std::shared_ptr<engine::Tween> TweenClipRect(engine::Component* owner, const engine::Rect& from, const engine::Rect& to,
                                             float duration, engine::Ease ease,
                                             std::function<void(const engine::Rect&)> update,
                                             std::function<void()> complete);
