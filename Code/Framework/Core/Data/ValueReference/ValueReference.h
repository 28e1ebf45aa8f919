#pragma once
// A value given in place or read from a shared value asset. The class shares its namespace's
// name, as the concrete references (ColorReference, ...) live beside it.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Assets/Fields.h"

namespace Framework::Core::Data::ValueReference {

template <class TValue, class TAsset>
class ValueReference {
public:
    ValueReference() = default;
    explicit ValueReference(TValue v) : value(std::move(v)) {}

    template <class V>
    void Fields(V& v) {
        v("useValue", useValue)("value", value)("assetReference", assetReference);
    }

    // The editor's two choices for useValue.
    static const std::vector<std::pair<std::string, bool>>& Choices() {
        static const std::vector<std::pair<std::string, bool>> c{{"Value", true}, {"Reference", false}};
        return c;
    }

    const TValue& Value() const { return useValue || !assetReference ? value : assetReference->Value(); }
    operator const TValue&() const { return Value(); }  // NOLINT: reads like the value it stands for
    bool AssetReferenceValidation() const { return assetReference != nullptr && !useValue; }
    void UpdateAsset() { editAsset = assetReference; }

    bool useValue = true;
    TValue value{};
    TAsset* assetReference = nullptr;

private:
    TAsset* editAsset = nullptr;
    bool assetEdit = false;
};

}  // namespace Framework::Core::Data::ValueReference
