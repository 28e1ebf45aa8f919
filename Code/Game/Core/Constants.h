#pragma once
// Texts and directions shared across the game: transaction and click sources, students'
// sub-state messages, the max-level suffix and the isometric unit directions.
#include "Engine/Core/Math.h"

namespace Game::Core {

class Constants {
public:
    Constants() = delete;

    // Transaction sources (the names of TransactionSource's values).
    static constexpr const char* SourceShop = "Shop";
    static constexpr const char* SourceCore = "Core";
    static constexpr const char* SourceMiniGames = "MiniGames";
    static constexpr const char* SourceModals = "Modals";
    static constexpr const char* SourceSideFeatures = "SideFeatures";
    static constexpr const char* SourceResourceLabel = "ResourceLabel";
    static constexpr const char* SourceTutorial = "Tutorial";

    static constexpr const char* ClickSourceWorld = "World";
    static constexpr const char* ClickSourceTopNavigation = "TopNav";
    static constexpr const char* ClickSourceBottomNavigation = "BottomNav";
    static constexpr const char* ClickSourceSideNavigation = "SideNav";
    static constexpr const char* ClickSourceCloseButton = "CloseButton";
    static constexpr const char* ClickSourceOkayButton = "OkayButton";
    static constexpr const char* ClickSourceBuyButton = "BuyButton";
    static constexpr const char* ClickSourceStarted = "Started";
    static constexpr const char* ClickSourceFinished = "Finished";
    // Idle-time sources at start-up and on return from the background. The second is spelt
    // as the analytics reports expect it; do not correct it.
    static constexpr const char* ClickSourceAppStart = "AppStarted";
    static constexpr const char* ClickSourceAppMaximize = "AppMaximazi";
    static constexpr const char* ClickSourceAd = "AdWatched";

    // A student's sub-state message.
    static constexpr const char* MessageQueueFull = "queue full";
    static constexpr const char* MessageLostPatience = "lost patience";
    static constexpr const char* MessageLazy = "lazy";
    static constexpr const char* MessageHyped = "hyped";
    static constexpr const char* MessageFollow = "follow";

    static constexpr const char* MaxUpgradeSuffix = ":MAX";

    // Unit steps of the isometric grid.
    static constexpr Engine::Core::Vec3 DirectionNorth{0.5f, 0.5f, 0};
    static constexpr Engine::Core::Vec3 DirectionSouth{-0.5f, -0.5f, 0};
    static constexpr Engine::Core::Vec3 DirectionEast{0.5f, -0.5f, 0};
    static constexpr Engine::Core::Vec3 DirectionWest{-0.5f, 0.5f, 0};
};

}  // namespace Game::Core
