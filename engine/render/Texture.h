#pragma once
// An RGBA image in memory (straight alpha, rows from the top), the pixels behind sprites.
// Procedural textures are painted on first use; smaller copies for drawing far below their
// size are made on demand.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

/// One texel: red, green, blue and alpha in memory order.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Texture {
public:
    using Painter = std::function<void(Texture&)>;

    /// A transparent image of the given size (at least 1 x 1).
    Texture(int width, int height);
    /// An image whose pixels `paint` fills the first time they are asked for.
    Texture(int width, int height, Painter paint);

    /// Reads a PNG file; null (and `error` set) when it cannot be read.
    static std::shared_ptr<Texture> LoadPng(const std::filesystem::path& file, std::string& error);

    int width() const { return _width; }
    int height() const { return _height; }
    /// Unique for the life of the program; the draw side caches its copies by it.
    std::uint64_t id() const { return _id; }
    /// Goes up whenever the pixels change, so cached copies know they are stale.
    std::uint32_t version() const { return _version; }

    /// The pixels, painted first if they are painted lazily.
    const std::vector<Rgba>& pixels() const;
    Rgba At(int x, int y) const;
    /// Writable pixels; call MarkChanged afterwards.
    std::vector<Rgba>& MutablePixels();
    void MarkChanged();

    /// A copy halved `level` times (level 0 is the image itself), each texel the
    /// alpha-weighted mean of the four below it so edges do not darken.
    const Texture& Level(int level) const;
    /// How many halvings are worth keeping (until a side would drop below 8 texels).
    int levelCount() const;

private:
    void EnsurePainted() const;

    int _width;
    int _height;
    std::uint64_t _id;
    std::uint32_t _version = 1;
    mutable std::vector<Rgba> _pixels;
    mutable Painter _paint;
    mutable std::vector<std::unique_ptr<Texture>> _levels;
    mutable std::uint32_t _levelsVersion = 0;
};

}  // namespace engine::render
