/*
 * Turns int arrays into Base64 text and back. Encode builds the byte block and hands it to
 * Base64Encode; Decode reverses both steps and reports the first check that fails. The byte order
 * is produced by shifts, so the text is the same on every platform. An empty array becomes "AQ==",
 * which differs from empty text.
 */
#include "game/core/IntArrayCodec.h"

#include <cstdint>

namespace game {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the position of c in kAlphabet, or -1 for a character outside it, '=' included;
// Base64Decode handles padding before calling this.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string IntArrayCodec::Base64Encode(const std::vector<unsigned char>& bytes) {
    std::string out;
    // Every started group of three bytes takes four characters: 5 bytes give (5 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16;
        if (i + 1 < bytes.size()) n |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) n |= bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
    }
    return out;
}

std::optional<std::vector<unsigned char>> IntArrayCodec::Base64Decode(const std::string& text) {
    // Whitespace is tolerated, as standard decoders do; anything else outside the alphabet is not.
    std::string clean;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') clean += c;
    // Text without its padding is refused here. Empty text passes and decodes to no bytes.
    if (clean.size() % 4 != 0) return std::nullopt;
    std::vector<unsigned char> out;
    out.reserve(clean.size() / 4 * 3);
    for (size_t i = 0; i < clean.size(); i += 4) {
        int pad = 0;
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            char c = clean[i + k];
            int v;
            if (c == '=') {
                // Padding only at the very end, and at most two.
                if (i + 4 != clean.size() || k < 2) return std::nullopt;
                ++pad;
                // Padding counts as zero bits so that the shifts still line up: "QQ==" gives n =
                // 0x410000 and, with pad at 2, the single byte 0x41.
                v = 0;
            } else {
                // A character after '=' within the group is refused.
                if (pad) return std::nullopt;
                v = Sextet(c);
                if (v < 0) return std::nullopt;
            }
            n = (n << 6) | static_cast<std::uint32_t>(v);
        }
        out.push_back(static_cast<unsigned char>(n >> 16));
        if (pad < 2) out.push_back(static_cast<unsigned char>(n >> 8));
        if (pad < 1) out.push_back(static_cast<unsigned char>(n));
    }
    return out;
}

std::string IntArrayCodec::Encode(const std::vector<int>& values) {
    std::vector<unsigned char> block(1 + 4 * values.size());
    block[0] = 1;
    for (size_t k = 0; k < values.size(); ++k) {
        // Unsigned, so the shifts are well defined for negative values too; -1 is stored as four
        // 0xFF bytes. The array {1} becomes the bytes 1, 1, 0, 0, 0 and the text "AQEAAAA=".
        auto u = static_cast<std::uint32_t>(values[k]);
        for (int b = 0; b < 4; ++b) block[1 + 4 * k + b] = static_cast<unsigned char>(u >> (8 * b));
    }
    return Base64Encode(block);
}

std::vector<int> IntArrayCodec::Decode(const std::string& text, Error& error) {
    error = Error::None;
    auto block = Base64Decode(text);
    if (!block) {
        error = Error::NotBase64;
        return {};
    }
    // The empty test must come first, because size() - 1 would wrap around and the marker is read
    // next. Five bytes hold one element, while six are refused.
    if (block->empty() || (block->size() - 1) % 4 != 0) {
        error = Error::BadLength;
        return {};
    }
    if ((*block)[0] != 1) {
        error = Error::BadMarker;
        return {};
    }
    std::vector<int> values((block->size() - 1) / 4);
    for (size_t k = 0; k < values.size(); ++k) {
        std::uint32_t u = 0;
        for (int b = 0; b < 4; ++b) u |= static_cast<std::uint32_t>((*block)[1 + 4 * k + b]) << (8 * b);
        values[k] = static_cast<int>(u);
    }
    return values;
}

}  // namespace game
