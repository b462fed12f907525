#pragma once

// What the game may ask of the device: its system language (as an English language name such as
// "Vietnamese", or "Unknown"), the app's package identifier and the platform.

#include <functional>
#include <string>

#include "engine/core/BuildInfo.h"

namespace engine {

class DeviceInfo {
  public:
    // Reads the locale variables in the order the C library honours them: LANGUAGE (its first
    // entry), LC_ALL, LC_MESSAGES, LANG.
    static std::string SystemLanguage();
    // The same from a getter, for tests.
    static std::string SystemLanguage(const std::function<const char*(const char*)>& getenv);
    // "vi_VN.UTF-8" -> "Vietnamese"; "Unknown" for codes it does not know.
    static std::string LanguageNameOfLocale(const std::string& locale);
    static std::string PackageIdentifier() { return build::kPackageId; }
    static std::string Platform();
};

}  // namespace engine
