#pragma once
// Image files for tests that put pictures where the game looks for them.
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

}  // namespace test
