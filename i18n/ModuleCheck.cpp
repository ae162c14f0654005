// SPDX-FileCopyrightText: 2026 The Tryngo developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModuleCheck.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstring>

namespace tryngo {
namespace {

constexpr unsigned char kMagic[16] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                                      0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

enum BlockTag : std::uint8_t {
    kContexts = 0x2f,
    kHashes = 0x42,
    kMessages = 0x69,
    kNumerusRules = 0x88,
    kDependencies = 0x96,
    kLanguage = 0xa7,
};

enum FieldTag : std::uint8_t {
    kEnd = 1,
    kSourceText16 = 2,
    kTranslation = 3,
    kContext16 = 4,
    kObsolete1 = 5,
    kSourceText = 6,
    kContext = 7,
    kComment = 8,
    kObsolete2 = 9,
};

// The length QDataStream gives a null string; lrelease writes it for a null translation.
// Qt stops reading the message there (an odd length), so nothing follows it to check.
constexpr std::uint32_t kNullText = 0xFFFFFFFF;

// Big-endian fields from a range of bytes; every read that would pass its end fails.
class Cursor {
public:
    explicit Cursor(QByteArrayView bytes) : bytes_(bytes) {}

    bool AtEnd() const { return at_ == bytes_.size(); }
    qsizetype Position() const { return at_; }

    bool Read8(std::uint8_t& value) { return ReadBigEndian(1, value); }
    bool Read16(std::uint16_t& value) { return ReadBigEndian(2, value); }
    bool Read32(std::uint32_t& value) { return ReadBigEndian(4, value); }

    bool Take(std::uint32_t length, QByteArrayView& part) {
        if (length > static_cast<std::uint64_t>(bytes_.size() - at_)) return false;
        part = bytes_.sliced(at_, length);
        at_ += length;
        return true;
    }

private:
    template <typename T>
    bool ReadBigEndian(qsizetype width, T& value) {
        if (bytes_.size() - at_ < width) return false;
        std::uint32_t result = 0;
        for (qsizetype i = 0; i < width; ++i)
            result = (result << 8) | static_cast<std::uint8_t>(bytes_[at_ + i]);
        at_ += width;
        value = static_cast<T>(result);
        return true;
    }

    QByteArrayView bytes_;
    qsizetype at_ = 0;
};

struct Blocks {
    QByteArrayView contexts;
    QByteArrayView hashes;
    QByteArrayView messages;
};

// Qt itself stops at a block of tag or length zero and ignores whatever follows; lrelease
// writes neither, so here they are faults like any other.
bool SplitBlocks(QByteArrayView bytes, Blocks& blocks) {
    if (bytes.size() < qsizetype(sizeof kMagic) ||
        std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0)
        return false;
    Cursor in(bytes.sliced(sizeof kMagic));
    std::bitset<256> seen;
    while (!in.AtEnd()) {
        std::uint8_t tag = 0;
        std::uint32_t length = 0;
        QByteArrayView data;
        if (!in.Read8(tag) || !in.Read32(length) || length == 0 || !in.Take(length, data))
            return false;
        // Qt keeps the last of each; a second one would hide the first from this check.
        if (seen[tag]) return false;
        seen[tag] = true;
        switch (tag) {
            case kContexts:
                blocks.contexts = data;
                break;
            case kHashes:
                blocks.hashes = data;
                break;
            case kMessages:
                blocks.messages = data;
                break;
            case kNumerusRules:  // QTranslator checks the rules itself and refuses bad ones
            case kLanguage:      // any bytes make some language name
                break;
            default:  // kDependencies among them: a module is exactly the file asked for
                return false;
        }
    }
    return true;
}

// The messages block is a run of messages, each a run of tagged fields closed by End. Every
// message start goes into starts (ascending).
bool WalkMessages(QByteArrayView block, std::vector<std::uint32_t>& starts,
                  std::vector<ModuleMessageKey>* keys) {
    Cursor in(block);
    while (!in.AtEnd()) {
        starts.push_back(static_cast<std::uint32_t>(in.Position()));
        ModuleMessageKey key;
        for (bool open = true; open;) {
            std::uint8_t tag = 0;
            std::uint32_t length = 0;
            QByteArrayView field;
            if (!in.Read8(tag)) return false;
            switch (tag) {
                case kEnd:
                    open = false;
                    break;
                case kObsolete1:  // four bytes, no text
                    if (!in.Read32(length)) return false;
                    break;
                case kTranslation:  // UTF-16
                    if (!in.Read32(length)) return false;
                    if (length != kNullText && (length % 2 != 0 || !in.Take(length, field)))
                        return false;
                    break;
                case kSourceText16:
                case kContext16:
                case kObsolete2:
                case kSourceText:
                case kContext:
                case kComment:
                    if (!in.Read32(length) || !in.Take(length, field)) return false;
                    if (tag == kContext) key.context = field.toByteArray();
                    if (tag == kSourceText) key.sourceText = field.toByteArray();
                    if (tag == kComment) key.comment = field.toByteArray();
                    break;
                default:
                    return false;
            }
        }
        if (keys) keys->push_back(std::move(key));
    }
    return true;
}

// Each entry of the hashes block is a hash and an offset into the messages block, where Qt
// starts reading a message.
bool HashesPointAtMessages(QByteArrayView block, const std::vector<std::uint32_t>& starts) {
    if (block.size() % 8 != 0) return false;
    Cursor in(block);
    while (!in.AtEnd()) {
        std::uint32_t hash = 0;
        std::uint32_t offset = 0;
        if (!in.Read32(hash) || !in.Read32(offset)) return false;
        if (!std::binary_search(starts.begin(), starts.end(), offset)) return false;
    }
    return true;
}

// The contexts block: a table size, that many chain offsets (in 16-bit units past the
// table, 0 for none), then the chains: names, each after its 8-bit length, up to a length of
// zero. Qt divides by the table size and reads a chain until its zero.
bool ContextChainsEnd(QByteArrayView block) {
    Cursor in(block);
    std::uint16_t tableSize = 0;
    if (!in.Read16(tableSize) || tableSize == 0) return false;
    const qsizetype poolAt = 2 + 2 * qsizetype{tableSize};
    if (poolAt > block.size()) return false;

    // ends[p]: a chain read from p meets its zero inside the block. Chains share their tails,
    // so this is worked out once per position, from the back.
    std::vector<bool> ends(static_cast<std::size_t>(block.size()), false);
    for (qsizetype p = block.size() - 1; p >= poolAt; --p) {
        const auto length = static_cast<std::uint8_t>(block[p]);
        const qsizetype next = p + 1 + length;
        ends[static_cast<std::size_t>(p)] =
            length == 0 || (next < block.size() && ends[static_cast<std::size_t>(next)]);
    }
    for (std::uint16_t i = 0; i < tableSize; ++i) {
        std::uint16_t offset = 0;
        if (!in.Read16(offset)) return false;
        if (offset == 0) continue;
        const qsizetype chain = poolAt + 2 * qsizetype{offset};
        if (chain >= block.size() || !ends[static_cast<std::size_t>(chain)]) return false;
    }
    return true;
}

bool Check(QByteArrayView bytes, std::vector<ModuleMessageKey>* keys) {
    Blocks blocks;
    std::vector<std::uint32_t> starts;
    return SplitBlocks(bytes, blocks) && WalkMessages(blocks.messages, starts, keys) &&
           HashesPointAtMessages(blocks.hashes, starts) &&
           (blocks.contexts.isEmpty() || ContextChainsEnd(blocks.contexts));
}

}  // namespace

bool IsSoundModule(QByteArrayView bytes) { return Check(bytes, nullptr); }

std::vector<ModuleMessageKey> ModuleMessageKeys(QByteArrayView bytes) {
    std::vector<ModuleMessageKey> keys;
    if (!Check(bytes, &keys)) keys.clear();
    return keys;
}

}  // namespace tryngo
