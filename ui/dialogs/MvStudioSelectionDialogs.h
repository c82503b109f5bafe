#pragma once
// The dialogs scripts and views open through the seam: the animation
// chooser over the animation filter module, the curve-name chooser over the
// current actor's nodes and the animation manager, each shown modally with
// the torn-off panes' stay-on-top suspended.

#include "app/MvSelectionDialogs.h"

MV_NAMESPACE_BEGIN

class MvStudioSelectionDialogs : public MvSelectionDialogs
{
public:
    bool SelectAnimation(std::string& group, std::string& anim) override;
    bool SelectNodes(std::vector<std::string>& names) override;
    bool ShowAnimationManager() override;
};

MV_NAMESPACE_END
