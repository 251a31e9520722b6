/*
 * Pairs each successful spawn with one subscription that brings the bullet back to the pool.
 */
#include "VornFramework/Managers/Gameplay/BulletManager.h"

#include "engine/core/Log.h"

namespace VornFramework::Managers::Gameplay {

Bullet* BulletManager::Spawn(engine::Vec3 position, const engine::content::TemplateRef& templ) {
    engine::GameObject* clone =
        _bulletPoolManager->SpawnObject(templ, bulletContainer, position, true);
    if (!clone)
        return nullptr;
    auto* bullet = clone->GetComponent<Bullet>();
    if (!bullet) {
        engine::log::ErrorOnce("BulletManager: '{0}' has no Bullet", templ.path);
        _bulletPoolManager->ReleaseObject(*clone);
        return nullptr;
    }
    // Added anew per hand-out; ResetBullet clears it on return, so handlers do not pile up on a
    // reused clone.
    bullet->OnDestroyBullet.Add([this](Bullet& used) { DestroyBullet(used); });
    return bullet;
}

void BulletManager::DestroyBullet(Bullet& bullet) {
    // Reset comes before release, while the bullet is still out of the pool.
    bullet.ResetBullet();
    _bulletPoolManager->ReleaseObject(bullet.gameObject());
}

}  // namespace VornFramework::Managers::Gameplay
