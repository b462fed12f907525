/*
 * Turns a recorded run into one string of bytes and back. Encode writes the signature, the format
 * version, the header, a stream of tagged records merged by tick from the separate lists, an end
 * record and a CRC-32; Decode checks signature, version and checksum first, then reads the rest in
 * the order it was written. Writer and Reader hold the basic encodings, and each Put function has
 * a Get twin that must read the same fields in the same order. Reader failures stick, so Decode
 * can test for them after a group of reads.
 */
#include "engine/replay/ReplayLog.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr char kMagic[8] = {'O', 'R', 'C', 'H', 'R', 'P', 'L', 'Y'};
// Bounds a damaged file cannot talk the reader past.
constexpr std::size_t kLongestText = 1 << 16;
constexpr std::size_t kMostStoreEntries = 4096;
constexpr std::size_t kMostFiles = 16;
// 2^30 ticks are two hundred days of play at 60 a second, and fit a 32-bit long (the browser's).
constexpr long kMostTicks = 1L << 30;

// Record tags of the tick stream.
enum Tag : unsigned char {
    // These numbers are stored in the files, so changing one changes the format.
    kNext = 1,    // varint n: the following records belong n ticks later
    kStep = 2,    // f32: ticks from here on are this long
    kApp = 3,     // an app event before this tick
    kInput = 4,   // an input event of this tick
    kClock = 5,   // a clock reading
    kAdvert = 6,  // an advert answer
    kCheck = 7,   // u64: the state digest after this tick
    kNext1 = 8,   // the following records belong to the next tick
    kAxis = 9,    // a pad axis's reading: varint axis, i16 reading
    // Between the tick count and the checksum come the values saved at the end and the runs of
    // answers.
    kEnd = 0xFF,  // varint ticks, then the CRC-32 of every byte before it
};

// The common reflected CRC-32, taken a byte at a time through a table built on the first call. Of
// "123456789" it gives 0xCBF43926, and of no bytes 0.
std::uint32_t Crc32(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Appends to `out`. Numbers go low byte first whatever the machine's own order, so the bytes do
// not depend on the platform.
class Writer {
  public:
    std::string out;
    void Byte(unsigned char b) { out.push_back(static_cast<char>(b)); }
    // Seven bits to a byte, lowest first, the top bit set while more follow: 300 goes out as AC
    // 02. The cast drops what lies above the low byte.
    void Varint(std::uint64_t v) {
        while (v >= 0x80) {
            Byte(static_cast<unsigned char>(v | 0x80));
            v >>= 7;
        }
        Byte(static_cast<unsigned char>(v));
    }
    // Zigzag keeps small numbers of either sign short: 0, -1, 1, -2 become 0, 1, 2, 3. Without it
    // -1 would take ten bytes.
    void Signed(std::int64_t v) { Varint((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63)); }
    void Fixed(std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) Byte(static_cast<unsigned char>(v >> (8 * i)));
    }
    void F32(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, 4);
        Fixed(bits, 4);
    }
    void F64(double d) {
        std::uint64_t bits;
        std::memcpy(&bits, &d, 8);
        Fixed(bits, 8);
    }
    void Text(const std::string& s) {
        Varint(s.size());
        out += s;
    }
};

// Every read checks what is left; the first failure sticks and every later read gives zero.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    std::size_t pos() const { return pos_; }
    bool AtEnd() const { return pos_ >= in_.size(); }
    void Fail() { ok_ = false; }
    unsigned char Byte() {
        if (!ok_ || pos_ >= in_.size()) return Fail(), 0;
        return static_cast<unsigned char>(in_[pos_++]);
    }
    // Takes at most ten bytes (shifts 0 to 63) and fails if the tenth still asks for more. When
    // the input ends midway, Byte gives 0, which ends the loop: the bits so far are returned, and
    // ok() is what shows that the number is broken.
    std::uint64_t Varint() {
        std::uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            unsigned char b = Byte();
            v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        return Fail(), 0;
    }
    // Undoes Writer::Signed: ~(v & 1) + 1 is 0 for an even v and all ones for an odd one, so 3
    // becomes 1 with its bits flipped, which is -2.
    std::int64_t Signed() {
        std::uint64_t v = Varint();
        return static_cast<std::int64_t>((v >> 1) ^ (~(v & 1) + 1));
    }
    std::uint64_t Fixed(int bytes) {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<std::uint64_t>(Byte()) << (8 * i);
        return v;
    }
    float F32() {
        std::uint32_t bits = static_cast<std::uint32_t>(Fixed(4));
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    double F64() {
        std::uint64_t bits = Fixed(8);
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    std::string Text() {
        std::uint64_t n = Varint();
        // Compared with what is left rather than as pos_ + n, which a huge n could wrap around.
        // pos_ never passes the size, so the subtraction cannot wrap.
        if (!ok_ || n > kLongestText || n > in_.size() - pos_) return Fail(), std::string();
        std::string s(in_.substr(pos_, n));
        pos_ += n;
        return s;
    }
    // A varint that must lie within lo..hi.
    int Count(std::uint64_t lo, std::uint64_t hi) {
        std::uint64_t v = Varint();
        if (v < lo || v > hi) return Fail(), 0;
        return static_cast<int>(v);
    }
    // An int that must lie within lo..hi.
    int Int(std::int64_t lo, std::int64_t hi) {
        std::int64_t v = Signed();
        if (v < lo || v > hi) return Fail(), 0;
        return static_cast<int>(v);
    }

  private:
    std::string_view in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// An axis value that came from the platform's 16-bit reading is kept in two bytes.
std::optional<std::int16_t> AsPadReading(float value) {
    // Gives a reading only when dividing it by 32767 returns the very same float, so the short
    // form loses nothing. 0.5 scales to 16383.5, rounds to 16384 and comes back as about 0.500015,
    // so it has no reading; -1 has one, -32767. NaN and values outside -1..1 are turned away
    // before the rounding.
    if (!std::isfinite(value) || value < -1.0f || value > 1.0f) return std::nullopt;
    const auto raw = static_cast<std::int16_t>(std::lround(value * 32767.0f));
    const float back = std::max(-1.0f, raw / 32767.0f);
    // Bits rather than ==, which would take -0 for 0 and lose its sign.
    if (std::memcmp(&back, &value, 4) != 0) return std::nullopt;
    return raw;
}

// Input events: a byte of kind, phase and repeat, a byte saying which fields follow, the fields.
enum Has : unsigned char { kCode = 1, kFinger = 2, kX = 4, kY = 8, kValue = 16, kValue16 = 32 };

void PutEvent(Writer& w, const InputSystem::Event& e) {
    // Kind takes the low four bits, phase the next two, repeat 0x40: kind 2, phase 1, repeated is
    // 0x52.
    w.Byte(static_cast<unsigned char>(static_cast<unsigned>(e.kind) | static_cast<unsigned>(e.phase) << 4 |
                                      (e.repeat ? 0x40u : 0u)));
    const auto pad = e.value != 0 ? AsPadReading(e.value) : std::nullopt;
    auto bitsOf = [](float f) {
        std::uint32_t b;
        std::memcpy(&b, &f, 4);
        return b;
    };
    // Floats are tested by their bits, so -0 is written although it equals 0. In GetEvent a field
    // left out keeps what a fresh Event holds, so this form relies on those defaults being zero.
    unsigned char has = (e.code ? kCode : 0) | (e.finger ? kFinger : 0) | (bitsOf(e.x) ? kX : 0) |
                        (bitsOf(e.y) ? kY : 0) | (bitsOf(e.value) ? (pad ? kValue16 : kValue) : 0);
    w.Byte(has);
    if (has & kCode) w.Signed(e.code);
    if (has & kFinger) w.Signed(e.finger);
    if (has & kX) w.F32(e.x);
    if (has & kY) w.F32(e.y);
    if (has & kValue) w.F32(e.value);
    if (has & kValue16) w.Fixed(static_cast<std::uint16_t>(*pad), 2);
}

// A bad byte just marks the reader; the event is still built, and Decode drops the whole log once
// the record is done.
InputSystem::Event GetEvent(Reader& r) {
    InputSystem::Event e;
    const unsigned char head = r.Byte();
    const unsigned kind = head & 0x0F, phase = (head >> 4) & 0x03;
    // Kinds are the input system's own: one this reader does not know is handed on, and the input
    // step passes it over.
    if (phase > 2 || (head & 0x80)) r.Fail();
    e.kind = static_cast<InputSystem::Event::Kind>(kind);
    e.phase = static_cast<PointerPhase>(phase);
    e.repeat = head & 0x40;
    const unsigned char has = r.Byte();
    if (has & ~0x3F || ((has & kValue) && (has & kValue16))) r.Fail();
    if (has & kCode) e.code = r.Int(INT32_MIN, INT32_MAX);
    if (has & kFinger) e.finger = r.Signed();
    if (has & kX) e.x = r.F32();
    if (has & kY) e.y = r.F32();
    if (has & kValue) e.value = r.F32();
    // -32768 / 32767 falls just below -1, hence the clamp. The sum must match the one in
    // AsPadReading, or the float checked there is not the float read here.
    if (has & kValue16) e.value = std::max(-1.0f, static_cast<std::int16_t>(r.Fixed(2)) / 32767.0f);
    return e;
}

// A reading is its unix milliseconds, as a step from the previous reading, and its UTC offset;
// its local fields follow only where they are not what that moment and offset give.
bool SameTime(const LocalDateTime& a, const LocalDateTime& b) {
    return a.unixSeconds == b.unixSeconds && a.millisecond == b.millisecond && a.year == b.year && a.month == b.month &&
           a.day == b.day && a.hour == b.hour && a.minute == b.minute && a.second == b.second &&
           a.utcOffsetMinutes == b.utcOffsetMinutes && a.dayOfYear == b.dayOfYear;
}

std::int64_t MsOf(const LocalDateTime& t) { return t.unixSeconds * 1000 + t.millisecond; }

// lastMs carries the previous reading from call to call. Encode and Decode both start it at 0, so
// the first step is the whole time: readings at 5000 and 5016 are written as steps of 5000 and 16.
void PutClock(Writer& w, const LocalDateTime& t, std::int64_t& lastMs) {
    const std::int64_t ms = MsOf(t);
    w.Signed(ms - lastMs);
    lastMs = ms;
    const bool plain =
        t.millisecond >= 0 && t.millisecond < 1000 && SameTime(LocalDateTime::FromUnixMs(ms, t.utcOffsetMinutes), t);
    // The low bit says whether local fields follow: an offset of 60 is written as 120 alone, or as
    // 121 with the fields after it.
    w.Signed(static_cast<std::int64_t>(t.utcOffsetMinutes) * 2 + (plain ? 0 : 1));
    if (plain) return;
    for (int v : {t.millisecond, t.year, t.month, t.day, t.hour, t.minute, t.second, t.dayOfYear}) w.Signed(v);
}

LocalDateTime GetClock(Reader& r, std::int64_t& lastMs) {
    const std::int64_t delta = r.Signed();
    constexpr std::int64_t kSpan = kLatestUnixMs - kEarliestUnixMs;
    // The step is bounded before it is added, as a wild one could overflow the sum.
    if (delta < -kSpan || delta > kSpan) {
        r.Fail();
        return LocalDateTime::FromUnixMs(0, 0);
    }
    const std::int64_t ms = lastMs + delta;
    if (ms < kEarliestUnixMs || ms > kLatestUnixMs) r.Fail();
    lastMs = ms;
    const std::int64_t offsetAndForm = r.Signed();
    // The shift rounds down, so -599 gives -300 with the flag set; dividing by 2 would give -299.
    const std::int64_t offset = offsetAndForm >> 1;
    if (offset < -24 * 60 || offset > 24 * 60) r.Fail();
    if (!r.ok()) return LocalDateTime::FromUnixMs(0, 0);
    LocalDateTime t = LocalDateTime::FromUnixMs(ms, static_cast<int>(offset));
    if (!(offsetAndForm & 1)) return t;
    t.millisecond = r.Int(0, 999);
    t.year = r.Int(-1, 10000);
    t.month = r.Int(1, 12);
    t.day = r.Int(1, 31);
    t.hour = r.Int(0, 23);
    t.minute = r.Int(0, 59);
    t.second = r.Int(0, 60);
    t.dayOfYear = r.Int(1, 366);
    // The seconds come from the moment, whatever the local fields say.
    t.unixSeconds = (ms - t.millisecond) / 1000;
    return t;
}

void PutAdvert(Writer& w, const AdCall& a) {
    w.Byte(static_cast<unsigned char>(a.kind));
    if (a.kind == AdCall::Kind::Initialised) return;
    w.Byte(static_cast<unsigned char>(a.format));
    for (const std::string* s :
         {&a.info.adUnitId, &a.info.placement, &a.info.network, &a.reward.label, &a.error.message})
        w.Text(*s);
    w.F64(a.info.revenue);
    w.Signed(a.reward.amount);
    w.Signed(a.error.code);
}

AdCall GetAdvert(Reader& r) {
    AdCall a;
    const unsigned char kind = r.Byte();
    // Revenue stands for the highest kind: one numbered above it would be refused here, as would a
    // format above Banner further down.
    if (kind > static_cast<unsigned char>(AdCall::Kind::Revenue)) r.Fail();
    a.kind = static_cast<AdCall::Kind>(kind);
    if (a.kind == AdCall::Kind::Initialised) return a;
    const unsigned char format = r.Byte();
    if (format > static_cast<unsigned char>(AdFormat::Banner)) r.Fail();
    a.format = static_cast<AdFormat>(format);
    for (std::string* s : {&a.info.adUnitId, &a.info.placement, &a.info.network, &a.reward.label, &a.error.message})
        *s = r.Text();
    a.info.revenue = r.F64();
    a.reward.amount = r.Int(INT32_MIN, INT32_MAX);
    a.error.code = r.Int(INT32_MIN, INT32_MAX);
    return a;
}

// A byte names the type, 0 meaning that there is no value. That keeps a missing value apart from
// an empty text, which is a 3 and a length of 0.
void PutValue(Writer& w, const std::optional<KeyValueStore::Value>& v) {
    if (!v) {
        w.Byte(0);
    } else if (auto* i = std::get_if<std::int32_t>(&*v)) {
        w.Byte(1);
        w.Signed(*i);
    } else if (auto* f = std::get_if<float>(&*v)) {
        w.Byte(2);
        w.F32(*f);
    } else {
        w.Byte(3);
        w.Text(std::get<std::string>(*v));
    }
}

// nullopt comes back both for a recorded absence and for an unknown type byte; the caller tells
// them apart by ok().
std::optional<KeyValueStore::Value> GetValue(Reader& r) {
    switch (r.Byte()) {
        case 0:
            return std::nullopt;
        case 1:
            return KeyValueStore::Value(static_cast<std::int32_t>(r.Int(INT32_MIN, INT32_MAX)));
        case 2:
            return KeyValueStore::Value(r.F32());
        case 3:
            return KeyValueStore::Value(r.Text());
        default:
            r.Fail();
            return std::nullopt;
    }
}

}  // namespace

std::uint32_t ReplayLog::Checksum(std::string_view bytes) { return Crc32(bytes); }

// The last step at or before the tick wins, or 1/60 if there is none. With steps at ticks 0 and
// 100, tick 99 uses the first and tick 100 the second. The early break needs the list in tick
// order.
float ReplayLog::StepOf(long tick) const {
    float dt = 1.0f / 60.0f;
    for (const auto& s : steps) {
        if (s.tick > tick) break;
        dt = s.what;
    }
    return dt;
}

// Keeps runs instead of single answers: yes, yes, no becomes (yes, 2), (no, 1). Answers carry no
// tick, so their order is all that places them in the run.
void ReplayLog::AddAnswer(bool yes) {
    if (!answers.empty() && answers.back().first == yes)
        ++answers.back().second;
    else
        answers.emplace_back(yes, 1);
}

// An entry is added when the length changes, so a run of even steps has just one. Calls must come
// in tick order, which StepOf and Encode count on.
void ReplayLog::AddStep(long tick, float dt) {
    if (!steps.empty() && std::memcmp(&steps.back().what, &dt, 4) == 0) return;
    steps.push_back({tick, dt});
}

// Each list must already be in tick order with no tick below 0: the merge looks just at the front
// of each, and a step backwards would be cast to a huge unsigned number.
std::string ReplayLog::Encode() const {
    Writer w;
    w.out.append(kMagic, sizeof kMagic);
    w.Fixed(kFormatVersion, 4);
    const ReplayHeader& h = header;
    w.Text(h.buildVersion);
    w.Fixed(h.seed, 8);
    w.Fixed(h.designerDigest, 8);
    w.Text(h.options);
    w.Varint(static_cast<std::uint64_t>(h.width));
    w.Varint(static_cast<std::uint64_t>(h.height));
    w.Varint(h.store.size());
    for (const ReplayStoreEntry& e : h.store) {
        w.Text(e.key);
        PutValue(w, e.value);
    }
    w.Byte(h.clockLastSeen ? 1 : 0);
    if (h.clockLastSeen) w.Signed(*h.clockLastSeen);
    w.Byte(h.clockWentBack ? 1 : 0);
    w.Varint(h.files.size());
    for (const auto& [name, bytes] : h.files) {
        w.Text(name);
        w.Text(bytes);
    }

    // The streams merged by tick; within a tick, each stream keeps its order.
    std::size_t is = 0, ii = 0, ia = 0, ic = 0, id = 0, ik = 0;
    long at = 0;
    std::int64_t lastMs = 0;
    // The next tick costs one byte, a longer gap a tag and a varint: three bytes for a gap of 300.
    // Staying on the same tick writes nothing, as Decode refuses a gap of 0.
    auto moveTo = [&](long tick) {
        if (tick == at) return;
        if (tick - at == 1) {
            w.Byte(kNext1);
        } else {
            w.Byte(kNext);
            w.Varint(static_cast<std::uint64_t>(tick - at));
        }
        at = tick;
    };
    for (;;) {
        // LONG_MAX marks a list that is used up; when all six give it, the merge is done.
        long next = LONG_MAX;
        for (long t : {is < steps.size() ? steps[is].tick : LONG_MAX, ii < input.size() ? input[ii].tick : LONG_MAX,
                       ia < app.size() ? app[ia].tick : LONG_MAX, ic < clock.size() ? clock[ic].tick : LONG_MAX,
                       id < adverts.size() ? adverts[id].tick : LONG_MAX,
                       ik < checkpoints.size() ? checkpoints[ik].tick : LONG_MAX})
            next = std::min(next, t);
        if (next == LONG_MAX) break;
        moveTo(next);
        // Clock readings and advert answers asked between ticks come before the app events and
        // input of the tick after; their order among each other follows the lists.
        for (; ic < clock.size() && clock[ic].tick == at; ++ic) {
            w.Byte(kClock);
            PutClock(w, clock[ic].what, lastMs);
        }
        for (; id < adverts.size() && adverts[id].tick == at; ++id) {
            w.Byte(kAdvert);
            PutAdvert(w, adverts[id].what);
        }
        for (; is < steps.size() && steps[is].tick == at; ++is) {
            w.Byte(kStep);
            w.F32(steps[is].what);
        }
        for (; ia < app.size() && app[ia].tick == at; ++ia) {
            const ReplayAppEvent& e = app[ia].what;
            w.Byte(kApp);
            w.Byte(static_cast<unsigned char>(e.kind));
            if (e.kind == ReplayAppEvent::Kind::Screen) {
                w.Varint(static_cast<std::uint64_t>(e.width));
                w.Varint(static_cast<std::uint64_t>(e.height));
            } else {
                w.Byte(e.on ? 1 : 0);
            }
        }
        for (; ii < input.size() && input[ii].tick == at; ++ii) {
            // The stick moves nearly every tick: its readings get a short form of their own.
            const InputSystem::Event& e = input[ii].what;
            // Apart from kind, code and value this keeps a fresh Event's defaults; if the real
            // event equals it, the short form can carry it whole.
            InputSystem::Event plain;
            plain.kind = InputSystem::Event::Kind::PadAxis;
            plain.code = e.code;
            plain.value = e.value;
            const auto reading = AsPadReading(e.value);
            // A centred stick gives a reading of 0, and the optional still counts as present. Axis
            // 1 at 1.0 takes four bytes, 09 01 FF 7F. A negative code does not suit the unsigned
            // varint and goes the long way.
            if (e == plain && e.code >= 0 && reading) {
                w.Byte(kAxis);
                w.Varint(static_cast<std::uint64_t>(e.code));
                w.Fixed(static_cast<std::uint16_t>(*reading), 2);
                continue;
            }
            w.Byte(kInput);
            PutEvent(w, e);
        }
        for (; ik < checkpoints.size() && checkpoints[ik].tick == at; ++ik) {
            w.Byte(kCheck);
            w.Fixed(checkpoints[ik].what, 8);
        }
    }
    w.Byte(kEnd);
    w.Varint(static_cast<std::uint64_t>(ticks));
    w.Varint(endStore.size());
    for (const ReplayStoreEntry& e : endStore) {
        w.Text(e.key);
        PutValue(w, e.value);
    }
    w.Varint(answers.size());
    // The count doubled plus the answer: three yeses are 7, three noes 6.
    for (const auto& [yes, count] : answers) w.Varint(count << 1 | (yes ? 1 : 0));
    // The checksum is worked out before Fixed appends it, so it covers every byte up to here;
    // anything added to the format has to go above.
    w.Fixed(Crc32(w.out), 4);
    return w.out;
}

// Returns a whole log or nothing; on refusal the reason goes to `error` unless that is null.
std::optional<ReplayLog> ReplayLog::Decode(std::string_view bytes, std::string* error) {
    auto refuse = [error](const std::string& why) {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < sizeof kMagic + 4 || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return refuse("not a replay file (it does not start with ORCHRPLY)");
    Reader r(bytes);
    for (std::size_t i = 0; i < sizeof kMagic; ++i) r.Byte();
    const auto version = static_cast<std::uint32_t>(r.Fixed(4));
    // Tested before the checksum, so a replay of another format is named as such instead of as
    // damaged.
    if (version != kFormatVersion)
        return refuse("replay format " + std::to_string(version) + ", this build reads format " +
                      std::to_string(kFormatVersion));
    // Everything after the version is covered by the checksum at the end: check it first, so a
    // flipped bit anywhere is named as damage rather than read as something else.
    if (bytes.size() < 4 + sizeof kMagic + 4) return refuse("the replay is cut short");
    {
        Reader tail(bytes.substr(bytes.size() - 4));
        const auto stored = static_cast<std::uint32_t>(tail.Fixed(4));
        if (stored != Crc32(bytes.substr(0, bytes.size() - 4)))
            return refuse("the replay is damaged or cut short (its checksum does not match)");
    }

    ReplayLog log;
    ReplayHeader& h = log.header;
    h.buildVersion = r.Text();
    h.seed = r.Fixed(8);
    h.designerDigest = r.Fixed(8);
    h.options = r.Text();
    h.width = r.Count(1, 100000);
    h.height = r.Count(1, 100000);
    const std::uint64_t entries = r.Varint();
    if (entries > kMostStoreEntries) r.Fail();
    for (std::uint64_t i = 0; i < entries && r.ok(); ++i) {
        ReplayStoreEntry e;
        e.key = r.Text();
        e.value = GetValue(r);
        h.store.push_back(std::move(e));
    }
    const unsigned char hasLastSeen = r.Byte();
    if (hasLastSeen > 1) r.Fail();
    if (hasLastSeen) h.clockLastSeen = r.Signed();
    const unsigned char wentBack = r.Byte();
    if (wentBack > 1) r.Fail();
    h.clockWentBack = wentBack == 1;
    const std::uint64_t files = r.Varint();
    if (files > kMostFiles) r.Fail();
    for (std::uint64_t i = 0; i < files && r.ok(); ++i) {
        std::string name = r.Text();
        std::string content = r.Text();
        h.files.emplace_back(std::move(name), std::move(content));
    }
    // One test is enough for the header, since a failure anywhere above sticks.
    if (!r.ok()) return refuse("the replay's header is damaged");

    long at = 0;
    std::int64_t lastMs = 0;
    for (;;) {
        // Kept for the message below, which names where the failed record begins, not the bad byte
        // inside it.
        const std::size_t start = r.pos();
        const unsigned char tag = r.Byte();
        if (!r.ok()) return refuse("the replay is cut short (no end record)");
        switch (tag) {
            case kNext: {
                const std::uint64_t n = r.Varint();
                // Measured against what is left up to kMostTicks, so many gaps together cannot
                // pass the limit: at tick 2^30 - 5, a gap of 6 is refused.
                if (n == 0 || n > static_cast<std::uint64_t>(kMostTicks - at)) {
                    r.Fail();
                    break;
                }
                at += static_cast<long>(n);
                break;
            }
            case kStep: {
                const float dt = r.F32();
                // The two comparisons alone would let NaN through.
                if (!std::isfinite(dt) || dt < 0 || dt > 10) r.Fail();
                log.steps.push_back({at, dt});
                break;
            }
            case kApp: {
                ReplayAppEvent e;
                const unsigned char kind = r.Byte();
                if (kind > static_cast<unsigned char>(ReplayAppEvent::Kind::Screen)) r.Fail();
                e.kind = static_cast<ReplayAppEvent::Kind>(kind);
                if (e.kind == ReplayAppEvent::Kind::Screen) {
                    e.width = r.Count(1, 100000);
                    e.height = r.Count(1, 100000);
                } else {
                    const unsigned char on = r.Byte();
                    if (on > 1) r.Fail();
                    e.on = on == 1;
                }
                log.app.push_back({at, e});
                break;
            }
            case kNext1:
                if (at >= kMostTicks) r.Fail();
                ++at;
                break;
            case kInput:
                log.input.push_back({at, GetEvent(r)});
                break;
            case kAxis: {
                InputSystem::Event e;
                e.kind = InputSystem::Event::Kind::PadAxis;
                const std::uint64_t code = r.Varint();
                if (code > INT32_MAX) r.Fail();
                e.code = static_cast<int>(code);
                e.value = std::max(-1.0f, static_cast<std::int16_t>(r.Fixed(2)) / 32767.0f);
                log.input.push_back({at, e});
                break;
            }
            case kClock:
                log.clock.push_back({at, GetClock(r, lastMs)});
                break;
            case kAdvert:
                log.adverts.push_back({at, GetAdvert(r)});
                break;
            case kCheck:
                log.checkpoints.push_back({at, r.Fixed(8)});
                break;
            case kEnd: {
                const std::uint64_t ticks = r.Varint();
                // The run may end after its last record but not before it.
                if (!r.ok() || ticks > static_cast<std::uint64_t>(kMostTicks) || static_cast<long>(ticks) < at)
                    return refuse("the replay's end record is damaged");
                log.ticks = static_cast<long>(ticks);
                const std::uint64_t n = r.Varint();
                if (n > kMostStoreEntries) r.Fail();
                for (std::uint64_t i = 0; i < n && r.ok(); ++i) {
                    ReplayStoreEntry e;
                    e.key = r.Text();
                    e.value = GetValue(r);
                    log.endStore.push_back(std::move(e));
                }
                const std::uint64_t runs = r.Varint();
                // Each run takes a byte at least.
                if (runs > bytes.size()) r.Fail();
                for (std::uint64_t i = 0; i < runs && r.ok(); ++i) {
                    const std::uint64_t run = r.Varint();
                    // AddAnswer makes no empty run, so a count of 0 is damage.
                    if (run >> 1 == 0) r.Fail();
                    log.answers.emplace_back(run & 1, run >> 1);
                }
                // The checksum was compared at the start; it is stepped over here so that AtEnd
                // can tell whether the bytes stop exactly after it.
                r.Fixed(4);
                if (!r.ok() || !r.AtEnd()) return refuse("the replay has bytes after its end record");
                return log;
            }
            default:
                // Records carry no length, so an unknown tag cannot be skipped.
                r.Fail();
        }
        if (!r.ok()) return refuse("the replay is damaged at byte " + std::to_string(start));
    }
}

}  // namespace engine
