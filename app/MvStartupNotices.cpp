/*
 * Words and shows the notices of a start: recovery after a crash, wxPython that did not start,
 * kept crash reports, and a clientspec that was created or not used. The text functions only build
 * strings; the functions that show a notice pass them to a message box. The clientspec notice also
 * goes to the log, built from the same lines as its box. The crash notice depends on a marker
 * file, and showing the notice uses the marker up.
 */
#include "app/MvStartupNotices.h"

#include <cstdio>

#include "app/MvClientFolderFile.h"
#include "app/MvCrashMarkers.h"
#include "app/MvCrashReportLocal.h"
#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "console/MvVM.h"
#include "python/MvPython.h"

MV_NAMESPACE_BEGIN

std::string MvCrashRecoveryNoticeText(const std::string& overrideMarkerPath)
{
    return "Movara is recovering from a previous crash. As part of the crash recovery process, Movara will from now "
           "on default to using OpenGL on the software rasteriser for rendering unless specifically told otherwise "
           "via the command line.\n\nTo revert back to hardware OpenGL as the default, delete " +
           overrideMarkerPath +
           "\n\nBe aware, however, that the most common cause of Movara crashes is old or buggy video card drivers "
           "so only do this if you are certain your video drivers are fully up-to-date and are not the cause of the "
           "crash, or you specifically need to use OpenGL.";
}

std::string MvWxPythonNoticeText(const std::string& documentationAddress)
{
    // The address sits in the middle of a sentence, so an empty one is replaced by a remark that
    // keeps the sentence whole.
    const std::string address =
        documentationAddress.empty() ? std::string("(this build names no documentation address)") : documentationAddress;
    return "Movara could not properly initialize wxPython. This is usually the result of another wxPython "
           "installation being set as the default wxPython installation. As a result, wxPython is not available, "
           "the iPython shell is not available, and some Python funtionality will not work. Please check the "
           "Troubleshooting section of the documentation at " +
           address + " for possible solutions before continuing.";
}

bool MvShowCrashRecoveryNotice(const std::string& settingsFolder)
{
    const std::string marker = settingsFolder + kMvCrashRecoveryMarker;
    // Opening the marker is the test for it and nothing is read from it. A marker that cannot be
    // opened counts as absent, and no notice is shown.
    std::FILE* file = std::fopen(marker.c_str(), "rb");
    if (!file)
        return false;
    // The box names the override marker, not the one opened above: the user deletes the override
    // to get hardware rendering back, while the crash marker is removed below. Removal waits until
    // the box call has returned, so a run that ends while the box is open leaves the marker for
    // the next start.
    MvMessageBox(MvCrashRecoveryNoticeText(settingsFolder + kMvRenderSystemOverrideMarker), kMvCrashRecoveryCaption,
                 MBS_OK | MBS_IconExclamation);
    std::fclose(file);
    std::remove(marker.c_str());
    return true;
}

bool MvShowWxPythonNotice()
{
    if (MvPython::IsWxPythonActive())
        return false;
    MvMessageBox(MvWxPythonNoticeText(MvStudioApp::GetDocumentationUrl("Troubleshooting")), kMvWxPythonErrorCaption,
                 MBS_OK | MBS_IconExclamation);
    return true;
}

void MvNoticeAbandonedCrashReports(const std::string& crashReportsFolder)
{
    // The call does the keeping and returns the paths of the kept reports; the loop only logs
    // them. With no such report nothing is printed.
    for (const std::string& path : MvKeepAbandonedCrashReports(crashReportsFolder, kMvCrashReporterSwitch))
        MvVM::PrintWarning(MvString(("The crash report of an earlier run was left waiting to be sent; it is kept as " +
                                     path + " for you to send by hand or delete.")
                                        .c_str()),
                           false);
}

// The first condition that holds picks the text: too large, then an oversized key, then not a
// regular file, else created. With both tooLarge and a key set, only the size is reported. Each
// answer has five lines, the reason first and the path second. RunStartupActions prints just those
// two by index for a file chosen by the option, so their places must not change.
std::vector<std::string> MvDefaultClientspecNoticeLines(const std::string& clientspecPath, bool notRegularFile,
                                                        const std::string& oversizedKey, bool tooLarge)
{
    // The shift by 20 turns bytes into whole MiB, rounding down: a bound of 4194304 bytes would be
    // shown as 4.
    if (tooLarge)
        return {
            "Your clientspec file is larger than " + std::to_string(kMvMaxClientspecFileBytes >> 20) +
                " MiB, so it was not read and the defaults are used; nothing has been written in its place.",
            "The path to your clientspec file is " + clientspecPath,
            "Keep only the settings it needs; if you use source control, set its root to the same directory you use "
            "as your source control root.",
            "You must restart Movara Studio before changes to the clientspec file will take effect.",
            "The clientspec file is used to ensure the relative paths stored in the actor are relative to a known "
            "root path.",
        };
    // The key is quoted by name because the advice is to shorten its value or the values its
    // macros name. The "$(...)" is literal text for the user, and nothing here expands it.
    if (!oversizedKey.empty())
        return {
            "The value of \"" + oversizedKey +
                "\" in your clientspec file grows too large when its $(...) macros are expanded, so the file was not "
                "used and the defaults are used; nothing has been written in its place.",
            "The path to your clientspec file is " + clientspecPath,
            "Shorten that value or the values its macros name; if you use source control, set the root to the same "
            "directory you use as your source control root.",
            "You must restart Movara Studio before changes to the clientspec file will take effect.",
            "The clientspec file is used to ensure the relative paths stored in the actor are relative to a known "
            "root path.",
        };
    if (notRegularFile)
        return {
            "Your clientspec file is not a regular file, so it was not read and the defaults are used; nothing has "
            "been written in its place.",
            "The path to your clientspec file is " + clientspecPath,
            "Replace it with a regular file; if you use source control, set its root to the same directory you use "
            "as your source control root.",
            "You must restart Movara Studio before changes to the clientspec file will take effect.",
            "The clientspec file is used to ensure the relative paths stored in the actor are relative to a known "
            "root path.",
        };
    // Reached when no other condition holds. This is the one text that says a file was written, so
    // a new failure case needs its own test above, or it would be announced as a created file.
    return {
        "You did not have a clientspec file, and one has been created for you.",
        "The path to your clientspec file is " + clientspecPath,
        "If you use source control, please edit this clientspec file and set the root to the same directory you use "
        "as your source control root.",
        "You must restart Movara Studio before changes to the clientspec file will take effect.",
        "The clientspec file is used to ensure the relative paths stored in the actor are relative to a known root "
        "path.",
    };
}

void MvShowDefaultClientspecNotice(const std::string& clientspecPath, bool notRegularFile,
                                   const std::string& oversizedKey, bool tooLarge)
{
    // The conditions are tested in the same order as in MvDefaultClientspecNoticeLines, so the
    // opening of the box and the lines below it speak of the same case. A new case, or a new
    // order, has to go into both.
    std::string text =
        tooLarge ? "The clientspec file is too large (over " + std::to_string(kMvMaxClientspecFileBytes >> 20) +
                       " MiB) and was not read, and the defaults are used. Please check the warnings in the Logs tab "
                       "for more information. You must restart Movara Studio before changes to the clientspec file "
                       "will take effect.\n"
        : !oversizedKey.empty()
            ? "The clientspec file's value \"" + oversizedKey +
                  "\" grows too large when its macros are expanded, and the defaults are used. Please check the "
                  "warnings in the Logs tab for more information. You must restart Movara Studio before changes to "
                  "the clientspec file will take effect.\n"
        : notRegularFile ? "The clientspec file is not a regular file, and the defaults are used. Please check the "
                           "warnings in the Logs tab for more information. You must restart Movara Studio before "
                           "changes to the clientspec file will take effect.\n"
                         : "A default clientspec file has been created. Please check the warnings in the Logs tab for "
                           "more information and edit the default clientspec file. You must restart Movara Studio "
                           "before changes to the clientspec file will take effect.\n";
    // One pass feeds both the log and the box. The opening ends with a newline and each line
    // starts with one, so a blank line separates the opening from the first line and the rest
    // follow without gaps.
    for (const std::string& line :
         MvDefaultClientspecNoticeLines(clientspecPath, notRegularFile, oversizedKey, tooLarge))
    {
        MvVM::PrintWarning(MvString(line.c_str()), true);
        text += "\n" + line;
    }
    // Shown last, so the warnings the text refers to are already logged when the box opens.
    MvMessageBox(text, kMvDefaultClientspecCaption, MBS_OK | MBS_IconExclamation);
}

std::string MvRecoveredWorkNoticeText(const std::string& copyPath)
{
    // The path stands in a paragraph of its own, so a long one stays readable. The text ends in a
    // question, so its box must offer an answer and not just OK.
    return "Movara was ended by a signal while the actor had unsaved changes. The changes were kept in\n\n" +
           copyPath + "\n\nDo you want to open it now?";
}

MV_NAMESPACE_END
