/*
 * Plays the part of an in-app update service from settings alone. Both requests queue a lambda in
 * the shared PendingAnswers, and Update delivers the results. The mode decides first what the
 * information request reports, then how the flow ends; accepting only raises counters and logs.
 */
#include "Engine/Platform/LocalAppUpdateService.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/StandInSettings.h"

namespace Engine::Platform {

using Core::Log;
using Mode = AppUpdateSettings::Mode;

AppUpdateSettings AppUpdateSettings::Load(const std::filesystem::path& dataFolder) {
    return LoadStandInSettings<AppUpdateSettings>(dataFolder / FileName);
}

Core::Task<UpdateInfoAnswer> LocalAppUpdateService::RequestUpdateInfo() {
    // The delay is fixed here, but the mode is read when the lambda runs, so SetSettings in
    // between still changes the answer.
    return answers.Later<UpdateInfoAnswer>(settings.answerFrames, [this] {
        UpdateInfoAnswer answer;
        switch (settings.mode) {
            case Mode::RequestFails:
                answer.errorCode = settings.errorCode;
                return answer;
            case Mode::NoInfo:
                // Success with info left empty: callers must test info before reading it.
                answer.succeeded = true;
                return answer;
            case Mode::NoUpdate:
                answer.succeeded = true;
                answer.info = UpdateInfo{UpdateAvailability::NotAvailable, 0};
                return answer;
            // These three look alike here; they part only in StartImmediateUpdate.
            case Mode::Accepted:
            case Mode::Refused:
            case Mode::Fails:
                answer.succeeded = true;
                answer.info = UpdateInfo{UpdateAvailability::Available, settings.versionCode};
                return answer;
        }
        return answer;
    });
}

Core::Task<UpdateOutcome> LocalAppUpdateService::StartImmediateUpdate(const UpdateInfo& info) {
    // info is copied, as the caller's object may be gone when the lambda runs.
    return answers.Later<UpdateOutcome>(settings.answerFrames, [this, info] {
        // Information that offers no update fails in any mode, even Accepted.
        if (info.availability != UpdateAvailability::Available || settings.mode == Mode::Fails) {
            Log::Info("App update (local): the update flow failed");
            return UpdateOutcome::Failed;
        }
        if (settings.mode == Mode::Accepted) {
            ++installed;
            installedVersion = info.availableVersionCode;
            Log::Info("App update (local): update to version {} accepted and recorded as installed",
                      info.availableVersionCode);
            return UpdateOutcome::Installed;
        }
        Log::Info("App update (local): the player refused the update");
        return UpdateOutcome::Refused;
    });
}

}  // namespace Engine::Platform
