// The battle pack: what the playing scene shows on every day, whatever the map, gun, spells and monsters.

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"
#include "Preferences/ResourceListWords.h"

using namespace resources;

namespace {

// Each particle file is named once here because two methods use it: the prepare step that first
// fills the slot and the accessor that fills it again on request.
constexpr const char* ASEP_SMOKE_PARTICLE = "asep_smoke_effect_particle-hd.png";
constexpr const char* FORTRESS_BREAK_PARTICLE = "fortress_shield_particle-hd.png";
constexpr const char* SMOKE_PARTICLE = "smoke_effect_particle-hd.png";
constexpr const char* SPARKLE_PARTICLE = "sparkle_effect_particle-hd.png";
constexpr const char* BURN_PARTICLE = "burn_effect_particle-hd.png";

// Shared by the preload, the battle pack's registration and prepareIconMagic, so that all three
// mean the same sheet.
constexpr const char* ICON_MAGIC_SHEET = "icon_magic";

}  // namespace

// Only queues work on the loader and fills no slot. Sheets are given without their ending:
// "fortress_set" is queued as "fortress_set-hd.pvr.ccz". The sheet list matches the one in
// prepareGameplayAssets, so a sheet added to one belongs in the other too.
void ResourceList::preloadGameplayAssets(ResourceLoader* loader) {
    queueSheets(loader, {"asep_spritesheet", "fortress_set", "gameplay_misc", "gameplay_interface", "gameplay_cutscene",
                         ICON_MAGIC_SHEET});
    // The win and lose music are not queued: they are streamed when played.
    queueEffects(loader, {"asep_grunt.mp3", "asep_dead.mp3", "asep_dead_euis_scream.mp3", "fortress_destroyed.mp3",
                          "gameplay_win_sfx.mp3", "gameplay_lost_sfx.mp3", "mana_restored.mp3"});
}

void ResourceList::prepareGameplayAssets() {
    // Has to run before the prepare calls below, since they look frames up by name in the cache
    // that this fills.
    registerSheets({"asep_spritesheet", "fortress_set", "gameplay_misc", "gameplay_interface", "gameplay_cutscene",
                    ICON_MAGIC_SHEET});
    prepareAsep();
    prepareFortress();
    prepareGameplayMisc();
    prepareGameplayInterface();
    prepareGameplayCutscene();
    prepareIconMagic();
}

void ResourceList::prepareAsep() {
    // Each direction gets its own pair of animations, with d in both the cache name and the
    // picture names. For d = 1, "asep_body_anim_1" is made of asep_body_1_0.png and
    // asep_body_1_1.png, and the foot animation of asep_leg_1_0.png to asep_leg_1_3.png.
    for (int d = 0; d < HERO_DIRECTIONS; ++d) {
        asepBodyAnim_[d] =
            animation(format("asep_body_anim_%d", d), 0.06f, numberedFrames("asep_body_%d_%d.png", 2, d));
        asepFootAnim_[d] = animation(format("asep_foot_anim_%d", d), 0.04f, numberedFrames("asep_leg_%d_%d.png", 4, d));
    }
    asepFaintAnim_ = animation("asep_fainted_anim", 0.35f, numberedFrames("asep_fainted_%d.png", 2));
    particle(asepSmokeEffectParticle_, ASEP_SMOKE_PARTICLE);
    assignSounds({
        {&asepGruntSfx_, "asep_grunt.mp3"},
        {&asepDeadSfx_, "asep_dead.mp3"},
        {&asepDeadEuisScreamSfx_, "asep_dead_euis_scream.mp3"},
    });
}

void ResourceList::prepareFortress() {
    fillFrames({
        {&fortressShieldFront_, "fortress_shield_front.png"},
        {&fortressShieldRear_, "fortress_shield_rear.png"},
        {&fortressCrack_[0], "fortress_crack_0.png"},
        {&fortressCrack_[1], "fortress_crack_1.png"},
    });
    particle(fortressBreakParticle_, FORTRESS_BREAK_PARTICLE);
    // Four light pictures and the closing empty frame make five steps of 0.075 s, about 0.375 s in
    // all, after which the shield light is gone from the sprite.
    fortressShieldAnim_ =
        animation("fortress_shield_anim", 0.075f, numberedFrames("shield_light_%d.png", 4), Ending::Empty);
    euisIdleAnim_ = animation("euis_idle_anim", 0.25f, numberedFrames("euis_idle_%d.png", 2));
    // A single picture, so the delay alone sets how long the cast pose lasts: 0.75 s.
    euisCastAnim_ = animation("euis_cast_anim", 0.75f, numberedFrames("euis_cast_%d.png", 1));
    assignSounds({{&fortressDestroyedSfx_, "fortress_destroyed.mp3"}});
}

void ResourceList::prepareGameplayMisc() {
    fillFrames({{&shadowEffect_, "shadow_effect.png"}});
    particle(smokeEffectParticle_, SMOKE_PARTICLE);
    particle(sparkleEffectParticle_, SPARKLE_PARTICLE);
    fillFrames({
        {&fortressBaseSign_, "fortress_base_sign.png"},
        {&fortressSignIcon_, "fortress_sign_icon.png"},
        {&monsterBaseSign_, "monster_base_sign.png"},
        {&bloodNotifSide_, "blood_notif_side.png"},
        {&bloodNotifCorner_, "blood_notif_corner.png"},
        {&criticalNotif_, "critical_notif.png"},
        {&missNotif_, "miss_notif.png"},
        {&healthbarBase_, "healthbar_frame.png"},
        {&healthbarBaseSmall_, "healthbar_frame_small.png"},
    });
    // The order of METER_COLOURS fixes the indices: 0 is red, 1 yellow and 2 green, here and in
    // the other meters filled from it.
    fillVariants(healthbarMeter_, "healthbar_meter", METER_COLOURS);
    // The tail follows the colour, so slot 0 takes "healthbar_meter_red_small.png".
    fillVariants(healthbarMeterSmall_, "healthbar_meter", METER_COLOURS, "_small");
    // Three pictures plus the empty frame, 0.1 s each, so the effect clears itself after its last
    // picture.
    buffSlowAnimation_ =
        animation("buff_slow_animation", 0.1f, numberedFrames("slow_effect_animation_%d.png", 3), Ending::Empty);
    particle(buffBurnParticle_, BURN_PARTICLE);
}

void ResourceList::prepareGameplayInterface() {
    fillFrames({{&informationBarFrame_, "shieldbar_frame.png"}});
    fillVariants(shieldHpMeter_, "shieldbar_hp_meter", METER_COLOURS);
    fillFrames({
        {&shieldMpMeter_, "shieldbar_mana_meter.png"},
        {&gemButton_, "shieldbar_gem.png"},
        {&gemButtonGrayscale_, "shieldbar_gem_grayscale.png"},
        {&pauseButton_, "pause_button.png"},
        {&skillButtonGlow_, "skill_glow.png"},
        {&framePause_, "frame_pause.png"},
        {&frameResult_, "frame_result.png"},
    });
    // In these three buttons slot 0 holds the normal picture, such as "button_home.png", and slot
    // 1 the pressed one, "button_home_clicked.png".
    fillVariants(buttonHome_, "button_home", CLICKED_STATES);
    fillVariants(buttonResume_, "button_resume", CLICKED_STATES);
    fillVariants(buttonRetry_, "button_retry", CLICKED_STATES);
    fillFrames({
        {&gameOverImage_, "game_over_image.png"},
        {&gameSurvivedImage_, "game_survived_image.png"},
    });
    // The slots receive file names, not loaded sounds. The effect names have to stay equal to
    // those queued in preloadGameplayAssets, or the queued file and the played one would differ.
    assignSounds({
        {&winningSfx_, "gameplay_win_sfx.mp3"},
        {&winningBgm_, "gameplay_win_bgm.mp3"},
        {&losingSfx_, "gameplay_lost_sfx.mp3"},
        {&losingBgm_, "gameplay_lost_bgm.mp3"},
        {&manaRestoredSfx_, "mana_restored.mp3"},
    });
}

// Registers its own sheet before the lookups, so it does not depend on prepareGameplayAssets
// having run first.
void ResourceList::prepareIconMagic() {
    // Registering a list that the battle pack has registered already changes nothing.
    registerSheets({ICON_MAGIC_SHEET});
    iconMagicSpriteUnused_ = frame("icon_magic_unused.png");
    // The magic's number indexes both the word table and the slots, so MAGIC_ICON_WORDS must
    // follow the same order as the magic types. The disabled icons below use the same word with
    // "_disabled" added.
    for (int magic = 0; magic < MAGIC_TYPE_COUNT; ++magic) {
        iconMagicSprite_[magic] = frame(format("icon_magic_%s.png", MAGIC_ICON_WORDS[magic]));
    }
    for (int magic = 0; magic < MAGIC_TYPE_COUNT; ++magic) {
        iconMagicSpriteDisabled_[magic] = frame(format("icon_magic_%s_disabled.png", MAGIC_ICON_WORDS[magic]));
    }
}

// This accessor and the four after it ask the texture cache on every call instead of returning the
// stored pointer. A texture that has left the cache is thus loaded again, and the slot is updated
// to the one returned.
engine::Texture2D* ResourceList::asepSmokeEffectParticle() {
    return particle(asepSmokeEffectParticle_, ASEP_SMOKE_PARTICLE);
}
engine::Texture2D* ResourceList::fortressBreakParticle() {
    return particle(fortressBreakParticle_, FORTRESS_BREAK_PARTICLE);
}
engine::Texture2D* ResourceList::smokeEffectParticle() { return particle(smokeEffectParticle_, SMOKE_PARTICLE); }
engine::Texture2D* ResourceList::sparkleEffectParticle() { return particle(sparkleEffectParticle_, SPARKLE_PARTICLE); }
engine::Texture2D* ResourceList::buffBurnParticle() { return particle(buffBurnParticle_, BURN_PARTICLE); }
