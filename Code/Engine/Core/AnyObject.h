#pragma once
// "Any object" parameters (a back end's initialisation data, the store screen's argument) are
// passed as std::any. Callers put in a value or a pointer; receivers std::any_cast to what
// they expect and treat a mismatch as "no argument".
#include <any>

namespace Engine::Core {
using AnyObject = std::any;

template <class T>
const T* AnyAs(const AnyObject& a) {
    return std::any_cast<T>(&a);
}
}  // namespace Engine::Core
