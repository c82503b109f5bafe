/*
 * Keeps a registry of analysis languages that Python scripts extend, and lets the analysis library
 * call the scripts' tokenizers and pronouncers. Startup creates the registry, installs the hooks
 * and runs the language files; those files call the methods of the table at the end, which check
 * their arguments and pass them to the Register functions. During analysis the library asks a Has
 * hook first, then a Call hook, which converts the text, runs the callable and checks the shape of
 * what it returns. A failure there is printed and gives an empty result, while a failed
 * registration goes back to the script as an exception.
 */
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "python/MvPythonAnalysisLanguage.h"

#include <string>
#include <vector>

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "console/MvConsoleLog.h"
#include "python/MvPython.h"
#include "python/MvPythonHost.h"
#include "python/MvPythonLock.h"
#include "python/MvPythonModules.h"
#include "python/MvPythonSignal.h"
#include "runtime/core/MvUtf8.h"

#include <dirent.h>

MV_NAMESPACE_BEGIN

namespace {

// One custom language. Entries are created by whichever registration comes first, so the other
// parts may still be empty or null.
struct MvPythonLanguageEntry
{
    // Kept as the script spelled it at the first registration; comparisons use a lower-case copy,
    // so "Welsh" and "WELSH" share one entry.
    MvString name;
    // Lower-case name of the phoneme format. It is "movara" until RegisterPronouncer sets another.
    MvString format;
    MvString dictionary;
    // Null means the language has no such callable, and the matching Has hook then answers false.
    MvPythonObjectRef tokenizer;
    MvPythonObjectRef pronouncer;
};

// Null before Startup and after Shutdown. The functions below test for this: registrations give
// InternalError, lookups find nothing.
std::vector<MvPythonLanguageEntry>* g_languages = nullptr;

// Linear search that ignores case. The pointer goes into the vector, so it is good only until an
// entry is next added or erased.
MvPythonLanguageEntry* FindLanguage(const MvString& name)
{
    if (!g_languages)
        return nullptr;
    const MvString lower = name.ToLower();
    for (MvPythonLanguageEntry& entry : *g_languages)
        if (entry.name.ToLower() == lower)
            return &entry;
    return nullptr;
}

// The caller must have checked that the registry exists and that FindLanguage found nothing; this
// is what keeps names unique. The reference is lost when a later push_back moves the entries.
MvPythonLanguageEntry& AddLanguage(const MvString& name, const MvString& format)
{
    g_languages->push_back(MvPythonLanguageEntry{name, format, MvString(), MvPythonObjectRef(), MvPythonObjectRef()});
    return g_languages->back();
}

// Text of str(object) for log lines. A null object, a failing __str__ and text that has no UTF-8
// form all give the fallback, with the Python error cleared so that logging leaves none pending.
std::string ObjectText(PyObject* object, const char* fallback)
{
    MvPythonLock lock;
    PyObject* str = object ? PyObject_Str(object) : nullptr;
    const char* utf8 = str ? PyUnicode_AsUTF8(str) : nullptr;
    // The UTF-8 buffer belongs to the str object, so it has to be copied before the reference is
    // dropped.
    std::string text = utf8 ? utf8 : fallback;
    Py_XDECREF(str);
    if (!utf8)
        PyErr_Clear();
    return text;
}

unsigned long Address(PyObject* object)
{
    return static_cast<unsigned long>(reinterpret_cast<uintptr_t>(object));
}

// Returns a new reference, or null with a Python error set. The units are 16 bits wide, hence the
// doubled length: "abc" is 3 units and 6 bytes. With "replace", a lone surrogate becomes U+FFFD
// instead of failing the call.
PyObject* WideToPython(const MvWString& text)
{
    return PyUnicode_DecodeUTF16(reinterpret_cast<const char*>(text.GetData()),
                                 static_cast<Py_ssize_t>(text.Length()) * 2, "replace", nullptr);
}

// The argument must be a str. One that cannot be encoded as UTF-8, such as a lone surrogate, gives
// an empty word and no pending error, so ReadStrList still counts it as read.
MvWString PythonToWide(PyObject* text)
{
    Py_ssize_t length = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(text, &length);
    if (!utf8)
    {
        PyErr_Clear();
        return MvWString();
    }
    return MvUtf8ToWide(utf8, static_cast<uint32_t>(length));
}

// A list of str into words; false at the first item that is not str
// (bytes included).
bool ReadStrList(PyObject* list, MvArray<MvWString>& out)
{
    // The size and item macros do no type checking, so callers must have passed PyList_Check
    // first. The items are borrowed and are not released here.
    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(list); ++i)
    {
        PyObject* item = PyList_GET_ITEM(list, i);
        if (!PyUnicode_Check(item))
            return false;
        // Words are appended as they are read, so after a false return the output still holds
        // those before the bad item: ["a", 3] leaves "a". The caller has to discard them.
        out.PushBack(PythonToWide(item));
    }
    return true;
}

MvString Prefixed(const char* before, const MvString& language, const char* after)
{
    return MvString(before) + language + after;
}

// Appends to the list, so one array can gather several folders. A folder that cannot be opened
// adds nothing. The order within a folder is that of readdir, which is not sorted.
void CollectLanguageFiles(const MvString& folder, MvArray<MvString>& files)
{
    DIR* dir = opendir(folder.GetData());
    if (!dir)
        return;
    while (dirent* entry = readdir(dir))
    {
        const std::string name(entry->d_name);
        // The length test also keeps the subtraction from wrapping. "a.py" has 4 characters and
        // passes; a file named just ".py" has 3 and is skipped, and "a.pyc" fails the comparison.
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".py") == 0)
        {
            MvString path = folder;
            // Adds a slash only where one is needed: "/lang" and "/lang/" both give "/lang/a.py".
            if (path.Length() > 0 && path[path.Length() - 1] != '/')
                path += '/';
            files.PushBack(path + name.c_str());
        }
    }
    closedir(dir);
}

}  // namespace

const char* MvPythonRegistrationErrorText(MvPythonRegistrationErrorCode code)
{
    switch (code)
    {
    case MvPythonRegistrationErrorCode::NoError: return "No error.";
    case MvPythonRegistrationErrorCode::InternalError: return "An internal error occurred.";
    case MvPythonRegistrationErrorCode::NotCustomLanguage: return "The specified language was not a registered custom language.";
    case MvPythonRegistrationErrorCode::UnknownPhonemeFormat: return "The specified phoneme format is not recognized.";
    case MvPythonRegistrationErrorCode::InvalidDictionary: return "The specified dictionary file was invalid or didn't exist.";
    }
    // Reached only by a value outside the enumeration, for example one made by a cast.
    return "Invalid RegistrationErrorCode!";
}

namespace MvPythonAnalysisLanguage {

// The registry has to exist before the files run, because their registrations are refused without
// it. A second call without Shutdown keeps the existing entries and runs the files again.
void Startup()
{
    if (!g_languages)
        g_languages = new std::vector<MvPythonLanguageEntry>();
    MvAnalysisSetTokenizerHooks(&HasTokenizerHook, &CallTokenizerHook);
    MvAnalysisSetPronouncerHooks(&HasPronouncerHook, &CallPronouncerHook);
    MvArray<MvString> files;
    const MvArray<MvString> folders = MvPython::GetHost().GetAnalysisLanguageDirectories();
    for (uint32_t i = 0; i < folders.Length(); ++i)
        CollectLanguageFiles(folders[i], files);
    for (uint32_t i = 0; i < files.Length(); ++i)
    {
        MvConsoleMsg("Executing Python language file %s...", files[i].GetData());
        // The result is not looked at, so a file that fails does not keep the following ones from
        // running.
        MvPython::ExecuteScriptFile(files[i]);
    }
}

// The hooks stay installed in the library; with the registry null they answer false or return an
// empty result.
void Shutdown()
{
    delete g_languages;
    // Must follow the delete, as the other functions take a non-null pointer to mean a live
    // registry. It also makes a repeated call harmless, since deleting null does nothing.
    g_languages = nullptr;
}

// Holds the interpreter lock throughout; ObjectText takes it again inside. A missing callable
// shows as address 0x0 with the fallback text.
void Dump()
{
    MvPythonLock lock;
    MvConsoleMsg("Python analysis language manager dump:");
    MvConsoleMsg("--------------------------------------");
    if (!g_languages)
        MvConsoleError("_languages is null!");
    else
        for (const MvPythonLanguageEntry& entry : *g_languages)
        {
            MvConsoleMsg("language: %s", entry.name.GetData());
            MvConsoleMsg("    phoneme format: %s", entry.format.GetData());
            MvConsoleMsg("    dictionary file: %s", entry.dictionary.GetData());
            MvConsoleMsg("    tokenizer: 0x%lx: %s", Address(entry.tokenizer.Get()),
                         ObjectText(entry.tokenizer.Get(), "!! ERROR CONVERTING TOKENIZER OBJECT TO STRING !!").c_str());
            MvConsoleMsg("    pronouncer: 0x%lx: %s", Address(entry.pronouncer.Get()),
                         ObjectText(entry.pronouncer.Get(), "!! ERROR CONVERTING PRONOUNCER OBJECT TO STRING !!").c_str());
        }
    MvConsoleMsg("--------------------------------------");
}

// The library is asked first, and the registry changes only if it accepts the dictionary. A
// refused path therefore leaves an earlier entry as it was.
MvPythonRegistrationErrorCode RegisterDictionary(const MvString& language, const MvString& path)
{
    if (!g_languages)
        return MvPythonRegistrationErrorCode::InternalError;
    const MvAnalysisError result = MvAnalysisRegisterDictionary(language, path);
    if (result == MAE_DictionaryNotLoaded)
        return MvPythonRegistrationErrorCode::InvalidDictionary;
    if (result != MAE_NoError)
        return MvPythonRegistrationErrorCode::InternalError;
    MvPythonLanguageEntry* entry = FindLanguage(language);
    if (!entry)
        entry = &AddLanguage(language, MvString("movara"));
    else if (entry->dictionary.Length() > 0)
        MvConsoleWarn("RegisterDictionary for the language %s: this language already has a dictionary; the existing "
                      "dictionary has been replaced [existing dictionary -> %s]",
                      language.GetData(), entry->dictionary.GetData());
    entry->dictionary = path;
    return MvPythonRegistrationErrorCode::NoError;
}

// A null tokenizer removes the callable but keeps the entry with its dictionary and pronouncer;
// HasTokenizerHook then answers false.
MvPythonRegistrationErrorCode RegisterTokenizer(const MvString& language, PyObject* tokenizer)
{
    if (!g_languages)
        return MvPythonRegistrationErrorCode::InternalError;
    MvPythonLanguageEntry* entry = FindLanguage(language);
    if (!entry)
    {
        entry = &AddLanguage(language, MvString("movara"));
        // Needed only for a new entry: one that exists was passed to the library by the
        // registration that created it.
        MvAnalysisRegisterDictionary(language, MvString());
    }
    else if (entry->tokenizer.Get())
        MvConsoleWarn("RegisterTokenizer for the language %s: this language already has a tokenizer; the existing "
                      "tokenizer has been replaced [existing tokenizer -> 0x%lx: %s]",
                      language.GetData(), Address(entry->tokenizer.Get()),
                      ObjectText(entry->tokenizer.Get(), "!! ERROR CONVERTING CALLABLE OBJECT TO STRING !!").c_str());
    entry->tokenizer = MvPythonObjectRef(tokenizer);
    return MvPythonRegistrationErrorCode::NoError;
}

// A null pronouncer removes the callable, yet the format is still checked and stored.
MvPythonRegistrationErrorCode RegisterPronouncer(const MvString& language, const MvString& format, PyObject* pronouncer)
{
    if (!g_languages)
        return MvPythonRegistrationErrorCode::InternalError;
    // Checked before anything is touched, so an unknown format changes neither registry nor
    // library. The lower-case form is what gets stored: "IPA" is kept as "ipa".
    const MvString lower = format.ToLower();
    if (!(lower == "ipa" || lower == "sampa" || lower == "movara" || lower == "default"))
        return MvPythonRegistrationErrorCode::UnknownPhonemeFormat;
    MvPythonLanguageEntry* entry = FindLanguage(language);
    if (!entry)
    {
        entry = &AddLanguage(language, lower);
        MvAnalysisRegisterDictionary(language, MvString());
    }
    else if (entry->pronouncer.Get())
        MvConsoleWarn("RegisterPronouncer for the language %s: this language already has a pronouncer; the existing "
                      "pronouncer has been replaced [existing pronouncer -> 0x%lx: %s]",
                      language.GetData(), Address(entry->pronouncer.Get()),
                      ObjectText(entry->pronouncer.Get(), "!! ERROR CONVERTING CALLABLE OBJECT TO STRING !!").c_str());
    // Also overwrites the "movara" that an entry created by a dictionary or tokenizer started
    // with.
    entry->format = lower;
    entry->pronouncer = MvPythonObjectRef(pronouncer);
    return MvPythonRegistrationErrorCode::NoError;
}

// The entry is dropped whatever the library answers; only the returned code depends on its result.
// The callables go with the entry.
MvPythonRegistrationErrorCode UnregisterLanguage(const MvString& language)
{
    if (!g_languages)
        return MvPythonRegistrationErrorCode::InternalError;
    const MvAnalysisError result = MvAnalysisUnregisterLanguage(language);
    const MvString lower = language.ToLower();
    for (auto it = g_languages->begin(); it != g_languages->end(); ++it)
        if (it->name.ToLower() == lower)
        {
            g_languages->erase(it);
            // Erasing invalidates the iterator, so the loop must end here. One match is enough
            // because names are unique apart from case.
            break;
        }
    if (result == MAE_NoError)
        return MvPythonRegistrationErrorCode::NoError;
    return result == MAE_UnsupportedLanguage ? MvPythonRegistrationErrorCode::NotCustomLanguage
                                             : MvPythonRegistrationErrorCode::InternalError;
}

bool HasTokenizerHook(const MvString& language)
{
    const MvPythonLanguageEntry* entry = FindLanguage(language);
    return entry && entry->tokenizer.Get();
}

bool HasPronouncerHook(const MvString& language)
{
    const MvPythonLanguageEntry* entry = FindLanguage(language);
    return entry && entry->pronouncer.Get();
}

// Both hooks call this with the interpreter lock already held, so the lock is taken nested here.
// The exception does not travel on to the caller, which reports failure through its empty result.
void RaisePythonError(const char* type, const MvString& message)
{
    MvConsoleError("MvPythonAnalysisLangauge raised a Python exception: [%s] %s", type, message.GetData());
    MvConsoleError("MvPythonAnalysisLanguage: Falling back on the native implementation due to the previous error.");
    MvPythonLock lock;
    // The message is never pasted into Python source.
    PyObject* builtins = PyEval_GetBuiltins();  // borrowed
    // A borrowed reference, like the dictionary it comes from, so neither is released. A name that
    // is not found falls back to RuntimeError below.
    PyObject* exceptionType = builtins ? PyDict_GetItemString(builtins, type) : nullptr;
    PyErr_Clear();
    PyErr_SetString(exceptionType ? exceptionType : PyExc_RuntimeError, message.GetData());
    MvPython::PrintError();
    // Nothing may stay pending, since control returns to the analysis library and not to Python
    // code that could handle the error.
    PyErr_Clear();
}

// An empty list from the script is no error, but it gives the same empty result as a failure.
MvArray<MvWString> CallTokenizerHook(const MvString& language, const MvWString& text)
{
    MvArray<MvWString> tokens;
    MvPythonLanguageEntry* entry = FindLanguage(language);
    if (!entry || !entry->tokenizer.Get())
        return tokens;
    // Copied because the callable may itself register or unregister languages, which can move or
    // erase the entry. After the call the messages use this copy and never the pointer.
    const MvString name = entry->name;
    MvPythonLock lock;
    PyObject* argument = WideToPython(text);
    if (!argument)
    {
        PyErr_Clear();
        RaisePythonError("MemoryError", Prefixed("The tokenizer for ", name, " ran out of memory creating the text argument!"));
        return tokens;
    }
    // The null marks the end of the argument list. The result is a new reference, released on the
    // way out.
    PyObject* result = PyObject_CallFunctionObjArgs(entry->tokenizer.Get(), argument, nullptr);
    Py_DECREF(argument);
    if (!result)
    {
        // The script's own exception is printed first, before RaisePythonError clears the pending
        // error and puts its general message in its place.
        MvPython::PrintError();
        RaisePythonError("RuntimeError", Prefixed("The tokenizer for ", name, " generated a NULL result!"));
        return tokens;
    }
    // Only a list or a subclass of it passes; a tuple of words is refused.
    if (!PyList_Check(result))
        RaisePythonError("TypeError", Prefixed("The tokenizer result for ", name, " is not a list object!"));
    else if (!ReadStrList(result, tokens))
    {
        // Removes the words read before the bad item, as a partly filled result would be taken for
        // a valid one.
        tokens.Clear();
        RaisePythonError("TypeError", Prefixed("The tokenizer for ", name,
                                               " encountered an item in the result list that is not a unicode string!"));
    }
    Py_DECREF(result);
    return tokens;
}

// Accepts two shapes. ["k", "ae", "t"] is one pronunciation of three phonemes; [["k", "ae"], ["k",
// "eh"]] is two alternatives. An empty outer list gives an empty result with no error.
MvArray<MvArray<MvWString>> CallPronouncerHook(const MvString& language, const MvWString& previous,
                                               const MvWString& word, const MvWString& next, MvString& format)
{
    MvArray<MvArray<MvWString>> pronunciations;
    MvPythonLanguageEntry* entry = FindLanguage(language);
    if (!entry || !entry->pronouncer.Get())
        return pronunciations;
    // Tells the caller how to read the phonemes. It is written before the script runs, so it is
    // set even when the result turns out empty.
    format = entry->format;
    const MvString name = entry->name;
    MvPythonLock lock;
    // All three are created before any is checked, so on failure each slot is either null or an
    // owned reference, and the clean-up can treat them alike with Py_XDECREF.
    PyObject* args[3] = {WideToPython(previous), WideToPython(word), WideToPython(next)};
    const char* argNames[3] = {"previous word", "current word", "next word"};
    for (int i = 0; i < 3; ++i)
        if (!args[i])
        {
            PyErr_Clear();
            for (PyObject* arg : args)
                Py_XDECREF(arg);
            RaisePythonError("MemoryError", Prefixed("The pronouncer for ", name, " ran out of memory creating the ") +
                                                argNames[i] + " argument!");
            return pronunciations;
        }
    PyObject* result = PyObject_CallFunctionObjArgs(entry->pronouncer.Get(), args[0], args[1], args[2], nullptr);
    for (PyObject* arg : args)
        Py_DECREF(arg);
    if (!result)
    {
        MvPython::PrintError();
        RaisePythonError("RuntimeError", Prefixed("The pronouncer for ", name, " generated a NULL result!"));
        return pronunciations;
    }
    if (!PyList_Check(result))
        RaisePythonError("TypeError", Prefixed("The pronouncer result for ", name, " is not a list object!"));
    else if (PyList_GET_SIZE(result) > 0)
    {
        // The first item alone chooses the shape; later items must agree with it. [["k"], "t"]
        // fails in the list branch and ["k", ["t"]] in the string branch.
        PyObject* first = PyList_GET_ITEM(result, 0);
        if (PyList_Check(first))
        {
            for (Py_ssize_t i = 0; i < PyList_GET_SIZE(result); ++i)
            {
                PyObject* item = PyList_GET_ITEM(result, i);
                MvArray<MvWString> phonemes;
                if (!PyList_Check(item))
                {
                    // One bad alternative discards those already gathered, so the library gets the
                    // complete set or nothing.
                    pronunciations.Clear();
                    RaisePythonError("TypeError", Prefixed("The pronouncer result for ", name,
                                                           " encountered an item in the result list that is not a list "
                                                           "while in alternate pronunciations mode!"));
                    break;
                }
                if (!ReadStrList(item, phonemes))
                {
                    pronunciations.Clear();
                    RaisePythonError("TypeError", Prefixed("The pronouncer for ", name,
                                                           " encountered an item in the result list (in an alternate "
                                                           "pronunciation) that is not a unicode string!"));
                    break;
                }
                // An empty inner list is accepted and becomes a pronunciation without phonemes.
                pronunciations.PushBack(phonemes);
            }
        }
        else if (PyUnicode_Check(first))
        {
            MvArray<MvWString> phonemes;
            // The words go into a local array first, so a bad item leaves the result empty with
            // nothing to clear.
            if (ReadStrList(result, phonemes))
                pronunciations.PushBack(phonemes);
            else
                RaisePythonError("TypeError", Prefixed("The pronouncer for ", name,
                                                       " encountered an item in the result list that is not a unicode "
                                                       "string!"));
        }
        else
            RaisePythonError("TypeError", Prefixed("The pronouncer result for ", name,
                                                   " is in an unknown format! [it must be a list of unicode strings or "
                                                   "a list of lists of unicode strings]"));
    }
    // The items read above were borrowed from this list, so it may be released only after the last
    // of them has been converted.
    Py_DECREF(result);
    return pronunciations;
}

}  // namespace MvPythonAnalysisLanguage

namespace {

// Turns a code into what a Python method must return: a new reference to True, or null with an
// exception set. The script sees, for example, "unregisterLanguage: The specified language was not
// a registered custom language."
PyObject* RaiseCode(const char* method, MvPythonRegistrationErrorCode code)
{
    if (code == MvPythonRegistrationErrorCode::NoError)
        Py_RETURN_TRUE;
    PyErr_Format(PyExc_RuntimeError, "%s: %s", method, MvPythonRegistrationErrorText(code));
    return nullptr;
}

PyObject* RegisterDictionaryMethod(PyObject*, PyObject* args, PyObject* keywords)
{
    MvPythonLock lock;
    // The parser takes the names in the order of the format letters and needs the closing null.
    static const char* names[] = {"language", "dictionary_path", nullptr};
    const char* language = nullptr;
    const char* path = nullptr;
    // On failure the parser has already set the exception, so returning null is enough. The
    // strings it yields belong to the argument objects and must not be freed.
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "ss", const_cast<char**>(names), &language, &path))
        return nullptr;
    return RaiseCode("registerLanguageDictionary",
                     MvPythonAnalysisLanguage::RegisterDictionary(MvString(language), MvString(path)));
}

PyObject* RegisterTokenizerMethod(PyObject*, PyObject* args, PyObject* keywords)
{
    MvPythonLock lock;
    static const char* names[] = {"language", "tokenizer", nullptr};
    const char* language = nullptr;
    PyObject* tokenizer = nullptr;
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "sO", const_cast<char**>(names), &language, &tokenizer))
        return nullptr;
    // None is let through on purpose: it is passed on as null and takes away the callable
    // registered earlier.
    if (tokenizer != Py_None && !PyCallable_Check(tokenizer))
    {
        PyErr_SetString(PyExc_TypeError, "registerLanguageTokenizer: tokenizer parameter must be callable!");
        return nullptr;
    }
    return RaiseCode("registerLanguageTokenizer",
                     MvPythonAnalysisLanguage::RegisterTokenizer(MvString(language),
                                                                 tokenizer == Py_None ? nullptr : tokenizer));
}

PyObject* RegisterPronouncerMethod(PyObject*, PyObject* args, PyObject* keywords)
{
    MvPythonLock lock;
    static const char* names[] = {"language", "phoneme_format", "pronouncer", nullptr};
    const char* language = nullptr;
    const char* format = nullptr;
    PyObject* pronouncer = nullptr;
    // "O" yields a borrowed reference without a type check, which is why the callable test
    // follows.
    if (!PyArg_ParseTupleAndKeywords(args, keywords, "ssO", const_cast<char**>(names), &language, &format, &pronouncer))
        return nullptr;
    if (pronouncer != Py_None && !PyCallable_Check(pronouncer))
    {
        PyErr_SetString(PyExc_TypeError, "registerLanguagePronouncer: pronouncer parameter must be callable!");
        return nullptr;
    }
    return RaiseCode("registerLanguagePronouncer",
                     MvPythonAnalysisLanguage::RegisterPronouncer(MvString(language), MvString(format),
                                                                  pronouncer == Py_None ? nullptr : pronouncer));
}

// Takes positional arguments only, matching its METH_VARARGS flag in the table.
PyObject* UnregisterLanguageMethod(PyObject*, PyObject* args)
{
    MvPythonLock lock;
    const char* language = nullptr;
    if (!PyArg_ParseTuple(args, "s", &language))
        return nullptr;
    return RaiseCode("unregisterLanguage", MvPythonAnalysisLanguage::UnregisterLanguage(MvString(language)));
}

// The flags must match each function's signature: with METH_KEYWORDS Python passes a third
// argument, hence the casts through a plain function pointer for those three. Python keeps
// pointers into this table, so it has to be static, and the null row marks its end.
PyMethodDef g_analysisMethods[] = {
    {"registerLanguageDictionary", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(RegisterDictionaryMethod)),
     METH_VARARGS | METH_KEYWORDS,
     "registerLanguageDictionary(string, string) -> boolean\n\nReturns True or raises an exception if the language "
     "dictionary couldn't be registered.\n\nlanguage [string] -- The name of the language.\n"
     "dictionary_path [string] -- The fully qualified path to the dictionary file.\n"},
    {"registerLanguageTokenizer", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(RegisterTokenizerMethod)),
     METH_VARARGS | METH_KEYWORDS,
     "registerLanguageTokenizer(string, callable) -> boolean\n\nReturns True or raises an exception if the language "
     "tokenizer couldn't be registered.\n\nlanguage [string] -- The name of the language.\n"
     "tokenizer [callable] -- The function that will tokenize the language.\n"},
    {"registerLanguagePronouncer", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(RegisterPronouncerMethod)),
     METH_VARARGS | METH_KEYWORDS,
     "registerLanguagePronouncer(string, string, callable) -> boolean\n\nReturns True or raises an exception if the "
     "language pronouncer couldn't be registered.\n\nlanguage [string] -- The name of the language.\n"
     "phoneme_format [string] -- The format of the phonemes returned by the pronouncer. Must be ipa, sampa, movara, "
     "or default.\npronouncer [callable] -- The function that will pronounce the language.\n"},
    {"unregisterLanguage", UnregisterLanguageMethod, METH_VARARGS,
     "unregisterLanguage(string) -> boolean\n\nReturns True or raises an execption if the language could not be "
     "unregistered.\n\nlanguage [string] -- The name of the language to unregister.\n"},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Gives other source files access to the table, which is local to this one. The pointer is to the
// shared table itself, not to a copy.
PyMethodDef* MvPythonAnalysisMethods()
{
    return g_analysisMethods;
}

MV_NAMESPACE_END
