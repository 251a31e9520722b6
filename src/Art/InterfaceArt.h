#pragma once
// Pictures of the interface: the joystick, panels, buttons, bars, check boxes, slider parts
// and icons. Plain white pieces take their colour from the image that shows them.
namespace engine::render {
class SpriteCatalogue;
}  // namespace engine::render

namespace Art {

class InterfaceArt {
public:
    static void AddTo(engine::render::SpriteCatalogue& catalogue);
};

}  // namespace Art
