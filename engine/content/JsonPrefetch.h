#pragma once
// The JSON assets a start-up is about to load, read and parsed ahead on a thread of their own.
// While the program starts SDL and opens its window, the scenes it will load and what loading
// them reads are read here, so that loading takes trees already made (the asset database asks
// here before it reads a file). Whatever was not read ahead (a missing file, malformed text, a
// file no string named, one asked for before its turn came) is read by whoever asks for it, as
// it would be without this, and fails there with the error it always had.
//
// What is read: the first asset paths given, then what loading each of them reads, as a scene
// load reads it: every asset a string of a scene, of a copied template (an object's
// "template") or of a data asset names, with what those name in turn. A template that is only
// named (a field that makes copies later) is read, as the loader checks it, and so are the
// templates it copies, with what they name, since a copy of it is built from them at once;
// but not what its own fields name, which only its copies' components load, if ever. A string
// is taken for an asset path only when it is a relative path of plain steps whose first step
// is a folder at the top of the assets folder, and read only when a JSON file of that name is
// there: nothing outside the assets folder is read. Reading stops at a few hundred files or a
// few megabytes, far above what a start-up loads.
//
// A file may also be made into what its asker builds of it (a builder given for its asset
// path), on the thread right after it is parsed; the asker takes that product instead of the
// tree. A builder that throws leaves the tree to be taken as if there were no builder.
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ReadAheadProduct.h"

namespace engine::content {

class JsonPrefetch {
public:
    /// Makes a product of the tree read from `file`, on the reading thread: it must not touch
    /// anything the main thread uses (nor log); an outcome to report is part of the product.
    template <class Tree>
    using Builder = std::function<ReadAheadProduct(const Tree& tree, const std::string& file)>;
    /// Builders by asset path, for the files read into plain and into order-keeping trees.
    struct Builders {
        std::unordered_map<std::string, Builder<nlohmann::json>> trees;
        std::unordered_map<std::string, Builder<nlohmann::ordered_json>> inOrder;
    };

    /// Starts reading the JSON assets `assetPaths` under `root` ("Scenes/Start" is
    /// root/Scenes/Start.json), then every JSON asset a string in them names, and so on, in
    /// the order they are come upon. Where no thread can be started, nothing is read ahead.
    /// Those of them also in `inOrder` are read, in their place, into order-keeping trees (the
    /// translations), and not followed. A file with a builder in `builders` is built as soon
    /// as it is parsed.
    JsonPrefetch(std::filesystem::path root, std::vector<std::string> assetPaths,
                 std::vector<std::string> inOrder = {}, Builders builders = {});
    /// Stops reading after the file at hand and waits for the thread.
    ~JsonPrefetch();

    JsonPrefetch(const JsonPrefetch&) = delete;
    JsonPrefetch& operator=(const JsonPrefetch&) = delete;

    /// The tree read ahead from `file` (spelled as AssetDatabase::FileNameOf spells it), handed
    /// over once; nothing when that file was not read ahead or could not be. Waits only while
    /// that very file is being read; one not read yet is left to the asker and not read here.
    std::optional<nlohmann::json> Take(const std::string& file);
    /// The same for a file read into an order-keeping tree.
    std::optional<nlohmann::ordered_json> TakeInOrder(const std::string& file);
    /// What the builder of `file` made of it, handed over once and waited for as Take waits;
    /// empty when nothing was built (the tree may then still be there for Take).
    ReadAheadProduct TakeBuilt(const std::string& file);
    /// Waits until reading has ended: everything named is read, or a limit was reached.
    void WaitUntilDone();
    /// Nothing more is taken or handed back: the thread frees what nobody took and ends by
    /// itself, so that whoever lets this go later need not wait for it. Take finds nothing
    /// after it, and Dispose frees its tree at once.
    void Release();
    /// A tree its taker is done with, freed on the reading thread (a big tree takes a while to
    /// free, and the start-up need not wait for it); here when that thread has ended.
    void Dispose(nlohmann::json&& tree);

    /// Whether `text` may name an asset file under the assets folder: a relative path of
    /// plain steps (no empty, "." or ".." step, no backslash or control character).
    static bool LooksLikeAssetPath(std::string_view text);

private:
    void Run(std::vector<std::string> assetPaths, std::vector<std::string> inOrder,
             Builders builders);
    // Whether the thread goes on with `file`: it reads it, skips it (its asker took it over) or
    // stops.
    enum class Turn { Read, Skip, Stop };
    Turn Begin(const std::string& file);
    // Files away what was read of `file` for its asker: what `build` (when there is one) makes
    // of it, or else the tree.
    template <class Tree>
    void Settle(std::unordered_map<std::string, std::optional<Tree>>& settled, std::string file,
                std::optional<Tree> tree, const Builder<Tree>* build);
    template <class Tree>
    std::optional<Tree> TakeFrom(std::unordered_map<std::string, std::optional<Tree>>& settled,
                                 const std::string& file);

    const std::filesystem::path _root;
    std::mutex _lock;
    std::condition_variable _changed;
    // Files the reading is done with, by name: the tree, or nothing when it could not be read.
    std::unordered_map<std::string, std::optional<nlohmann::json>> _settled;
    std::unordered_map<std::string, std::optional<nlohmann::ordered_json>> _settledInOrder;
    std::unordered_map<std::string, std::optional<ReadAheadProduct>> _built;
    // The file being read now; those asked for before they were read, which their askers read.
    std::string _reading;
    std::unordered_set<std::string> _claimed;
    // Trees handed back to be freed, and the thread's wake-up for them.
    std::vector<nlohmann::json> _disposals;
    std::condition_variable _disposed;
    bool _ended = false;
    bool _stop = false;
    bool _released = false;
    std::thread _thread;
};

}  // namespace engine::content
