#pragma once
// Behaviour attached to a scene object. The engine calls the virtual steps in
// the frame's phases; named operations (at most one argument) are what
// SendMessage, Invoke and the views' operation calls reach.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Variant.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class PropertyBag;
class Transform;

// Names a running routine, to stop it.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const RoutineId&) const = default;
};

class Component : public Object {
public:
    using Operation = std::function<void(const Variant&)>;

    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    // Its object's transform, kept at hand: walkers read it many times a step.
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Lifecycle: Awake and OnEnable when the object is created or activated,
    // Start before the first update, OnDisable and OnDestroy on the way out.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationPause(bool paused) {}
    // A component made from a template reads its properties here, after the
    // whole instance exists (so references resolve) and before its Awake.
    // The bag lives only for the call.
    virtual void ReadProps(const PropertyBag& props) {}

    // Named operations.
    void ExposeOperation(std::string name, Operation op);
    bool HasOperation(const std::string& name) const;
    // Calls the operation; false when this component has none of that name.
    bool CallOperation(const std::string& name, const Variant& arg = {});

    // Delayed calls of a named operation, in engine seconds. False (with an error)
    // when the operation does not exist.
    bool Invoke(const std::string& name, float seconds);
    bool InvokeRepeating(const std::string& name, float seconds, float repeatRate);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Routines run while the component is enabled and its object active; refused
    // (empty id, error on the log) otherwise.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // The registered type name when made by name, else empty.
    const std::string& TypeName() const { return typeName_; }

protected:
    // A component whose Update has nothing to do for now leaves the frame's
    // Update walk (false), and takes its place in the walk's order again (true)
    // once it has. Enabling it again puts it back on the walk as well.
    void SetUpdating(bool updating);
    // The same for the fixed step's walk.
    void SetFixedUpdating(bool fixedUpdating);

private:
    friend class GameObject;
    friend class Engine;
    friend class TypeRegistry;

    // The frame steps a type overrides, so the engine calls only those. Taken
    // where the type is known (AddComponent<T>, a registered type); a component
    // made elsewhere is called in every step.
    enum : uint8_t { kFixedStep = 1, kUpdateStep = 2, kLateStep = 4, kAllSteps = 7 };
    template <class T>
    static constexpr uint8_t StepsOf() {
        // An override the engine cannot name from here counts as one.
        uint8_t m = 0;
        if constexpr (!requires { &T::FixedUpdate; }) m |= kFixedStep;
        else if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kFixedStep;
        if constexpr (!requires { &T::Update; }) m |= kUpdateStep;
        else if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kUpdateStep;
        if constexpr (!requires { &T::LateUpdate; }) m |= kLateStep;
        else if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kLateStep;
        return m;
    }

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    // The engine that registered it and its places in that engine's lists
    // (all, fixed step, update, late update, waiting to start); -1: not listed.
    Engine* engine_ = nullptr;
    int32_t slots_[5] = {-1, -1, -1, -1, -1};
    uint64_t order_ = 0;  // its order of registration in that engine
    uint8_t steps_ = kAllSteps;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called, OnDisable not yet
    bool started_ = false;
    bool destroyed_ = false;  // OnDestroy called
    bool updateIdle_ = false;  // off the Update walk by its own SetUpdating(false)
    bool fixedIdle_ = false;  // off the fixed step's walk by its own SetFixedUpdating(false)
    std::string typeName_;
    std::vector<std::pair<std::string, Operation>> operations_;
};

}  // namespace engine
