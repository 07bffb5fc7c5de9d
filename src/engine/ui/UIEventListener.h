#pragma once
// Code handlers of an object's touch events, for game code that listens to a
// widget without a component of its own.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>

namespace engine {

class UIEventListener : public Component {
public:
    using VoidDelegate = std::function<void(GameObject*)>;
    using BoolDelegate = std::function<void(GameObject*, bool)>;
    using VectorDelegate = std::function<void(GameObject*, Vector2)>;
    using FloatDelegate = std::function<void(GameObject*, float)>;

    VoidDelegate onClick, onDragStart, onDragEnd;
    BoolDelegate onPress, onHover, onSelect;
    VectorDelegate onDrag;
    FloatDelegate onScroll;

    UIEventListener();
    // The object's listener, added when it has none.
    static UIEventListener* Get(GameObject* go);
};

}  // namespace engine
