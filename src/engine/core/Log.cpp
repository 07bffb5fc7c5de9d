/*
 * Sends each log line to the console, when echo is on, and to every registered listener, whether
 * echo is on or not. The listeners, the echo switch and the logger share one state in the
 * runtime's Log slot. LogCapture is such a listener, registered for as long as it lives.
 */
#include "engine/core/Log.h"

#include "engine/core/Runtime.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <vector>

namespace engine {
namespace {
struct LogState {
    std::map<int, Log::Listener> listeners;
    int next = 1;
    bool echo = true;
    std::shared_ptr<spdlog::logger> logger;
};
LogState& State() {
    LogState& s = runtime.Get<LogState>(Runtime::Slot::Log);
    // The slot's state starts without a logger, so the first use after a reset builds one here.
    if (!s.logger) {
        // Not in spdlog's registry: a fresh log state after a reset makes its own logger.
        s.logger = std::make_shared<spdlog::logger>("engine", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        s.logger->set_pattern("[%l] %v");
    }
    return s;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    if (s.echo) {
        switch (level) {
            // The text goes in as an argument, so braces within it are not read as a format.
            case LogLevel::Info: s.logger->info("{}", text); break;
            case LogLevel::Warning: s.logger->warn("{}", text); break;
            case LogLevel::Error: s.logger->error("{}", text); break;
        }
    }
    if (s.listeners.empty()) return;
    std::string line(text);
    auto copy = s.listeners;  // a listener may remove itself
    for (auto& [_, l] : copy) l(level, line);
}

int Log::AddListener(Listener l) {
    auto& s = State();
    int t = s.next++;
    s.listeners.emplace(t, std::move(l));
    return t;
}

void Log::RemoveListener(int token) { State().listeners.erase(token); }
void Log::SetEcho(bool echo) { State().echo = echo; }

LogCapture::LogCapture() {
    // The listener holds this object's address, so the destructor has to remove it.
    token_ = Log::AddListener([this](LogLevel lv, const std::string& t) { lines_.push_back({lv, t}); });
}
LogCapture::~LogCapture() { Log::RemoveListener(token_); }

bool LogCapture::Contains(LogLevel level, std::string_view part) const {
    for (auto& l : lines_)
        if (l.level == level && l.text.find(part) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace engine
