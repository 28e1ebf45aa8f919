#pragma once
// A classroom seat add-on: the seated student's dog sniffs (its dog look's state "Sniff") until
// the student finishes.
#include "Engine/Render/AnimatorController.h"
#include "Game/Station/Visuals/ClassroomSeatAddOn.h"

namespace Game::Station::Visuals {

class SpecializedTraningLabSeat final : public ClassroomSeatAddOn {
public:
    static constexpr const char* Sniff = "Sniff";
    static constexpr int32_t SniffHash = Engine::Render::AnimatorHash(Sniff);

    template <class V>
    void Fields(V& v) {
        ClassroomSeatAddOn::Fields(v);
    }

protected:
    void StudentStarted(Abstraction::Student::IStudent* s) override {
        if (auto* dog = DogOf(s)) dog->PlayAnimation(SniffHash);
    }
    void StudentFinished(Abstraction::Student::IStudent* s) override {
        if (auto* dog = DogOf(s)) dog->ResetAnimation();
    }
};

}  // namespace Game::Station::Visuals
