#pragma once
// The check for an update of the application in the platform's store.
#include <string_view>

#include "Engine/Core/Routine.h"

namespace Game::Abstraction {

class IAppUpdateManager {
public:
    static constexpr std::string_view TypeName = "IAppUpdateManager";
    virtual ~IAppUpdateManager() = default;
    virtual Engine::Core::Routine CheckForAppUpdate() = 0;
};

}  // namespace Game::Abstraction
