// The playtest driver: plays the real game headless, with the real assets, through touches and the back key only,
// and fails on any assertion, missing asset or stall.

#include <cstdio>
#include <string>

#include "Tests/Playtest/Commands.h"

namespace {

/// One command of the driver.
struct Command {
    // Compared whole with the first argument, so an abbreviation doesn't match.
    const char* name;
    // Help text only: nothing in this table checks a flag, so a change to what a command accepts
    // has to be repeated here by hand.
    const char* flags;
    const char* summary;
    // Its result becomes the exit status of the process.
    int (*run)(playtest::Arguments&);
};

// The help lists the commands in this order, and main looks them up in the same table, so a new
// row is enough to make a command both callable and documented. usage() indents only the first
// line of each text; the lines after a newline carry their own spaces, ten in the flags and six in
// the summary.
constexpr Command COMMANDS[] = {
    {"day",
     "--map forest|desert|ruin|cave|mountain|0-4 --seed N [--day D] [--plan fight|idle|pause|retry|quit]\n"
     "          [--expect won|lost|quit] [--attempts K] [--stall SECONDS] [--limit SECONDS] [--data-dir DIR]\n"
     "          [--verbose]",
     "plays a day of the map from a prepared saved game, entered through the loading screen; one line per attempt",
     playtest::runDay},
    {"gallery", "DIR [--size WxH] [--only NAME] [--seed N] [--data-dir DIR] [--verbose]",
     "keeps a PNG of every screen, panel, shop page, map, spell and boss in DIR, drawn by the desktop's renderer",
     playtest::runGallery},
    {"loop", "[--seed N] [--day D] [--stall SECONDS] [--limit SECONDS] [--data-dir DIR] [--verbose]",
     "from the launch by touch: story, title menu, first day, shop, a day, a purchase and an equip on every page,\n"
     "      a restart that finds them, a reset from the settings panel, a restart that finds them gone; --day starts\n"
     "      from a prepared game of that day with money for every page",
     playtest::runLoop},
    {"tutorial",
     "[--seed N] [--detour none|fortress|miss] [--stall SECONDS] [--limit SECONDS] [--data-dir DIR] [--verbose]",
     "from a new game by touch: the first day's tutorial, straight, from behind the fortress or after casts beside\n"
     "      the mark, then the day won",
     playtest::runTutorial},
    {"campaign",
     "[--seed N] [--days N] [--from D | --save FILE] [--attempts K] [--stuck V] [--budget SECONDS]\n"
     "          [--keep-days D,D,... --keep-dir DIR] [--stall SECONDS] [--limit SECONDS] [--data-dir DIR] [--verbose]",
     "from a new game (or a prepared game of day D, or a saved game kept before) by touch: plays, shops with what\n"
     "      the days paid and retries lost days until N days are played or the ending is seen; after V visits\n"
     "      without a win, goes on from prepared games; keeps the saved game at the first shop visit of the days\n"
     "      asked for, as DIR/day-D.json; one line per attempt",
     playtest::runCampaign},
    {"monkey", "[--frames N] [--seed N] [--day D] [--stall SECONDS] [--data-dir DIR] [--verbose]",
     "from the launch over the saved game (--day: a prepared game of that day): fingers, taps, double taps, the\n"
     "      back key, the background and frame times at random for N frames; then the game must answer, its time\n"
     "      scale be 1 once no spell runs, and its save load",
     playtest::runMonkey},
    {"bench", "[--seed N] [--days N] [--seconds S] [--data-dir DIR] [--verbose]",
     "times the final wave of a late day, a crowd of 300 against 30 and N days of shop and battle; one line a figure",
     playtest::runBench},
};

// The caller picks the stream, since the same text serves as an answer to a request and as an
// error message.
void usage(std::FILE* out) {
    std::fprintf(out, "usage: playtest COMMAND [FLAGS]\n\n");
    for (const Command& command : COMMANDS) {
        // The texts are passed as arguments and not as the format, so a percent sign in a summary
        // would print as it stands.
        std::fprintf(out, "  %s %s\n      %s\n", command.name, command.flags, command.summary);
    }
    std::fprintf(out,
                 "\nThe saved game lives in --data-dir (a new temporary folder by default). Exit status: 0 when every "
                 "check held, 1 when one failed, 2 for a wrong command line.\n");
}

}  // namespace

// Picks the command by the first argument and hands it the rest. The exit status is EXIT_USAGE for
// a missing or unknown command or for flags that don't parse; otherwise it is whatever the command
// returns.
int main(int argc, char** argv) {
    // The count is tested first because argv[1] is a null pointer when no argument was given, and
    // a std::string can't be built from null.
    if (argc < 2 || std::string(argv[1]) == "--help" || std::string(argv[1]) == "help") {
        usage(argc < 2 ? stderr : stdout);
        // Running without a command is a mistake, so the help goes to standard error with the
        // usage status; help that was asked for goes to standard output and passes.
        return argc < 2 ? playtest::EXIT_USAGE : playtest::EXIT_PASSED;
    }
    for (const Command& command : COMMANDS) {
        // The std::string makes this a comparison of characters; two plain char pointers would be
        // compared by address and would not match.
        if (argv[1] != std::string(command.name)) continue;
        playtest::Arguments args;
        std::string error;
        // Parsing begins at index 2, past the program and the command: in "playtest day --seed 7"
        // the first argument parsed is "--seed".
        if (!args.parse(argc, argv, 2, error)) {
            std::fprintf(stderr, "playtest %s: %s\n", command.name, error.c_str());
            return playtest::EXIT_USAGE;
        }
        return command.run(args);
    }
    // Reached only when no row of the table matched, as each match returns from inside the loop.
    std::fprintf(stderr, "playtest: unknown command '%s' (try playtest --help)\n", argv[1]);
    return playtest::EXIT_USAGE;
}
