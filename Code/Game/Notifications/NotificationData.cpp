/*
 * Fills a notification model from the asset's fields and the given time, with one body drawn at
 * random.
 */
#include "Game/Notifications/NotificationData.h"

#include "Engine/Core/Application.h"

namespace Game::Notifications {

Abstraction::NotificationModel NotificationData::GetNotification(Engine::Core::DateTime fireTime) {
    Abstraction::NotificationModel model;
    model.channel = notificationChannel;
    model.notificationId = id;
    model.title = notificationTitle;
    model.fireTime = fireTime;
    const auto count = static_cast<int32_t>(notificationText.size());
    model.textIndex = Engine::Core::Application::Current().Random().Range(0, count);
    // With no texts count is 0, so an index of 0 fails this test and the body is left unset.
    if (model.textIndex < count) model.body = notificationText[static_cast<size_t>(model.textIndex)];
    return model;
}

}  // namespace Game::Notifications
