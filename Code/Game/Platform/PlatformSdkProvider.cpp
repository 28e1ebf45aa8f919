/*
 * Creates the process's account on the first GetModel and stores it in PlatformServices, so later
 * calls return the stored one.
 */
#include "Game/Platform/PlatformSdkProvider.h"

#include <memory>

#include "Game/Platform/Android/AndroidSdk.h"
#include "Game/Platform/PlatformServices.h"
#include "Game/Platform/SdkDebug.h"

namespace Game::Platform {

Abstraction::IPlatformSdk* PlatformSdkProvider::GetModel() {
    auto& services = PlatformServices::Current();
    // The options are read only while no account exists, so a later change to them has no effect
    // here.
    if (!services.Account()) {
        if (services.Options().standAlone)
            services.SetAccount(std::make_unique<SdkDebug>(services.Preferences()));
        else
            services.SetAccount(std::make_unique<Android::AndroidSdk>(services));
    }
    return services.Account();
}

void PlatformSdkProvider::OnCreated() {
    GetModel();
}

void PlatformSdkProvider::OnFrame() {
    PlatformServices::Current().Update();
}

}  // namespace Game::Platform
