// Callbacks bound in data: a component and a method its type declares beside its fields, read
// from scene files, copied with their subtree, and refused by name when the type has no such
// method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/BoundCall.h"
#include "Engine/Assets/SceneLoader.h"
#include "Engine/Assets/TypeRegistry.h"
#include "Engine/Core/Application.h"

using namespace Engine;
using Engine::Assets::BoundCall;
using Engine::Assets::LoadError;

namespace {

// Writes down each call in order, so a test can tell which component was called, how often and
// with what argument.
class Bell : public Core::Component {
public:
    std::vector<std::string> heard;
    void Ring() { heard.push_back("ring"); }
    void Say(const std::string& text) { heard.push_back("say " + text); }
    template <class V>
    static void Methods(V& v) {
        // Methods is static and lists member pointers, so the declared names are known without an
        // instance. Only names listed here can be bound from data.
        v("Ring", &Bell::Ring)("Say", &Bell::Say);
    }
};

// Declares its base's methods and one of its own.
class LoudBell : public Bell {
public:
    void Shout() { heard.push_back("shout"); }
    template <class V>
    static void Methods(V& v) {
        // The base's names come first, which gives the order \"Ring, Say, Shout\" that the error
        // text in the last test expects.
        Bell::Methods(v);
        v("Shout", &LoudBell::Shout);
    }
};

// Has no Methods at all. It covers the \"declares none\" message and the component that a lookup
// without a type has to skip.
class Plain : public Core::Component {};

// Two bindings let one scene text try two targets side by side.
class Button : public Core::Component {
public:
    BoundCall onClick;
    BoundCall onHold;
    template <class V>
    void Fields(V& v) {
        v("onClick", onClick)("onHold", onHold);
    }
};

// Loads one fixed scene in which only the button's fields differ. Each test passes a bare fragment
// of comma-separated JSON fields, without outer braces, because Load splices it in right after the
// button's type.
struct BoundCalls : ::testing::Test {
    BoundCalls() {
        // The registry is one shared instance while the fixture is built anew for each test, so
        // registering the same names again has to be accepted.
        auto& r = Assets::TypeRegistry::Instance();
        r.RegisterComponent<Bell>("TestBell");
        r.RegisterComponent<LoudBell>("TestLoudBell");
        r.RegisterComponent<Plain>("TestPlain");
        r.RegisterComponent<Button>("TestButton");
    }
    std::unique_ptr<Core::Scene> Load(const std::string& button) {
        // The order of Desk's components matters: tests reach the two bells by the indices 1 and
        // 2, and the plain component has to stand before both.
        return loader.LoadText(app, R"({"objects": [
            {"name": "Desk", "components": [{"type": "TestPlain"}, {"type": "TestBell"}, {"type": "TestLoudBell"}]},
            {"name": "Panel", "children": [
                {"name": "Lamp", "components": [{"type": "TestBell"}]},
                {"name": "Button", "components": [{"type": "TestButton", )" + button + "}]}]}]}",
                               "Scenes/t.json");
    }
    // Only a LoadError becomes text; another exception passes through and fails the test.
    std::string ErrorOf(const std::string& button) {
        try {
            Load(button);
        } catch (const LoadError& e) {
            return e.what();
        }
        return "no error";
    }

    // The loader is built with a reference to assets, so it has to be declared after it.
    Core::Application app;
    Assets::AssetDatabase assets;
    Assets::SceneLoader loader{assets, "Scenes"};
};

TEST_F(BoundCalls, ABoundMethodIsCalledOnItsTarget) {
    auto scene = Load(R"("onClick": {"target": "Desk#TestLoudBell", "method": "Ring"},
                         "onHold": {"target": "Desk", "method": "Say", "argument": "hello"})");
    auto* button = scene->Find("Panel/Button")->GetComponent<Button>();
    auto* desk = scene->Find("Desk");
    // Both components are Bells, so they are picked by position, and the casts confirm that the
    // order is the expected one.
    auto* bell = dynamic_cast<Bell*>(desk->Components()[1].get());
    auto* loud = dynamic_cast<LoudBell*>(desk->Components()[2].get());
    ASSERT_TRUE(bell && loud);
    ASSERT_TRUE(button->onClick.IsBound());
    // The base's declared method is called on the named component.
    EXPECT_TRUE(button->onClick.Invoke());
    EXPECT_EQ(loud->heard, std::vector<std::string>{"ring"});
    // Without a type: the first component declaring the method (the plain one declares none).
    EXPECT_TRUE(button->onHold.Invoke());
    // The exact list also proves that the earlier ring went to the LoudBell alone.
    EXPECT_EQ(bell->heard, std::vector<std::string>{"say hello"});

    // In code, the same: a method the type does not declare binds nothing.
    BoundCall call;
    // Invoking an unbound call is allowed and reports false.
    EXPECT_FALSE(call.Invoke());
    EXPECT_TRUE(call.Bind(loud, "Shout"));
    EXPECT_TRUE(call.Invoke());
    // A failed Bind also drops the earlier binding to Shout. The Invoke after it calls nothing,
    // which is why the list below holds a single \"shout\".
    EXPECT_FALSE(call.Bind(bell, "Shout"));
    EXPECT_FALSE(call.IsBound());
    EXPECT_FALSE(call.Invoke());
    EXPECT_EQ(loud->heard, (std::vector<std::string>{"ring", "shout"}));
}

TEST_F(BoundCalls, ACopiedSubtreeCallsItsOwnCopyOfTheTarget) {
    auto scene = Load(R"("onClick": {"target": "Panel/Lamp", "method": "Ring"},
                         "onHold": {"target": "Desk#TestBell", "method": "Ring"})");
    // Lamp lies inside the copied Panel and Desk outside it, so the two bindings cover both ways a
    // target can be treated.
    Core::SceneObject& copy = scene->Instantiate(*scene->Find("Panel"));
    auto* button = copy.Find("Button")->GetComponent<Button>();
    button->onClick.Invoke();
    button->onHold.Invoke();
    // One ring on the copied lamp and none on the original shows that the target was redirected,
    // not merely called as well.
    EXPECT_EQ(copy.Find("Lamp")->GetComponent<Bell>()->heard.size(), 1u);
    EXPECT_TRUE(scene->Find("Panel/Lamp")->GetComponent<Bell>()->heard.empty());
    // A target outside the copied subtree stays the original.
    EXPECT_EQ(scene->Find("Desk")->GetComponent<Bell>()->heard.size(), 1u);
}

// The messages are compared whole, so a change in their wording, or in the methods a bell
// declares, has to be repeated here.
TEST_F(BoundCalls, BadBindingsNameTheFileObjectAndField) {
    struct Case {
        const char* button;
        const char* message;
    };
    const Case cases[] = {
        {R"("onClick": {"target": "Desk#TestLoudBell", "method": "Rnig"})",
         "Scenes/t.json: object 'Panel/Button#TestButton', field 'onClick.method': no method 'Rnig' on "
         "'Desk#TestLoudBell' (it declares Ring, Say, Shout)"},
        {R"("onHold": {"target": "Desk#TestPlain", "method": "Ring"})",
         "Scenes/t.json: object 'Panel/Button#TestButton', field 'onHold.method': no method 'Ring' on "
         "'Desk#TestPlain' (it declares none)"},
        {R"("onClick": {"target": "Hall", "method": "Ring"})",
         "Scenes/t.json: object 'Panel/Button#TestButton', field 'onClick.target': no object at 'Hall'"},
        {R"("onClick": {"target": "Desk", "method": "Ring", "when": 1})",
         "Scenes/t.json: object 'Panel/Button#TestButton', field 'onClick.when': unknown field"},
        {R"("onClick": {"target": "Desk"})",
         "Scenes/t.json: object 'Panel/Button#TestButton', field 'onClick.method': required field is missing"},
    };
    // The fragment is printed on a mismatch, since the loop itself does not tell which case
    // failed.
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.button), c.message) << c.button;
    // null binds nothing.
    auto scene = Load(R"("onClick": null)");
    // Loading passes without the error that a missing method gives, and the field stays unbound.
    EXPECT_FALSE(scene->Find("Panel/Button")->GetComponent<Button>()->onClick.IsBound());
}

}  // namespace
