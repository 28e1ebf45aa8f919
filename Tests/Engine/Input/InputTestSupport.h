/*
 * Builds a small running scene whose player reads the game's input actions, and turns their
 * callbacks into lines of text that tests can compare. An InputScene loads the action definitions
 * into its asset, hands the asset to the player component, and subscribes one handler to the
 * started, performed and canceled events of the player's actions. Input goes in through the
 * scene's scripted source, or through another source made over the same InputSystem. It has to be
 * fed before Frame, which steps the app once and returns the lines that step produced.
 */
#pragma once
// A scene with a PlayerInput over the game's bindings, and a journal of every action callback
// with the value it read, so tests compare what happened frame by frame.
#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/PlayerInput.h"
#include "Engine/Input/ScriptedInputSource.h"

namespace InputTests {

using namespace Engine::Input;

inline InputBindingDefinition Bind(std::string path) {
    InputBindingDefinition b;
    b.path = std::move(path);
    return b;
}

// The game's bindings (Data/Assets/Input/GameInput.json), plus a pinch action for the composite.
inline std::vector<InputActionDefinition> GameActions() {
    InputBindingDefinition drag = Bind("<Pointer>/delta");
    drag.whilePressed = true;
    drag.processors = {{"invert", 1}, {"scale", 5}};
    InputBindingDefinition wheel = Bind("<Pointer>/scroll");
    wheel.processors = {{"scale", 0.05f}};
    InputBindingDefinition pinch;
    pinch.composite = "Pinch";
    return {
        {"click", InputActionType::Button, InputValueType::Button, {Bind("<Pointer>/press")}},
        {"position", InputActionType::PassThrough, InputValueType::Vector2, {Bind("<Pointer>/position")}},
        {"drag", InputActionType::Value, InputValueType::Vector2, {drag}},
        {"zoom", InputActionType::Value, InputValueType::Axis, {wheel}},
        {"TouchZero", InputActionType::Value, InputValueType::Touch, {Bind("<Touchscreen>/touch0")}},
        {"TouchOne", InputActionType::Value, InputValueType::Touch, {Bind("<Touchscreen>/touch1")}},
        {"pinch", InputActionType::Value, InputValueType::Axis, {pinch}},
    };
}

// Makes a journal line of name, phase and value, such as "pinch Performed 50". The value is read
// as the C++ type that fits the action's value type, and %g drops trailing zeros, so expected
// lines stay short.
inline std::string Describe(const InputActionContext& c) {
    char value[96] = "";
    switch (c.action.ValueType()) {
        case InputValueType::Button:
        case InputValueType::Axis:
            std::snprintf(value, sizeof value, "%g", static_cast<double>(c.ReadValue<float>()));
            break;
        case InputValueType::Vector2: {
            const auto v = c.ReadValue<Engine::Core::Vec2>();
            std::snprintf(value, sizeof value, "(%g,%g)", static_cast<double>(v.x), static_cast<double>(v.y));
            break;
        }
        case InputValueType::Touch: {
            const auto t = c.ReadValue<TouchState>();
            std::snprintf(value, sizeof value, "phase %d at (%g,%g) moved (%g,%g)", static_cast<int>(t.phase),
                          static_cast<double>(t.position.x), static_cast<double>(t.position.y),
                          static_cast<double>(t.delta.x), static_cast<double>(t.delta.y));
            break;
        }
    }
    return c.action.Name() + " " + PhaseName(c.phase) + " " + value;
}

class InputScene {
public:
    InputScene() {
        asset.SetActions(GameActions());
        Engine::Core::Scene& scene = app.CreateScene("input");
        player = &scene.CreateObject("Input").AddComponent<PlayerInput>();
        player->SetActionAsset(&asset);
        // The handlers go on the player's own Actions(), so the asset is set first. They capture
        // this, so a scene must stay at the address where it was built.
        for (const auto& a : player->Actions().Actions())
            for (auto* event : {&a->Started(), &a->Performed(), &a->Canceled()})
                event->Subscribe([this](const InputActionContext& c) { journal.push_back(Describe(c)); });
    }

    // One frame; returns what the actions did in it.
    std::vector<std::string> Frame() {
        // Clearing first keeps the lines of earlier frames out of the result. The journal is
        // returned as a copy, so a later call does not change it.
        journal.clear();
        app.StepFrames(1);
        return journal;
    }
    InputSystem& System() { return app.Global<InputSystem>(); }

    // Must stay above script, whose initializer calls app.Global: members are built in the order
    // they are declared.
    Engine::Core::Application app;
    InputActionAsset asset;
    PlayerInput* player = nullptr;
    ScriptedInputSource script{app.Global<InputSystem>()};
    std::vector<std::string> journal;
};

using Lines = std::vector<std::string>;

}  // namespace InputTests
