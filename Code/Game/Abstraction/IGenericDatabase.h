#pragma once
// Lookup of data by identifier, and the whole list. T is the entry as it is passed around: a
// pointer for data assets and interfaces (IResource*).
#include <string_view>
#include <vector>

#include "Framework/Abstraction/IIdentifier.h"

namespace Game::Abstraction {

template <class T>
class IGenericDatabase {
public:
    static constexpr std::string_view TypeName = "IGenericDatabase";
    virtual ~IGenericDatabase() = default;
    // The entry whose identifier has the same hash; false (and result empty) when none has.
    virtual bool TryGet(const Framework::Abstraction::IIdentifier& identifier, T& result) const = 0;
    virtual const std::vector<T>& AllData() const = 0;
};

}  // namespace Game::Abstraction
