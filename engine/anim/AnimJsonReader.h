#pragma once

// Reads fields of a skeleton file and turns every problem into a SkeletonDataError naming the
// file, the field path ("animations.Jump.events[0].time") and what was expected. Private to the
// animation module.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class AnimJsonReader {
  public:
    AnimJsonReader(const nlohmann::json& value, std::string file, std::string path = "");

    const nlohmann::json& Value() const { return value_; }
    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }

    bool Has(const std::string& key) const;
    bool IsNull() const { return value_.is_null(); }
    AnimJsonReader Field(const std::string& key) const;  // required
    AnimJsonReader Index(size_t i) const;

    void ExpectObject() const;
    void ExpectArray() const;
    size_t Size() const;  // of an array

    float Number() const;
    std::string String() const;
    bool Bool() const;
    // "#RRGGBB" or "#RRGGBBAA".
    Color ColorValue() const;
    // [x, y]
    Vec2 Pair() const;

    float Number(const std::string& key, float fallback) const;
    std::string String(const std::string& key, const std::string& fallback) const;
    bool Bool(const std::string& key, bool fallback) const;
    Color ColorValue(const std::string& key, Color fallback) const;
    Vec2 Pair(const std::string& key, Vec2 fallback) const;

    [[noreturn]] void Fail(const std::string& expected) const;

  private:
    const nlohmann::json& value_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
