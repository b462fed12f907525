/*
 * Checks the analytics and attribution services that write JSON lines to disk, the settings that
 * carry the attribution key, and the choice of state folder. Analytics answers on a worker thread,
 * so its tests wait for the check before looking at the result. The attribution tests look for the
 * key in the written file, the log and the error text, where it must not appear. The state folder
 * tests change environment variables inside scopes that restore them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BuildInfo.h"
#include "engine/core/Log.h"
#include "engine/io/DataError.h"
#include "engine/services/AttributionSettings.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/JsonLinesAttribution.h"
#include "engine/services/StateDir.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives an empty list for a missing file and throws on a line that is not valid JSON, so a
// half-written line fails the test.
std::vector<nlohmann::json> ReadLines(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// The raw text, so a search finds a string wherever it sits, not just in the fields a test thinks
// to look at.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Sets an environment variable for a scope and puts the old value back.
class ScopedEnv {
  public:
    // A null value unsets the variable. The old value is copied first, as the pointer from getenv
    // may not survive the change.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

AnalyticsStatus CheckAndWait(JsonLinesAnalytics& analytics, std::thread::id* answeredOn = nullptr) {
    AnalyticsStatus got = AnalyticsStatus::UnavailableOther;
    std::thread::id on;
    // The callback writes to this function's locals from another thread, so they are read only
    // after the wait below.
    analytics.CheckAvailabilityAsync([&](AnalyticsStatus s) {
        got = s;
        on = std::this_thread::get_id();
    });
    EXPECT_TRUE(analytics.WaitForCheck(std::chrono::seconds(5)));
    if (answeredOn) *answeredOn = on;
    return got;
}

}  // namespace

TEST(JsonLinesAnalytics, TheCheckAnswersOnAWorkerThreadWhetherTheFileCanBeWritten) {
    test::TempDir dir;
    // Neither folder exists yet; the check has to make both before it can call the file writable.
    JsonLinesAnalytics fine(dir / "state" / "deep" / "analytics.jsonl");
    std::thread::id answeredOn;
    EXPECT_EQ(CheckAndWait(fine, &answeredOn), AnalyticsStatus::Available);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(fs::is_directory(dir / "state" / "deep"));

    // A folder where a file should be, and a file where the folder should be.
    fs::create_directories(dir / "taken.jsonl");
    // The two failures differ: a folder in the file's place gives UnavailableOther, while a parent
    // folder that cannot exist gives UnavailableMissing.
    JsonLinesAnalytics onFolder(dir / "taken.jsonl");
    EXPECT_EQ(CheckAndWait(onFolder), AnalyticsStatus::UnavailableOther);
    dir.Write("plain", "x");
    JsonLinesAnalytics underFile(dir / "plain" / "analytics.jsonl");
    EXPECT_EQ(CheckAndWait(underFile), AnalyticsStatus::UnavailableMissing);
}

TEST(JsonLinesAnalytics, ACheckStillRunningIsWaitedForWhenTheServiceGoes) {
    test::TempDir dir;
    // Lives outside the inner scope because the callbacks may still be adding to it while the
    // service is being destroyed.
    std::atomic<int> answers{0};
    {
        JsonLinesAnalytics analytics(dir / "analytics.jsonl");
        analytics.CheckAvailabilityAsync([&](AnalyticsStatus) { ++answers; });
        analytics.CheckAvailabilityAsync([&](AnalyticsStatus) { ++answers; });
    }
    // Both checks must have answered by the time the destructor returned, including the one asked
    // for second.
    EXPECT_EQ(answers.load(), 2);
}

TEST(JsonLinesAttribution, SendsOnlyOnceStartedWithAKeyOfTheServicesFormAndNeverWritesTheKey) {
    test::TempDir dir;
    Log::Clear();
    // Twenty-two letters and digits, the form that is accepted here and in the settings.
    const std::string key = "abcDEF0123456789xyzXYZ";
    JsonLinesAttribution attribution(dir / "state" / "attribution.jsonl", [] { return 7; });
    attribution.SendEvent("af_early");  // before start: not sent
    attribution.Init(key);
    attribution.SendEvent("af_before_start");
    attribution.Start();
    attribution.SendEvent("af_inters_ad_eligible");
    attribution.SendEvent("af_inters_api_called");
    auto lines = ReadLines(dir / "state" / "attribution.jsonl");
    // The two early events are dropped, not held back for later, and Init without Start is not
    // enough to send.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"event", "af_inters_ad_eligible"}, {"timeMs", 7}}));
    EXPECT_EQ(lines[1]["event"], "af_inters_api_called");
    EXPECT_EQ(ReadAll(dir / "state" / "attribution.jsonl").find(key), std::string::npos);

    const std::string wrongKey = "short-key-123";
    JsonLinesAttribution refused(dir / "refused.jsonl");
    refused.Init(wrongKey);
    // Start after a refused key leaves the service stopped, so the event below does not even
    // create the file.
    refused.Start();
    refused.SendEvent("af_inters_ad_eligible");
    EXPECT_FALSE(refused.started());
    EXPECT_FALSE(fs::exists(dir / "refused.jsonl"));
    EXPECT_TRUE(Log::Contains("attribution: the developer key is not of the service's form"));
    for (const auto& line : Log::Lines()) EXPECT_EQ(line.find(wrongKey), std::string::npos) << line;
}

TEST(AttributionSettings, AKeyOfTheWrongFormIsABuildErrorThatDoesNotRepeatTheKey) {
    test::TempDir dir;
    struct Case {
        std::string json;
        bool ok;
    };
    // The good key has 22 letters and digits. The bad cases swap the last character for a dash,
    // add a 23rd, add an unknown field, or leave the key out.
    for (const Case& c :
         {Case{R"({"devKey": "abcDEF0123456789xyzXYZ"})", true}, Case{R"({"devKey": "abcDEF0123456789xyzXY-"})", false},
          Case{R"({"devKey": "abcDEF0123456789xyzXYZZ"})", false},
          Case{R"({"devKey": "abcDEF0123456789xyzXYZ", "appId": "1"})", false}, Case{"{}", false}}) {
        SCOPED_TRACE(c.json);
        fs::path file = dir.Write("attribution.json", c.json);
        if (c.ok) {
            EXPECT_EQ(AttributionSettings::Load(file).devKey, "abcDEF0123456789xyzXYZ");
            continue;
        }
        try {
            AttributionSettings::Load(file);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find("attribution.json"), std::string::npos);
            // The bad keys here share these first sixteen characters, so this catches a message
            // that repeats even part of one.
            EXPECT_EQ(std::string(e.what()).find("abcDEF0123456789"), std::string::npos) << e.what();
        }
    }
}

TEST(StateDir, FollowsTheXdgRules) {
    struct Case {
        const char* xdgState;
        const char* home;
        std::optional<fs::path> want;
    };
    // Where the state goes when XDG_STATE_HOME is unset, empty or a relative path. With HOME
    // missing as well there is no answer.
    const fs::path homeState = fs::path("/home/ann/.local/state") / build::kDataFolder;
    const Case cases[] = {
        {"/xdg/state", "/home/ann", fs::path("/xdg/state") / build::kDataFolder},
        {"relative/state", "/home/ann", homeState},
        {"", "/home/ann", homeState},
        {nullptr, "/home/ann", homeState},
        {nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        // A null pointer cannot be printed as text, so the unset case gets a label.
        SCOPED_TRACE(c.xdgState ? c.xdgState : "(unset)");
        // Both variables go back to their old values at the end of each pass, so no case sees the
        // one before it.
        ScopedEnv state("XDG_STATE_HOME", c.xdgState);
        ScopedEnv home("HOME", c.home);
        EXPECT_EQ(StateDir::Locate(), c.want);
    }
    test::TempDir dir;
    ScopedEnv state("XDG_STATE_HOME", dir.Path().c_str());
    // Resolve also leaves the folder in place on disk, which the next line checks.
    EXPECT_EQ(StateDir::Resolve(), dir / build::kDataFolder);
    EXPECT_TRUE(fs::is_directory(dir / build::kDataFolder));
}
