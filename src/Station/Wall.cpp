#include "Station/Wall.h"

#include "Station/WallManager.h"
#include "Station/wallShake.h"

void Wall::Fields(engine::content::FieldVisitor& v) {
    EntityFields(v);
    v.Field("_wallShakeAnimator", _wallShakeAnimator);
    v.Field("enemies", enemies);
    v.Field("explosions", explosions);
    v.Field("shake", shake);
    v.Field("shakeAnim", shakeAnim);
    v.Field("_wallManager", _wallManager);
}
