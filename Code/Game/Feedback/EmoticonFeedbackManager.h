#pragma once
// The pooled emotion bubbles shown over students. Show takes a bubble (a lifetime of 0 takes
// `lifeDuration`; a negative one keeps it until released) and hands it to the caller, who
// releases it before showing another. At creation the manager registers each emotion's picture
// under the emotion's name for the bubbles' text. The pool keeps at most 20 idle bubbles.
#include <memory>
#include <string>

#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IStudentEmotionFeedbackManager.h"
#include "Game/Feedback/EmoticonFeedback.h"
#include "Game/Feedback/TemplatePool.h"

namespace Game::Feedback {

class EmoticonFeedbackManager
    : public Framework::Core::BaseComponent<Abstraction::Feedback::IStudentEmotionFeedbackManager>,
      public Abstraction::Feedback::IStudentEmotionFeedbackManager {
public:
    static constexpr int DefaultCapacity = 3;
    static constexpr int MaxIdle = 20;
    static constexpr int EmotionCount = 17;

    template <class V>
    void Fields(V& v) {
        v.Required("feedbackTemplate", feedbackTemplate);
        v("lifeDuration", lifeDuration)("emotionPictures", emotionPictures);
    }

    Abstraction::Feedback::IStudentEmotionFeedback* Show(Engine::Core::Transform* target,
                                                          Abstraction::Student::StudentEmotion emote,
                                                          float lifetime) override;

    const Engine::Core::ObjectPool<EmoticonFeedback*>* Pool() const { return pool ? &pool->Pool() : nullptr; }
    // The picture of an emotion: <emotionPictures>/<name>.svg.
    std::string PicturePath(Abstraction::Student::StudentEmotion emote) const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    EmoticonFeedback* feedbackTemplate = nullptr;
    float lifeDuration = 1.0f;
    std::string emotionPictures = "Art/World/Emotions";
    std::unique_ptr<TemplatePool<EmoticonFeedback>> pool;
};

}  // namespace Game::Feedback
