#pragma once
// A state's touch handler: the airport, world-map and battle states install their own.
class OperationMgr {
public:
    virtual ~OperationMgr() = default;
    virtual void CaptureInputAction() {}
    virtual void Release() {}
    virtual void Update() {}
};
