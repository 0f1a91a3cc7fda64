/*
 * Digests a message in blocks of 64 bytes: the whole blocks straight from the message, then the
 * remainder from a padded copy. Each block passes three rounds that share one step function and
 * differ in their table and mixing function, and the outcome is added to the state that the next
 * block starts from.
 */
#include "drawing/md4.h"

#include <algorithm>

namespace celvo::drawing {
namespace {

constexpr size_t blockSize = 64;
using State = std::array<uint32_t, 4>;

struct Round {
  uint32_t constant;
  // Used in turn, so each shift comes up four times in the 16 steps.
  std::array<int, 4> shifts;
  // The order in which the round takes the block's 16 words.
  std::array<uint8_t, 16> words;
};

constexpr Round round1{0, {3, 7, 11, 19}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}};
constexpr Round round2{0x5A827999, {3, 5, 9, 13}, {0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15}};
constexpr Round round3{0x6ED9EBA1, {3, 9, 11, 15}, {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15}};

template <class Mix>
void runRound(State& state, const uint8_t* block, const Round& round, Mix mix) {
  for (size_t step = 0; step < round.words.size(); ++step) {
    const auto [a, b, c, d] = state;
    const auto word = loadLittleEndian<uint32_t>(block + sizeof(uint32_t) * round.words[step]);
    // The four values move on by one place per step; after 16 steps each is back in its own place.
    state = {d, std::rotl(a + mix(b, c, d) + word + round.constant, round.shifts[step % 4]), b, c};
  }
}

// The length must be a multiple of 64, or the last block would be read past its end.
void addBlocks(State& state, ByteView blocks) {
  for (; !blocks.empty(); blocks = blocks.subspan(blockSize)) {
    State work = state;
    runRound(work, blocks.data(), round1, [](auto x, auto y, auto z) { return (x & y) | (~x & z); });
    runRound(work, blocks.data(), round2, [](auto x, auto y, auto z) { return (x & y) | (x & z) | (y & z); });
    runRound(work, blocks.data(), round3, [](auto x, auto y, auto z) { return x ^ y ^ z; });
    for (size_t i = 0; i < state.size(); ++i) state[i] += work[i];
  }
}

}  // namespace

Uid md4(ByteView message) {
  State state = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  const size_t whole = message.size() - message.size() % blockSize;
  addBlocks(state, message.first(whole));

  Bytes padded = toBytes(message.subspan(whole));
  ByteWriter out(padded);
  // With this byte and the 8-byte length, a remainder of 55 bytes just fills one block, while 56
  // bytes need two.
  out.u8(0x80);
  while ((padded.size() + sizeof(uint64_t)) % blockSize != 0) out.u8(0);
  out.u64(uint64_t{message.size()} * 8);
  addBlocks(state, padded);

  Uid digest;
  for (size_t i = 0; i < state.size(); ++i) storeLittleEndian(&digest[sizeof(uint32_t) * i], state[i]);
  return digest;
}

}  // namespace celvo::drawing
