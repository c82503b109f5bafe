#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "ui/program/MvDestroyedWindowWrappers.h"

#include <wx/window.h>

#include "python/MvPython.h"

MV_NAMESPACE_BEGIN

MvDestroyedWindowWrappers::~MvDestroyedWindowWrappers()
{
    Remove();
}

void MvDestroyedWindowWrappers::Install()
{
    if (m_installed)
        return;
    wxEvtHandler::AddFilter(this);
    m_installed = true;
}

void MvDestroyedWindowWrappers::Remove()
{
    if (!m_installed)
        return;
    wxEvtHandler::RemoveFilter(this);
    m_installed = false;
}

int MvDestroyedWindowWrappers::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() == wxEVT_DESTROY)
        Forget(static_cast<wxWindow*>(event.GetEventObject()));
    return Event_Skip;
}

void MvDestroyedWindowWrappers::Forget(wxWindow* window)
{
    if (!window || !MvPython::IsStarted() || !MvPython::IsWxPythonActive())
        return;
    const PyGILState_STATE state = PyGILState_Ensure();
    // sip's map of wrapped addresses gives the existing handle (or a new
    // one, made at the wxWindow level the window is destroyed at); marked
    // deleted, it leaves the map and answers no call any more.
    PyObject* sip = PyImport_ImportModule("wx.siplib");
    PyObject* wx = sip ? PyImport_ImportModule("wx") : nullptr;
    PyObject* windowType = wx ? PyObject_GetAttrString(wx, "Window") : nullptr;
    PyObject* handle = windowType ? PyObject_CallMethod(sip, "wrapinstance", "nO",
                                                        static_cast<Py_ssize_t>(reinterpret_cast<intptr_t>(window)),
                                                        windowType)
                                  : nullptr;
    PyObject* done = handle ? PyObject_CallMethod(sip, "setdeleted", "O", handle) : nullptr;
    if (!done)
        PyErr_Clear();
    Py_XDECREF(done);
    Py_XDECREF(handle);
    Py_XDECREF(windowType);
    Py_XDECREF(wx);
    Py_XDECREF(sip);
    PyGILState_Release(state);
}

MV_NAMESPACE_END
