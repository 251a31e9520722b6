#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine::anim {

namespace {

using PartPose = Skeleton::PartPose;

PartPose Mix(const PartPose& a, const PartPose& b, float t) {
    PartPose r;
    r.position = Vec2::Lerp(a.position, b.position, t);
    r.rotation = Lerp(a.rotation, b.rotation, t);
    r.scale = Vec2::Lerp(a.scale, b.scale, t);
    r.color = Color::Lerp(a.color, b.color, t);
    // A sprite cannot be half shown: it switches halfway.
    const PartPose& s = t < 0.5f ? a : b;
    r.sprite = s.sprite;
    r.hasSprite = s.hasSprite;
    return r;
}

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// Puts the keys of `animation` at `time` into `out`, over `base` (which may be `out` itself:
// each value is read from the base before it is written).
void Keys(const Animation& animation, float time, MixBlend blend, const std::vector<PartPose>& base,
          std::vector<PartPose>& out) {
    bool add = blend == MixBlend::Add;
    for (const PartTimeline& t : animation.parts) {
        if (t.partIndex < 0 || static_cast<size_t>(t.partIndex) >= out.size())
            continue;
        PartPose& p = out[static_cast<size_t>(t.partIndex)];
        const PartPose& b = base[static_cast<size_t>(t.partIndex)];
        if (!t.position.empty()) {
            Vec2 v = keys::Sample(t.position, time);
            p.position = add ? b.position + v : v;
        }
        if (!t.rotation.empty()) {
            float v = keys::Sample(t.rotation, time);
            p.rotation = add ? b.rotation + v : v;
        }
        if (!t.scale.empty()) {
            Vec2 v = keys::Sample(t.scale, time);
            p.scale = add ? Vec2{b.scale.x * v.x, b.scale.y * v.y} : v;
        }
        if (!t.color.empty()) {
            Color v = keys::Sample(t.color, time);
            p.color = add ? Multiply(b.color, v) : v;
        }
        if (!t.sprite.empty()) {
            p.sprite = keys::Sample(t.sprite, time);
            p.hasSprite = true;
        }
    }
}

}  // namespace

bool AnimationState::ValidTrack(int track) const {
    if (track >= 0 && track < kMaxTracks)
        return true;
    log::Error("Animation track {0} is out of range", track);
    return false;
}

std::shared_ptr<TrackEntry> AnimationState::Place(int track, const Animation& animation, bool loop,
                                                  float mixDuration) {
    std::shared_ptr<TrackEntry> entry = TakeSpare();
    if (entry)
        *entry = TrackEntry(animation, track, loop);
    else
        entry = std::make_shared<TrackEntry>(animation, track, loop);
    if (track >= _trackCount) {
        _trackCount = static_cast<std::uint8_t>(track + 1);
        if (_trackCount > kTracksInPlace)
            _moreTracks.resize(_trackCount - kTracksInPlace);
    }
    auto& slot = Slot(static_cast<size_t>(track));
    entry->mixDuration = std::max(mixDuration, 0.0f);
    if (slot && entry->mixDuration > 0)
        entry->_mixingFrom = std::move(slot);
    else
        Retire(std::move(slot));
    slot = entry;
    return entry;
}

void AnimationState::Retire(std::shared_ptr<TrackEntry> entry) {
    if (!entry)
        return;
    Retire(std::move(entry->_mixingFrom));
    _spare.push_back(std::move(entry));
}

std::shared_ptr<TrackEntry> AnimationState::TakeSpare() {
    while (!_spare.empty()) {
        std::shared_ptr<TrackEntry> entry = std::move(_spare.back());
        _spare.pop_back();
        // One still held elsewhere (a completion being reported) is left to its holder.
        if (entry.use_count() == 1)
            return entry;
    }
    return nullptr;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    if (!ValidTrack(track))
        return nullptr;
    const Animation* a = _data ? _data->Find(name) : nullptr;
    if (!a) {
        log::Error("Animation '{0}' not found in '{1}'", name,
                   _data ? _data->assetPath() : std::string("no skeleton data"));
        return nullptr;
    }
    return Place(track, *a, loop, _data->defaultMix).get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!ValidTrack(track))
        return nullptr;
    return Place(track, Animation::Empty(), false, mixDuration).get();
}

void AnimationState::ClearTrack(int track) {
    if (track >= 0 && track < _trackCount)
        Retire(std::move(Slot(static_cast<size_t>(track))));
}

void AnimationState::ClearTracks() {
    for (size_t i = 0; i < _trackCount; ++i) Retire(std::move(Slot(i)));
    _trackCount = 0;
    _moreTracks.clear();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= _trackCount)
        return nullptr;
    return Slot(static_cast<size_t>(track)).get();
}

void AnimationState::Update(float deltaTime) {
    float dt = deltaTime * timeScale;
    if (dt < 0)
        dt = 0;
    // The list of completions is only touched when there is one: it is empty between updates.
    bool anyDone = false;
    for (size_t i = 0; i < _trackCount; ++i) {
        std::shared_ptr<TrackEntry>& slot = Slot(i);
        if (!slot)
            continue;
        TrackEntry& e = *slot;
        float d = e._animation->duration;
        float step = dt * e.timeScale;
        float before = e._trackTime;
        e._trackTime += step;
        if (!e._animation->IsEmpty() && step > 0) {
            bool done = false;
            if (d <= 0)
                done = before == 0;
            else if (e.loop)
                done = std::floor(e._trackTime / d) > std::floor(before / d);
            else
                done = before < d && e._trackTime >= d;
            if (done) {
                _completed.push_back(slot);
                anyDone = true;
            }
        }
        // The entries being faded out keep playing until the fade is over.
        for (TrackEntry* to = &e; to->_mixingFrom; to = to->_mixingFrom.get()) {
            TrackEntry& from = *to->_mixingFrom;
            to->_mixTime += step;
            from._trackTime += dt * from.timeScale;
            if (to->_mixTime >= to->mixDuration) {
                Retire(std::move(to->_mixingFrom));
                break;
            }
        }
    }
    // Raised after every track has moved: handlers may clear or replace tracks. The list
    // holds the entries, so they outlive a clear.
    if (!anyDone)
        return;
    auto completed = std::move(_completed);
    _completed.clear();
    for (auto& e : completed) Complete.Invoke(*e);
    // The list goes back for the next pass, unless a handler's own update made a new one.
    if (_completed.capacity() == 0) {
        completed.clear();
        _completed = std::move(completed);
    }
}

void AnimationState::Pose(const TrackEntry& entry, const std::vector<PartPose>& base,
                          std::vector<PartPose>& out, size_t depth) {
    out = base;
    Keys(*entry._animation, entry.AnimationTime(), entry.mixBlend, base, out);
    if (!entry._mixingFrom || entry.mixDuration <= 0)
        return;
    if (_scratch.size() <= depth)
        _scratch.resize(depth + 1);
    std::vector<PartPose>& from = _scratch[depth];
    Pose(*entry._mixingFrom, base, from, depth + 1);
    float t = std::clamp(entry._mixTime / entry.mixDuration, 0.0f, 1.0f);
    for (size_t i = 0; i < out.size(); ++i) out[i] = Mix(from[i], out[i], t);
}

void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.FetchParts();
    skeleton.ResetPose();
    std::vector<PartPose>& pose = skeleton.pose();
    for (size_t track = 0; track < _trackCount; ++track) {
        const std::shared_ptr<TrackEntry>& slot = Slot(track);
        if (!slot)
            continue;
        const TrackEntry& entry = *slot;
        float alpha = std::clamp(entry.alpha, 0.0f, 1.0f);
        if (!entry._mixingFrom || entry.mixDuration <= 0) {
            // Nothing fading: an empty track leaves the pose as it is, and a full-weight one
            // keys straight into it, with no copies.
            if (entry._animation->IsEmpty())
                continue;
            if (alpha >= 1) {
                Keys(*entry._animation, entry.AnimationTime(), entry.mixBlend, pose, pose);
                continue;
            }
        }
        // Each track poses over what the tracks below made, weighted by its alpha.
        if (_scratch.size() < 2)
            _scratch.resize(2);
        std::vector<PartPose>& base = _scratch[0];
        std::vector<PartPose>& over = _scratch[1];
        base = pose;
        Pose(entry, base, over, 2);
        for (size_t i = 0; i < pose.size(); ++i)
            pose[i] = alpha >= 1 ? over[i] : Mix(base[i], over[i], alpha);
    }
    skeleton.ApplyPose();
}

}  // namespace engine::anim
