#pragma once
// What the world map's touch handler tells the screen over the city board: a touch that landed on
// one of its widgets, which the camera leaves alone. The screen installs itself while it is up.
namespace engine {
class GameObject;
}

class MapTouchListener {
public:
    virtual ~MapTouchListener() = default;
    virtual void OnTouchOverCityDetail(engine::GameObject* widget) = 0;

    static MapTouchListener* Current();
    // Not owned; null removes it.
    static void Install(MapTouchListener* listener);
};
