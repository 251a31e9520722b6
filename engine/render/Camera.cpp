#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Screen.h"

namespace engine::render {

void Camera::Fields(content::FieldVisitor& v) {
    v.Field("orthographicSize", orthographicSize);
    v.Field("backgroundColor", backgroundColor);
    v.Field("clearFlags", clearFlags);
    v.Field("depth", depth);
    v.Field("viewportRect", viewportRect);
}

Camera* Camera::Main(const Runtime& runtime) {
    // Among equals the one made first, whatever order they were enabled in.
    auto earlier = [](const Camera* a, const Camera* b) {
        return !b || a->creationOrder() < b->creationOrder();
    };
    Camera* tagged = nullptr;
    Camera* lowest = nullptr;
    for (Camera* cam : runtime.Enabled<Camera>()) {
        if (cam->gameObject().tag() == "MainCamera" && earlier(cam, tagged))
            tagged = cam;
        if (!lowest || cam->depth < lowest->depth ||
            (cam->depth == lowest->depth && earlier(cam, lowest)))
            lowest = cam;
    }
    return tagged ? tagged : lowest;
}

Rect Camera::pixelRect() const {
    const Screen& s = Screen::Of(runtime());
    float w = static_cast<float>(s.width()), h = static_cast<float>(s.height());
    return {viewportRect.x * w, viewportRect.y * h, viewportRect.width * w,
            viewportRect.height * h};
}

float Camera::pixelsPerUnit() const {
    float size = std::max(orthographicSize, 1e-4f);
    return pixelRect().height / (2 * size);
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Affine2 Camera::WorldToScreenMatrix() const {
    Rect view = pixelRect();
    float ppu = pixelsPerUnit();
    Vec3 pos = transform().position();
    float rad = -transform().rotation() * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Screen = viewport centre + ppu * rotate(-angle) * (world - camera).
    Affine2 m;
    m.a = ppu * cs;
    m.b = ppu * sn;
    m.c = -ppu * sn;
    m.d = ppu * cs;
    m.tx = view.x + view.width / 2 - (m.a * pos.x + m.c * pos.y);
    m.ty = view.y + view.height / 2 - (m.b * pos.x + m.d * pos.y);
    m.tz = -pos.z;
    return m;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenMatrix().Apply(world);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return WorldToScreenMatrix().Inverse().Apply(screen);
}

Rect Camera::WorldView() const {
    return WorldToScreenMatrix().Inverse().Bounds(pixelRect());
}

}  // namespace engine::render
