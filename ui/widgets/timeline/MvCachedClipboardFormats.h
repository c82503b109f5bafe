#pragma once
// Which of some formats the system clipboard offers, as last asked. Asking
// is a round trip to the display server that can wait on another program,
// so a view asks when it gains the focus, when one of its menus opens and
// when the user pastes; painting and notifications read the cached answer
// and never ask. Every timeline and editor keeps one of these.

#include <functional>
#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCachedClipboardFormats
{
public:
    // Answers, for each format in order, whether the clipboard offers it.
    using Probe = std::function<std::vector<bool>(const std::vector<std::string>& formats)>;

    // Nothing is offered until the first Refresh. Without a probe the
    // system clipboard is asked.
    explicit MvCachedClipboardFormats(std::vector<std::string> formats, Probe probe = Probe());

    void Refresh();
    // Reads the cache only.
    bool Offers(const std::string& format) const;
    bool OffersAny() const;
    int GetRefreshCount() const { return m_refreshes; }

    // The system clipboard, opened once for all the formats; nothing is
    // offered when it cannot be opened.
    static std::vector<bool> AskSystemClipboard(const std::vector<std::string>& formats);

private:
    std::vector<std::string> m_formats;
    Probe m_probe;
    std::vector<bool> m_offered;
    int m_refreshes = 0;
};

MV_NAMESPACE_END
