#include "Engine/Platform/AdMediationSettings.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine::Platform {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& label, const std::string& member, const std::string& message) {
    throw std::runtime_error(label + (member.empty() ? "" : ": " + member) + ": " + message);
}

void Read(const Json& j, bool& out, const std::string& label, const std::string& key) {
    if (!j.is_boolean()) Fail(label, key, "expected true or false");
    out = j.get<bool>();
}
void Read(const Json& j, double& out, const std::string& label, const std::string& key) {
    if (!j.is_number()) Fail(label, key, "expected a number");
    out = j.get<double>();
    if (out < 0) Fail(label, key, "expected a number of 0 or more");
}
void Read(const Json& j, int& out, const std::string& label, const std::string& key) {
    if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() > 1'000'000)
        Fail(label, key, "expected a whole number from 0 to 1000000");
    out = j.get<int>();
}
void Read(const Json& j, std::string& out, const std::string& label, const std::string& key) {
    if (!j.is_string()) Fail(label, key, "expected a text");
    out = j.get<std::string>();
}
void Read(const Json& j, std::vector<std::string>& out, const std::string& label, const std::string& key) {
    if (!j.is_array()) Fail(label, key, "expected an array of texts");
    out.clear();
    for (const auto& e : j) {
        if (!e.is_string()) Fail(label, key, "expected an array of texts");
        out.push_back(e.get<std::string>());
    }
}

}  // namespace

AdMediationSettings AdMediationSettings::FromJson(std::string_view text, const std::string& label) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) Fail(label, "", "not valid JSON");
    if (!j.is_object()) Fail(label, "", "expected an object");
    AdMediationSettings s;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        if (k == "answerStart")
            Read(*it, s.answerStart, label, k);
        else if (k == "startSucceeds")
            Read(*it, s.startSucceeds, label, k);
        else if (k == "loadSeconds")
            Read(*it, s.loadSeconds, label, k);
        else if (k == "failLoads")
            Read(*it, s.failLoads, label, k);
        else if (k == "loadFailMessage")
            Read(*it, s.loadFailMessage, label, k);
        else if (k == "showSeconds")
            Read(*it, s.showSeconds, label, k);
        else if (k == "failDisplay")
            Read(*it, s.failDisplay, label, k);
        else if (k == "displayFailMessage")
            Read(*it, s.displayFailMessage, label, k);
        else if (k == "revenue")
            Read(*it, s.revenue, label, k);
        else if (k == "networkName")
            Read(*it, s.networkName, label, k);
        else if (k == "adFormat")
            Read(*it, s.adFormat, label, k);
        else if (k == "adUnits")
            Read(*it, s.adUnits, label, k);
        else
            Fail(label, k, "unknown member");
    }
    return s;
}

}  // namespace Engine::Platform
