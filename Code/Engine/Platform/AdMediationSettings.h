#pragma once
// How the local rewarded-ad mediation stand-in answers. The defaults behave like a healthy
// service; a file in the data folder (or a test) can make it slow, failing or silent.
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Platform {

struct AdMediationSettings {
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

    // Reads the members above from a JSON object; missing members keep their defaults.
    // Malformed text, an unknown member or a wrong type throws std::runtime_error naming the
    // label and the member.
    static AdMediationSettings FromJson(std::string_view text, const std::string& label);
};

}  // namespace Engine::Platform
