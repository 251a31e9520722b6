/*
 * Builds the group tree and its parameters from JSON in one pass, then serves lookups and level
 * changes on the result. Reading helpers throw on the first problem and FromJson turns that into
 * an error line, so a caller gets either a complete mixer or null. Groups are looked up by bare
 * name while building and by full path afterwards. Parameters hold plain pointers to groups the
 * mixer owns, so a level change goes straight to the group.
 */
#include "engine/audio/AudioMixer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/audio/Decibels.h"
#include "engine/core/JsonParse.h"

namespace engine::audio {
namespace {

using Json = nlohmann::json;

// Thrown while reading a mixer asset; caught in FromJson and turned into the error line.
struct MixerFormatError : std::runtime_error {
    // `where` is a trail into the asset, giving lines such as "Mixer.json.groups[1].name: expected
    // a string".
    MixerFormatError(const std::string& where, const std::string& what)
        : std::runtime_error(where + ": " + what) {}
};

// Rejects unknown members, so a misspelt optional key such as "volme" is an error instead of
// silently leaving the default. The later `find` and `contains` calls rely on the object check
// made here.
void CheckMembers(const Json& object, const std::string& where,
                  std::initializer_list<std::string_view> allowed) {
    if (!object.is_object())
        throw MixerFormatError(where, "expected an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
            throw MixerFormatError(where, fmt::format("unknown member \"{0}\"", it.key()));
    }
}

std::string ReadName(const Json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end())
        throw MixerFormatError(where, fmt::format("missing \"{0}\"", key));
    if (!it->is_string())
        throw MixerFormatError(where + "." + key, "expected a string");
    std::string value = it->get<std::string>();
    // '/' separates names in a group's path, so a name containing it would make paths ambiguous.
    if (value.empty() || value.find('/') != std::string::npos)
        throw MixerFormatError(where + "." + key, "expected a non-empty name without '/'");
    return value;
}

// A missing optional level reads as 0 dB. There is an upper limit but no lower one, so any finite
// negative level passes.
float ReadDecibels(const Json& object, const char* key, const std::string& where, bool required) {
    auto it = object.find(key);
    if (it == object.end()) {
        if (required)
            throw MixerFormatError(where, fmt::format("missing \"{0}\"", key));
        return 0.0f;
    }
    if (!it->is_number())
        throw MixerFormatError(where + "." + key, "expected a number in dB");
    float value = it->get<float>();
    if (!std::isfinite(value) || value > kMaxDecibels)
        throw MixerFormatError(where + "." + key,
                               fmt::format("expected a level of at most {0} dB", kMaxDecibels));
    return value;
}

}  // namespace

AudioMixer::AudioMixer(std::string name) : _name(std::move(name)) {
    AddGroup("Master", nullptr, 0.0f);
}

// Groups are held by pointer, so the returned address and the children's parent pointers stay
// valid when the vector grows. `parent` must belong to this mixer; null makes a root. Names are
// not checked here; FromJson does that before calling.
AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent,
                                      float volumeDecibels) {
    _groups.push_back(std::make_unique<AudioMixerGroup>(std::move(name), parent, volumeDecibels));
    return _groups.back().get();
}

std::unique_ptr<AudioMixer> AudioMixer::FromJson(std::string_view text, std::string_view fileName,
                                                 std::string& error) {
    error.clear();
    std::string file(fileName);
    try {
        Json root = ParseJson<Json>(text);
        CheckMembers(root, file, {"name", "groups", "exposedParameters"});

        // The private default constructor adds no "Master" group, so the first group in the asset
        // becomes the root under its own name.
        std::unique_ptr<AudioMixer> mixer(new AudioMixer());
        mixer->_name = root.contains("name") ? ReadName(root, "name", file)
                                             : std::filesystem::path(file).stem().string();

        auto groups = root.find("groups");
        // Root() takes the front of the list, so a mixer without groups must never be returned.
        if (groups == root.end() || !groups->is_array() || groups->empty())
            throw MixerFormatError(file + ".groups", "expected a non-empty array of groups");
        for (size_t i = 0; i < groups->size(); ++i) {
            const Json& g = (*groups)[i];
            std::string where = fmt::format("{0}.groups[{1}]", file, i);
            CheckMembers(g, where, {"name", "parent", "volume"});
            std::string name = ReadName(g, "name", where);
            float volume = ReadDecibels(g, "volume", where, false);
            // Names must be unique across the whole tree, not just among siblings, because
            // "parent" and "group" refer to a group by name alone.
            auto sameName = [&](const auto& other) { return other->Name() == name; };
            if (std::any_of(mixer->_groups.begin(), mixer->_groups.end(), sameName))
                throw MixerFormatError(where + ".name",
                                       fmt::format("a group named \"{0}\" already exists", name));
            AudioMixerGroup* parent = nullptr;
            if (i == 0) {
                if (g.contains("parent"))
                    throw MixerFormatError(where + ".parent", "the first group is the root");
            } else {
                if (!g.contains("parent"))
                    throw MixerFormatError(where,
                                           "missing \"parent\" (only the first group is "
                                           "the root)");
                std::string parentName = ReadName(g, "parent", where);
                // Only groups already added are searched, and the current one is added afterwards.
                // A group therefore cannot be its own parent, and no cycle can form that would
                // keep EffectiveGain walking forever.
                auto it =
                    std::find_if(mixer->_groups.begin(), mixer->_groups.end(),
                                 [&](const auto& other) { return other->Name() == parentName; });
                if (it == mixer->_groups.end())
                    throw MixerFormatError(
                        where + ".parent",
                        fmt::format("no group named \"{0}\" is declared before it", parentName));
                parent = it->get();
            }
            mixer->AddGroup(std::move(name), parent, volume);
        }

        auto parameters = root.find("exposedParameters");
        if (parameters != root.end()) {
            if (!parameters->is_array())
                throw MixerFormatError(file + ".exposedParameters", "expected an array");
            for (size_t i = 0; i < parameters->size(); ++i) {
                const Json& p = (*parameters)[i];
                std::string where = fmt::format("{0}.exposedParameters[{1}]", file, i);
                CheckMembers(p, where, {"name", "group", "default"});
                ExposedParameter parameter;
                parameter.name = ReadName(p, "name", where);
                std::string groupName = ReadName(p, "group", where);
                parameter.defaultDecibels = ReadDecibels(p, "default", where, true);
                if (mixer->FindParameter(parameter.name))
                    throw MixerFormatError(
                        where + ".name",
                        fmt::format("a parameter named \"{0}\" already exists", parameter.name));
                // All groups exist by now, so a parameter may name any of them, the root included.
                auto it = std::find_if(mixer->_groups.begin(), mixer->_groups.end(),
                                       [&](const auto& g) { return g->Name() == groupName; });
                if (it == mixer->_groups.end())
                    throw MixerFormatError(where + ".group",
                                           fmt::format("no group named \"{0}\"", groupName));
                parameter.group = it->get();
                // Two parameters on one volume would fight over it.
                for (const auto& other : mixer->_parameters) {
                    if (other.group == parameter.group)
                        throw MixerFormatError(
                            where + ".group",
                            fmt::format("the volume of \"{0}\" is already exposed as \"{1}\"",
                                        groupName, other.name));
                }
                // The default replaces the group's own "volume": with "volume" -6 and "default" 0
                // the group starts at 0 dB.
                parameter.group->SetVolumeDecibels(parameter.defaultDecibels);
                mixer->_parameters.push_back(std::move(parameter));
            }
        }
        return mixer;
    } catch (const MixerFormatError& e) {
        error = e.what();
    } catch (const Json::exception& e) {
        // The library's message does not know the asset's name, so it is put in front. The
        // half-built mixer was already freed when the exception left the try block.
        error = fmt::format("{0}: {1}", file, e.what());
    }
    return nullptr;
}

std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<AudioMixerGroup*> out;
    for (const auto& g : _groups) {
        std::string_view path = g->Path();
        // The character after the prefix must be '/', so "Master/Eff" does not match
        // "Master/Effects", where that character is 'e'. The size test comes first and keeps the
        // index inside the path.
        bool below = path.size() > subPath.size() && path.substr(0, subPath.size()) == subPath &&
                     path[subPath.size()] == '/';
        if (subPath.empty() || path == subPath || below)
            out.push_back(g.get());
    }
    return out;
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view path) const {
    for (const auto& g : _groups) {
        if (g->Path() == path)
            return g.get();
    }
    return nullptr;
}

// The pointer leads into `_parameters`, so it holds only while that vector does not grow.
// FromJson, which does grow it, uses the result just as a duplicate check.
const AudioMixer::ExposedParameter* AudioMixer::FindParameter(std::string_view name) const {
    for (const auto& p : _parameters) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const ExposedParameter* p = FindParameter(name);
    // NaN has to be caught here, because the `std::min` below would pass it on to the group.
    if (!p || std::isnan(decibels))
        return false;
    p->group->SetVolumeDecibels(std::min(decibels, kMaxDecibels));
    return true;
}

// Reads the group's live level, so after a SetFloat above the limit it gives the clamped value.
// For an unknown name `decibels` is left as it was.
bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const ExposedParameter* p = FindParameter(name);
    if (!p)
        return false;
    decibels = p->group->VolumeDecibels();
    return true;
}

// The default was fixed when the asset was read, so earlier SetFloat calls do not affect what this
// restores.
bool AudioMixer::ClearFloat(std::string_view name) {
    const ExposedParameter* p = FindParameter(name);
    if (!p)
        return false;
    p->group->SetVolumeDecibels(p->defaultDecibels);
    return true;
}

}  // namespace engine::audio
