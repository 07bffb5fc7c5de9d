#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

// Hides its object in the first frame step after its start.
class DeActiveAfterStart : public engine::Component {
public:
    void Start() override { frame += 1; }
    void Update() override {
        if (gameObject()) gameObject()->SetActive(false);
    }
    int frame = 0;
};
