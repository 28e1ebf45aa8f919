#pragma once
// One emotion bubble: the emotion's picture (a <sprite name="..."> tag in world text) popping
// up over a followed object. With a lifetime above 0 it scales out and returns to its pool on
// its own; otherwise it stays until released. Finished is raised once per showing, when the
// bubble is back in its pool.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/ObjectPoolInterface.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/WorldText.h"
#include "Engine/Tween/Tween.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedback.h"
#include "Game/Abstraction/Student/StudentEmotion.h"

namespace Game::Feedback {

class EmoticonFeedback : public Engine::Core::Component, public Abstraction::Feedback::IStudentEmotionFeedback {
public:
    static constexpr const char* SpriteFormat = "<sprite name=\"{0}\">";

    template <class V>
    void Fields(V& v) {
        v("showDuration", showDuration)("hideDuration", hideDuration)("offset", offset)("label", label)("container",
                                                                                                         container);
    }

    void SetPool(Engine::Core::IObjectPool<EmoticonFeedback*>* owner) { pool = owner; }
    void Show(Engine::Core::Transform* target, Abstraction::Student::StudentEmotion emote, float lifetime);

    Engine::Core::Event<>& Finished() override { return finished; }
    // Nothing for a bubble that is not shown (released already, or never shown).
    void Release() override;

    bool IsShown() const { return shown; }
    Engine::Render::WorldText* Label() const { return label; }
    Engine::Core::Transform* Container() const { return container; }

    // The emotion's name, which is also its picture's name ("Attention").
    static const char* EmotionName(Abstraction::Student::StudentEmotion emote);

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void ReleaseToPool();

    float showDuration = 0.2f;
    float hideDuration = 0.2f;
    Engine::Core::Vec2 offset{};
    Engine::Render::WorldText* label = nullptr;
    Engine::Core::Transform* container = nullptr;
    Engine::Core::Transform* target = nullptr;
    bool hasTarget = false;
    bool shown = false;
    float lifeDuration = 0;
    Engine::Tween::Tween sequence;
    Engine::Core::IObjectPool<EmoticonFeedback*>* pool = nullptr;
    Engine::Core::Event<> finished;
};

}  // namespace Game::Feedback
