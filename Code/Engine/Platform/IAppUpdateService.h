#pragma once
// The platform's in-app update service: asks whether a newer version is available and runs
// the immediate (full-screen, blocking) update flow. Answers are tasks completed on the main
// thread by Update().
#include <cstdint>
#include <optional>
#include <string_view>

#include "Engine/Core/Task.h"

namespace Engine::Platform {

enum class UpdateAvailability : int32_t { Unknown = 0, NotAvailable = 1, Available = 2, InProgress = 3 };

struct UpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    int32_t availableVersionCode = 0;
};

struct UpdateInfoAnswer {
    bool succeeded = false;
    int32_t errorCode = 0;           // when not succeeded
    std::optional<UpdateInfo> info;  // may be missing even on success
};

enum class UpdateOutcome : int32_t { Installed = 0, Refused = 1, Failed = 2 };

class IAppUpdateService {
public:
    static constexpr std::string_view TypeName = "IAppUpdateService";
    virtual ~IAppUpdateService() = default;

    virtual Core::Task<UpdateInfoAnswer> RequestUpdateInfo() = 0;
    // Runs the immediate update flow for `info`; answered when the flow ends.
    virtual Core::Task<UpdateOutcome> StartImmediateUpdate(const UpdateInfo& info) = 0;
    // Called once per frame on the main thread: delivers the answers that are due.
    virtual void Update() = 0;
};

}  // namespace Engine::Platform
