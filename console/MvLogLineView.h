#pragma once
// Where a log view's lines go: the themed log text control of the GUI (which
// puts the time stamp in front when it shows time stamps), or a capturing
// view in tests.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvLogLineView
{
public:
    virtual ~MvLogLineView() = default;
    virtual void AppendLine(const MvWString& line) = 0;
};

MV_NAMESPACE_END
