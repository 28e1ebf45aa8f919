/*
 * Describes a render target before it exists: its size, its colour and depth formats, and how it
 * is drawn afterwards. The descriptor is plain data that RenderTexture edits and passes to a
 * backend, which decides whether it can make the target. Each format's spelling appears in its
 * enum, in FormatName and in the name table at the end, so the three have to change together.
 */
#pragma once
// Pixel formats a render texture can ask for. Which ones a backend can render into is its own
// answer (IRenderBackend::SupportsColorFormat, SupportsDepthStencilFormat).
#include <cstdint>

#include "Engine/Assets/Fields.h"

namespace Engine::Render {

// Values count up from 0 in this order. The formats differ in cost: the 8-bit ones take 4 bytes a
// pixel, the 16-bit float one 8 and the 32-bit float one 16, while B10G11R11 packs 10 + 11 + 11
// bits into 4 bytes and has no alpha.
enum class ColorFormat : int32_t {
    R8G8B8A8_UNorm,
    B8G8R8A8_UNorm,
    R8G8B8A8_SRGB,
    R16G16B16A16_SFloat,
    R32G32B32A32_SFloat,
    B10G11R11_UFloatPack32,
};

enum class DepthStencilFormat : int32_t {
    None,
    D16_UNorm,
    D24_UNorm,
    D24_UNorm_S8_UInt,
    D32_SFloat,
    D32_SFloat_S8_UInt,
};

inline const char* FormatName(ColorFormat f) {
    switch (f) {
        case ColorFormat::R8G8B8A8_UNorm:
            return "R8G8B8A8_UNorm";
        case ColorFormat::B8G8R8A8_UNorm:
            return "B8G8R8A8_UNorm";
        case ColorFormat::R8G8B8A8_SRGB:
            return "R8G8B8A8_SRGB";
        case ColorFormat::R16G16B16A16_SFloat:
            return "R16G16B16A16_SFloat";
        case ColorFormat::R32G32B32A32_SFloat:
            return "R32G32B32A32_SFloat";
        case ColorFormat::B10G11R11_UFloatPack32:
            return "B10G11R11_UFloatPack32";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so a compiler can warn when a new format lacks a case.
    return "?";
}

inline const char* FormatName(DepthStencilFormat f) {
    switch (f) {
        case DepthStencilFormat::None:
            return "None";
        case DepthStencilFormat::D16_UNorm:
            return "D16_UNorm";
        case DepthStencilFormat::D24_UNorm:
            return "D24_UNorm";
        case DepthStencilFormat::D24_UNorm_S8_UInt:
            return "D24_UNorm_S8_UInt";
        case DepthStencilFormat::D32_SFloat:
            return "D32_SFloat";
        case DepthStencilFormat::D32_SFloat_S8_UInt:
            return "D32_SFloat_S8_UInt";
    }
    return "?";
}

// Nothing here checks the size: RenderTexture::SetSize refuses zero or less, but a descriptor
// given to its constructor arrives at the backend as it is.
struct RenderTextureDescriptor {
    int width = 256;
    int height = 256;
    ColorFormat colorFormat = ColorFormat::R8G8B8A8_UNorm;
    DepthStencilFormat depthStencilFormat = DepthStencilFormat::None;
    // Drawn as a copy of its pixels, alpha included, without blending (a layer that already
    // holds everything under it).
    bool opaque = false;
};

}  // namespace Engine::Render

ACADEMY_ENUM_NAMES(Engine::Render::ColorFormat, {Engine::Render::ColorFormat::R8G8B8A8_UNorm, "R8G8B8A8_UNorm"},
                   {Engine::Render::ColorFormat::B8G8R8A8_UNorm, "B8G8R8A8_UNorm"},
                   {Engine::Render::ColorFormat::R8G8B8A8_SRGB, "R8G8B8A8_SRGB"},
                   {Engine::Render::ColorFormat::R16G16B16A16_SFloat, "R16G16B16A16_SFloat"},
                   {Engine::Render::ColorFormat::R32G32B32A32_SFloat, "R32G32B32A32_SFloat"},
                   {Engine::Render::ColorFormat::B10G11R11_UFloatPack32, "B10G11R11_UFloatPack32"});
ACADEMY_ENUM_NAMES(Engine::Render::DepthStencilFormat, {Engine::Render::DepthStencilFormat::None, "None"},
                   {Engine::Render::DepthStencilFormat::D16_UNorm, "D16_UNorm"},
                   {Engine::Render::DepthStencilFormat::D24_UNorm, "D24_UNorm"},
                   {Engine::Render::DepthStencilFormat::D24_UNorm_S8_UInt, "D24_UNorm_S8_UInt"},
                   {Engine::Render::DepthStencilFormat::D32_SFloat, "D32_SFloat"},
                   {Engine::Render::DepthStencilFormat::D32_SFloat_S8_UInt, "D32_SFloat_S8_UInt"});
