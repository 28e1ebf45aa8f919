#pragma once
// A final exam lane: the seat picture of one exam seat, its doors, its judge and its animation
// player. A seated student walks down the lane through the five phases (sit, come, stay, throw,
// follow), each an animation of student and dog that the student's picture hides behind; a
// student who fails fails one phase drawn at random and walks from there to the lane's exit
// spot. The lane holds its seat paused from the walk's start until the last phase ended, so the
// station cannot finish the student earlier; clip events end each phase (AnimationEnded), raise
// the judge's sign and show the student's bubbles. Everything runs on game time, headless too.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/AnimatorController.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedbackManager.h"
#include "Game/Abstraction/IMapManager.h"
#include "Game/Abstraction/Student/IStudentManager.h"
#include "Game/Abstraction/Student/StudentEmotion.h"
#include "Game/Station/Visuals/FinalExamJudge.h"
#include "Game/Station/Visuals/StudentEmotionNames.h"
#include "Game/Station/Visuals/StudentSeatVisual.h"

namespace Game::Station::Visuals {

enum class FinalExamPhases : int32_t { Sit = 0, Come = 1, Stay = 2, Throw = 3, Follow = 4 };

// The dog's local offset from its student while the student is in a lane.
inline constexpr Engine::Core::Vec3 FinalExamDogCustomPosition{-0.372f, -0.286f, 0};

// Routines that wait on a student learn here that it was released (its object goes back to the
// pool and may come back as another student), so they end without touching it.
class StudentReleaseWatch {
public:
    void Follow(Abstraction::Student::IStudentManager* manager);
    void Clear() { released.Disconnect(); }

    // Lives in the waiting routine's frame; Released() turns true when its student is released.
    class Scope {
    public:
        Scope(StudentReleaseWatch& watch, Abstraction::Student::IStudent* student);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        bool Released() const { return gone; }

    private:
        friend class StudentReleaseWatch;
        StudentReleaseWatch& watch;
        Abstraction::Student::IStudent* student;
        bool gone = false;
    };

private:
    std::vector<Scope*> scopes;
    Engine::Core::Connection released;
};

class FinalExamStudentSeatVisual;

class FinalExamPhasesController final : public Engine::Core::Component {
public:
    static constexpr int32_t Idle = Engine::Render::AnimatorHash("idle");
    static constexpr int32_t SitSuccess = Engine::Render::AnimatorHash("sit_success");
    static constexpr int32_t SitFail = Engine::Render::AnimatorHash("sit_fail");
    static constexpr int32_t ComeSuccess = Engine::Render::AnimatorHash("come_success");
    static constexpr int32_t ComeFail = Engine::Render::AnimatorHash("come_fail");
    static constexpr int32_t StaySuccess = Engine::Render::AnimatorHash("stay_success");
    static constexpr int32_t StayFail = Engine::Render::AnimatorHash("stay_fail");
    static constexpr int32_t ThrowSuccess = Engine::Render::AnimatorHash("throw_success");
    static constexpr int32_t ThrowFail = Engine::Render::AnimatorHash("throw_fail");

    template <class V>
    void Fields(V& v) {
        v("seatVisual", seatVisual)("animator", animator);
    }
    template <class V>
    static void Methods(V& v) {
        v("TriggerJudgeSuccess", &FinalExamPhasesController::TriggerJudgeSuccess)(
            "TriggerJudgeFail", &FinalExamPhasesController::TriggerJudgeFail)(
            "ShowStudentEmotion", &FinalExamPhasesController::ShowStudentEmotion)(
            "AnimationEnded", &FinalExamPhasesController::AnimationEnded);
    }

    // The state a phase plays: Follow restarts the state that plays (the animator's hash 0),
    // the idle that a passed throw leaves playing, whose picture is the follow. A phase outside
    // the enum throws.
    static int32_t PhaseState(FinalExamPhases phase, bool success);

    // Plays the phase's state at the position, drawn over the hidden student and dog.
    void PlayAnimation(FinalExamPhases phase, bool success, Engine::Core::Vec3 position);
    // Back to the idle, undrawn: the student and dog are shown again (and an empty lane shows
    // no one). The idle's picture is drawn only when Follow restarts it.
    void PlayIdleAnimation();
    void TriggerJudgeSuccess();
    void TriggerJudgeFail();
    void ShowStudentEmotion(Abstraction::Student::StudentEmotion emotion);
    void AnimationEnded();

    // The field, else the object's own (also on a template, which was never created).
    Engine::Render::Animator* GetAnimator() const {
        return animator ? animator : GetComponent<Engine::Render::Animator>();
    }

protected:
    void OnCreated() override;

private:
    // The object's own sprite, which the animator draws into.
    void ShowPicture(bool shown);

    FinalExamStudentSeatVisual* seatVisual = nullptr;
    Engine::Render::Animator* animator = nullptr;
};

class FinalExamStudentSeatVisual final : public StudentSeatVisual {
public:
    template <class V>
    void Fields(V& v) {
        StudentSeatVisual::Fields(v);
        v("examPhases", examPhases)("studentTransform", studentTransform)("doorsOpen", doorsOpen)(
            "doorsClosed", doorsClosed)("judgeXOffset", judgeXOffset)("judgeYOffset", judgeYOffset)(
            "examPhaseYPositions", examPhaseYPositions);
    }
    template <class V>
    static void Methods(V& v) {
        v("AnimationEnded", &FinalExamStudentSeatVisual::AnimationEnded);
    }

    void Initialize(Abstraction::Station::IStudentSeatInfo* seat, Framework::Core::BaseComponent<>* parent) override;
    // Creates the lane's judge from the template the first time; later calls keep it.
    void InitializeJudge(FinalExamJudge* judgeTemplate);
    void OpenDoors();
    void CloseDoors();
    void TriggerJudgeSign(bool success);
    void ShowStudentEmotion(Abstraction::Student::StudentEmotion emotion);
    void AnimationEnded() { shouldWaitForAnimation = false; }

    FinalExamJudge* Judge() const { return judge; }
    FinalExamPhasesController* ExamPhases() const { return examPhases; }
    const std::vector<int32_t>& ExamPhaseYPositions() const { return examPhaseYPositions; }
    bool DoorsAreOpen() const { return doorsOpenNow; }
    bool WaitsForAnimation() const { return shouldWaitForAnimation; }
    // The phases the last walk played, in order, and whether each passed.
    const std::vector<std::pair<FinalExamPhases, bool>>& PlayedPhases() const { return played; }
    // Whether a walk is under way (from the seat's start until the dog leaves the lane).
    bool IsWalking() const { return walking; }
    // The students the lane keeps out of sight now (a phase's clip draws student and dog).
    const std::vector<Abstraction::Student::IStudent*>& HiddenStudents() const { return hidden; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void SeatStartedInternal(Abstraction::Student::IStudent* student, float processingTime, float endTime,
                             Abstraction::Station::IStudentSeatInfo* seat) override;

private:
    Engine::Core::Routine StudentPath(Abstraction::Student::IStudent* student, float processingTime, float endTime,
                                      Abstraction::Station::IStudentSeatInfo* seat);
    Engine::Core::Vec3 CellCenter(Engine::Core::Vec3Int cell) const;
    void SetDogShown(Abstraction::Student::IStudent* student, bool shown);
    void SetStudentShown(Abstraction::Student::IStudent* student, bool shown);

    FinalExamPhasesController* examPhases = nullptr;
    Engine::Core::Transform* studentTransform = nullptr;
    Engine::Core::SceneObject* doorsOpen = nullptr;
    Engine::Core::SceneObject* doorsClosed = nullptr;
    int32_t judgeXOffset = 1;
    int32_t judgeYOffset = -16;
    std::vector<int32_t> examPhaseYPositions;
    Abstraction::IMapManager* mapManager = nullptr;
    Abstraction::Feedback::IStudentEmotionFeedbackManager* studentEmotionFeedback = nullptr;
    FinalExamJudge* judge = nullptr;
    bool shouldWaitForAnimation = false;
    bool doorsOpenNow = true;
    bool walking = false;
    std::vector<std::pair<FinalExamPhases, bool>> played;
    std::vector<Abstraction::Student::IStudent*> hidden;
    StudentReleaseWatch releases;
};

}  // namespace Game::Station::Visuals
