#pragma once
// A rectangle collider: a size and an offset in its object's own space.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Kind::Box) {}

    /// Width and height before the object's scale (negative values count as positive).
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);

    Rect bounds() const override;

    /// Editor fields: the shared collider fields and "size".
    void Fields(content::FieldVisitor& v);

protected:
    void BuildShape(const Affine2& toBody, ColliderShape& out) const override;

private:
    Vec2 _size{1, 1};
};

}  // namespace engine
