/*
 * Sends the program's log lines through one spdlog logger to the console, to an optional rotating
 * file and to any live captures. Each destination is a sink in that logger's list, so a line
 * written once reaches them all, and each sink filters by its own level. The logger and the
 * console settings sit in one state object built on first use. Opening a file or starting and
 * ending a capture edits the sink list without a lock, so do it while no other thread is logging.
 */
#include "Engine/Core/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace Engine::Core {

namespace {

struct LoggerState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> console;
    // Null while no log file is open; SetFile relies on this to know whether there is a sink to
    // remove.
    std::shared_ptr<spdlog::sinks::sink> file;
    // Kept apart from the level, so switching the console off and on again brings back the level
    // chosen before.
    bool consoleEnabled = true;
    spdlog::level::level_enum consoleLevel = spdlog::level::info;
};

// A function-local static is built at the first call, so code that logs during static
// initialisation still finds a ready logger.
LoggerState& State() {
    static LoggerState state = [] {
        LoggerState s;
        s.console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.console->set_pattern("[%l] %v");
        s.logger = std::make_shared<spdlog::logger>("academy", s.console);
        // The logger itself lets everything through; a higher level here would hide lines from the
        // file and the captures too.
        s.logger->set_level(spdlog::level::trace);
        // Warnings and errors are flushed at once, while info lines may wait in a buffer until a
        // later flush.
        s.logger->flush_on(spdlog::level::warn);
        return s;
    }();
    return state;
}

// What the data folder's log keeps: a few megabytes, enough for a bug report's history.
constexpr size_t LogFileBytes = 2 * 1024 * 1024;
// Counts the file being written as well, so the log takes about 3 x 2 MB = 6 MB at most.
constexpr size_t LogFileCount = 3;

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Narrows spdlog's levels to three: critical becomes Error, while trace and debug become Info.
LogLevel FromSpd(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err) return LogLevel::Error;
    if (level == spdlog::level::warn) return LogLevel::Warning;
    return LogLevel::Info;
}

void ApplyConsole() {
    auto& s = State();
    s.console->set_level(s.consoleEnabled ? s.consoleLevel : spdlog::level::off);
}

}  // namespace

// The text is passed as an argument, not as the format, so braces inside it are printed as they
// are.
void Log::Write(LogLevel level, std::string_view text) { State().logger->log(ToSpd(level), "{}", text); }

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = ToSpd(level);
    ApplyConsole();
}

void Log::SetConsoleEnabled(bool enabled) {
    State().consoleEnabled = enabled;
    ApplyConsole();
}

void Log::SetFile(const std::string& path) {
    auto& s = State();
    auto& sinks = s.logger->sinks();
    // The old sink goes first, so an empty path or a failed open leaves no file sink behind.
    if (s.file) {
        sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
        s.file.reset();
    }
    if (path.empty()) return;
    try {
        // A file that reaches its size is renamed <name>.1<ext> (the one before to .2), and a new
        // one begun: three files in all (the sink counts the ones it renames).
        s.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, LogFileBytes, LogFileCount - 1);
        s.file->set_pattern("%Y-%m-%dT%H:%M:%S.%e [%l] %v");
        sinks.push_back(s.file);
    } catch (const std::exception& e) {
        // When opening throws, nothing has been added to the list, so this warning goes to the
        // remaining sinks and logging carries on.
        s.logger->warn("Cannot open the log file {}: {}", path, e.what());
    }
}

spdlog::logger& Log::Logger() { return *State().logger; }

struct LogCapture::Sink : spdlog::sinks::base_sink<std::mutex> {
    std::vector<LogLine> lines;
    // The base sink's own mutex covers writing only; this one also guards the lines against
    // readers in LogCapture.
    mutable std::mutex read;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::lock_guard lock(read);
        // Stores the bare message without a pattern, copied because the payload is only a view
        // valid during this call.
        lines.push_back({FromSpd(msg.level), std::string(msg.payload.data(), msg.payload.size())});
    }
    void flush_() override {}
};

LogCapture::LogCapture() : sink(std::make_shared<Sink>()) { Log::Logger().sinks().push_back(sink); }

LogCapture::~LogCapture() {
    auto& sinks = Log::Logger().sinks();
    // Removes by pointer identity, so nested captures can end in any order.
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(sink->read);
    return sink->lines;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(sink->read);
    return std::any_of(sink->lines.begin(), sink->lines.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the text twice adds one, and an empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(sink->read);
    return static_cast<int>(std::count_if(sink->lines.begin(), sink->lines.end(),
                                          [&](const LogLine& l) { return l.text.find(text) != std::string::npos; }));
}

int LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard lock(sink->read);
    return static_cast<int>(
        std::count_if(sink->lines.begin(), sink->lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(sink->read);
    sink->lines.clear();
}

std::string LogCapture::Dump() const {
    std::lock_guard lock(sink->read);
    std::string out;
    for (const auto& l : sink->lines) {
        out += l.level == LogLevel::Error ? "[error] " : l.level == LogLevel::Warning ? "[warning] " : "[info] ";
        out += l.text;
        out += '\n';
    }
    return out;
}

}  // namespace Engine::Core
