#pragma once
// The online services on this machine: starting succeeds, unless told to fail with a message
// (online-services.json in the data folder, or SetSettings); the remote configuration is the
// settings' object. E.g.
//   {"startFails": true, "failureMessage": "no network", "remoteConfig": {"offerDays": 3}}
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Engine/Platform/IOnlineServices.h"
#include "Engine/Platform/PendingAnswers.h"
#include "Engine/Storage/JsonRecord.h"

namespace Engine::Platform {

struct OnlineServicesSettings {
    static constexpr std::string_view FileName = "online-services.json";

    bool startFails = false;
    std::string failureMessage = "the online services cannot be reached";
    Storage::Json remoteConfig = Storage::Json::object();
    int32_t answerFrames = 1;

    template <class V>
    void Save(V& v) {
        v("startFails", startFails)("failureMessage", failureMessage)("remoteConfig", remoteConfig)("answerFrames",
                                                                                                    answerFrames);
    }
    static OnlineServicesSettings Load(const std::filesystem::path& dataFolder);
};

class LocalOnlineServices final : public IOnlineServices {
public:
    explicit LocalOnlineServices(OnlineServicesSettings settings = {}) : settings(std::move(settings)) {}
    void SetSettings(const OnlineServicesSettings& s) { settings = s; }
    const OnlineServicesSettings& Settings() const { return settings; }

    Core::Task<OnlineServicesAnswer> Initialize(const std::string& environment) override;
    bool IsInitialized() const override { return initialized; }
    bool IsSignedIn() const override { return signedIn; }
    Core::Task<OnlineServicesAnswer> SignInAnonymously() override;
    Core::Task<RemoteConfigAnswer> FetchConfig(const Storage::Json& userAttributes,
                                               const Storage::Json& appAttributes) override;
    void Update() override { answers.Update(); }

    // How often Initialize was called, and with which environment last.
    int32_t InitializeCount() const { return initializeCount; }
    const std::string& Environment() const { return environment; }

private:
    OnlineServicesSettings settings;
    PendingAnswers answers;
    bool initialized = false;
    bool signedIn = false;
    int32_t initializeCount = 0;
    std::string environment;
};

}  // namespace Engine::Platform
