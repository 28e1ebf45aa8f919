#pragma once
// The local stand-in of the install-attribution service: ad-revenue records and token events.
// Calls go to the analytics recorder as "attribution". One per application (Get()).
#include <string>

namespace Engine::Platform {

struct AttributionAdRevenue {
    std::string source;  // the revenue source: who mediated the impression
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

struct AttributionEvent {
    std::string token;
    double revenue = 0;
    std::string currency;
};

class AttributionSdk {
public:
    static AttributionSdk& Get();

    void TrackAdRevenue(const AttributionAdRevenue& record);
    void TrackEvent(const AttributionEvent& event);

    // Every call throws std::runtime_error (tests of the callers' error handling).
    void SetFailing(bool on) { failing = on; }

private:
    bool failing = false;
};

}  // namespace Engine::Platform
