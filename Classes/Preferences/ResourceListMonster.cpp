// The monster packs: one kind's art and sounds, prepared for one level at a time. Every level shares level 1's
// sheet and pictures; only the animation cache names, the slots and the timing follow the prepared level.

#include <vector>

#include "Preferences/ResourceList.h"
#include "Preferences/ResourceListBuilders.h"

using namespace resources;

namespace {

/// The level whose pictures every level uses.
constexpr int SHEET_LEVEL = 1;

/// How a kind's animations are drawn, by frame numbers of its patterns. The trolly and the cyclops draw body
/// and legs as separate pictures ("walk_body", "walk_leg", "attack_body"); the others one "move" picture.
struct MonsterArt {
    const char* word;
    bool legs;
    std::vector<int> walk, idle;
    std::vector<int> legWalk, legIdle;
    std::vector<int> attack, afterAttack;  // empty for kinds that do not strike
    float attackDivisor;                   // attack time / divisor = seconds per attack frame
    float bodyPace;                        // body frames last this many walk or idle delays
    const char* deathSfx;
};
const MonsterArt ART[MONSTER_TYPE_COUNT] = {
    {"jellypo", false, {0, 1, 2, 3}, {0, 3}, {}, {}, {0}, {1, 2}, 3, 1, "monster_dead.mp3"},
    {"rocky", false, {0, 1, 2}, {0, 1, 2}, {}, {}, {0, 1}, {2}, 3, 1, "monster_dead.mp3"},
    {"batsy", false, {0, 1, 2}, {0, 1, 2}, {}, {}, {0, 1, 2}, {3}, 4, 1, "monster_dead.mp3"},
    {"slimey", false, {0, 1, 2, 3}, {0, 1, 2, 3}, {}, {}, {0}, {1, 2}, 3, 1, "monster_dead.mp3"},
    {"trolly", true, {0, 1, 2, 3}, {0}, {0, 1, 2, 3}, {0}, {0, 1}, {2}, 3, 1, "monster_dead.mp3"},
    {"boxie", false, {0, 1, 2}, {0, 1, 2}, {}, {}, {}, {}, 0, 1, "msfx_boxie_explode.mp3"},
    {"ghosty", false, {0, 1, 2, 3}, {0, 1, 2, 3}, {}, {}, {0}, {1, 2}, 3, 1, "monster_dead.mp3"},
    {"cyclops", true, {0, 1}, {0, 1}, {0, 1, 2, 3}, {0}, {}, {}, 0, 2, "monster_dead.mp3"},
    // The boss's three attack frames take the whole attack time, and its two follow-through frames as long each.
    {"jacky", false, {0, 1, 2, 3}, {0, 1, 2, 3}, {}, {}, {0, 1, 2}, {3, 4}, 3, 1, "monster_dead.mp3"},
};

/// The boss's effects, in the order of its sound slots; queued after the warning.
const std::vector<std::string> BOSS_SFX = {
    "msfx_jacky_lightning_charge.mp3", "msfx_jacky_lightning_impact.mp3",   "msfx_jacky_slash_charge.mp3",
    "msfx_jacky_slash_impact.mp3",     "msfx_jacky_teleport_disappear.mp3", "msfx_jacky_teleport_appear.mp3",
    "msfx_jacky_spawn_monsters.mp3",
};
constexpr const char* BOSS_WARNING = "boss_warning.mp3";
constexpr const char* HIT_SFX = "monster_hit.mp3";

bool isKind(MonsterType kind) { return kind >= 0 && kind < MONSTER_TYPE_COUNT; }

std::string attackSfxOf(MonsterType kind) { return format("attack_%s.mp3", ART[kind].word); }

/// Builds one of a kind's animations: the cache name takes the word, the level index and the direction; the
/// frame pattern the word, level 1, the direction and the frame number.
engine::Animation* monsterAnimation(const MonsterArt& art, int levelIndex, int direction, const char* cachePattern,
                                    const char* framePattern, const std::vector<int>& numbers, float delay,
                                    Ending ending = Ending::LastPicture) {
    return animation(format(cachePattern, art.word, levelIndex, direction), delay,
                     pickedFrames(framePattern, numbers, art.word, SHEET_LEVEL, direction), ending);
}

}  // namespace

void ResourceList::preloadMonster(MonsterType kind, int /*level*/, ResourceLoader* loader) {
    if (!isKind(kind)) return;
    queueSheets(loader, {format("mons_%d_%s_level%d", kind + 1, ART[kind].word, SHEET_LEVEL)});
    queueEffects(loader, {attackSfxOf(kind), HIT_SFX, ART[kind].deathSfx});
    if (kind == MONSTER_TYPE_JACKY) {
        queueEffects(loader, {BOSS_WARNING});
        queueEffects(loader, BOSS_SFX);
    }
}

void ResourceList::prepareMonster(MonsterType kind, int level) {
    // A level outside the families would write past them; the loading screen only asks for levels a kind has.
    if (!isKind(kind) || level < 1 || level > MONSTER_LEVELS) return;
    const MonsterArt& art = ART[kind];
    const int i = level - 1;
    const float walkDelay = MONSTER_WALK_ANIM_DELAY[kind][i];
    const float idleDelay = MONSTER_IDLE_ANIM_DELAY[kind][i];
    const float attackDelay = art.attackDivisor > 0 ? MONSTER_ATTACK_ANIM_TIME[kind][i] / art.attackDivisor : 0;
    const char* bodyFrames = art.legs ? "mons_%s_level%d_walk_body_%d_%d.png" : "mons_%s_level%d_move_%d_%d.png";
    const char* attackFrames = art.legs ? "mons_%s_level%d_attack_body_%d_%d.png" : "mons_%s_level%d_attack_%d_%d.png";

    registerSheets({format("mons_%d_%s_level%d", kind + 1, art.word, SHEET_LEVEL)});
    for (int d = 0; d < MONSTER_DIRECTIONS; ++d) {
        const int slot = monsterSlot(kind, i, d);
        const auto build = [&](const char* cache, const char* frames, const std::vector<int>& numbers, float delay) {
            return monsterAnimation(art, i, d, cache, frames, numbers, delay);
        };
        if (art.legs) {
            monsterWalk_[slot] =
                build("mons_%s_level%d_body_walk_anim_%d", bodyFrames, art.walk, walkDelay * art.bodyPace);
            monsterLegWalk_[slot] =
                build("mons_%s_level%d_leg_walk_anim_%d", "mons_%s_level%d_walk_leg_%d_%d.png", art.legWalk, walkDelay);
            monsterIdle_[slot] =
                build("mons_%s_level%d_body_idle_anim_%d", bodyFrames, art.idle, idleDelay * art.bodyPace);
            monsterLegIdle_[slot] =
                build("mons_%s_level%d_leg_idle_anim_%d", "mons_%s_level%d_walk_leg_%d_%d.png", art.legIdle, idleDelay);
        } else {
            monsterWalk_[slot] = build("mons_%s_level%d_walk_anim_%d", bodyFrames, art.walk, walkDelay);
            monsterIdle_[slot] = build("mons_%s_level%d_idle_anim_%d", bodyFrames, art.idle, idleDelay);
        }
        if (!art.attack.empty()) {
            monsterAttack_[slot] = build("mons_%s_level%d_attack_anim_%d", attackFrames, art.attack, attackDelay);
            monsterAfterAttack_[slot] =
                build("mons_%s_level%d_after_attack_anim_%d", attackFrames, art.afterAttack, attackDelay);
        }
        if (kind == MONSTER_TYPE_BOXIE) {
            boxieSuicide_[slot] = frame(format("mons_boxie_level%d_suicide_%d.png", SHEET_LEVEL, d));
            boxieSuicideWhiteLayer_[slot] =
                frame(format("mons_boxie_level%d_suicide_%d_white_layer.png", SHEET_LEVEL, d));
        }
        if (kind == MONSTER_TYPE_JACKY) {
            bossCasting_[slot] =
                build("mons_%s_level%d_cast_anim_%d", "mons_%s_level%d_cast_%d_%d.png", {0, 1, 0, 1}, 0.25f);
            bossSlash_[slot] = build("mons_%s_level%d_slash_anim_%d", attackFrames, {0, 1, 0, 1, 0, 1, 2, 3}, 0.1f);
            bossAfterSlash_[slot] = build("mons_%s_level%d_after_slash_anim_%d", attackFrames, {4}, 0.1f);
        }
        monsterFrozen_[slot] = frame(format("mons_%s_level%d_frozen_%d.png", art.word, SHEET_LEVEL, d));
    }

    // What only one kind has, after the directions.
    const std::string bullet = format("mons_%s_level%d_bullet.png", art.word, SHEET_LEVEL);
    switch (kind) {
        case MONSTER_TYPE_BATSY:
            bulletDisplayFrame_[BULLET_TYPE_BATSY] = frame(bullet);
            bulletAnimation_[BULLET_TYPE_BATSY] =
                animation(format("bullet_animation_%d", BULLET_TYPE_BATSY), 0.1f,
                          numberedFrames("mons_batsy_level%d_bullet_%d.png", 2, SHEET_LEVEL));
            break;
        case MONSTER_TYPE_BOXIE:
            boxieExplosion_ =
                animation("mons_boxie_explosion_anim", 0.075f, numberedFrames("mons_boxie_explosion_%d.png", 6));
            break;
        case MONSTER_TYPE_CYCLOPS:
            cyclopsGunSpark_[i] =
                animation(format("mons_cyclops_level%d_gun_spark_animation", i), 0.05f,
                          numberedFrames("mons_cyclops_level%d_gun_spark_%d.png", 2, SHEET_LEVEL), Ending::Empty);
            bulletDisplayFrame_[BULLET_TYPE_CYCLOPS] = frame(bullet);
            break;
        case MONSTER_TYPE_JACKY:
            bossLightningCircle_ = frame("boss_circle_lightning.png");
            bossLightningBullet_ =
                animation("boss_lightning_bullet", 0.1f, numberedFrames("boss_lightning_bullet_%d.png", 5));
            bossLightningExplosion_ =
                animation("boss_lightning_explosion", 1.0f / 12, numberedFrames("boss_lightning_explosion_%d.png", 6));
            bulletDisplayFrame_[BULLET_TYPE_BOSS_SLASH] = frame(bullet);
            break;
        default:
            break;
    }
    monsterSignIcon_[kind] = frame(format("mons_%s_sign.png", art.word));

    monsterAttackSfx_[kind] = attackSfxOf(kind);
    monsterHitSfx_[kind] = HIT_SFX;
    monsterDeadSfx_[kind] = art.deathSfx;
    if (kind == MONSTER_TYPE_JACKY) {
        bossWarning_ = BOSS_WARNING;
        bossBgm_ = "boss_bgm.mp3";
        for (size_t s = 0; s < bossSfx_.size(); ++s) bossSfx_[s] = BOSS_SFX[s];
    }
}
