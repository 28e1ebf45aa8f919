#pragma once
// A classroom seat add-on: while a student sits, its dog runs an agility course (`visual`, a
// dog carried by a path tween, takes the place of the student's own dog), turned by the way it
// runs; at the finish the course dog is put back at its start and a passing student gets the
// unlock burst. A second student while the course dog runs is ignored.
#include "Engine/Render/Animator.h"
#include "Engine/Tween/PathTween.h"
#include "Game/Abstraction/Feedback/IUnlockPropVfxFeedback.h"
#include "Game/Station/Visuals/ClassroomSeatAddOn.h"

namespace Game::Station::Visuals {

class AgilitySkillSeat final : public ClassroomSeatAddOn {
public:
    static constexpr const char* IsWalking = "IsWalking";
    static constexpr const char* Direction = "Direction";
    static constexpr Engine::Core::Vec3 EffectOffset{0, 0.2f, 0};
    static constexpr Engine::Core::Vec2 EffectSize{1.3f, 1.3f};

    template <class V>
    void Fields(V& v) {
        ClassroomSeatAddOn::Fields(v);
        v("animator", animator)("path", path)("visual", visual);
    }

    bool IsDogActive() const { return isDogActive; }
    Engine::Tween::PathTween* Path() const { return path; }
    Engine::Render::Animator* GetAnimator() const { return animator; }
    Engine::Core::SceneObject* Visual() const { return visual; }
    // The dog picture the course dog stands in for while it runs.
    Abstraction::Student::IStudentDogVisual* StudentDog() const { return studentDog; }

protected:
    void OnCreated() override;
    void StudentStarted(Abstraction::Student::IStudent* s) override;
    void StudentFinished(Abstraction::Student::IStudent* s) override;

private:
    Engine::Core::Routine FaceTheWayItRuns();

    Engine::Render::Animator* animator = nullptr;
    Engine::Tween::PathTween* path = nullptr;
    Engine::Core::SceneObject* visual = nullptr;

    Engine::Core::RoutineHandle routine;
    Engine::Core::Transform* dogTransform = nullptr;
    bool isDogActive = false;
    Abstraction::Feedback::IUnlockPropVfxFeedback* unlockPropVfxFeedback = nullptr;
    Abstraction::Student::IStudentDogVisual* studentDog = nullptr;
};

}  // namespace Game::Station::Visuals
