/*
 * Answers a dependency check and logs named events, passing both to the recorder.
 * CheckAndFixDependencies records the status, starts the Answer routine and hands back a task,
 * which that routine completes a frame later. LogEvent turns its parameters into JSON and is done
 * at once.
 */
#include "Engine/Platform/AppEventsSdk.h"

#include "Engine/Core/Application.h"
#include "Engine/Platform/AnalyticsRecorder.h"

namespace Engine::Platform {

namespace {
constexpr const char* Sdk = "appEvents";

// Both arguments are taken by value because the routine outlives the call that started it. The
// status is the one held when the check was made; a SetDependencyStatus before the next frame does
// not change this answer.
Core::Routine Answer(Core::TaskSource<DependencyStatus> source, DependencyStatus status) {
    co_await Core::NextFrame{};
    source.SetResult(status);
}
}  // namespace

AppEventsSdk& AppEventsSdk::Get() {
    return Core::Application::Current().Global<AppEventsSdk>();
}

const char* AppEventsSdk::Name(DependencyStatus s) {
    switch (s) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
    }
    return "?";
}

Core::Task<DependencyStatus> AppEventsSdk::CheckAndFixDependencies() {
    AnalyticsRecorder::Get().Record(Sdk, "checkDependencies", {{"status", Name(status)}});
    Core::TaskSource<DependencyStatus> source;
    auto task = source.GetTask();
    Core::Application::Current().Routines().Start(nullptr, Answer(source, status));
    return task;
}

void AppEventsSdk::LogEvent(const std::string& name, const std::vector<AppEventParameter>& parameters) {
    // An array of name and value pairs rather than one object, so the order and any repeated names
    // survive.
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : parameters) {
        nlohmann::ordered_json value;
        if (const auto* s = std::get_if<std::string>(&p.value))
            value = *s;
        else
            value = std::get<double>(p.value);
        params.push_back({{"name", p.name}, {"value", value}});
    }
    AnalyticsRecorder::Get().Record(Sdk, "logEvent", {{"name", name}, {"parameters", params}});
}

}  // namespace Engine::Platform
