#pragma once
// Data checks of the seat add-ons and the changing booths: each names the animator states,
// parameters and clip events it drives or waits on, and those that hold a seat or a student's
// path (the canine-behaviour seat's "Stand" and "StandUp", the booth's "Enter", "Working",
// "Exit" and "ShowStudent") would hold it for ever without them. Once a specialised lab seat
// exists, every student dog picture's controller needs the state "Sniff".
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Render/AnimatorController.h"

namespace Game::DataCheck {
class DataChecker;
}

namespace Game::Station::Visuals {

// What a picture asks of an animator controller.
struct ControllerNeeds {
    std::vector<const char*> states;
    std::vector<std::pair<const char*, Engine::Render::AnimatorParameterType>> parameters;
    std::vector<const char*> events;
};

// One line per need the controller does not meet, each starting with `who`; a missing
// controller is one line.
std::vector<std::string> MissingInController(const std::string& who, const Engine::Render::AnimatorController* controller,
                                             const ControllerNeeds& needs);

std::vector<std::string> CheckSeatAddOns(const Engine::Core::Scene& scene);
void RegisterSeatAddOnChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Station::Visuals
