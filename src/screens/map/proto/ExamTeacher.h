#pragma once
// The exam prototype's teacher: while the exam goes on, walks one random path
// after another across the room.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <vector>

struct ExamTeacherPath {
    engine::Vector3 start{0.0f}, end{0.0f};
};

class ExamTeacher : public engine::Component {
public:
    ExamTeacher();
    void Start() override;
    void Update() override;

    std::vector<ExamTeacherPath> paths;
    float patrolDuration = 5.0f;
    bool bTeacherMoving = false;
    int32_t lastPathIdx = 0;
    // The animation the teacher plays: walking or standing.
    bool walking = false;
};
