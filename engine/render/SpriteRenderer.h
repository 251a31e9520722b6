#pragma once
// Draws a sprite at its object's transform: tinted by a colour (with alpha), mirrored on
// either axis, and either at its own size or tiled over a given size (roads, ground, walls).
#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine::render {

enum class SpriteDrawMode { Simple = 0, Tiled = 2 };

class SpriteRenderer : public WorldDrawable {
public:
    Sprite* sprite = nullptr;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// The area covered in Tiled mode, in world units, around the sprite's pivot.
    Vec2 size{1, 1};

    void Fields(content::FieldVisitor& v);

    /// The area drawn, around the pivot, in the object's local units.
    Rect localBounds() const;

    bool WorldBounds(Rect& out) const override;
    void Draw(DrawContext& context) override;
};

}  // namespace engine::render

template <>
struct engine::content::EnumNames<engine::render::SpriteDrawMode> {
    static constexpr bool defined = true;
    using M = engine::render::SpriteDrawMode;
    static inline const std::vector<std::pair<M, const char*>> names = {{M::Simple, "Simple"},
                                                                        {M::Tiled, "Tiled"}};
};
