#pragma once
// A set of particle effects played together, in the order they are listed.
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"

namespace engine::render {
class ParticleEmitter;
}

class VFXPlay : public engine::Component {
public:
    /// Editor: the effects.
    std::vector<engine::render::ParticleEmitter*> VFX;

    void Fields(engine::content::FieldVisitor& v);

    /// Starts every effect, in list order.
    void playAll();
};
