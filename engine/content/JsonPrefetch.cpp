#include "engine/content/JsonPrefetch.h"

#include <algorithm>
#include <deque>
#include <system_error>
#include <unordered_set>
#include <utility>

#include "engine/content/AssetDatabase.h"
#include "engine/core/JsonParse.h"
#include "engine/core/ReadWholeFile.h"

namespace engine::content {

namespace {

// Far above a start-up's few dozen files and hundred-odd kilobytes; a content folder that
// names more only has the rest read when asked for.
constexpr std::size_t kMaxFiles = 512;
constexpr std::uintmax_t kMaxBytes = 32u << 20;

// Every string value in `tree` that may name an asset, in the order the tree holds them
// (object members by key), and whether it is an object's "template" (a copy the loader makes
// at once, so what it names is loaded too). Walked with a list of its own: the tree's nesting
// is limited by the reader, but nothing here recurses per level either.
template <class Visit>
void ForEachAssetName(const nlohmann::json& tree, Visit&& visit) {
    struct Item {
        const nlohmann::json* value;
        bool copied;
    };
    std::vector<Item> pending{{&tree, false}};
    while (!pending.empty()) {
        const Item item = pending.back();
        pending.pop_back();
        const nlohmann::json& j = *item.value;
        if (j.is_string()) {
            const std::string& s = j.get_ref<const std::string&>();
            if (JsonPrefetch::LooksLikeAssetPath(s))
                visit(s, item.copied);
        } else if (j.is_structured()) {
            const std::size_t mark = pending.size();
            for (auto it = j.begin(); it != j.end(); ++it)
                pending.push_back({&*it, j.is_object() && it.key() == "template"});
            // Pushed last to first, so they are taken first to last.
            std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(mark), pending.end());
        }
    }
}

// The tree in `file`, or nothing when it cannot be read or is not JSON; `bytes` counts what
// was read.
template <class Tree>
std::optional<Tree> ReadTree(const std::string& file, std::uintmax_t& bytes) {
    FileReadError error;
    std::optional<std::string> text = ReadWholeFile(file, error);
    if (!text)
        return std::nullopt;
    bytes += text->size();
    Tree parsed = ParseJsonOrDiscarded<Tree>(*text);
    if (parsed.is_discarded())
        return std::nullopt;
    return parsed;
}

// Whether a parsed file is a data asset (which the loader loads with everything it names).
bool IsDataAsset(const nlohmann::json& tree) {
    auto type = tree.is_object() ? tree.find("type") : tree.end();
    return type != tree.end() && type->is_string();
}

// The folders at the top of the assets folder: an asset path starts with one of them, which
// spares a look at the disk for every object path and label in the content.
std::unordered_set<std::string> TopFolders(const std::filesystem::path& root) {
    std::unordered_set<std::string> folders;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory(ec))
            folders.insert(it->path().filename().string());
    return folders;
}

}  // namespace

bool JsonPrefetch::LooksLikeAssetPath(std::string_view text) {
    if (text.empty() || text.size() > 256 || text.front() == '/')
        return false;
    std::size_t stepStart = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size()) {
            const auto c = static_cast<unsigned char>(text[i]);
            if (c < 0x20 || c == 0x7f || c == '\\')
                return false;
            if (c != '/')
                continue;
        }
        std::string_view step = text.substr(stepStart, i - stepStart);
        if (step.empty() || step == "." || step == "..")
            return false;
        stepStart = i + 1;
    }
    return true;
}

JsonPrefetch::JsonPrefetch(std::filesystem::path root, std::vector<std::string> assetPaths,
                           std::vector<std::string> inOrder, Builders builders)
    : _root(std::move(root)) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    // A page without threads reads everything when it is asked for.
    _ended = true;
    (void)assetPaths;
    (void)inOrder;
    (void)builders;
#else
    try {
        _thread = std::thread([this, paths = std::move(assetPaths), ordered = std::move(inOrder),
                               builds = std::move(builders)]() mutable {
            try {
                Run(std::move(paths), std::move(ordered), std::move(builds));
            } catch (...) {
                // Out of memory, most likely: everything is read where it is asked for,
                // trees handed back are freed by whoever hands them, and nobody waits
                // for a file this thread will not finish.
                {
                    std::lock_guard<std::mutex> hold(_lock);
                    _reading.clear();
                    _ended = true;
                    _released = true;
                }
                _changed.notify_all();
            }
        });
    } catch (const std::system_error&) {
        _ended = true;
    }
#endif
}

JsonPrefetch::~JsonPrefetch() {
    {
        std::lock_guard<std::mutex> hold(_lock);
        _stop = true;
    }
    _disposed.notify_all();
    if (_thread.joinable())
        _thread.join();
}

template <class Tree>
std::optional<Tree> JsonPrefetch::TakeFrom(
    std::unordered_map<std::string, std::optional<Tree>>& settled, const std::string& file) {
    std::unique_lock<std::mutex> hold(_lock);
    if (_released)
        return std::nullopt;
    for (;;) {
        if (auto found = settled.find(file); found != settled.end()) {
            // Handed over once: a second reader of the same file reads it itself.
            std::optional<Tree> tree = std::move(found->second);
            found->second.reset();
            return tree;
        }
        // Settled otherwise: built and not kept as a tree, or the other way round.
        if (_ended || _settled.count(file) || _settledInOrder.count(file) || _built.count(file))
            return std::nullopt;
        // Being read: it is ready sooner than it could be read again. Not read yet: the asker
        // reads it itself, now, and it is not read here any more.
        if (_reading != file) {
            _claimed.insert(file);
            return std::nullopt;
        }
        _changed.wait(hold);
    }
}

std::optional<nlohmann::json> JsonPrefetch::Take(const std::string& file) {
    return TakeFrom(_settled, file);
}

std::optional<nlohmann::ordered_json> JsonPrefetch::TakeInOrder(const std::string& file) {
    return TakeFrom(_settledInOrder, file);
}

ReadAheadProduct JsonPrefetch::TakeBuilt(const std::string& file) {
    std::optional<ReadAheadProduct> product = TakeFrom(_built, file);
    return product ? std::move(*product) : ReadAheadProduct();
}

void JsonPrefetch::WaitUntilDone() {
    std::unique_lock<std::mutex> hold(_lock);
    _changed.wait(hold, [&] { return _ended; });
}

void JsonPrefetch::Dispose(nlohmann::json&& tree) {
    {
        std::lock_guard<std::mutex> hold(_lock);
        if (!_stop && !_released && _thread.joinable()) {
            _disposals.push_back(std::move(tree));
            _disposed.notify_all();
            return;
        }
    }
    nlohmann::json gone = std::move(tree);
}

void JsonPrefetch::Release() {
    {
        std::lock_guard<std::mutex> hold(_lock);
        _released = true;
    }
    _disposed.notify_all();
}

JsonPrefetch::Turn JsonPrefetch::Begin(const std::string& file) {
    std::lock_guard<std::mutex> hold(_lock);
    if (_stop || _released)
        return Turn::Stop;
    if (_claimed.count(file))
        return Turn::Skip;
    _reading = file;
    return Turn::Read;
}

template <class Tree>
void JsonPrefetch::Settle(std::unordered_map<std::string, std::optional<Tree>>& settled,
                          std::string file, std::optional<Tree> tree, const Builder<Tree>* build) {
    std::optional<ReadAheadProduct> product;
    if (tree && build) {
        try {
            product = (*build)(*tree, file);
            // Its taker wants the product alone; the tree goes here, off the main thread.
            tree.reset();
        } catch (...) {
            // Built where it is asked for instead, from the tree, as without a builder.
            product.reset();
        }
    }
    {
        std::lock_guard<std::mutex> hold(_lock);
        if (product)
            _built.emplace(std::move(file), std::move(product));
        else
            settled.emplace(std::move(file), std::move(tree));
        _reading.clear();
    }
    _changed.notify_all();
}

namespace {

// The builders by file (as the thread names files) instead of asset path.
template <class Tree>
std::unordered_map<std::string, JsonPrefetch::Builder<Tree>> ByFile(
    const std::filesystem::path& root,
    std::unordered_map<std::string, JsonPrefetch::Builder<Tree>> byAssetPath) {
    std::unordered_map<std::string, JsonPrefetch::Builder<Tree>> byFile;
    for (auto& [assetPath, build] : byAssetPath)
        byFile.emplace(AssetDatabase::FileNameUnder(root, assetPath), std::move(build));
    return byFile;
}

template <class Tree>
const JsonPrefetch::Builder<Tree>* BuilderOf(
    const std::unordered_map<std::string, JsonPrefetch::Builder<Tree>>& builders,
    const std::string& file) {
    auto found = builders.find(file);
    return found == builders.end() ? nullptr : &found->second;
}

}  // namespace

void JsonPrefetch::Run(std::vector<std::string> assetPaths, std::vector<std::string> inOrder,
                       Builders builders) {
    const auto treeBuilders = ByFile(_root, std::move(builders.trees));
    const auto inOrderBuilders = ByFile(_root, std::move(builders.inOrder));
    const std::unordered_set<std::string> topFolders = TopFolders(_root);
    std::unordered_set<std::string> named;
    std::uintmax_t bytes = 0;
    struct Pending {
        std::string file;
        // Whether what the file names is loaded with it: a scene, a copied template, a data
        // asset. A template only named (a field that makes copies later) is read by the
        // loader, which checks it; of what it names, only the templates a copy of it copies
        // are loaded with it.
        bool loadsWhatItNames;
    };
    // Each first path with everything it names before the next: the loads come in that order.
    for (const std::string& first : assetPaths) {
        if (std::find(inOrder.begin(), inOrder.end(), first) != inOrder.end()) {
            // An order-keeping tree, not followed.
            std::string file = AssetDatabase::FileNameUnder(_root, first);
            if (!named.insert(file).second)
                continue;
            const Turn turn = Begin(file);
            if (turn == Turn::Stop)
                break;
            if (turn == Turn::Read) {
                std::optional<nlohmann::ordered_json> tree =
                    ReadTree<nlohmann::ordered_json>(file, bytes);
                const auto* build = BuilderOf(inOrderBuilders, file);
                Settle(_settledInOrder, std::move(file), std::move(tree), build);
            }
            continue;
        }
        std::deque<Pending> queue;
        auto add = [&](std::string_view assetPath, bool copied) {
            const std::size_t slash = assetPath.find('/');
            if (slash == std::string_view::npos ||
                !topFolders.count(std::string(assetPath.substr(0, slash))))
                return;
            std::string file = AssetDatabase::FileNameUnder(_root, assetPath);
            if (named.size() < kMaxFiles && named.insert(file).second)
                queue.push_back({std::move(file), copied});
        };
        if (std::string file = AssetDatabase::FileNameUnder(_root, first);
            named.insert(file).second)
            queue.push_back({std::move(file), true});
        while (!queue.empty() && bytes <= kMaxBytes) {
            Pending next = std::move(queue.front());
            queue.pop_front();
            const Turn turn = Begin(next.file);
            if (turn == Turn::Stop)
                break;
            if (turn == Turn::Skip)
                continue;
            std::optional<nlohmann::json> tree = ReadTree<nlohmann::json>(next.file, bytes);
            if (tree && (next.loadsWhatItNames || IsDataAsset(*tree)))
                ForEachAssetName(*tree, add);
            else if (tree)
                ForEachAssetName(*tree, [&](std::string_view assetPath, bool copied) {
                    if (copied)
                        add(assetPath, true);
                });
            const auto* build = BuilderOf(treeBuilders, next.file);
            Settle(_settled, std::move(next.file), std::move(tree), build);
        }
    }
    std::unique_lock<std::mutex> hold(_lock);
    _ended = true;
    _changed.notify_all();
    // Then frees what is handed back until it is released, and then, before it ends by
    // itself, what nobody took; when it goes first, what is left goes with it.
    for (;;) {
        _disposed.wait(hold, [&] { return _stop || _released || !_disposals.empty(); });
        if (_stop)
            return;
        std::vector<nlohmann::json> batch;
        batch.swap(_disposals);
        std::unordered_map<std::string, std::optional<nlohmann::json>> untaken;
        std::unordered_map<std::string, std::optional<nlohmann::ordered_json>> untakenInOrder;
        std::unordered_map<std::string, std::optional<ReadAheadProduct>> untakenBuilt;
        if (_released) {
            untaken.swap(_settled);
            untakenInOrder.swap(_settledInOrder);
            untakenBuilt.swap(_built);
        }
        hold.unlock();
        batch.clear();
        untaken.clear();
        untakenInOrder.clear();
        untakenBuilt.clear();
        hold.lock();
        if (_released && _disposals.empty())
            return;
    }
}

}  // namespace engine::content
