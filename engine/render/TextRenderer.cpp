/*
 * Lays out and draws blocks of text with SDL_ttf, keeping opened fonts and rendered lines in two
 * caches. Draw splits the text with Wrap, places the block by its anchor, then asks Line for a
 * texture per line and sends it as a quad. Measuring and rendering both go through Font, which
 * returns null when no font file was found, so its callers cope with a null font. EndFrame
 * advances the frame counter that ages cached lines; without those calls they stay until
 * destruction.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine::render {

namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

// The translation is ignored: scale, rotation and shear decide whether text can be aligned to
// whole pixels.
bool IsAxisAlignedUnit(const Affine2& m) {
    return std::fabs(m.a - 1) < 1e-3f && std::fabs(m.d - 1) < 1e-3f && std::fabs(m.b) < 1e-6f &&
           std::fabs(m.c) < 1e-6f;
}

}  // namespace

std::filesystem::path TextRenderer::FindFont(const std::filesystem::path& assetsRoot, bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::filesystem::path> places;
    if (!assetsRoot.empty())
        places.push_back(assetsRoot / "Fonts" / file);
    for (const char* dir : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                            "/usr/share/fonts/dejavu", "/usr/local/share/fonts"})
        places.push_back(std::filesystem::path(dir) / file);
    std::error_code ec;
    // The first existing file wins, so a copy in the assets comes before the system's. The error
    // code keeps an unreadable folder from throwing.
    for (auto& p : places)
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    return {};
}

TextRenderer::TextRenderer(const std::filesystem::path& assetsRoot) {
    // On failure both paths stay empty, which makes available() false, and _ttfStarted stays false
    // so the destructor skips TTF_Quit.
    if (TTF_Init() != 0) {
        log::Error("Cannot start the font library: {0}", TTF_GetError());
        return;
    }
    _ttfStarted = true;
    _regularFile = FindFont(assetsRoot, false);
    _boldFile = FindFont(assetsRoot, true);
    if (_boldFile.empty())
        _boldFile = _regularFile;
    if (_regularFile.empty())
        log::Error("Font DejaVuSans.ttf not found (install fonts-dejavu-core); text is not drawn");
}

TextRenderer::~TextRenderer() {
    // Textures belong to an SDL renderer, which frees them when it is destroyed, so this object
    // has to go first. Fonts must likewise be closed before TTF_Quit.
    for (auto& [key, entry] : _lines)
        if (entry.line.texture)
            SDL_DestroyTexture(entry.line.texture);
    for (auto& [key, font] : _fonts)
        if (font)
            TTF_CloseFont(font);
    if (_ttfStarted)
        TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize, bool bold, int outline) {
    if (!available())
        return nullptr;
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    // Outline is a setting on the opened font, so each outline width gets its own TTF_Font rather
    // than changing a shared one.
    auto key = std::make_tuple(pixelSize, bold, outline);
    auto it = _fonts.find(key);
    if (it != _fonts.end())
        return it->second;
    const auto& file = bold ? _boldFile : _regularFile;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!font) {
        log::ErrorOnce("Cannot open font {0}: {1}", file.string(), TTF_GetError());
    } else if (outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    // A null is stored too, so a font that failed to open is not tried again.
    _fonts[key] = font;
    return font;
}

Vec2 TextRenderer::MeasureLine(std::string_view text, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold, 0);
    if (!font || text.empty())
        return {0, font ? static_cast<float>(TTF_FontHeight(font)) : 0.0f};
    int w = 0, h = 0;
    std::string s(text);
    if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0)
        return {};
    return {static_cast<float>(w), static_cast<float>(h)};
}

int TextRenderer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold, 0);
    return font ? TTF_FontLineSkip(font) : 0;
}

std::vector<std::string> TextRenderer::Wrap(std::string_view text, int pixelSize, bool bold,
                                            float maxWidth) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The equal case matters: text ending in a line break still yields a last, empty line, and
    // empty text yields one.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string_view para = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (maxWidth <= 0 || MeasureLine(para, pixelSize, bold).x <= maxWidth) {
            lines.emplace_back(para);
        } else {
            std::string current;
            size_t i = 0;
            while (i < para.size()) {
                size_t space = para.find(' ', i);
                std::string_view word = para.substr(
                    i, space == std::string_view::npos ? std::string_view::npos : space - i);
                std::string candidate =
                    current.empty() ? std::string(word) : current + " " + std::string(word);
                // Words are added greedily until the next would overflow. The emptiness test lets
                // an overlong first word through instead of pushing an empty line before it.
                if (!current.empty() && MeasureLine(candidate, pixelSize, bold).x > maxWidth) {
                    lines.push_back(current);
                    current = std::string(word);
                } else {
                    current = candidate;
                }
                if (space == std::string_view::npos)
                    break;
                i = space + 1;
            }
            lines.push_back(current);
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return lines;
}

const TextLine* TextRenderer::Line(SDL_Renderer* renderer, std::string_view text, int pixelSize,
                                   bool bold, int outline) {
    if (text.empty() || !renderer)
        return nullptr;
    // The size is clamped as in Font, so sizes 1 and 4 share one entry.
    LineKey key{std::string(text), std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize), bold,
                outline};
    auto it = _lines.find(key);
    if (it != _lines.end()) {
        it->second.lastUsed = _frame;
        return it->second.line.texture ? &it->second.line : nullptr;
    }
    CachedLine entry;
    entry.owner = renderer;
    entry.lastUsed = _frame;
    if (TTF_Font* font = Font(key.size, bold, outline)) {
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, key.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface) {
            entry.line.texture = SDL_CreateTextureFromSurface(renderer, surface);
            entry.line.width = surface->w;
            entry.line.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.line.texture) {
                SDL_SetTextureBlendMode(entry.line.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(entry.line.texture, SDL_ScaleModeLinear);
            }
        }
    }
    // Kept even when it failed, so a bad string is not tried again every frame.
    auto [pos, inserted] = _lines.emplace(std::move(key), entry);
    return pos->second.line.texture ? &pos->second.line : nullptr;
}

void TextRenderer::Draw(Graphics& graphics, const TextDraw& d) {
    if (d.text.empty() || !available())
        return;
    std::vector<std::string> lines = Wrap(d.text, d.pixelSize, d.bold, d.wrap ? d.box.width : 0.0f);
    float lineHeight = LineHeight(d.pixelSize, d.bold) * d.lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(lines.size());
    float hf = HorizontalFraction(d.alignment);
    float vf = VerticalFraction(d.alignment);
    // y grows upwards here, and top is the upper edge of the first line. In a 100-high box at y 0,
    // a 40-high block starts at 100 for upper, 70 for middle and 40 for lower anchors.
    float top = d.box.y + vf * d.box.height + (1 - vf) * blockHeight;
    bool snap = IsAxisAlignedUnit(d.toScreen);

    auto quad = [&](const TextLine& line, float x, float yTop, float grow, Color color) {
        // An outlined texture is larger by the outline width on each side; shifting it left and up
        // by grow puts its glyphs right behind the plain ones.
        float x0 = x - grow, x1 = x + line.width - grow;
        float y1 = yTop + grow, y0 = y1 - line.height;
        Vec3 c0 = d.toScreen.Apply({x0, y0, 0});
        // The correction is found on screen but added in text space, which works because the
        // transform has unit scale and no rotation here.
        if (snap) {
            // Whole pixels keep small text sharp.
            float dx = std::round(c0.x) - c0.x, dy = std::round(c0.y) - c0.y;
            x0 += dx;
            x1 += dx;
            y0 += dy;
            y1 += dy;
        }
        Vec2 corners[4] = {d.toScreen.Apply({x0, y0, 0}).xy(), d.toScreen.Apply({x1, y0, 0}).xy(),
                           d.toScreen.Apply({x1, y1, 0}).xy(), d.toScreen.Apply({x0, y1, 0}).xy()};
        graphics.DrawQuad(line.texture, corners, Rect(0, 0, 1, 1), color);
    };

    for (size_t i = 0; i < lines.size(); ++i) {
        // The pointer stays valid while the outline is fetched below, because inserting into a
        // std::map does not move existing entries.
        const TextLine* line = Line(graphics.sdl(), lines[i], d.pixelSize, d.bold, 0);
        if (!line)
            continue;
        float x = d.box.x + hf * d.box.width - hf * line->width;
        float yTop = top - lineHeight * static_cast<float>(i);
        // Outline first, so the fill covers its inner part.
        if (d.outline > 0 && d.outlineColor.a > 0) {
            if (const TextLine* outline =
                    Line(graphics.sdl(), lines[i], d.pixelSize, d.bold, d.outline))
                quad(*outline, x, yTop, static_cast<float>(d.outline), d.outlineColor);
        }
        quad(*line, x, yTop, 0.0f, d.color);
    }
}

void TextRenderer::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0)
        return;
    // A line not drawn for about five seconds is dropped; counters and timers make many.
    for (auto it = _lines.begin(); it != _lines.end();) {
        // Sweeps run at multiples of 60: a line last used in frame 10 is 290 frames old at 300 and
        // stays, then goes at 360.
        if (_frame - it->second.lastUsed > 300) {
            if (it->second.line.texture)
                SDL_DestroyTexture(it->second.line.texture);
            it = _lines.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::render
