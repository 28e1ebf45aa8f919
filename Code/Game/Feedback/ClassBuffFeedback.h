#pragma once
// The class buff reveal: a full-screen overlay that presents a newly unlocked classroom buff
// (spotlight, glows, the icon bouncing in, its name and sparkles) and, at the continue tap,
// flies the icon to the buff's slot in the classroom menu and fades out, raising OnComplete.
//
// The slot is given as a screen point (pixels from the bottom-left, as the menu measures it)
// and converted into the overlay's canvas. A new Show first stops everything an earlier one left
// running (its pulses and sequences), so an old reveal never moves or hides the new one; each
// showing takes one continue tap and raises OnComplete at most once.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/SpriteUI/Button.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/RectTransform.h"
#include "Engine/UI/SpriteUI/Text.h"
#include "Framework/Core/BaseComponent.h"
#include "Game/Abstraction/Feedback/IClassBuffFeedbackManager.h"

namespace Game::Feedback {

class ClassBuffFeedback final : public Framework::Core::BaseComponent<Abstraction::Feedback::IClassBuffFeedbackManager>,
                                public Abstraction::Feedback::IClassBuffFeedbackManager {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("icon", icon);
        v.Required("nameLabel", nameLabel);
        v.Required("continueButton", continueButton);
        v.Required("iconContainer", iconContainer);
        v.Required("iconParentContainer", iconParentContainer);
        v.Required("spotlightContainer", spotlightContainer);
        v.Required("iconGlowYellow", iconGlowYellow);
        v.Required("newUnlock", newUnlock);
        v.Required("descriptionContainer", descriptionContainer);
        v.Required("topContainer", topContainer);
        v.Required("sparkles", sparkles);
        v.Required("glowWhite", glowWhite);
        v.Required("mainContainer", mainContainer);
        v.Required("backgroundContainer", backgroundContainer);
    }

    // targetPosition: the slot's screen point in pixels from the bottom-left (z unused).
    void Show(Engine::Core::Vec3 targetPosition, const std::string& name, Engine::Render::Sprite* icon) override;
    Engine::Core::Event<>& OnComplete() override { return onComplete; }
    // The continue button's click: taken once per showing.
    void Continue();

    // From Show until the end of the continue sequence.
    bool IsShowing() const { return showing; }
    Engine::Core::Vec2 DefaultIconPosition() const { return defaultIconPosition; }
    Engine::UI::RectTransform* IconParentContainer() const { return iconParentContainer; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void StopAll();
    void Revealed();
    void Completed();

    Engine::UI::SpriteUI::Image* icon = nullptr;
    Engine::UI::SpriteUI::Text* nameLabel = nullptr;
    Engine::UI::SpriteUI::Button* continueButton = nullptr;
    Engine::UI::RectTransform* iconContainer = nullptr;
    Engine::UI::RectTransform* iconParentContainer = nullptr;
    Engine::UI::RectTransform* spotlightContainer = nullptr;
    Engine::UI::RectTransform* iconGlowYellow = nullptr;
    Engine::Core::SceneObject* newUnlock = nullptr;
    Engine::Core::SceneObject* descriptionContainer = nullptr;
    Engine::Core::SceneObject* topContainer = nullptr;
    Engine::Core::SceneObject* sparkles = nullptr;
    Engine::UI::SpriteUI::CanvasGroup* glowWhite = nullptr;
    Engine::UI::SpriteUI::CanvasGroup* mainContainer = nullptr;
    Engine::UI::SpriteUI::CanvasGroup* backgroundContainer = nullptr;

    Engine::Tween::Tween spotlightTween;
    Engine::Tween::Tween yellowTween;
    Engine::Tween::Tween sequence;
    Engine::Core::Vec2 targetElementPosition{};
    // The icon's anchored position at creation, where every showing starts it.
    Engine::Core::Vec2 defaultIconPosition{};
    bool showing = false;
    bool continued = false;
    Engine::Core::Event<> onComplete;
    Engine::Core::Connection continueClicked;
};

}  // namespace Game::Feedback
