#pragma once
// An orthographic camera: it looks down the z axis at its transform's x and y, shows
// `orthographicSize` world units above and below its centre, and draws into its viewport
// (a fraction of the screen).
#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine::render {

enum class CameraClearFlags { SolidColor = 0, Nothing = 1 };

class Camera : public Component {
public:
    /// Half the height of the view in world units.
    float orthographicSize = 5;
    Color backgroundColor = Color::Hex(0x1f2a33);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    /// Cameras with a lower depth draw first.
    float depth = 0;
    /// The part of the screen it draws into, as fractions (x, y from the lower-left, w, h).
    Rect viewportRect{0, 0, 1, 1};

    void Fields(content::FieldVisitor& v);

    /// The main camera: the first made of the active cameras tagged "MainCamera", else the
    /// active one with the lowest depth (the first made among equals); null when there is
    /// none. Found among the enabled cameras only.
    static Camera* Main(const Runtime& runtime);

    /// The viewport in screen pixels.
    Rect pixelRect() const;
    /// Screen pixels per world unit.
    float pixelsPerUnit() const;
    /// Width over height of the viewport.
    float aspect() const;

    /// World point to screen point; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Screen point to world point; the screen z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// The world-to-screen map as a matrix (z carries the camera's depth offset).
    Affine2 WorldToScreenMatrix() const;
    /// The world area in view (its bounding box when the camera is rotated).
    Rect WorldView() const;
};

}  // namespace engine::render

template <>
struct engine::content::EnumNames<engine::render::CameraClearFlags> {
    static constexpr bool defined = true;
    using F = engine::render::CameraClearFlags;
    static inline const std::vector<std::pair<F, const char*>> names = {
        {F::SolidColor, "SolidColor"}, {F::Nothing, "Nothing"}};
};
