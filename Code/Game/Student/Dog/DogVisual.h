#pragma once
// The picture of a student's dog: a child of the student's picture that walks beside the
// student with a side offset (another one when mirrored), drawn once the student's rank has
// reached the first threshold of its progression. The stations' pictures and the grooming
// station park it (SetPosition), re-parent it, hold it at an offset and play its animations;
// unbinding undoes all of that, so the next student never inherits a parked, hidden, moved or
// offset dog.
#include <cstdint>
#include <vector>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IPath.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentDogVisual.h"
#include "Game/Core/Visuals/ActorVisualBase.h"

namespace Game::Student::Dog {

class DogVisual final : public Core::Visuals::ActorVisualBase<Abstraction::Student::IStudent>,
                        public Abstraction::Student::IStudentDogVisual {
public:
    template <class V>
    void Fields(V& v) {
        ActorVisualBase::Fields(v);
        v("progression", progression)("defaultLocalPosition", defaultLocalPosition)("mirrorLocalPosition",
                                                                                        mirrorLocalPosition);
    }

    void SetPosition(Engine::Core::Vec3 worldPosition, Engine::Core::Vec3 lookDirection, bool overrideZ) override;
    void ClearPosition() override { isFollow = true; }
    void SetVisualActive(bool active) override;
    void SetShownAtAnyRank(bool shown) override;
    void SetParent(Engine::Core::Transform* parent) override;
    void ClearParent() override;
    void SetCustomLocalPosition(Engine::Core::Vec3 localPosition) override;
    void ClearLocalCustomPosition() override { isCustomLocalPosition = false; }
    void PlayAnimation(int32_t animationHash) override;
    void ResetAnimation() override;
    Engine::Core::Vec3 Position() const override { return GetTransform().Position(); }
    Engine::Core::Vec3 LocalPosition() const override { return GetTransform().LocalPosition(); }
    bool IsActive() const override { return isActive; }

    const std::vector<uint32_t>& Progression() const { return progression; }
    uint32_t RankIndex() const { return rankIndex; }
    bool IsFollowing() const { return isFollow; }
    bool ShownAtAnyRank() const { return shownAtAnyRank; }
    // Drawn (and moved each frame) once the rank has reached the first threshold, or while a
    // station shows it at any rank.
    bool IsShown() const { return rankIndex > 0 || shownAtAnyRank; }

protected:
    void SetActorInternal(Abstraction::Student::IStudent* student) override;
    void ClearInternal() override;
    Engine::Core::Vec3 GetMovementVector() override;
    void UpdatePosition() override;
    bool ShouldUpdate() override { return isFollow && !isCustomLocalPosition; }
    void UpdateAnimatorTriggers() override;

private:
    void RankChanged(uint32_t rank);
    // Counts the thresholds reached from rankIndex on; true when it moved.
    bool AdvanceRank(uint32_t rank);
    void UpdateVisibility();

    std::vector<uint32_t> progression;
    Engine::Core::Vec3 defaultLocalPosition{};
    Engine::Core::Vec3 mirrorLocalPosition{};

    uint32_t rankIndex = 0;
    bool isFollow = true;
    Engine::Core::Vec3 lookDirection{};
    Engine::Core::SceneObject* parentObject = nullptr;
    bool isCustomLocalPosition = false;
    Abstraction::IPath* actorPath = nullptr;
    bool isActive = false;
    bool shownAtAnyRank = false;
    Engine::Core::Connection rankConnection;
    Engine::Core::Connection cellConnection;
};

}  // namespace Game::Student::Dog
