#pragma once
// The mixer: a tree of groups under "Master" and named volume parameters exposed to the game.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine::audio {

/// A tree of groups with one root and a set of exposed parameters, each bound to the volume
/// of one group in decibels. The tree is fixed once built; parameters change on the main
/// thread while the audio thread mixes.
///
/// The JSON form (the mixer asset):
///   { "name": "Mixer",
///     "groups": [ { "name": "Master" },
///                 { "name": "Effects", "parent": "Master", "volume": 0 } ],
///     "exposedParameters": [ { "name": "Effects_Volume", "group": "Effects", "default": 0 } ] }
/// The first group is the root and has no parent; every other group names a parent declared
/// before it. Group names are unique. "volume" (dB) is optional and 0 by default; a
/// parameter's "default" (dB) sets its group's volume and is what `ClearFloat` returns to.
class AudioMixer {
public:
    struct ExposedParameter {
        std::string name;
        AudioMixerGroup* group = nullptr;
        float defaultDecibels = 0.0f;
    };

    /// A mixer named `name` with only a root group "Master" at 0 dB and no parameters; what
    /// the engine runs with until a mixer asset is loaded.
    explicit AudioMixer(std::string name);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Builds a mixer from the JSON text of a mixer asset. On malformed text returns null and
    /// sets `error` to a line naming `fileName` and the place inside it. Without a "name"
    /// member the mixer is named after the file, without folder and extension.
    static std::unique_ptr<AudioMixer> FromJson(std::string_view text, std::string_view fileName,
                                                std::string& error);

    /// The mixer's name, used in log lines.
    const std::string& Name() const { return _name; }
    /// The root group.
    AudioMixerGroup& Root() const { return *_groups.front(); }
    /// Every group, in declaration order (the root first).
    const std::vector<std::unique_ptr<AudioMixerGroup>>& Groups() const { return _groups; }

    /// The groups whose path is `subPath` or lies below it ("Master" gives the whole tree,
    /// "Master/Effects" that group and its children), in declaration order. Paths compare
    /// whole names: "Mast" matches nothing. An empty `subPath` gives every group.
    std::vector<AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;
    /// The group with exactly this path ("Master/UI"), or null.
    AudioMixerGroup* FindGroup(std::string_view path) const;

    /// Sets an exposed parameter to `decibels` (negative infinity is silence; above
    /// kMaxDecibels is clamped). False for an unknown name or NaN, which change nothing.
    bool SetFloat(std::string_view name, float decibels);
    /// Reads an exposed parameter's current level; false for an unknown name.
    bool GetFloat(std::string_view name, float& decibels) const;
    /// Returns an exposed parameter to its default; false for an unknown name.
    bool ClearFloat(std::string_view name);
    /// The exposed parameters, in declaration order.
    const std::vector<ExposedParameter>& ExposedParameters() const { return _parameters; }

private:
    AudioMixer() = default;
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent, float volumeDecibels);
    const ExposedParameter* FindParameter(std::string_view name) const;

    std::string _name;
    std::vector<std::unique_ptr<AudioMixerGroup>> _groups;
    std::vector<ExposedParameter> _parameters;
};

}  // namespace engine::audio
