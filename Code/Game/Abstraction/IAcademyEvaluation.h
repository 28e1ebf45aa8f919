#pragma once
// The approval rating built from student reviews.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/StudentReview.h"

namespace Game::Abstraction::Student {
class IStudent;
}

namespace Game::Abstraction {

class IAcademyEvaluation {
public:
    static constexpr std::string_view TypeName = "IAcademyEvaluation";
    virtual ~IAcademyEvaluation() = default;
    // The student and the review text.
    virtual Engine::Core::Event<Student::IStudent*, const std::string&>& NewReview() = 0;
    virtual float ApprovalRating() const = 0;
    virtual const std::vector<StudentReview>& AllReviews() const = 0;
    virtual int32_t ReviewCap() const = 0;
};

}  // namespace Game::Abstraction
