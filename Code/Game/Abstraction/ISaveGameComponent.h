#pragma once
// A storage back end of the save document.
#include <string_view>

#include "Engine/Core/AnyObject.h"
#include "Engine/Core/Routine.h"
#include "Game/Abstraction/SaveGameData.h"

namespace Game::Abstraction {

class ISaveGameComponent {
public:
    static constexpr std::string_view TypeName = "ISaveGameComponent";
    virtual ~ISaveGameComponent() = default;
    virtual void Initialize(const Engine::Core::AnyObject& initializationData) = 0;
    virtual Engine::Core::Routine SaveGame() = 0;
    virtual Engine::Core::Routine LoadGame() = 0;
    // The document the save service writes its records into. A load may replace it, so
    // callers ask for it each time instead of keeping the reference. (The return type is
    // qualified because the member shares the record's name.)
    virtual Game::Abstraction::SaveGameData& SaveGameData() = 0;
    virtual bool Initialized() const = 0;
};

}  // namespace Game::Abstraction
