/*
 * Builds one volley of bullets from the gun's current stats.
 */
#include <algorithm>

#include "Entities/Bullet/Bullet.h"
#include "Entities/Items/Gun.h"

engine::Ref<Bullet> Gun::createBullet() const { return Bullet::create(bulletType_); }

std::vector<engine::Ref<Bullet>> Gun::getBullets() {
    startCooldown();
    std::vector<engine::Ref<Bullet>> volley;
    // A negative count would convert to a huge size_t, so it is raised to 0; the loop then makes
    // no bullets.
    volley.reserve(static_cast<size_t>(std::max(bullet_, 0)));
    for (int i = 0; i < bullet_; ++i) {
        engine::Ref<Bullet> bullet = createBullet();
        bullet->setDamage(getAtk());
        bullet->setOrbs(orbs_);
        volley.push_back(std::move(bullet));
    }
    return volley;
}
