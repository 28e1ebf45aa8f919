#pragma once
// A tile: what a cell of a tile map shows. Tiles are shared by every cell that holds them; a
// tile map stores per cell which tile, in which colour and with which transform.
#include <string>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Sprite.h"

namespace Engine::World {

class Tilemap;

class Tile : public Assets::DataAsset {
public:
    Tile() = default;
    // A tile made in code (a map file's own tiles, tests).
    Tile(std::string name, Render::Sprite* sprite) : name(std::move(name)), sprite(sprite) {}
    ~Tile() override = default;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color);
    }

    // The asset's name, or the name given in code.
    const std::string& Name() const { return name.empty() ? AssetName() : name; }
    Render::Sprite* Sprite() const { return sprite; }
    Core::Color Color() const { return color; }

    // The picture the tile shows at a cell of a map (rule tiles look at the neighbours).
    virtual Render::Sprite* GetSprite(const Tilemap& tilemap, Core::Vec3Int position) const;

private:
    std::string name;
    Render::Sprite* sprite = nullptr;
    Core::Color color = Core::Color::White();
};

}  // namespace Engine::World
