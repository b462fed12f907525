#pragma once

// Reads fields of a loaded JSON document and turns every mistake into a DataError that names the file,
// the field path (quests[3].rows[1].amountRequired) and what was expected:
//   JsonReader quests = JsonFile::Load(path)["quests"];
//   for (const JsonReader& q : quests.Items(1)) int amount = q["amount"].IntInRange(1, 999);
//   float speed = r["speed"].FloatOr(2.5f);  // optional field
// Indexing a missing field or item gives a reader of nothing: reading a value from it throws "missing
// field", the ...Or readers return their default. Indexing a field of something that is not an object
// (or an item of something that is not an array) throws at once. Readers are cheap to copy and keep
// the document alive.

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonReader {
  public:
    JsonReader(std::shared_ptr<const nlohmann::json> document, std::string file);

    JsonReader operator[](std::string_view key) const;
    JsonReader operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    JsonReader operator[](std::size_t index) const;
    JsonReader operator[](int index) const;

    bool Exists() const { return node_ != nullptr; }
    bool IsNull() const { return node_ && node_->is_null(); }
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }

    int Int() const;
    int IntInRange(int min, int max) const;
    float Float() const;
    float FloatInRange(float min, float max) const;
    double Double() const;
    bool Bool() const;
    std::string String() const;

    // A missing field or a null gives the default; a value of the wrong kind is still an error.
    int IntOr(int def) const;
    float FloatOr(float def) const;
    bool BoolOr(bool def) const;
    std::string StringOr(const std::string& def) const;

    // The items of an array, which must hold from minItems to maxItems items.
    std::vector<JsonReader> Items(std::size_t minItems = 0,
                                  std::size_t maxItems = std::numeric_limits<std::size_t>::max()) const;
    std::size_t Size() const;
    // The field names of an object, sorted.
    std::vector<std::string> Keys() const;
    // Throws on a field not in the list, to catch misspelt field names.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].template As<T>();
    }

    const nlohmann::json& Json() const;
    const std::string& File() const { return file_; }
    // The whole document this reader looks into, shared.
    const std::shared_ptr<const nlohmann::json>& Document() const { return document_; }
    // The field path as written in messages; "(top level)" for the document itself.
    std::string Path() const;
    [[noreturn]] void Fail(const std::string& what) const;

  private:
    JsonReader(const JsonReader& parent, const nlohmann::json* node, std::string path);
    const nlohmann::json& Require(bool ok, const char* expected) const;
    const nlohmann::json& Present() const;

    std::shared_ptr<const nlohmann::json> document_;
    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};

template <>
inline int JsonReader::As<int>() const {
    return Int();
}
template <>
inline float JsonReader::As<float>() const {
    return Float();
}
template <>
inline double JsonReader::As<double>() const {
    return Double();
}
template <>
inline bool JsonReader::As<bool>() const {
    return Bool();
}
template <>
inline std::string JsonReader::As<std::string>() const {
    return String();
}

}  // namespace engine
