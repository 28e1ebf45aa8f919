/*
 * Creates the shared identifier on first use and hands it out by reference.
 */
#include "Framework/Core/NoIdentifier.h"

#include <string>

namespace Framework::Core {

NoIdentifier& NoIdentifier::Instance() {
    static NoIdentifier instance;
    return instance;
}

const std::string& NoIdentifier::Id() const {
    // Static, since the returned reference must outlive the call.
    static const std::string empty;
    return empty;
}

}  // namespace Framework::Core
