/*
 * Maps the type names of layout files to functions that construct elements. One table serves the
 * whole process and is filled with the built-in types on first use. Registering, creating and
 * looking up take the same mutex, so they may run on different threads.
 */
#include "Engine/UI/ElementFactory.h"

#include <map>
#include <mutex>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ProgressBar.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/TextElement.h"
#include "Engine/UI/Toggle.h"

namespace Engine::UI {

namespace {
struct Registry {
    std::mutex lock;
    // The transparent comparator lets find() take a string_view without building a std::string.
    std::map<std::string, ElementFactory::Maker, std::less<>> makers;
    Registry() {
        makers["VisualElement"] = [] { return std::make_unique<Element>(); };
        makers["Label"] = [] { return std::make_unique<Label>(); };
        makers["TextElement"] = [] { return std::make_unique<TextElement>(); };
        makers["Button"] = [] { return std::make_unique<Button>(); };
        makers["Toggle"] = [] { return std::make_unique<Toggle>(); };
        makers["ProgressBar"] = [] { return std::make_unique<ProgressBar>(); };
        makers["Slider"] = [] { return std::make_unique<Slider>(); };
        makers["SliderInt"] = [] { return std::make_unique<SliderInt>(); };
        makers["ScrollView"] = [] { return std::make_unique<ScrollView>(); };
        makers["Image"] = [] { return std::make_unique<Image>(); };
    }
};
Registry& Get() {
    static Registry r;
    return r;
}
}  // namespace

// Registering a name again replaces its maker, a built-in one included.
void ElementFactory::Register(const std::string& typeName, Maker maker) {
    auto& r = Get();
    std::lock_guard g(r.lock);
    r.makers[typeName] = std::move(maker);
}

std::unique_ptr<Element> ElementFactory::Create(std::string_view typeName) {
    auto& r = Get();
    Maker m;
    {
        std::lock_guard g(r.lock);
        auto it = r.makers.find(typeName);
        if (it == r.makers.end()) return nullptr;
        // The maker is copied so that it runs after the lock is released. A maker may then use the
        // factory itself, which would deadlock on this non-recursive mutex.
        m = it->second;
    }
    return m();
}

bool ElementFactory::Knows(std::string_view typeName) {
    auto& r = Get();
    std::lock_guard g(r.lock);
    return r.makers.find(typeName) != r.makers.end();
}

}  // namespace Engine::UI
