// Sprite UI tweens: a card flip built from turns and a callback, and a group fade, on the
// manager's clock.
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/SpriteUI/CanvasGroup.h"
#include "Engine/UI/SpriteUI/Image.h"
#include "Engine/UI/SpriteUI/SpriteTweens.h"
#include "SpriteUIFixture.h"

using namespace SpriteUITest;
using namespace Engine::Tween;

TEST_F(SpriteUIFixture, ACardFlipsThroughEdgeOnAndShowsItsFaceOnTheWayBack) {
    SceneObject& card = Add("card", {});
    Image& picture = card.AddComponent<Image>();
    Rect(card).SetTurnY(180);
    bool face = false;
    // Runs for 0.6 seconds: a turn from 180 to 90, the callback at 0.3, then the turn to 0 with
    // the fade joined to it. The linear ease makes half the time half the way, which the checks
    // below rely on.
    Sequence flip = Tweens::NewSequence();
    flip.Append(SpriteTweens::TurnY(Rect(card), 90, 0.3f).SetEase(Ease::Linear))
        .AppendCallback([&] { face = true; })
        .Append(SpriteTweens::TurnY(Rect(card), 0, 0.3f).SetEase(Ease::Linear))
        .Join(SpriteTweens::Fade(picture, 0.5f, 0.3f).SetEase(Ease::Linear));
    TweenManager& m = TweenManager::Current();
    m.Update(0.15f, 0.15f);
    EXPECT_NEAR(Rect(card).TurnY(), 135, 1e-3f);
    EXPECT_FALSE(face);
    // The clock is at 0.45, halfway through the second part: the turn is at 45, and the alpha is
    // 0.75 on its way from 1 to 0.5.
    m.Update(0.3f, 0.3f);
    EXPECT_TRUE(face);
    EXPECT_NEAR(Rect(card).TurnY(), 45, 1e-3f);
    EXPECT_NEAR(picture.GetColor().a, 0.75f, 1e-3f);
    // Goes past the end, 0.75 against 0.6; the turn must stop at exactly 0.
    m.Update(0.3f, 0.3f);
    EXPECT_FLOAT_EQ(Rect(card).TurnY(), 0);
    EXPECT_FALSE(flip.IsActive());
}

TEST_F(SpriteUIFixture, DestroyingAnElementKillsItsTweens) {
    SceneObject& panel = Add("panel", {});
    auto& group = panel.AddComponent<CanvasGroup>();
    Tween fade = SpriteTweens::Fade(group, 0, 1.0f);
    Tween move = SpriteTweens::AnchorPosY(Rect(panel), 140, 1.0f).SetRelative();
    app.StepFrames(2);
    scene.Destroy(panel);
    app.StepFrames(1);
    // The handles outlive the panel and can still be asked.
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
}
