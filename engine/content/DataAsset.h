#pragma once
// Editor-authored data objects (item tables, level settings), read from JSON
// files under assets/Data with a "type" tag, loaded once and shared by path.
#include <string>

namespace engine::content {

class FieldVisitor;

class DataAsset {
public:
    virtual ~DataAsset() = default;
    /// Names every editor field; the loader reads the file through it.
    virtual void Fields(FieldVisitor&) {}
    /// The asset path it was loaded from ("Data/Levels/First").
    const std::string& assetPath() const { return _assetPath; }
    /// The type tag it was registered under.
    const std::string& typeName() const { return _typeName; }

private:
    friend class AssetDatabase;
    std::string _assetPath;
    std::string _typeName;
};

}  // namespace engine::content
