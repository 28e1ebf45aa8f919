#pragma once
// The in-app update service on this machine. By default there is never an update. Told so
// (app-update.json in the data folder, or SetSettings), it reports an update and the player
// "accepts" it (recorded and logged: nothing is installed), refuses it, or the flow fails; or
// the request fails with an error code, or succeeds without any information. E.g.
//   {"mode": "accepted", "versionCode": 42}
// mode: "noUpdate" (the default), "accepted", "refused", "fails", "noInfo", "requestFails".
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "Engine/Platform/IAppUpdateService.h"
#include "Engine/Platform/PendingAnswers.h"
#include "Engine/Storage/JsonRecord.h"

namespace Engine::Platform {

struct AppUpdateSettings {
    enum class Mode : int32_t { NoUpdate, Accepted, Refused, Fails, NoInfo, RequestFails };
    static constexpr std::string_view FileName = "app-update.json";

    Mode mode = Mode::NoUpdate;
    int32_t versionCode = 2;  // the version an available update brings
    int32_t errorCode = -2;   // the request's error code in mode requestFails
    int32_t answerFrames = 1;

    template <class V>
    void Save(V& v) {
        v("mode", mode)("versionCode", versionCode)("errorCode", errorCode)("answerFrames", answerFrames);
    }
    static AppUpdateSettings Load(const std::filesystem::path& dataFolder);
};

class LocalAppUpdateService final : public IAppUpdateService {
public:
    explicit LocalAppUpdateService(AppUpdateSettings settings = {}) : settings(settings) {}
    void SetSettings(const AppUpdateSettings& s) { settings = s; }
    const AppUpdateSettings& Settings() const { return settings; }

    Core::Task<UpdateInfoAnswer> RequestUpdateInfo() override;
    Core::Task<UpdateOutcome> StartImmediateUpdate(const UpdateInfo& info) override;
    void Update() override { answers.Update(); }

    // Updates the player accepted, and the version of the last one (0 before any).
    int32_t InstalledCount() const { return installed; }
    int32_t InstalledVersionCode() const { return installedVersion; }

private:
    AppUpdateSettings settings;
    PendingAnswers answers;
    int32_t installed = 0;
    int32_t installedVersion = 0;
};

}  // namespace Engine::Platform

template <>
struct Engine::Storage::JsonEnumNames<Engine::Platform::AppUpdateSettings::Mode> {
    using E = Engine::Platform::AppUpdateSettings::Mode;
    static constexpr std::pair<E, std::string_view> Names[] = {
        {E::NoUpdate, "noUpdate"}, {E::Accepted, "accepted"}, {E::Refused, "refused"},
        {E::Fails, "fails"},       {E::NoInfo, "noInfo"},     {E::RequestFails, "requestFails"}};
};
