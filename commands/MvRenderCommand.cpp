/*
 * Turns the command's arguments into one render request and hands it to the studio session, which
 * answers through an out flag. A missing required argument or a missing session ends the command
 * before any request is made. The scene is drawn elsewhere; this code only gathers the values and
 * reports the outcome.
 */
#include "commands/MvRenderCommand.h"

#include "session/MvPreviewRecords.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvRenderCommand, MvCommand, 0)

using namespace MvCommandHelpers;

MvRenderCommand::MvRenderCommand() { m_modifiesState = false; }

MvCommandSyntax MvRenderCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Renders the scene to an image file on disk."));
    syntax.AddArg(Arg("-c", "-camera", MvCommandArgString,
                      "the name of the camera to use (the camera must exist; if -camera is not specified the default "
                      "render camera is used)"));
    syntax.AddArg(Arg("-w", "-width", MvCommandArgSize, "the width of the image to render"));
    syntax.AddArg(Arg("-h", "-height", MvCommandArgSize, "the height of the image to render"));
    syntax.AddArg(Arg("-fsaa", "-fsaa", MvCommandArgSize,
                      "controls full screen anti-aliasing; 0 for off, 1 for on (default is off)"));
    syntax.AddArg(Arg("-f", "-file", MvCommandArgString,
                      "the full path to the image file; the extension should be a supported image format (.bmp, .png, "
                      ".jpg, etc)"));
    return syntax;
}

MvCommandResult MvRenderCommand::Execute(const MvCommandArgList& args)
{
    uint32_t width = 0;
    uint32_t height = 0;
    MvString file;
    // The chain stops at the first missing argument, so one message has to cover all three.
    if (!args.GetSize(MvString("-width"), width) || !args.GetSize(MvString("-height"), height) ||
        !args.GetString(MvString("-file"), file))
        return Fail(MvString("-width, -height, and -file must all be specified!"));
    MvString camera;
    // The result is ignored because the camera is optional; without it the request carries a name
    // made from the untouched string.
    args.GetString(MvString("-camera"), camera);
    // Stays 0, which is off, when -fsaa is not given.
    uint32_t fsaa = 0;
    args.GetSize(MvString("-fsaa"), fsaa);

    MvStudioSession* session = MvSessionProxy::GetSession();
    if (!session)
        return MvCommandResult::Failure;
    MvRenderFrameRequest request;
    request.cameraName = MvName(camera);
    request.width = static_cast<int32_t>(width);
    request.height = static_cast<int32_t>(height);
    request.fsaaLevel = fsaa;
    request.fileName = file;
    // Starts false so that a request nobody answers counts as a failure, not as a written image.
    bool rendered = false;
    session->OnRenderFrameToFile(nullptr, request, rendered);
    if (!rendered)
        return Fail(MvString("Rendering failed.  Make sure the render system has been initialized."));
    return MvCommandResult::Success;
}

MV_NAMESPACE_END
