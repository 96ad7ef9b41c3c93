// The "campaign" command: days played one after another from a new game (or from a prepared saved game of a
// later day, or from a saved game that a campaign kept), by touch, each shop visit spending what the days paid,
// until the days asked for are won or the ending has been seen.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "App/GameApplication.h"
#include "Engine/storage/KeyValueStore.h"
#include "Entities/Items/Gun.h"
#include "Entities/Player/PlayerState.h"
#include "Entities/World/GameWorld.h"
#include "Tests/Playtest/Commands.h"
#include "Tests/Playtest/DayRun.h"
#include "Tests/Playtest/Journey.h"
#include "Tests/Playtest/Loadout.h"
#include "Tests/Playtest/Shop.h"
#include "Tests/Playtest/Watchdog.h"
#include "Tests/Support/GameSession.h"
#include "Tests/Support/HeadlessHost.h"
#include "Tests/Support/ImageFiles.h"
#include "View/MainMenu/MainMenuScene.h"
#include "View/Playing/PlayingScene.h"
#include "View/UpgradeScene/BaseUpgradeLayer.h"
#include "View/UpgradeScene/UpgradeScene.h"

namespace playtest {

namespace {

/// Seconds for a scene change through the loading screen.
constexpr float SCENE_WAIT = 6.0f;
/// Seconds a first visit's tour may take to hand the shop over.
constexpr float TOUR_WAIT = 180.0f;
/// Crystals kept back for mana refills in the days to come.
constexpr int CRYSTAL_RESERVE = 4;
/// Purchases in one visit at most, so that a visit stays short once money piles up.
constexpr int PURCHASES_PER_VISIT = 80;
/// Shop visits in a row without a won day after which fair play is stuck on that day (`--stuck`): a player who
/// loses keeps buying with what the losses pay, and some days of the first map take him well over a hundred tries.
constexpr int STUCK_VISITS = 60;
/// Crystals in a prepared best saved game, for a few refills.
constexpr int PREPARED_CRYSTALS = 12;

/// The spells by how much they help the fortress, best first: the strikes of the later maps, then the first ones,
/// then the spells that only help.
constexpr MagicType SPELL_RANK[] = {
    MAGIC_TYPE_BLACKHOLE,  MAGIC_TYPE_LIGHTNING2, MAGIC_TYPE_FIRE2, MAGIC_TYPE_ICE2,
    MAGIC_TYPE_LIGHTNING1, MAGIC_TYPE_FIRE1,      MAGIC_TYPE_ICE1,  MAGIC_TYPE_AMPLIFY_DAMAGE,
    MAGIC_TYPE_RAPID_FIRE, MAGIC_TYPE_GUARD,      MAGIC_TYPE_HEAL};

/// Against a boss, which no spell binds and a strike barely scratches, the spells that make the hero's gun
/// deadlier come first.
constexpr MagicType BOSS_SPELL_RANK[] = {MAGIC_TYPE_AMPLIFY_DAMAGE, MAGIC_TYPE_RAPID_FIRE, MAGIC_TYPE_BLACKHOLE,
                                         MAGIC_TYPE_LIGHTNING2,     MAGIC_TYPE_FIRE2,      MAGIC_TYPE_ICE2,
                                         MAGIC_TYPE_LIGHTNING1,     MAGIC_TYPE_FIRE1,      MAGIC_TYPE_ICE1,
                                         MAGIC_TYPE_GUARD,          MAGIC_TYPE_HEAL};
static_assert(std::size(BOSS_SPELL_RANK) == std::size(SPELL_RANK));

/// The spells' order for the day to come. The last day is the exception among the boss days: its waves, long
/// before its boss comes, bring the fortress down unless the strikes thin them.
const MagicType* spellRank() {
    const int day = PlayerState::getInstance()->getCurrentDay();
    return GameWorld::isBossIncoming(day) && day != GameWorld::LAST_DAY ? BOSS_SPELL_RANK : SPELL_RANK;
}

/// The orbs by how much they help, best first: a critical hit and lifesteal for the gun's damage and the hero's
/// life against the last boss, the lightning orb's slow for the crowd; the rest after.
constexpr OrbType ORB_RANK[] = {ORB_TYPE_CRITICAL, ORB_TYPE_LIFESTEAL, ORB_TYPE_SLOW,    ORB_TYPE_MAGICAL,
                                ORB_TYPE_BURN,     ORB_TYPE_FREEZE,    ORB_TYPE_PULLBACK};
static_assert(std::size(ORB_RANK) == ORB_TYPE_COUNT);

/// Crystals a refill in the days must leave: more than a player holds, so the campaign buys none on ordinary
/// days, where crystals spent in the shop carry it further than mana bought in the days. A boss day refills
/// down to the shop's reserve.
constexpr int NO_REFILLS = 1 << 30;

/// A gun's damage a second on the day to come, its worth.
float gunWorth(int type) {
    const engine::Ref<Gun> gun = Gun::createGun(GunType(type));
    if (gun) gun->updateAttributes(PlayerState::getInstance());
    return gun ? float(gun->getBaseAtk()) / gun->getAspd() : 0;
}

/// One shop visit's spending, by touch: a better gun first, then the best spells in the three slots and their
/// levels, orbs for the gun's slots, and whatever is left on the cheapest upgrades of the hero and the mage.
class Spender {
public:
    Spender(Driver& driver, UpgradeScene& shop) : shopper_(driver, shop) {}

    /// Spends; the number of purchases.
    int spend() {
        buyGun();
        buySlotted(UPGRADE_PAGE_MAGIC);
        buySlotted(UPGRADE_PAGE_ORB);
        buyUpgrades();
        return bought_;
    }

    Shopper& shopper() { return shopper_; }
    /// Whether the crystals are kept for a gun they do not cover yet.
    bool savingForGun() const { return reserve_ == NO_REFILLS; }
    /// What was bought, with the levels reached.
    const std::string& list() const { return list_; }

private:
    bool buy(int page, int item) {
        shopper_.goToPage(page);
        const std::string name = shopper_.itemName(item);
        if (!shopper_.buy(item)) return false;
        ++bought_;
        if (!list_.empty()) list_ += ", ";
        list_ += name + " " + std::to_string(shopper_.ownedLevel(item));
        return true;
    }

    /// Whether a crystal price leaves the reserve.
    bool leavesReserve(const Shopper& shopper, int item) const {
        return !shopper.paidInCrystals(item) ||
               PlayerState::getInstance()->getGem() - int(shopper.price(item)) >= reserve_;
    }

    /// The best gun on sale when the balance covers it; when the best is paid in crystals and they do not cover it
    /// yet, every crystal is kept for it.
    void buyGun() {
        shopper_.goToPage(UPGRADE_PAGE_GUN);
        const float carried = gunWorth(PlayerState::getInstance()->getGunEquipped());
        int best = -1, bestOnSale = -1;
        for (int item = 0; item < shopper_.page().getItemCount(); ++item) {
            if (!shopper_.page().isAvailable(item) || gunWorth(item) <= carried) continue;
            if (bestOnSale < 0 || gunWorth(item) > gunWorth(bestOnSale)) bestOnSale = item;
            if (!shopper_.affordable(item) || !leavesReserve(shopper_, item)) continue;
            if (best < 0 || gunWorth(item) > gunWorth(best)) best = item;
        }
        if (bestOnSale >= 0 && bestOnSale != best && shopper_.paidInCrystals(bestOnSale)) {
            reserve_ = NO_REFILLS;
            if (best >= 0 && shopper_.paidInCrystals(best)) best = -1;
        }
        if (best >= 0) buy(UPGRADE_PAGE_GUN, best);
    }

    /// Every kind of a slotted page, best first.
    static std::vector<int> ranked(int page) {
        std::vector<int> order;
        if (page == UPGRADE_PAGE_MAGIC) {
            const MagicType* rank = spellRank();
            order.assign(rank, rank + std::size(SPELL_RANK));
        } else {
            order.assign(std::begin(ORB_RANK), std::end(ORB_RANK));
        }
        return order;
    }

    /// The kinds a slotted page should carry, best first, among those owned.
    std::vector<int> wanted(int page, int slots) {
        std::vector<int> chosen;
        for (int kind : ranked(page)) {
            if (int(chosen.size()) < slots && shopper_.page().isBought(kind)) chosen.push_back(kind);
        }
        return chosen;
    }

    int slotsOf(int page) const {
        if (page == UPGRADE_PAGE_MAGIC) return PlayerState::MAGIC_SLOTS;
        const engine::Ref<Gun> gun = Gun::createGun(PlayerState::getInstance()->getGunEquipped());
        return gun ? gun->getOrbSlot() : 0;
    }

    void buySlotted(int page) {
        const int slots = slotsOf(page);
        if (slots == 0) return;
        shopper_.goToPage(page);
        // New kinds while a slot would take them: the best the balance covers.
        for (bool more = true; more && bought_ < PURCHASES_PER_VISIT;) {
            more = false;
            const std::vector<int> carried = wanted(page, slots);
            for (int item : ranked(page)) {
                const bool slotFree = int(carried.size()) < slots;
                if (shopper_.page().isBought(item) || !shopper_.affordable(item) ||
                    (!slotFree && !leavesReserve(shopper_, item)))
                    continue;
                if (int(carried.size()) < slots || better(page, item, carried.back())) {
                    more = buy(page, item);
                    break;
                }
            }
        }
        // Carry the best ones.
        const std::vector<int> chosen = wanted(page, slots);
        for (int slot = 0; slot < int(chosen.size()); ++slot) {
            if (equippedIn(page, slot) != chosen[size_t(slot)]) shopper_.equip(chosen[size_t(slot)], slot);
        }
        // Then their levels, the cheapest first.
        while (bought_ < PURCHASES_PER_VISIT) {
            int best = -1;
            for (int kind : chosen) {
                if (shopper_.affordable(kind) && leavesReserve(shopper_, kind) &&
                    (best < 0 || shopper_.price(kind) < shopper_.price(best)))
                    best = kind;
            }
            if (best < 0 || !buy(page, best)) break;
        }
    }

    static bool better(int page, int kind, int than) {
        for (int ahead : ranked(page)) {
            if (ahead == kind) return true;
            if (ahead == than) return false;
        }
        return false;
    }

    static int equippedIn(int page, int slot) {
        const PlayerState& player = *PlayerState::getInstance();
        return page == UPGRADE_PAGE_MAGIC ? player.getMagicEquipped(slot) : player.getOrbEquipped(slot);
    }

    /// The cheapest upgrade of the hero's and the mage's pages, again and again.
    void buyUpgrades() {
        while (bought_ < PURCHASES_PER_VISIT) {
            int bestPage = -1, bestItem = -1;
            float bestPrice = 0;
            for (int page : {UPGRADE_PAGE_ASEP, UPGRADE_PAGE_EUIS}) {
                shopper_.goToPage(page);
                for (int item = 0; item < shopper_.page().getItemCount(); ++item) {
                    if (!shopper_.affordable(item) || !leavesReserve(shopper_, item)) continue;
                    // Crystals buy the mage's mana only once nothing else is wanted of them.
                    const float price = shopper_.price(item) * (shopper_.paidInCrystals(item) ? 50.0f : 1.0f);
                    if (bestItem < 0 || price < bestPrice) {
                        bestPage = page;
                        bestItem = item;
                        bestPrice = price;
                    }
                }
            }
            if (bestItem < 0 || !buy(bestPage, bestItem)) break;
        }
    }

    Shopper shopper_;
    /// Crystals that purchases must leave, but for a spell for an empty slot.
    int reserve_ = CRYSTAL_RESERVE;
    int bought_ = 0;
    std::string list_;
};

/// Where fair play is stuck, the campaign goes on from prepared saved games: first of what a player would have
/// bought by that day, then of the campaign's best; stuck even so, the day is left unwon and the next day's
/// prepared saved game goes on, so that every day of the campaign is played.
class Ladder {
public:
    /// A step up from the day, lost `losses` times running; what was done, as a line.
    std::string climb(int day, int losses) {
        const std::string stuck = "stuck on day " + std::to_string(day) + ": lost " + std::to_string(losses) +
                                  " times running; going on from a prepared ";
        PlayerState& player = *PlayerState::getInstance();
        const auto tries = std::count(prepared_.begin(), prepared_.end(), day);
        prepared_.push_back(day);
        if (tries == 0) {
            prepareDay(player, day);
            return stuck + "saved game of day " + std::to_string(day);
        }
        if (tries == 1) {
            prepareBestDay(player, day, PREPARED_CRYSTALS);
            return stuck + "best saved game of day " + std::to_string(day);
        }
        if (day == GameWorld::LAST_DAY) throw Failure{"the last day was not won, even from the best saved game"};
        unwon_.push_back(day);
        prepareDay(player, day + 1);
        return stuck + "saved game of day " + std::to_string(day + 1) + ", leaving day " + std::to_string(day) +
               " unwon";
    }

    int unwon() const { return int(unwon_.size()); }
    /// Whether a prepared saved game has been played: from then on the campaign is no longer fair play's.
    bool climbed() const { return !prepared_.empty(); }
    /// The days prepared and those left unwon, for the summary.
    std::string summary() const {
        return "prepared saved games: " + listed(prepared_) + "; days left unwon: " + listed(unwon_);
    }

private:
    static std::string listed(const std::vector<int>& days) {
        std::string list = std::to_string(days.size());
        for (size_t i = 0; i < days.size(); ++i) list += (i == 0 ? " (days " : ", ") + std::to_string(days[i]);
        return days.empty() ? list : list + ")";
    }

    std::vector<int> prepared_;
    std::vector<int> unwon_;
};

/// The days at whose first shop visit the campaign keeps its saved game (`--keep-days 26,76,...`), each in
/// `--keep-dir` as "day-D.json", the store's file as the game left it: a later stretch starts from it with `--save`.
/// Only fair play's saved games are kept: one reached after a prepared saved game, or never reached, fails the run.
class Keeper {
public:
    /// Reads both flags; false, with the reason, when the list is malformed or given without the folder.
    bool take(Arguments& args, std::string& error) {
        const std::optional<std::string> list = args.take("keep-days");
        const std::optional<std::string> dir = args.take("keep-dir");
        if (list.has_value() != dir.has_value()) {
            error = "--keep-days and --keep-dir go together";
            return false;
        }
        if (!list) return true;
        dir_ = *dir;
        for (size_t at = 0; at <= list->size();) {
            const size_t comma = std::min(list->find(',', at), list->size());
            const std::string item = list->substr(at, comma - at);
            char* end = nullptr;
            const long day = std::strtol(item.c_str(), &end, 10);
            if (item.empty() || *end != '\0' || day < 0 || day > GameWorld::LAST_DAY) {
                error = "--keep-days wants days from 0 to " + std::to_string(GameWorld::LAST_DAY) + ", by commas";
                return false;
            }
            days_.push_back(int(day));
            at = comma + 1;
        }
        return true;
    }

    /// On the shop's first visit of a day asked for, before anything is bought: the saved game, kept, unless a
    /// prepared saved game went before it (`fair` false).
    void visit(int day, bool fair) {
        if (std::find(days_.begin(), days_.end(), day) == days_.end()) return;
        if (!fair) throw Failure{notKept(day, "a prepared saved game went before it")};
        days_.erase(std::remove(days_.begin(), days_.end(), day), days_.end());
        engine::KeyValueStore& store = *engine::KeyValueStore::getInstance();
        if (!store.flush()) throw Failure{"the saved game of day " + std::to_string(day) + " could not be written"};
        std::error_code failed;
        std::filesystem::create_directories(dir_, failed);
        const std::string kept = dir_ + "/day-" + std::to_string(day) + ".json";
        std::filesystem::copy_file(store.getFilePath(), kept, std::filesystem::copy_options::overwrite_existing,
                                   failed);
        if (failed) throw Failure{"the saved game could not be kept as " + kept + ": " + failed.message()};
        say("kept the saved game of day " + std::to_string(day) + " as " + kept);
    }

    /// At the campaign's end: a day asked for whose shop never came fails the run.
    void finish() const {
        if (!days_.empty()) throw Failure{notKept(days_.front(), "the campaign ended before its shop came")};
    }

private:
    static std::string notKept(int day, const std::string& why) {
        return "the saved game of day " + std::to_string(day) + " was not kept: " + why;
    }

    std::string dir_;
    std::vector<int> days_;
};

}  // namespace

int runCampaign(Arguments& args) {
    std::string error;
    int seed = 0, days = 0, attempts = 0, stuckVisits = 0, from = -1;
    float stall = 0, limit = 0, budget = 0;
    if (!args.takeInt("seed", 0, INT32_MAX, 1, seed, error) ||
        !args.takeInt("days", 1, GameWorld::LAST_DAY + 1, 30, days, error) ||
        !args.takeInt("attempts", 1, 100, 3, attempts, error) ||
        !args.takeInt("stuck", 1, 1000, STUCK_VISITS, stuckVisits, error) ||
        !args.takeInt("from", 1, GameWorld::LAST_DAY, -1, from, error) ||
        !args.takeSeconds("stall", 60, stall, error) || !args.takeSeconds("limit", 1200, limit, error) ||
        !args.takeSeconds("budget", 1e9f, budget, error)) {
        return usageError("campaign", error);
    }
    const std::optional<std::string> save = args.take("save");
    if (save && from > 0) return usageError("campaign", "--save and --from are two ways to start: give one");
    Keeper keeper;
    if (!keeper.take(args, error)) return usageError("campaign", error);
    RunFolder folder;
    if (!folder.take(args, error)) return usageError("campaign", error);
    const std::string& dataDir = folder.path();
    const bool verbose = folder.verbose();

    Watchdog watchdog(verbose);
    GameApplication application;
    const auto began = std::chrono::steady_clock::now();
    const auto wallSeconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    int won = 0, lost = 0, visitsWithoutWin = 0;
    Ladder ladder;
    bool ending = false, savingForGun = false;
    std::string stop = "days";
    try {
        if (from > 0) {
            // A later stretch of the campaign: the saved game a player would have on that day.
            engine::testing::HeadlessHost host;
            engine::testing::GameSession session(host, dataDir);
            prepareDay(session.player(), from);
        } else if (save) {
            // A later stretch of one fair campaign: the saved game that the campaign kept on that day.
            std::error_code failed;
            std::filesystem::copy_file(*save, dataDir + "/progress.json",
                                       std::filesystem::copy_options::overwrite_existing, failed);
            if (failed) throw Failure{"the saved game " + *save + " could not be read: " + failed.message()};
        }
        Launch launch(application, watchdog, dataDir, seed);
        Driver& driver = launch.driver();
        launch.play(launch.throughStory(StoryExit::SKIP));
        // A day left unwon counts among the days asked for: it has been played.
        while (won + ladder.unwon() < days && !ending) {
            if (wallSeconds() > budget) {
                stop = "budget";
                break;
            }
            // Wherever the last step led: the title menu (a first day left unwon), the shop, or a day.
            driver.waitUntil(
                [&] {
                    engine::Scene* scene = driver.director().getRunningScene();
                    return !driver.director().isSceneChanging() &&
                           (dynamic_cast<MainMenuScene*>(scene) || dynamic_cast<UpgradeScene*>(scene) ||
                            dynamic_cast<PlayingScene*>(scene));
                },
                SCENE_WAIT, "no title menu, shop or day came");
            engine::Scene* scene = driver.director().getRunningScene();
            if (auto* title = dynamic_cast<MainMenuScene*>(scene)) {
                launch.play(*title);
                continue;
            }
            if (auto* shop = dynamic_cast<UpgradeScene*>(scene)) {
                driver.waitUntil([&] { return shop->getUpgradeState() == UPGRADE_STATE_IDLE; }, TOUR_WAIT,
                                 "the shop's tour did not hand the shop over");
                keeper.visit(PlayerState::getInstance()->getCurrentDay(), from < 0 && !ladder.climbed());
                Spender spender(driver, *shop);
                const int purchases = spender.spend();
                const PlayerState& player = *PlayerState::getInstance();
                say("shop day " + std::to_string(player.getCurrentDay()) + " bought " + std::to_string(purchases) +
                    " left gold " + std::to_string(player.getCoin()) + " crystals " + std::to_string(player.getGem()) +
                    (verbose && purchases > 0 ? ": " + spender.list() : ""));
                if (++visitsWithoutWin > stuckVisits) {
                    say(ladder.climb(player.getCurrentDay(), stuckVisits * attempts));
                    visitsWithoutWin = 0;
                }
                savingForGun = spender.savingForGun();
                spender.shopper().startDay();
                continue;
            }
            DayRun run(driver, Plan::FIGHT, attempts, stall, limit);
            const int day = PlayerState::getInstance()->getCurrentDay();
            run.setCrystalReserve(GameWorld::isBossIncoming(day) && !savingForGun ? CRYSTAL_RESERVE : NO_REFILLS);
            const std::string outcome = run.run();
            for (const Attempt& attempt : run.attempts()) {
                if (attempt.outcome == "lost") ++lost;
            }
            if (outcome == "won") {
                ++won;
                visitsWithoutWin = 0;
            }
            ending = run.endingSeen();
        }
        keeper.finish();
        const PlayerState& player = *PlayerState::getInstance();
        std::printf("campaign %s: won %d days, lost %d attempts, now on day %d, gold %d crystals %d, %.0f s; %s\n",
                    ending             ? "saw the ending"
                    : stop == "budget" ? "ran out of time"
                                       : "won the days asked for",
                    won, lost, player.getCurrentDay(), player.getCoin(), player.getGem(), wallSeconds(),
                    ladder.summary().c_str());
    } catch (const Failure& failure) {
        std::printf("FAILED campaign after %d days won: %s\n", won, failure.reason.c_str());
        return EXIT_FAILED;
    }
    return EXIT_PASSED;
}

}  // namespace playtest
