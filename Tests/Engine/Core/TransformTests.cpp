// World matrices are kept between changes: each change of a transform, of an ancestor's or of
// the parent itself must show in the transform and every descendant at the next read.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"

using namespace Engine::Core;

namespace {

// The world matrix computed afresh from the local values up the chain.
Matrix4x4 Fresh(const Transform& t) {
    const Transform* p = t.Parent();
    return p ? Fresh(*p) * t.LocalMatrix() : t.LocalMatrix();
}

}  // namespace

TEST(Transform, KeptWorldValuesFollowEveryChangeBelowAndAbove) {
    Application app;
    auto& scene = app.CreateScene("s");
    auto& root = scene.CreateObject("root");
    auto& mid = scene.CreateObject("mid", &root);
    auto& leaf = scene.CreateObject("leaf", &mid);
    auto& other = scene.CreateObject("other");
    root.GetTransform().SetLocalPosition({1, 2, 0});
    mid.GetTransform().SetLocalScale({2, 2, 1});
    leaf.GetTransform().SetLocalPosition({3, -1, 0});

    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"root moved", [&] { root.GetTransform().SetLocalPosition({-4, 5, 1}); }},
        {"middle scaled", [&] { mid.GetTransform().SetLocalScale({0.5f, 3, 1}); }},
        {"middle turned", [&] { mid.GetTransform().SetLocalRotationZ(30); }},
        {"leaf placed in the world", [&] { leaf.GetTransform().SetPosition({7, 7, 0}); }},
        {"leaf moved under another parent", [&] { leaf.SetParent(&other); }},
        {"new parent moved", [&] { other.GetTransform().SetLocalPosition({10, 0, 0}); }},
        {"middle moved to the root, keeping its place", [&] { mid.SetParent(nullptr, true); }},
        {"leaf back under the middle", [&] { leaf.SetParent(&mid); }},
        {"root moved, no longer above", [&] { root.GetTransform().SetLocalPosition({0, 0, 0}); }},
        {"middle turned again", [&] { mid.GetTransform().SetLocalRotationZ(-45); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        for (SceneObject* o : {&root, &mid, &leaf, &other}) (void)o->GetTransform().LocalToWorld();  // keep them all
        change();
        for (SceneObject* o : {&root, &mid, &leaf, &other}) {
            SCOPED_TRACE(o->Name());
            const Transform& t = o->GetTransform();
            const Matrix4x4 fresh = Fresh(t);
            EXPECT_EQ(t.LocalToWorld(), fresh);
            const Vec3 at = t.Parent() ? Fresh(*t.Parent()).MultiplyPoint(t.LocalPosition()) : t.LocalPosition();
            EXPECT_EQ(t.Position(), at);
            Matrix4x4 inverse;
            ASSERT_TRUE(fresh.Inverse(inverse));
            EXPECT_EQ(t.WorldToLocal(), inverse);
        }
    }
    // Placing in the world under a parent turned and scaled lands where asked.
    leaf.GetTransform().SetPosition({2, 3, 0});
    const Vec3 p = leaf.GetTransform().Position();
    EXPECT_NEAR(p.x, 2, 1e-4);
    EXPECT_NEAR(p.y, 3, 1e-4);
}
