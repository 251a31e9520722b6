#include "engine/content/AssetDatabase.h"

#include <algorithm>

#include "engine/content/ContentError.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonPrefetch.h"
#include "engine/core/JsonParse.h"
#include "engine/core/ReadWholeFile.h"

namespace engine::content {

namespace {

// Data assets may name other data assets; nothing else can be referred to from them.
class AssetOnlyResolver : public ReferenceResolver {
public:
    explicit AssetOnlyResolver(AssetDatabase& db) : _db(db) {}
    GameObject* ResolveObject(std::string_view) override { return nullptr; }
    Component* ResolveComponentByType(GameObject&, std::string_view) override { return nullptr; }
    DataAsset* ResolveAsset(std::string_view path) override { return _db.Load(path); }
    void CheckTemplate(std::string_view path) override {
        if (!_db.Exists(path))
            throw ContentError("no template '" + std::string(path) + "'");
    }
    void BindEvent(EventCall&, FieldVisitor& entry) override {
        entry.Fail("", "data assets cannot hold event lists");
    }
    const LayerNames* layers() override { return _db.layerNames(); }
    std::string PathOf(const GameObject& o) override { return o.Path(); }

private:
    AssetDatabase& _db;
};

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path root) : _root(std::move(root)) {}

namespace {

// The extension of the last name of `file` as a path gives it: from its last dot on, none for
// a name that only starts with one, for "." and "..", or for a file that ends in a slash.
std::string_view ExtensionOf(std::string_view file) {
    std::string_view name = file.substr(file.rfind('/') + 1);
    if (name == "..")
        return {};
    std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? std::string_view() : name.substr(dot);
}

}  // namespace

std::string AssetDatabase::FileNameUnder(const std::filesystem::path& root,
                                         std::string_view assetPath, std::string_view extension) {
    // Every read asks for a file, and most only want its name: it is spelled out as one
    // string, and taken apart into a path only by whoever needs one. An absolute asset path
    // stands alone, as joining paths would have it.
    const bool underRoot = assetPath.empty() || assetPath.front() != '/';
    const std::string& top = root.native();
    std::string file;
    file.reserve((underRoot ? top.size() + 1 : 0) + assetPath.size() + extension.size());
    if (underRoot) {
        file = top;
        if (!file.empty() && file.back() != '/')
            file += '/';
    }
    file += assetPath;
    if (!extension.empty() && ExtensionOf(file) != extension)
        file += extension;
    return file;
}

std::filesystem::path AssetDatabase::FileUnder(const std::filesystem::path& root,
                                               std::string_view assetPath,
                                               std::string_view extension) {
    return std::filesystem::path(FileNameUnder(root, assetPath, extension));
}

bool AssetDatabase::Exists(std::string_view assetPath, std::string_view extension) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(FileOf(assetPath, extension), ec);
}

namespace {

// The text of `file`; nothing when `missingIsNothing` and no file is there, ContentError for
// anything else that stands in the way.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, bool missingIsNothing) {
    FileReadError error;
    std::optional<std::string> text = ReadWholeFile(file, error);
    if (!text && !(missingIsNothing && error.failure == FileReadFailure::Missing))
        throw ContentError(file.string() + ": " + error.reason);
    return text;
}

nlohmann::json ParseFileText(const std::filesystem::path& file, const std::string& text) {
    try {
        return ParseJson(text);
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, nesting too deep, or a number too large for any number type.
        throw ContentError(file.string() + ": not valid JSON: " + e.what());
    }
}

}  // namespace

std::string AssetDatabase::ReadText(std::string_view assetPath, std::string_view extension) const {
    return std::move(*ReadFileText(FileOf(assetPath, extension), false));
}

nlohmann::json AssetDatabase::ReadJson(std::string_view assetPath) const {
    return ReadJsonFile(FileNameOf(assetPath, ".json"));
}

nlohmann::json AssetDatabase::ReadJsonFile(const std::string& file) const {
    if (std::optional<nlohmann::json> ready = TakeReadAhead(file))
        return std::move(*ready);
    const std::filesystem::path path(file);
    return ParseFileText(path, *ReadFileText(path, false));
}

std::optional<nlohmann::json> AssetDatabase::ReadJsonIfPresent(std::string_view assetPath) const {
    const std::string file = FileNameOf(assetPath, ".json");
    if (std::optional<nlohmann::json> ready = TakeReadAhead(file))
        return ready;
    const std::filesystem::path path(file);
    std::optional<std::string> text = ReadFileText(path, true);
    if (!text)
        return std::nullopt;
    return ParseFileText(path, *text);
}

std::optional<nlohmann::json> AssetDatabase::TakeReadAhead(const std::string& file) const {
    return _prefetch ? _prefetch->Take(file) : std::nullopt;
}

std::optional<nlohmann::ordered_json> AssetDatabase::TakeReadAheadInOrder(
    const std::string& file) const {
    return _prefetch ? _prefetch->TakeInOrder(file) : std::nullopt;
}

ReadAheadProduct AssetDatabase::TakeBuiltAhead(const std::string& file) const {
    return _prefetch ? _prefetch->TakeBuilt(file) : ReadAheadProduct();
}

void AssetDatabase::Discard(nlohmann::json&& tree) const {
    if (_prefetch)
        _prefetch->Dispose(std::move(tree));
}

DataAsset* AssetDatabase::Load(std::string_view assetPath) {
    if (auto it = _loaded.find(assetPath); it != _loaded.end())
        return it->second.get();
    std::string key(assetPath);
    std::string file = FileNameOf(key);
    if (std::find(_loading.begin(), _loading.end(), key) != _loading.end())
        throw ContentError(file + ": refers to itself");
    nlohmann::json j = ReadJsonFile(file);
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        throw ContentError(file + ": a data asset needs a \"type\" member");
    std::string type = j["type"].get<std::string>();
    auto factory = _types.find(type);
    if (factory == _types.end())
        throw ContentError(file + ": unknown data asset type '" + type + "'");
    auto asset = factory->second();
    asset->_assetPath = key;
    asset->_typeName = type;
    _loading.push_back(key);
    try {
        AssetOnlyResolver refs(*this);
        FieldVisitor v(j, &refs, file, type);
        asset->Fields(v);
        v.RejectUnknown({"type"});
    } catch (...) {
        _loading.pop_back();
        throw;
    }
    _loading.pop_back();
    Discard(std::move(j));
    DataAsset* raw = asset.get();
    _loaded[key] = std::move(asset);
    return raw;
}

void AssetDatabase::Add(std::string assetPath, std::unique_ptr<DataAsset> asset) {
    asset->_assetPath = assetPath;
    _loaded[std::move(assetPath)] = std::move(asset);
}

}  // namespace engine::content
