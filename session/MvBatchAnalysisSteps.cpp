/*
 * Turns the folder and settings of a directory analysis into requests per file, texts for the user
 * and a worker count. The base folder is cut off each file's path to derive its group, and the
 * notice derives the same names a second time to see whether the request had to change them.
 * MvBatchNameNotice therefore needs the same file and base folder that MvBatchFileOptions was
 * given. Paths are split at '/' and compared as text, so files should come absolute and
 * normalized, as MvListAudioFiles gives them.
 */
#include "session/MvBatchAnalysisSteps.h"

#include <dirent.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

std::string ToStd(const MvString& text) { return std::string(text.GetData(), text.Length()); }
MvString FromStd(const std::string& text) { return MvString(text.c_str()); }

// Trailing slashes and spaces go, so that callers can search for the last '/' or append one:
// "/data/voices/" gives "/data/voices". The root itself becomes empty.
std::string AbsoluteFolder(const MvString& folder)
{
    std::error_code error;
    std::string absolute = std::filesystem::absolute(ToStd(folder), error).lexically_normal().string();
    while (!absolute.empty() && (absolute.back() == ' ' || absolute.back() == '/'))
        absolute.pop_back();
    return absolute;
}

// Group names keep '\' between folders on every platform, so actors
// analysed elsewhere find their animations again.
std::string ToGroupSeparators(std::string text)
{
    for (char& c : text)
        if (c == '/')
            c = '\\';
    return text;
}

// The group a file's folder gives, as the file names it.
std::string FolderGroup(const std::string& path, const std::string& base)
{
    if (base.empty())
        return "ROOT_DIR";
    // With the base "/data", "/data/voices/npc/a.wav" becomes "/voices/npc/a.wav", then
    // "/voices/npc", then "voices/npc", and is returned as "voices\npc". A path outside the base
    // keeps all its folders.
    std::string relative = path.compare(0, base.size(), base) == 0 ? path.substr(base.size()) : path;
    const size_t last = relative.rfind('/');
    relative = last == std::string::npos ? std::string() : relative.substr(0, last);
    const size_t first = relative.find('/');
    relative = first == std::string::npos ? relative : relative.substr(first + 1);
    return ToGroupSeparators(relative);
}

std::string FileStem(const std::string& path)
{
    // Without a '/', rfind gives npos and adding 1 wraps to 0, so a bare name is kept whole. Only
    // the last dot cuts: "line.01.wav" gives "line.01".
    std::string name = path.substr(path.rfind('/') + 1);
    if (name.rfind('.') != std::string::npos)
        name.erase(name.rfind('.'));
    return name;
}

}  // namespace

MvString MvCheckAnalysisFolder(const MvString& folder)
{
    const std::string path = ToStd(folder);
    std::error_code error;
    if (path.empty())
        return MvString("no folder was named");
    if (!std::filesystem::exists(path, error))
        return MvString("it does not exist");
    if (!std::filesystem::is_directory(path, error))
        return MvString("it is not a folder");
    // A folder can exist and still refuse to be listed; opening it is what shows that, and errno
    // then supplies the reason.
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return MvString("it cannot be read (") + std::strerror(errno) + ")";
    ::closedir(dir);
    return MvString();
}

MvString MvBatchBaseFolder(const MvString& folder)
{
    const std::string absolute = AbsoluteFolder(folder);
    // "/data/voices" gives "/data". "/voices" has its only slash at 0 and gives an empty base,
    // which FolderGroup answers with "ROOT_DIR".
    const size_t slash = absolute.rfind('/');
    return slash == std::string::npos ? MvString() : FromStd(absolute.substr(0, slash));
}

MvCreateAnimOptions MvBatchFileOptions(const MvAnalyzeDirectoryOptions& options, const MvString& file,
                                       const MvString& baseFolder)
{
    const std::string path = ToStd(file);
    const std::string base = ToStd(baseFolder);
    MvCreateAnimOptions fileOptions;
    fileOptions.group = options.group;
    // A group the batch names is taken as given; only a derived one is passed through
    // MvCommandLineUsableValue.
    if (options.group.Length() == 0)
        fileOptions.group = MvCommandLineUsableValue(FromStd(FolderGroup(path, base)));
    fileOptions.name = MvCommandLineUsableValue(FromStd(FileStem(path)));
    fileOptions.language = options.language;
    fileOptions.analysisActor = options.analysisActor;
    fileOptions.textEncodingHint = options.textEncodingHint;
    fileOptions.overwriteEdits = options.overwriteEdits;
    fileOptions.modifiedSourceFilesOnly = options.modifiedSourceFilesOnly;
    fileOptions.skipIfMissingText = options.skipIfMissingText;
    fileOptions.keepUserCurves = options.keepUserCurves;
    return fileOptions;
}

MvString MvBatchNameNotice(const MvString& file, const MvString& baseFolder, const MvCreateAnimOptions& fileOptions)
{
    const std::string path = ToStd(file);
    const MvString name = FromStd(FileStem(path));
    const MvString group = FromStd(FolderGroup(path, ToStd(baseFolder)));
    const bool nameChanged = !(name == fileOptions.name);
    // The group counts as changed only if the request holds the usable form of the derived one. A
    // group that the batch named itself normally differs from that form and so causes no notice.
    const bool groupChanged = !MvIsSafeCommandLineValue(group) && fileOptions.group == MvCommandLineUsableValue(group);
    if (!nameChanged && !groupChanged)
        return MvString();
    // When both names changed, the animation's is quoted before and after, and the group is added
    // only in its new form.
    MvString notice = MvString("The name \"") + MvPrintableCommandLineValue(nameChanged ? name : group) +
                      "\" cannot be used in a command: the " + (nameChanged ? "animation" : "group") +
                      " is named \"" + (nameChanged ? fileOptions.name : fileOptions.group) + "\"";
    if (nameChanged && groupChanged)
        notice += MvString(" in the group \"") + fileOptions.group + "\"";
    return notice + ".";
}

MvString MvBatchFileName(const MvString& file, const MvString& folder)
{
    const std::string path = ToStd(file);
    // The added slash makes the comparison end at a folder boundary: for "/data/voices", the file
    // "/data/voices2/a.wav" is not inside.
    const std::string absolute = AbsoluteFolder(folder) + "/";
    if (path.size() > absolute.size() && path.compare(0, absolute.size(), absolute) == 0)
        return MvBatchPrintableName(FromStd(path.substr(absolute.size())));
    return MvBatchPrintableName(file);
}

MvString MvBatchPrintableName(const MvString& name)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string shown;
    for (uint32_t i = 0; i < name.Length(); ++i)
    {
        // As a signed char, a UTF-8 byte from 0x80 up would be negative and pass for a control
        // character.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f)
        {
            shown += "\\x";
            shown += kDigits[c >> 4];
            shown += kDigits[c & 15];
        }
        else
            shown += static_cast<char>(c);
    }
    return FromStd(shown);
}

uint32_t MvBatchAnalysisWorkerCount(const MvString& setting, uint32_t cores)
{
    const std::string text = ToStd(setting);
    char* end = nullptr;
    const double value = text.empty() ? 0.0 : std::strtod(text.c_str(), &end);
    // The whole text must be a number: "4x" falls back to the cores, "2.7" gives 2 and "1e9" gives
    // 64. The limit is applied before the cast, because converting a double that does not fit the
    // integer is undefined.
    if (!text.empty() && end && *end == '\0' && value >= 1.0)
        return static_cast<uint32_t>(value < 64.0 ? value : 64.0);
    if (cores == 0)
        return 1;
    return cores < 8 ? cores : 8;
}

MV_NAMESPACE_END
