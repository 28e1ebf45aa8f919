// The world's atlas: packing pictures on pages with their borders, a new page when one is full,
// refusing what no page holds. How the world pass draws from it: WorldSpritePassTests.cpp.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Render/NullRenderBackend.h"
#include "Engine/Render/TextureAtlas.h"

using namespace Engine::Render;

namespace {

bool Overlap(const AtlasRect& a, const AtlasRect& b, int border) {
    // With the borders: each picture's transparent frame must stay its own.
    return a.page == b.page && a.x - border < b.x + b.width + border && b.x - border < a.x + a.width + border &&
           a.y - border < b.y + b.height + border && b.y - border < a.y + a.height + border;
}

Image Filled(int w, int h, uint8_t value) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w * h * 4), value);
    return img;
}

}  // namespace

TEST(AtlasPacker, PicturesKeepTheirBordersNeverOverlapAndFillPagesInTurn) {
    AtlasPacker packer(256, 2);
    // Mixed sizes, as the art has them: cells, walls, actors, bubbles, odd slivers.
    const std::pair<int, int> sizes[] = {{128, 64}, {128, 112}, {96, 160}, {80, 72}, {96, 96},
                                         {1, 1},    {252, 10},  {40, 252}, {128, 64}, {17, 33}};
    std::vector<AtlasRect> placed;
    std::string error;
    for (int round = 0; round < 6; ++round)
        for (auto [w, h] : sizes) {
            AtlasRect r;
            ASSERT_TRUE(packer.Place("p", w, h, r, error)) << error;
            EXPECT_EQ(r.width, w);
            EXPECT_EQ(r.height, h);
            // The border inside the page on every side.
            EXPECT_GE(r.x, 2);
            EXPECT_GE(r.y, 2);
            EXPECT_LE(r.x + w + 2, 256);
            EXPECT_LE(r.y + h + 2, 256);
            placed.push_back(r);
        }
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(Overlap(placed[i], placed[j], 2)) << i << " and " << j;
    // Full pages were left for new ones, and the shelves waste less than half of them.
    long area = 0;
    for (const AtlasRect& r : placed) area += static_cast<long>(r.width + 4) * (r.height + 4);
    const int fewest = static_cast<int>((area + 256 * 256 - 1) / (256 * 256));
    EXPECT_GE(packer.PageCount(), fewest);
    EXPECT_LT(packer.PageCount(), 2 * fewest);
    for (int p = 0; p < packer.PageCount(); ++p)
        EXPECT_TRUE(std::any_of(placed.begin(), placed.end(), [p](const AtlasRect& r) { return r.page == p; }));
}

TEST(AtlasPacker, AFullPageOpensTheNextAndTooBigAPictureIsRefusedByName) {
    AtlasPacker packer(64, 2);
    AtlasRect r;
    std::string error;
    // Exactly a page with its borders fits; the next picture needs a new page.
    ASSERT_TRUE(packer.Place("whole", 60, 60, r, error)) << error;
    EXPECT_EQ(r.page, 0);
    EXPECT_EQ(r.x, 2);
    EXPECT_EQ(r.y, 2);
    ASSERT_TRUE(packer.Place("dot", 1, 1, r, error)) << error;
    EXPECT_EQ(r.page, 1);
    struct Case {
        int w, h;
    };
    for (const Case c : {Case{61, 10}, Case{10, 61}, Case{0, 5}}) {
        error.clear();
        EXPECT_FALSE(packer.Place("World/Props/huge/idle_00.svg", c.w, c.h, r, error));
        EXPECT_NE(error.find("World/Props/huge/idle_00.svg"), std::string::npos) << error;
        EXPECT_NE(error.find("64 x 64"), std::string::npos) << error;
    }
    EXPECT_EQ(packer.PageCount(), 2);
}

TEST(TextureAtlas, PicturesAreWrittenIntoTheirPageWithTransparentBorders) {
    NullRenderBackend backend;
    TextureAtlas atlas(backend, 64);
    int keys[3];
    const AtlasPicture a = atlas.Add(&keys[0], "a", Filled(20, 10, 255), 10, 5);
    const AtlasPicture b = atlas.Add(&keys[1], "b", Filled(30, 20, 128), 15, 10);
    ASSERT_EQ(atlas.PageCount(), 1);
    ASSERT_EQ(a.texture, atlas.PageTexture(0));
    EXPECT_EQ(b.texture, a.texture);  // one texture for both
    EXPECT_EQ(a.width, 10);           // authored size, not the pixels'
    EXPECT_EQ(a.height, 5);
    EXPECT_FLOAT_EQ(a.uv0.x, static_cast<float>(a.rect.x) / 64);
    EXPECT_FLOAT_EQ(a.uv1.y, static_cast<float>(a.rect.y + 10) / 64);
    const Image* page = backend.TextureImage(a.texture);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->width, 64);
    const auto alpha = [page](int x, int y) { return page->rgba[static_cast<size_t>((y * 64 + x) * 4 + 3)]; };
    for (const AtlasPicture* p : {&a, &b}) {
        const AtlasRect& r = p->rect;
        EXPECT_NE(alpha(r.x, r.y), 0);
        EXPECT_NE(alpha(r.x + r.width - 1, r.y + r.height - 1), 0);
        for (int d = 1; d <= 2; ++d) {  // the two rows and columns around it stay clear
            EXPECT_EQ(alpha(r.x - d, r.y), 0);
            EXPECT_EQ(alpha(r.x + r.width - 1 + d, r.y), 0);
            EXPECT_EQ(alpha(r.x, r.y - d), 0);
            EXPECT_EQ(alpha(r.x, r.y + r.height - 1 + d), 0);
        }
    }
    // A picture that does not fit goes to a new page; one too big for any draws as nothing.
    const AtlasPicture c = atlas.Add(&keys[2], "c", Filled(60, 40, 255), 30, 20);
    EXPECT_EQ(c.rect.page, 1);
    EXPECT_EQ(c.texture, atlas.PageTexture(1));
    int big;
    EXPECT_EQ(atlas.Add(&big, "big", Filled(70, 4, 255), 35, 2).texture, NoTexture);
    EXPECT_EQ(atlas.PageCount(), 2);
    atlas.Clear();
    EXPECT_EQ(backend.TextureCount(), 0u);
}
