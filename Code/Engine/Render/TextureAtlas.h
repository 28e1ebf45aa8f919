#pragma once
// The world's pictures packed into a few big textures, so the world pass draws sprites and
// tiles from a handful of pages instead of one texture each.
//
// AtlasPacker places rectangles on square pages by shelves: each picture goes on the
// shortest shelf it fits (its height up to a third taller than the picture), else on a new
// shelf of the first page with room, else on any shelf with room, else on a new page. Every
// picture keeps a transparent border on each side, so a filtered sample at its edge never
// reaches a neighbour.
//
// TextureAtlas rasterises each picture once, on its first request (the world pass asks while
// it culls, before anything of the frame is drawn), writes it into its page and uploads only
// that rectangle. SVGs are rendered at twice their authored size (128 pixels a world unit for
// the art's 64-pixel cells), bitmaps at their own; the authored size is kept, so a picture's
// world size does not change with its pixels.
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/IRenderBackend.h"

namespace Engine::Render {

class Sprite;

// Where a picture lies: its page and its pixels on it (the border not included).
struct AtlasRect {
    int page = -1;
    int x = 0, y = 0, width = 0, height = 0;
};

class AtlasPacker {
public:
    static constexpr int DefaultPageSize = 2048;
    static constexpr int DefaultBorder = 2;

    explicit AtlasPacker(int pageSize = DefaultPageSize, int border = DefaultBorder)
        : pageSize(pageSize), border(border) {}

    // Places a picture of this many pixels. False, with an error naming it, when it cannot fit
    // on an empty page with its borders.
    bool Place(std::string_view name, int width, int height, AtlasRect& out, std::string& error);
    int PageCount() const { return static_cast<int>(pages.size()); }
    int PageSize() const { return pageSize; }
    int Border() const { return border; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int top = 0;  // the first row below every shelf
    };
    int pageSize, border;
    std::vector<Page> pages;
};

// A picture as the world pass draws it.
struct AtlasPicture {
    TextureId texture = NoTexture;  // its page's texture (NoTexture: the picture draws as nothing)
    AtlasRect rect;
    Core::Vec2 uv0, uv1;  // the rectangle's top-left and bottom-right, 0..1 across the page
    int width = 0, height = 0;  // authored pixels: what its world size is worked out from
};

class TextureAtlas {
public:
    static constexpr float SvgScale = 2;

    explicit TextureAtlas(IRenderBackend& backend, int pageSize = AtlasPacker::DefaultPageSize)
        : backend(backend), packer(pageSize) {}
    ~TextureAtlas() { Clear(); }
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // The picture of a sprite (its path below dataRoot), rasterised and placed on its first
    // request; a picture that cannot be read or placed is logged once, naming it, and draws as
    // nothing. A repeated request only looks it up.
    const AtlasPicture& Get(const Sprite& sprite, const std::filesystem::path& dataRoot);
    // Places pixels already read (authored at width x height) under a key; for tests and for
    // pictures made in memory.
    const AtlasPicture& Add(const void* key, std::string_view name, const Image& pixels, int width, int height);
    // Drops every page.
    void Clear();

    int PageCount() const { return static_cast<int>(pages.size()); }
    TextureId PageTexture(int page) const { return pages[static_cast<size_t>(page)]; }
    int PageSize() const { return packer.PageSize(); }
    // How many pictures were rasterised (each once; one that cannot be read is not).
    uint64_t Rasterizations() const { return rasterizations; }

private:
    IRenderBackend& backend;
    AtlasPacker packer;
    std::vector<TextureId> pages;
    std::unordered_map<const void*, AtlasPicture> pictures;
    uint64_t rasterizations = 0;
};

}  // namespace Engine::Render
