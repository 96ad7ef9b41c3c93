// The spell packs: the effect art and sounds of the mage's spells. Eleven spells share eight packs: the two
// spells of each ice, fire and lightning pair use one.

#include <string>
#include <vector>

#include "Preferences/Constants.h"
#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

namespace {

// Each value is also a row number in SPELL_PACKS, because packOf subscripts the table with it and
// does not compare the row's own pack field. Both orders must change together: with the HEAL and
// GUARD rows swapped, the heal spell would load the guard sheet and fill the guard slots.
enum SpellPack { ICE, FIRE, LIGHTNING, BLACKHOLE, HEAL, GUARD, RAPID_FIRE, AMPLIFY_DAMAGE };

/// A pack's sheet and the effects it queues, which are also the sound names it fills.
struct SpellPackRow {
    // Picks the case in prepareMagic, which holds only the row and not its position in the table.
    SpellPack pack;
    // One name serves both steps, so the sheet that is queued is also the one that is registered.
    const char* sheet;
    // The order counts: prepareMagic takes the sounds by position, and ICE expects the show sound
    // at 0 and the break sound at 1.
    std::vector<std::string> effects;
};
/// By SpellPack.
const SpellPackRow SPELL_PACKS[] = {
    {ICE, "magic_ice", {"magic_ice_show.mp3", "magic_ice_break.mp3"}},
    {FIRE, "magic_fire", {"magic_fire_impact.mp3"}},
    {LIGHTNING, "magic_lightning", {"magic_lightning_impact.mp3"}},
    {BLACKHOLE, "magic_blackhole", {"magic_blackhole_sfx.mp3"}},
    {HEAL, "magic_heal", {"magic_heal_sfx.mp3"}},
    {GUARD, "magic_guard", {"magic_guard_sfx.mp3"}},
    {RAPID_FIRE, "magic_rapid_fire", {"magic_rapid_fire_sfx.mp3"}},
    {AMPLIFY_DAMAGE, "magic_amplify_damage", {"magic_amplify_damage_sfx.mp3"}},
};
/// The pack of each spell, by MagicType.
constexpr SpellPack PACK_OF_SPELL[MAGIC_TYPE_COUNT] = {
    ICE, ICE, FIRE, FIRE, LIGHTNING, LIGHTNING, BLACKHOLE, HEAL, GUARD, RAPID_FIRE, AMPLIFY_DAMAGE,
};

// Goes from spell to pack to row, and gives null for a value outside the enumeration, which both
// callers turn into doing nothing. Spell 3, for instance, maps to FIRE, which is 1, and so to the
// "magic_fire" row.
const SpellPackRow* packOf(MagicType magic) {
    return magic >= 0 && magic < MAGIC_TYPE_COUNT ? &SPELL_PACKS[PACK_OF_SPELL[magic]] : nullptr;
}

/// Effects that play while the battle runs in slow motion keep their real-time pace on screen.
constexpr float slowed(float seconds) { return constants::SLOW_MOTION_FACTOR * seconds; }

// Named once because prepareMagic and the getter below must ask for the same image.
constexpr const char* BLACKHOLE_PARTICLE = "magic_blackhole_particle-hd.png";
// The one particle image without the double-density suffix.
constexpr const char* HEAL_PARTICLE = "magic_heal_particle.png";

}  // namespace

void ResourceList::preloadMagic(MagicType magic, ResourceLoader* loader) {
    const SpellPackRow* row = packOf(magic);
    if (!row) return;
    queueSheets(loader, {row->sheet});
    queueEffects(loader, row->effects);
}

// Fills slots by pack, not by spell, so either spell of a pair writes the same slots under the
// same cache names. Preparing both is repetition, not a conflict.
void ResourceList::prepareMagic(MagicType magic) {
    const SpellPackRow* row = packOf(magic);
    if (!row) return;
    // Has to come before the switch, since frames are looked up by name among the registered
    // sheets.
    registerSheets({row->sheet});
    // The pointer leads into the constant table, which lives as long as the program, so a sound
    // slot may keep it after this call. Returning a pointer into a local copy would leave the slot
    // dangling.
    const auto sfx = [&](size_t i) { return row->effects[i].c_str(); };

    // No default is needed: the row comes from SPELL_PACKS, and each pack value there has a case.
    switch (row->pack) {
        case ICE:
            magicIceCircle_ = frame("magic_circle_ice.png");
            for (int v = 0; v < 2; ++v) {
                // Six frames of 1/12 second make half a second of real time. The variant number v
                // goes into the cache name too, or the two walls would share one entry.
                magicIcewallShow_[v] = animation(format("magic_icewall_show_%d", v), slowed(1.0f / 12),
                                                 numberedFrames("magic_ice_show_%d_%d.png", 6, v));
                // Not slowed, unlike the show animation: four frames of 0.05 make 0.2 seconds of
                // game time, which stretch with slow motion.
                magicIcewallBreak_[v] = animation(format("magic_icewall_break_%d", v), 0.05f,
                                                  numberedFrames("magic_ice_break_%d_%d.png", 4, v));
            }
            assignSounds({{&magicIceShowSfx_, sfx(0)}, {&magicIceBreakSfx_, sfx(1)}});
            break;
        case FIRE:
            magicFireCircle_ = frame("magic_circle_fire.png");
            magicFireballBullet_ =
                animation("magic_fireball_bullet", slowed(1.0f / 6), numberedFrames("magic_fire_bullet_%d.png", 3));
            magicFireballExplosion_ = animation("magic_fireball_explosion", slowed(1.0f / 12),
                                                numberedFrames("magic_fire_explosion_%d.png", 6));
            assignSounds({{&magicFireImpactSfx_, sfx(0)}});
            break;
        case LIGHTNING:
            magicLightningCircle_ = frame("magic_circle_lightning.png");
            for (int v = 0; v < 3; ++v) {
                // Three bolt variants of five frames each; at 0.1 second a frame, one bolt lasts
                // half a second of real time.
                magicLightningBullet_[v] = animation(format("magic_lightning_bullet_%d", v), slowed(0.1f),
                                                     numberedFrames("magic_lightning_bullet_%d_%d.png", 5, v));
            }
            // One explosion serves all three bolt variants, so it stands outside the loop.
            magicLightningExplosion_ = animation("magic_lightning_explosion", slowed(1.0f / 12),
                                                 numberedFrames("magic_lightning_explosion_%d.png", 6));
            assignSounds({{&magicLightningImpactSfx_, sfx(0)}});
            break;
        case BLACKHOLE:
            magicBlackholeCircle_ = frame("magic_circle_blackhole.png");
            // From this pack on the delays are plain game seconds, without slowed().
            magicBlackholeAnim_ =
                animation("magic_blackhole_anim", 0.1f, numberedFrames("magic_blackhole_animation_%d.png", 4));
            // The result is dropped because the call is made for the slot;
            // magicBlackholeParticle() repeats it with the same slot and name to hand the texture
            // out.
            particle(magicBlackholeParticle_, BLACKHOLE_PARTICLE);
            assignSounds({{&magicBlackholeSfx_, sfx(0)}});
            break;
        case HEAL:
            magicHealImage_ = frame("magic_heal_image.png");
            magicHealAnim_ = animation("magic_heal_anim", 0.15f, numberedFrames("magic_heal_anim_%d.png", 3));
            particle(magicHealParticle_, HEAL_PARTICLE);
            assignSounds({{&magicHealSfx_, sfx(0)}});
            break;
        case GUARD:
            magicGuardImage_ = frame("magic_guard_image.png");
            magicGuardBuffAsepAnim_ =
                animation("magic_guard_asep_anim", 0.1f, numberedFrames("magic_guard_asep_anim_%d.png", 5));
            // Four frames against the hero's five, so one pass takes 0.4 seconds here and 0.5
            // there; the two do not loop in step.
            magicGuardBuffFortressAnim_ =
                animation("magic_guard_fortress_anim", 0.1f, numberedFrames("magic_guard_fortress_anim_%d.png", 4));
            assignSounds({{&magicGuardSfx_, sfx(0)}});
            break;
        case RAPID_FIRE:
            magicRapidFireImage_ = frame("magic_rapid_fire_image.png");
            magicRapidFireBuffAnim_ =
                animation("magic_rapid_fire_anim", 0.1f, numberedFrames("magic_rapid_fire_anim_%d.png", 3));
            assignSounds({{&magicRapidFireSfx_, sfx(0)}});
            break;
        case AMPLIFY_DAMAGE:
            magicAmplifyDamageImage_ = frame("magic_amplify_damage_image.png");
            magicAmplifyDamageBuffAnim_ =
                animation("magic_amplify_damage_anim", 0.1f, numberedFrames("magic_amplify_damage_anim_%d.png", 3));
            // Same frame count and delay as the animation above, 0.3 seconds a pass, so the two
            // layers stay in step when started together.
            magicAmplifyDamageBackBuffAnim_ = animation("magic_amplify_damage_back_anim", 0.1f,
                                                        numberedFrames("magic_amplify_damage_back_anim_%d.png", 3));
            assignSounds({{&magicAmplifyDamageSfx_, sfx(0)}});
            break;
    }
}

engine::Texture2D* ResourceList::magicBlackholeParticle() {
    return particle(magicBlackholeParticle_, BLACKHOLE_PARTICLE);
}
engine::Texture2D* ResourceList::magicHealParticle() { return particle(magicHealParticle_, HEAL_PARTICLE); }
