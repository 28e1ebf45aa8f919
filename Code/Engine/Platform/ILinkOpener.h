#pragma once
// Opening an address (an http or https page, or a file: address) in the machine's browser. The
// game checks what it opens before it gets here; an opener only hands it on.
#include <string>

namespace Engine::Platform {

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;
    // True when the address was handed on to something that shows it.
    virtual bool Open(const std::string& address) = 0;
};

}  // namespace Engine::Platform
