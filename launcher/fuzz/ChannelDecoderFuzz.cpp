// libFuzzer target: the launcher's channel decoder over any byte stream, on
// the terminal path and the redirected path. Whatever the bytes: the
// output does not depend on how the stream is split into pieces, and it
// holds no control byte that could command the terminal (only tab, line
// feed, backspace and the decoder's own colour escapes; no C1 control in
// UTF-8).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "launcher/MvChannelDecoder.h"

using namespace KelbruEnt::Mien;

namespace {

std::string DecodeInPieces(MvOutputPath path, const uint8_t* data, size_t size, size_t firstPiece, size_t piece)
{
    MvChannelDecoder decoder(path);
    std::string out;
    size_t at = 0;
    size_t length = firstPiece;
    while (at < size)
    {
        const size_t n = length < size - at ? length : size - at;
        decoder.Decode(data + at, n, out);
        at += n;
        length = piece;
    }
    decoder.Finish(out);
    return out;
}

bool Safe(const std::string& out)
{
    for (size_t i = 0; i < out.size(); ++i)
    {
        const unsigned char byte = static_cast<unsigned char>(out[i]);
        if (byte == 0x1B)
        {
            // Only "ESC [ digits and semicolons m".
            size_t k = i + 1;
            if (k >= out.size() || out[k] != '[')
                return false;
            for (++k; k < out.size() && ((out[k] >= '0' && out[k] <= '9') || out[k] == ';'); ++k)
            {
            }
            if (k >= out.size() || out[k] != 'm')
                return false;
            i = k;
            continue;
        }
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\b')
            return false;
        if (byte == 0xC2 && i + 1 < out.size() && static_cast<unsigned char>(out[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(out[i + 1]) <= 0x9F)
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const MvOutputPath path : {MvOutputPath::Console, MvOutputPath::Redirected})
    {
        const std::string whole = DecodeInPieces(path, data, size, size, size);
        if (!Safe(whole))
        {
            std::fprintf(stderr, "Unsafe output on the %s path.\n", path == MvOutputPath::Console ? "terminal" : "redirected");
            __builtin_trap();
        }
        // Split after the first byte's worth, then in pieces of one and of three.
        const size_t first = size ? data[0] % (size + 1) : 0;
        for (const size_t piece : {size_t{1}, size_t{3}})
            if (DecodeInPieces(path, data, size, first, piece) != whole)
            {
                std::fprintf(stderr, "The output depends on the pieces (first %zu, then %zu).\n", first, piece);
                __builtin_trap();
            }
    }
    return 0;
}
