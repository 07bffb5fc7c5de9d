/*
 * Holds the process's replaceable clock in a runtime slot, starting with a wall clock.
 */
#include "engine/core/TimeSource.h"

#include "engine/core/Runtime.h"
#include "engine/core/WallClockTimeSource.h"

namespace engine {
namespace {
struct Installed {
    std::shared_ptr<TimeSource> s = std::make_shared<WallClockTimeSource>();
};
std::shared_ptr<TimeSource>& CurrentPtr() { return runtime.Get<Installed>(Runtime::Slot::TimeSource).s; }
}  // namespace

TimeSource& TimeSource::Current() { return *CurrentPtr(); }
std::shared_ptr<TimeSource> TimeSource::CurrentShared() { return CurrentPtr(); }
// Null puts a new wall clock in place, so Current has an object to dereference. Holders of
// CurrentShared keep the old source alive.
void TimeSource::SetCurrent(std::shared_ptr<TimeSource> source) {
    CurrentPtr() = source ? std::move(source) : std::make_shared<WallClockTimeSource>();
}

}  // namespace engine
