/*
 * Plays a preset's entries on the root element of a menu screen. OnCreated subscribes to the
 * screen; its Initialized event supplies the root, the rest position and a first height. After
 * that, a start or end of the screen makes Build join the entries' tweens into one sequence aimed
 * at the root. The measured size feeds HidePosition, which gives the far end of a slide. Without a
 * root or a preset, Build returns an empty sequence.
 */
#include "Game/Core.UI/Animator/WindowAnimator.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/Element.h"
#include "Framework/Core.UI/Documents/UiExtensions.h"

namespace Game::Core::UI::Animator {

using Engine::Core::Vec2;
using Engine::Core::Vec3;
using Engine::Tween::Tweens;
using Engine::UI::Length;
using Framework::Core::UI::Documents::UiExtensions;

namespace {
// Only pixel lengths can be used as a distance here; an axis in another unit counts as 0.
Vec3 TranslateOf(const Engine::UI::Element& e) {
    const Length x = e.Resolved().translateX, y = e.Resolved().translateY;
    return {x.unit == Engine::UI::LengthUnit::Pixel ? x.value : 0.0f,
            y.unit == Engine::UI::LengthUnit::Pixel ? y.value : 0.0f, 0};
}
}  // namespace

void WindowAnimator::OnCreated() {
    if (!menuComponent) menuComponent = GetComponent<Framework::Core::UI::Documents::MenuComponent>();
    if (!menuComponent) return;
    connections += menuComponent->Initialized().Connect([this] { OnInitialized(); });
    connections += menuComponent->ScreenStarted().Connect([this](const std::string&) { Build(true); });
    connections += menuComponent->ScreenEnded().Connect([this](const std::string&) {
        UiExtensions::Show(root);
        // The completion callback captures the element, not this, so it does not touch the
        // animator when it runs.
        Engine::UI::Element* r = root;
        Build(false).OnComplete([r] { UiExtensions::Hide(r); });
    });
}

void WindowAnimator::OnDestroyed() {
    connections = {};
    // The tween setters hold a raw pointer to the root. Build sets the root as the sequence's
    // target, which is what this call finds it by.
    if (root) Tweens::Kill(root);
}

void WindowAnimator::OnInitialized() {
    root = menuComponent->Root();
    if (!root) return;
    defaultPosition = TranslateOf(*root);
    height = root->LayoutRect().height;
    geometryCallback = root->RegisterCallback(Engine::UI::EventType::GeometryChanged, [this](Engine::UI::UiEvent&) {
        // A size of 0 is ignored, so the last real measurement survives a layout that gives the
        // root no area.
        if (root->WorldBound().height > 0) height = root->WorldBound().height;
        if (root->WorldBound().width > 0) width = root->WorldBound().width;
    });
}

// A screen shown in the frame it was built in has not been laid out yet: its size comes from
// a layout pass of its document now, or a slide would not move at all.
void WindowAnimator::MeasureIfUnknown() {
    if ((height > 0 && width > 0) || !root || !root->GetDocument()) return;
    root->GetDocument()->Update();
    if (root->WorldBound().height > 0) height = root->WorldBound().height;
    if (root->WorldBound().width > 0) width = root->WorldBound().width;
}

// The direction is the way the window travels on show. With a height of 800 and a rest position of
// y 0, Up starts at y 800 and runs to 0, while Down starts at -800. Custom has no case, so it
// yields the rest position and the slide stays in place.
Vec3 WindowAnimator::HidePosition(eAnimationMoveDirection direction) const {
    const Vec3 p = defaultPosition;
    switch (direction) {
        case eAnimationMoveDirection::Up:
            return {p.x, p.y + height, 0};
        case eAnimationMoveDirection::Down:
            return {p.x, p.y - height, 0};
        case eAnimationMoveDirection::Left:
            return {p.x + width, p.y, 0};
        case eAnimationMoveDirection::Right:
            return {p.x - width, p.y, 0};
        default:
            return p;
    }
}

Engine::Tween::Sequence WindowAnimator::Build(bool isShow) {
    Engine::Tween::Sequence sequence = Tweens::NewSequence();
    if (!root || !animatorPreset) return sequence;
    MeasureIfUnknown();
    Engine::UI::Element* r = root;
    sequence.SetTarget(r);
    for (const WindowAnimatorSettings& entry : animatorPreset->AnimatorSettings) {
        Engine::Tween::Tween tween;
        switch (entry.Type) {
            case eAnimationType::Fade:
                tween = Tweens::FromTo([r](float o) { r->Style().SetOpacity(o); }, isShow ? 0.0f : 1.0f,
                                       isShow ? 1.0f : 0.0f, entry.Duration);
                break;
            case eAnimationType::Scale:
                tween = Tweens::FromTo([r](Vec2 s) { r->Style().SetScale(s); }, isShow ? Vec2{0, 0} : Vec2{1, 1},
                                       isShow ? Vec2{1, 1} : Vec2{0, 0}, entry.Duration);
                break;
            case eAnimationType::Move: {
                const Vec3 away = HidePosition(entry.MoveDirection);
                tween =
                    Tweens::FromTo([r](Vec3 p) { r->Style().SetTranslate(Length::Px(p.x), Length::Px(p.y)); },
                                   isShow ? away : defaultPosition, isShow ? defaultPosition : away, entry.Duration);
                break;
            }
            default:
                // Leaves the loop pass before the join, so an empty tween never enters the
                // sequence.
                continue;
        }
        tween.SetEase(entry.Ease);
        // Joined tweens start together, so entries of 0.3 and 0.5 seconds make a sequence of 0.5.
        sequence.Join(tween);
    }
    return sequence;
}

}  // namespace Game::Core::UI::Animator
