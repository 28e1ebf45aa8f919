#pragma once
// The drawing of a dog.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Core/Transform.h"

namespace Game::Abstraction::Student {

class IStudentDogVisual {
public:
    static constexpr std::string_view TypeName = "IStudentDogVisual";
    virtual ~IStudentDogVisual() = default;
    virtual void SetPosition(Engine::Core::Vec3 worldPosition, Engine::Core::Vec3 lookDirection, bool overrideZ) = 0;
    virtual void ClearPosition() = 0;
    virtual void SetVisualActive(bool active) = 0;
    // On: drawn whatever its student's rank, for a station whose own scene is about the dog (the
    // grooming station's); off: drawn by the rank's rule again. Pictures without a rank rule
    // need not care.
    virtual void SetShownAtAnyRank(bool) {}
    virtual void SetParent(Engine::Core::Transform* parent) = 0;
    virtual void ClearParent() = 0;
    virtual void SetCustomLocalPosition(Engine::Core::Vec3 localPosition) = 0;
    virtual void ClearLocalCustomPosition() = 0;
    virtual void PlayAnimation(int32_t animationHash) = 0;
    virtual void ResetAnimation() = 0;
    virtual Engine::Core::Vec3 Position() const = 0;
    virtual Engine::Core::Vec3 LocalPosition() const = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace Game::Abstraction::Student
