#pragma once
// A pairing of an audio group with the mixer parameter of its volume.
#include <string>

#include "Core/Managers/Audio/AudioGroup.h"

namespace Core::Managers::Audio {

/// An audio group and the name of its exposed volume parameter.
struct AudioGroupEntry {
    AudioGroup TargetGroup = AudioGroup::Background;
    std::string GroupVolumeParam;
};

}  // namespace Core::Managers::Audio
