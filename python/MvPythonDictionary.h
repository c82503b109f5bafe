#pragma once
// The actor's and each animation's Python dictionary, kept as pickle bytes
// in the editor-only data. Actor files come from anyone, so the bytes are
// read back by a restricted unpickler that makes only the builtin scalars
// and containers; anything else (classes, functions, __reduce__ payloads)
// is refused. Include after Python.h.

#include <cstdint>

#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

// A new reference to the dictionary, or null with the error set; error
// texts begin with the method's name.
PyObject* MvPythonUnpickleDictionary(const MvArray<uint8_t>& bytes, const char* method);
// The dictionary's pickle (protocol 2, which Python 2 tools read too) into
// bytes; false with the error set, bytes untouched.
bool MvPythonPickleDictionary(PyObject* object, MvArray<uint8_t>& bytes, const char* method);

MV_NAMESPACE_END
