#pragma once
// What the device says of a notification by id, and the back ends that can tell it.
#include <cstdint>
#include <string_view>

namespace Game::Notifications {

enum class NotificationStatus : int32_t { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

// A back end that reaches the device's status of its notifications. One that does not
// implement it (MockNotificationManager) leaves every status Unavailable.
class INotificationStatusSource {
public:
    virtual ~INotificationStatusSource() = default;
    virtual NotificationStatus GetNotificationStatus(int32_t id) const = 0;
};

// The channels' names and descriptions as the device shows them.
struct NotificationChannelText {
    std::string_view id;
    std::string_view name;
    std::string_view description;
};
inline constexpr NotificationChannelText ChannelTexts[] = {
    {"Rewards", "Rewards & Resources",
     "Includes notifications related to rewards and resources such as FREE crate availability and Gold Frenzy "
     "reset."},
    {"SchoolManagement", "Idle & School Management",
     "Includes notifications related to the schools management such as idle time maxed, school clean-up alerts, "
     "and revenue collection."},
    {"Offers", "Event & Limited-Time Offers", "Includes event reminders and special promotions."},
};

}  // namespace Game::Notifications
