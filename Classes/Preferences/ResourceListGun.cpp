// The gun packs: one gun's art and shot sound, and the picture and explosion of the bullet it fires.

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

namespace {

/// The word that a gun's names are built from: "type1" to "type10", and "special".
std::string keyOf(GunType gun) { return gun == GUN_TYPE_SPECIAL ? "special" : format("type%d", gun + 1); }

/// The kind of bullet a gun fires: the "AK-48" line (odd guns) fires the second kind, the special gun its own.
BulletType bulletOf(GunType gun) {
    if (gun == GUN_TYPE_SPECIAL) return BULLET_TYPE_GUN_SPECIAL;
    return gun % 2 == 1 ? BULLET_TYPE_GUN2 : BULLET_TYPE_GUN1;
}

// A gun outside the enumeration would write past the gun families, so it is refused like the other packs'
// kinds outside their enumerations.
bool isGun(GunType gun) { return gun >= 0 && gun < GUN_TYPE_COUNT; }

}  // namespace

void ResourceList::preloadGun(GunType gun, ResourceLoader* loader) {
    if (!isGun(gun)) return;
    const std::string key = keyOf(gun);
    queueSheets(loader, {"gun_" + key});
    queueEffects(loader, {"gunshot_sfx_" + key + ".mp3"});
}

void ResourceList::prepareGun(GunType gun) {
    if (!isGun(gun)) return;
    const std::string key = keyOf(gun);
    const BulletType bullet = bulletOf(gun);

    registerSheets({"gun_" + key});
    for (int d = 0; d < HERO_DIRECTIONS; ++d) {
        gunAnimation_[gun * HERO_DIRECTIONS + d] =
            animation(format("gun_animation_%d_%d", gun, d), 0.06f, numberedFrames("gun_%s_%d_%d.png", 2, key, d));
    }
    gunFainted_[gun] = frame(format("gun_%s_fainted.png", key));
    gunSparkAnimation_[gun] = animation(format("gun_spark_animation_%d", gun), 0.05f,
                                        numberedFrames("gun_%s_spark_%d.png", 2, key), Ending::Empty);
    bulletDisplayFrame_[bullet] = frame(format("gun_%s_bullet.png", key));
    // Cached under the gun's number, not the bullet kind's.
    bulletExplosion_[bullet] =
        animation(format("bullet_explosion_%d", gun), 0.025f, numberedFrames("gun_%s_bullet_explosion_%d.png", 2, key));
    gunShotSfx_[gun] = "gunshot_sfx_" + key + ".mp3";
}
