#pragma once
// The engine log: the one log of the process (information, warning, error).
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // Tests listen to the log to see what was reported; returns a token for RemoveListener.
    using Listener = std::function<void(LogLevel, const std::string&)>;
    static int AddListener(Listener l);
    static void RemoveListener(int token);
    // Off by default in tests that expect errors, so the output stays readable.
    static void SetEcho(bool echo);
};

// Collects the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view part) const;
    int Count(LogLevel level) const;

private:
    int token_;
    std::vector<Line> lines_;
};

}  // namespace engine
