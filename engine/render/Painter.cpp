/*
 * Rasterises shapes on the CPU by evaluating signed distances at texel centres. The constructor
 * copies the texture into a float buffer with premultiplied alpha. The hard-edged shapes supply
 * bounds and a distance function to Shape, which turns distance into coverage and colour for
 * Blend, while SoftEllipse computes its own falloff. Finish converts the buffer back once, so
 * nothing painted after it reaches the texture, and the texture has to outlive the painter.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

// Coverage falls from 1 to 0 over one texel centred on the edge: 1 at -0.5, one half at 0, 0 at
// 0.5.
float Smooth(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

// Projects p onto the line and clamps to the ends, which gives thick lines their round caps; a
// segment of zero length counts as the point a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 pa = p - a, ba = b - a;
    float len2 = ba.SqrLength();
    float h = len2 > 0 ? std::clamp(Vec2::Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return (pa - ba * h).Length();
}

Rect Grow(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

Painter::Painter(Texture& target)
    : _target(&target), _width(target.width()), _height(target.height()) {
    _rgba.assign(static_cast<size_t>(_width) * _height * 4, 0.0f);
    // Start from what the texture holds, so painting adds to it.
    const auto& px = target.MutablePixels();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // The texture's rows run top down and the buffer's bottom up, hence the flipped row
            // here and in Finish.
            const Rgba& p = px[static_cast<size_t>(_height - 1 - y) * _width + x];
            float a = p.a / 255.0f;
            float* d = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
            d[0] = p.r / 255.0f * a;
            d[1] = p.g / 255.0f * a;
            d[2] = p.b / 255.0f * a;
            d[3] = a;
        }
    }
}

Painter::~Painter() {
    Finish();
}

void Painter::Finish() {
    if (_finished)
        return;
    _finished = true;
    auto& px = _target->MutablePixels();
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const float* s = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
            Rgba& p = px[static_cast<size_t>(_height - 1 - y) * _width + x];
            float a = std::clamp(s[3], 0.0f, 1.0f);
            auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
            };
            // Divides out the alpha that the buffer's colours are multiplied by; fully clear
            // texels have no colour to recover and would divide by zero.
            if (a > 0) {
                p.r = byte(s[0] / a);
                p.g = byte(s[1] / a);
                p.b = byte(s[2] / a);
            } else {
                p.r = p.g = p.b = 0;
            }
            p.a = byte(a);
        }
    }
    _target->MarkChanged();
}

// Expects x and y inside the buffer, so callers clamp their loops, and coverage from 0 to 1.
// Erasing scales the four channels alike, which keeps the colour premultiplied.
void Painter::Blend(int x, int y, Color c, float coverage, bool erase) {
    float* d = &_rgba[(static_cast<size_t>(y) * _width + x) * 4];
    if (erase) {
        float keep = 1.0f - coverage;
        for (int i = 0; i < 4; ++i) d[i] *= keep;
        return;
    }
    float a = c.a * coverage;
    float inv = 1.0f - a;
    d[0] = c.r * a + d[0] * inv;
    d[1] = c.g * a + d[1] * inv;
    d[2] = c.b * a + d[2] * inv;
    d[3] = a + d[3] * inv;
}

void Painter::Shape(Rect bounds, const std::function<float(Vec2)>& distance, const Paint& paint) {
    // Leaves room for the soft edge, which reaches half a texel past the shape. Clamping to the
    // buffer below lets shapes hang over its borders.
    Rect area = Grow(bounds, 1.5f);
    int x0 = std::max(0, static_cast<int>(std::floor(area.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(area.y)));
    int x1 = std::min(_width - 1, static_cast<int>(std::ceil(area.xMax())));
    int y1 = std::min(_height - 1, static_cast<int>(std::ceil(area.yMax())));
    float h = bounds.height > 0 ? bounds.height : 1.0f;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = distance(p);
            float cov = Smooth(d);
            if (cov <= 0)
                continue;
            if (paint.erase) {
                Blend(x, y, {}, cov, true);
                continue;
            }
            float t = std::clamp((p.y - bounds.y) / h, 0.0f, 1.0f);
            Color c = Color::Lerp(paint.bottom, paint.top, t);
            // With an outline of 2, a texel 1 inside the edge is pure outline, 2 inside is an even
            // mix and 3 inside is pure fill.
            if (paint.outline > 0)
                c = Color::Lerp(paint.outlineColor, c, Smooth(d + paint.outline));
            Blend(x, y, c, cov, false);
        }
    }
}

void Painter::Circle(Vec2 centre, float radius, const Paint& paint) {
    Shape(
        {centre.x - radius, centre.y - radius, radius * 2, radius * 2},
        [=](Vec2 p) { return (p - centre).Length() - radius; }, paint);
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, const Paint& paint) {
    if (std::fabs(radii.x - radii.y) < 1e-3f) {
        Circle(centre, radii.x, paint);
        return;
    }
    Shape(
        {centre.x - radii.x, centre.y - radii.y, radii.x * 2, radii.y * 2},
        [=](Vec2 p) {
            // A close estimate of the distance to an ellipse, good enough for a soft edge.
            Vec2 q = p - centre;
            // k0 is 1 on the edge, and dividing by k1 scales the result to texels: radii 4 and 2
            // with p 6 to the right give 1.5 * 0.5 / 0.375 = 2. At the centre both are 0, so the
            // smaller radius stands in.
            Vec2 k0v{q.x / radii.x, q.y / radii.y};
            Vec2 k1v{q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)};
            float k0 = k0v.Length(), k1 = k1v.Length();
            if (k1 < 1e-6f)
                return -std::min(radii.x, radii.y);
            return k0 * (k0 - 1.0f) / k1;
        },
        paint);
}

void Painter::Box(Rect box, float cornerRadius, const Paint& paint) {
    Vec2 c = box.Center();
    Vec2 half{box.width / 2, box.height / 2};
    // A radius beyond half the shorter side would turn the inner box inside out; a 10 by 4 box
    // asked for 5 gets 2.
    float r = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    Shape(
        box,
        [=](Vec2 p) {
            // Measured from the box shrunk by r: the positive part rounds the corners, the min
            // term gives the depth inside. In a 10 by 4 box with r 1, the centre has q (-4, -1)
            // and distance -2.
            Vec2 q{std::fabs(p.x - c.x) - (half.x - r), std::fabs(p.y - c.y) - (half.y - r)};
            Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        paint);
}

void Painter::Line(Vec2 from, Vec2 to, float width, const Paint& paint) {
    float r = width / 2;
    Rect b{std::min(from.x, to.x) - r, std::min(from.y, to.y) - r, std::fabs(to.x - from.x) + width,
           std::fabs(to.y - from.y) + width};
    Shape(
        b, [=](Vec2 p) { return SegmentDistance(p, from, to) - r; }, paint);
}

void Painter::Polygon(const std::vector<Vec2>& points, const Paint& paint) {
    if (points.size() < 3)
        return;
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (auto& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Capturing the points by reference works because Shape finishes with the function before it
    // returns.
    Shape(
        {minX, minY, maxX - minX, maxY - minY},
        [&points](Vec2 p) {
            float best = 1e30f;
            bool inside = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                Vec2 a = points[j], b = points[i];
                best = std::min(best, SegmentDistance(p, a, b));
                // Each crossing to the right of p flips inside. Using > on both ends counts a
                // shared corner once and skips level edges, so the division never meets zero.
                if ((b.y > p.y) != (a.y > p.y) &&
                    p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
                    inside = !inside;
            }
            return inside ? -best : best;
        },
        paint);
}

void Painter::Ring(Vec2 centre, float radius, float width, const Paint& paint) {
    // The band is centred on the radius: 10 with width 4 covers 8 to 12.
    float outer = radius + width / 2;
    Shape(
        {centre.x - outer, centre.y - outer, outer * 2, outer * 2},
        [=](Vec2 p) { return std::fabs((p - centre).Length() - radius) - width / 2; }, paint);
}

void Painter::SoftEllipse(Vec2 centre, Vec2 radii, Color color, float softness) {
    softness = std::clamp(softness, 0.01f, 1.0f);
    int x0 = std::max(0, static_cast<int>(centre.x - radii.x - 1));
    int x1 = std::min(_width - 1, static_cast<int>(centre.x + radii.x + 1));
    int y0 = std::max(0, static_cast<int>(centre.y - radii.y - 1));
    int y1 = std::min(_height - 1, static_cast<int>(centre.y + radii.y + 1));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec2 q{(x + 0.5f - centre.x) / radii.x, (y + 0.5f - centre.y) / radii.y};
            float r = q.Length();
            // Full strength up to 1 - softness of the radius, then a smooth fall: at softness 0.5
            // and r 0.75, t is 0.5 and so is the coverage.
            float t = std::clamp((1.0f - r) / softness, 0.0f, 1.0f);
            if (t <= 0)
                continue;
            Blend(x, y, color, t * t * (3 - 2 * t), false);
        }
    }
}

void Painter::Speckles(Rect area, int count, float minRadius, float maxRadius, Color color,
                       std::uint32_t seed, bool wrap) {
    for (int i = 0; i < count; ++i) {
        auto unit = [&](std::uint32_t salt) {
            return (Hash(seed * 9781u + static_cast<std::uint32_t>(i) * 6271u + salt) & 0xffffff) /
                   float(0xffffff);
        };
        Vec2 c{area.x + unit(1) * area.width, area.y + unit(2) * area.height};
        float r = minRadius + (maxRadius - minRadius) * unit(3);
        Color tint = color.WithAlpha(color.a * (0.5f + 0.5f * unit(4)));
        Circle(c, r, Paint::Flat(tint));
        if (wrap) {
            // Copies across the edges so that the texture tiles without seams.
            for (float dx : {-1.0f, 0.0f, 1.0f}) {
                for (float dy : {-1.0f, 0.0f, 1.0f}) {
                    if (dx == 0 && dy == 0)
                        continue;
                    // Shifts by the texture's size, not the area's: at width 64, a spot at x 63
                    // with radius 3 gets a copy at x -1, which fills in the left edge.
                    Vec2 o{c.x + dx * _width, c.y + dy * _height};
                    if (o.x + r < 0 || o.y + r < 0 || o.x - r > _width || o.y - r > _height)
                        continue;
                    Circle(o, r, Paint::Flat(tint));
                }
            }
        }
    }
}

}  // namespace engine::render
