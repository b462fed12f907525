#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/DesktopNotificationService.h"
#include "engine/services/DesktopSocialService.h"
#include "engine/services/JsonLinesAnalytics.h"
#include "engine/services/JsonLinesAttribution.h"
#include "engine/services/StateFile.h"
#include "tests/support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes past `bytes` of any file fail for the scope, as on a full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int);
};

struct Writer {
    const char* file;
    std::function<void(const fs::path&)> write;
};

// Each record the desktop services keep, written once.
const Writer kWriters[] = {
    {"analytics.jsonl", [](const fs::path& f) { JsonLinesAnalytics(f, [] { return 1; }).LogEvent("play_stage", {}); }},
    {"attribution.jsonl",
     [](const fs::path& f) {
         JsonLinesAttribution a(f, [] { return 1; });
         a.Init("abcDEF0123456789xyzXYZ");
         a.Start();
         a.SendEvent("af_inters_displayed");
     }},
    {"social.jsonl",
     [](const fs::path& f) {
         DesktopSocialService s(f, [] { return 1; });
         s.Init(nullptr, nullptr);
         s.ActivateApp();
     }},
    {"notifications.json",
     [](const fs::path& f) {
         DesktopNotificationService n(f, nullptr, nullptr, nullptr);
         n.RegisterChannel({});
     }},
};

class StateFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
    test::TempDir dir;
};

// A record (or the notifications file's temporary neighbour) that is a link to some other file is
// refused and said, and the other file is left exactly as it was.
TEST_F(StateFileTest, ARecordThatIsALinkIsNotWrittenThrough) {
    for (const Writer& w : kWriters) {
        for (std::string linked : {std::string(w.file), std::string(w.file) + ".tmp"}) {
            SCOPED_TRACE(linked);
            if (linked.ends_with(".tmp") && !linked.starts_with("notifications")) continue;
            Log::Clear();
            fs::path target = dir / ("target_" + linked);
            std::ofstream(target) << "precious\n";
            fs::create_symlink(target, dir / linked);
            w.write(dir / w.file);
            EXPECT_EQ(ReadAll(target), "precious\n");
            EXPECT_TRUE(Log::Contains("is a link; not writing through it"));
            fs::remove(dir / linked);
            fs::remove(dir / w.file);
        }
    }
}

// A full disk: the notifications file keeps its last good content, and a JSON-lines record keeps
// only whole lines; both say so.
TEST_F(StateFileTest, AFullDiskKeepsWhatWasThereWholeAndSaysSo) {
    fs::path notes = dir / "notifications.json";
    ASSERT_TRUE(StateFile::Replace(notes, std::string(200, 'x') + "\n", "notifications"));
    {
        FileSizeLimit full(100);
        EXPECT_FALSE(StateFile::Replace(notes, std::string(300, 'y') + "\n", "notifications"));
    }
    EXPECT_EQ(ReadAll(notes), std::string(200, 'x') + "\n");
    EXPECT_FALSE(fs::exists(dir / "notifications.json.tmp"));
    EXPECT_TRUE(Log::Contains("notifications: cannot write " + notes.string()));
    EXPECT_TRUE(Log::Contains("the previous one is kept"));

    fs::path lines = dir / "analytics.jsonl";
    ASSERT_TRUE(StateFile::AppendLine(lines, R"({"event":"first"})", "analytics"));
    {
        FileSizeLimit full(30);
        EXPECT_FALSE(StateFile::AppendLine(lines, R"({"event":"second, long enough to be cut"})", "analytics"));
    }
    EXPECT_TRUE(StateFile::AppendLine(lines, R"({"event":"third"})", "analytics"));
    EXPECT_EQ(ReadAll(lines), "{\"event\":\"first\"}\n{\"event\":\"third\"}\n");
    EXPECT_TRUE(Log::Contains("analytics: cannot write " + lines.string()));
}

// A JSON-lines record past its size begins anew, the full one kept beside it; an older one goes.
TEST_F(StateFileTest, ARecordPastItsSizeIsRotatedKeepingOnePrevious) {
    fs::path file = dir / "social.jsonl";
    const std::string line(39, 'a');  // 40 bytes with its newline
    for (int k = 0; k < 12; ++k) ASSERT_TRUE(StateFile::AppendLine(file, line, "social", 200));
    // 5 lines fill 200 bytes: lines 1-5, 6-10 moved aside in turn, 11-12 in the file.
    EXPECT_EQ(fs::file_size(file), 80u);
    EXPECT_EQ(fs::file_size(dir / "social.jsonl.1"), 200u);
    EXPECT_FALSE(fs::exists(dir / "social.jsonl.2"));

    // The attribution record, the one that grows fastest in play, stays within its bound.
    fs::path attribution = dir / "attribution.jsonl";
    JsonLinesAttribution a(attribution, [] { return 1798981273577; });
    a.Init("abcDEF0123456789xyzXYZ");
    a.Start();
    for (int k = 0; k < 25000; ++k) a.SendEvent("af_inters_ad_eligible");
    EXPECT_LE(fs::file_size(attribution), StateFile::kMostLineBytes);
    EXPECT_LE(fs::file_size(dir / "attribution.jsonl.1"), StateFile::kMostLineBytes);
    EXPECT_GT(fs::file_size(dir / "attribution.jsonl.1"), StateFile::kMostLineBytes - 100);
    std::ifstream in(attribution);
    for (std::string l; std::getline(in, l);) EXPECT_TRUE(nlohmann::json::accept(l)) << l;
}

}  // namespace
