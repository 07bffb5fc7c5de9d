#pragma once
// An aeroplane record of the company's aeroplane map; no path of play creates one.
#include <cstdint>
#include <memory>

struct PBAirPlane {
    static constexpr const char* kTypeName = "PBAirPlane";

    int32_t id = 0;
    int32_t planeModel = 0;
    int32_t age = 0;
    int32_t ready = 0;
    int32_t status = 0;
    int32_t location = 0;

    template <class A>
    void Fields(A& a) {
        a("id", id);
        a("planeModel", planeModel);
        a("age", age);
        a("ready", ready);
        a("status", status);
        a("location", location);
    }

    void SetStatus(int32_t s) {
        if (status != s) status = s;
    }

    static std::shared_ptr<PBAirPlane> New() { return std::make_shared<PBAirPlane>(); }
};
