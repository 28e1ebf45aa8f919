#pragma once
// Every data asset of the game, by name. Files hold one asset ({"type": ..., "name": ...,
// fields}) or a list ({"assets": [...]}, or a top-level array). References between assets
// resolve once all files are read (Resolve).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/DataAsset.h"

namespace Engine::Assets {

class AssetDatabase {
public:
    AssetDatabase() = default;
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // Reads every *.json below root, in path order. Labels in messages are relative to label.
    void LoadDirectory(const std::filesystem::path& root, const std::filesystem::path& labelBase = {});
    // The game's data folder: its data assets (Assets) and object templates (Templates, when
    // there is such a folder); labels as LoadDirectory's.
    void LoadGameData(const std::filesystem::path& dataRoot, const std::filesystem::path& labelBase = {});
    void LoadFile(const std::filesystem::path& file, const std::string& label);
    void LoadText(std::string_view text, const std::string& label);
    // Resolves the references read so far and calls OnLoaded on the new assets.
    void Resolve();

    void Add(std::string name, std::unique_ptr<DataAsset> asset);

    DataAsset* Find(std::string_view name) const;
    template <class T>
    T* Find(std::string_view name) const {
        return dynamic_cast<T*>(Find(name));
    }
    template <class T>
    void FindAll(std::vector<T*>& out) const {
        for (const auto& a : ordered)
            if (auto* t = dynamic_cast<T*>(a.get())) out.push_back(t);
    }
    template <class T>
    T* FindFirst() const {
        for (const auto& a : ordered)
            if (auto* t = dynamic_cast<T*>(a.get())) return t;
        return nullptr;
    }
    size_t Count() const { return ordered.size(); }
    const std::vector<std::unique_ptr<DataAsset>>& All() const { return ordered; }

private:
    void ReadAsset(const void* json, const std::string& label, const std::string& where);

    std::vector<std::unique_ptr<DataAsset>> ordered;
    std::unordered_map<std::string, DataAsset*> byName;
    std::vector<std::function<void()>> fixups;
    std::vector<DataAsset*> unresolved;
};

}  // namespace Engine::Assets
