#pragma once
// Compares a rendered picture with a committed reference within a small tolerance: a pixel
// differs when any channel is off by more than `channelTolerance`; the pictures match when the
// differing pixels are at most `maxDifferingShare` of all. Small enough to catch a moved box or
// a wrong colour, loose enough for rounding in a library's anti-aliasing.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Platform/FramePresenter.h"
#include "Engine/Render/IRenderBackend.h"
#include "Engine/Render/ImageLoader.h"

namespace ImageCompare {

struct Result {
    bool match = false;
    std::string message;
};

inline Result Compare(const Engine::Render::Image& actual, const Engine::Render::Image& expected,
                      int channelTolerance = 16, double maxDifferingShare = 0.002) {
    Result r;
    if (actual.width != expected.width || actual.height != expected.height) {
        r.message = "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + ", expected " +
                    std::to_string(expected.width) + "x" + std::to_string(expected.height);
        return r;
    }
    size_t differing = 0;
    int worst = 0;
    for (size_t i = 0; i + 3 < actual.rgba.size(); i += 4) {
        int d = 0;
        for (size_t c = 0; c < 4; ++c) d = std::max(d, std::abs(int(actual.rgba[i + c]) - int(expected.rgba[i + c])));
        worst = std::max(worst, d);
        if (d > channelTolerance) ++differing;
    }
    const double share = double(differing) / double(std::max<size_t>(1, actual.rgba.size() / 4));
    r.match = share <= maxDifferingShare;
    r.message = std::to_string(differing) + " pixels differ (" + std::to_string(share * 100) +
                "%), the largest channel difference is " + std::to_string(worst);
    return r;
}

// Compares with the reference file. With ACADEMY_UPDATE_SCREENSHOTS set, writes the reference
// instead (and matches). On a mismatch the rendered picture is kept as `keepAs` for a look.
inline Result CompareWithFile(const Engine::Render::Image& actual, const std::filesystem::path& reference,
                              const std::filesystem::path& keepAs) {
    Result r;
    std::string error;
    if (std::getenv("ACADEMY_UPDATE_SCREENSHOTS")) {
        r.match = Engine::Render::ImageLoader::SavePng(actual, reference, error);
        r.message = r.match ? "reference written" : error;
        return r;
    }
    Engine::Render::Image expected;
    if (!Engine::Render::ImageLoader::Load(reference, expected, error)) {
        r.message = "no reference: " + error;
    } else {
        r = Compare(actual, expected);
    }
    if (!r.match) {
        Engine::Render::ImageLoader::SavePng(actual, keepAs, error);
        r.message += "; the rendered picture is in " + keepAs.string();
    }
    return r;
}

#ifdef ACADEMY_TEST_FIXTURES
// Compares with the committed reference Tests/fixtures/screenshots/<name>.png, keeping a
// mismatching picture as <name>.actual.png in the test's working folder.
inline Result CompareWithReference(const Engine::Render::Image& actual, const std::string& name) {
    return CompareWithFile(actual, ACADEMY_TEST_FIXTURES "/screenshots/" + name + ".png", name + ".actual.png");
}

// Draws the application's frame through the presenter and compares what the backend holds then
// with the reference of that name.
inline Result CompareFrameWithReference(Engine::Platform::FramePresenter& presenter,
                                        Engine::Render::IRenderBackend& backend, Engine::Core::Application& app,
                                        const std::string& name) {
    presenter.Present(app);
    Engine::Render::Image image;
    if (!backend.ReadPixels(image)) return {false, name + ": the backend gave no picture"};
    return CompareWithReference(image, name);
}
#endif

}  // namespace ImageCompare
