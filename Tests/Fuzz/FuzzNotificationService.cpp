// notification-service.json, how the local-notification stand-in answers, is outside input.
// Whatever its bytes, the settings read (the defaults when they cannot), and the game's back
// end reads the system description's API level and the launch intent's notification info
// without crashing: bad intent data gives no info.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Core/Clock.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/LocalNotifications.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/Preferences.h"
#include "Game/Notifications/NotificationManagerAndroid.h"

namespace fs = std::filesystem;
using Engine::Platform::LocalNotifications;
using Engine::Platform::NotificationServiceSettings;

namespace {

const fs::path& Folder() {
    static const fs::path folder = [] {
        Engine::Core::Log::SetConsoleEnabled(false);
        const auto f = fs::temp_directory_path() / ("fuzz-notification-service-" + std::to_string(::getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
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
