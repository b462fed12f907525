#pragma once

// Where the tests find the shipped term tables.

#include <cstdlib>
#include <filesystem>

#include "engine/core/BuildInfo.h"

namespace engine::test {

inline std::filesystem::path I18nDir() {
    const char* assets = std::getenv("ORCHARDINE_ASSETS");
    return std::filesystem::path(assets && *assets ? assets : build::kSourceAssets) / "i18n";
}

}  // namespace engine::test
