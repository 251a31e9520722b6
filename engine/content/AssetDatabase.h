#pragma once
// Resources by path under the assets folder: JSON files read by asset path (no extension:
// "Scenes/Sandbox" is assets/Scenes/Sandbox.json) and data assets, loaded once and shared.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/content/DataAsset.h"
#include "engine/content/LayerMask.h"
#include "engine/content/ReadAheadProduct.h"
#include "engine/core/TextHash.h"

namespace engine::content {

class ComponentRegistry;
class JsonPrefetch;

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path root);

    const std::filesystem::path& root() const { return _root; }
    /// The file of an asset path with the given extension.
    std::filesystem::path FileOf(std::string_view assetPath,
                                 std::string_view extension = ".json") const {
        return FileUnder(_root, assetPath, extension);
    }
    /// The same, spelled out as text (for messages and names; no path is made).
    std::string FileNameOf(std::string_view assetPath, std::string_view extension = ".json") const {
        return FileNameUnder(_root, assetPath, extension);
    }
    /// The file of an asset path under the assets folder `root`: the asset path after the
    /// folder (an absolute one alone), with `extension` added unless its last name has it.
    static std::filesystem::path FileUnder(const std::filesystem::path& root,
                                           std::string_view assetPath,
                                           std::string_view extension = ".json");
    /// The same, spelled out as text.
    static std::string FileNameUnder(const std::filesystem::path& root, std::string_view assetPath,
                                     std::string_view extension = ".json");
    bool Exists(std::string_view assetPath, std::string_view extension = ".json") const;

    /// Reads and parses a JSON asset; throws ContentError naming the file when it is missing
    /// or malformed.
    nlohmann::json ReadJson(std::string_view assetPath) const;
    /// The same, but nothing when no file is there (anything else in its way still throws).
    std::optional<nlohmann::json> ReadJsonIfPresent(std::string_view assetPath) const;
    /// Trees read ahead that ReadJson and ReadJsonIfPresent take before they read a file
    /// themselves; null (the default) for none. It must outlive its use here.
    void UsePrefetch(JsonPrefetch* prefetch) { _prefetch = prefetch; }
    /// The tree read ahead from `file` for a reader of its own (one that checks the tree in
    /// its own way), handed over once; nothing when it was not read ahead.
    std::optional<nlohmann::json> TakeReadAhead(const std::string& file) const;
    /// The same for a file read ahead into an order-keeping tree.
    std::optional<nlohmann::ordered_json> TakeReadAheadInOrder(const std::string& file) const;
    /// What a builder given to the reading-ahead thread made of `file`, handed over once;
    /// empty when nothing was built there (the tree may then still be read ahead).
    ReadAheadProduct TakeBuiltAhead(const std::string& file) const;
    /// A tree read from an asset that its reader is done with: freed on the reading-ahead
    /// thread while there is one, here otherwise.
    void Discard(nlohmann::json&& tree) const;
    /// Reads a text asset whole; throws ContentError when missing.
    std::string ReadText(std::string_view assetPath, std::string_view extension) const;

    /// Makes a data asset type known under the "type" tag its files carry.
    template <class T>
    void RegisterType(std::string typeTag) {
        _types[typeTag] = [] { return std::unique_ptr<DataAsset>(new T()); };
    }

    /// The data asset at `assetPath`, loaded on first use; throws ContentError naming the
    /// file and the field when it cannot be read.
    DataAsset* Load(std::string_view assetPath);
    template <class T>
    T* Get(std::string_view assetPath) {
        return dynamic_cast<T*>(Load(assetPath));
    }
    /// Adds an asset made in code (tests, generated data) under a path.
    void Add(std::string assetPath, std::unique_ptr<DataAsset> asset);

    /// The layer table that layer masks in data assets, scenes and templates are read with
    /// (the physics layers; it must outlive the loads). Without one, a layer mask fails.
    void SetLayerNames(const LayerNames* names) { _layerNames = names; }
    const LayerNames* layerNames() const { return _layerNames; }

private:
    nlohmann::json ReadJsonFile(const std::string& file) const;

    std::filesystem::path _root;
    std::unordered_map<std::string, std::function<std::unique_ptr<DataAsset>()>> _types;
    std::unordered_map<std::string, std::unique_ptr<DataAsset>, TextHash, std::equal_to<>> _loaded;
    std::vector<std::string> _loading;  // catches assets that refer to themselves
    const LayerNames* _layerNames = nullptr;
    JsonPrefetch* _prefetch = nullptr;
};

}  // namespace engine::content
