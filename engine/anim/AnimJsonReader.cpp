/*
 * Walks a parsed JSON tree, carrying the file name and the path walked so far, so that a mismatch
 * is thrown with its exact place. Field and Index return a new reader for a child with its path
 * extended, and the value getters check the JSON type before converting. The getters that take a
 * key are built on Has, Field and the plain getters. Errors raised here go through Fail, which
 * does not return, so code after a check can rely on it.
 */
#include "engine/anim/AnimJsonReader.h"

#include <cmath>

#include "engine/anim/SkeletonDataError.h"

namespace engine {

// Holds a reference to the JSON value, not a copy, so the parsed document must outlive each reader
// made from it.
AnimJsonReader::AnimJsonReader(const nlohmann::json& value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {}

// False rather than an error when the value is not an object. A key holding null still counts as
// present.
bool AnimJsonReader::Has(const std::string& key) const { return value_.is_object() && value_.contains(key); }

AnimJsonReader AnimJsonReader::Field(const std::string& key) const {
    ExpectObject();
    std::string path = path_.empty() ? key : path_ + "." + key;
    auto it = value_.find(key);
    // The temporary reader exists to carry the child's path: a missing "x" under "bones[2]" is
    // reported at "bones[2].x", not at its parent.
    if (it == value_.end()) AnimJsonReader(value_, file_, path).Fail("a value (field is missing)");
    return AnimJsonReader(*it, file_, path);
}

// i must be below Size(); only the array type is checked here.
AnimJsonReader AnimJsonReader::Index(size_t i) const {
    ExpectArray();
    return AnimJsonReader(value_.at(i), file_, path_ + "[" + std::to_string(i) + "]");
}

void AnimJsonReader::ExpectObject() const {
    if (!value_.is_object()) Fail("an object");
}

void AnimJsonReader::ExpectArray() const {
    if (!value_.is_array()) Fail("an array");
}

size_t AnimJsonReader::Size() const {
    ExpectArray();
    return value_.size();
}

float AnimJsonReader::Number() const {
    if (!value_.is_number()) Fail("a number");
    float f = value_.get<float>();
    // 1e39 is a valid JSON number and fits a double, but is too large for a float.
    if (!std::isfinite(f)) Fail("a finite number");
    return f;
}

std::string AnimJsonReader::String() const {
    if (!value_.is_string()) Fail("a string");
    return value_.get<std::string>();
}

bool AnimJsonReader::Bool() const {
    if (!value_.is_boolean()) Fail("true or false");
    return value_.get<bool>();
}

Color AnimJsonReader::ColorValue() const {
    static const char* kExpected = "a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (!value_.is_string()) Fail(kExpected);
    const std::string s = value_.get<std::string>();
    // With the length fixed at 7 or 9, the loop below always finds whole pairs of digits.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') Fail(kExpected);
    // Alpha stays 1 when only six digits are given.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, p = 0; i < s.size(); i += 2, ++p) {
        int v = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char ch = s[k];
            int digit = ch >= '0' && ch <= '9'   ? ch - '0'
                        : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10
                        : ch >= 'A' && ch <= 'F' ? ch - 'A' + 10
                                                 : -1;
            if (digit < 0) Fail(kExpected);
            // "80" gives 8, then 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
            v = v * 16 + digit;
        }
        parts[p] = v / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Vec2 AnimJsonReader::Pair() const {
    if (!value_.is_array() || value_.size() != 2) Fail("a pair of numbers [x, y]");
    // Going through Index makes a bad element report its own path, ending in [0] or [1].
    return {Index(0).Number(), Index(1).Number()};
}

float AnimJsonReader::Number(const std::string& key, float fallback) const {
    // The fallback covers an absent field only; one of the wrong type, null included, still fails.
    return Has(key) ? Field(key).Number() : fallback;
}

std::string AnimJsonReader::String(const std::string& key, const std::string& fallback) const {
    return Has(key) ? Field(key).String() : fallback;
}

bool AnimJsonReader::Bool(const std::string& key, bool fallback) const {
    return Has(key) ? Field(key).Bool() : fallback;
}

Color AnimJsonReader::ColorValue(const std::string& key, Color fallback) const {
    return Has(key) ? Field(key).ColorValue() : fallback;
}

Vec2 AnimJsonReader::Pair(const std::string& key, Vec2 fallback) const {
    return Has(key) ? Field(key).Pair() : fallback;
}

void AnimJsonReader::Fail(const std::string& expected) const {
    throw SkeletonDataError(file_ + ": " + (path_.empty() ? std::string("(top level)") : path_) + ": expected " +
                            expected);
}

}  // namespace engine
