#pragma once
#include <string_view>

#include "Engine/Core/Routine.h"

namespace Framework::Abstraction {

// A periodic analytics sender registered with IAnalytics.
class IAnalyticsRoutine {
public:
    static constexpr std::string_view TypeName = "IAnalyticsRoutine";
    virtual ~IAnalyticsRoutine() = default;
    virtual Engine::Core::Routine SendEvents() = 0;
};

}  // namespace Framework::Abstraction
