/*
 * Converts between the program's strings and Python's, raises errors in one common form, and looks
 * up the loaded actor and its animations. Failures come back as null or false with a Python error
 * already set, so callers just return. Anim goes through Actor first, which is why a missing actor
 * is reported before a missing animation.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonResults.h"

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/core/MvName.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace MvPythonResults {

PyObject* Raise(const char* method, const char* reason, PyObject* type)
{
    PyErr_Format(type, "%s: %s", method, reason);
    return nullptr;
}

PyObject* Text(const MvString& text)
{
    return PyUnicode_DecodeUTF8(text.GetData(), text.Length(), "replace");
}

PyObject* Text(const char* text)
{
    return Text(MvString(text));
}

PyObject* WideText(const MvWString& text)
{
    // An explicit byte order, -1 for little and 1 for big endian, makes the decoder keep a leading
    // byte order mark as a character; with 0 it would be consumed as a marker.
    int byteOrder = 0;
#if PY_BIG_ENDIAN
    byteOrder = 1;
#else
    byteOrder = -1;
#endif
    // The decoder wants bytes, not 16-bit units: a length of 3 is passed as 6.
    return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(text.GetData()),
                                 static_cast<Py_ssize_t>(text.Length()) * 2, "replace", &byteOrder);
}

bool ToText(PyObject* object, MvString& text)
{
    Py_ssize_t length = 0;
    const char* bytes = PyUnicode_Check(object) ? PyUnicode_AsUTF8AndSize(object, &length) : nullptr;
    if (!bytes)
    {
        // A str that cannot be encoded, such as one with a lone surrogate, has already set its own
        // error, which is kept. Only a non-str object gets here without one. In both cases text is
        // left unchanged.
        if (!PyErr_Occurred())
            PyErr_SetString(PyExc_TypeError, "a str is required");
        return false;
    }
    text = MvString(bytes, static_cast<uint32_t>(length));
    return true;
}

MvActor* Actor(const char* method)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
    {
        Raise(method, "no actor loaded!");
        return nullptr;
    }
    return actor;
}

MvAnim* Anim(const char* method, const char* group, const char* name)
{
    MvActor* actor = Actor(method);
    if (!actor)
        return nullptr;
    MvAnim* anim = actor->GetAnim(MvName(group), MvName(name));
    if (!anim)
        Raise(method, "animation does not exist!");
    return anim;
}

}  // namespace MvPythonResults

MV_NAMESPACE_END
