#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void Affine2::Corners(const Rect& r, Vec2 (&out)[4]) const {
    out[0] = Apply({r.x, r.y, 0}).xy();
    out[1] = Apply({r.xMax(), r.y, 0}).xy();
    out[2] = Apply({r.xMax(), r.yMax(), 0}).xy();
    out[3] = Apply({r.x, r.yMax(), 0}).xy();
}

Rect Affine2::Bounds(const Rect& r) const {
    Vec2 corners[4];
    Corners(r, corners);
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2 Affine2::Inverse() const {
    float det = a * d - b * c;
    Affine2 r;
    if (std::fabs(det) < 1e-12f) {
        // A collapsed scale has no inverse; undo the translation only.
        r.tx = -tx;
        r.ty = -ty;
        r.tz = -tz;
        return r;
    }
    float inv = 1.0f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    r.tz = -tz;
    return r;
}

Transform* Transform::parent() const {
    GameObject* p = _owner->parent();
    return p ? &p->transform() : nullptr;
}

Affine2 Transform::LocalMatrix() const {
    // Most parts of a scene are not turned; they need no sine and cosine.
    float cs = 1, sn = 0;
    if (_localEuler.z != 0) {
        float rad = _localEuler.z * kDegToRad;
        cs = std::cos(rad);
        sn = std::sin(rad);
    }
    Affine2 m;
    m.a = cs * _localScale.x;
    m.b = sn * _localScale.x;
    m.c = -sn * _localScale.y;
    m.d = cs * _localScale.y;
    m.tx = _localPosition.x;
    m.ty = _localPosition.y;
    m.tz = _localPosition.z;
    return m;
}

void Transform::Compose(const Transform* p) const {
    if (p) {
        p->_childCurrent = true;
        _world = p->_world * LocalMatrix();
        _worldEuler = p->_worldEuler + _localEuler;
        _worldScale = Vec3::Scale(_localScale, p->_worldScale);
    } else {
        _world = LocalMatrix();
        _worldEuler = _localEuler;
        _worldScale = _localScale;
    }
    _stale = false;
    _inverseStale = true;
}

void Transform::Refresh() const {
    const Transform* p = parent();
    if (!p || !p->_stale) {
        Compose(p);  // the usual case: everything above is current
        return;
    }
    // The stale ones form one chain from here up to the first current transform or the root.
    thread_local std::vector<const Transform*> chain;
    chain.clear();
    for (const Transform* t = this; t && t->_stale; t = t->parent()) chain.push_back(t);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Compose((*it)->parent());
}

void Transform::RaiseListenersAbove() const {
    for (const Transform* t = parent(); t; t = t->parent())
        if (t->_watch & kListens)
            t->_watch |= kHeard;
}

void Transform::MarkChanged() {
    ++_changes;
    TellListeners();
    if (_stale)
        return;
    _stale = true;
    // Nothing below was asked for its world values since the last marking (a part of a
    // rig, or a body whose child colliders nobody looks at): nothing below to tell.
    if (!_childCurrent)
        return;
    thread_local std::vector<Transform*> stack;
    size_t base = stack.size();  // marking never calls out, but stay correct if it nests
    stack.push_back(this);
    while (stack.size() > base) {
        Transform* t = stack.back();
        stack.pop_back();
        t->_stale = true;
        if (!t->_childCurrent)
            continue;
        t->_childCurrent = false;  // all of them are stale once this loop is done
        GameObject& o = *t->_owner;
        for (int i = 0, n = o.childCount(); i < n; ++i) {
            Transform& child = o.GetChild(i).transform();
            // Below a stale transform everything is stale already.
            if (!child._stale)
                stack.push_back(&child);
        }
    }
}

const Affine2& Transform::WorldToLocalMatrix() const {
    if (_stale)
        Refresh();
    if (_inverseStale) {
        _worldInverse = _world.Inverse();
        _inverseStale = false;
    }
    return _worldInverse;
}

Vec3 Transform::position() const {
    const Affine2& m = WorldMatrix();
    return {m.tx, m.ty, m.tz};
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
    if (_stale)
        Refresh();
    return _worldEuler;
}

void Transform::SetEulerAngles(Vec3 world) {
    Transform* p = parent();
    SetLocalEulerAngles(p ? world - p->eulerAngles() : world);
}

void Transform::SetRotation(float degrees) {
    Transform* p = parent();
    SetLocalRotation(p ? degrees - p->rotation() : degrees);
}

Vec3 Transform::lossyScale() const {
    if (_stale)
        Refresh();
    return _worldScale;
}

Vec2 Transform::right() const {
    return TransformDirection({1, 0}).Normalized();
}
Vec2 Transform::up() const {
    return TransformDirection({0, 1}).Normalized();
}

int Transform::childCount() const {
    return _owner->childCount();
}
Transform& Transform::GetChild(int index) const {
    return _owner->GetChild(index).transform();
}
int Transform::GetSiblingIndex() const {
    return _owner->siblingIndex();
}
void Transform::SetSiblingIndex(int index) {
    _owner->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    _owner->SetSiblingIndex(1 << 30);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    _owner->SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace engine
