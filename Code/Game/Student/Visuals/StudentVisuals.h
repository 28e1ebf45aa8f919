#pragma once
// What the player sees of a student: a pooled picture in the look of the student's type that
// walks the student's path, shows disgust bubbles and, while the student waits beside it, plays
// its dog's mess animation. The dog's picture is a child of it.
#include <cstdint>

#include "Engine/Core/Event.h"
#include "Engine/Core/Routine.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedback.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedbackManager.h"
#include "Game/Abstraction/IDogPoop.h"
#include "Game/Abstraction/Student/IStudent.h"
#include "Game/Abstraction/Student/IStudentTypeManager.h"
#include "Game/Abstraction/Student/StudentEmotion.h"
#include "Game/Core/Visuals/ActorVisualBase.h"
#include "Game/Student/Dog/DogVisual.h"

namespace Game::Student::Visuals {

class StudentVisuals final : public Core::Visuals::ActorVisualBase<Abstraction::Student::IStudent> {
public:
    template <class V>
    void Fields(V& v) {
        ActorVisualBase::Fields(v);
        v("dogVisual", dogVisual);
    }

    // The dog's animator states of the mess animation.
    static constexpr const char* Poop = "Poop";
    static constexpr const char* Pee = "Pee";
    // How long the student stands by its dog's mess, in game seconds.
    static constexpr float PoopAnimationSeconds = 2;

    Dog::DogVisual* DogPicture() const { return dogVisual; }
    Abstraction::Student::IStudentType* WornType() const { return studentType; }
    Abstraction::Feedback::IStudentEmotionFeedback* CurrentEmotion() const { return currentEmotionFeedback; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void SetActorInternal(Abstraction::Student::IStudent* student) override;
    void ClearInternal() override;
    Engine::Core::Vec3 GetMovementVector() override;
    void UpdatePosition() override { UpdateWorldPosition(Actor()->Position()); }
    bool ShouldUpdate() override;
    void UpdateAnimatorTriggers() override;

private:
    void ApplyLook();
    void DisgustLevelChanged(int32_t level);
    void ShowEmotion(Abstraction::Student::StudentEmotion emotion, float lifetime);
    void ReleaseEmotion();
    Engine::Core::Routine PoopAnimationRoutine(Abstraction::IDogPoop* dogPoop);
    void EndPoopAnimation();

    Dog::DogVisual* dogVisual = nullptr;

    Abstraction::Student::IStudentTypeManager* studentTypeManager = nullptr;
    Abstraction::Feedback::IStudentEmotionFeedbackManager* emotionFeedbackManager = nullptr;
    Abstraction::Feedback::IStudentEmotionFeedback* currentEmotionFeedback = nullptr;
    Engine::Core::Connection emotionFinished;
    Abstraction::Student::IStudentType* studentType = nullptr;
    bool playedPoopEmoji = false;
    Engine::Core::Connections studentConnections;
    Engine::Core::RoutineHandle poopRoutine;
    Abstraction::IDogPoop* poopInProgress = nullptr;
};

}  // namespace Game::Student::Visuals
