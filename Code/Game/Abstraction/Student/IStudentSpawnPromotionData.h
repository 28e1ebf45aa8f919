/*
 * Describes one promotion with a title and icon to show and its cost, duration and bonus as
 * numbers. IStudentSpawnInterval hands these out by index and reports the active one.
 */
#pragma once
// One arrival promotion.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Render/Sprite.h"

namespace Game::Abstraction::Student {

class IStudentSpawnPromotionData {
public:
    static constexpr std::string_view TypeName = "IStudentSpawnPromotionData";
    virtual ~IStudentSpawnPromotionData() = default;
    virtual const std::string& Title() const = 0;
    virtual Engine::Render::Sprite* Icon() const = 0;
    virtual uint32_t Cost() const = 0;
    virtual float Duration() const = 0;
    virtual int32_t Bonus() const = 0;
};

}  // namespace Game::Abstraction::Student
