/*
 * Packs pictures into shared page textures and remembers where each went. Get looks a sprite up,
 * or loads it and passes the pixels to Add, which asks the packer for a rectangle, creates page
 * textures until that page exists, and uploads the pixels there. Page numbers from the packer
 * index the texture list directly, so the two must grow and be cleared together.
 */
#include "Engine/Render/TextureAtlas.h"

#include <fmt/format.h>

#include "Engine/Core/Log.h"
#include "Engine/Render/ImageLoader.h"
#include "Engine/Render/Sprite.h"

namespace Engine::Render {

bool AtlasPacker::Place(std::string_view name, int width, int height, AtlasRect& out, std::string& error) {
    // A 64 x 64 picture with a border of 2 takes up 68 x 68.
    const int w = width + 2 * border, h = height + 2 * border;
    if (width <= 0 || height <= 0 || w > pageSize || h > pageSize) {
        error = fmt::format("{}: {} x {} pixels do not fit an atlas page of {} x {} with a {}-pixel border", name, width,
                            height, pageSize, pageSize, border);
        return false;
    }
    const auto put = [&](int page, Shelf& shelf) {
        // The rectangle given out leaves the border out, while the shelf advances by the full
        // width with both borders.
        out = {page, shelf.used + border, shelf.y + border, width, height};
        shelf.used += w;
    };
    // The lowest shelf it fits that wastes at most a third of the picture's height.
    Shelf* best = nullptr;
    int bestPage = 0;
    // For h = 68 the shelves accepted are 68 to 90 high (68 + 68 / 3). Among equal heights the
    // first found wins.
    for (size_t p = 0; p < pages.size(); ++p)
        for (Shelf& s : pages[p].shelves)
            if (s.height >= h && s.height <= h + h / 3 && s.used + w <= pageSize && (!best || s.height < best->height)) {
                best = &s;
                bestPage = static_cast<int>(p);
            }
    if (best) {
        put(bestPage, *best);
        return true;
    }
    for (size_t p = 0; p < pages.size(); ++p)
        if (pages[p].top + h <= pageSize) {
            Page& page = pages[p];
            page.shelves.push_back({page.top, h, 0});
            page.top += h;
            put(static_cast<int>(p), page.shelves.back());
            return true;
        }
    // No room for a new shelf: any taller shelf with room left before a new page.
    for (size_t p = 0; p < pages.size(); ++p)
        for (Shelf& s : pages[p].shelves)
            if (s.height >= h && s.used + w <= pageSize) {
                put(static_cast<int>(p), s);
                return true;
            }
    // Cannot fail: the check at the top made sure the bordered picture fits an empty page.
    Page& page = pages.emplace_back();
    page.shelves.push_back({0, h, 0});
    page.top = h;
    put(static_cast<int>(pages.size() - 1), page.shelves.back());
    return true;
}

const AtlasPicture& TextureAtlas::Get(const Sprite& sprite, const std::filesystem::path& dataRoot) {
    if (auto it = pictures.find(&sprite); it != pictures.end()) return it->second;
    Image image;
    ImageLoader::Size authored;
    std::string error;
    if (!ImageLoader::LoadScaled(dataRoot / sprite.Path(), SvgScale, image, authored, error)) {
        Core::Log::Warning("Picture not drawn: {}", error);
        // Stores an empty picture, so the next request finds it and neither reads the file nor
        // logs again.
        return pictures[&sprite];
    }
    return Add(&sprite, sprite.Path(), image, authored.width, authored.height);
}

const AtlasPicture& TextureAtlas::Add(const void* key, std::string_view name, const Image& pixels, int width,
                                      int height) {
    // References into an unordered_map survive a rehash, so the one returned stays good until
    // Clear.
    AtlasPicture& picture = pictures[key];
    ++rasterizations;
    AtlasRect rect;
    std::string error;
    if (!packer.Place(name, pixels.width, pixels.height, rect, error)) {
        Core::Log::Warning("Picture not drawn: {}", error);
        return picture;
    }
    const int size = packer.PageSize();
    while (static_cast<int>(pages.size()) <= rect.page) {
        // A new page starts transparent, which makes every picture's border.
        Image blank;
        blank.width = blank.height = size;
        blank.rgba.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
        pages.push_back(backend.CreateTexture(blank));
    }
    const TextureId page = pages[static_cast<size_t>(rect.page)];
    // The page keeps its slot even when its texture could not be made, so later pages still match
    // the packer's numbers.
    if (page == NoTexture) return picture;
    backend.UpdateTextureRegion(page, rect.x, rect.y, pixels);
    const float s = static_cast<float>(size);
    picture.texture = page;
    picture.rect = rect;
    // On a 2048-pixel page, x = 2 and width = 128 give u from 2 / 2048 to 130 / 2048.
    picture.uv0 = {static_cast<float>(rect.x) / s, static_cast<float>(rect.y) / s};
    picture.uv1 = {static_cast<float>(rect.x + rect.width) / s, static_cast<float>(rect.y + rect.height) / s};
    picture.width = width;
    picture.height = height;
    return picture;
}

void TextureAtlas::Clear() {
    for (TextureId page : pages)
        if (page != NoTexture) backend.DestroyTexture(page);
    pages.clear();
    pictures.clear();
    // A fresh packer of the same measures: the old one would go on placing pictures on pages that
    // are gone.
    packer = AtlasPacker(packer.PageSize(), packer.Border());
}

}  // namespace Engine::Render
