/*
 * Defines the command line of the game and starts the chosen command. Two subcommands bind their
 * options to two separate structures, which the parser fills in place; after parsing, main notes
 * which options were really given and hands the structure to RunGame or PlayGame, whose result
 * becomes the exit code. Everything, the footer included, has to be registered before
 * ParseCommandLine runs, and the structures must live until the command returns.
 */
#include "cli/ExitCodes.h"
#include "cli/OptionChecks.h"
#include "cli/PlayCommand.h"
#include "cli/RunCommand.h"
#include "cli/RunLimits.h"
#include "engine/core/VirtualTimeSource.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"airline: an airline management game"};
    // Exactly one subcommand must be named; the parser refuses none or two.
    app.require_subcommand(1);

    // Options are bound by reference, so a member keeps its default unless its option is on the
    // command line.
    RunOptions run;
    auto* cmd = app.add_subcommand("run", "Play headless on the virtual clock and write a JSON report");
    cmd->add_option("--data-dir", run.dataDir,
                    "Data folder (default $XDG_DATA_HOME/airline, else ~/.local/share/airline)")
        ->check(OptionChecks::NotEmpty("a folder"));
    cmd->add_option("--content-dir", run.contentDir,
                    "The game's content (default: content/ beside the executable, else ../share/airline/content)");
    // The pointer is kept so that count() can tell, after parsing, whether the option was given at
    // all.
    auto* frames =
        cmd->add_option("--frames", run.frames,
                        "Frames to run (1/60 s each); with --game-minutes or --game-days, the most frames to run")
            ->check(OptionChecks::WholeNumber(0, RunLimits::kMaxFrames));
    cmd->add_option("--game-minutes", run.gameMinutes,
                    "Run until the world clock has advanced N minutes since the airport opened"
                    " (the run stops after --frames frames, else after 60 frames a world minute and 36,000 more)")
        ->check(OptionChecks::WholeNumber(0, INT32_MAX));
    // The upper limit is 1491308 days, or 2147483520 minutes, the most whole days whose minutes
    // fit in 32 signed bits. It holds for the days alone: added to --game-minutes the sum can go
    // past that range, so it needs a wider type.
    cmd->add_option("--game-days", run.gameDays,
                    "As --game-minutes, N world days of 1440 minutes (adds to --game-minutes)")
        ->check(OptionChecks::WholeNumber(0, INT32_MAX / 1440));
    cmd->add_flag("--realtime", run.realtime, "Play on the wall clock instead of the virtual one");
    // Only the exact lower-case words pass; "On" is refused.
    cmd->add_option("--guide", run.guide,
                    "Whether a new game starts with the newbie guide (on|off; off: first crew and flights)")
        ->check(CLI::IsMember({"on", "off"}));
    cmd->add_option("--seed", run.seed, "Seed of the random source")->check(OptionChecks::Unsigned64());
    cmd->add_option("--start-time", run.startTime, "Start of the virtual clock (ISO 8601)")
        ->check(OptionChecks::NotEmpty("a date-time"));
    // The limit is taken from the clock's own class, so the option cannot accept more than that
    // class allows if its maximum changes.
    cmd->add_option("--away", run.awaySeconds, "Seconds of time away before the run starts")
        ->check(OptionChecks::Number(0, engine::VirtualTimeSource::MaxAwaySeconds()));
    cmd->add_option("--report", run.reportFile, "Write the JSON report to this file")
        ->check(OptionChecks::NotEmpty("a file"));
    // Kept as a pointer because --cloud-restore names it in excludes(), so this option has to be
    // declared first. The exclusion works both ways, whichever is written first on the command
    // line.
    auto* upload = cmd->add_option("--cloud-upload", run.cloudUpload,
                                   "At the end, upload the game as the cloud save of this identity")
                       ->check(OptionChecks::NotEmpty("an identity"));
    cmd->add_option("--cloud-restore", run.cloudRestore,
                    "At the end, fetch the cloud save of this identity and take it over")
        ->check(OptionChecks::NotEmpty("an identity"))
        ->excludes(upload);
    cmd->add_option("--server", run.serverUrl,
                    "Game server base address (default: the configured one, else a local server)");
    cmd->add_option("--script", run.scriptFile,
                    "Play the steps of this JSON script (taps, drags, messages, waits, guide, snapshots); see README");
    cmd->add_flag("--list-widgets", run.listWidgets, "Write the widgets on screen at the end to the report (widgets)");
    // Bound as plain text with no check here, so a malformed size passes the parser and has to be
    // dealt with by the command.
    cmd->add_option("--window", run.window,
                    "Lay the screens out for a window of WIDTHxHEIGHT pixels (default 1080x1920)");
    // 0 is a valid value with a meaning of its own, so the range starts there and not at 1; the
    // top is one minute.
    cmd->add_option("--save-interval-ms", run.saveIntervalMs,
                    "On the virtual clock, write each save file at most once per N ms of wall time (default 50; "
                    "0: every frame's saves at its end)")
        ->check(OptionChecks::WholeNumber(0, 60000));

    // Holds a run structure of its own, separate from the one above. Options that both commands
    // share are written to play.run, and those that play does not offer, such as --game-minutes or
    // --away, keep their defaults there.
    PlayOptions play;
    auto* playCmd =
        app.add_subcommand("play", "Play in a desktop window on the wall clock, with the mouse as the finger");
    playCmd->add_option("--window", play.window,
                        "Window size WIDTHxHEIGHT (default 720x1280, scaled to fit the screen)");
    // Goes to play.frames, not to the frames member of the nested run options.
    playCmd->add_option("--frames", play.frames, "Play N frames, then end (default: until the window is closed)")
        ->check(OptionChecks::WholeNumber(0, RunLimits::kMaxFrames));
    // The help text ties this to --frames, but the parser is not told so and accepts it alone. The
    // pointer serves only to record below whether it was given.
    auto* screenshot =
        playCmd->add_option("--screenshot", play.screenshot,
                            "With --frames: write the window's picture after the last frame (PNG; a file in a "
                            "folder that exists)");
    playCmd->add_option("--screenshots", play.snapshotDir,
                        "With --script: write the window's picture at each snapshot step to DIR/LABEL.png");
    // This and --screenshots depend on --script in the same way, by their help text and not by a
    // rule of the parser.
    playCmd->add_flag("--quit-after-script", play.quitAfterScript,
                      "With --script: end one frame after the script's last step (--frames is then a cap)");
    playCmd->add_option("--data-dir", play.run.dataDir, "Data folder (as for run)")
        ->check(OptionChecks::NotEmpty("a folder"));
    playCmd->add_option("--content-dir", play.run.contentDir, "The game's content (as for run)");
    playCmd->add_option("--guide", play.run.guide, "Whether a new game starts with the newbie guide (on|off)")
        ->check(CLI::IsMember({"on", "off"}));
    playCmd->add_option("--seed", play.run.seed, "Seed of the random source")->check(OptionChecks::Unsigned64());
    playCmd->add_option("--server", play.run.serverUrl, "Game server base address (as for run)");
    playCmd->add_option("--script", play.run.scriptFile, "Play the steps of this JSON script (as for run), then go on");
    playCmd->add_option("--report", play.run.reportFile, "Write run's JSON report to this file at the end")
        ->check(OptionChecks::NotEmpty("a file"));

    // One string made of adjacent literals, so each line needs its own \n or it runs into the
    // next. It is kept by hand: a new report key or exit code has to be added here too. The frame
    // limit is also typed out, and must follow RunLimits::kMaxFrames; 221845392000 / 60 is
    // 3697423200 world minutes, or 2567655 days.
    const char* footer =
        "Commands:\n"
        "  run [--data-dir DIR] [--content-dir DIR] [--frames N] [--game-minutes N] [--game-days N] [--seed N] "
        "[--start-time ISO8601]\n"
        "      [--away SECONDS] [--report FILE] [--server URL] [--realtime] [--guide on|off]\n"
        "      [--script FILE] [--list-widgets] [--window WxH] [--save-interval-ms N]\n"
        "  play [--window WxH] [--frames N [--screenshot FILE.png]] [--screenshots DIR] [--quit-after-script]\n"
        "      [--data-dir DIR] [--content-dir DIR] [--guide on|off] [--seed N] [--server URL] [--script FILE] "
        "[--report FILE]\n"
        "\n"
        "A game-time goal without --frames stops after 60 frames per world minute plus 36000 frames at most.\n"
        "--frames and a script's frame counts are at most 221845392000 (60 a world minute from 1970 to 9000).\n"
        "Report keys: frames, state, state_name, states_entered, clock, frames_built, cash, mana, level,\n"
        "  routes (list of {id, flights}), flights_today (today's activated flights by status name),\n"
        "  flights_flown (take-offs of all flights so far), employees, guides_done (ids of the finished newbie "
        "guides),\n"
        "  passengers (walking in the airport),\n"
        "  loaded_save, saved_game_minutes, saves (list of {file, writes, bytes}: each save file written,\n"
        "  times written, final size), adverts (rewarded_shown, rewards_reported, rewards_granted, views_today,\n"
        "  views_total, interstitials_shown, interstitials_today), purchases (granted, orders, iap_times),\n"
        "  packs (purchases_started, products_bought: times bought by store product id, skip_adverts),\n"
        "  ui_effects (shines, shine_sweeps, shines_stopped, scrolls, particle_scale: the UI's light sweeps,\n"
        "  scrolls and particle scaling on screen), staff_avatar (person, picture, depth, camera),\n"
        "  game_minutes (world minutes advanced since the airport opened), wall_seconds;\n"
        "  with --list-widgets: widgets (list of {path, rect, tappable, text, text_px, text_rect, alpha, clip, "
        "sprite}) and scene_objects\n"
        "  (the scene's tappable objects on screen: {name, rect, layer}, rect through the scene camera);\n"
        "  with --script: script_steps_done, snapshots, and on failure script_error {step, reason};\n"
        "  from play: frame_ms {median, p99, frames} (whole frames: events, step, drawing, present),\n"
        "  airport_frame_ms (the same from the first frame that shows the airport on; the boot and login\n"
        "  left out), airport_frame_phases_ms (of those frames, {median, p99} of events, step, scene, ui,\n"
        "  present), airport_slow_frames ({over_ms, count, slowest: up to ten {frame, ms, and the parts}}),\n"
        "  scene_drawn\n"
        "  (walker figures {count, max_px} and ground pictures by name {count, min_px}),\n"
        "  fallback_sprites (names the last picture drew without a picture of their own), ui_cover (the\n"
        "  share of the window its widgets cover opaquely).\n"
        "\n"
        "With --script and no --frames, --game-minutes or --game-days the run ends one frame after the\n"
        "script's last step; with one, at whichever comes first. A script step that cannot be done,\n"
        "or a malformed script, ends the run with exit code 3.\n"
        "Exit codes: 0 done, 1 a failure while running, 2 refused before starting (an option, no display),\n"
        "  3 a script step or a malformed script, 4 the game server refused the login (the credential).\n"
        "\n"
        "airline run --help describes each option.";
    // Set before parsing, because help is printed during the parse and would lack the footer
    // otherwise.
    app.footer(footer);
    // A false result means the program should end here, with the exit code that the call left in
    // code.
    if (int code = 0; !ParseCommandLine(app, argc, argv, code)) return code;
    // Counts are meaningful only after the parse. The value alone would not do, since --frames 0
    // is allowed and has to be told apart from the option being left out.
    run.framesGiven = frames->count() > 0;
    play.screenshotGiven = screenshot->count() > 0;
    if (cmd->parsed()) return RunGame(run);
    if (playCmd->parsed()) return PlayGame(play);
    // Not reached after a successful parse, as one of the two subcommands is then set; it only
    // gives the function a plain end.
    return 0;
}
