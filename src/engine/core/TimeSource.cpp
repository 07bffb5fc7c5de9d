#include "engine/core/TimeSource.h"

#include "engine/core/WallClockTimeSource.h"

namespace engine {
namespace {
std::shared_ptr<TimeSource>& CurrentPtr() {
    static std::shared_ptr<TimeSource> s = std::make_shared<WallClockTimeSource>();
    return s;
}
}  // namespace

TimeSource& TimeSource::Current() { return *CurrentPtr(); }
std::shared_ptr<TimeSource> TimeSource::CurrentShared() { return CurrentPtr(); }
void TimeSource::SetCurrent(std::shared_ptr<TimeSource> source) {
    CurrentPtr() = source ? std::move(source) : std::make_shared<WallClockTimeSource>();
}

}  // namespace engine
