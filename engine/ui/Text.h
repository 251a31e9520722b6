#pragma once
// A UI text label: size in canvas units, colour, alignment in the element's rectangle,
// optional bold face, outline and line breaking to the rectangle's width.
#include <string>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

class Text : public Graphic {
public:
    std::string text;
    /// Height of the font in canvas units.
    float fontSize = 40;
    render::TextAnchor alignment = render::TextAnchor::MiddleCenter;
    bool bold = false;
    /// Breaks lines at the rectangle's width.
    bool wrap = true;
    float lineSpacing = 1;
    /// Width of the outline in canvas units; 0 for none.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    void Fields(content::FieldVisitor& v);
    void SetText(std::string value) { text = std::move(value); }

    void DrawGraphic(UiDrawContext& context, const Rect& rect) override;
};

}  // namespace engine::ui
