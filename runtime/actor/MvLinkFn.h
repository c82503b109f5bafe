#pragma once
// Link functions turn a link's source value into the value delivered to its
// destination. One instance of each lives in a process-wide registry from
// runtime start-up to shut-down; links refer to them by name and type.

#include <cmath>
#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

// A named parameter of a link function and its default value.
struct MvLinkFnParamDesc
{
    MvLinkFnParamDesc() : defaultValue(0.0f) {}
    MvLinkFnParamDesc(const char* name_, float default_) : name(name_), defaultValue(default_) {}

    MvName name;
    float defaultValue;
};

class MvLinkFn : public MvNamedObject
{
    MV_DECLARE_CLASS(MvLinkFn)

public:
    ~MvLinkFn() override = default;

    // Link functions are never archived.
    void Serialize(MvArchive& archive) override;

    virtual const MvString& GetDescription() const { return m_description; }
    virtual int32_t GetNumParams() const { return static_cast<int32_t>(m_params.Length()); }
    virtual const MvString& GetParamName(int32_t index) const { return m_params[static_cast<uint32_t>(index)].name.GetAsString(); }
    virtual float GetParamDefault(int32_t index) const { return m_params[static_cast<uint32_t>(index)].defaultValue; }
    virtual int32_t GetType() const = 0;

    // The registry.
    static void Startup();
    static void Shutdown();
    static uint32_t GetNumLinkFns();
    static MvLinkFn* GetLinkFn(uint32_t index);
    static MvLinkFn* FindLinkFn(const MvName& name);
    static MvLinkFn* FindLinkFnByType(int32_t type);
    static int32_t FindLinkFnType(const MvName& name);
    static void AddLinkFn(MvLinkFn* function);
    // Whether a text is a registered function's name or one of its parameter names.
    static bool IsReservedText(const char* text);

    // The value a link of this type delivers for a source value x. p holds
    // p0 to p3; invMin and invMax are the source's inverse bounds (corrective).
    static float ComputeValue(int32_t type, float x, const float* p, float invMin, float invMax);

protected:
    MvLinkFn() = default;
    MvLinkFn(const char* name, const char* description) : MvNamedObject(MvName(name)), m_description(description) {}
    void AddParam(const char* name, float defaultValue) { m_params.PushBack(MvLinkFnParamDesc(name, defaultValue)); }

    MvString m_description;
    MvArray<MvLinkFnParamDesc> m_params;
};

[[gnu::always_inline]] inline float MvLinkFn::ComputeValue(int32_t type, float x, const float* p, float invMin, float invMax)
{
    switch (type)
    {
    case 1:
        return p[0] * x + p[1];
    case 2:
    {
        const float y = p[0] * (x * x);
        return x < 0.0f ? -y : y;
    }
    case 3:
        return p[0] * (x * x * x);
    case 4:
    {
        if (x == 0.0f)
            return 0.0f;
        const float y = p[0] * std::sqrt(std::fabs(x));
        return x < 0.0f ? -y : y;
    }
    case 5:
        return -x;
    case 6:
        return x == 0.0f ? 0.0f : 1.0f / x;
    case 7:
        return x <= 1.0f ? 1.0f : 1.0f / x;
    case 8:
        return p[0];
    case 9:
    {
        const float up = x * invMax;
        const float down = -x * invMin;
        return p[0] * (up < down ? down : up);
    }
    case 10:
    {
        const float m = p[0], clampX = p[1], clampY = p[2], clampDir = p[3];
        if ((clampDir > 0.0f && x > clampX) || (clampDir <= 0.0f && x < clampX))
            return (clampY - m * clampX) + m * x;
        return clampY;
    }
    case 11:
        return p[0] * (x * x);
    default:
        // Deprecated (0), unregistered (-1) and unknown types deliver nothing.
        return 0.0f;
    }
}

MV_NAMESPACE_END

// Link-function classes are registered without a construct callback: they
// are never made by name (asking logs the class registry's warning).
#define MV_IMPLEMENT_LINK_FN_CLASS(ClassName, BaseName)                                   \
    ::KelbruEnt::Mien::MvClass* ClassName::StaticClass()                                \
    {                                                                                   \
        if (!s_classDesc)                                                               \
        {                                                                               \
            ::KelbruEnt::Mien::MvClass* base = BaseName::StaticClass();                 \
            s_classDesc = ::KelbruEnt::Mien::MvCreateClass(#ClassName, 0, base, sizeof(ClassName), \
                                                           nullptr, &s_classDesc);      \
        }                                                                               \
        return s_classDesc;                                                             \
    }
