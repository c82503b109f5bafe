/*
 * Keeps the process-wide list of link function instances and answers look-ups by index, name and
 * type. Startup builds the instances and Shutdown deletes them, so a pointer handed out by a
 * look-up is good only until then. Outside that span the list pointer is null and the look-ups
 * fall back to null, zero, -1 or false. Searches walk the list in registration order, so the first
 * match wins.
 */
#include "runtime/actor/MvLinkFn.h"

#include <cstring>

#include "runtime/actor/MvLinkFns.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_LINK_FN_CLASS(MvLinkFn, MvNamedObject)

namespace {

// Owns the registered functions; null outside start-up and shut-down.
MvArray<MvLinkFn*>* g_linkFns = nullptr;

template <typename T>
void Register(T* function)
{
    T::StaticClass();
    MvLinkFn::AddLinkFn(function);
}

}  // namespace

void MvLinkFn::Serialize(MvArchive&) {}

void MvLinkFn::Startup()
{
    if (g_linkFns)
        return;
    MvLinkFn::StaticClass();
    g_linkFns = new MvArray<MvLinkFn*>(12);
    MvNullLinkFn::StaticClass();
    Register(new MvLinearLinkFn());
    Register(new MvQuadraticLinkFn());
    Register(new MvCubicLinkFn());
    Register(new MvSqrtLinkFn());
    Register(new MvNegateLinkFn());
    Register(new MvInverseLinkFn());
    Register(new MvOneClampLinkFn());
    Register(new MvConstantLinkFn());
    Register(new MvCorrectiveLinkFn());
    Register(new MvNullLinkFn("custom"));
    Register(new MvNullLinkFn("perlin noise"));
    Register(new MvClampedLinearLinkFn());
    Register(new MvTrueQuadraticLinkFn());
    // Set last, and cleared first in Shutdown, because IsReservedText walks the functions and must
    // not meet deleted ones.
    MvName::SetReservedTextGuard(&MvLinkFn::IsReservedText);
}

void MvLinkFn::Shutdown()
{
    if (!g_linkFns)
        return;
    MvName::SetReservedTextGuard(nullptr);
    for (MvLinkFn* function : *g_linkFns)
        delete function;
    delete g_linkFns;
    g_linkFns = nullptr;
}

uint32_t MvLinkFn::GetNumLinkFns()
{
    return g_linkFns ? g_linkFns->Length() : 0;
}

MvLinkFn* MvLinkFn::GetLinkFn(uint32_t index)
{
    return g_linkFns ? (*g_linkFns)[index] : nullptr;
}

MvLinkFn* MvLinkFn::FindLinkFn(const MvName& name)
{
    if (!g_linkFns)
        return nullptr;
    for (MvLinkFn* function : *g_linkFns)
        if (function->GetName() == name)
            return function;
    return nullptr;
}

// Type 0 belongs to both "custom" and "perlin noise"; the search returns "custom", which Startup
// registers first.
MvLinkFn* MvLinkFn::FindLinkFnByType(int32_t type)
{
    if (!g_linkFns)
        return nullptr;
    for (MvLinkFn* function : *g_linkFns)
        if (function->GetType() == type)
            return function;
    return nullptr;
}

// An unknown name gives -1, for which ComputeValue delivers 0.
int32_t MvLinkFn::FindLinkFnType(const MvName& name)
{
    const MvLinkFn* function = FindLinkFn(name);
    return function ? function->GetType() : -1;
}

// The registry owns what it accepts: Shutdown deletes it.
void MvLinkFn::AddLinkFn(MvLinkFn* function)
{
    if (g_linkFns && function)
        g_linkFns->PushBack(function);
}

// The match is exact and case-sensitive: of the functions Startup registers, clamped linear
// reserves "clampx" but not "ClampX".
bool MvLinkFn::IsReservedText(const char* text)
{
    if (!g_linkFns || !text)
        return false;
    for (const MvLinkFn* function : *g_linkFns)
    {
        if (std::strcmp(function->GetNameAsCstr(), text) == 0)
            return true;
        for (int32_t i = 0; i < function->GetNumParams(); ++i)
            if (std::strcmp(function->GetParamName(i).GetData(), text) == 0)
                return true;
    }
    return false;
}

MV_NAMESPACE_END
