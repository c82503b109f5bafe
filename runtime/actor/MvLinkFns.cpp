/*
 * Gives each concrete link function its type number, name, description and parameters. The type
 * number selects the case in MvLinkFn::ComputeValue, and the order of the AddParam calls must
 * match the order in which that case reads p[0] to p[3]. The arithmetic itself is all in
 * ComputeValue.
 */
#include "runtime/actor/MvLinkFns.h"

MV_NAMESPACE_BEGIN

#define MV_IMPLEMENT_LINK_FN(ClassName, Type)          \
    MV_IMPLEMENT_LINK_FN_CLASS(ClassName, MvLinkFn)     \
    int32_t ClassName::GetType() const { return Type; }

MV_IMPLEMENT_LINK_FN(MvLinearLinkFn, 1)
MV_IMPLEMENT_LINK_FN(MvQuadraticLinkFn, 2)
MV_IMPLEMENT_LINK_FN(MvCubicLinkFn, 3)
MV_IMPLEMENT_LINK_FN(MvSqrtLinkFn, 4)
MV_IMPLEMENT_LINK_FN(MvNegateLinkFn, 5)
MV_IMPLEMENT_LINK_FN(MvInverseLinkFn, 6)
MV_IMPLEMENT_LINK_FN(MvOneClampLinkFn, 7)
MV_IMPLEMENT_LINK_FN(MvConstantLinkFn, 8)
MV_IMPLEMENT_LINK_FN(MvCorrectiveLinkFn, 9)
MV_IMPLEMENT_LINK_FN(MvClampedLinearLinkFn, 10)
MV_IMPLEMENT_LINK_FN(MvTrueQuadraticLinkFn, 11)
MV_IMPLEMENT_LINK_FN_CLASS(MvNullLinkFn, MvLinkFn)

#undef MV_IMPLEMENT_LINK_FN

MvLinearLinkFn::MvLinearLinkFn() : MvLinkFn("linear", " y = m * x + b ")
{
    AddParam("m", 1.0f);
    AddParam("b", 0.0f);
}

// Keeps the sign of x: with a = 1, x = -3 gives -9, where the true quadratic gives 9.
MvQuadraticLinkFn::MvQuadraticLinkFn()
    : MvLinkFn("quadratic", " y = [a * x ^2 if x >= 0] or [-1 * a * x ^2 if x < 0] ")
{
    AddParam("a", 1.0f);
}

MvCubicLinkFn::MvCubicLinkFn() : MvLinkFn("cubic", " y = a * x ^3 ")
{
    AddParam("a", 1.0f);
}

MvSqrtLinkFn::MvSqrtLinkFn() : MvLinkFn("square root", " y = a * sqrt( x ) ")
{
    AddParam("a", 1.0f);
}

MvNegateLinkFn::MvNegateLinkFn() : MvLinkFn("negate", " y = - x ") {}

MvInverseLinkFn::MvInverseLinkFn() : MvLinkFn("inverse", " y = 1 / x ") {}

MvOneClampLinkFn::MvOneClampLinkFn() : MvLinkFn("oneclamp", " y = [1 if x <= 1] or [1 / x if x > 1] ") {}

MvConstantLinkFn::MvConstantLinkFn() : MvLinkFn("constant", " y = c ")
{
    AddParam("c", 1.0f);
}

// The factor scales the larger of x * invMax and -x * invMin.
MvCorrectiveLinkFn::MvCorrectiveLinkFn() : MvLinkFn("corrective", " x corrects for y ")
{
    AddParam("Correction Factor", 1.0f);
}

// With m = 1, clampx = 1, clampy = 2 and clampdir = 1, x = 3 gives (2 - 1) + 3 = 4 and x = 0 gives
// the flat 2.
MvClampedLinearLinkFn::MvClampedLinearLinkFn() : MvLinkFn("clamped linear", " y = m * x ")
{
    AddParam("m", 1.0f);
    AddParam("clampx", 0.0f);
    AddParam("clampy", 0.0f);
    AddParam("clampdir", 1.0f);
}

MvTrueQuadraticLinkFn::MvTrueQuadraticLinkFn() : MvLinkFn("true quadratic", " y = a * x ^2 ")
{
    AddParam("a", 1.0f);
}

MvNullLinkFn::MvNullLinkFn() : MvNullLinkFn("custom") {}

MvNullLinkFn::MvNullLinkFn(const char* name)
    : MvLinkFn(name, " This link function type has been deprecated. ")
{
}

MV_NAMESPACE_END
