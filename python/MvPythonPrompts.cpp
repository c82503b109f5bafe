// The MvStudio methods through which scripts talk to the user: console
// messages at a level, message boxes and questions, text, choice, folder
// and file prompts, the studio's animation and node pickers, the progress
// display, the bell, and whether anybody can answer at all. The boxes and
// prompts themselves are the application's (MvPythonHost); methods that
// need a window refuse in command-line mode before reading their arguments.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonMethodTables.h"

#include "console/MvConsoleLog.h"
#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "python/MvPython.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonResults.h"

MV_NAMESPACE_BEGIN

namespace {

using namespace MvPythonResults;

// Pairs of a description and a pattern, split by a bar.
constexpr const char* kAllFiles = "All Files (*.*)|*.*";
// The toolkit's file-dialog flags.
constexpr int32_t kFileOpen = 0x1;
constexpr int32_t kFileSave = 0x2;
constexpr int32_t kFileOverwritePrompt = 0x4;
constexpr int32_t kFileMustExist = 0x10;

MvPythonHost& Host()
{
    return MvPython::GetHost();
}

// True (and NotImplementedError raised) in command-line mode.
bool RefusedWithoutWindow(const char* method)
{
    // Called ahead of argument parsing, so in command-line mode even a call with wrong arguments
    // gets NotImplementedError. On true the caller must return null at once.
    if (!Host().IsCommandLineMode())
        return false;
    PyErr_Format(PyExc_NotImplementedError, "%s is not implemented in command line mode!", method);
    return true;
}

bool IsUnattendedSwitchOn()
{
    // Looked up on each call, so a change of the variable counts from the next call on. A variable
    // that does not exist reads as off.
    MvConsoleVariable* variable = MvVM::FindConsoleVariable(MvString("g_unattended"));
    return variable && variable->GetSwitch();
}

bool IsInteractive()
{
    // All three must hold: there are windows, the host expects a user, and the unattended switch
    // is off. DisplayMessageBox uses this to decide whether to print to the console as well.
    return !Host().IsCommandLineMode() && !Host().IsNonInteractive() && !IsUnattendedSwitchOn();
}

// These read their arguments only after the command-line refusal.
bool NoArguments(PyObject* args, const char* method)
{
    // The methods using this are registered as METH_VARARGS. With METH_NOARGS the interpreter
    // would reject extra arguments itself, before the command-line refusal had a chance to run.
    if (PyTuple_GET_SIZE(args) == 0)
        return true;
    PyErr_Format(PyExc_TypeError, "%s() takes no arguments", method);
    return false;
}

// For prompts where an empty answer means nothing was picked: the script gets None and not "". An
// entry that is itself empty therefore reads the same as no answer.
PyObject* NoneOrText(const MvString& text)
{
    if (text.Length() == 0)
        Py_RETURN_NONE;
    return Text(text);
}

// ---- console messages ----

template <int Level>
PyObject* PrintWide(PyObject* args)
{
    // Level is a template argument, so each of the four methods below gets its own copy with the
    // branch already settled. The wrappers take no lock of their own and rely on this one.
    MvPythonLock lock;
    PyObject* message = nullptr;
    if (!PyArg_ParseTuple(args, "U", &message))
        return nullptr;
    MvString text;
    if (!ToText(message, text))
        return nullptr;
    // Command-level text goes through the developer trace. It is passed as an argument to "%s", so
    // a percent sign in a script's message is printed and not read as a format.
    if (Level == MvConsoleLevel::Command)
        MvConsoleDev("%s", text.GetData());
    else
        MvConsolePrintText(Level, text);
    Py_RETURN_NONE;
}

PyObject* MsgW(PyObject*, PyObject* args) { return PrintWide<MvConsoleLevel::Info>(args); }
PyObject* WarnW(PyObject*, PyObject* args) { return PrintWide<MvConsoleLevel::Warning>(args); }
PyObject* ErrorW(PyObject*, PyObject* args) { return PrintWide<MvConsoleLevel::Error>(args); }
PyObject* DevW(PyObject*, PyObject* args) { return PrintWide<MvConsoleLevel::Command>(args); }

// ---- boxes ----

PyObject* DisplayMessageBox(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* message = nullptr;
    const char* type = nullptr;
    // Both arguments are required strings. Unlike the questions and prompts below, this method
    // does not refuse in command-line mode; what to do there is left to the host's ShowMessageBox.
    if (!PyArg_ParseTuple(args, "ss", &message, &type))
        return nullptr;
    const MvString text(message);
    // Read once, before any box is up, so the whole call works from one answer.
    const bool interactive = IsInteractive();
    const std::string kind(type);
    // The comparison is exact, so "Info" is not "info" and ends in the last branch. In each known
    // branch the console line, if any, is printed before the box is shown, and the box is asked
    // for whether or not the session is interactive.
    if (kind == "info")
    {
        if (interactive)
            MvVM::PrintInfo(text, false);
        Host().ShowMessageBox(text, MvString("Information"), MBS_OK | MBS_Centre | MBS_IconInformation);
    }
    else if (kind == "warning")
    {
        if (interactive)
            MvVM::PrintWarning(text, true);
        Host().ShowMessageBox(text, MvString("Warning"), MBS_OK | MBS_Centre | MBS_IconExclamation);
    }
    else if (kind == "error")
    {
        if (interactive)
            MvVM::PrintError(text, true);
        Host().ShowMessageBox(text, MvString("Error"), MBS_OK | MBS_Centre | MBS_IconError);
    }
    else
        MvConsoleError("Unknown message type [%s] in displayMessageBox(\"%s\", \"%s\")!", type, message, type);
    Py_RETURN_NONE;
}

// Shared by both question methods. It takes the lock and makes the refusal for them, and the style
// decides which buttons there are and which answers are accepted.
PyObject* AskQuestion(PyObject* args, const char* method, int32_t style)
{
    MvPythonLock lock;
    if (RefusedWithoutWindow(method))
        return nullptr;
    const char* message = nullptr;
    if (!PyArg_ParseTuple(args, "s", &message))
        return nullptr;
    switch (Host().ShowMessageBox(MvString(message), MvString("Response Required"), style))
    {
    case MBR_Yes: return Text("yes");
    case MBR_No: return Text("no");
    // Cancel is an answer only when the style offered it. For displayYesNoBox, whose style has no
    // MBS_Cancel, it falls through to the error below.
    case MBR_Cancel:
        if (style & MBS_Cancel)
            return Text("cancel");
        break;
    default: break;
    }
    // Reached by each answer that the switch did not turn into text, so a script sees an exception
    // and not a made-up "no".
    PyErr_SetString(PyExc_RuntimeError, "Unknown response from MvMessageBox()!");
    return nullptr;
}

PyObject* DisplayYesNoBox(PyObject*, PyObject* args)
{
    return AskQuestion(args, "displayYesNoBox", MBS_Yes | MBS_No | MBS_IconQuestion);
}

PyObject* DisplayYesNoCancelBox(PyObject*, PyObject* args)
{
    return AskQuestion(args, "displayYesNoCancelBox", MBS_Yes | MBS_No | MBS_Cancel | MBS_IconQuestion);
}

// ---- prompts ----

PyObject* AskText(PyObject* args, PyObject* keywords, const char* method, const char* defaultCaption, bool password)
{
    // Taken here for both text methods, which only choose the name, the default caption and
    // whether the entry is a password.
    MvPythonLock lock;
    if (RefusedWithoutWindow(method))
        return nullptr;
    static const char* names[] = {"msg", "caption", "default_value", nullptr};
    const char* message = nullptr;
    // The parser leaves a variable alone when its argument is left out, so the values set here are
    // the defaults. Only msg is required.
    const char* caption = defaultCaption;
    const char* value = "";
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "s|ss", const_cast<char**>(names), &message, &caption, &value))
        return nullptr;
    // Uses Text and not NoneOrText, so an empty entry comes back as "" and scripts can count on a
    // string.
    return Text(Host().GetTextFromUser(MvString(message), MvString(caption), MvString(value), password));
}

PyObject* GetTextFromUser(PyObject*, PyObject* args, PyObject* keywords)
{
    return AskText(args, keywords, "getTextFromUser", "Input text", false);
}

PyObject* GetPasswordFromUser(PyObject*, PyObject* args, PyObject* keywords)
{
    return AskText(args, keywords, "getPasswordFromUser", "Input password", true);
}

// message, caption and a non-empty list of str; false with the error set.
bool ParseChoices(PyObject* args, PyObject* keywords, const char* method, MvString& message, MvString& caption,
                  MvArray<MvString>& choices)
{
    static const char* names[] = {"msg", "caption", "choices", nullptr};
    const char* messageText = nullptr;
    const char* captionText = nullptr;
    PyObject* list = nullptr;
    // All three are required; there is no bar in the format. The list is borrowed from the
    // arguments, so it needs no release.
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "ssO", const_cast<char**>(names), &messageText, &captionText,
                                     &list))
        return false;
    // A real list or a subclass of it is needed, because the size and item macros below do no
    // checking. A tuple of strings is refused with TypeError.
    if (!PyList_Check(list))
    {
        Raise(method, "choices must be of type list!", PyExc_TypeError);
        return false;
    }
    if (PyList_GET_SIZE(list) == 0)
    {
        Raise(method, "choices list must not be empty!");
        return false;
    }
    // The size is read again on each round, so the index is checked against the list as it is at
    // that moment.
    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(list); ++i)
    {
        MvString choice;
        PyObject* item = PyList_GET_ITEM(list, i);
        // The type is tested first, so ToText sees only str objects. Both kinds of failure give
        // the script the same message.
        if (!PyUnicode_Check(item) || !ToText(item, choice))
        {
            // A failed conversion may have left its own error behind. It is cleared so that the
            // method's TypeError is the one raised.
            PyErr_Clear();
            Raise(method, "choice list items must be of type string!", PyExc_TypeError);
            return false;
        }
        choices.PushBack(choice);
    }
    // Written only after every item has passed. On failure choices may hold the items read so far,
    // and the callers drop it and return null.
    message = MvString(messageText);
    caption = MvString(captionText);
    return true;
}

PyObject* GetSingleChoiceFromUser(PyObject*, PyObject* args, PyObject* keywords)
{
    MvPythonLock lock;
    const char* method = "getSingleChoiceFromUser";
    if (RefusedWithoutWindow(method))
        return nullptr;
    MvString message, caption;
    MvArray<MvString> choices;
    // On false the error is already set, so null is all that is left to return.
    if (!ParseChoices(args, keywords, method, message, caption, choices))
        return nullptr;
    return NoneOrText(Host().GetSingleChoice(message, caption, choices));
}

PyObject* GetMultipleChoicesFromUser(PyObject*, PyObject* args, PyObject* keywords)
{
    MvPythonLock lock;
    const char* method = "getMultipleChoicesFromUser";
    if (RefusedWithoutWindow(method))
        return nullptr;
    MvString message, caption;
    MvArray<MvString> choices;
    if (!ParseChoices(args, keywords, method, message, caption, choices))
        return nullptr;
    const MvArray<MvString> chosen = Host().GetMultipleChoices(message, caption, choices);
    if (chosen.Length() == 0)
        Py_RETURN_NONE;
    // Keeps the order in which the host returned the choices.
    return List(chosen.Length(), method, [&](uint32_t i) { return Text(chosen[i]); });
}

PyObject* DisplayDirectorySelectionDialog(PyObject*, PyObject* args, PyObject* keywords)
{
    MvPythonLock lock;
    if (RefusedWithoutWindow("displayDirectorySelectionDialog"))
        return nullptr;
    // Only msg is required; a path that is left out goes to the host as an empty string.
    static const char* names[] = {"msg", "default_path", nullptr};
    const char* message = nullptr;
    const char* path = "";
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "s|s", const_cast<char**>(names), &message, &path))
        return nullptr;
    return NoneOrText(Host().SelectDirectory(MvString(message), MvString(path)));
}

PyObject* AskFile(PyObject* args, PyObject* keywords, const char* method, const char* flagName, bool save)
{
    // Serves both file dialogs, which differ in the name of the last keyword and in the flags it
    // leads to.
    MvPythonLock lock;
    if (RefusedWithoutWindow(method))
        return nullptr;
    // Not static as in the other prompts, because the last name changes with the caller: a static
    // array would keep the name from the first call for both dialogs.
    const char* names[] = {"msg", "default_path", "default_filename", "default_extension", "wildcard", flagName,
                           nullptr};
    const char* message = nullptr;
    const char* path = "";
    const char* file = "";
    const char* extension = "";
    const char* wildcard = kAllFiles;
    PyObject* flag = nullptr;
    // One required string, four optional strings, then the flag as a plain object so that its type
    // can be checked below.
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "s|ssssO", const_cast<char**>(names), &message, &path, &file,
                                     &extension, &wildcard, &flag))
        return nullptr;
    // Only True and False are accepted. The error names the keyword, so the two dialogs report it
    // differently.
    if (flag && !PyBool_Check(flag))
    {
        PyErr_Format(PyExc_TypeError, "%s: %s must be of type bool!", method, flagName);
        return nullptr;
    }
    // Left out counts as True, so the stricter behaviour is the default and a script has to pass
    // False to turn it off.
    const bool on = !flag || flag == Py_True;
    // For opening this gives 0x1 | 0x10 = 0x11 when on and 0x1 when off. For saving it gives 0x2 |
    // 0x4 = 0x6 when on and 0x2 when off.
    const int32_t flags = save ? (on ? kFileSave | kFileOverwritePrompt : kFileSave)
                               : (on ? kFileOpen | kFileMustExist : kFileOpen);
    return NoneOrText(Host().SelectFile(MvString(message), MvString(path), MvString(file), MvString(extension),
                                        MvString(wildcard), flags));
}

PyObject* DisplayFileOpenDialog(PyObject*, PyObject* args, PyObject* keywords)
{
    // The flag here asks for the file to exist already.
    return AskFile(args, keywords, "displayFileOpenDialog", "file_must_exist", false);
}

PyObject* DisplayFileSaveDialog(PyObject*, PyObject* args, PyObject* keywords)
{
    // The flag here asks for a question before an existing file is overwritten.
    return AskFile(args, keywords, "displayFileSaveDialog", "confirm_overwrite", true);
}

PyObject* DisplayAnimationSelectionDialog(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "displayAnimationSelectionDialog";
    // The tests run left to right and stop at the first that fails. Each sets its own error, so
    // the script sees one: command-line mode, then stray arguments, then no actor loaded.
    if (RefusedWithoutWindow(method) || !NoArguments(args, method) || !Actor(method))
        return nullptr;
    MvString group, anim;
    if (!Host().SelectAnimation(group, anim))
        Py_RETURN_NONE;
    // The "N" format hands over the new references from Text. With "O" the tuple would add its own
    // and both strings would leak.
    return Py_BuildValue("(NN)", Text(group), Text(anim));
}

PyObject* DisplayNodeSelectionDialog(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* method = "displayNodeSelectionDialog";
    // Same order of tests as in the animation dialog, and for the same reason: nothing is shown
    // unless an actor is loaded.
    if (RefusedWithoutWindow(method) || !NoArguments(args, method) || !Actor(method))
        return nullptr;
    MvArray<MvString> names;
    if (!Host().SelectNodes(names))
        Py_RETURN_NONE;
    // The names are passed on as the host gave them, with no check here that each one is a node.
    return List(names.Length(), method, [&](uint32_t i) { return Text(names[i]); });
}

// ---- progress, bell and queries ----

PyObject* BeginProgressDisplay(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* message = nullptr;
    // Stays 1 when the script leaves the count out.
    int bars = 1;
    if (!PyArg_ParseTuple(args, "s|i", &message, &bars))
        return nullptr;
    // Mode 0, 1 or 2 shows one, two or three bars; other counts show one.
    const int32_t mode = bars == 2 ? 1 : (bars == 3 ? 2 : 0);
    Host().BeginProgressDisplay(MvString(message), mode);
    Py_RETURN_NONE;
}

PyObject* EndProgressDisplay(PyObject*, PyObject*)
{
    MvPythonLock lock;
    // Takes no arguments and does not check that a display was begun; matching the calls is up to
    // the script.
    Host().EndProgressDisplay();
    Py_RETURN_NONE;
}

PyObject* DingBell(PyObject*, PyObject*)
{
    MvPythonLock lock;
    Host().Bell();
    Py_RETURN_NONE;
}

PyObject* IsCommandLineMode(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return PyBool_FromLong(Host().IsCommandLineMode());
}

PyObject* IsUnattended(PyObject*, PyObject*)
{
    MvPythonLock lock;
    // Command-line mode does not count here, though it does in IsInteractive. A command-line run
    // with the switch off and a host that is not marked non-interactive answers False, so a script
    // that wants to prompt should ask isCommandLineMode too.
    return PyBool_FromLong(Host().IsNonInteractive() || IsUnattendedSwitchOn());
}

PyObject* IsRunningInRemoteDesktop(PyObject*, PyObject*)
{
    MvPythonLock lock;
    return PyBool_FromLong(Host().IsRemoteSession());
}

// Fills two fields of a table entry, the function and its flags, so that a function taking
// keywords cannot be listed without METH_KEYWORDS. It must only be given functions with three
// parameters.
#define MV_KW(function) reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(function)), METH_VARARGS | METH_KEYWORDS

// The module's function objects point into this table, so it has to stay in place while the
// interpreter lives. The two selection dialogs are METH_VARARGS although they take nothing,
// because they check that themselves through NoArguments. The doc strings are what scripts see as
// help.
PyMethodDef g_methods[] = {
    {"msgW", MsgW, METH_VARARGS,
     "msgW(unicode) [no return]\n\nPrints a Unicode message to Movara Studio's console.\n\n"
     "message [unicode] -- message to print."},
    {"warnW", WarnW, METH_VARARGS,
     "warnW(unicode) [no return]\n\nPrints a Unicode warning message to Movara Studio's console.\n\n"
     "message [unicode] -- warning message to print."},
    {"errorW", ErrorW, METH_VARARGS,
     "errorW(unicode) [no return]\n\nPrints a Unicode error message to Movara Studio's console.\n\n"
     "message [unicode] -- error message to print."},
    {"devW", DevW, METH_VARARGS,
     "devW(unicode) [no return]\n\nPrints a Unicode developer trace message to Movara Studio's console.\n\n"
     "message [unicode] -- developer trace message to print."},
    {"displayMessageBox", DisplayMessageBox, METH_VARARGS,
     "displayMessageBox(string, string) [no return] ->\n\nDisplays a message box (or prints to stdout in command line "
     "mode).\n\nmessage [string] -- message to display.\ntype [string] -- type of the message (valid types are "
     "\"info\", \"warning\", and \"error\"."},
    {"displayYesNoBox", DisplayYesNoBox, METH_VARARGS,
     "displayYesNoBox(string) -> string\n\nDisplays a message box and returns either \"yes\" or \"no\".\n\n"
     "message [string] -- message to display."},
    {"displayYesNoCancelBox", DisplayYesNoCancelBox, METH_VARARGS,
     "displayYesNoCancelBox(string) -> string\n\nDisplays a message box and returns either \"yes\", \"no\", or "
     "\"cancel\".\n\nmessage [string] -- message to display."},
    {"getTextFromUser", MV_KW(GetTextFromUser),
     "getTextFromUser(string, [string], [string]) -> string\n\nDisplays a message box and returns the text the user "
     "typed in.\n\nmessage [string] -- message to display.\ncaption [string] -- caption of the message box [default "
     "is \"Input text\"].\ndefault_value [string] -- default value of the input text box [default is empty]."},
    {"getPasswordFromUser", MV_KW(GetPasswordFromUser),
     "getPasswordFromUser(string, [string], [string]) -> string\n\nDisplays a message box and returns the password "
     "the user typed in.\n\nmessage [string] -- message to display.\ncaption [string] -- caption of the message box "
     "[default is \"Input password\"].\ndefault_value [string] -- default value of the input password box [default "
     "is empty]."},
    {"getSingleChoiceFromUser", MV_KW(GetSingleChoiceFromUser),
     "getSingleChoiceFromUser(string, string, list(string)) -> string\n\nDisplays a selection dialog and returns the "
     "choice the user selected (or None if the user pressed cancel).\n\nmessage [string] -- message to display.\n"
     "caption [string] -- the caption.\nchoices [list(string)] -- the choices."},
    {"getMultipleChoicesFromUser", MV_KW(GetMultipleChoicesFromUser),
     "getMultipleChoicesFromUser(string, string, list(string)) -> list(string)\n\nDisplays a selection dialog and "
     "returns the choices the user selected (or an empty list if the user pressed cancel).\n\nmessage [string] -- "
     "message to display.\ncaption [string] -- the caption.\nchoices [list(string)] -- the choices."},
    {"displayDirectorySelectionDialog", MV_KW(DisplayDirectorySelectionDialog),
     "displayDirectorySelectionDialog(string, [string]) -> string\n\nDisplays a directory selection dialog and "
     "returns the directory the user selected (or None if the user pressed cancel).\n\nmessage [string] -- message "
     "to display.\ndefault_path [string] -- default path [default is empty]."},
    {"displayFileOpenDialog", MV_KW(DisplayFileOpenDialog),
     "displayFileOpenDialog(string, [string], [string], [string], [string], [bool]) -> string\n\nDisplays a file "
     "open dialog and returns the file the user selected (or None if the user pressed cancel).\n\nmessage [string] "
     "-- message to display.\ndefault_path [string] -- default path [default is empty].\ndefault_filename [string] "
     "-- default filename [default is empty].\ndefault_extension [string] -- default extension [default is "
     "empty].\nwildcard [string] -- wildcard [default is \"All Files (*.*)|*.*\"].\nfile_must_exist [bool] -- if "
     "True the file must exist [default is True]."},
    {"displayFileSaveDialog", MV_KW(DisplayFileSaveDialog),
     "displayFileSaveDialog(string, [string], [string], [string], [string], [bool]) -> string\n\nDisplays a file "
     "save dialog and returns the file the user selected (or None if the user pressed cancel).\n\nmessage [string] "
     "-- message to display.\ndefault_path [string] -- default path [default is empty].\ndefault_filename [string] "
     "-- default filename [default is empty].\ndefault_extension [string] -- default extension [default is "
     "empty].\nwildcard [string] -- wildcard [default is \"All Files (*.*)|*.*\"].\nconfirm_overwrite [bool] -- if "
     "True user will be prompted if overwriting a file [default is True]."},
    {"displayAnimationSelectionDialog", DisplayAnimationSelectionDialog, METH_VARARGS,
     "displayAnimationSelectionDialog() -> tuple(string, string)\n\nDisplays the animation selection dialog and "
     "returns the selected group and animation name in a tuple, or an empty tuple if the user pressed cancel."},
    {"displayNodeSelectionDialog", DisplayNodeSelectionDialog, METH_VARARGS,
     "displayNodeSelectionDialog() -> list(string)\n\nDisplays the node selection dialog and returns the list of "
     "selected nodes, or an empty list if the user pressed cancel. Note that the user is free to type in a name that "
     "isn't a node and it will be returned."},
    {"beginProgressDisplay", BeginProgressDisplay, METH_VARARGS,
     "beginProgressDisplay(string, [int]) [no return]\n\nWARNING: EXPERT USE ONLY. CALLING THIS WITHOUT A MATCHING "
     "endProgressDisplay() WILL LOCK STUDIO\n\nDisplays a progress bar for long-running scrits.\n\nmessage [string] "
     "-- message to display on dialog\nbarCount [int 1 to 3, default 1] -- number of bars to display\n\nUpdate the "
     "progress bars with the pp_overall_progress, pp_task_name, pp_task_progress, pp_subtask_name, and "
     "pp_subtask_progress console variables."},
    {"endProgressDisplay", EndProgressDisplay, METH_NOARGS,
     "endProgressDisplay() [no return]\n\nCloses the progress display."},
    {"dingBell", DingBell, METH_NOARGS, "dingBell() [no return]\n\nDings the system bell."},
    {"isCommandLineMode", IsCommandLineMode, METH_NOARGS,
     "isCommandLineMode() -> bool\n\nReturns True if the application is running in command line mode."},
    {"isUnattended", IsUnattended, METH_NOARGS,
     "isUnattended() -> bool\n\nReturns True if the application is running unattended."},
    {"isRunningInRemoteDesktop", IsRunningInRemoteDesktop, METH_NOARGS,
     "isRunningInRemoteDesktop() -> bool\n\nReturns True if the application is running in a remote desktop "
     "session."},
    {nullptr, nullptr, 0, nullptr},
};

#undef MV_KW

}  // namespace

// The table itself lies in the unnamed namespace, so this is how the module registration reaches
// it. The caller gets a pointer to static data and must not free it.
PyMethodDef* MvPythonPromptMethods()
{
    return g_methods;
}

MV_NAMESPACE_END
