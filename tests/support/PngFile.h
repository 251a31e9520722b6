#pragma once
// Image files for tests: pictures put where the game looks for them, and the colours of the
// pictures the game wrote.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <filesystem>

namespace test {

/// Writes a `width` x `height` PNG of one colour; false when it cannot be written.
inline bool WriteSolidPng(const std::filesystem::path& file, int width, int height, std::uint8_t r,
                          std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    bool written = IMG_SavePNG(s, file.string().c_str()) == 0;
    SDL_FreeSurface(s);
    return written;
}

struct Rgb {
    int r, g, b;
};

/// The colour of the pixel at `x`, `y` (from the top-left) of a loaded picture.
inline Rgb PixelAt(SDL_Surface* surface, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    Rgb out{p[0], p[1], p[2]};
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace test
