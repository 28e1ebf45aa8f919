// notifications.json, the local-notification stand-in's schedule, is outside input (the
// player can edit it, a crash can cut it short). Whatever its bytes, the stand-in starts
// (with an empty schedule when it cannot read it) and never crashes; what it read it writes
// back in a form the next start reads to the same schedule.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Platform/LocalNotifications.h"
#include "Engine/Storage/FileStore.h"
#include "Engine/Storage/JsonRecord.h"
#include "FuzzFolder.h"

namespace fs = std::filesystem;
using Engine::Platform::LocalNotifications;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = EmptyFuzzFolder("fuzz-notification-schedule");
    std::ofstream(folder / LocalNotifications::FileName, std::ios::binary)
        << std::string(reinterpret_cast<const char*>(data), size);

    Engine::Storage::FileStore store(Engine::Storage::FileStore::Options{true, false});
    // Early enough that nothing read has fallen due.
    const Engine::Core::DateTime start(0, Engine::Core::DateTimeKind::Local);
    LocalNotifications first(folder, store, {}, LocalNotifications::Service::Record, start);
    first.RequestPermission();  // writes the schedule back
    LocalNotifications second(folder, store, {}, LocalNotifications::Service::Record, start);
    const auto a = Engine::Storage::ToSaveJson(
        LocalNotifications::State{first.Channels(), first.Scheduled(), first.History(), true});
    const auto b = Engine::Storage::ToSaveJson(
        LocalNotifications::State{second.Channels(), second.Scheduled(), second.History(), true});
    if (a != b || !second.PermissionGranted()) std::abort();
    for (const auto& n : first.Scheduled()) (void)first.Status(n.id);
    first.Update(Engine::Core::DateTime::MaxValue().SpecifyKind(Engine::Core::DateTimeKind::Local));
    if (!first.Scheduled().empty()) std::abort();  // everything falls due at the end of time
    return 0;
}
