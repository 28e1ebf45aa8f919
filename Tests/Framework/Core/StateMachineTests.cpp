// The generic state machine and the value references.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Framework/Core/Data/ValueReference/FloatReference.h"
#include "Framework/Core/Identifier.h"
#include "Framework/Core/StateMachine/StateMachineBase.h"
#include "Framework/Core/StateMachine/StateMachineBrainBase.h"

using namespace Framework;
namespace SM = Framework::Abstraction::StateMachine;

namespace {

// Drives the state machine with a plain Dog as its subject. The fixtures supply states, their
// logic and the brain that lists them; the logic's callbacks write to the dog's log. Enter and
// exit conditions are replaceable functions, so a test steers transitions by setting the dog's
// flags and stepping the application. The brain and the change listener are set before Initialize,
// which enters the entry state. The last test covers where a float reference takes its value from.
struct Dog {
    bool tired = false;
    bool hungry = false;
    std::vector<std::string> log;
};

struct TestLogic : SM::IStateLogic<Dog> {
    std::string name;
    // By default a state accepts entry and never asks to leave, so a test replaces only the
    // conditions it needs.
    std::function<bool(Dog&)> enter = [](Dog&) { return true; };
    std::function<bool(Dog&)> exit = [](Dog&) { return false; };
    bool ShouldEnterState(Dog& d) override { return enter(d); }
    bool ShouldExitState(Dog& d) override { return exit(d); }
    void OnEnter(Dog& d) override { d.log.push_back("enter " + name); }
    void OnExit(Dog& d) override { d.log.push_back("exit " + name); }
    void StateUpdate(Dog& d) override { d.log.push_back("update " + name); }
    void StateFixedUpdate(Dog&) override {}
    void StateLateUpdate(Dog&) override {}
};

struct State : SM::IState<Dog> {
    Core::Identifier id;
    float delay = 0;
    TestLogic logic;
    std::vector<SM::IState<Dog>*> exits, enters;
    const Abstraction::IIdentifier& Identifier() const override { return id; }
    float TransitionDelay() const override { return delay; }
    // The const accessor must return mutable logic, hence the cast; it is sound only while the
    // State object itself is not const.
    SM::IStateLogic<Dog>* Logic() const override { return const_cast<TestLogic*>(&logic); }
    const std::vector<SM::IState<Dog>*>& ExitStates() const override { return exits; }
    const std::vector<SM::IState<Dog>*>& EnterStates() const override { return enters; }
};

struct Brain : Core::StateMachine::StateMachineBrainBase<Dog, SM::IState<Dog>> {
    std::vector<SM::IState<Dog>*> states;
    // The first state listed is the entry state; an empty list gives null.
    SM::IState<Dog>* EntryState() const override { return states.empty() ? nullptr : states[0]; }
    const std::vector<SM::IState<Dog>*>& AllStates() const override { return states; }
};

struct Machine : Core::StateMachine::StateMachineBase<Dog> {
    Brain* brain = nullptr;
    Brain* GetBrain() override { return brain; }
};

// Returns by value, so link exits and enters only once the result sits in its final variable: they
// hold raw addresses.
State MakeState(const std::string& name, float delay = 0) {
    State s;
    s.id = Core::Identifier(name);
    s.delay = delay;
    s.logic.name = name;
    return s;
}

}  // namespace

TEST(StateMachine, LeavesAStateWhenItsLogicAgreesAfterTheMinimumTime) {
    Engine::Core::Application app;
    State idle = MakeState("idle", 0.5f), sleep = MakeState("sleep"), eat = MakeState("eat");
    idle.logic.exit = [](Dog& d) { return d.tired || d.hungry; };
    sleep.logic.enter = [](Dog& d) { return d.tired; };
    eat.logic.enter = [](Dog& d) { return d.hungry; };
    // Sleep is listed first, but with only hungry set its enter condition refuses, so eat is
    // taken.
    idle.exits = {&sleep, &eat};
    sleep.logic.exit = [](Dog& d) { return !d.tired; };  // falls back to the entry state
    Brain brain;
    brain.states = {&idle, &sleep, &eat};
    auto& m = app.CreateScene("s").CreateObject("dog").AddComponent<Machine>();
    m.brain = &brain;
    Dog dog;
    std::vector<std::string> changes;
    // The first change has no previous state: from is null and the entry reads "->idle".
    m.StateChanged().Subscribe([&](SM::IState<Dog>* from, SM::IState<Dog>* to) {
        changes.push_back((from ? static_cast<State*>(from)->logic.name : "-") + ">" + static_cast<State*>(to)->logic.name);
    });
    m.Initialize(&dog);
    EXPECT_EQ(m.SelectedState()->Id(), "idle");
    dog.hungry = true;
    app.StepFrames(20, 0.02);  // 0.4 s: still inside the minimum time
    EXPECT_EQ(m.SelectedState()->Id(), "idle");
    // Now 30 steps of 0.02 s make 0.6 s, past idle's 0.5 s delay.
    app.StepFrames(10, 0.02);
    EXPECT_EQ(m.SelectedState()->Id(), "eat");
    m.ChangeState(&eat);  // the same state: nothing
    // A direct change does not ask the logic: sleep is entered although the dog is not tired and
    // eat's exit condition is false.
    m.ChangeState(&sleep);
    app.Step(0.02);  // sleep's logic says leave (not tired): no exit state accepts, so the entry state
    EXPECT_EQ(m.SelectedState()->Id(), "idle");
    EXPECT_EQ(changes, (std::vector<std::string>{"->idle", "idle>eat", "eat>sleep", "sleep>idle"}));
    EXPECT_EQ(dog.log.front(), "enter idle");
}

TEST(StateMachine, BrainValidationRejectsEmptyAndDuplicateStates) {
    State a = MakeState("a"), b = MakeState("b"), a2 = MakeState("a");
    Brain brain;
    EXPECT_FALSE(brain.ValidateStates());
    brain.states = {&a, &b};
    EXPECT_TRUE(brain.ValidateStates());
    // a2 is a separate object with the id "a", so duplicates are found by id, not by address.
    brain.states = {&a, &b, &a2};
    EXPECT_FALSE(brain.ValidateStates());
    EXPECT_FALSE(brain.NoDuplicateStates());
}

TEST(ValueReference, ReadsItsOwnValueOrTheAssets) {
    Core::Data::ValueAssets::FloatAsset shared;
    shared.SetValue(4.5f);
    Core::Data::ValueReference::FloatReference ref(2.0f);
    EXPECT_FLOAT_EQ(ref.Value(), 2.0f);
    ref.assetReference = &shared;
    EXPECT_FLOAT_EQ(ref.Value(), 2.0f) << "useValue is on by default";
    // With useValue on, validation fails even though an asset is set.
    EXPECT_FALSE(ref.AssetReferenceValidation());
    ref.useValue = false;
    EXPECT_FLOAT_EQ(static_cast<float>(ref), 4.5f);
    EXPECT_TRUE(ref.AssetReferenceValidation());
    // With no asset the reference falls back to its own 2.0, even with useValue off.
    ref.assetReference = nullptr;
    EXPECT_FLOAT_EQ(ref.Value(), 2.0f);
}
