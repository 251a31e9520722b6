#pragma once
// How the game's audio groups map onto the mixer: group names, volume parameters, and the
// setting-to-decibel formula.
#include <string>

#include "Core/Managers/Audio/AudioGroup.h"

namespace engine::audio {
class AudioMixer;
class AudioMixerGroup;
}  // namespace engine::audio

namespace Core::Managers::Audio {

/// The mixer must expose the three volume parameters below and hold, under "Master", groups
/// named after the AudioGroup values.
class AudioMixerExtensions {
public:
    static constexpr const char* BackgroundVolumePropertyName = "Background_Volume";
    static constexpr const char* EffectsVolumePropertyName = "Effects_Volume";
    static constexpr const char* UIVolumePropertyName = "UI_Volume";

    /// The group's name ("Background", "Effects", "UI"), or its number for any other value.
    static std::string GroupName(AudioGroup group);

    /// The first group under "Master" whose name is the group's name, compared without regard
    /// to case. Logs the warning "No audio mixer group named {0} found on {1}" and gives null
    /// when there is none.
    static engine::audio::AudioMixerGroup* FindMatchingMixerGroup(engine::audio::AudioMixer& mixer,
                                                                  AudioGroup group);

    /// Sets the group's volume parameter to 20 * log10(value) decibels for a setting between 0
    /// and 1 (0 gives negative infinity: silence). Throws std::out_of_range naming
    /// "audioGroup" for a group other than the three, and then sets nothing.
    static void SetGroupVolume(engine::audio::AudioMixer& mixer, AudioGroup group, float value);
};

}  // namespace Core::Managers::Audio
