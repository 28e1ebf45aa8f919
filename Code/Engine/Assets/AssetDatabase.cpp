/*
 * Turns JSON text into typed assets that can be found by name, in two steps. Loading parses each
 * file and creates every asset through the TypeRegistry, while references between assets wait in a
 * shared list of fixups, since their targets may not have been read yet. Resolve must therefore
 * follow the loading: it runs the fixups and then tells the new assets that they are loaded.
 * Malformed input throws a LoadError naming the file and, where known, the asset and field.
 */
#include "Engine/Assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "Engine/Assets/Fields.h"
#include "Engine/Assets/TypeRegistry.h"

namespace Engine::Assets {

namespace {
std::string ReadWholeFile(const std::filesystem::path& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(label, "", "", "cannot be opened");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

void AssetDatabase::LoadDirectory(const std::filesystem::path& root, const std::filesystem::path& labelBase) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) throw LoadError(root.string(), "", "", "is not a folder");
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    // Directory iteration has no specified order; sorting fixes the order of the assets, and so
    // what FindFirst returns.
    std::sort(files.begin(), files.end());
    // Without a base, labels keep the root's own folder name: data/Assets/Shop/A.json under root
    // data/Assets becomes Assets/Shop/A.json.
    const auto base = labelBase.empty() ? root.parent_path() : labelBase;
    for (const auto& f : files) LoadFile(f, std::filesystem::relative(f, base).generic_string());
}

void AssetDatabase::LoadGameData(const std::filesystem::path& dataRoot, const std::filesystem::path& labelBase) {
    LoadDirectory(dataRoot / "Assets", labelBase);
    std::error_code ec;
    if (std::filesystem::is_directory(dataRoot / "Templates", ec))
        LoadDirectory(dataRoot / "Templates", labelBase);
}

void AssetDatabase::LoadFile(const std::filesystem::path& file, const std::string& label) {
    LoadText(ReadWholeFile(file, label), label);
}

void AssetDatabase::LoadText(std::string_view text, const std::string& label) {
    // An object with both "assets" and "type" is read as a single asset that has a field called
    // "assets", not as a list.
    const Json doc = ParseJson(text, label);
    if (doc.is_array()) {
        for (size_t i = 0; i < doc.size(); ++i) ReadAsset(&doc[i], label, "[" + std::to_string(i) + "]");
    } else if (doc.is_object() && doc.contains("assets") && !doc.contains("type")) {
        const Json& list = doc["assets"];
        if (!list.is_array()) throw LoadError(label, "", "assets", "expected an array");
        if (doc.size() != 1) throw LoadError(label, "", "", "a list file holds only \"assets\"");
        for (size_t i = 0; i < list.size(); ++i) ReadAsset(&list[i], label, "assets[" + std::to_string(i) + "]");
    } else {
        ReadAsset(&doc, label, "");
    }
}

// jsonPtr must point to a Json. The name is checked before the type, so later errors can name the
// asset; until then, where gives its place, such as assets[3].
void AssetDatabase::ReadAsset(const void* jsonPtr, const std::string& label, const std::string& where) {
    const Json& j = *static_cast<const Json*>(jsonPtr);
    if (!j.is_object()) throw LoadError(label, where, "", "expected an asset object");
    auto typeIt = j.find("type");
    auto nameIt = j.find("name");
    if (nameIt == j.end() || !nameIt->is_string() || nameIt->get<std::string>().empty())
        throw LoadError(label, where, "name", "every asset needs a name");
    const std::string name = nameIt->get<std::string>();
    if (typeIt == j.end() || !typeIt->is_string()) throw LoadError(label, name, "type", "every asset needs a type");
    const std::string type = typeIt->get<std::string>();
    const auto* entry = TypeRegistry::Instance().FindAsset(type);
    if (!entry) throw LoadError(label, name, "type", "unknown asset type \"" + type + "\"");
    if (byName.count(name))
        throw LoadError(label, name, "name", "the name is already used in " + byName[name]->SourceFile());
    auto asset = entry->create();
    asset->assetName = name;
    asset->sourceFile = label;
    ReadContext ctx;
    ctx.file = label;
    ctx.object = name;
    ctx.assets = this;
    ctx.fixups = &fixups;
    JsonReader reader(j, ctx);
    reader.Reserve("type");
    reader.Reserve("name");
    entry->read(*asset, reader);
    reader.Finish();
    // Registered only after reading succeeded, so an asset that throws takes no name. The raw
    // pointers are taken before the move, which hands ownership to ordered.
    byName[name] = asset.get();
    unresolved.push_back(asset.get());
    ordered.push_back(std::move(asset));
}

void AssetDatabase::Resolve() {
    // Both lists are moved out before they are walked, so anything queued meanwhile waits for the
    // next Resolve instead of changing the list under the loop. All fixups run before the first
    // OnLoaded.
    auto pending = std::move(fixups);
    fixups.clear();
    for (auto& f : pending) f();
    auto fresh = std::move(unresolved);
    unresolved.clear();
    for (DataAsset* a : fresh) a->OnLoaded();
}

// Assets added here are not queued in unresolved, so Resolve does not call their OnLoaded.
void AssetDatabase::Add(std::string name, std::unique_ptr<DataAsset> asset) {
    asset->assetName = name;
    byName[name] = asset.get();
    ordered.push_back(std::move(asset));
}

DataAsset* AssetDatabase::Find(std::string_view name) const {
    auto it = byName.find(std::string(name));
    return it == byName.end() ? nullptr : it->second;
}

}  // namespace Engine::Assets
