/*
 * Forwards the free prompt functions to a short-lived MvPrompts, which StudioPrompts builds anew
 * for each call from the toolkit in force at that moment and the stay-on-top suspension.
 * MvScopedPromptToolkit swaps the toolkit through one static pointer, so calls made inside a scope
 * reach its toolkit without their callers passing it. Arguments and answers go through unchanged.
 */
#include "app/MvMessageBox.h"

#include "app/MvPrompts.h"

MV_NAMESPACE_BEGIN

namespace {

// Returns a reference to the pointer itself, so the scope class can both read and replace it. Null
// means that no scope has set a toolkit.
MvPromptToolkit*& ScopedToolkit()
{
    static MvPromptToolkit* toolkit = nullptr;
    return toolkit;
}

// A scoped toolkit wins over the windowed one; a scope given null falls back to the windowed one.
// The result may still hold no toolkit, which MvPrompts accepts.
MvPrompts StudioPrompts()
{
    // The torn-off panes install their suspension once they exist.
    MvPromptToolkit* scoped = ScopedToolkit();
    return MvPrompts(scoped ? scoped : MvGetWindowedPromptToolkit(), MvGetStayOnTopSuspension());
}

}  // namespace

// The initializer reads the old pointer before the body overwrites it; that order is what makes
// nesting work.
MvScopedPromptToolkit::MvScopedPromptToolkit(MvPromptToolkit* toolkit) : m_previous(ScopedToolkit())
{
    ScopedToolkit() = toolkit;
}

// Scopes must end in the reverse order of their creation, or an older pointer would replace a
// newer one.
MvScopedPromptToolkit::~MvScopedPromptToolkit() { ScopedToolkit() = m_previous; }

int32_t MvMessageBox(const std::string& message, const std::string& caption, int32_t style, int x, int y)
{
    return StudioPrompts().MessageBox(message, caption, style, x, y);
}

std::string MvGetTextFromUser(const std::string& message, const std::string& caption,
                              const std::string& defaultValue, int x, int y, bool centre)
{
    return StudioPrompts().GetTextFromUser(message, caption, defaultValue, x, y, centre);
}

std::string MvGetPasswordFromUser(const std::string& message, const std::string& caption,
                                  const std::string& defaultValue, int x, int y, bool centre)
{
    return StudioPrompts().GetPasswordFromUser(message, caption, defaultValue, x, y, centre);
}

std::string MvDirSelector(const std::string& message, const std::string& defaultPath, int32_t style, int x, int y)
{
    return StudioPrompts().DirSelector(message, defaultPath, style, x, y);
}

std::string MvFileSelector(const std::string& message, const std::string& defaultPath, const std::string& defaultFile,
                           const std::string& defaultExtension, const std::string& wildcard, int32_t flags, int x,
                           int y)
{
    return StudioPrompts().FileSelector(message, defaultPath, defaultFile, defaultExtension, wildcard, flags, x, y);
}

std::string MvGetSingleChoice(const std::string& message, const std::string& caption,
                              const std::vector<std::string>& choices)
{
    return StudioPrompts().GetSingleChoice(message, caption, choices);
}

std::vector<std::string> MvGetMultipleChoices(const std::string& message, const std::string& caption,
                                              const std::vector<std::string>& choices,
                                              const std::vector<int>& preselected)
{
    return StudioPrompts().GetMultipleChoices(message, caption, choices, preselected);
}

void MvBell()
{
    StudioPrompts().Bell();
}

std::string MvSelectAudioFile()
{
    return StudioPrompts().SelectAudioFile();
}

std::string MvSelectAudioFolder()
{
    return StudioPrompts().SelectAudioFolder();
}

MV_NAMESPACE_END
