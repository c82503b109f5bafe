/*
 * Keeps the table of class descriptions and answers lookups by name, by index and by ancestry.
 * Startup must run before classes register: the constructor adds a description to the table, and
 * Shutdown deletes each one in it along with the table. Name lookups scan from the front, while
 * IsKindOf follows base pointers and needs no table. The lookup calls log an error and return null
 * or 0 when the table does not exist.
 */
#include "runtime/core/MvClass.h"

#include <cstring>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

namespace {

// The class table, in registration order; exists from class-manager
// start-up to shut-down.
MvArray<MvClass*>* g_classTable = nullptr;

}  // namespace

MvClass* MvCreateClass(const char* name, uint16_t version, MvClass* base, uint32_t size,
                       MvConstructFn construct, MvClass** cache)
{
    return new MvClass(name, version, base, size, construct, cache);
}

MvClass::MvClass(const char* name, uint16_t version, MvClass* base, uint32_t size,
                 MvConstructFn construct, MvClass** cache)
    : m_name(name), m_version(version), m_base(base), m_children(0), m_size(size),
      m_construct(construct), m_cache(cache)
{
    // Without a table the description is neither listed nor counted as a child of its base, and
    // Shutdown will not delete it.
    if (!g_classTable)
    {
        MV_LOG(Logging::Error) << "Attempt to create MvClass before MvClass::Startup() called!";
        return;
    }
    // A duplicate is only logged and still joins the table; name lookups keep returning the entry
    // registered first.
    if (FindClassDesc(m_name))
        MV_LOG(Logging::Error) << "Attempt to create duplicate MvClass!";
    // Counts direct children only: with C derived from B and B from A, A and B each have one.
    if (m_base)
        ++m_base->m_children;
    g_classTable->PushBack(this);
}

MvClass::~MvClass()
{
    // Clearing the cache makes the next StaticClass call register again instead of returning a
    // deleted description. A cache that holds a different description is left alone.
    if (m_cache && *m_cache == this)
        *m_cache = nullptr;
}

MvClass* MvClass::FindClassDesc(const MvName& name)
{
    if (!g_classTable)
    {
        MV_LOG(Logging::Error) << "Attempt to find class description before MvClass::Startup() called!";
        return nullptr;
    }
    for (uint32_t i = 0; i < g_classTable->Length(); ++i)
        if ((*g_classTable)[i]->m_name == name)
            return (*g_classTable)[i];
    return nullptr;
}

MvClass* MvClass::FindClassDesc(const char* name)
{
    if (!g_classTable)
    {
        MV_LOG(Logging::Error) << "Attempt to find class description before MvClass::Startup() called!";
        return nullptr;
    }
    if (!name)
        return nullptr;
    // One entry per text: comparing texts finds the same class as comparing
    // entries, without creating a name for a text that names no class.
    for (uint32_t i = 0; i < g_classTable->Length(); ++i)
        if (std::strcmp((*g_classTable)[i]->m_name.GetAsCstr(), name) == 0)
            return (*g_classTable)[i];
    return nullptr;
}

uint32_t MvClass::GetNumClasses()
{
    if (!g_classTable)
    {
        MV_LOG(Logging::Error) << "Attempt to get the number of classes before MvClass::Startup() called!";
        return 0;
    }
    return g_classTable->Length();
}

MvClass* MvClass::GetClass(uint32_t index)
{
    if (!g_classTable)
    {
        MV_LOG(Logging::Error) << "Attempt to get class before MvClass::Startup() called!";
        return nullptr;
    }
    // index must be below GetNumClasses().
    return (*g_classTable)[index];
}

bool MvClass::IsKindOf(const MvClass* other) const
{
    // The walk starts at this class, so a class is a kind of itself. It stops before comparing
    // null, so a null other gives false.
    for (const MvClass* desc = this; desc; desc = desc->m_base)
        if (desc == other)
            return true;
    return false;
}

MvObject* MvClass::ConstructObject() const
{
    // Classes set up by either implement macro carry a function, so this covers descriptions
    // created with a null one.
    if (!m_construct)
    {
        MV_LOG(Logging::Warning) << "MvClass::ConstructObject() returning NULL.";
        return nullptr;
    }
    return m_construct();
}

void MvClass::Startup()
{
    MV_LOG(Logging::Detail) << "Starting up class manager...";
    Logging::MvLogManager::Indent();
    // A repeated Startup keeps the existing table and its classes.
    if (!g_classTable)
    {
        g_classTable = new MvArray<MvClass*>();
        g_classTable->Reserve(64);
    }
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Class manager startup complete.";
}

void MvClass::Shutdown()
{
    MV_LOG(Logging::Detail) << "Shutting down class manager...";
    Logging::MvLogManager::Indent();
    if (g_classTable)
    {
        // Bases come first in the table and are deleted before their derived classes; this works
        // because the destructor does not read m_base. Class pointers held elsewhere are invalid
        // afterwards.
        for (uint32_t i = 0; i < g_classTable->Length(); ++i)
        {
            delete (*g_classTable)[i];
            (*g_classTable)[i] = nullptr;
        }
        delete g_classTable;
        g_classTable = nullptr;
    }
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Class manager shutdown complete.";
}

void MvClass::DumpClassTable()
{
    // Before Startup this is 0, after a logged error, and the loop never calls GetClass.
    uint32_t count = GetNumClasses();
    MV_LOG(Logging::Info) << "Class table [" << count << " classes]:";
    Logging::MvLogManager::Indent();
    for (uint32_t i = 0; i < count; ++i)
    {
        const MvClass* desc = GetClass(i);
        MV_LOG(Logging::Info) << "[" << i << "]: " << desc->m_name.GetAsCstr() << " {"
                              << (desc->m_base ? desc->m_base->m_name.GetAsCstr() : "null") << "} - "
                              << "version " << static_cast<uint32_t>(desc->m_version) << " | "
                              << desc->m_children << " children | " << desc->m_size << " bytes ";
    }
    Logging::MvLogManager::Unindent();
}

MV_NAMESPACE_END
