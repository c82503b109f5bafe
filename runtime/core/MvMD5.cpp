/*
 * Computes MD5 digests of a memory buffer or a file and returns them as 32 lowercase hex digits.
 * Both entry points drive one MD5Context through the same order: Update any number of times,
 * Finish once, then DigestText. Update buffers a partial block between calls, so the digest does
 * not depend on how the input was cut into pieces. Transform does the mixing and sees only whole
 * 64-byte blocks.
 */
#include "runtime/core/MvMD5.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <unistd.h>

#include "runtime/core/MvByteSwap.h"
#include "runtime/core/MvFile.h"

MV_NAMESPACE_BEGIN

namespace {

struct MD5Context
{
    // Set only by Finish; until then DigestText gives an empty text.
    bool finished = false;
    uint8_t block[64] = {};
    // The message length in bits as a 64-bit number in two halves. Its low part also tells how
    // many bytes of block are in use.
    uint32_t bitCount[2] = {0, 0};  // low, high
    uint32_t state[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};
    uint8_t digest[16] = {};
};

// MD5 reads its words as little-endian. The memcpy allows any alignment, which matters because
// Update passes pointers straight into the caller's data.
inline uint32_t LoadLittleEndian32(const uint8_t* bytes)
{
    uint32_t value;
    std::memcpy(&value, bytes, 4);
    return kMvHostIsBigEndian ? MvSwapBytes(value) : value;
}

inline void StoreLittleEndian32(uint8_t* bytes, uint32_t value)
{
    if (kMvHostIsBigEndian)
        value = MvSwapBytes(value);
    std::memcpy(bytes, &value, 4);
}

// n must be from 1 to 31, since a shift by 32 is undefined; the steps below use 4 to 23.
inline uint32_t RotateLeft(uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

// F picks bits from y where x is 1 and from z where x is 0: with x = 1 it is z ^ (y ^ z) = y. G
// does the same with z choosing between x and y.
#define MV_MD5_F(x, y, z) ((z) ^ ((x) & ((y) ^ (z))))
#define MV_MD5_G(x, y, z) ((y) ^ ((z) & ((x) ^ (y))))
#define MV_MD5_H(x, y, z) ((x) ^ (y) ^ (z))
#define MV_MD5_I(x, y, z) ((y) ^ ((x) | ~(z)))
// Only the first register changes. The calls below rotate the order of a, b, c and d instead of
// moving values between them.
#define MV_MD5_STEP(f, a, b, c, d, x, t, s)      \
    (a) += f((b), (c), (d)) + (x) + (t);         \
    (a) = RotateLeft((a), (s)) + (b);

// Runs the compression function over count whole 64-byte blocks.
void Transform(uint32_t state[4], const uint8_t* data, size_t count)
{
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (; count; --count, data += 64)
    {
        uint32_t x[16];
        for (int i = 0; i < 16; ++i)
            x[i] = LoadLittleEndian32(data + 4 * i);
        // Kept so the block's result can be added to the state it started from, as MD5 requires.
        const uint32_t aa = a, bb = b, cc = c, dd = d;

        // Four rounds of sixteen steps, each using every word once. For step i from 0 the word is
        // i in the first round, then (5i + 1), (3i + 5) and 7i, each modulo 16; the second round
        // thus starts 1, 6, 11, 0.
        MV_MD5_STEP(MV_MD5_F, a, b, c, d, x[0], 0xd76aa478u, 7)
        MV_MD5_STEP(MV_MD5_F, d, a, b, c, x[1], 0xe8c7b756u, 12)
        MV_MD5_STEP(MV_MD5_F, c, d, a, b, x[2], 0x242070dbu, 17)
        MV_MD5_STEP(MV_MD5_F, b, c, d, a, x[3], 0xc1bdceeeu, 22)
        MV_MD5_STEP(MV_MD5_F, a, b, c, d, x[4], 0xf57c0fafu, 7)
        MV_MD5_STEP(MV_MD5_F, d, a, b, c, x[5], 0x4787c62au, 12)
        MV_MD5_STEP(MV_MD5_F, c, d, a, b, x[6], 0xa8304613u, 17)
        MV_MD5_STEP(MV_MD5_F, b, c, d, a, x[7], 0xfd469501u, 22)
        MV_MD5_STEP(MV_MD5_F, a, b, c, d, x[8], 0x698098d8u, 7)
        MV_MD5_STEP(MV_MD5_F, d, a, b, c, x[9], 0x8b44f7afu, 12)
        MV_MD5_STEP(MV_MD5_F, c, d, a, b, x[10], 0xffff5bb1u, 17)
        MV_MD5_STEP(MV_MD5_F, b, c, d, a, x[11], 0x895cd7beu, 22)
        MV_MD5_STEP(MV_MD5_F, a, b, c, d, x[12], 0x6b901122u, 7)
        MV_MD5_STEP(MV_MD5_F, d, a, b, c, x[13], 0xfd987193u, 12)
        MV_MD5_STEP(MV_MD5_F, c, d, a, b, x[14], 0xa679438eu, 17)
        MV_MD5_STEP(MV_MD5_F, b, c, d, a, x[15], 0x49b40821u, 22)

        MV_MD5_STEP(MV_MD5_G, a, b, c, d, x[1], 0xf61e2562u, 5)
        MV_MD5_STEP(MV_MD5_G, d, a, b, c, x[6], 0xc040b340u, 9)
        MV_MD5_STEP(MV_MD5_G, c, d, a, b, x[11], 0x265e5a51u, 14)
        MV_MD5_STEP(MV_MD5_G, b, c, d, a, x[0], 0xe9b6c7aau, 20)
        MV_MD5_STEP(MV_MD5_G, a, b, c, d, x[5], 0xd62f105du, 5)
        MV_MD5_STEP(MV_MD5_G, d, a, b, c, x[10], 0x02441453u, 9)
        MV_MD5_STEP(MV_MD5_G, c, d, a, b, x[15], 0xd8a1e681u, 14)
        MV_MD5_STEP(MV_MD5_G, b, c, d, a, x[4], 0xe7d3fbc8u, 20)
        MV_MD5_STEP(MV_MD5_G, a, b, c, d, x[9], 0x21e1cde6u, 5)
        MV_MD5_STEP(MV_MD5_G, d, a, b, c, x[14], 0xc33707d6u, 9)
        MV_MD5_STEP(MV_MD5_G, c, d, a, b, x[3], 0xf4d50d87u, 14)
        MV_MD5_STEP(MV_MD5_G, b, c, d, a, x[8], 0x455a14edu, 20)
        MV_MD5_STEP(MV_MD5_G, a, b, c, d, x[13], 0xa9e3e905u, 5)
        MV_MD5_STEP(MV_MD5_G, d, a, b, c, x[2], 0xfcefa3f8u, 9)
        MV_MD5_STEP(MV_MD5_G, c, d, a, b, x[7], 0x676f02d9u, 14)
        MV_MD5_STEP(MV_MD5_G, b, c, d, a, x[12], 0x8d2a4c8au, 20)

        MV_MD5_STEP(MV_MD5_H, a, b, c, d, x[5], 0xfffa3942u, 4)
        MV_MD5_STEP(MV_MD5_H, d, a, b, c, x[8], 0x8771f681u, 11)
        MV_MD5_STEP(MV_MD5_H, c, d, a, b, x[11], 0x6d9d6122u, 16)
        MV_MD5_STEP(MV_MD5_H, b, c, d, a, x[14], 0xfde5380cu, 23)
        MV_MD5_STEP(MV_MD5_H, a, b, c, d, x[1], 0xa4beea44u, 4)
        MV_MD5_STEP(MV_MD5_H, d, a, b, c, x[4], 0x4bdecfa9u, 11)
        MV_MD5_STEP(MV_MD5_H, c, d, a, b, x[7], 0xf6bb4b60u, 16)
        MV_MD5_STEP(MV_MD5_H, b, c, d, a, x[10], 0xbebfbc70u, 23)
        MV_MD5_STEP(MV_MD5_H, a, b, c, d, x[13], 0x289b7ec6u, 4)
        MV_MD5_STEP(MV_MD5_H, d, a, b, c, x[0], 0xeaa127fau, 11)
        MV_MD5_STEP(MV_MD5_H, c, d, a, b, x[3], 0xd4ef3085u, 16)
        MV_MD5_STEP(MV_MD5_H, b, c, d, a, x[6], 0x04881d05u, 23)
        MV_MD5_STEP(MV_MD5_H, a, b, c, d, x[9], 0xd9d4d039u, 4)
        MV_MD5_STEP(MV_MD5_H, d, a, b, c, x[12], 0xe6db99e5u, 11)
        MV_MD5_STEP(MV_MD5_H, c, d, a, b, x[15], 0x1fa27cf8u, 16)
        MV_MD5_STEP(MV_MD5_H, b, c, d, a, x[2], 0xc4ac5665u, 23)

        MV_MD5_STEP(MV_MD5_I, a, b, c, d, x[0], 0xf4292244u, 6)
        MV_MD5_STEP(MV_MD5_I, d, a, b, c, x[7], 0x432aff97u, 10)
        MV_MD5_STEP(MV_MD5_I, c, d, a, b, x[14], 0xab9423a7u, 15)
        MV_MD5_STEP(MV_MD5_I, b, c, d, a, x[5], 0xfc93a039u, 21)
        MV_MD5_STEP(MV_MD5_I, a, b, c, d, x[12], 0x655b59c3u, 6)
        MV_MD5_STEP(MV_MD5_I, d, a, b, c, x[3], 0x8f0ccc92u, 10)
        MV_MD5_STEP(MV_MD5_I, c, d, a, b, x[10], 0xffeff47du, 15)
        MV_MD5_STEP(MV_MD5_I, b, c, d, a, x[1], 0x85845dd1u, 21)
        MV_MD5_STEP(MV_MD5_I, a, b, c, d, x[8], 0x6fa87e4fu, 6)
        MV_MD5_STEP(MV_MD5_I, d, a, b, c, x[15], 0xfe2ce6e0u, 10)
        MV_MD5_STEP(MV_MD5_I, c, d, a, b, x[6], 0xa3014314u, 15)
        MV_MD5_STEP(MV_MD5_I, b, c, d, a, x[13], 0x4e0811a1u, 21)
        MV_MD5_STEP(MV_MD5_I, a, b, c, d, x[4], 0xf7537e82u, 6)
        MV_MD5_STEP(MV_MD5_I, d, a, b, c, x[11], 0xbd3af235u, 10)
        MV_MD5_STEP(MV_MD5_I, c, d, a, b, x[2], 0x2ad7d2bbu, 15)
        MV_MD5_STEP(MV_MD5_I, b, c, d, a, x[9], 0xeb86d391u, 21)

        a += aa;
        b += bb;
        c += cc;
        d += dd;
    }
    state[0] = a;
    state[1] = b;
    state[2] = c;
    state[3] = d;
}

#undef MV_MD5_F
#undef MV_MD5_G
#undef MV_MD5_H
#undef MV_MD5_I
#undef MV_MD5_STEP

void Update(MD5Context& context, const uint8_t* data, uint32_t count)
{
    // Must be taken before the count grows. After 100 bytes the count is 800 bits, and 100 & 63 =
    // 36 bytes are waiting in block.
    uint32_t used = (context.bitCount[0] >> 3) & 63;
    // The shift drops the top three bits of count, which are added to the high half below as count
    // >> 29. A sum smaller than the old value means the low half wrapped, so one is carried. For
    // 512 MiB, count << 3 is 0 and count >> 29 is 1, giving 2^32 bits.
    const uint32_t low = context.bitCount[0] + (count << 3);
    if (low < context.bitCount[0])
        ++context.bitCount[1];
    context.bitCount[0] = low;
    context.bitCount[1] += count >> 29;

    if (used)
    {
        const uint32_t room = 64 - used;
        // Input that does not fill the block is only stored. Input that fills it exactly goes on,
        // so a full block never stays waiting.
        if (count < room)
        {
            std::memcpy(context.block + used, data, count);
            return;
        }
        std::memcpy(context.block + used, data, room);
        Transform(context.state, context.block, 1);
        data += room;
        count -= room;
    }
    // Whole blocks straight from the input, without copying.
    Transform(context.state, data, count / 64);
    // Skips the whole blocks just processed and keeps the rest. Of 200 bytes with an empty block,
    // 192 are processed and 8 are stored.
    data += count & ~63u;
    std::memcpy(context.block, data, count & 63u);
}

void Finish(MD5Context& context)
{
    uint8_t length[8];
    // The length is saved before padding, because the Update calls below add the padding to
    // bitCount as well.
    StoreLittleEndian32(length, context.bitCount[0]);
    StoreLittleEndian32(length + 4, context.bitCount[1]);
    const uint32_t used = (context.bitCount[0] >> 3) & 63;
    static const uint8_t kPadding[64] = {0x80};
    // Pads to 56 bytes modulo 64 so the 8 length bytes complete a block. With 10 bytes used it
    // adds 46; with 60 used it adds 60 and runs into another block. The longest padding is 64
    // bytes, at 56 used, which is the size of kPadding.
    Update(context, kPadding, used < 56 ? 56 - used : 120 - used);
    // Completes the last block, so Update runs Transform and state holds the final value before it
    // is copied out.
    Update(context, length, 8);
    for (int i = 0; i < 4; ++i)
        StoreLittleEndian32(context.digest + 4 * i, context.state[i]);
    std::memset(context.block, 0, sizeof context.block);
    context.bitCount[0] = context.bitCount[1] = 0;
    context.finished = true;
}

void DigestText(const MD5Context& context, MvString& text)
{
    // Thirty-two digits and a terminator.
    char digits[33] = {};
    if (context.finished)
    {
        static const char kHex[] = "0123456789abcdef";
        for (int i = 0; i < 16; ++i)
        {
            // The high four bits come first, so a byte 0x4f becomes "4f".
            digits[2 * i] = kHex[context.digest[i] >> 4];
            digits[2 * i + 1] = kHex[context.digest[i] & 15];
        }
    }
    text = digits;
}

}  // namespace

bool MvMD5HashBuffer(const void* data, uint32_t count, MvString& digest)
{
    // Empty input counts as a failure here: the digest is emptied and no MD5 of zero bytes is
    // given.
    if (!data || count == 0)
    {
        digest = MvString();
        return false;
    }
    MD5Context context;
    Update(context, static_cast<const uint8_t*>(data), count);
    Finish(context);
    DigestText(context, digest);
    return true;
}

bool MvMD5HashFile(const MvString& path, MvString& digest)
{
    // Emptied up front so that the failure returns below leave no earlier digest behind.
    digest = MvString();
    const int descriptor = MvFile::OpenRegularForReading(path.GetData());
    if (descriptor < 0)
        return false;
    // Streamed in pieces: audio files reach hundreds of megabytes, and a
    // whole-file read would also stop at 4 GiB.
    std::vector<uint8_t> piece(1u << 20);
    MD5Context context;
    uint64_t total = 0;
    bool failed = false;
    for (;;)
    {
        // A read may return less than a full piece, which is fine because Update carries partial
        // blocks over to the next call.
        const ssize_t got = ::read(descriptor, piece.data(), piece.size());
        // A read interrupted by a signal before it got data is simply tried again.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
        {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        // The cast loses nothing, as one read returns at most the piece size of 1 MiB.
        Update(context, piece.data(), static_cast<uint32_t>(got));
        total += static_cast<uint64_t>(got);
    }
    ::close(descriptor);
    // An empty file gives false, matching MvMD5HashBuffer. After a read error the partial hash is
    // dropped, so a digest always covers everything up to the end of the file.
    if (failed || total == 0)
        return false;
    Finish(context);
    DigestText(context, digest);
    return true;
}

MV_NAMESPACE_END
