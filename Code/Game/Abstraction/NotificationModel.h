/*
 * Carries the channel, id, texts and time of a notification as plain data.
 */
#pragma once
// One local notification to schedule.
#include <cstdint>
#include <string>

#include "Engine/Core/DateTime.h"
#include "Game/Abstraction/NotificationChannel.h"

namespace Game::Abstraction {

struct NotificationModel {
    NotificationChannel channel = NotificationChannel::Rewards;
    // Models left at the default share id 0, so set it for each.
    int32_t notificationId = 0;
    std::string title;
    std::string body;
    Engine::Core::DateTime fireTime{};
    int32_t textIndex = 0;
};

}  // namespace Game::Abstraction
