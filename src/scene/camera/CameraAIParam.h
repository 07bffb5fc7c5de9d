#pragma once
// Base of the records a camera behaviour's Active takes.
struct CameraAIParam {
    virtual ~CameraAIParam() = default;
};
