/*
 * Adds an event for the moment before a scene change to the scene controls, which are inherited
 * virtually so that combined interfaces share them.
 */
#pragma once
#include <string_view>

#include "Engine/Core/Event.h"
#include "Framework/Abstraction/ISceneControls.h"

namespace Framework::Abstraction {

class ISceneController : public virtual ISceneControls {
public:
    static constexpr std::string_view TypeName = "ISceneController";
    virtual Engine::Core::Event<>& BeforeSceneChange() = 0;
};

}  // namespace Framework::Abstraction
