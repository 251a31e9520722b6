/*
 * Translates an audio group into the names the mixer uses, and a linear volume setting into
 * decibels. Routing and volume take separate paths: routing searches the mixer's groups by name
 * and answers a miss with a warning and null, while volume goes through a fixed parameter name and
 * throws for an unmapped group. No state is kept between calls.
 */
#include "Core/Managers/Audio/AudioMixerExtensions.h"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace Core::Managers::Audio {

namespace {
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    // The casts matter because tolower is undefined for a negative char other than EOF.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string AudioMixerExtensions::GroupName(AudioGroup group) {
    switch (group) {
        case AudioGroup::Background:
            return "Background";
        case AudioGroup::Effects:
            return "Effects";
        case AudioGroup::UI:
            return "UI";
    }
    // A value outside the three whose number is 7 gives "7", so warnings and exceptions can still
    // identify it.
    return std::to_string(static_cast<int>(group));
}

engine::audio::AudioMixerGroup* AudioMixerExtensions::FindMatchingMixerGroup(
    engine::audio::AudioMixer& mixer, AudioGroup group) {
    std::string name = GroupName(group);
    for (engine::audio::AudioMixerGroup* candidate : mixer.FindMatchingGroups("Master"))
        if (SameNameIgnoringCase(candidate->Name(), name))
            return candidate;
    engine::log::Warning("No audio mixer group named {0} found on {1}", name, mixer.Name());
    return nullptr;
}

// A setting of 1 becomes 0 dB and 0.5 becomes about -6 dB.
void AudioMixerExtensions::SetGroupVolume(engine::audio::AudioMixer& mixer, AudioGroup group,
                                          float value) {
    const char* parameter = nullptr;
    switch (group) {
        case AudioGroup::Background:
            parameter = BackgroundVolumePropertyName;
            break;
        case AudioGroup::Effects:
            parameter = EffectsVolumePropertyName;
            break;
        case AudioGroup::UI:
            parameter = UIVolumePropertyName;
            break;
    }
    // Tested before the mixer is touched, so a throw leaves its parameters unchanged.
    if (!parameter)
        throw std::out_of_range("audioGroup: no volume parameter for audio group " +
                                GroupName(group));
    // No lower bound: a setting of 0 is negative infinity, which the mixer plays as silence.
    mixer.SetFloat(parameter, engine::audio::GainToDecibels(value));
}

}  // namespace Core::Managers::Audio
