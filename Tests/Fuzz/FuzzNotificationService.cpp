// notification-service.json, how the local-notification stand-in answers, is outside input.
// Whatever its bytes, the settings read (the defaults when they cannot), and the game's back
// end reads the system description's API level and the launch intent's notification info
// without crashing: bad intent data gives no info.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Platform/LocalNotifications.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/Preferences.h"
#include "FuzzFolder.h"
#include "Game/Notifications/NotificationManagerAndroid.h"

namespace fs = std::filesystem;
using Engine::Platform::LocalNotifications;
using Engine::Platform::NotificationServiceSettings;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = EmptyFuzzFolder("fuzz-notification-service");
    std::ofstream(folder / NotificationServiceSettings::FileName, std::ios::binary)
        << std::string(reinterpret_cast<const char*>(data), size);

    auto settings = NotificationServiceSettings::Load(folder);
    const int32_t level = Game::Notifications::NotificationManagerAndroid::ApiLevel(settings.description);
    if (level < 0 || level > 99) std::abort();
    Engine::Storage::FileStore store(Engine::Storage::FileStore::Options{true, false});
    Engine::Core::SimulatedClock clock;
    Engine::Storage::Preferences preferences(folder / "preferences.json", store, clock);
    LocalNotifications device(folder, store, settings, LocalNotifications::Service::Record, clock.LocalNow());
    Game::Notifications::NotificationManagerAndroid backEnd(device, preferences);
    Game::Abstraction::NotificationInfo info;
    if (!backEnd.TryGetLastNotificationData(info) && (!info.name.empty() || !info.message.empty())) std::abort();
    return 0;
}
