#pragma once
// Pictures of the people in the game: the player and the zombie kinds.
namespace engine::render {

class SpriteCatalogue;

class CharacterArt {
public:
    /// "Art/Player", "Art/PlayerHand", "Art/ZombieWalker", "Art/ZombieBrute", "Art/ZombieRunner".
    static void AddTo(SpriteCatalogue& catalogue);
};

}  // namespace engine::render
