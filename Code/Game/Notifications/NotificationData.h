#pragma once
// One reminder as a data asset: its fixed id on the device, the channel it is sent on, the
// texts of its opt-in dialog, its title and the bodies one of which each notification shows.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Game/Abstraction/INotificationData.h"

namespace Game::Notifications {

class NotificationData final : public Engine::Assets::DataAsset, public Abstraction::INotificationData {
public:
    template <class V>
    void Fields(V& v) {
        v.Required("id", id);
        v("adId", adId);
        v.Required("notificationChannel", notificationChannel);
        v("dialogText", dialogText);
        v("notificationTitle", notificationTitle);
        v("notificationText", notificationText);
    }

    // A body picked from the application's random source; an empty body when there is none
    // (the data check refuses such an asset).
    Abstraction::NotificationModel GetNotification(Engine::Core::DateTime fireTime) override;
    int32_t NotificationId() const override { return id; }
    const Abstraction::NotificationDialogText& DialogText() const override { return dialogText; }
    Abstraction::NotificationChannel Channel() const override { return notificationChannel; }
    const std::string& AdId() const override { return adId; }

    const std::string& Title() const { return notificationTitle; }
    const std::vector<std::string>& Texts() const { return notificationText; }

private:
    int32_t id = 0;
    std::string adId;
    Abstraction::NotificationChannel notificationChannel = Abstraction::NotificationChannel::Rewards;
    Abstraction::NotificationDialogText dialogText;
    std::string notificationTitle;
    std::vector<std::string> notificationText;
};

}  // namespace Game::Notifications

ACADEMY_ENUM_NAMES(Game::Abstraction::NotificationChannel, {Game::Abstraction::NotificationChannel::Rewards, "Rewards"},
                   {Game::Abstraction::NotificationChannel::SchoolManagement, "SchoolManagement"},
                   {Game::Abstraction::NotificationChannel::Offers, "Offers"});
