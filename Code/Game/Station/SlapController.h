#pragma once
// The slap that wakes a lazy student: an object with an animator that is shown over the student
// and hidden again when its clip ends. At the clip's "OnSlap" event the student's message is
// cleared (its classroom seat then starts the lesson again), the caller's callback runs and the
// slap sound plays; at "OnFinished" the object hides.
#include <functional>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Animator.h"
#include "Framework/Abstraction/IAudioManager.h"
#include "Framework/Abstraction/ISoundClip.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Student/IStudent.h"

namespace Game::Station {

class SlapController final : public Framework::Core::BaseComponent<> {
public:
    static constexpr const char* SlapEvent = "OnSlap";
    static constexpr const char* FinishedEvent = "OnFinished";

    template <class V>
    void Fields(V& v) {
        v("positionOffset", positionOffset)("sfx", sfx)("animator", animator);
    }

    // A slap still on its way when the next one starts lands at once, so no student is left
    // lazy by a quick second slap.
    void Play(Abstraction::Student::IStudent* student, std::function<void()> callback);
    Abstraction::Student::IStudent* Student() const { return student; }
    bool IsPlaying() const { return student != nullptr; }
    Engine::Render::Animator* GetAnimator() const { return animator; }

protected:
    void OnCreated() override;
    void OnDestroyed() override { clipEvents.Disconnect(); }

private:
    void OnSlap();
    void OnFinished();
    void OnClipEvent(const std::string& name);

    Engine::Core::Vec3 positionOffset{};
    Framework::Abstraction::ISoundClip* sfx = nullptr;
    Engine::Render::Animator* animator = nullptr;
    Framework::Abstraction::IAudioManager* audioManager = nullptr;
    Abstraction::Student::IStudent* student = nullptr;
    std::function<void()> slapCallback;
    Engine::Core::Connection clipEvents;
};

}  // namespace Game::Station
