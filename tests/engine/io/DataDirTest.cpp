/*
 * Checks which folder is chosen for the program's data and that it is there afterwards. A folder
 * given by flag wins over XDG_DATA_HOME, which wins over HOME; Locate only picks, while Resolve
 * also makes the folder. The environment belongs to the whole process, so the fixture saves both
 * variables and restores them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/io/DataDir.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Sets or clears XDG_DATA_HOME and HOME for one test and puts them back afterwards.
class DataDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
    }
    void TearDown() override {
        // Both are cleared first, since a variable that was unset before has no saved entry and
        // would otherwise keep the test's value.
        unsetenv("XDG_DATA_HOME");
        unsetenv("HOME");
        for (const auto& [name, value] : saved_) setenv(name.c_str(), value.c_str(), 1);
    }
    // No value removes the variable; an empty string leaves it set but empty, which is a case of
    // its own below.
    static void Set(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::vector<std::pair<std::string, std::string>> saved_;
    test::TempDir dir_;
};

TEST_F(DataDirTest, FlagThenXdgThenHome) {
    const std::string xdg = (dir_ / "xdg").string(), home = (dir_ / "home").string();
    struct Case {
        std::optional<std::filesystem::path> flag;
        std::optional<std::string> xdg, home;
        std::filesystem::path expected;
    };
    // The flag's folder is used as it is, while the other two get a subfolder. An empty or
    // relative XDG_DATA_HOME is passed over and HOME decides.
    const Case cases[] = {
        {dir_ / "flag", xdg, home, dir_ / "flag"},
        {std::nullopt, xdg, home, dir_ / "xdg/orchardine"},
        {std::nullopt, std::nullopt, home, dir_ / "home/.local/share/orchardine"},
        {std::nullopt, std::string(""), home, dir_ / "home/.local/share/orchardine"},
        {std::nullopt, std::string("relative/xdg"), home, dir_ / "home/.local/share/orchardine"},
    };
    for (const auto& c : cases) {
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        auto dir = DataDir::Resolve(c.flag);
        EXPECT_EQ(dir, c.expected);
        // None of these folders existed before, so Resolve must have made them, missing parents
        // included.
        EXPECT_TRUE(std::filesystem::is_directory(dir)) << dir;
    }
}

TEST_F(DataDirTest, ReportsWhenNoFolderCanBeFoundOrMade) {
    Set("XDG_DATA_HOME", std::nullopt);
    Set("HOME", std::nullopt);
    EXPECT_THROW(DataDir::Locate(std::nullopt), DataDirError);

    dir_.Write("file", "x");
    try {
        // A plain file stands where the parent folder should be, so creating the folder fails.
        DataDir::Resolve(dir_ / "file/sub");
        ADD_FAILURE();
    } catch (const DataDirError& e) {
        // rfind at position 0 tests for a prefix; the system's own reason follows it and is left
        // open.
        EXPECT_EQ(
            std::string(e.what()).rfind("cannot create the data folder " + (dir_ / "file/sub").string() + ": ", 0), 0u)
            << e.what();
    }
    try {
        DataDir::Resolve(dir_ / "file");
        ADD_FAILURE();
    } catch (const DataDirError& e) {
        EXPECT_NE(std::string(e.what()).find("is not a folder"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
