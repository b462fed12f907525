/*
 * Reads a Tiled property array into a map of typed values and serves typed lookups from it. Every
 * lookup goes through Find, which settles whether the name exists, and then As, which settles
 * whether the type fits. Both report through Fail, using the file and path kept from reading.
 */
#include "engine/io/TiledProperties.h"

#include "engine/io/DataError.h"

namespace engine {
namespace {

// The cases follow the order of the alternatives in Value; changing that order means changing
// these too.
const char* TypeName(const TiledProperties::Value& v) {
    switch (v.index()) {
        case 0:
            return "a string property";
        case 1:
            return "an int property";
        case 2:
            return "a float property";
        default:
            return "a bool property";
    }
}

}  // namespace

TiledProperties TiledProperties::Read(const JsonReader& properties) {
    TiledProperties result;
    // Stored before the test for a missing array, so that a Require call on an empty set can still
    // say where the property was expected.
    result.file_ = properties.File();
    result.path_ = properties.Path();
    if (!properties.Exists()) return result;
    for (const JsonReader& p : properties.Items()) {
        std::string name = p["name"].String();
        // Tiled leaves "type" out of string properties in some versions.
        std::string type = p["type"].StringOr("string");
        JsonReader value = p["value"];
        Value v;
        // Several Tiled types share one stored type: colors and files stay text, and an object
        // reference is kept as its int id.
        if (type == "string" || type == "color" || type == "file")
            v = value.String();
        else if (type == "int" || type == "object")
            v = value.Int();
        else if (type == "float")
            v = value.Float();
        else if (type == "bool")
            v = value.Bool();
        else
            p["type"].Fail("unsupported property type \"" + type + "\" (use string, int, float or bool)");
        // emplace leaves an existing entry alone and returns false in second, which is how a
        // repeated name is noticed.
        if (!result.values_.emplace(name, std::move(v)).second) p["name"].Fail("property \"" + name + "\" given twice");
    }
    return result;
}

void TiledProperties::Fail(const std::string& name, const std::string& what) const {
    throw DataError(file_, path_ + "." + name, what);
}

// Returns null only when required is false; otherwise a missing name throws.
const TiledProperties::Value* TiledProperties::Find(const std::string& name, bool required) const {
    auto it = values_.find(name);
    if (it != values_.end()) return &it->second;
    if (required) Fail(name, "missing property");
    return nullptr;
}

// The stored type must match T, with one exception: an int widens to float, so a stored 3 read as
// float gives 3.0. A stored float read as int fails instead of being rounded.
template <class T>
T TiledProperties::As(const std::string& name, const Value& v) const {
    if (const T* value = std::get_if<T>(&v)) return *value;
    if constexpr (std::is_same_v<T, float>)
        if (const int* i = std::get_if<int>(&v)) return static_cast<float>(*i);
    const char* expected = std::is_same_v<T, std::string> ? "a string property"
                           : std::is_same_v<T, int>       ? "an int property"
                           : std::is_same_v<T, float>     ? "a float property"
                                                          : "a bool property";
    // Fail never returns, so no value is needed after it.
    Fail(name, std::string("expected ") + expected + ", found " + TypeName(v));
}

std::string TiledProperties::StringOr(const std::string& name, const std::string& def) const {
    const Value* v = Find(name, false);
    return v ? As<std::string>(name, *v) : def;
}
int TiledProperties::IntOr(const std::string& name, int def) const {
    const Value* v = Find(name, false);
    return v ? As<int>(name, *v) : def;
}
float TiledProperties::FloatOr(const std::string& name, float def) const {
    const Value* v = Find(name, false);
    return v ? As<float>(name, *v) : def;
}
bool TiledProperties::BoolOr(const std::string& name, bool def) const {
    const Value* v = Find(name, false);
    return v ? As<bool>(name, *v) : def;
}

std::string TiledProperties::RequireString(const std::string& name) const {
    // Dereferencing needs no null test here, since Find throws when a required property is
    // missing.
    return As<std::string>(name, *Find(name, true));
}
int TiledProperties::RequireInt(const std::string& name) const { return As<int>(name, *Find(name, true)); }
float TiledProperties::RequireFloat(const std::string& name) const { return As<float>(name, *Find(name, true)); }
bool TiledProperties::RequireBool(const std::string& name) const { return As<bool>(name, *Find(name, true)); }

}  // namespace engine
