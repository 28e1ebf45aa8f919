#pragma once
// A shared value kept in a data asset, read by ValueReference.
#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"

namespace Framework::Core::Data {

template <class T>
class ValueAsset : public Engine::Assets::DataAsset {
public:
    template <class V>
    void Fields(V& v) {
        v("value", value);
    }
    const T& Value() const { return value; }
    void SetValue(T v) { value = std::move(v); }

protected:
    T value{};
};

}  // namespace Framework::Core::Data
