#include "Game/RegisterTypes.h"

#include "Engine/Assets/TypeRegistry.h"
#include "Framework/Core/RegisterTypes.h"
#include "Game/Core.UI/Animator/WindowAnimator.h"
#include "Game/Core.UI/Animator/WindowAnimatorPreset.h"
#include "Game/Core.UI/OverlayVfxMenu.h"
#include "Game/Core.UI/SplashScreen/SplashScreen.h"
#include "Game/Core.UI/UiManager.h"
#include "Game/Core.UI/UiScreenHandler.h"
#include "Game/Core/Data/GameRegion.h"
#include "Game/Core/Data/GameplayData.h"
#include "Game/Core/Data/ResourceData.h"
#include "Game/Core/GameDatabase.h"
#include "Game/Core/RewardValue.h"

namespace Game {

void RegisterTypes() {
    Framework::Core::RegisterTypes();
    auto& r = Engine::Assets::TypeRegistry::Instance();
    r.RegisterComponent<Core::GameDatabase>("GameDatabase");
    r.RegisterComponent<Core::RewardValue>("RewardValue");
    r.RegisterAsset<Core::Data::GameplayData>("GameplayData");
    r.RegisterAsset<Core::Data::GameRegion>("GameRegion");
    r.RegisterAsset<Core::Data::ResourceData>("ResourceData");

    // The UI shell.
    r.RegisterComponent<Core::UI::UiManager>("UiManager");
    r.RegisterComponent<Core::UI::UiScreenHandler>("UiScreenHandler");
    r.RegisterComponent<Core::UI::OverlayVfxMenu>("OverlayVfxMenu");
    r.RegisterComponent<Core::UI::SplashScreen::SplashScreen>("SplashScreen");
    r.RegisterComponent<Core::UI::Animator::WindowAnimator>("WindowAnimator");
    r.RegisterAsset<Core::UI::Animator::WindowAnimatorPreset>("WindowAnimatorPreset");
}

}  // namespace Game
