#pragma once
// The key-stream record format of compressed curves: one record per key,
// then the terminator 0xFF. Record: flags, frame delta, [value byte],
// [slope field 1], [slope field 2]; multi-byte fields in memory order.
//   flags bit 0: value byte present (the value is not 0)
//   flags bit 1: slope in = slope out, stored once in field 1
//   bits 2-3 / 4-5: size codes of field 1 / field 2 ({0, 1, 2, 4} bytes)

#include <cmath>
#include <cstdint>
#include <cstring>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

namespace MvKeyStream {

constexpr uint8_t kTerminator = 0xFF;
constexpr uint8_t kHasValue = 0x01;
constexpr uint8_t kSlopesEqual = 0x02;
constexpr float kSlopeScale = 1.999998f;
constexpr float kSlopeOffset = 0.999999f;
constexpr float kInverse255 = 1.0f / 255.0f;
constexpr float kInverse65535 = 1.0f / 65535.0f;

inline uint32_t FieldSize(uint32_t code)
{
    static constexpr uint32_t kSizes[4] = {0, 1, 2, 4};
    return kSizes[code & 3];
}
inline uint32_t Field1Size(uint8_t flags) { return FieldSize(flags >> 2); }
inline uint32_t Field2Size(uint8_t flags) { return (flags & kSlopesEqual) ? 0 : FieldSize(flags >> 4); }
inline uint32_t RecordSize(uint8_t flags)
{
    return 2 + (flags & kHasValue) + Field1Size(flags) + Field2Size(flags);
}

// The fraction byte * (1/255) of the range, rounded to float once at the
// end: the top byte gives exactly max for the range 0 to 1.
inline float DecodeValue(uint32_t byte, float minValue, float maxValue)
{
    const double range = static_cast<double>(maxValue - minValue);
    return static_cast<float>(static_cast<double>(minValue) +
                              range * (static_cast<double>(byte) * static_cast<double>(kInverse255)));
}

// x in (-1, 1) from the code, then the slope x / sqrt(1 - x^2).
inline float DecodeQuantizedSlope(double x)
{
    return static_cast<float>(x / std::sqrt(1.0 - x * x));
}
inline float DecodeSlope8(uint8_t code)
{
    return DecodeQuantizedSlope(static_cast<double>(kSlopeScale * (code * kInverse255)) -
                                static_cast<double>(kSlopeOffset));
}
inline float DecodeSlope16(uint16_t code)
{
    return DecodeQuantizedSlope(static_cast<double>(kSlopeScale * (code * kInverse65535)) -
                                static_cast<double>(kSlopeOffset));
}

// The slope held by a field of size 0, 1, 2 or 4 at field.
inline float DecodeSlopeField(const uint8_t* field, uint32_t size)
{
    switch (size)
    {
    case 1:
        return DecodeSlope8(field[0]);
    case 2:
    {
        uint16_t code;
        std::memcpy(&code, field, 2);
        return DecodeSlope16(code);
    }
    case 4:
    {
        float raw;
        std::memcpy(&raw, field, 4);
        return raw;
    }
    default:
        return 0.0f;
    }
}

// One decoded record.
struct Record
{
    uint8_t flags;
    uint8_t frameDelta;
    float value;
    float slopeIn;
    float slopeOut;
};

inline Record DecodeRecord(const uint8_t* record, float minValue, float maxValue)
{
    Record result;
    result.flags = record[0];
    result.frameDelta = record[1];
    const uint8_t* cursor = record + 2;
    result.value = 0.0f;
    if (result.flags & kHasValue)
    {
        result.value = DecodeValue(*cursor, minValue, maxValue);
        ++cursor;
    }
    const uint32_t size1 = Field1Size(result.flags);
    result.slopeIn = DecodeSlopeField(cursor, size1);
    cursor += size1;
    result.slopeOut = (result.flags & kSlopesEqual) ? result.slopeIn
                                                    : DecodeSlopeField(cursor, Field2Size(result.flags));
    return result;
}

// Bytes of the stream including the terminator; 0 when stream is null.
inline uint32_t StreamSize(const uint8_t* stream)
{
    if (!stream)
        return 0;
    const uint8_t* cursor = stream;
    while (*cursor != kTerminator)
        cursor += RecordSize(*cursor);
    return static_cast<uint32_t>(cursor - stream) + 1;
}

}  // namespace MvKeyStream

MV_NAMESPACE_END
