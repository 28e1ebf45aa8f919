/*
 * Describes a student type by name, rank, icon and animator controller, through getters alone. The
 * changing side, such as graduates, experience and claimed rewards, is kept by IStudentType.
 */
#pragma once
// The data asset of a student type.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Render/AnimatorController.h"
#include "Engine/Render/Sprite.h"

namespace Game::Abstraction::Student {

class IStudentStateData {
public:
    static constexpr std::string_view TypeName = "IStudentStateData";
    virtual ~IStudentStateData() = default;
    virtual const std::string& StateName() const = 0;
    virtual uint32_t DisciplinePointsOnOnUnlock() const = 0;
    virtual Engine::Render::AnimatorController* VisualModel() const = 0;
    virtual Engine::Render::Sprite* Icon() const = 0;
    virtual int32_t Rank() const = 0;
};

}  // namespace Game::Abstraction::Student
