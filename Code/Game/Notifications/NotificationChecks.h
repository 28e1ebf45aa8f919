#pragma once
// The data check's rules for the reminders: every NotificationData has an id of its own and
// a body to show.
#include <string>
#include <vector>

#include "Game/DataCheck/DataChecker.h"
#include "Game/Notifications/NotificationData.h"

namespace Game::Notifications {

// One message per violation, naming the asset.
std::vector<std::string> CheckNotificationData(const std::vector<NotificationData*>& notifications);
void RegisterNotificationChecks(DataCheck::DataChecker& checker);

}  // namespace Game::Notifications
