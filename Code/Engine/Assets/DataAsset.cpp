/*
 * Reports an asset's most derived type, because typeid on *this looks at the dynamic type.
 */
#include "Engine/Assets/DataAsset.h"

#include <typeindex>

#include "Engine/Core/TypeNames.h"

namespace Engine::Assets {
std::string_view DataAsset::AssetTypeName() const { return Engine::Core::TypeNames::Of(std::type_index(typeid(*this))); }
}  // namespace Engine::Assets
