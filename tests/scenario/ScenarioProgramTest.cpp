// zembo-scenario run as a user runs it: a script it can't run stops it with a message naming the file
// and line, and status 1, before anything runs; a run keeps its files under the build folder.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string output;  // standard output and error
};

// `feed`, when given, is a pipeline ending in '|' that gives the program its standard input; `output`
// sends its standard output elsewhere (the error stream is read all the same).
Outcome RunScenario(const std::string& script, const fs::path& workingDirectory, const std::string& feed = "",
                    const std::string& output = "") {
    const std::string command = "cd '" + workingDirectory.string() + "' && " + feed +
                                "'" ZEMBO_SCENARIO "' '" + script + "' 2>&1 " + output;
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        outcome.output.append(buffer, read);
    }
    const int status = pclose(pipe);
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class ScenarioProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ =
            fs::temp_directory_path() / ("zembo-scenario-test-" + std::to_string(getpid())) / test->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_.parent_path()); }

    std::string Write(const std::string& name, const std::string& text) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

    fs::path folder_;
};

const std::string kTwentyDigits = "99999999999999999999";

TEST_F(ScenarioProgramTest, ANumberOutOfItsRangeStopsTheScriptAtItsLine) {
    const struct {
        std::string script;
        std::string message;
    } cases[] = {
        {"wait " + kTwentyDigits, "line 1: '" + kTwentyDigits + "' is not a number from 0 to 4294967295"},
        {"wait -1", "line 1: '-1' is not a number from 0 to 4294967295"},
        {"wait 4294967296", "line 1: '4294967296' is not a number from 0 to 4294967295"},
        {"wait 1e3", "line 1: '1e3' is not a number from 0 to 4294967295"},
        {"table 1\nstart\nclick 99999999999", "line 3: '99999999999' is not a number from 0 to 65535"},
        {"menu -1", "line 1: '-1' is not a number from 0 to 65535"},
        {"hold 1 2 " + kTwentyDigits, "line 1: '" + kTwentyDigits + "' is not a number from 0 to 4294967295"},
        {"hold 1 40000 10", "line 1: '40000' is not a number from -32768 to 32767"},
        {"table 999999999999999999999999",
         "line 1: '999999999999999999999999' is not a number from 0 to "
         "9223372036854775807"},
        {"table -1", "line 1: '-1' is not a number from 0 to 9223372036854775807"},
        {"soak 0", "line 1: '0' is not a number from 1 to 8760"},
        {"soak " + kTwentyDigits, "line 1: '" + kTwentyDigits + "' is not a number from 1 to 8760"},
        {"desktop dpi 99999999999", "line 1: '99999999999' is not a number from -2147483648 to 2147483647"},
        {"desktop dpi large", "line 1: 'large' is not a number from -2147483648 to 2147483647"},
        {"desktop tray 2", "line 1: '2' is not a number from 0 to 1"},
        {"desktop colour 3", "line 1: the desktop has no setting colour"},
        {"expect games >= " + kTwentyDigits,
         "line 1: '" + kTwentyDigits + "' is not a number from -2147483648 to 2147483647"},
        {"# a comment\n\ntable 1\n  wait 12x", "line 4: '12x' is not a number from 0 to 4294967295"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const std::string script = Write("bad.scn", c.script + "\n");
        const Outcome outcome = RunScenario(script, folder_);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "scenario: " + script + ": " + c.message + "\n");
    }
}

TEST_F(ScenarioProgramTest, AFileWithNoStepsToRunIsAMistake) {
    const struct {
        std::string path;
        std::string message;
        int status;
    } cases[] = {
        {folder_.string(), "a directory, not a script", 1},
        {"/dev/null", "no steps to run (the script is empty)", 1},
        {Write("empty.scn", ""), "no steps to run (the script is empty)", 1},
        {Write("comments.scn", "# nothing yet\n\n   \n"), "no steps to run (the script is empty)", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const Outcome outcome = RunScenario(c.path, folder_);
        EXPECT_EQ(outcome.status, c.status);
        EXPECT_EQ(outcome.output, "scenario: " + c.path + ": " + c.message + "\n");
    }
    const Outcome missing = RunScenario((folder_ / "missing.scn").string(), folder_);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.output, "scenario: cannot read " + (folder_ / "missing.scn").string() + "\n");
}

// A NUL byte cut the line short where it stood: "wait 1<NUL>999" waited a millisecond.
TEST_F(ScenarioProgramTest, ANulByteStopsTheScriptAtItsLine) {
    using namespace std::string_literals;
    const std::string cases[] = {
        "wait 1\000999\n"s,
        "table 1\nstart\nwait 1\0\n"s,
        "\0wait 1\n"s,
        "# a comment \0 ends here\nshow\n"s,
        "show\n\nexpect status Monitoring\0 game\n"s,
    };
    for (const std::string& text : cases) {
        const int line = 1 + int(std::count(text.begin(), text.begin() + long(text.find('\0')), '\n'));
        SCOPED_TRACE(line);
        const std::string script = Write("nul.scn", text);
        const Outcome outcome = RunScenario(script, folder_);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output,
                  "scenario: " + script + ": line " + std::to_string(line) + ": a NUL byte in the line\n");
    }
}

// A file far larger than any script is refused before it is read: a regular file by its size (these are
// sparse, so they cost no disk), anything else once it has given more than that.
TEST_F(ScenarioProgramTest, AFileLargerThanAnyScriptIsRefused) {
    constexpr off_t kLimit = 1024 * 1024;
    const std::string tooLarge = "larger than any script (the limit is 1048576 bytes)";
    const struct {
        off_t size;
        std::string message;
    } cases[] = {
        {kLimit + 1, tooLarge},
        {off_t(1) << 40, tooLarge},
        // At the limit the file is read, and its first line is all NUL bytes.
        {kLimit, "line 1: a NUL byte in the line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const std::string script = Write("large.scn", "");
        ASSERT_EQ(truncate(script.c_str(), c.size), 0);
        const Outcome outcome = RunScenario(script, folder_);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, "scenario: " + script + ": " + c.message + "\n");
    }
    // Two megabytes of comments through a pipe: it has no size to look at before reading.
    const Outcome piped = RunScenario("/dev/stdin", folder_, "yes '# a comment' | head -c 2000000 | ");
    EXPECT_EQ(piped.status, 1);
    EXPECT_EQ(piped.output, "scenario: /dev/stdin: " + tooLarge + "\n");
}

// Run from a source tree, the program's files must not land there: they go beside the executable,
// and the run says where.
TEST_F(ScenarioProgramTest, ARunKeepsTheProgramsFilesBesideTheExecutable) {
    const fs::path work = folder_ / "work";
    fs::create_directories(work);
    const std::string script = Write("look_around.scn", "desktop dpi 100000\nshow\n");
    const Outcome outcome = RunScenario(script, work);
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    const fs::path expected = fs::path(ZEMBO_SCENARIO).parent_path() / "scenario-runs" / "look_around";
    EXPECT_EQ(outcome.output.substr(0, outcome.output.find('\n')), "Program folder: " + expected.string());
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_TRUE(fs::is_empty(work)) << "files were left where the script was run from";
}

// What the run prints is its result: lost, it must not pass for a run that went well. The run flushes
// line by line, so a full disk is found by the stream's error flag, without its reason.
TEST_F(ScenarioProgramTest, ARunWhoseOutputIsLostFails) {
    const std::string script = Write("lost_output.scn", "show\n");
    const struct {
        std::string output;
        std::string message;
    } cases[] = {
        {">/dev/full", "scenario: standard output: write error\n"},
        {">&-", "scenario: standard output: Bad file descriptor\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        const Outcome outcome = RunScenario(script, folder_, "", c.output);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.output, c.message);
    }
    EXPECT_EQ(RunScenario(script, folder_, "", ">/dev/null").status, 0);
}

// An option the program's folder can't take fails the ini line itself, not a later check that finds
// the option missing. A folder in the options file's place, holding a file so that it outlives the
// run's removal of the old options, makes every save fail.
TEST_F(ScenarioProgramTest, AnOptionThatCannotBeSavedStopsTheScriptAtItsLine) {
    const fs::path program = fs::path(ZEMBO_SCENARIO).parent_path() / "scenario-runs" / "unsaved_option";
    const fs::path blocker = program / "Korvane.ini";
    fs::create_directories(blocker);
    std::ofstream(blocker / "keep");
    const std::string script =
        Write("unsaved_option.scn", "# options\nini GENERAL MinimizeToTray: 1\nexpect games == 0\n");
    const Outcome outcome = RunScenario(script, folder_);
    fs::remove_all(program);
    EXPECT_EQ(outcome.status, 1);
    const std::string failure = outcome.output.substr(outcome.output.find('\n') + 1);
    EXPECT_EQ(failure.rfind("scenario: line 2 (ini): cannot save " + blocker.string() + ": ", 0), 0u)
        << outcome.output;
}

}  // namespace
