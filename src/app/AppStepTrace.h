#pragma once
// The application's frame steps as a test watches them (App::SetStepObserver).
// The watch is state of the engine's run; a frame looks it up once for all of
// its steps instead of once a step (sixteen lookups a frame cost more than the
// steps' own bookkeeping).
#include <functional>
#include <string_view>

struct AppStepWatch {
    std::function<void(std::string_view step)> observer;
};

class AppStepTrace {
public:
    // The current engine's watch; none with no engine or none set.
    AppStepTrace();
    void operator()(std::string_view step) const {
        if (watch_ && watch_->observer) watch_->observer(step);
    }

private:
    AppStepWatch* watch_ = nullptr;
};
