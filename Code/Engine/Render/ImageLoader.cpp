/*
 * Decodes picture files into tightly packed R,G,B,A bytes and writes such bytes back out as PNG.
 * Loading first checks that the path is a regular file, then chooses by extension between drawing
 * an SVG through cairo and decoding a bitmap through SDL. Both routes end by copying rows out of a
 * library-owned surface whose rows may be padded, so the caller's image never points into library
 * memory. Failures return false with a message in error.
 */
#include "Engine/Render/ImageLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <cstring>

namespace Engine::Render {

namespace {

// The caller keeps ownership of surface; only the converted copy is freed here. The output stays
// untouched when the conversion fails.
bool FromSurface(SDL_Surface* surface, Image& out) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);  // bytes R,G,B,A
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because the surface's pitch can exceed width * 4, while the
    // output has no padding between rows.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(out.rgba.data() + static_cast<size_t>(y) * out.width * 4,
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(out.width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// scale > 0: rendered at its own size times scale, which is given back as authored.
bool LoadSvg(const std::filesystem::path& file, Image& out, std::string& error, int w, int h, float scale = 0,
             ImageLoader::Size* authored = nullptr) {
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(file.c_str(), &gerror);
    if (!handle) {
        error = file.string() + ": " + (gerror ? gerror->message : "cannot be read as SVG");
        if (gerror) g_error_free(gerror);
        return false;
    }
    gdouble iw = 0, ih = 0;
    // An SVG that gives no usable size in pixels is treated as 64 x 64, which also keeps the
    // aspect divisions below from dividing by zero.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &iw, &ih) || iw <= 0 || ih <= 0) {
        iw = 64;
        ih = 64;
    }
    // A positive scale overrides w and h. The size is rounded to whole pixels before scaling: 33.4
    // wide is authored as 33, and at scale 1.5 gives 49.5, rounded to 50.
    if (scale > 0) {
        const int aw = static_cast<int>(iw + 0.5), ah = static_cast<int>(ih + 0.5);
        if (authored) *authored = {aw, ah};
        w = static_cast<int>(static_cast<float>(aw) * scale + 0.5f);
        h = static_cast<int>(static_cast<float>(ah) * scale + 0.5f);
    } else if (w <= 0 && h <= 0) {
        w = static_cast<int>(iw + 0.5);
        h = static_cast<int>(ih + 0.5);
    } else if (w <= 0) {
        // With one side given, the other follows the picture's own aspect: 200 x 100 asked for at
        // height 50 becomes 100 wide.
        w = static_cast<int>(h * iw / ih + 0.5);
    } else if (h <= 0) {
        h = static_cast<int>(w * ih / iw + 0.5);
    }
    // This runs before any surface is allocated. It also catches sizes that rounded down to 0,
    // such as a very flat picture fitted to a small width.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) {
        g_object_unref(handle);
        error = file.string() + ": picture size out of range";
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        error = file.string() + ": " + (gerror ? gerror->message : "cannot be drawn");
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return false;
    }
    // Cairo must finish pending drawing before its pixel memory is read directly.
    cairo_surface_flush(surface);
    const uint8_t* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Reading the pixel as a whole number and shifting the channels out gives the same
            // R,G,B,A output on either byte order.
            uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);  // premultiplied ARGB, native order
            const uint8_t a = px >> 24;
            uint8_t* o = &out.rgba[(static_cast<size_t>(y) * w + x) * 4];
            // Undoes the premultiplication, rounding to nearest: colour 64 at alpha 128 gives
            // (16320 + 64) / 128 = 128. Alpha 0 holds no colour to recover and would divide by
            // zero, so it yields 0.
            const auto un = [a](uint32_t c) { return a ? static_cast<uint8_t>((c * 255 + a / 2) / a) : uint8_t{0}; };
            o[0] = un((px >> 16) & 0xFF);
            o[1] = un((px >> 8) & 0xFF);
            o[2] = un(px & 0xFF);
            o[3] = a;
        }
    cairo_surface_destroy(surface);
    return true;
}

// The error_code overload makes a failed file query return false instead of throwing. Directories
// are refused too.
bool IsPicture(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec)) return true;
    error = file.string() + ": no such picture";
    return false;
}

}  // namespace

bool ImageLoader::Load(const std::filesystem::path& file, Image& out, std::string& error, int svgWidth,
                       int svgHeight) {
    if (!IsPicture(file, error)) return false;
    // The extension is compared exactly, so only a lowercase .svg reaches librsvg. The requested
    // size has no effect on bitmaps.
    if (file.extension() == ".svg") return LoadSvg(file, out, error, svgWidth, svgHeight);
    return LoadBitmap(file, out, error);
}

bool ImageLoader::LoadScaled(const std::filesystem::path& file, float svgScale, Image& out, Size& authored,
                             std::string& error) {
    if (!IsPicture(file, error)) return false;
    // Zero width and height leave the size to svgScale, which must be above 0 for LoadSvg to fill
    // authored.
    if (file.extension() == ".svg") return LoadSvg(file, out, error, 0, 0, svgScale, &authored);
    if (!LoadBitmap(file, out, error)) return false;
    authored = {out.width, out.height};
    return true;
}

bool ImageLoader::LoadBitmap(const std::filesystem::path& file, Image& out, std::string& error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        error = file.string() + ": " + IMG_GetError();
        return false;
    }
    const bool ok = FromSurface(surface, out);
    SDL_FreeSurface(surface);
    if (!ok) error = file.string() + ": cannot convert the picture";
    return ok;
}

bool ImageLoader::SavePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    // The surface borrows the image's pixels instead of copying them, so image must outlive it.
    // The cast only satisfies SDL's signature, since saving just reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width,
                                                              image.height, 32, image.width * 4,
                                                              SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    // The PNG is encoded into a temporary file beside the target and then renamed over it, so a
    // failed encoding leaves an existing picture as it was.
    const std::filesystem::path tmp = file.string() + ".tmp";
    const bool ok = IMG_SavePNG(surface, tmp.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) {
        error = file.string() + ": " + IMG_GetError();
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        error = file.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace Engine::Render
