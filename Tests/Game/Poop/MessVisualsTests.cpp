// The mess pictures: flies, shadows, the mirror table of prints, and the tap that cleans.
#include <gtest/gtest.h>

#include "Engine/Render/Animator.h"
#include "Game/Poop/Visuals/MessVisuals.h"

namespace {
using Engine::Core::Vec3;
using Game::Poop::Visuals::MessVisuals;
}  // namespace

TEST(MessPictures, PrintsAreMirroredToTheWalkingDirection) {
    struct Case {
        Vec3 look, scale;
    };
    const Case cases[] = {
        {{0.89f, -0.45f, 0}, {-1, -1, 1}}, {{-0.89f, 0.45f, 0}, {1, 1, 1}}, {{0, -1, 0}, {1, -1, 1}},
        {{0.5f, 0.5f, 0}, {-1, 1, 1}},     {{0, 0, 0}, {-1, 1, 1}},         {{-0.5f, -0.5f, 0}, {1, -1, 1}},
        {{1.5f, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(MessVisuals::MirrorScale(c.look), c.scale) << c.look.x << ", " << c.look.y;
}
