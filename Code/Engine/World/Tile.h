#pragma once
// A tile: what a cell of a tile map shows. Tiles are shared by every cell that holds them; a
// tile map stores per cell which tile, in which colour and with which transform.
//
// A tile's picture is drawn as a sprite is: its size in world units is its pixel size over
// pixelsPerUnit, and its pivot (0..1 from the picture's bottom-left) sits on the bottom corner
// of the cell's diamond. The default, the bottom centre, is the map editor's way: a picture
// taller than the diamond (a wall) rises above its cell.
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
    Tile(std::string name, Render::Sprite* sprite, float pixelsPerUnit = 100)
        : name(std::move(name)), sprite(sprite), pixelsPerUnit(pixelsPerUnit > 0 ? pixelsPerUnit : 1) {}
    ~Tile() override = default;

    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("pivot", pivot);
        v("pixelsPerUnit", pixelsPerUnit);
    }

    // The asset's name, or the name given in code.
    const std::string& Name() const { return name.empty() ? AssetName() : name; }
    Render::Sprite* Sprite() const { return sprite; }
    Core::Color Color() const { return color; }
    Core::Vec2 Pivot() const { return pivot; }
    // Never 0 or less: a broken value would draw an endless picture.
    float PixelsPerUnit() const { return pixelsPerUnit > 0 ? pixelsPerUnit : 1; }

    // The picture the tile shows at a cell of a map (rule tiles look at the neighbours).
    virtual Render::Sprite* GetSprite(const Tilemap& tilemap, Core::Vec3Int position) const;

private:
    std::string name;
    Render::Sprite* sprite = nullptr;
    Core::Color color = Core::Color::White();
    Core::Vec2 pivot{0.5f, 0};
    float pixelsPerUnit = 100;
};

}  // namespace Engine::World
