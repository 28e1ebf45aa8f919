#pragma once
// How the local rewarded-ad mediation stand-in answers. The defaults behave like a healthy
// service; ad-mediation.json in the data folder (or a test) can make it slow, failing or
// silent, e.g. {"answerStart": false} or {"failLoads": 3, "loadFailMessage": "No fill"}.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Platform {

struct AdMediationSettings {
    static constexpr std::string_view FileName = "ad-mediation.json";

    // false: the start-finished callback never comes (the start-up must survive that).
    bool answerStart = true;
    // The success flag the start-finished callback reports.
    bool startSucceeds = true;
    // Real seconds from a load request to its answer.
    double loadSeconds = 1.0;
    // The first this many loads of every ad unit fail with loadFailMessage.
    int failLoads = 0;
    std::string loadFailMessage = "No fill";
    // Real seconds a shown ad runs before it grants its reward.
    double showSeconds = 5.0;
    // Every show fails with displayFailMessage instead of showing.
    bool failDisplay = false;
    std::string displayFailMessage = "Ad display failed";
    // The revenue (US dollars) and serving network reported for every paid impression.
    double revenue = 0.0125;
    std::string networkName = "LocalMediation";
    std::string adFormat = "REWARDED";
    // The ad units the app is set up with; a load of any other unit fails. Empty accepts all.
    std::vector<std::string> adUnits;

    template <class V>
    void Save(V& v) {
        v("answerStart", answerStart)("startSucceeds", startSucceeds)("loadSeconds", loadSeconds);
        v("failLoads", failLoads)("loadFailMessage", loadFailMessage)("showSeconds", showSeconds);
        v("failDisplay", failDisplay)("displayFailMessage", displayFailMessage)("revenue", revenue);
        v("networkName", networkName)("adFormat", adFormat)("adUnits", adUnits);
    }

    // The settings in the data folder's file; the defaults when it is missing, and the
    // defaults with a warning naming the file and the place when it cannot be read.
    static AdMediationSettings Load(const std::filesystem::path& dataFolder);
};

}  // namespace Engine::Platform
