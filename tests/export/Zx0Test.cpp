#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "export/Zx0.h"
#include "support/Zx0Decoder.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::optional<Bytes> Decompress(const Bytes& stream) { return UnpackZx0(stream); }

Bytes FromHex(const std::string& hex) {
  Bytes bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    if (hex[i] == ' ') {
      --i;
      continue;
    }
    bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  }
  return bytes;
}


// The smallest stream's size in bytes, by the plain dynamic programme over
// every position, last offset and kind of last block: slow, and the
// definition the compressor is held to.
size_t OptimalSize(const Bytes& data) {
  const int n = static_cast<int>(data.size());
  const int inf = INT_MAX / 4;
  auto elias = [](int v) { return 2 * static_cast<int>(std::bit_width(static_cast<unsigned>(v))) - 1; };
  std::vector<std::vector<int>> literal(n + 1, std::vector<int>(n + 1, inf));
  std::vector<std::vector<int>> match(n + 1, std::vector<int>(n + 1, inf));
  match[0][1] = -1;
  for (int i = 0; i < n; ++i) {
    int cheapest = inf;
    for (int o = 1; o <= n; ++o) {
      if (match[i][o] < inf) {
        for (int k = 1; i + k <= n; ++k)
          literal[i + k][o] = std::min(literal[i + k][o], match[i][o] + 1 + elias(k) + 8 * k);
      }
      if (i > 0 && literal[i][o] < inf) {
        for (int k = 1; i + k <= n && i + k - 1 - o >= 0 && data[i + k - 1] == data[i + k - 1 - o]; ++k)
          match[i + k][o] = std::min(match[i + k][o], literal[i][o] + 1 + elias(k));
      }
      if (i > 0) cheapest = std::min({cheapest, literal[i][o], match[i][o]});
    }
    if (i == 0) continue;
    for (int o = 1; o <= std::min(i, kZx0MaxOffset); ++o) {
      for (int k = 1; i + k <= n && data[i + k - 1] == data[i + k - 1 - o]; ++k) {
        if (k >= 2)
          match[i + k][o] = std::min(match[i + k][o], cheapest + 8 + elias((o - 1) / 128 + 1) + elias(k - 1));
      }
    }
  }
  int total = inf;
  for (int o = 1; o <= n; ++o) total = std::min({total, literal[n][o], match[n][o]});
  return static_cast<size_t>((total + 18 + 7) / 8);
}

// Random bytes from an alphabet of the given size: small alphabets repeat a
// lot, 256 hardly at all.
Bytes RandomBytes(size_t size, int alphabet, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> pick(0, alphabet - 1);
  Bytes bytes(size);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(pick(random));
  return bytes;
}

// Like an Atari map: runs of blanks, a few tiles, rows that repeat others.
Bytes MapLike(size_t size, int width, uint32_t seed) {
  std::mt19937 random(seed);
  Bytes bytes(size, 0);
  for (size_t i = 0; i < size; ++i) {
    unsigned roll = random() % 100;
    if (roll < 50) bytes[i] = 0;
    else if (roll < 80 && i >= static_cast<size_t>(width)) bytes[i] = bytes[i - width];
    else if (roll < 90 && i > 0) bytes[i] = bytes[i - 1];
    else bytes[i] = static_cast<uint8_t>(random() % 16 + 0x40);
  }
  return bytes;
}

void ExpectRoundTrip(const Bytes& data, const std::string& what) {
  const Bytes stream = CompressZx0(data);
  const std::optional<Bytes> back = Decompress(stream);
  ASSERT_TRUE(back.has_value()) << what << ": the stream does not decode";
  ASSERT_EQ(back->size(), data.size()) << what;
  EXPECT_TRUE(*back == data) << what;
}

struct Example {
  const char* name;
  const char* input;
  const char* output;
};

// Streams as the format's own compressor writes them.
const Example kExamples[] = {
    {"OneByte", "41", "D5415560"},
    {"EightSame", "4141414141414141", "9741555580"},
    {"GlyphA", "00183C66667E6600", "0A00183C66757E66005558"},
    {"ThreeTimesABC", "414243414243414243", "79414243FAD55560"},
};

class Zx0Example : public ::testing::TestWithParam<Example> {};

TEST_P(Zx0Example, GivesTheFormatsOwnBytes) {
  const Bytes input = FromHex(GetParam().input);
  const Bytes expected = FromHex(GetParam().output);
  EXPECT_EQ(CompressZx0(input), expected);
  ASSERT_EQ(Decompress(expected), std::optional<Bytes>(input));
}

INSTANTIATE_TEST_SUITE_P(Zx0, Zx0Example, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Zx0, EmptyInputGivesNoStream) { EXPECT_TRUE(CompressZx0({}).empty()); }

TEST(Zx0, EverySizeUpTo1024RoundTrips) {
  for (size_t size = 1; size <= 1024; ++size) {
    const int alphabet = std::array<int, 4>{2, 5, 40, 256}[size % 4];
    ExpectRoundTrip(RandomBytes(size, alphabet, static_cast<uint32_t>(size)),
                    std::to_string(size) + " bytes of " + std::to_string(alphabet) + " values");
  }
}

TEST(Zx0, LargeInputsRoundTrip) {
  struct Case {
    std::string name;
    Bytes data;
  };
  std::vector<Case> cases = {
      {"all zero 65536", Bytes(65536, 0)},
      {"all the same 40000", Bytes(40000, 0xA5)},
      {"incompressible 65536", RandomBytes(65536, 256, 7)},
      {"incompressible 32640", RandomBytes(32640, 256, 8)},
      {"incompressible 32641", RandomBytes(32641, 256, 9)},
      {"sixteen values 12000", RandomBytes(12000, 16, 10)},
      {"map-like 4097", MapLike(4097, 32, 12)},
      {"map-like 8192", MapLike(8192, 40, 13)},
      // So few values in random order that the optimal search gives up for a
      // quick parse: it still decodes to the bytes.
      {"two values 65536", RandomBytes(65536, 2, 14)},
      {"four values 32768", RandomBytes(32768, 4, 15)},
  };
  for (const Case& c : cases) ExpectRoundTrip(c.data, c.name);
}

// A block of random bytes repeated at a given distance, so the copy needs
// exactly that offset: either side of where the offset's high part grows, and
// the farthest offset the format allows (one further gives no copy).
TEST(Zx0, CopiesAtTheOffsetLimitsRoundTrip) {
  for (int distance : {127, 128, 129, 256, 257, 2176, 32639, 32640, 32641}) {
    Bytes data = RandomBytes(static_cast<size_t>(distance) + 100, 256, static_cast<uint32_t>(distance));
    std::copy(data.begin(), data.begin() + 100, data.begin() + distance);
    const Bytes stream = CompressZx0(data);
    ExpectRoundTrip(data, "a copy " + std::to_string(distance) + " back");
    if (distance <= kZx0MaxOffset) EXPECT_LT(stream.size(), data.size() - 80) << distance;
    else EXPECT_GT(stream.size(), data.size()) << distance;
  }
}

// Runs longer than the length codes' small values, and blocks of lengths
// near the powers of two.
TEST(Zx0, LongRunsRoundTrip) {
  for (size_t run : {255u, 256u, 257u, 1000u, 65535u}) {
    Bytes data = RandomBytes(50, 256, static_cast<uint32_t>(run));
    data.insert(data.end(), run, 0x11);
    data.push_back(0x22);
    ExpectRoundTrip(data, "a run of " + std::to_string(run));
  }
}

TEST(Zx0, SizeIsTheOptimum) {
  for (uint32_t seed = 1; seed <= 600; ++seed) {
    const size_t size = 1 + seed % 120;
    const int alphabet = std::array<int, 5>{1, 2, 3, 6, 256}[seed % 5];
    const Bytes data = seed % 3 == 0 ? MapLike(size, 5 + seed % 7, seed) : RandomBytes(size, alphabet, seed);
    EXPECT_EQ(CompressZx0(data).size(), OptimalSize(data)) << size << " bytes, seed " << seed;
  }
}

TEST(Zx0, DamagedStreamsAreRefusedByTheTestDecoder) {
  // The decoder must catch what is wrong, or the round trips prove nothing.
  const Bytes good = FromHex("79414243FAD55560");
  EXPECT_FALSE(Decompress(Bytes(good.begin(), good.end() - 1)).has_value());
  Bytes longer = good;
  longer.push_back(0);
  EXPECT_FALSE(Decompress(longer).has_value());
  EXPECT_FALSE(Decompress(FromHex("79414243F0D55560")).has_value());  // offset 8 of 3 bytes
}

}  // namespace
