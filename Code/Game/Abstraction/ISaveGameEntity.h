#pragma once
// A component whose state is saved; a lower SaveStatePriority restores first.
#include <cstdint>
#include <string_view>

namespace Game::Abstraction {

class ISaveGameEntity {
public:
    static constexpr std::string_view TypeName = "ISaveGameEntity";
    virtual ~ISaveGameEntity() = default;
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    virtual int32_t SaveStatePriority() const = 0;
};

}  // namespace Game::Abstraction
