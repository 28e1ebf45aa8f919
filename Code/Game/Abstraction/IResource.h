#pragma once
// A currency or item kind held by the bank. Its identifier's hash keys balances and save records.
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Abstraction/IHaveIdentifier.h"

namespace Game::Abstraction {

class IResource : public virtual Framework::Abstraction::IHaveIdentifier {
public:
    static constexpr std::string_view TypeName = "IResource";
    virtual const std::string& Name() const = 0;
    virtual const std::string& SimpleName() const = 0;
    virtual const std::string& Description() const = 0;
    virtual Engine::Render::Sprite* Icon() const = 0;
    virtual Engine::Render::Sprite* IconDisabled() const = 0;
    virtual Engine::Core::Color TextColor() const = 0;
    virtual Engine::Core::Color TextOutlineColor() const = 0;
    // The balance is shared by every region instead of being kept per region.
    virtual bool IsCrossRegion() const = 0;
};

}  // namespace Game::Abstraction
