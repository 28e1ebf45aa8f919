#pragma once
// One dog mess on the map.
#include <string_view>

#include "Game/Abstraction/PoopType.h"

namespace Game::Abstraction {

class IDogPoop {
public:
    static constexpr std::string_view TypeName = "IDogPoop";
    virtual ~IDogPoop() = default;
    virtual PoopType Type() const = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool isActive) = 0;
};

}  // namespace Game::Abstraction
