/*
 * Turns reminder data into calls on the device's local-notification service, gated by the player's
 * stored opt-in. Initialize has to come first: it registers the channels and loads the opt-in
 * flag, and Notify drops whatever arrives earlier. A new reminder goes from Notify through Send,
 * which asks for the system permission if needed, clears what is shown and schedules.
 * UpdateNotification attaches a name and message as JSON, and TryGetLastNotificationData reads
 * them back when the game was opened from such a notification.
 */
#include "Game/Notifications/NotificationManagerAndroid.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Storage/TextEncoding.h"
#include "Game/Abstraction/INotificationData.h"

namespace Game::Notifications {

using Abstraction::NotificationChannel;
using Engine::Core::Log;

NotificationManagerAndroid::NotificationManagerAndroid(Engine::Platform::LocalNotifications& device,
                                                       Engine::Storage::Preferences& preferences)
    : device(device), preferences(preferences) {}

std::string_view NotificationManagerAndroid::ChannelId(NotificationChannel channel) {
    // A negative channel value becomes a huge size_t, so the single upper-bound check rejects it
    // too; an unknown channel yields an empty id.
    const auto index = static_cast<size_t>(channel);
    return index < std::size(ChannelTexts) ? ChannelTexts[index].id : std::string_view();
}

// For "API-33 (X)" the piece is "33 (X)", the digits are "33" and the level is 33. A one-digit
// level parses only behind a space or plus: " 9" gives 9, while "9 " leaves a character unread and
// gives 0. The piece cannot contain a hyphen, so the result is never negative.
int32_t NotificationManagerAndroid::ApiLevel(std::string_view description) {
    const auto hyphen = description.find('-');
    if (hyphen == std::string_view::npos) return 0;
    const std::string_view rest = description.substr(hyphen + 1);
    const std::string_view piece = rest.substr(0, rest.find('-'));
    if (piece.size() < 2) return 0;
    std::string_view digits = piece.substr(0, 2);
    if (digits.front() == '+' || digits.front() == ' ') digits.remove_prefix(1);
    int32_t level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return level;
}

void NotificationManagerAndroid::Initialize(std::span<const NotificationChannel> channels) {
    if (initialized) return;
    initialized = true;
    for (const NotificationChannel channel : channels) {
        const auto index = static_cast<size_t>(channel);
        if (index >= std::size(ChannelTexts)) {
            Log::Warning("Local notifications: channel {} is not one the game knows; not registered",
                         static_cast<int32_t>(channel));
            continue;
        }
        Engine::Platform::LocalNotificationChannel c;
        c.id = ChannelTexts[index].id;
        c.name = ChannelTexts[index].name;
        c.description = ChannelTexts[index].description;
        device.RegisterChannel(c);
    }
    // Only a stored 1 counts as consent; a missing key reads as 0 and keeps Send silent.
    notificationsEnabled = preferences.GetInt(std::string(NotificationOptIn), 0) == 1;
    needToRequestPermission = ApiLevel(device.Description()) > 32;
}

void NotificationManagerAndroid::Notify(Abstraction::INotificationData* data, Engine::Core::DateTime fireTime) {
    if (!initialized || !data) return;
    Send(data->GetNotification(fireTime));
}

void NotificationManagerAndroid::Send(const Abstraction::NotificationModel& model) {
    if (!initialized || !notificationsEnabled) return;
    RequestNotificationPermission();
    device.RemoveShown();
    // The intent stays empty here, so opening one of these notifications makes
    // TryGetLastNotificationData return false.
    device.Schedule(
        {model.notificationId, std::string(ChannelId(model.channel)), model.title, model.body, model.fireTime, {}});
}

void NotificationManagerAndroid::CancelNotification(int32_t id) {
    device.Cancel(id);
}

void NotificationManagerAndroid::UpdateNotification(Abstraction::INotificationData* data,
                                                    Engine::Core::DateTime fireTime) {
    if (!data) return;
    const Abstraction::NotificationModel model = data->GetNotification(fireTime);
    std::string intent;
    try {
        intent = nlohmann::json{{"name", data->AdId()}, {"message", data->DialogText().ToString()}}.dump();
    } catch (const nlohmann::json::exception&) {
        // Texts that are not UTF-8 cannot be written as JSON.
        Log::Error("Failed to serialize notification info");
        intent.clear();
    }
    // The notification to replace is named by the data's id, while the new one carries the model's
    // id. After a failed serialization the replacement still goes out, with an empty intent.
    device.Replace(data->NotificationId(), {model.notificationId, std::string(ChannelId(model.channel)), model.title,
                                            model.body, model.fireTime, std::move(intent)});
}

void NotificationManagerAndroid::SetUserOptIn(bool optIn) {
    // The flag and the preference are both set before the callback runs, so a reminder sent from
    // inside the callback already sees the player's choice.
    notificationsEnabled = optIn;
    preferences.SetInt(std::string(NotificationOptIn), optIn ? 1 : 0);
    // Taken out before it runs: it runs once, even when it asks for opt-in again.
    auto callback = std::exchange(optInCallback, nullptr);
    if (callback) callback();
}

void NotificationManagerAndroid::RequestNotificationPermission() {
    if (needToRequestPermission && !device.PermissionGranted()) device.RequestPermission();
}

void NotificationManagerAndroid::RequestOptIn(Abstraction::INotificationData* data, std::function<void()> callback) {
    if (notificationsEnabled) return;
    // Stored before the dialog is raised, because a listener may call SetUserOptIn from within
    // Raise. A newer request replaces a callback that is still waiting.
    optInCallback = std::move(callback);
    dialog.Raise(data);
}

bool NotificationManagerAndroid::TryGetLastNotificationData(Abstraction::NotificationInfo& info) {
    info = {};
    const auto& intent = device.LaunchIntent();
    // Not opened from a notification, or from one sent without intent data.
    if (!intent || intent->empty()) return false;
    // With exceptions switched off, malformed text yields a discarded value, which the is_object
    // test below turns away.
    const auto parsed = nlohmann::json::parse(*intent, nullptr, false);
    const auto text = [&](const char* key, std::string& out) {
        const auto it = parsed.find(key);
        // A missing or null key is accepted and leaves the field empty; any other type than a
        // string fails the whole read.
        if (it == parsed.end() || it->is_null()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    if (!parsed.is_object() || !text("name", info.name) || !text("message", info.message)) {
        Log::Error("Failed to deserialize notification info: {}", Engine::Storage::ForLog(*intent));
        // The name may already be filled when the message fails, as with {"name":"a","message":5},
        // so both are reset.
        info = {};
        return false;
    }
    return true;
}

NotificationStatus NotificationManagerAndroid::GetNotificationStatus(int32_t id) const {
    // The cast checks nothing: the device's numbers have to match the values of
    // NotificationStatus.
    return static_cast<NotificationStatus>(device.Status(id));
}

}  // namespace Game::Notifications
