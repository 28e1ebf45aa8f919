/*
 * Registers a picture for each emotion, so that the bubbles' text can refer to it by name, and
 * builds the bubble pool. Show takes a bubble from that pool, starts it and hands it to the
 * caller, while the setup callback gives each bubble the pool it later returns itself to.
 */
#include "Game/Feedback/EmoticonFeedbackManager.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/WorldText.h"

namespace Game::Feedback {

using Abstraction::Student::StudentEmotion;

std::string EmoticonFeedbackManager::PicturePath(StudentEmotion emote) const {
    return emotionPictures + "/" + EmoticonFeedback::EmotionName(emote) + ".svg";
}

void EmoticonFeedbackManager::OnCreated() {
    auto& names = GetScene().App().Global<Engine::Render::WorldTextSprites>();
    // EmotionCount must match the list in EmotionName: 17 names, indexes 0 to 16. An index of 17
    // would have an empty name and look for "Art/World/Emotions/.svg".
    for (int i = 0; i < EmotionCount; ++i) {
        const auto emote = static_cast<StudentEmotion>(i);
        if (auto* picture = Engine::Render::SpriteLibrary::Get(PicturePath(emote)))
            names.Register(EmoticonFeedback::EmotionName(emote), picture);
        else
            Engine::Core::Log::Warning("The emotion picture {} is missing", PicturePath(emote));
    }
    if (!feedbackTemplate) {
        Engine::Core::Log::Error("{} on '{}' has no bubble template", ComponentTypeName(), ObjectName());
        return;
    }
    pool = std::make_unique<TemplatePool<EmoticonFeedback>>(*this, *feedbackTemplate, DefaultCapacity, MaxIdle,
                                                            [this](EmoticonFeedback& bubble) { bubble.SetPool(&pool->Pool()); });
}

void EmoticonFeedbackManager::OnDestroyed() {
    if (pool) pool->Forget();
}

Abstraction::Feedback::IStudentEmotionFeedback* EmoticonFeedbackManager::Show(Engine::Core::Transform* target,
                                                                               StudentEmotion emote, float lifetime) {
    // Without a template there is no pool, and the caller gets null.
    if (!pool) return nullptr;
    EmoticonFeedback* bubble = pool->Get();
    // Only exactly 0 takes the default: 0 becomes 1 second, 2.5 stays 2.5, and -1 is passed on
    // unchanged.
    bubble->Show(target, emote, lifetime == 0 ? lifeDuration : lifetime);
    return bubble;
}

}  // namespace Game::Feedback
