#pragma once
// The choosers scripts open (displayAnimationSelectionDialog and
// displayNodeSelectionDialog): the animation chooser over the animation
// filter module and the curve-name chooser over the current actor's nodes,
// shown modally with the torn-off panes' stay-on-top suspended.

#include "app/MvSelectionDialogs.h"

MV_NAMESPACE_BEGIN

class MvStudioSelectionDialogs : public MvSelectionDialogs
{
public:
    bool SelectAnimation(std::string& group, std::string& anim) override;
    bool SelectNodes(std::vector<std::string>& names) override;
};

MV_NAMESPACE_END
