/*
 * Tracks lazy students, reports changes in their number and lets a caller fetch one and slap it.
 * CountChanged has no payload, so handlers read LazyStudentCount.
 */
#pragma once
// The lazy-student mechanic.
#include <cstdint>
#include <functional>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction {

class ILazyStudentHelper {
public:
    static constexpr std::string_view TypeName = "ILazyStudentHelper";
    virtual ~ILazyStudentHelper() = default;
    virtual Engine::Core::Event<>& CountChanged() = 0;
    virtual void Focus() = 0;
    // The callback is taken by value and can outlive the call, so whatever it captures by
    // reference must live as long.
    virtual void SlapStudent(Student::IStudent* student, std::function<void()> callback) = 0;
    virtual bool TryGetCurrentLazyStudent(Student::IStudent*& student) = 0;
    virtual bool IsStudentLazy() = 0;
    virtual int32_t LazyStudentCount() const = 0;
    virtual bool IsLazyEnabled() const = 0;
};

}  // namespace Game::Abstraction
