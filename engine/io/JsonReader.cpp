#include "engine/io/JsonReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/io/DataError.h"

namespace engine {
namespace {

// Tells integers from fractions by how the parser stored them: 3.0 is held as a float, so it is
// reported as a number with a fraction.
std::string Found(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number with a fraction";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// Gives the shortest text that reads back as v, such as 0.5 where std::to_string would give
// 0.500000.
std::string Number(double v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(v);
}

std::string CountOf(std::size_t n) { return std::to_string(n) + (n == 1 ? " item" : " items"); }

bool IsPlainName(std::string_view key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace

// node_ is taken from the member because the parameter has already been moved from.
JsonReader::JsonReader(std::shared_ptr<const nlohmann::json> document, std::string file)
    : document_(std::move(document)), node_(document_.get()), file_(std::move(file)) {}

// Sharing the document keeps node valid even after the parent reader is gone.
JsonReader::JsonReader(const JsonReader& parent, const nlohmann::json* node, std::string path)
    : document_(parent.document_), node_(node), file_(parent.file_), path_(std::move(path)) {}

std::string JsonReader::Path() const { return path_.empty() ? "(top level)" : path_; }

void JsonReader::Fail(const std::string& what) const { throw DataError(file_, Path(), what); }

const nlohmann::json& JsonReader::Json() const { return Present(); }

// A null pointer means the field is absent; a JSON null is a present node and passes.
const nlohmann::json& JsonReader::Present() const {
    if (!node_) Fail("missing field");
    return *node_;
}

// The failure message dereferences node_, so callers must rule out a missing node first.
const nlohmann::json& JsonReader::Require(bool ok, const char* expected) const {
    if (!ok) Fail(std::string("expected ") + expected + ", found " + Found(*node_));
    return *node_;
}

JsonReader JsonReader::operator[](std::string_view key) const {
    // Below a missing field everything is missing; the message names the first missing one.
    if (!node_) return *this;
    Require(node_->is_object(), "an object");
    std::string path = path_;
    if (IsPlainName(key))
        path.append(path.empty() ? "" : ".").append(key);
    else
        path += "[\"" + std::string(key) + "\"]";
    auto it = node_->find(key);
    return JsonReader(*this, it == node_->end() ? nullptr : &*it, std::move(path));
}

JsonReader JsonReader::operator[](std::size_t index) const {
    if (!node_) return *this;
    Require(node_->is_array(), "an array");
    std::string path = path_ + "[" + std::to_string(index) + "]";
    // An index past the end gives a missing reader, just as an unknown key does.
    return JsonReader(*this, index < node_->size() ? &(*node_)[index] : nullptr, std::move(path));
}

JsonReader JsonReader::operator[](int index) const {
    // Cast to size_t, -1 would become a huge index and be reported merely as a missing field.
    if (index < 0) Fail("negative index " + std::to_string(index));
    return (*this)[static_cast<std::size_t>(index)];
}

int JsonReader::Int() const { return IntInRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()); }

// Both bounds are inclusive and compared in 64 bits, so the final cast to int loses nothing.
// Without the unsigned test, 18446744073709551615 would convert to -1 and pass any range
// containing -1.
int JsonReader::IntInRange(int min, int max) const {
    const auto& j = Present();
    Require(j.is_number_integer(), "an integer");
    // Unsigned values above the int64 range are out of any int range.
    bool inRange = !(j.is_number_unsigned() && j.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) &&
                   j.get<std::int64_t>() >= min && j.get<std::int64_t>() <= max;
    if (!inRange)
        Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max) + ", found " + j.dump());
    return static_cast<int>(j.get<std::int64_t>());
}

double JsonReader::Double() const {
    const auto& j = Present();
    // Integers are accepted as well, so 3 reads as 3.0.
    Require(j.is_number(), "a number");
    return j.get<double>();
}

float JsonReader::Float() const {
    double v = Double();
    // Checked before narrowing: 1e39 is a valid double but lies beyond the largest float.
    if (std::abs(v) > std::numeric_limits<float>::max())
        Fail("expected a number that fits a 32-bit float, found " + node_->dump());
    return static_cast<float>(v);
}

float JsonReader::FloatInRange(float min, float max) const {
    float v = Float();
    if (v < min || v > max)
        Fail("expected a number from " + Number(min) + " to " + Number(max) + ", found " + node_->dump());
    return v;
}

bool JsonReader::Bool() const {
    const auto& j = Present();
    return Require(j.is_boolean(), "true or false").get<bool>();
}

std::string JsonReader::String() const {
    const auto& j = Present();
    return Require(j.is_string(), "a string").get<std::string>();
}

// In these four, the default covers a field that is absent or null; a present value of the wrong
// type still throws. Exists must be asked first, as it guards the null test.
int JsonReader::IntOr(int def) const { return Exists() && !IsNull() ? Int() : def; }
float JsonReader::FloatOr(float def) const { return Exists() && !IsNull() ? Float() : def; }
bool JsonReader::BoolOr(bool def) const { return Exists() && !IsNull() ? Bool() : def; }
std::string JsonReader::StringOr(const std::string& def) const { return Exists() && !IsNull() ? String() : def; }

std::size_t JsonReader::Size() const {
    const auto& j = Present();
    // An object is refused here, even though it has a size of its own.
    return Require(j.is_array(), "an array").size();
}

std::vector<JsonReader> JsonReader::Items(std::size_t minItems, std::size_t maxItems) const {
    std::size_t n = Size();
    if (n < minItems || n > maxItems) {
        // The wording follows the bounds: 2 and 2 give "exactly 2 items", 1 with no upper limit
        // gives "at least 1 item", and 1 and 3 give "from 1 to 3 items".
        std::string expected = minItems == maxItems ? "exactly " + CountOf(minItems)
                               : maxItems == std::numeric_limits<std::size_t>::max()
                                   ? "at least " + CountOf(minItems)
                                   : "from " + std::to_string(minItems) + " to " + CountOf(maxItems);
        Fail("expected " + expected + ", found " + std::to_string(n));
    }
    std::vector<JsonReader> items;
    items.reserve(n);
    // Going through the index operator gives each item its own path, such as list[2], for later
    // messages.
    for (std::size_t i = 0; i < n; ++i) items.push_back((*this)[i]);
    return items;
}

std::vector<std::string> JsonReader::Keys() const {
    const auto& j = Present();
    Require(j.is_object(), "an object");
    std::vector<std::string> keys;
    // nlohmann::json keeps object keys sorted, so they come in that order and not in the file's.
    for (const auto& item : j.items()) keys.push_back(item.key());
    return keys;
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // Failing through the child puts the unknown key itself into the reported path. The first
    // offender in key order ends the check, and a missing node or a non-object already fails in
    // Keys.
    for (const auto& key : Keys())
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) (*this)[key].Fail("unknown field");
}

}  // namespace engine
