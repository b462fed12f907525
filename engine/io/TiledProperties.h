#pragma once

// The custom properties of a Tiled map, layer or object. Each property keeps the type the designer gave
// it in Tiled: string (also color and file), int (also object references), float or bool. The ...Or
// readers give the default for a missing property; the Require... readers throw a DataError naming
// the file and the property ("<file>: layers[1].objects[4].properties.speed: missing property").
// A property of another type than asked is an error in both.

#include <map>
#include <string>
#include <variant>

#include "engine/io/JsonReader.h"

namespace engine {

class TiledProperties {
  public:
    using Value = std::variant<std::string, int, float, bool>;

    TiledProperties() = default;
    // Reads a Tiled "properties" array; a missing one gives no properties.
    static TiledProperties Read(const JsonReader& properties);

    bool Has(const std::string& name) const { return values_.count(name) != 0; }
    const std::map<std::string, Value>& All() const { return values_; }

    std::string StringOr(const std::string& name, const std::string& def) const;
    int IntOr(const std::string& name, int def) const;
    // An int property is accepted where a float is asked.
    float FloatOr(const std::string& name, float def) const;
    bool BoolOr(const std::string& name, bool def) const;

    std::string RequireString(const std::string& name) const;
    int RequireInt(const std::string& name) const;
    float RequireFloat(const std::string& name) const;
    bool RequireBool(const std::string& name) const;

  private:
    const Value* Find(const std::string& name, bool required) const;
    template <class T>
    T As(const std::string& name, const Value& v) const;
    [[noreturn]] void Fail(const std::string& name, const std::string& what) const;

    std::map<std::string, Value> values_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
