// deckwood-script: runs the real game on the headless platform, driven by a
// script of commands (a file, or standard input). See the README for the
// commands and the dump format.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/offscreen.h"
#include "app/script_runner.h"
#include "engine/ini.h"
#include "state/daily_run.h"
#include "state/profile.h"

namespace {

// Returns 2 so that main can print the help and leave in a single return statement.
int usage() {
    std::cerr << "usage: deckwood-script [--save-dir DIR] [--data-dir DIR] [--seed N] [--run-seed "
                 "N] [--date YYYY-MM-DD] "
                 "[--lang en|es] [--developer] [--ads none|scripted] [--script FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    ScriptRunner::Options opt;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option. When the option comes last there is nothing to take: it returns
        // false and leaves out as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--save-dir") {
            if (!value(opt.game.save_dir)) return usage();
        } else if (a == "--data-dir") {
            if (!value(opt.game.data_dir)) return usage();
        } else if (a == "--seed") {
            // The number is parsed as a real, so the cast below drops any fraction (7.9 gives seed
            // 7). A negative one is refused first, because converting it to an unsigned integer is
            // undefined.
            double s = 0;
            if (!value(v) || !eng::parse_real(v, s) || s < 0) return usage();
            opt.game.seed = std::uint64_t(s);
        } else if (a == "--run-seed") {
            std::uint64_t s = 0;
            if (!value(v) || !parse_run_seed(v, s)) return usage();
            opt.game.run_seed = s;
        } else if (a == "--date") {
            int d = 0;
            // The parsed d serves only as a check; the game is given the date as text.
            if (!value(v) || !parse_daily_date(v, d)) return usage();
            opt.game.date = v;
        } else if (a == "--lang") {
            if (!value(opt.lang)) return usage();
        } else if (a == "--ads") {
            // The word is stored before it is compared, which does no harm: a wrong one ends the
            // program before the runner is built.
            if (!value(opt.game.ads) || (opt.game.ads != "none" && opt.game.ads != "scripted"))
                return usage();
        } else if (a == "--developer") {
            opt.game.developer = true;
        } else if (a == "--script") {
            if (!value(script)) return usage();
        } else {
            std::cerr << "deckwood-script: unknown option " << a << '\n';
            return usage();
        }
    }
    install_offscreen_screenshots();
    ScriptRunner runner(opt);
    // Without --script the commands come from standard input, and the runner's result becomes the
    // exit status.
    if (script.empty()) return runner.run_stream(std::cin, std::cout, std::cerr);
    std::ifstream in(script);
    if (!in) {
        std::cerr << "deckwood-script: cannot read " << script << '\n';
        return 2;
    }
    return runner.run_stream(in, std::cout, std::cerr);
}
