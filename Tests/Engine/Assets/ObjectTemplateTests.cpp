// Object templates: one object of the scene files' form held by a data asset, checked when the
// assets resolve and copied into a running scene under a parent at a position.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/ObjectTemplate.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"

using namespace Engine;
using Engine::Assets::LoadError;

namespace {

// The asset a template's component points at; its depth shows that the right one was found.
class Shade : public Assets::DataAsset {
public:
    float depth = 0;
    template <class V>
    void Fields(V& v) {
        v("depth", depth);
    }
};

// Remembers where it stood when created, and what it points at.
class Marker : public Core::Component {
public:
    // These three pointers cover an object and a component inside the template, and an asset
    // outside it.
    Core::SceneObject* look = nullptr;
    Marker* partner = nullptr;
    Shade* shade = nullptr;
    // Starts at a place no test uses, so a marker that was never created differs from one created
    // at the origin.
    Core::Vec3 createdAt{-1, -1, -1};
    template <class V>
    void Fields(V& v) {
        // createdAt is left out, since it is a record of what happened and not a value to read
        // from a file.
        v("look", look)("partner", partner)("shade", shade);
    }

protected:
    // Reads the world position during creation itself. Moving the copy only afterwards would leave
    // the template's or the parent's place here.
    void OnCreated() override { createdAt = GetTransform().Position(); }
};

// The paths starting with \"./\" begin at Booster itself, so \"./Active\" is its child. Its own
// position is deliberately unlike the places the test asks for, which shows that Instantiate
// replaces it. Active is switched off, to test how a copy treats inactive children.
constexpr const char* Booster = R"({"type": "ObjectTemplate", "name": "Template.Booster", "object": {
    "name": "Booster", "position": [5, 5, 0.25], "components": [
        {"type": "TemplateMarker", "look": "./Active", "partner": "./Active/Sign#TemplateMarker", "shade": "Dim"}],
    "children": [{"name": "Active", "active": false, "children": [
        {"name": "Sign", "position": [0, 1], "components": [{"type": "TemplateMarker"}]}]}]}})";

// Registers the types and loads Dim but does not resolve, because a test adds its template first
// and then resolves both together.
struct Templates : ::testing::Test {
    Templates() {
        auto& r = Assets::TypeRegistry::Instance();
        r.RegisterComponent<Marker>("TemplateMarker");
        r.RegisterAsset<Shade>("TemplateShade");
        r.RegisterAsset<Assets::ObjectTemplate>("ObjectTemplate");
        assets.LoadText(R"({"type": "TemplateShade", "name": "Dim", "depth": 0.5})", "Assets/shade.json");
    }
    // Load and Resolve share one try block, since a broken template may be refused at either step.
    // The database belongs to the fixture, so a broken template does not reach the next test.
    std::string ErrorOf(const std::string& text) {
        try {
            assets.LoadText(text, "Templates/broken.json");
            assets.Resolve();
        } catch (const LoadError& e) {
            return e.what();
        }
        return "no error";
    }

    Core::Application app;
    Assets::AssetDatabase assets;
};

}  // namespace

TEST_F(Templates, CopiesArePlacedBeforeCreationAndPointIntoThemselves) {
    assets.LoadText(Booster, "Templates/booster.json");
    assets.Resolve();
    auto* booster = assets.Find<Assets::ObjectTemplate>("Template.Booster");
    ASSERT_NE(booster, nullptr);
    auto& scene = app.CreateScene("Game");
    auto& room = scene.CreateObject("Room");
    room.GetTransform().SetLocalPosition({10, 0, 0});
    // Two copies are made, because with one alone a pointer into a shared object could not be told
    // from a pointer into the copy.
    auto& a = booster->Instantiate(scene, &room, {12, 3, 0});
    auto& b = booster->Instantiate(scene, &room, {14, 3, 0});

    auto* ma = a.GetComponent<Marker>();
    auto* mb = b.GetComponent<Marker>();
    ASSERT_TRUE(ma && mb);
    EXPECT_EQ(&a.Parent()->GetTransform(), &room.GetTransform());
    // The copy is created within Instantiate, without a frame having to run.
    EXPECT_TRUE(ma->IsCreated());
    // At its place already when created, the parent's offset taken out of the local position.
    EXPECT_EQ(ma->createdAt, Core::Vec3(12, 3, 0));
    // The room stands at x = 10, so the world position 12 is kept as the local 2; y and z are
    // unchanged.
    EXPECT_EQ(a.GetTransform().LocalPosition(), Core::Vec3(2, 3, 0));
    EXPECT_EQ(ma->look, a.Find("Active"));
    // The second copy points to its own Active, not to that of the first.
    EXPECT_EQ(mb->look, b.Find("Active"));
    EXPECT_EQ(ma->partner, a.Find("Active/Sign")->GetComponent<Marker>());
    ASSERT_NE(ma->shade, nullptr);
    EXPECT_FLOAT_EQ(ma->shade->depth, 0.5f);
    // The inactive child is copied inactive and not created; the child keeps its own offset.
    EXPECT_FALSE(a.Find("Active")->ActiveSelf());
    EXPECT_FALSE(ma->partner->IsCreated());
    // The copy stands at (12, 3, 0), Active adds nothing and Sign adds 1 to y, which gives (12, 4,
    // 0).
    EXPECT_EQ(a.Find("Active/Sign")->GetTransform().Position(), Core::Vec3(12, 4, 0));
    // One prototype in the scene, never run, out of every search.
    auto& prototype = booster->Prototype(scene);
    EXPECT_FALSE(prototype.GetComponent<Marker>()->IsCreated());
    EXPECT_FALSE(prototype.ActiveInHierarchy());
    // Two copies were made and the prototype was asked for once more, yet the holder has a single
    // child: the prototype is built once per scene and reused.
    EXPECT_EQ(scene.Find(Assets::ObjectTemplate::HolderName)->Children().size(), 1u);
    std::vector<Marker*> found;
    scene.FindAll(found);
    // The scene holds six markers: two in the prototype and two in each copy. The prototype's are
    // left out, and so are the copies' signs below the inactive Active, which leaves the two
    // roots.
    EXPECT_EQ(found.size(), 2u);
}

// A template text with one mistake, and the pieces of the message that must point to it.
struct BrokenTemplate {
    const char* name;
    const char* text;
    std::vector<const char*> mentions;
};

// Builds on the fixture above, so Dim and the component types are known and only the template
// itself can be at fault.
class BrokenTemplates : public Templates, public ::testing::WithParamInterface<BrokenTemplate> {};

TEST_P(BrokenTemplates, StopTheLoadNamingFileObjectAndField) {
    const std::string message = ErrorOf(GetParam().text);
    // Tells a template that was accepted by mistake from one refused with a poor message.
    EXPECT_NE(message, "no error");
    for (const char* m : GetParam().mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
}

// Some cases are particular to templates: the object must be present and be a JSON object, a
// reference must stay inside the template, and including another file is refused. The others check
// that nested paths such as 'A/B' and field names are reported as they are for scenes.
INSTANTIATE_TEST_SUITE_P(
    Templates, BrokenTemplates,
    ::testing::Values(
        BrokenTemplate{"no object", R"({"type": "ObjectTemplate", "name": "T"})", {"Templates/broken.json", "object", "required"}},
        BrokenTemplate{"object not an object", R"({"type": "ObjectTemplate", "name": "T", "object": [1]})",
                       {"object", "expected an object"}},
        BrokenTemplate{"unknown component",
                       R"({"type": "ObjectTemplate", "name": "T", "object": {"name": "A", "children": [
                           {"name": "B", "components": [{"type": "Nope"}]}]}})",
                       {"Templates/broken.json", "'A/B'", "type", "Nope"}},
        BrokenTemplate{"unknown field",
                       R"({"type": "ObjectTemplate", "name": "T", "object": {"name": "A", "components": [
                           {"type": "TemplateMarker", "lok": "./A"}]}})",
                       {"A#TemplateMarker", "lok", "unknown field"}},
        BrokenTemplate{"reference outside the template",
                       R"({"type": "ObjectTemplate", "name": "T", "object": {"name": "A", "components": [
                           {"type": "TemplateMarker", "look": "Pools/Bars"}]}})",
                       {"A#TemplateMarker", "look", "no object at 'Pools/Bars'"}},
        BrokenTemplate{"missing asset",
                       R"({"type": "ObjectTemplate", "name": "T", "object": {"name": "A", "components": [
                           {"type": "TemplateMarker", "shade": "Bright"}]}})",
                       {"shade", "Bright"}},
        BrokenTemplate{"include", R"({"type": "ObjectTemplate", "name": "T", "object": {"name": "A", "children": [
                           {"include": "Parts/UI.Game.json"}]}})",
                       {"include", "no files"}},
        BrokenTemplate{"nameless object", R"({"type": "ObjectTemplate", "name": "T", "object": {"components": []}})",
                       {"Templates/broken.json", "name"}}),
    [](const auto& info) {
        // The case names contain spaces, which a test name may not, so \"no object\" becomes
        // \"no_object\".
        std::string n = info.param.name;
        for (auto& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });
