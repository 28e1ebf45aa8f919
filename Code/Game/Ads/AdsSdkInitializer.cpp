#include "Game/Ads/AdsSdkInitializer.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/TextEncoding.h"

namespace Game::Ads {

using Engine::Core::Log;
using Engine::Platform::AdMediation;

// The caller's text may not live as long as the routine, so the routine keeps a copy.
Engine::Core::Routine AdsSdkInitializer::Initialize(int32_t age, const std::string& userId) {
    return Run(age, userId);
}

Engine::Core::Routine AdsSdkInitializer::Run(int32_t age, std::string userId) {
    AdMediation& sdk = AdMediation::Get();
    startFinished = sdk.StartFinished().Connect([this](const Engine::Platform::MediationConfiguration& config) {
        Log::Info("Ad SDK started, success: {}", config.success);
        result = config;
        initialized = true;
    });
    Log::Info("Starting the ad SDK for user id '{}', age {}", Engine::Storage::ForLog(userId), age);
    sdk.SetUserId(userId);
    // Always: the age is only logged.
    sdk.SetAgeRestrictedUser(false);
    sdk.Initialize();
    co_await Engine::Core::WaitUntil{[this] { return initialized; }};
}

}  // namespace Game::Ads
