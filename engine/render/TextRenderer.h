#pragma once
// Text through SDL2_ttf with the DejaVu Sans font: fonts opened once per pixel size, every
// line rendered once into a white texture and kept while it is drawn (colour comes from the
// vertices), lines broken to a width, and blocks of lines placed by a TextAnchor.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/render/TextAnchor.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine::render {

class Graphics;

/// A rendered line: white glyphs on transparent pixels.
struct TextLine {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

/// One block of text to draw. Layout happens in "text pixels" (the font's own pixels);
/// `toScreen` maps that space to the screen, so a caller can draw text scaled, rotated or
/// placed in the world.
struct TextDraw {
    std::string_view text;
    int pixelSize = 32;
    bool bold = false;
    Color color{1, 1, 1, 1};
    int outline = 0;  // outline width in text pixels, 0 for none
    Color outlineColor{0, 0, 0, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    /// The box to align in (text pixels); a zero-size box aligns around a point.
    Rect box;
    /// Break lines wider than the box.
    bool wrap = false;
    float lineSpacing = 1.0f;
    Affine2 toScreen;
};

class TextRenderer {
public:
    /// Looks for the font under `assetsRoot`/Fonts, then in the system's font folder.
    explicit TextRenderer(const std::filesystem::path& assetsRoot = {});
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// False when no font file was found; text then draws nothing.
    bool available() const { return !_regularFile.empty(); }
    static std::filesystem::path FindFont(const std::filesystem::path& assetsRoot, bool bold);

    /// Size in pixels of one line of text.
    Vec2 MeasureLine(std::string_view text, int pixelSize, bool bold);
    /// Distance between the baselines of two lines.
    int LineHeight(int pixelSize, bool bold);
    /// Splits at line breaks and, when `maxWidth` > 0, between words so that no line is
    /// wider than it (a single word wider than that keeps a line of its own).
    std::vector<std::string> Wrap(std::string_view text, int pixelSize, bool bold, float maxWidth);

    /// The line as a texture (its outline alone when `outline` > 0); null for empty text.
    const TextLine* Line(SDL_Renderer* renderer, std::string_view text, int pixelSize, bool bold,
                         int outline = 0);

    /// Draws a block of text.
    void Draw(Graphics& graphics, const TextDraw& draw);

    /// Lines not drawn for a while are released.
    void EndFrame();
    size_t cachedLines() const { return _lines.size(); }

private:
    TTF_Font* Font(int pixelSize, bool bold, int outline);
    struct LineKey {
        std::string text;
        int size;
        bool bold;
        int outline;
        bool operator<(const LineKey& o) const {
            return std::tie(size, bold, outline, text) <
                   std::tie(o.size, o.bold, o.outline, o.text);
        }
    };
    struct CachedLine {
        TextLine line;
        SDL_Renderer* owner = nullptr;
        long long lastUsed = 0;
    };

    std::filesystem::path _regularFile;
    std::filesystem::path _boldFile;
    std::map<std::tuple<int, bool, int>, TTF_Font*> _fonts;
    std::map<LineKey, CachedLine> _lines;
    long long _frame = 0;
    bool _ttfStarted = false;
};

}  // namespace engine::render
