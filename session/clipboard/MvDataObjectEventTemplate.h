#pragma once
// The clipboard's event template, format
// "application/vnd.movara.eventtemplate": carried inside an otherwise empty
// animation.

#include "session/clipboard/MvArchiveDataObject.h"

MV_NAMESPACE_BEGIN

class MvEventTemplate;

class MvDataObjectEventTemplate : public MvArchiveDataObject
{
public:
    MvDataObjectEventTemplate();
    explicit MvDataObjectEventTemplate(const MvEventTemplate& eventTemplate);

    bool SetEventTemplate(const MvEventTemplate& eventTemplate);
    // False, and the template unchanged, for a block that does not read.
    bool GetEventTemplate(MvEventTemplate& eventTemplate) const;
};

MV_NAMESPACE_END
