// Time helpers of SysUtil that nothing in the game calls.
#include "app/SysUtil.h"

#include <cmath>
#include <cstdio>

namespace {
// The tick count at the start of 1970, in units of 100 nanoseconds.
constexpr int64_t kTicks1970 = 621355968000000000LL;
}  // namespace

// The tolerance is absolute, so it suits small values; near 1000 neighbouring floats already lie
// further apart than this.
bool SysUtil::IsEqual(float a, float b) { return std::fabs(a - b) < 0.00001f; }

bool SysUtil::IsEqual(const engine::Vector3& a, const engine::Vector3& b) {
    return IsEqual(a.x, b.x) && IsEqual(a.y, b.y) && IsEqual(a.z, b.z);
}

int64_t SysUtil::currentTimeMillis() { return (engine::DateTime::UtcNow().Ticks() - kTicks1970) / 10000; }

// Returns whole seconds, not ticks. Taking 28800 s (eight hours) off the local clock gives Unix
// time where that clock runs at UTC+8.
int64_t SysUtil::NowTicks() { return (engine::DateTime::Now().Ticks() - kTicks1970) / 10000000 - 28800; }

// Both times pass through the same conversion, so a fixed offset in it cancels out.
engine::TimeSpan SysUtil::EndTime(int64_t endtime) {
    return engine::TimeSpan(ServerLongToDateTime(endtime).Ticks() - ServerLongToDateTime(NowTicks()).Ticks());
}

// dt must be local time, like Now; a future dt gives a negative count.
int64_t SysUtil::GetPassedSeconds(const engine::DateTime& dt) {
    return (engine::DateTime::Now().Ticks() - dt.Ticks()) / 10000000;
}

std::string SysUtil::ToStandardDateTimeString(const engine::DateTime& dt) {
    return dt.ToLocalTime().ToString("yyyy-MM-dd HH:mm:ss");
}

// Hours do not roll over into days: 90061 gives "25:01:01".
std::string SysUtil::ParseSecondsToTime(int64_t seconds) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return buf;
}

std::string SysUtil::SecToStr(int64_t seconds) {
    const int64_t h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    if (h != 0 && m != 0 && s != 0) return std::to_string(h) + std::to_string(m);
    std::string out;
    for (int64_t part : {h, m, s})
        if (part != 0) out += std::to_string(part);
    return out.empty() ? "0" : out;
}
