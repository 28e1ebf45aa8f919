// Scene and asset files: fields, defaults, references, and the errors that name file, object
// and field.
#include <gtest/gtest.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"

using namespace Engine;
using Engine::Assets::LoadError;

namespace {

// Scene files give the mood by name; the names are attached further down, outside the unnamed
// namespace.
enum class Mood : int32_t { Calm = 0, Busy = 1 };

// An element of a list field with one required and one optional member. A row of only {\"time\":
// 2} is refused as \"rows[0].cost\", while {\"cost\": 5} keeps the time of 1.
struct Row {
    int32_t cost = 0;
    float time = 1;
    template <class V>
    void Fields(V& v) {
        v.Required("cost", cost)("time", time);
    }
};

class Tint : public Assets::DataAsset {
public:
    Core::Color color;
    // Points to an asset of its own type, so a reference between assets can be tested with a
    // single class.
    Tint* fallback = nullptr;
    template <class V>
    void Fields(V& v) {
        v("color", color)("fallback", fallback);
    }
};

// Has one field for each kind of value the tests read: numbers, an enum, a list, a vector, and
// pointers to an object, a component, an asset and a transform. The non-zero defaults of speed and
// seats make a kept default distinguishable from a zeroed field.
class Station : public Core::Component {
public:
    float speed = 2.5f;
    // Sixteen unsigned bits hold 0 to 65535, so the broken cases 70000 and -1 both fall outside.
    // Plain narrowing would turn 70000 into 4464 without a word.
    uint16_t seats = 3;
    Mood mood = Mood::Calm;
    std::vector<Row> rows;
    Core::Vec3Int entrance;
    Core::SceneObject* exit = nullptr;
    Station* next = nullptr;
    Tint* tint = nullptr;
    Core::Transform* anchor = nullptr;
    template <class V>
    void Fields(V& v) {
        v("speed", speed)("seats", seats)("mood", mood)("rows", rows)("entrance", entrance);
        v("exit", exit)("next", next)("tint", tint)("anchor", anchor);
    }
};

}  // namespace

// Stands at file scope, so the unnamed namespace is closed before it and opened again after it.
ACADEMY_ENUM_NAMES(Mood, {Mood::Calm, "Calm"}, {Mood::Busy, "Busy"});

namespace {

// Gives each test two tints, one of which refers to the other, and a loader that reads scenes
// against them. The colours are written once as hex text and once as numbers, so both forms have
// to load.
struct Loader : ::testing::Test {
    Loader() {
        auto& r = Assets::TypeRegistry::Instance();
        r.RegisterComponent<Station>("TestStation");
        r.RegisterAsset<Tint>("TestTint");
        assets.LoadText(R"({"assets": [
            {"type": "TestTint", "name": "Red", "color": "#FF0000"},
            {"type": "TestTint", "name": "Pink", "color": [1, 0.5, 0.5], "fallback": "Red"}]})",
                        "Assets/tints.json");
        // Pink names Red only as text until this call turns the name into a pointer. It has to
        // come after the load.
        assets.Resolve();
    }
    // The given path is the file name that the broken cases look for in the messages.
    std::unique_ptr<Core::Scene> Load(const std::string& text) { return loader.LoadText(app, text, "Scenes/t.json"); }
    // Returns the message of a LoadError, or a fixed text when the scene loads, so the caller can
    // tell a missing error from a badly worded one.
    std::string ErrorOf(const std::string& text) {
        try {
            Load(text);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "no error";
    }

    Core::Application app;
    Assets::AssetDatabase assets;
    Assets::SceneLoader loader{assets, "Scenes"};
};

}  // namespace

// Desk refers to Door and Hall, which stand after it in the file, so references can be filled only
// once the objects exist. The forms covered are a path from the top, a path with \"#\" and a
// component type, an asset name, and a path starting with \"./\".
TEST_F(Loader, FillsFieldsDefaultsAndReferences) {
    auto scene = Load(R"({"objects": [
        {"name": "Lobby", "position": [1, 2, 3], "children": [
            {"name": "Desk", "components": [{"type": "TestStation", "seats": 9, "mood": "Busy",
                "rows": [{"cost": 5}, {"cost": 7, "time": 0.5}], "entrance": [4, -2],
                "exit": "Lobby/Door", "next": "Lobby/Hall#TestStation", "tint": "Pink", "anchor": "./Lobby"}]},
            {"name": "Door"},
            {"name": "Hall", "components": [{"type": "TestStation"}]}]}]})");
    auto* desk = scene->Find("Lobby/Desk")->GetComponent<Station>();
    ASSERT_NE(desk, nullptr);
    EXPECT_FLOAT_EQ(desk->speed, 2.5f);  // default kept
    EXPECT_EQ(desk->seats, 9);
    EXPECT_EQ(desk->mood, Mood::Busy);
    ASSERT_EQ(desk->rows.size(), 2u);
    EXPECT_EQ(desk->rows[1].cost, 7);
    // The first row leaves out its time and keeps the default, while the second sets its own.
    EXPECT_FLOAT_EQ(desk->rows[0].time, 1.0f);
    // Two numbers are enough for a three-part vector; the last part stays 0.
    EXPECT_EQ(desk->entrance, Core::Vec3Int(4, -2, 0));
    EXPECT_EQ(desk->exit, scene->Find("Lobby/Door"));
    EXPECT_EQ(desk->next, scene->Find("Lobby/Hall")->GetComponent<Station>());
    ASSERT_NE(desk->tint, nullptr);
    EXPECT_EQ(desk->tint->AssetName(), "Pink");
    // Compares pointers, so the fallback has to be the database's own Red and not a copy of it.
    EXPECT_EQ(desk->tint->fallback, assets.Find("Red"));
    // \"./Lobby\" is written on Desk but reaches the top object Lobby, so the path does not start
    // at the object holding the field.
    EXPECT_EQ(desk->anchor, &scene->Find("Lobby")->GetTransform());
    EXPECT_FALSE(desk->IsCreated());  // built, not yet created
}

// A scene with one mistake and the pieces its message must contain. Pieces instead of whole texts
// leave the rest of the wording free.
struct BrokenCase {
    const char* name;
    const char* scene;
    std::vector<const char*> mentions;
};

class BrokenScenes : public Loader, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenScenes, NameFileObjectAndField) {
    const std::string message = ErrorOf(GetParam().scene);
    // Checked first, so a scene that loads by mistake is reported as such and not only as missing
    // pieces.
    EXPECT_NE(message, "no error");
    for (const char* m : GetParam().mentions) EXPECT_NE(message.find(m), std::string::npos) << message;
}

// Each case breaks one thing in an otherwise small scene, so the message can come only from that
// mistake.
INSTANTIATE_TEST_SUITE_P(
    Loader, BrokenScenes,
    ::testing::Values(
        BrokenCase{"bad json", R"({"objects": [)", {"Scenes/t.json", "not valid JSON"}},
        BrokenCase{"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
                   {"Scenes/t.json", "'A'", "type", "Nope"}},
        BrokenCase{"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "sped": 1}]}]})",
                   {"A#TestStation", "sped", "unknown field"}},
        BrokenCase{"mistyped field", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "speed": "fast"}]}]})",
                   {"A#TestStation", "speed", "number"}},
        BrokenCase{"out of range", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "seats": 70000}]}]})",
                   {"seats", "range"}},
        BrokenCase{"negative unsigned", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "seats": -1}]}]})",
                   {"seats"}},
        BrokenCase{"required missing", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "rows": [{"time": 2}]}]}]})",
                   {"rows[0].cost", "required"}},
        BrokenCase{"dangling object", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "exit": "B"}]}]})",
                   {"A#TestStation", "exit", "no object at 'B'"}},
        BrokenCase{"dangling asset", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "tint": "Blue"}]}]})",
                   {"tint", "Blue"}},
        BrokenCase{"wrong component", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "next": "B"}]}, {"name": "B"}]})",
                   {"next", "no component"}},
        BrokenCase{"unknown enum", R"({"objects": [{"name": "A", "components": [{"type": "TestStation", "mood": "Sleepy"}]}]})",
                   {"mood", "Sleepy"}},
        BrokenCase{"nameless object", R"({"objects": [{"components": []}]})", {"name"}},
        BrokenCase{"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", {"'A'", "colour"}},
        BrokenCase{"too deep", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]",
                   {"nesting"}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so \"bad json\" becomes
        // \"bad_json\". Two case names must not become equal this way.
        std::string n = info.param.name;
        for (auto& c : n)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

TEST_F(Loader, AssetFilesRejectDuplicatesAndUnknownTypes) {
    // A database of its own, so the failed loads leave the fixture's tints alone.
    Assets::AssetDatabase db;
    db.LoadText(R"({"type": "TestTint", "name": "A"})", "one.json");
    EXPECT_THROW(db.LoadText(R"({"type": "TestTint", "name": "A"})", "two.json"), LoadError);
    try {
        db.LoadText(R"({"type": "Paint", "name": "B"})", "three.json");
        // Reached only when the unknown type was accepted; it records the failure and leaves the
        // test.
        FAIL();
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("three.json: object 'B', field 'type'"), std::string::npos) << e.what();
    }
    // Loading accepts the unknown name, because the asset could still come from a later file. Only
    // Resolve can tell that it is missing.
    db.LoadText(R"({"type": "TestTint", "name": "C", "fallback": "Missing"})", "four.json");
    EXPECT_THROW(db.Resolve(), LoadError);
}
