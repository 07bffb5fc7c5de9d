#pragma once
// Base of scene objects and components: a name and a life token that handles
// read, so a handle turns empty the moment its object is destroyed.
#include <memory>
#include <string>

namespace engine {

struct ObjectLife {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<ObjectLife>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { life_->alive = false; }

    std::shared_ptr<const ObjectLife> Life() const { return life_; }
    // True once Destroy was asked for; the object lives to the end of the frame.
    bool IsDestroying() const { return destroying_; }

    // Destroys a scene object (with all below it) or a component at the end of the frame.
    static void Destroy(Object* obj);
    // Destroys it now. Not for an object whose own step is running.
    static void DestroyImmediate(Object* obj);

protected:
    // Handles read empty from here on (before the members go).
    void MarkDead() { life_->alive = false; }
    friend class Engine;
    friend class GameObject;
    bool destroying_ = false;

private:
    std::shared_ptr<ObjectLife> life_;
};

}  // namespace engine
