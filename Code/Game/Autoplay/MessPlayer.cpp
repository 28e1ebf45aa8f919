/*
 * Queues each new mess with the time its tap is due and clicks on its position once that time has
 * come. The mess manager's events fill the queue and the counters, while Update empties the queue.
 * The robot's count and the students who gave up are read from their owners when a summary is
 * asked for.
 */
#include "Game/Autoplay/MessPlayer.h"

#include "Engine/Core/Application.h"
#include "Game/Poop/PoopManager.h"
#include "Game/Poop/VodizadezarStation.h"

namespace Game::Autoplay {

void MessPlayer::Attach(Poop::PoopManager* manager, Poop::VodizadezarStation* robot,
                        Abstraction::IClickableManager* clicks) {
    poopManager = manager;
    station = robot;
    clickables = clicks;
    if (!poopManager) return;
    connections += poopManager->NewPoop().Connect([this](const std::shared_ptr<Poop::DogPoop>& poop) {
        ++made;
        due.push_back({poop, Engine::Core::Application::Current().GetTime().time + TapDelay});
    });
    // Counts what the manager reports as cleaned, not the clicks sent, so a click that cleans
    // nothing adds nothing.
    connections += poopManager->PoopCleaned().Connect([this](Engine::Core::Vec3) { ++tapped; });
}

void MessPlayer::Update(double now) {
    // Every mess gets the same delay, so the queue is already in due order and the loop can stop
    // at the first one not yet due. A mess made at second 100 is tapped in the first update at or
    // after 120.
    while (!due.empty() && due.front().at <= now) {
        auto poop = std::move(due.front().poop);
        due.pop_front();
        // The robot's to clean once it is on.
        if (!poop->IsActive() || poopManager->HaveVodizadezar() || !clickables) continue;
        clickables->InvokeClick(poop->Position());
    }
}

MessSummary MessPlayer::Summary() const {
    MessSummary s;
    s.made = made;
    s.cleanedByTap = tapped;
    s.cleanedByRobot = station ? station->PoopsMopped() : 0;
    s.disgustedGiveUps = poopManager ? poopManager->DisgustedGiveUps() : 0;
    return s;
}

}  // namespace Game::Autoplay
