/*
 * Feeds short scripts to the script runner as streams and checks its return value, its dump and
 * its error text. Each script gets a fresh runner with a fixed seed and a save folder of its
 * test's own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/script_runner.h"
#include "test_folder.h"

namespace {

ScriptRunner::Options temp_options(const std::string& name) {
    ScriptRunner::Options o;
    o.game.save_dir = test_folder("driver_" + name);
    o.game.seed = 1;
    return o;
}

} // namespace

TEST(Driver, RunsAScriptAndDumps) {
    ScriptRunner r(temp_options("dump"));
    // The comment and the blank line must be skipped without an error, and the three frames must
    // show up as frame 3 in the dump.
    std::istringstream in("# a comment\n\nframes 3\nset coins 12\nset hero[1] \"spr_ranger\"\n"
                          "set levelcomplete[5] 1\ndump\n");
    std::ostringstream out, err;
    EXPECT_EQ(r.run_stream(in, out, err), 0) << err.str();
    std::string d = out.str();
    EXPECT_NE(d.find("\"frame\":3"), std::string::npos) << d;
    EXPECT_NE(d.find("\"room\":\"rm_logo\""), std::string::npos);
    EXPECT_NE(d.find("\"coins\":12"), std::string::npos);
    // Setting hero[1] must leave its neighbours alone: entry 0 keeps the starting hero and entry 2
    // stays empty.
    EXPECT_NE(d.find("\"hero\":[\"spr_warrior\",\"spr_ranger\",\"\"]"), std::string::npos);
    EXPECT_EQ(d.back(), '\n');
}

TEST(Driver, BadLinesNameTheLineAndFail) {
    // Covers unknown commands and names, missing or malformed arguments, text given to a number,
    // and an index out of range.
    const char* bad[] = {"jump 3",          "frames x",        "frames",
                         "set nosuch 1",    "set coins \"a\"", "set levelcomplete[999] 1",
                         "goto rm_nowhere", "key f13",         "call no_such_function",
                         "tap 1",           "set coins"};
    for (const char* line : bad) {
        ScriptRunner r(temp_options("bad"));
        std::istringstream in(std::string("frames 1\n") + line + "\n");
        std::ostringstream out, err;
        EXPECT_NE(r.run_stream(in, out, err), 0) << line;
        EXPECT_NE(err.str().find("line 2"), std::string::npos) << line << ": " << err.str();
    }
}
