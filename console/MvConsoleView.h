#pragma once
// Anything that shows console messages: the console widget in the GUI, the
// launcher channel writer in command-line mode, a capturing view in tests.
// It receives the message text alone, without time stamp or level prefix.

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvConsoleView
{
public:
    virtual ~MvConsoleView() = default;
    virtual void Print(int level, const MvString& text) = 0;
    virtual void Print(int level, const MvWString& text) = 0;
};

MV_NAMESPACE_END
