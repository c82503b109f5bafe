#pragma once
// Text helpers of the studio's dialogs and commands: a text file read with
// an encoding hint, and the Base64 alphabet (the coding itself is the
// runtime's MvBase64Encode and MvBase64Decode).

#include <string>

#include "runtime/core/MvBase64.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvTextEncodingResult;

// The file's text decoded with the hint ("Autodetect" detects it); empty
// when the file is missing, unreadable or undecodable, and for an empty
// file. The loader logs its reasons; result, when given, receives the
// encoding used.
MvWString MvLoadTextFile(const std::string& path, const std::string& encodingHint,
                         MvTextEncodingResult* result = nullptr);

// MvIsBase64Char and MvBase64CharIndex come with the runtime's Base64.

MV_NAMESPACE_END
