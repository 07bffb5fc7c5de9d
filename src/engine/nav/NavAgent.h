#pragma once
// A walking agent: give it a destination and it plans a path on the graph and
// walks it at `speed` (units per engine second), turning to face its way.
// Reaching the end of a destination's path is reported once
// (OnTargetReached); a new destination rearms the report. The game may
// replace Update and call Step itself.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <functional>
#include <vector>

namespace engine {

class NavGraph;

class NavAgent : public Component {
public:
    float speed = 2.5f;
    bool canSearch = true;
    bool updateRotation = true;  // turn to face the way it walks
    float endReachedDistance = 0.05f;
    // The graph walked on; null means the scene's active graph host.
    NavGraph* graph = nullptr;
    // Called with the report, after OnTargetReached.
    std::function<void()> onTargetReached;

    void ReadProps(const PropertyBag& p) override;
    void Update() override;

    // A stopped agent keeps its destination and path and walks on once it may move again.
    bool canMove() const { return canMove_; }
    void SetCanMove(bool allowed);

    void SetDestination(const Vector3& dest);
    const Vector3& destination() const { return destination_; }
    bool hasDestination() const { return hasDestination_; }
    // Puts the agent at `pos`; with clearPath the current path is dropped and replanned to the destination.
    void Teleport(const Vector3& pos, bool clearPath = true);
    // Walks dt seconds along the path (planning it first when needed).
    void Step(float dt);

    bool reachedEndOfPath() const { return reachedEnd_; }
    bool hasPath() const { return !path_.empty(); }
    bool pathFailed() const { return pathFailed_; }
    const std::vector<Vector3>& path() const { return path_; }
    int32_t arrivals() const { return arrivals_; }

protected:
    virtual void OnTargetReached() {}
    // An agent with nothing to walk leaves the frame's Update walk until it is
    // given a destination, moved or let move again.
    void Rest(bool idle) { SetUpdating(!idle); }
    // Turns the transform to face `dir` (unit length, level) when that is not
    // the way it already faces: turning is the dearest part of a walker's step,
    // and on a straight leg the way stays the same frame after frame. A turn by
    // anyone else is noticed and made good.
    void Face(Transform* t, const Vector3& dir);

private:
    NavGraph* Graph() const;
    void Plan();

    bool canMove_ = true;
    Vector3 destination_{0.0f};
    bool hasDestination_ = false;
    bool needPath_ = false;
    bool pathFailed_ = false;
    bool reachedEnd_ = false;
    bool reported_ = false;
    std::vector<Vector3> path_;
    size_t next_ = 0;
    int32_t arrivals_ = 0;
    // The way last faced and the rotation that gave.
    Vector3 facing_{0.0f};
    Quaternion faced_ = Rotation::Identity();
};

}  // namespace engine
