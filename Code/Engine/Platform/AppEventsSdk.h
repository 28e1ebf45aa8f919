#pragma once
// The local stand-in of the app-events analytics service: a dependency check answered on the
// next frame, and named events with parameters. Calls go to the analytics recorder as
// "appEvents". One per application (Get()).
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Task.h"

namespace Engine::Platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailableUpdating
};

struct AppEventParameter {
    std::string name;
    std::variant<std::string, double> value;
};

class AppEventsSdk {
public:
    static AppEventsSdk& Get();

    // What the dependency check reports (tests).
    void SetDependencyStatus(DependencyStatus s) { status = s; }
    Core::Task<DependencyStatus> CheckAndFixDependencies();
    void LogEvent(const std::string& name, const std::vector<AppEventParameter>& parameters);

    static const char* Name(DependencyStatus s);

private:
    DependencyStatus status = DependencyStatus::Available;
};

}  // namespace Engine::Platform
