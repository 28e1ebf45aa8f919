#include "Engine/Platform/AdMediationSettings.h"

#include "Engine/Platform/StandInSettings.h"

namespace Engine::Platform {

AdMediationSettings AdMediationSettings::Load(const std::filesystem::path& dataFolder) {
    auto s = LoadStandInSettings<AdMediationSettings>(dataFolder / FileName);
    // Times and counts below zero mean nothing; they count as none.
    if (s.loadSeconds < 0) s.loadSeconds = 0;
    if (s.showSeconds < 0) s.showSeconds = 0;
    if (s.failLoads < 0) s.failLoads = 0;
    return s;
}

}  // namespace Engine::Platform
