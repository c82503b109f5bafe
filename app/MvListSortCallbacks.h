#pragma once
// Sort callbacks of the studio's list controls (the animation, curve and
// node group managers): items are names or narrow strings, compared
// lower-cased byte by byte; sort data 1 is ascending, anything else
// descending. A null item sorts after every other in either direction.

#include <wx/defs.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Items are MvName pointers.
int wxCALLBACK MvCompareNamesForSort(wxIntPtr item1, wxIntPtr item2, wxIntPtr direction);
// Items are MvString pointers.
int wxCALLBACK MvCompareStringsForSort(wxIntPtr item1, wxIntPtr item2, wxIntPtr direction);

MV_NAMESPACE_END
