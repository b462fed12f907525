/*
 * Writes a field to the store in the form its kind calls for, and loads it back with checks. Load
 * and Write pick the handler by the kind of the key's field; each loader then tests whether the
 * stored value has the matching type, and falls back to the default or to no value if it does not.
 * Numbers and arrays also pass through the limits the key carries. Repairs touch the field and the
 * log, not the store, so a damaged entry stays there until the next save.
 */
#include "game/core/StoreEntry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "game/core/IntArrayCodec.h"

namespace game {

namespace {
using Value = engine::KeyValueStore::Value;

// Joins several lambdas into one visitor, whose overloads std::visit picks from by the type held.
// A type without a matching lambda fails to compile, so a new kind of field can't be forgotten
// here.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
// Lets the compiler deduce the lambda types from the braces at the point of use.
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// Entries past this many changed in one array are counted, not listed.
constexpr std::size_t kListedEntries = 8;
constexpr std::size_t kShownText = 40;

// %g keeps six significant digits and drops trailing zeros, so 0.1f is logged as 0.1; the longest
// result fits well within the buffer.
std::string Number(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

void Changed(const std::string& key, const std::string& stored, const std::string& why, const std::string& became) {
    engine::Log::Warning("Save store: \"" + key + "\" holds " + stored + ", " + why + "; loaded as " + became);
}

// The message names the default because a value of another type isn't converted.
void WrongKind(const std::string& key, const Value& stored, const char* kind, const std::string& became) {
    Changed(key, StoreEntry::Describe(stored), std::string("not ") + kind, "the default " + became);
}

// An upper limit of INT_MAX counts as open: 0 to INT_MAX reads "outside 0 or more", 0 to 3 reads
// "outside 0 to 3".
std::string Outside(const StoreKey::Range& r) {
    return "outside " + std::to_string(r.lo) + (r.hi == INT_MAX ? " or more" : " to " + std::to_string(r.hi));
}

// Both ends are allowed. With a range of 0 to 3 and a default of 0, a stored 7 becomes 3, or 0 if
// the range asks for the default; either way the change is logged.
int InRange(const std::string& key, int value, const StoreKey::Range& r, int def) {
    if (value >= r.lo && value <= r.hi) return value;
    int became = r.outsideIsDefault ? def : std::clamp(value, r.lo, r.hi);
    Changed(key, std::to_string(value), Outside(r),
            (r.outsideIsDefault ? "the default " : "") + std::to_string(became));
    return became;
}

// A stored real is refused even if it is whole. Without a range every integer is accepted.
void LoadInt(const std::string& key, const Value& stored, const StoreKey::IntField& f) {
    const std::int32_t* i = std::get_if<std::int32_t>(&stored);
    if (!i) {
        WrongKind(key, stored, "an integer", std::to_string(f.def));
        *f.field = f.def;
        return;
    }
    *f.field = f.range ? InRange(key, *i, *f.range, f.def) : *i;
}

// There is only an upper limit, and passing it gives the default instead of the limit: with a
// limit of 30 and a default of 10, a stored 45 loads as 10.
void LoadFloat(const std::string& key, const Value& stored, const StoreKey::FloatField& f) {
    const float* v = std::get_if<float>(&stored);
    if (!v) {
        WrongKind(key, stored, "a real number", Number(f.def));
        *f.field = f.def;
        return;
    }
    // Written so that no number at all fails it too.
    if (f.most && !(*v <= *f.most)) {
        Changed(key, Number(*v), "past " + Number(*f.most), "the default " + Number(f.def));
        *f.field = f.def;
        return;
    }
    *f.field = *v;
}

// The text is taken as it is, empty or not; its meaning is left to the code that reads the field.
void LoadText(const std::string& key, const Value& stored, const StoreKey::TextField& f) {
    if (const std::string* s = std::get_if<std::string>(&stored)) {
        *f.field = *s;
        return;
    }
    WrongKind(key, stored, "text", "no value");
    f.field->reset();
}

// Mirrors Write, which stores 1 or 0. Another integer, such as 2, reads as false without a
// warning.
void LoadFlag(const std::string& key, const Value& stored, const StoreKey::FlagField& f) {
    if (const std::int32_t* i = std::get_if<std::int32_t>(&stored)) {
        *f.field = *i == 1;
        return;
    }
    WrongKind(key, stored, "an integer", f.def ? "true" : "false");
    *f.field = f.def;
}

void LoadIntArray(const std::string& key, const Value& stored, const StoreKey::IntArrayField& array) {
    const std::string* text = std::get_if<std::string>(&stored);
    IntArrayCodec::Error error;
    // A stored value that isn't text goes through the decoder as empty text, so the outcome is
    // still decided by the error code.
    std::vector<int> values = IntArrayCodec::Decode(text ? *text : std::string(), error);
    switch (error) {
        case IntArrayCodec::Error::None:
            break;
        case IntArrayCodec::Error::BadMarker:
            engine::Log::Error(key + " is not a " + "Int32" + " array");
            break;
        case IntArrayCodec::Error::BadLength:
        case IntArrayCodec::Error::NotBase64:
            engine::Log::Error("Corrupt preference file for " + key);
            break;
    }
    // A failed decode replaces the whole array; no part of it is salvaged.
    if (error != IntArrayCodec::Error::None) {
        *array.field = array.defaults;
        return;
    }
    // A save with fewer entries than the defaults keeps what it has and takes the rest from the
    // same positions: {7, 8} with defaults {0, 0, 1, 1} becomes {7, 8, 1, 1}.
    for (size_t k = values.size(); k < array.defaults.size(); ++k) values.push_back(array.defaults[k]);
    // Cut before the range check, so dropped entries are neither checked nor logged.
    if (values.size() > array.longest) {
        Changed(key, std::to_string(values.size()) + " entries",
                "more than the " + std::to_string(array.longest) + " kept",
                "its first " + std::to_string(array.longest));
        values.resize(array.longest);
    }
    if (array.entries) {
        const StoreKey::Range& r = *array.entries;
        std::string listed;
        std::size_t changed = 0;
        for (size_t k = 0; k < values.size(); ++k) {
            if (values[k] >= r.lo && values[k] <= r.hi) continue;
            // Entries are clamped one by one, whether or not the range asks for the default. With
            // a range from 0, a -2 at index 1 is listed as "[1] -2 as 0".
            int became = std::clamp(values[k], r.lo, r.hi);
            if (++changed <= kListedEntries)
                listed += (listed.empty() ? "" : ", ") + std::string("[") + std::to_string(k) + "] " +
                          std::to_string(values[k]) + " as " + std::to_string(became);
            values[k] = became;
        }
        // Every bad entry is repaired, but the log stays short: ten of them give eight listed and
        // "and 2 more".
        if (changed > kListedEntries) listed += " and " + std::to_string(changed - kListedEntries) + " more";
        if (changed)
            engine::Log::Warning("Save store: \"" + key + "\" holds entries " + Outside(r) + "; loaded " + listed);
    }
    *array.field = std::move(values);
}
}  // namespace

std::string StoreEntry::Describe(const Value& value) {
    return std::visit(Overloaded{
                          [](std::int32_t i) { return "the integer " + std::to_string(i); },
                          [](float f) { return std::isnan(f) ? std::string("no number") : "the real " + Number(f); },
                          [](const std::string& s) {
                              // A text of 45 bytes is shown as its first 40 followed by dots, so
                              // one damaged entry can't flood the log.
                              std::string shown = s.size() > kShownText ? s.substr(0, kShownText) + "..." : s;
                              return "the text \"" + shown + "\"";
                          },
                      },
                      value);
}

// A text field with no value is still written, using the fallback, so the key exists in the store
// afterwards.
void StoreEntry::Write(engine::KeyValueStore& store, const StoreKey& key) {
    const std::string& name = key.name;
    std::visit(Overloaded{
                   [&](const StoreKey::IntField& f) { store.SetInt(name, *f.field); },
                   [&](const StoreKey::FloatField& f) { store.SetFloat(name, *f.field); },
                   [&](const StoreKey::TextField& f) { store.SetString(name, f.field->value_or("")); },
                   [&](const StoreKey::FlagField& f) { store.SetInt(name, *f.field ? 1 : 0); },
                   [&](const StoreKey::IntArrayField& a) { store.SetString(name, IntArrayCodec::Encode(*a.field)); },
               },
               key.field);
}

void StoreEntry::Load(engine::KeyValueStore& store, const StoreKey& key) {
    std::optional<Value> stored = store.Get(key.name);
    // Leaving early keeps a newly added key at its current value when an older save is loaded, and
    // logs nothing.
    if (!stored) return;
    const std::string& name = key.name;
    std::visit(Overloaded{
                   [&](const StoreKey::IntField& f) { LoadInt(name, *stored, f); },
                   [&](const StoreKey::FloatField& f) { LoadFloat(name, *stored, f); },
                   [&](const StoreKey::TextField& f) { LoadText(name, *stored, f); },
                   [&](const StoreKey::FlagField& f) { LoadFlag(name, *stored, f); },
                   [&](const StoreKey::IntArrayField& a) { LoadIntArray(name, *stored, a); },
               },
               key.field);
}

}  // namespace game
