#pragma once
// A circle collider: a radius and an offset in its object's own space. Under an uneven
// scale the circle takes the larger of the two scales.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    CircleCollider() : Collider(Kind::Circle) {}

    /// Radius before the object's scale (a negative value counts as positive).
    float radius() const { return _radius; }
    void SetRadius(float radius);

    Rect bounds() const override;

    /// Editor fields: the shared collider fields and "radius".
    void Fields(content::FieldVisitor& v);

protected:
    void BuildShape(const Affine2& toBody, ColliderShape& out) const override;

private:
    float _radius = 0.5f;
};

}  // namespace engine
