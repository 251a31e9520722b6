#include "engine/render/Screen.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace engine::render {

void Screen::SetSize(int width, int height) {
    _width = std::max(1, width);
    _height = std::max(1, height);
}

Rect Screen::safeArea() const {
    Rect full(0, 0, static_cast<float>(_width), static_cast<float>(_height));
    if (!_simulated)
        return full;
    // Clipped to the screen so a simulated notch larger than a resized window still works.
    float x0 = std::clamp(_simulated->x, 0.0f, full.width);
    float x1 = std::clamp(_simulated->xMax(), 0.0f, full.width);
    float top = std::clamp(_simulated->y, 0.0f, full.height);
    float bottom = std::clamp(_simulated->yMax(), 0.0f, full.height);
    return {x0, full.height - bottom, x1 - x0, bottom - top};
}

bool Screen::ParseSafeArea(std::string_view text, Rect& out) {
    float v[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        size_t end = text.find(',', start);
        if ((i < 3) != (end != std::string_view::npos))
            return false;
        std::string part(text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start));
        try {
            size_t used = 0;
            v[i] = std::stof(part, &used);
            if (used != part.size())
                return false;
        } catch (...) {
            return false;
        }
        start = end + 1;
    }
    if (v[2] <= 0 || v[3] <= 0)
        return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace engine::render
