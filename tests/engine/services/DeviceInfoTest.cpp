/*
 * Feeds made-up locale variables to the system language lookup and checks the language name it
 * returns.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/services/DeviceInfo.h"

using engine::DeviceInfo;

TEST(DeviceInfo, SystemLanguageFollowsTheLocaleVariablesInOrder) {
    struct Case {
        std::map<std::string, std::string> env;
        std::string expected;
    };
    // LANGUAGE is a list whose first entry wins, so pt_BR:en gives Portuguese over a German LANG.
    // An LC_ALL of "C" names no language, and the search moves on to LANG.
    const Case cases[] = {
        {{{"LANG", "vi_VN.UTF-8"}}, "Vietnamese"},
        {{{"LANGUAGE", "pt_BR:en"}, {"LANG", "de_DE.UTF-8"}}, "Portuguese"},
        {{{"LC_ALL", "th_TH.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "Thai"},
        {{{"LC_MESSAGES", "ko_KR"}, {"LANG", "fr_FR"}}, "Korean"},
        {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, "Russian"},
        {{{"LANG", "ja_JP.UTF-8"}}, "Japanese"},
        {{{"LANG", "xx_YY"}}, "Unknown"},
        {{}, "Unknown"},
    };
    for (const Case& c : cases) {
        // Answers null for a variable that is not set, as getenv does.
        auto get = [&](const char* name) -> const char* {
            auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DeviceInfo::SystemLanguage(get), c.expected);
    }
}
