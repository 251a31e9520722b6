#pragma once
// Pictures of the people in the game: the player and the zombie kinds.
namespace engine::render {
class SpriteCatalogue;
}  // namespace engine::render

namespace Art {

class CharacterArt {
public:
    /// "Art/Player", "Art/PlayerHand", "Art/ZombieWalker", "Art/ZombieBrute", "Art/ZombieRunner".
    static void AddTo(engine::render::SpriteCatalogue& catalogue);
};

}  // namespace Art
