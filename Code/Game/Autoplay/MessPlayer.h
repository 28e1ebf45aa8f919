#pragma once
// The autoplay's share of dog mess: while the cleaning robot is off it taps each mess 20 game
// seconds after the mess appears, as a player's tap on the world would, and it counts the mess
// made, cleaned by tap and by the robot, and the students who gave up in disgust.
#include <cstdint>
#include <deque>
#include <memory>

#include "Engine/Core/Event.h"
#include "Game/Abstraction/IClickableManager.h"
#include "Game/Autoplay/AutoplaySummary.h"
#include "Game/Poop/DogPoop.h"

namespace Game::Poop {
class PoopManager;
class VodizadezarStation;
}  // namespace Game::Poop

namespace Game::Autoplay {

class MessPlayer {
public:
    static constexpr double TapDelay = 20;

    // Nothing is done or counted without a mess manager.
    void Attach(Poop::PoopManager* manager, Poop::VodizadezarStation* robot, Abstraction::IClickableManager* clicks);
    void Detach() { connections.Clear(); }
    // The taps due by game time now.
    void Update(double now);
    MessSummary Summary() const;

private:
    struct Due {
        std::shared_ptr<Poop::DogPoop> poop;
        double at;
    };
    Poop::PoopManager* poopManager = nullptr;
    Poop::VodizadezarStation* station = nullptr;
    Abstraction::IClickableManager* clickables = nullptr;
    std::deque<Due> due;
    uint64_t made = 0, tapped = 0;
    Engine::Core::Connections connections;
};

}  // namespace Game::Autoplay
