#pragma once
// One notification template (a data asset) that builds the notification for a fire time.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Core/DateTime.h"
#include "Game/Abstraction/NotificationChannel.h"
#include "Game/Abstraction/NotificationDialogText.h"
#include "Game/Abstraction/NotificationModel.h"

namespace Game::Abstraction {

class INotificationData {
public:
    static constexpr std::string_view TypeName = "INotificationData";
    virtual ~INotificationData() = default;
    virtual NotificationModel GetNotification(Engine::Core::DateTime fireTime) = 0;
    virtual int32_t NotificationId() const = 0;
    virtual const NotificationDialogText& DialogText() const = 0;
    virtual NotificationChannel Channel() const = 0;
    virtual const std::string& AdId() const = 0;
};

}  // namespace Game::Abstraction
