/*
 * Builds an input asset from its JSON definition and checks each member on the way. Read parses
 * the text and hands the tree to ReadTree, which walks maps, then control schemes, and within a
 * map the actions before the bindings that refer to them. The small helpers fetch one member each
 * and throw ReadFailure at the first fault, with the place taken from a chain of Where objects.
 * ReadTree catches it and returns an error headed by the source name, so callers get a finished
 * asset or a message, never a half-built asset.
 */
#include "engine/input/InputActionReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/JsonParse.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputControl.h"
#include "engine/input/NamedParameters.h"

namespace engine::input {
namespace {

using Json = nlohmann::json;

// Where a value sits in the definition ("maps[0].bindings[3].path"). Each place only points
// at the one it lies in; the text is spelled out when a fault is reported, so a definition
// without faults builds none of it.
class Where {
public:
    Where() = default;  // the root object
    // Keeps plain pointers to the parent and the key, so both must outlive this object. The named
    // locals in ReadTree and the string literals used as keys do.
    Where(const Where& parent, const char* key) : _parent(&parent), _key(key) {}
    Where(const Where& parent, const char* key, size_t index)
        : _parent(&parent), _key(key), _index(index), _indexed(true) {}

    // Recurses to the root first, then appends on the way back: "" for the root, "maps[0]",
    // "maps[0].bindings[3]", "maps[0].bindings[3].path". The root's empty text is why the first
    // step gets no leading dot.
    std::string Text() const {
        if (!_parent)
            return {};
        std::string text = _parent->Text();
        if (!text.empty())
            text += '.';
        text += _key;
        if (_indexed)
            text += "[" + std::to_string(_index) + "]";
        return text;
    }

private:
    const Where* _parent = nullptr;
    const char* _key = nullptr;
    size_t _index = 0;
    bool _indexed = false;
};

// Thrown inside the reader only, caught by Read: the first fault ends the load.
struct ReadFailure : std::runtime_error {
    // Spells the place out at once, since unwinding destroys the Where objects before a catch
    // block could ask them.
    ReadFailure(const Where& where, const std::string& what) : ReadFailure(where.Text(), what) {}

private:
    // A fault at the root has no place, so the message then stands alone without a leading colon.
    ReadFailure(const std::string& where, const std::string& what)
        : std::runtime_error(where.empty() ? what : where + ": " + what) {}
};

Where At(const Where& where, const char* key) {
    return Where(where, key);
}

Where Index(const Where& where, const char* key, size_t i) {
    return Where(where, key, i);
}

// Called on each object before its members are fetched, so String, Bool and Array can count on an
// object. The fault is placed at the object, with the offending key in the message.
void CheckMembers(const Json& object, const Where& where,
                  std::initializer_list<std::string_view> allowed) {
    if (!object.is_object())
        throw ReadFailure(where, "expected an object");
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        bool known = false;
        for (std::string_view a : allowed) {
            if (key == a) {
                known = true;
                break;
            }
        }
        if (!known)
            throw ReadFailure(where, "unknown member \"" + it.key() + "\"");
    }
}

// An absent optional member and an empty one both give an empty string; callers that must have
// text test for that themselves. A JSON null counts as present and is refused.
std::string String(const Json& object, const char* key, const Where& where, bool required = false) {
    auto it = object.find(key);
    if (it == object.end()) {
        // A missing member is reported at its parent object, as it has no place of its own; a
        // wrong type below is reported at the member.
        if (required)
            throw ReadFailure(where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!it->is_string())
        throw ReadFailure(At(where, key), "expected a string");
    return it->get<std::string>();
}

// Nothing is converted: 1 or a quoted "true" is an error, while an absent member means false.
bool Bool(const Json& object, const char* key, const Where& where) {
    auto it = object.find(key);
    if (it == object.end())
        return false;
    if (!it->is_boolean())
        throw ReadFailure(At(where, key), "expected true or false");
    return it->get<bool>();
}

// Gives a pointer into the parsed tree, valid as long as the tree is left alone. Null means the
// member is absent; an empty array gives a non-null pointer to zero elements.
const Json* Array(const Json& object, const char* key, const Where& where) {
    auto it = object.find(key);
    if (it == object.end())
        return nullptr;
    if (!it->is_array())
        throw ReadFailure(At(where, key), "expected an array");
    return &*it;
}

// An empty "processors" passes like an absent one. Any other text stops the load, so a definition
// cannot appear to work while its processors are ignored.
void CheckNoProcessors(const std::string& processors, const Where& where) {
    if (!processors.empty()) {
        throw ReadFailure(At(where, "processors"),
                          "processors are not supported (\"" + processors + "\")");
    }
}

// The interactions of an action or binding: none, or one press interaction.
std::optional<PressInteraction> ReadInteraction(const std::string& text, const Where& where) {
    std::string error;
    auto list = NamedParameters::ParseList(text, error);
    if (!list)
        throw ReadFailure(where, error);
    if (list->empty())
        return std::nullopt;
    if (list->size() > 1)
        throw ReadFailure(where, "only one interaction is supported");
    const NamedParameters& p = list->front();
    if (p.name != "Press")
        throw ReadFailure(where, "unknown interaction \"" + p.name + "\"");
    // These stand when the parameters are left out, so a bare "Press" is PressOnly at the default
    // press point.
    float pressPoint = kDefaultPressPoint;
    auto behavior = PressInteraction::Behavior::PressOnly;
    for (auto& [key, value] : p.values) {
        if (key == "pressPoint") {
            // Written as a negated range so that NaN, which fails both comparisons, is refused
            // too. 0 is out, 1 is in.
            if (!(value > 0 && value <= 1)) {
                throw ReadFailure(where, "pressPoint must lie in (0, 1]");
            }
            pressPoint = value;
        } else if (key == "behavior") {
            // Compared before the cast, so 1.5 is refused instead of being cut down to 1.
            if (value != 0 && value != 1 && value != 2) {
                throw ReadFailure(where, "behavior must be 0, 1 or 2");
            }
            behavior = static_cast<PressInteraction::Behavior>(static_cast<int>(value));
        } else {
            throw ReadFailure(where, "unknown parameter \"" + key + "\" of Press");
        }
    }
    return PressInteraction(behavior, pressPoint);
}

// A composite's path holds no control path but its kind and parameters, as in "2DVector(mode=1)".
// Without a mode, DigitalNormalized applies.
Vector2Composite ReadComposite(const std::string& path, const Where& where) {
    std::string error;
    auto p = NamedParameters::Parse(path, error);
    if (!p)
        throw ReadFailure(where, error);
    if (p->name != "2DVector")
        throw ReadFailure(where, "unknown composite \"" + p->name + "\"");
    auto mode = Vector2Composite::Mode::DigitalNormalized;
    for (auto& [key, value] : p->values) {
        if (key != "mode")
            throw ReadFailure(where, "unknown parameter \"" + key + "\" of 2DVector");
        if (value != 0 && value != 1 && value != 2)
            throw ReadFailure(where, "mode must be 0, 1 or 2");
        mode = static_cast<Vector2Composite::Mode>(static_cast<int>(value));
    }
    return Vector2Composite(mode);
}

std::optional<InputControlPath> ReadPath(const std::string& text, const Where& where) {
    // An empty path is a binding not yet assigned: it stays unbound.
    if (text.empty())
        return std::nullopt;
    std::string error;
    auto path = InputControlPath::Parse(text, &error);
    if (!path)
        throw ReadFailure(where, error);
    // A path can parse and still name no control. A control scheme's device path may do that, a
    // binding's may not.
    if (!path->HasControls())
        throw ReadFailure(where, "\"" + text + "\" names no control");
    return path;
}

}  // namespace

// A syntax error returns early with a null asset; faults in the content are left to ReadTree, so
// both ways of loading apply the same checks.
InputActionAsset::LoadResult InputActionReader::Read(std::string_view text,
                                                     std::string_view sourceName) {
    const std::string source(sourceName);
    InputActionAsset::LoadResult result;
    Json root;
    try {
        root = ParseJson<Json>(text);
    } catch (const Json::exception& e) {
        // The library's message holds the line and column; drop its "[json.exception…]" tag.
        std::string message = e.what();
        size_t tag = message.find("] ");
        // Searching backwards from position 0 tests for a prefix.
        // "[json.exception.parse_error.101] parse error at …" becomes "parse error at …"; a
        // message without such a tag is kept whole.
        if (message.rfind("[json.exception", 0) == 0 && tag != std::string::npos) {
            message = message.substr(tag + 2);
        }
        result.error = source + ": not valid JSON: " + message;
        return result;
    }
    return ReadTree(root, sourceName);
}

InputActionAsset::LoadResult InputActionReader::ReadTree(const nlohmann::json& root,
                                                         std::string_view sourceName) {
    const std::string source(sourceName);
    InputActionAsset::LoadResult result;
    try {
        const Where top;
        CheckMembers(root, top, {"name", "maps", "controlSchemes"});
        // The constructor is private and open to this class as a friend, which std::make_unique is
        // not; the same holds for the maps and actions below. Until the end the asset belongs to
        // this local, so a throw destroys it with all it holds.
        std::unique_ptr<InputActionAsset> asset(
            new InputActionAsset(String(root, "name", top), source));

        if (const Json* maps = Array(root, "maps", top)) {
            for (size_t m = 0; m < maps->size(); ++m) {
                const Json& jm = (*maps)[m];
                const Where mw = Index(top, "maps", m);
                CheckMembers(jm, mw, {"name", "id", "actions", "bindings"});
                std::string mapName = String(jm, "name", mw, true);
                if (mapName.empty())
                    throw ReadFailure(At(mw, "name"), "empty name");
                // Names are compared ignoring case and against the ids of earlier maps as well, so
                // "menu" after "Menu" is refused. The map being read is not in the asset yet and
                // cannot clash with itself.
                if (asset->FindActionMap(mapName)) {
                    throw ReadFailure(At(mw, "name"), "a second map \"" + mapName + "\"");
                }
                // The map keeps a reference to the asset. That stays valid because the asset lives
                // on the heap and only its unique_ptr is moved later.
                std::unique_ptr<InputActionMap> map(
                    new InputActionMap(*asset, mapName, String(jm, "id", mw)));

                // Actions come first whatever their order in the JSON object, because the bindings
                // below look them up by name.
                if (const Json* actions = Array(jm, "actions", mw)) {
                    map->_actions.reserve(actions->size());
                    for (size_t a = 0; a < actions->size(); ++a) {
                        const Json& ja = (*actions)[a];
                        const Where aw = Index(mw, "actions", a);
                        CheckMembers(ja, aw,
                                     {"name", "type", "id", "expectedControlType", "processors",
                                      "interactions", "initialStateCheck"});
                        std::string name = String(ja, "name", aw, true);
                        if (name.empty())
                            throw ReadFailure(At(aw, "name"), "empty name");
                        // InputActionAsset::FindAction splits "Map/Action" at the slash, so an
                        // action with one in its name could not be found through it.
                        if (name.find('/') != std::string::npos) {
                            throw ReadFailure(At(aw, "name"), "an action name cannot hold '/'");
                        }
                        // Checked within this map only; two maps may each have a "Click", told
                        // apart as "Map/Action".
                        if (map->FindAction(name)) {
                            throw ReadFailure(At(aw, "name"), "a second action \"" + name + "\"");
                        }
                        std::string typeText = String(ja, "type", aw, true);
                        auto type = ParseInputActionType(typeText);
                        if (!type) {
                            throw ReadFailure(At(aw, "type"),
                                              "unknown action type \"" + typeText +
                                                  "\" (Value, Button or PassThrough)");
                        }
                        std::string expected = String(ja, "expectedControlType", aw);
                        // Tests whether the type is known, not whether it is None: an empty type
                        // gives an optional that holds None and passes.
                        if (!ValueTypeOfControlType(expected)) {
                            throw ReadFailure(At(aw, "expectedControlType"),
                                              "unknown control type \"" + expected + "\"");
                        }
                        CheckNoProcessors(String(ja, "processors", aw), aw);
                        std::string interactions = String(ja, "interactions", aw);
                        auto interaction = ReadInteraction(interactions, At(aw, "interactions"));
                        map->_actions.push_back(std::unique_ptr<InputAction>(new InputAction(
                            *map, name, String(ja, "id", aw), *type, expected, interactions,
                            interaction, Bool(ja, "initialStateCheck", aw))));
                    }
                }

                if (const Json* bindings = Array(jm, "bindings", mw)) {
                    map->_bindings.reserve(bindings->size());
                    // The composite still open for parts, carried from one binding to the next;
                    // the two variables are set and cleared together. In the sequence composite,
                    // up, down, plain, up, the first two parts join the composite, the plain
                    // binding closes it, and the last part is refused.
                    InputAction* compositeAction = nullptr;
                    int composite = -1;
                    for (size_t b = 0; b < bindings->size(); ++b) {
                        const Json& jb = (*bindings)[b];
                        const Where bw = Index(mw, "bindings", b);
                        CheckMembers(jb, bw,
                                     {"name", "id", "path", "interactions", "processors", "groups",
                                      "action", "isComposite", "isPartOfComposite"});
                        InputBinding binding;
                        binding.name = String(jb, "name", bw);
                        binding.id = String(jb, "id", bw);
                        // The member must be there even when nothing is assigned; for a plain
                        // binding or a part, an empty path is then left unbound by ReadPath.
                        binding.path = String(jb, "path", bw, true);
                        binding.interactions = String(jb, "interactions", bw);
                        binding.processors = String(jb, "processors", bw);
                        binding.groups = String(jb, "groups", bw);
                        binding.action = String(jb, "action", bw);
                        binding.isComposite = Bool(jb, "isComposite", bw);
                        binding.isPartOfComposite = Bool(jb, "isPartOfComposite", bw);
                        CheckNoProcessors(binding.processors, bw);
                        if (binding.isComposite && binding.isPartOfComposite) {
                            throw ReadFailure(bw, "a binding cannot be a composite and a part");
                        }

                        // Parts are finished here and skip the rest of the loop, since their
                        // action comes from the open composite. They also leave it open, so more
                        // parts can follow.
                        if (binding.isPartOfComposite) {
                            if (!compositeAction) {
                                throw ReadFailure(bw, "a composite part must follow a composite");
                            }
                            // A part may leave its action out or repeat the composite's action
                            // name in any case. Unlike the lookup for other bindings below, an id
                            // is not accepted here.
                            if (!binding.action.empty() &&
                                !EqualsIgnoreCase(binding.action, compositeAction->Name())) {
                                throw ReadFailure(
                                    At(bw, "action"),
                                    "a part must belong to its composite's action \"" +
                                        compositeAction->Name() + "\"");
                            }
                            if (!binding.interactions.empty()) {
                                throw ReadFailure(At(bw, "interactions"),
                                                  "a composite part cannot have interactions");
                            }
                            // For a part the binding's name is no free label: it picks the
                            // direction the control feeds.
                            auto part = Vector2Composite::PartFromName(binding.name);
                            if (!part) {
                                throw ReadFailure(At(bw, "name"),
                                                  "\"" + binding.name +
                                                      "\" is not a part of 2DVector (up, down, "
                                                      "left, right)");
                            }
                            // Replaces an empty or differently cased name, so that binding and
                            // action spell it alike.
                            binding.action = compositeAction->Name();
                            auto path = ReadPath(binding.path, At(bw, "path"));
                            compositeAction->AddPart(composite, binding, *part, std::move(path));
                            // Moved last, because AddPart above still reads the binding. The map's
                            // list takes composites, parts and plain bindings in JSON order, while
                            // each action receives just its own.
                            map->_bindings.push_back(std::move(binding));
                            continue;
                        }

                        // Accepts the action's id as well as its name; the assignment after the
                        // check turns either into the name as the action spells it.
                        InputAction* action = map->FindAction(binding.action);
                        if (!action) {
                            throw ReadFailure(
                                At(bw, "action"),
                                "no action \"" + binding.action + "\" in map \"" + mapName + "\"");
                        }
                        binding.action = action->Name();
                        auto interaction =
                            ReadInteraction(binding.interactions, At(bw, "interactions"));
                        if (binding.isComposite) {
                            Vector2Composite def = ReadComposite(binding.path, At(bw, "path"));
                            // Has a value here, since the type was checked when the action was
                            // read. An action open to any control or expecting "Vector2" may take
                            // the composite; one expecting "Button" is refused.
                            auto expected = ValueTypeOfControlType(action->ExpectedControlType());
                            if (expected != InputValueType::None &&
                                expected != InputValueType::Vector2) {
                                throw ReadFailure(At(bw, "path"),
                                                  "2DVector gives a Vector2, but action \"" +
                                                      action->Name() + "\" expects " +
                                                      action->ExpectedControlType());
                            }
                            // The returned index is what AddPart needs to attach the parts that
                            // follow. A second composite simply takes the place of the one open
                            // before.
                            composite = action->AddComposite(binding, def, interaction);
                            compositeAction = action;
                        } else {
                            compositeAction = nullptr;
                            composite = -1;
                            auto path = ReadPath(binding.path, At(bw, "path"));
                            action->AddPlain(binding, std::move(path), interaction);
                        }
                        map->_bindings.push_back(std::move(binding));
                    }
                }
                // Added once its actions and bindings are complete; a fault before this point
                // destroys the map on its own.
                asset->_maps.push_back(std::move(map));
            }
        }

        if (const Json* schemes = Array(root, "controlSchemes", top)) {
            for (size_t s = 0; s < schemes->size(); ++s) {
                const Json& js = (*schemes)[s];
                const Where sw = Index(top, "controlSchemes", s);
                CheckMembers(js, sw, {"name", "bindingGroup", "devices"});
                std::string name = String(js, "name", sw, true);
                if (name.empty())
                    throw ReadFailure(At(sw, "name"), "empty name");
                // Scheme names are compared ignoring case, so "gamepad" after "Gamepad" is a
                // duplicate.
                if (asset->FindControlScheme(name)) {
                    throw ReadFailure(At(sw, "name"), "a second control scheme \"" + name + "\"");
                }
                // Tests for presence, not for empty text: a scheme without the member uses its own
                // name as the group, while one that gives an empty group keeps it empty.
                std::string group =
                    js.contains("bindingGroup") ? String(js, "bindingGroup", sw) : name;
                std::vector<InputControlScheme::DeviceRequirement> requirements;
                if (const Json* devices = Array(js, "devices", sw)) {
                    for (size_t d = 0; d < devices->size(); ++d) {
                        const Json& jd = (*devices)[d];
                        const Where dw = Index(sw, "devices", d);
                        CheckMembers(jd, dw, {"devicePath", "isOptional", "isOR"});
                        std::string pathText = String(jd, "devicePath", dw, true);
                        std::string error;
                        // Calls the parser directly instead of ReadPath, because a device path
                        // need not name a control and an empty one does not count as unassigned.
                        auto path = InputControlPath::Parse(pathText, &error);
                        if (!path)
                            throw ReadFailure(At(dw, "devicePath"), error);
                        bool isOR = Bool(jd, "isOR", dw);
                        // An alternative refers back to a device listed before it, so the first
                        // entry has nothing to be an alternative to.
                        if (isOR && requirements.empty()) {
                            throw ReadFailure(At(dw, "isOR"),
                                              "the first device cannot be an alternative");
                        }
                        requirements.push_back(
                            {std::move(*path), Bool(jd, "isOptional", dw), isOR});
                    }
                }
                asset->_schemes.emplace_back(name, group, std::move(requirements));
            }
        }
        // The last step of the try block, so a fault in any map or scheme leaves the result's
        // asset null.
        result.asset = std::move(asset);
    } catch (const ReadFailure& e) {
        // Completes the text in the order source, place, fault, as in "ui.json: maps[0].name:
        // empty name".
        result.error = source + ": " + e.what();
    } catch (const std::exception& e) {
        // Anything the checks above missed still names the file.
        result.error = source + ": " + e.what();
    }
    return result;
}

}  // namespace engine::input
