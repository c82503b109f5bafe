#pragma once
// Run-time class descriptions and the process-wide class registry.
// A class registers on first use of its StaticClass (bases first, so bases
// always precede their derived classes in the table). The registry lets the
// archive construct objects by class name and code test an object's class.

#include <cstdint>

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvObject;
using MvConstructFn = MvObject* (*)();

class MvClass : public MvUseAllocator
{
public:
    // Registers the description. cache is the class's own lazily filled
    // pointer; the registry clears it at shut-down so a restart registers anew.
    MvClass(const char* name, uint16_t version, MvClass* base, uint32_t size,
            MvConstructFn construct, MvClass** cache = nullptr);
    ~MvClass();
    MvClass(const MvClass&) = delete;
    MvClass& operator=(const MvClass&) = delete;

    static MvClass* FindClassDesc(const MvName& name);
    static MvClass* FindClassDesc(const char* name);
    static uint32_t GetNumClasses();
    static MvClass* GetClass(uint32_t index);

    bool IsKindOf(const MvClass* other) const;
    bool IsExactly(const MvClass* other) const { return this == other; }
    MvObject* ConstructObject() const;

    const MvName& GetName() const { return m_name; }
    uint16_t GetCurrentVersion() const { return m_version; }
    MvClass* GetBase() const { return m_base; }
    uint32_t GetNumChildren() const { return m_children; }
    uint32_t GetSize() const { return m_size; }

    static void Startup();
    static void Shutdown();
    static void DumpClassTable();

private:
    MvName m_name;
    uint16_t m_version;
    MvClass* m_base;
    uint32_t m_children;
    uint32_t m_size;
    MvConstructFn m_construct;
    MvClass** m_cache;
};

// Creates a description with the registry's memory and registers it.
MvClass* MvCreateClass(const char* name, uint16_t version, MvClass* base, uint32_t size,
                       MvConstructFn construct, MvClass** cache);

template <typename T>
MvObject* MvConstructInstance()
{
    return new T();
}

MV_NAMESPACE_END

// Inside a class derived from MvObject: its description accessors.
#define MV_DECLARE_CLASS(ClassName)                                                     \
public:                                                                                 \
    static ::KelbruEnt::Mien::MvClass* StaticClass();                                   \
    ::KelbruEnt::Mien::MvClass* GetClassDesc() const override { return StaticClass(); } \
    uint16_t GetCurrentVersion() const override { return StaticClass()->GetCurrentVersion(); } \
                                                                                        \
private:                                                                                \
    static inline ::KelbruEnt::Mien::MvClass* s_classDesc = nullptr;                    \
                                                                                        \
public:

// In the class's source file. Constructible classes can be made by name.
#define MV_IMPLEMENT_CLASS(ClassName, BaseName, Version)                                \
    ::KelbruEnt::Mien::MvClass* ClassName::StaticClass()                                \
    {                                                                                   \
        if (!s_classDesc)                                                               \
        {                                                                               \
            ::KelbruEnt::Mien::MvClass* base = BaseName::StaticClass();                 \
            s_classDesc = ::KelbruEnt::Mien::MvCreateClass(                             \
                #ClassName, Version, base, sizeof(ClassName),                           \
                &::KelbruEnt::Mien::MvConstructInstance<ClassName>, &s_classDesc);      \
        }                                                                               \
        return s_classDesc;                                                             \
    }

// The same for classes that cannot be constructed by name (abstract ones).
#define MV_IMPLEMENT_ABSTRACT_CLASS(ClassName, BaseName, Version)                       \
    ::KelbruEnt::Mien::MvClass* ClassName::StaticClass()                                \
    {                                                                                   \
        if (!s_classDesc)                                                               \
        {                                                                               \
            ::KelbruEnt::Mien::MvClass* base = BaseName::StaticClass();                 \
            s_classDesc = ::KelbruEnt::Mien::MvCreateClass(                             \
                #ClassName, Version, base, sizeof(ClassName),                           \
                &::KelbruEnt::Mien::MvConstructNothing, &s_classDesc);                  \
        }                                                                               \
        return s_classDesc;                                                             \
    }
