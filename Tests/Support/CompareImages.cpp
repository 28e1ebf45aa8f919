// compare_images ACTUAL.png REFERENCE.png: exits 0 when the pictures match within the
// tolerance of the screenshot tests, 1 with the difference otherwise.
#include <iostream>

#include "ImageCompare.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: compare_images ACTUAL.png REFERENCE.png\n";
        return 2;
    }
    Engine::Render::Image actual, expected;
    std::string error;
    if (!Engine::Render::ImageLoader::Load(argv[1], actual, error) ||
        !Engine::Render::ImageLoader::Load(argv[2], expected, error)) {
        std::cerr << error << "\n";
        return 2;
    }
    const auto r = ImageCompare::Compare(actual, expected);
    std::cout << r.message << "\n";
    return r.match ? 0 : 1;
}
