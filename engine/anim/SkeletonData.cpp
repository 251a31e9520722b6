/*
 * Makes a rig's parts and animations ready to play. Reading the fields ends in Prepare, which
 * rejects bad keys, turns each timeline's part path into an index and gathers, per part, the
 * channels that are keyed. Find then looks animations up by name, which works because Prepare lets
 * no name in twice.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <set>

#include "engine/content/ContentError.h"
#include "engine/content/FieldVisitor.h"

namespace engine::anim {

namespace {

// `where` spells out the place of the keys, asked only when they fail.
template <class T, class Where>
void CheckKeys(const std::vector<AnimationKey<T>>& k, const Where& where) {
    if (!keys::InTimeOrder(k))
        throw content::ContentError(where() + " keys are not in time order");
    // With the order already checked, the first key is the earliest, so it alone can show a
    // negative time.
    if (!k.empty() && k.front().time < 0)
        throw content::ContentError(where() + " has a key before 0");
}

}  // namespace

void SkeletonData::Fields(content::FieldVisitor& v) {
    v.Field("parts", parts);
    v.Field("defaultMix", defaultMix);
    v.Field("animations", animations);
    if (v.reading()) {
        try {
            Prepare();
        } catch (const content::ContentError& e) {
            // A failure of any check, a negative defaultMix or an empty part path included, is
            // reported on the animations field.
            v.Fail("animations", e.what());
        }
    }
}

void SkeletonData::Prepare(const std::string& where) {
    if (defaultMix < 0)
        throw content::ContentError(where + ": defaultMix is below 0");
    std::set<std::string, std::less<>> names;
    for (const std::string& p : parts)
        if (p.empty())
            throw content::ContentError(where + ": a part has an empty path");
    // Starts every mask from 0, so preparing again does not keep channels of animations that have
    // since been removed.
    _channels.assign(parts.size(), 0);
    for (Animation& a : animations) {
        // The places in the messages are spelled out only for a failure: a file with many
        // animations would otherwise build several strings for every timeline it checks.
        auto at = [&] { return where + ": animation '" + a.name + "'"; };
        if (a.name.empty())
            throw content::ContentError(where + ": an animation has no name");
        if (!names.insert(a.name).second)
            throw content::ContentError(at() + " is there twice");
        float last = 0;
        for (PartTimeline& t : a.parts) {
            auto it = std::find(parts.begin(), parts.end(), t.part);
            if (it == parts.end())
                throw content::ContentError(at() + " moves '" + t.part + "', which is not a part");
            // The index is a place in parts, so once that list is reordered Prepare has to run
            // again.
            t.partIndex = static_cast<int>(it - parts.begin());
            auto keysOf = [&](const char* channel) {
                return [&at, &t, channel] { return at() + " part '" + t.part + "' " + channel; };
            };
            CheckKeys(t.position, keysOf("position"));
            CheckKeys(t.rotation, keysOf("rotation"));
            CheckKeys(t.scale, keysOf("scale"));
            CheckKeys(t.color, keysOf("color"));
            CheckKeys(t.sprite, keysOf("sprite"));
            // Gathered over all animations: if one keys a part's rotation and another its colour,
            // the part's mask holds both.
            _channels[static_cast<size_t>(t.partIndex)] |= t.Channels();
            last = std::max(last, t.LastTime());
        }
        if (a.duration < 0)
            throw content::ContentError(at() + " has a negative duration");
        // Keys ending at 0.4 on one part and 0.6 on another give 0.6; an animation without keys
        // stays at 0.
        if (a.duration == 0)
            a.duration = last;
    }
}

// The result points into animations, so it is good only until that vector changes.
const Animation* SkeletonData::Find(std::string_view name) const {
    for (const Animation& a : animations)
        if (a.name == name)
            return &a;
    return nullptr;
}

}  // namespace engine::anim
