#pragma once
// The pool of clean-mess popups ("clean_poop_feedback"): for every IPoopManager::PoopCleaned it
// shows one popup at the cleaned place (several cleanings in a frame, one each). It keeps the
// subscription for its own life.
#include <string>

#include "Engine/Core/Event.h"
#include "Framework/Core/ObjectPoolBase.h"
#include "Game/Abstraction/IPoopManager.h"
#include "Game/Feedback/CleanPoopFeedback.h"

namespace Game::Feedback {

class CleanPoopFeedbackPool final : public Framework::Core::ObjectPoolBase<CleanPoopFeedback> {
public:
    static constexpr const char* PoolName = "clean_poop_feedback";

    template <class V>
    void Fields(V& v) {
        ObjectPoolBase::Fields(v);
    }

    std::string Name() const override { return PoolName; }
    int CountAll() const { return pool ? pool->CountAll() : 0; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    CleanPoopFeedback* OnCreate() override;

private:
    Abstraction::IPoopManager* poopManager = nullptr;
    Engine::Core::Connection cleaned;
};

}  // namespace Game::Feedback
