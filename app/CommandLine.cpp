/*
 * Turns argv into an Options value, or into an exit code that ends the program before the game
 * starts. ParseCommandLine lets CLI11 write most fields directly and holds the rest in locals,
 * which reach Options only after the checks that weigh several flags against each other.
 * ParseTestSetup serves twice, first as a validator and then to produce the value. PanelNames and
 * PanelPath walk the same feature registry, so a name in the list can also be opened. FrameLimit
 * later works out the run's length from the parsed Options.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <regex>

#include "engine/core/BuildInfo.h"
#include "engine/core/HeadlessRunner.h"
#include "game/core/SaveGameController.h"
#include "game/wiring/Features.h"

namespace app {

namespace {
constexpr double kDefaultHeadlessSeconds = 10.0;
// Some thirty years of game time: longer runs are typing slips, and their frame count must fit.
constexpr long kMostSeconds = 1000000000;

// A path without a slash is its own tail; "ui/shop" gives "shop", and a path ending in a slash
// gives an empty string.
std::string TailOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Duplicates stay in: two panels whose paths share a last part are both listed, while PanelPath
// opens the first one in registry order.
std::vector<std::string> PanelNames() {
    std::vector<std::string> names;
    for (const game::Feature& f : game::Features::All())
        for (const game::PanelTemplate& p : f.panels) names.push_back(TailOf(p.path));
    std::sort(names.begin(), names.end());
    return names;
}

// The match is exact and case-sensitive. The empty result is the signal ParseCommandLine uses to
// refuse an unknown name.
std::string PanelPath(const std::string& name) {
    for (const game::Feature& f : game::Features::All())
        for (const game::PanelTemplate& p : f.panels)
            if (TailOf(p.path) == name) return p.path;
    return "";
}

ParseResult ParseCommandLine(int argc, char** argv) {
    ParseResult result;
    // CLI11 writes through references to these fields while parsing, so an option that is not
    // given leaves its default from Options in place.
    Options& o = result.options;
    CLI::App cli{"Orchardine: a portrait arcade harvest game.", "orchardine"};
    cli.set_version_flag("--version", std::string("orchardine ") + engine::build::kVersion);
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed 1/60 s step (10 s unless told)");
    // Plain locals, because the Options fields are optionals that must stay empty unless the
    // option was really given.
    double seconds = 0;
    long frames = 0;
    auto* sec = cli.add_option("--seconds", seconds, "Stop after S seconds of game time")
                    ->check(CLI::Validator(
                        [](std::string& s) {
                            // Not-a-number and infinity pass a non-negative check; a run must end.
                            double v = 0;
                            return CLI::detail::lexical_cast(s, v) && std::isfinite(v) && v >= 0 && v <= kMostSeconds
                                       ? std::string()
                                       : "expected a number of seconds from 0 to " + std::to_string(kMostSeconds);
                        },
                        "SECONDS"));
    auto* fr = cli.add_option("--frames", frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
    // With both refused together, the order of preference in FrameLimit never hides one of two
    // limits typed by the user.
    sec->excludes(fr);
    auto* seed = cli.add_option("--seed", o.seed, "Seed of the random source (default 1)");
    auto* dataDir =
        cli.add_option("--data-dir", o.dataDir, "Folder of the saved game (default $XDG_DATA_HOME/orchardine)");
    std::string size;
    cli.add_option("--size", size, "Window size WxH (default 540x960)")
        ->check(CLI::Validator(
            [](std::string& s) {
                // Each side has two to five digits and no leading zero, so 10 to 99999. That keeps
                // the later sscanf from failing or overflowing an int.
                return std::regex_match(s, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}"))
                           ? std::string()
                           : "expected WxH, e.g. 540x960";
            },
            "WxH"));
    cli.add_option("--screenshot", o.screenshot, "Save a PNG of the screen at the end of the run");
    std::string testSetup;
    cli.add_option("--test-setup", testSetup, "Designers' set-up: coins=N,gems=N,stage=N,test=0|1")
        ->check(CLI::Validator(
            [](std::string& v) {
                std::string error;
                // Only the error text matters here; the parsed value is dropped and made again
                // once all checks have passed.
                return ParseTestSetup(v, &error) ? std::string() : error;
            },
            "coins=N,gems=N,stage=N,test=0|1"));
    cli.add_option("--art-sheet", o.artSheet,
                   "Render every sprite and skeleton pose onto a labelled PNG sheet, then exit");
    cli.add_option("--scene", o.scene,
                   "Start in this scene instead of the start screen (Showcase: the engine's pieces together)");
    cli.add_flag("--autoplay", o.autoplay, "Let the bot play, through the same input a player gives");
    auto* stop = cli.add_option("--stop-after-stage", o.stopAfterStage,
                                "With --autoplay: end the run once the bot has won stage N")
                     ->check(CLI::NonNegativeNumber);
    auto* decline = cli.add_flag("--decline-boosts", o.declineBoosts,
                                 "With --autoplay: the bot takes no booster box, offer or coin boost");
    cli.add_flag("--check-data", o.checkData, "Check every data file and name what is wrong, then exit");
    cli.add_option("--panel", o.panel, "Open this panel once the gameplay scene has started (e.g. systemSetting)");
    auto* record = cli.add_option("--record", o.record, "Write the run as a replay to FILE when it ends");
    auto* replay = cli.add_option("--replay", o.replay, "Play the replay FILE and check it ends as recorded");
    auto* speed = cli.add_option("--speed", o.speed, "With --replay in a window: play N times as fast (0.1 to 64)")
                      ->check(CLI::Range(0.1, 64.0));
    std::int64_t clockStart = 0;
    auto* clockAt = cli.add_option("--clock-start", clockStart,
                                   "Start the clock at this unix second and run it with the frames (repeatable runs)")
                        ->check(CLI::Range(std::int64_t{0}, std::int64_t{253402300799}));
    // An exclusion in CLI11 works in both directions, so declaring it on one side is enough.
    replay->excludes(record);
    replay->excludes(clockAt);
    // A replay brings its own seed, set-up and input, and runs to its own end.
    for (auto* other : {static_cast<CLI::Option*>(sec), fr, stop}) replay->excludes(other);

    try {
        // Validators and exclusions run inside parse and report by throwing. Help and version are
        // kinds of ParseError too, so their handlers must come first or they would end as bad
        // usage.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        result.exitCode = cli.exit(e);
        return result;
    } catch (const CLI::CallForVersion& e) {
        result.exitCode = cli.exit(e);
        return result;
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints. Its return value differs by kind of error and is
        // dropped, so that bad usage gives 2 throughout.
        cli.exit(e);
        result.exitCode = 2;
        return result;
    }
    // An empty name would fall back to the player's real save folder.
    if (*dataDir && o.dataDir.empty()) {
        std::fprintf(stderr, "--data-dir: the folder name is empty\n");
        result.exitCode = 2;
        return result;
    }
    // An option pointer's target converts to true when the option was given, whatever its value,
    // so --stop-after-stage 0 without --autoplay is caught below as well.
    if (*decline && !o.autoplay) {
        std::fprintf(stderr, "--decline-boosts needs --autoplay\n");
        result.exitCode = 2;
        return result;
    }
    if (*stop && !o.autoplay) {
        std::fprintf(stderr, "--stop-after-stage needs --autoplay\n");
        result.exitCode = 2;
        return result;
    }
    if (!o.panel.empty() && PanelPath(o.panel).empty()) {
        std::string known;
        for (const std::string& n : PanelNames()) known += (known.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "--panel: no panel named \"%s\"; known panels: %s\n", o.panel.c_str(), known.c_str());
        result.exitCode = 2;
        return result;
    }
    // Sets the code on the shared result and returns a copy of it, so a caller can refuse and
    // leave in one statement.
    auto refuse = [&result](const char* why) {
        std::fprintf(stderr, "%s\n", why);
        result.exitCode = 2;
        return result;
    };
    // Speed only has meaning where a window paces the ticks; the headless replay loop runs them
    // back to back.
    if (*speed && (!*replay || o.headless)) return refuse("--speed needs --replay in a window (not --headless)");
    // What does not go through the input a replay feeds cannot be recorded or replayed.
    if ((*record || *replay) && (!o.panel.empty() || !o.scene.empty()))
        return refuse("--record and --replay play the game from its start screen: no --panel or --scene");
    // The seed is tested by presence, not value: --seed 1 is refused here although 1 is the
    // default.
    if (*replay && (o.autoplay || !testSetup.empty() || *seed))
        return refuse("--replay brings its own input, seed and set-up: no --autoplay, --seed or --test-setup");
    // Copied only when given, so that FrameLimit can tell a limit of 0 from no limit at all.
    if (*sec) o.seconds = seconds;
    if (*clockAt) o.clockStart = clockStart;
    if (*fr) o.frames = frames;
    // ParseTestSetup refuses an empty text, so an empty string here stands for an option that was
    // not given. No error is asked for because the validator has already accepted this text.
    if (!testSetup.empty()) o.testSetup = ParseTestSetup(testSetup, nullptr);
    o.testSetupText = testSetup;
    if (!size.empty()) std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height);
    return result;
}

// Takes one comma-separated item at a time and gives up at the first bad one, so a half-read
// set-up is never returned. A repeated key keeps its last value: "coins=5,coins=7" ends with 7.
// The error pointer may be null.
std::optional<game::TestSetup> ParseTestSetup(const std::string& text, std::string* error) {
    game::TestSetup t;
    // Ten digits fit a long long, so stoll cannot overflow, but they may not fit an int:
    // 3000000000 passes this pattern and is stopped by the range check, which must come before the
    // cast.
    std::regex part("(coins|gems|stage|test)=(-?[0-9]{1,10})");
    size_t start = 0;
    // The equal case matters: after "coins=5," start is 8, the same as the size, and one more pass
    // finds an empty item and refuses the trailing comma. An empty text is refused the same way.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        std::smatch m;
        if (!std::regex_match(item, m, part)) {
            if (error) *error = "expected key=number with key coins, gems, stage or test, found \"" + item + "\"";
            return std::nullopt;
        }
        long long wide = std::stoll(m[2].str());
        std::string key = m[1].str();
        if (wide > std::numeric_limits<int>::max() || wide < std::numeric_limits<int>::min()) {
            if (error)
                *error = key + " is out of range (at most " + std::to_string(std::numeric_limits<int>::max()) + ")";
            return std::nullopt;
        }
        int v = static_cast<int>(wide);
        if ((key == "stage" || key == "coins" || key == "gems") && v < 0) {
            if (error) *error = key + " cannot be negative";
            return std::nullopt;
        }
        // The same bound a load of the saved game holds the stage to.
        if (key == "stage" && v > game::SaveGameController::kMaxStage) {
            if (error)
                *error = "stage is out of range (at most " + std::to_string(game::SaveGameController::kMaxStage) + ")";
            return std::nullopt;
        }
        // A key that is absent leaves its field at the TestSetup default.
        if (key == "coins") t.totalCoin = v;
        if (key == "gems") t.totalGem = v;
        if (key == "stage") t.stage = v;
        // This is the one key that may be negative; any number but 0 turns it on.
        if (key == "test") t.isTestGame = v != 0;
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return t;
}

// An exact frame count wins over seconds. A headless run always gets a limit, and Play relies on
// that: it dereferences the result unchecked when headless without a replay.
std::optional<long> FrameLimit(const Options& o) {
    if (o.frames) return *o.frames;
    if (o.seconds) return engine::HeadlessRunner::FramesFor(*o.seconds);
    if (o.headless) return engine::HeadlessRunner::FramesFor(kDefaultHeadlessSeconds);
    return std::nullopt;
}

}  // namespace app
