#pragma once
// A navigable screen.
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Framework::Abstraction {

class IWorkSpace {
public:
    static constexpr std::string_view TypeName = "IWorkSpace";
    virtual ~IWorkSpace() = default;
    // The source string of the showing / hiding; a name chosen by the screen.
    virtual Engine::Core::Event<const std::string&>& ScreenStarted() = 0;
    virtual Engine::Core::Event<const std::string&>& ScreenEnded() = 0;
    virtual Engine::Core::Event<const std::string&>& UiEvent() = 0;
    virtual void SetActive(bool active, const std::string& source) = 0;
    virtual const std::string& Name() const = 0;
    virtual bool IsVisible() const = 0;
};

}  // namespace Framework::Abstraction
