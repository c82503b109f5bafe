/*
 * Declares the link function classes that MvLinkFn::Startup instantiates; a class added through
 * the macro also needs its constructor and type number in MvLinkFns.cpp, a case in ComputeValue
 * and a Register call in Startup.
 */
#pragma once
// The concrete link functions of the registry.

#include "runtime/actor/MvLinkFn.h"

MV_NAMESPACE_BEGIN

#define MV_DECLARE_LINK_FN(ClassName)                  \
    class ClassName : public MvLinkFn                  \
    {                                                  \
        MV_DECLARE_CLASS(ClassName)                    \
                                                       \
    public:                                            \
        ClassName();                                   \
        int32_t GetType() const override;              \
    };

MV_DECLARE_LINK_FN(MvLinearLinkFn)
MV_DECLARE_LINK_FN(MvQuadraticLinkFn)
MV_DECLARE_LINK_FN(MvCubicLinkFn)
MV_DECLARE_LINK_FN(MvSqrtLinkFn)
MV_DECLARE_LINK_FN(MvNegateLinkFn)
MV_DECLARE_LINK_FN(MvInverseLinkFn)
MV_DECLARE_LINK_FN(MvOneClampLinkFn)
MV_DECLARE_LINK_FN(MvConstantLinkFn)
MV_DECLARE_LINK_FN(MvCorrectiveLinkFn)
MV_DECLARE_LINK_FN(MvClampedLinearLinkFn)
MV_DECLARE_LINK_FN(MvTrueQuadraticLinkFn)

#undef MV_DECLARE_LINK_FN

// The deprecated functions ("custom", "perlin noise"): type 0, deliver 0.
class MvNullLinkFn : public MvLinkFn
{
    MV_DECLARE_CLASS(MvNullLinkFn)

public:
    MvNullLinkFn();
    // The name is an argument because "custom" and "perlin noise" share this class and differ only
    // in name.
    explicit MvNullLinkFn(const char* name);
    int32_t GetType() const override { return 0; }
};

MV_NAMESPACE_END
