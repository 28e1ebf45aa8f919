/*
 * Checks the reminder assets for shared ids and missing texts. The registered rule collects the
 * NotificationData assets, passes them to CheckNotificationData and reports each returned message
 * as a violation.
 */
#include "Game/Notifications/NotificationChecks.h"

#include <algorithm>
#include <map>

namespace Game::Notifications {

std::vector<std::string> CheckNotificationData(const std::vector<NotificationData*>& notifications) {
    std::vector<std::string> out;
    std::map<int32_t, const NotificationData*> byId;
    for (const auto* n : notifications) {
        if (!n) continue;
        const std::string at = "NotificationData " + n->AssetName() + " (" + n->SourceFile() + ")";
        // emplace keeps the entry already there, so later duplicates are reported against the
        // first holder: if A, B and C share id 7, B and C each get a message naming A.
        if (auto [it, added] = byId.emplace(n->NotificationId(), n); !added)
            out.push_back(at + ": id " + std::to_string(n->NotificationId()) + " is also the id of " +
                          it->second->AssetName());
        const auto& texts = n->Texts();
        // An asset gets at most one message about its texts, however many bodies are empty.
        if (texts.empty())
            out.push_back(at + ": notificationText has no body");
        else if (std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.empty(); }))
            out.push_back(at + ": notificationText has an empty body");
    }
    return out;
}

void RegisterNotificationChecks(DataCheck::DataChecker& checker) {
    checker.AddRule("notifications", [](DataCheck::DataCheckContext& data, DataCheck::CheckReport& report) {
        std::vector<NotificationData*> notifications;
        data.Assets().FindAll(notifications);
        for (auto& v : CheckNotificationData(notifications)) report.Violation("notifications", v);
    });
}

}  // namespace Game::Notifications
