#pragma once
// The online services the game starts at launch (with an environment name), with their
// anonymous sign-in and remote configuration. Answers are tasks completed on the main thread
// by Update().
#include <string>
#include <string_view>

#include "Engine/Core/Task.h"
#include "Engine/Storage/Json.h"

namespace Engine::Platform {

struct OnlineServicesAnswer {
    bool succeeded = false;
    std::string message;  // why not, when not succeeded
};

struct RemoteConfigAnswer {
    bool succeeded = false;
    std::string message;
    Storage::Json config;  // an object when succeeded
};

class IOnlineServices {
public:
    static constexpr std::string_view TypeName = "IOnlineServices";
    virtual ~IOnlineServices() = default;

    virtual Core::Task<OnlineServicesAnswer> Initialize(const std::string& environment) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsSignedIn() const = 0;
    virtual Core::Task<OnlineServicesAnswer> SignInAnonymously() = 0;
    virtual Core::Task<RemoteConfigAnswer> FetchConfig(const Storage::Json& userAttributes,
                                                       const Storage::Json& appAttributes) = 0;
    // Called once per frame on the main thread: delivers the answers that are due.
    virtual void Update() = 0;
};

}  // namespace Engine::Platform
