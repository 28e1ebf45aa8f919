/*
 * Stores what identifies and presents one resource: its identifier, texts, icons, colours and a
 * cross-region flag. Fields binds each member to its key, and the getters expose them read-only
 * through IResource. Nothing is computed or cached, so a getter shows whatever the field holds at
 * that moment.
 */
#pragma once
// A currency or item kind of the bank. The identifier id never changes once shipped: its hash
// keys the bank's balances and the save records.
#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Core/Identifier.h"
#include "Game/Abstraction/IResource.h"

namespace Game::Core::Data {

class ResourceData final : public Engine::Assets::DataAsset, public Abstraction::IResource {
public:
    template <class V>
    void Fields(V& v) {
        // The identifier is the one field marked Required; the others have a default to fall back
        // on, such as empty text or white letters with a black outline.
        v.Required("identifier", identifier);
        v("crossRegion", crossRegion);
        v("resourceName", resourceName);
        v("simpleName", simpleName);
        v("description", description);
        v("icon", icon);
        v("iconDisabled", iconDisabled);
        v("textColor", textColor);
        v("textOutlineColor", textOutlineColor);
    }

    // This reference, like those to the texts below, points into the asset and must not outlive
    // it.
    const Framework::Abstraction::IIdentifier& Identifier() const override { return identifier; }
    const std::string& Name() const override { return resourceName; }
    const std::string& SimpleName() const override { return simpleName; }
    const std::string& Description() const override { return description; }
    // Can be null, since the field starts null and is not marked Required.
    Engine::Render::Sprite* Icon() const override { return icon; }
    Engine::Render::Sprite* IconDisabled() const override { return iconDisabled; }
    Engine::Core::Color TextColor() const override { return textColor; }
    Engine::Core::Color TextOutlineColor() const override { return textOutlineColor; }
    bool IsCrossRegion() const override { return crossRegion; }

private:
    Framework::Core::Identifier identifier;
    bool crossRegion = false;
    std::string resourceName;
    std::string simpleName;
    std::string description;
    // Plain pointers: this class never deletes the sprites.
    Engine::Render::Sprite* icon = nullptr;
    Engine::Render::Sprite* iconDisabled = nullptr;
    Engine::Core::Color textColor = Engine::Core::Color::White();
    Engine::Core::Color textOutlineColor = Engine::Core::Color::Black();
};

}  // namespace Game::Core::Data
