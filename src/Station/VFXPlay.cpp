#include "Station/VFXPlay.h"

#include "engine/render/ParticleEmitter.h"

void VFXPlay::Fields(engine::content::FieldVisitor& v) {
    v.Field("VFX", VFX);
}

void VFXPlay::playAll() {
    for (engine::render::ParticleEmitter* effect : VFX)
        if (effect)
            effect->Play();
}
