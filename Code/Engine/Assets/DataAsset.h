#pragma once
// The base of data assets: read-only records loaded from Data/Assets (and Data/Settings).
// Every asset has a unique name, the key that scene files and other assets reference.
#include <string>
#include <string_view>

namespace Engine::Assets {

class DataAsset {
public:
    virtual ~DataAsset() = default;
    const std::string& AssetName() const { return assetName; }
    const std::string& SourceFile() const { return sourceFile; }
    std::string_view AssetTypeName() const;

    // Called once every asset is loaded and every reference resolved.
    virtual void OnLoaded() {}

private:
    friend class AssetDatabase;
    std::string assetName;
    std::string sourceFile;
};

}  // namespace Engine::Assets
