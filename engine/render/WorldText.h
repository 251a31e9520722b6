#pragma once
// A text label placed in the world (price tags, progress counters above pickups),
// sorted with the sprites around it.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/render/WorldDrawable.h"

namespace engine::render {

class WorldText : public WorldDrawable {
public:
    std::string text;
    /// Height of the font in world units.
    float fontSize = 0.5f;
    Color color = Color::White();
    /// Where the text sits around the object's position.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    /// Width of the outline as a fraction of the font size; 0 for none.
    float outline = 0;
    Color outlineColor = Color::Black();

    void Fields(content::FieldVisitor& v);
    void SetText(std::string value) { text = std::move(value); }

    void Draw(DrawContext& context) override;
};

}  // namespace engine::render
