#include "engine/physics/Collider.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<Collider*>& List() {
    static std::vector<Collider*> all;
    return all;
}
}  // namespace

const std::vector<Collider*>& Collider::All() { return List(); }

Collider::~Collider() { Unlist(); }

void Collider::OnEnable() {
    if (listed_) return;
    List().push_back(this);
    listed_ = true;
}

void Collider::OnDisable() { Unlist(); }
void Collider::OnDestroy() { Unlist(); }

void Collider::Unlist() {
    if (!listed_) return;
    auto& all = List();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
    listed_ = false;
}

}  // namespace engine
