/*
 * Connects a transform's position, scale and rotation to the tween manager's generic tweens. The
 * creating functions find the manager of the object, then hand it a getter, a setter and the end
 * value, with the object as owner and the transform as target. Single-axis and whole-vector tweens
 * share the Axis and Whole templates, while rotations, jumps and shakes go to manager methods of
 * their own. Kill, Complete and IsTweening find the tweens again by the transform's address.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {

namespace {

TweenManager* ManagerOf(Transform& t) {
    return TweenManager::For(t.gameObject());
}

// One axis of a 3D value, as a getter/setter pair around the whole value.
template <class Get, class Set>
Tween Axis(Transform& t, float to, float duration, int axis, Get get, Set set) {
    TweenManager* m = ManagerOf(t);
    if (!m)
        return {};
    // The lambdas keep this bare pointer for the tween's whole life, so they rely on the object
    // passed as owner: the core stops moving a tween once its owner is gone.
    Transform* p = &t;
    auto pick = [axis](Vec3 v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return m->To(
        &t.gameObject(), p, [p, get, pick] { return pick(get(*p)); },
        [p, get, set, axis](float v) {
            // Reads the whole vector again on each update, so one component changes and the other
            // two keep what they hold now. That lets MoveX and MoveY run on the same transform
            // together.
            Vec3 value = get(*p);
            (axis == 0 ? value.x : axis == 1 ? value.y : value.z) = v;
            set(*p, value);
        },
        to, duration);
}

// A whole 3D value of the transform through a getter/setter pair.
template <class Get, class Set>
Tween Whole(Transform& t, Vec3 to, float duration, Get get, Set set) {
    TweenManager* m = ManagerOf(t);
    if (!m)
        return {};
    Transform* p = &t;
    return m->To(
        &t.gameObject(), p, [p, get] { return get(*p); }, [p, set](Vec3 v) { set(*p, v); }, to,
        duration);
}

// Getter and setter of a pair must use the same space: Axis writes back the two components it has
// just read, so a mixed pair would shift the other axes under a moved parent.
Vec3 WorldPosition(Transform& t) {
    return t.position();
}
void SetWorldPosition(Transform& t, Vec3 v) {
    t.SetPosition(v);
}
Vec3 LocalPosition(Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, Vec3 v) {
    t.SetLocalPosition(v);
}
Vec3 LocalScale(Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, Vec3 v) {
    t.SetLocalScale(v);
}

}  // namespace

Tween Move(Transform& t, Vec3 to, float duration) {
    return Whole(t, to, duration, WorldPosition, SetWorldPosition);
}

Tween MoveX(Transform& t, float to, float d) {
    return Axis(t, to, d, 0, WorldPosition, SetWorldPosition);
}
Tween MoveY(Transform& t, float to, float d) {
    return Axis(t, to, d, 1, WorldPosition, SetWorldPosition);
}
Tween MoveZ(Transform& t, float to, float d) {
    return Axis(t, to, d, 2, WorldPosition, SetWorldPosition);
}

Tween LocalMove(Transform& t, Vec3 to, float duration) {
    return Whole(t, to, duration, LocalPosition, SetLocalPosition);
}

Tween LocalMoveX(Transform& t, float to, float d) {
    return Axis(t, to, d, 0, LocalPosition, SetLocalPosition);
}
Tween LocalMoveY(Transform& t, float to, float d) {
    return Axis(t, to, d, 1, LocalPosition, SetLocalPosition);
}
Tween LocalMoveZ(Transform& t, float to, float d) {
    return Axis(t, to, d, 2, LocalPosition, SetLocalPosition);
}

Tween Scale(Transform& t, Vec3 to, float duration) {
    return Whole(t, to, duration, LocalScale, SetLocalScale);
}

Tween Scale(Transform& t, float to, float duration) {
    // The number is an end value, not a factor: with 2, a scale of {1, 3, 1} ends at {2, 2, 2} and
    // loses its proportions.
    return Scale(t, Vec3{to, to, to}, duration);
}

Tween Rotate(Transform& t, Vec3 to, float duration, RotateMode mode) {
    TweenManager* m = ManagerOf(t);
    if (!m)
        return {};
    Transform* p = &t;
    // Angles go through ToAngles instead of To, since `mode` has to reach the manager along with
    // the end value.
    return m->ToAngles(
        &t.gameObject(), p, [p] { return p->eulerAngles(); }, [p](Vec3 v) { p->SetEulerAngles(v); },
        to, duration, mode);
}

Tween LocalRotate(Transform& t, Vec3 to, float duration, RotateMode mode) {
    TweenManager* m = ManagerOf(t);
    if (!m)
        return {};
    Transform* p = &t;
    return m->ToAngles(
        &t.gameObject(), p, [p] { return p->localEulerAngles(); },
        [p](Vec3 v) { p->SetLocalEulerAngles(v); }, to, duration, mode);
}

Tween Jump(Transform& t, Vec3 to, float height, int jumps, float duration) {
    TweenManager* m = ManagerOf(t);
    if (!m)
        return {};
    Transform* p = &t;
    return m->Jump(
        &t.gameObject(), p, [p] { return p->position(); }, [p](Vec3 v) { p->SetPosition(v); }, to,
        height, jumps, duration);
}

Tween LocalJump(Transform& t, Vec3 to, float height, int jumps, float duration) {
    TweenManager* m = ManagerOf(t);
    if (!m)
        return {};
    Transform* p = &t;
    return m->Jump(
        &t.gameObject(), p, [p] { return p->localPosition(); },
        [p](Vec3 v) { p->SetLocalPosition(v); }, to, height, jumps, duration);
}

Tween ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // A 2D rotation turns about z alone.
    return ShakeRotation(t, duration, Vec3{0, 0, strength}, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform& t, float duration, Vec3 strength, int vibrato, float randomness,
                    bool fadeOut) {
    TweenManager* m = ManagerOf(t);
    if (!m)
        return {};
    Transform* p = &t;
    // Works on local angles, so the object still follows a parent that turns during the shake. A
    // LocalRotate running at the same time would write the same value.
    return m->Shake(
        &t.gameObject(), p, [p] { return p->localEulerAngles(); },
        [p](Vec3 v) { p->SetLocalEulerAngles(v); }, duration, strength, vibrato, randomness,
        fadeOut);
}

// Matches on the transform's address, the target given at creation; a tween whose target was
// changed with SetTarget is no longer found here.
int Kill(Transform& t, bool complete) {
    TweenManager* m = TweenManager::Find(t.gameObject().runtime());
    // Without a manager there are no tweens to stop, so the count is 0 and no error is raised.
    return m ? m->Kill(&t, complete) : 0;
}

int Complete(Transform& t) {
    TweenManager* m = TweenManager::Find(t.gameObject().runtime());
    return m ? m->Complete(&t) : 0;
}

bool IsTweening(Transform& t) {
    TweenManager* m = TweenManager::Find(t.gameObject().runtime());
    return m && m->IsTweening(&t);
}

}  // namespace engine::tween
