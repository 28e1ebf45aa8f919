// Layout files are outside input: whatever the bytes, loading either succeeds or throws
// UiLoadError; it never crashes or hangs. What loads is also instantiated, laid out and drawn.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Core/Log.h"
#include "Engine/UI/Document.h"
#include "Engine/UI/LayoutAsset.h"
#include "Engine/UI/StyleSheet.h"
#include "Engine/UI/UiContext.h"
#include "Engine/UI/UiLoadError.h"

using namespace Engine::UI;

// Parses each input as a layout whose references are answered from memory: the callbacks know one
// row layout and one style sheet. These and the UI context are statics, built on the first call
// and shared by later inputs, while the document is new each time.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        Engine::Core::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)ready;
    static UiContext context("fuzz-data-missing");
    static const auto row = LayoutAsset::Parse(
        "<Layout><Label name=\"text\" text=\"row\"/><Button name=\"add\"/></Layout>", "Row.xml", nullptr, nullptr);
    static const auto sheet =
        StyleSheet::Parse(".a { width: 50%; flex-direction: row; } Label { font-size: 20px; }", "Fuzz.uss");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        auto layout = LayoutAsset::Parse(
            text, "Fuzz.xml",
            [](const std::string& path) {
                // Any other path throws the same error type that the catch below accepts, so an
                // unknown reference counts as a normal rejection.
                if (path == "Row.xml") return row;
                throw UiLoadError(path, 0, 0, "cannot read the layout");
            },
            [](const std::string& path) {
                if (path == "Fuzz.uss") return sheet;
                throw UiLoadError(path, 0, 0, "cannot read the style sheet");
            });
        // Built inside the try, so a UiLoadError raised while instantiating or drawing is accepted
        // too.
        Document doc(context, "fuzz");
        doc.SetScreenSize(720, 1280);
        layout->InstantiateInto(doc.Root());
        doc.Draw();
        doc.Tap({100, 100});
    } catch (const UiLoadError&) {
    }
    return 0;
}
