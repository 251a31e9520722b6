#pragma once
// Every sprite of the game by name ("Art/Crate", "Art/UI/Button"). Procedural sprites are
// added with the painting that makes their pixels, which runs the first time they are drawn;
// a PNG under assets/Art with the same name replaces the painting. Once published to the
// asset database the sprites are data assets that content files name by path.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

namespace engine::content {
class AssetDatabase;
}

namespace engine::render {

class SpriteCatalogue {
public:
    SpriteCatalogue() = default;
    SpriteCatalogue(const SpriteCatalogue&) = delete;
    SpriteCatalogue& operator=(const SpriteCatalogue&) = delete;

    /// Adds a sprite under its name, replacing one of the same name (the old one is freed, so
    /// replace before anything draws it).
    Sprite& Add(std::unique_ptr<Sprite> sprite);
    /// Adds a sprite of `width` x `height` texels painted by `paint` on first use.
    Sprite& AddPainted(std::string name, int width, int height, Vec2 pivot, float pixelsPerUnit,
                       std::function<void(Painter&)> paint, SpriteBorder border = {});

    /// The sprite of that name, or null.
    Sprite* Find(std::string_view name) const;
    /// The sprite of that name; an unknown name is logged once and gets a magenta square.
    Sprite& Get(std::string_view name);
    std::vector<std::string> names() const;
    size_t size() const { return _byName.size(); }

    /// Loads every PNG under `folder` (recursively) as the sprite `prefix` + its path without
    /// the extension ("Art/" + "Player"). A PNG replacing a procedural sprite keeps that
    /// sprite's pivot, border and world size; others get a centred pivot and 100 texels per
    /// unit. Unreadable files are logged and skipped. Returns how many were loaded.
    int LoadPngs(const std::filesystem::path& folder, std::string_view prefix = "Art/");

    /// Moves every sprite into `assets` under its name, so content files can refer to it;
    /// sprites added later go there too. The database must outlive the catalogue's use.
    void PublishTo(content::AssetDatabase& assets);

private:
    std::vector<std::unique_ptr<Sprite>> _owned;
    std::unordered_map<std::string, Sprite*> _byName;
    content::AssetDatabase* _published = nullptr;
};

}  // namespace engine::render
