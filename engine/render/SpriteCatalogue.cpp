/*
 * Registers sprites by name, hands them out, and lets PNG files take the place of painted ones.
 * The name map holds plain pointers; ownership sits in the catalogue's own list until PublishTo
 * hands it to the asset database, after which Add passes new sprites straight there. LoadPngs
 * looks up the sprite it is about to replace to inherit its placement, so the painted sprites have
 * to be added before it runs.
 */
#include "engine/render/SpriteCatalogue.h"

#include <algorithm>

#include "engine/content/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine::render {

Sprite& SpriteCatalogue::Add(std::unique_ptr<Sprite> sprite) {
    Sprite& ref = *sprite;
    // Copied before the sprite is moved away, since it is needed afterwards as the map key.
    std::string name = ref.name();
    if (_published) {
        _published->Add(name, std::move(sprite));
    } else {
        // The old sprite is freed while the map still points at it; the assignment below then
        // redirects the name.
        if (auto it = _byName.find(name); it != _byName.end())
            std::erase_if(_owned, [&](auto& s) { return s.get() == it->second; });
        _owned.push_back(std::move(sprite));
    }
    _byName[name] = &ref;
    return ref;
}

Sprite& SpriteCatalogue::AddPainted(std::string name, int width, int height, Vec2 pivot,
                                    float pixelsPerUnit, std::function<void(Painter&)> paint,
                                    SpriteBorder border) {
    auto texture = std::make_shared<Texture>(width, height, [paint = std::move(paint)](Texture& t) {
        Painter p(t);
        paint(p);
    });
    Rect region(0, 0, static_cast<float>(width), static_cast<float>(height));
    return Add(std::make_unique<Sprite>(std::move(name), std::move(texture), region, pivot,
                                        pixelsPerUnit, border));
}

Sprite* SpriteCatalogue::Find(std::string_view name) const {
    auto it = _byName.find(std::string(name));
    return it == _byName.end() ? nullptr : it->second;
}

Sprite& SpriteCatalogue::Get(std::string_view name) {
    if (Sprite* s = Find(name))
        return *s;
    log::Error("No sprite named '{0}'", name);
    // Storing the square under the missing name means the next Get finds it, so the error is
    // logged once per name.
    return AddPainted(std::string(name), 16, 16, {0.5f, 0.5f}, 16, [](Painter& p) {
        p.Box({0, 0, 16, 16}, 0, Paint::Flat(Color(1, 0, 1, 1)));
    });
}

std::vector<std::string> SpriteCatalogue::names() const {
    std::vector<std::string> out;
    out.reserve(_byName.size());
    for (auto& [name, sprite] : _byName) out.push_back(name);
    std::sort(out.begin(), out.end());
    return out;
}

int SpriteCatalogue::LoadPngs(const std::filesystem::path& folder, std::string_view prefix) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec))
        return 0;
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (it->is_regular_file(ec) && it->path().extension() == ".png")
            files.push_back(it->path());
    }
    // Directory iteration has no defined order; sorting makes loading repeatable.
    std::sort(files.begin(), files.end());
    int loaded = 0;
    for (auto& file : files) {
        std::string error;
        auto texture = Texture::LoadPng(file, error);
        if (!texture) {
            log::Error("Cannot read sprite {0}: {1}", file.string(), error);
            continue;
        }
        std::filesystem::path rel = std::filesystem::relative(file, folder, ec);
        rel.replace_extension();
        std::string name = std::string(prefix) + rel.generic_string();
        Rect region(0, 0, static_cast<float>(texture->width()),
                    static_cast<float>(texture->height()));
        Vec2 pivot{0.5f, 0.5f};
        float ppu = 100;
        SpriteBorder border;
        if (Sprite* old = Find(name)) {
            // Same place in the world as the painting it replaces, whatever its resolution.
            pivot = old->pivot();
            // A 64-texel-wide painting at 32 texels per unit replaced by a 256-wide PNG gives
            // scale 4 and 128 texels per unit: still 2 units wide. Border edges grow by the same
            // factor.
            float scale = old->region().width > 0 ? region.width / old->region().width : 1.0f;
            ppu = old->pixelsPerUnit() * scale;
            const SpriteBorder& b = old->border();
            border = {b.left * scale, b.bottom * scale, b.right * scale, b.top * scale};
        }
        Add(std::make_unique<Sprite>(name, std::move(texture), region, pivot, ppu, border));
        ++loaded;
    }
    return loaded;
}

void SpriteCatalogue::PublishTo(content::AssetDatabase& assets) {
    for (auto& sprite : _owned) {
        std::string name = sprite->name();
        assets.Add(name, std::move(sprite));
    }
    // Only null pointers remain after the moves. The name map is left as it is, because moving a
    // unique_ptr does not change its sprite's address.
    _owned.clear();
    _published = &assets;
}

}  // namespace engine::render
