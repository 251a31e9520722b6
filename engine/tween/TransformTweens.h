#pragma once
// Tweens of a transform: position (world or local, whole or one axis), scale, rotation,
// jumps and rotation shakes. Each is owned by the transform's object (killed when it is
// destroyed) and made on the transform as its target, so Kill(transform) stops them all.
// They use the tween manager of the object's runtime; without one they log an error and
// return an empty handle.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

/// World position.
Tween Move(Transform& transform, Vec3 to, float duration);
Tween MoveX(Transform& transform, float to, float duration);
Tween MoveY(Transform& transform, float to, float duration);
Tween MoveZ(Transform& transform, float to, float duration);
/// Local position.
Tween LocalMove(Transform& transform, Vec3 to, float duration);
Tween LocalMoveX(Transform& transform, float to, float duration);
Tween LocalMoveY(Transform& transform, float to, float duration);
Tween LocalMoveZ(Transform& transform, float to, float duration);
/// Local scale, per axis or uniform.
Tween Scale(Transform& transform, Vec3 to, float duration);
Tween Scale(Transform& transform, float to, float duration);
/// World Euler angles in degrees.
Tween Rotate(Transform& transform, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
/// Local Euler angles in degrees.
Tween LocalRotate(Transform& transform, Vec3 to, float duration,
                  RotateMode mode = RotateMode::Fast);
/// A move of the world position to `to` in `jumps` arcs `height` high.
Tween Jump(Transform& transform, Vec3 to, float height, int jumps, float duration);
/// The same on the local position.
Tween LocalJump(Transform& transform, Vec3 to, float height, int jumps, float duration);
/// Shakes the local rotation about z by up to `strength` degrees and brings it back.
Tween ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);
/// Shakes the local rotation with a strength per axis.
Tween ShakeRotation(Transform& transform, float duration, Vec3 strength, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

/// Kills the tweens made on `transform` (completing each first with `complete`).
int Kill(Transform& transform, bool complete = false);
/// Completes the tweens made on `transform`.
int Complete(Transform& transform);
bool IsTweening(Transform& transform);

}  // namespace engine::tween
