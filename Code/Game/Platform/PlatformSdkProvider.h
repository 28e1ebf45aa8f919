#pragma once
// Hands out the platform account of the process, made by the first provider asked for it:
// the device account (AndroidSdk) or, when the stand-alone platform is chosen, SdkDebug. Both
// scenes hold one; while one is active it delivers the platform stand-ins' answers each frame.
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/IPlatformSdk.h"

namespace Game::Platform {

class PlatformSdkProvider final : public Framework::Core::BaseComponent<Abstraction::IPlatformSdk> {
public:
    Abstraction::IPlatformSdk* GetModel() override;

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace Game::Platform
