#pragma once
// The game's log. Log texts are part of the behaviour, so tests read them through LogCapture.
#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace spdlog {
class logger;
}

namespace Engine::Core {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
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
    static void Write(LogLevel level, std::string_view text);

    // Lowest level written to the console (captures always see everything).
    static void SetConsoleLevel(LogLevel level);
    static void SetConsoleEnabled(bool enabled);
    // Also append every line to a file (the data folder's log); empty path stops it.
    static void SetFile(const std::string& path);

    static spdlog::logger& Logger();
};

// Collects every line logged while it lives. Nested captures each see all lines.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    int CountLevel(LogLevel level) const;
    void Clear();
    std::string Dump() const;

private:
    struct Sink;
    std::shared_ptr<Sink> sink;
};

}  // namespace Engine::Core
