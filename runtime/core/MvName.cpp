/*
 * Interns texts: equal texts share one counted entry in a hash table, and a handle holds a pointer
 * to that entry. A text first passes the text rules, then is looked up under the lock, and a new
 * entry is made when none matches. Copying and assigning adjust the counts, and the last handle to
 * go takes the entry out of the table. Startup must run before names are made from text; after
 * Shutdown the null table pointer makes the destructors of remaining handles do nothing. Renaming
 * changes the shared entry, so all its handles show the new text.
 */
#include "runtime/core/MvName.h"

#include <cstring>
#include <mutex>

#include "runtime/core/MvClass.h"
#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvNameEntry.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvNameEntry, MvRefObject, 0)

void MvNameEntry::Serialize(MvArchive&) {}

namespace {

using NameTable = MvHashTable<MvString, MvNameEntry*, 12, const char*>;

// The name manager's process-wide state: the table and the three built-in
// names, which live from start-up to shut-down. Handles are made, copied and
// dropped on several threads at once (analyses run in parallel): the table
// and every entry's count change only under the lock.
struct NameManager
{
    // Not recursive: code that holds it must not make, assign or destroy a handle in a way that
    // locks again.
    std::mutex lock;
    NameTable* table = nullptr;
    MvName* emptyName = nullptr;
    MvName* defaultName = nullptr;
    MvName* newActorName = nullptr;
    // Optional callback that lets other code forbid renaming a given text; null means no such
    // check.
    MvName::ReservedTextFn reservedTextGuard = nullptr;
};
// Constant-initialised, so handles made by constructors of other global objects find a null table
// rather than unset memory.
constinit NameManager g_names;

// One more than the longest name, for the terminating zero.
constexpr uint32_t kWorkBufferSize = MvName::kMaxLength + 1;

// Lets go of one reference; the last one removes the entry. Under the lock.
void DropEntry(MvNameEntry* entry)
{
    if (!entry)
        return;
    if (entry->GetRefCount() == 1)
    {
        // The table is searched by the entry's own text, so this must happen while the entry still
        // exists.
        g_names.table->Remove(entry->GetText()->GetData());
        entry->Release();
        delete entry;
        return;
    }
    entry->Release();
}

// Applies the text rules into out; false when the text is too long to be a
// name (it then becomes the empty name).
void ApplyTextRules(const char* text, char (&out)[kWorkBufferSize])
{
    uint32_t n = 0;
    if (text)
    {
        for (; text[n] && n < kWorkBufferSize; ++n)
        {
            char c = text[n];
            // Replaces two characters: a|b becomes a_b, and a double quote becomes a single one.
            out[n] = c == '|' ? '_' : (c == '"' ? '\'' : c);
        }
        // The buffer filled up before the text ended. A text of exactly kMaxLength characters
        // still fits, with its terminator in the last place; one more character gives the empty
        // text.
        if (n == kWorkBufferSize)
            n = 0;
    }
    out[n] = '\0';
}

const MvString& EmptyText()
{
    // A static object, because callers receive a reference that must outlive the call.
    static const MvString empty;
    return empty;
}

}  // namespace

MvName::MvName() : m_entry(nullptr)
{
    if (!g_names.table)
        return;  // a handle made before start-up stays null
    // Shares the built-in empty entry without a table lookup. The other branch serves handles made
    // before that entry exists.
    if (g_names.emptyName && g_names.emptyName->m_entry)
        SetEntry(g_names.emptyName->m_entry);
    else
        SetText("");
}

MvName::MvName(const char* text) : m_entry(nullptr)
{
    if (!g_names.table)
    {
        MV_LOG(Logging::Panic) << "Attempt to create name " << (text ? text : "") << " before MvName::Startup() called!";
        return;
    }
    SetText(text);
}

// Delegates, so the check for start-up and the text rules apply here too.
MvName::MvName(const MvString& text) : MvName(text.GetData())
{
}

MvName::MvName(const MvName& other) : m_entry(other.m_entry)
{
    if (!g_names.table)
    {
        MV_LOG(Logging::Panic) << "Attempt to copy construct name before MvName::Startup() called!";
        return;
    }
    if (m_entry)
    {
        // The pointer was copied above; only the count needs the lock. A null handle copies as
        // null and takes no count.
        const std::lock_guard<std::mutex> lock(g_names.lock);
        m_entry->AddRef();
    }
}

MvName::~MvName()
{
    ReleaseEntry();
}

MvName& MvName::operator=(const char* text)
{
    if (!g_names.table)
    {
        MV_LOG(Logging::Panic) << "Attempt to assign to name with other = " << (text ? text : "") << " before MvName::Startup() called!";
        return *this;
    }
    // The text may be this name's own: look it up before letting go.
    MvName replacement(text);
    *this = replacement;
    return *this;
}

MvName& MvName::operator=(const MvString& text)
{
    return *this = text.GetData();
}

// Switches entries under a single lock. Two handles on the same entry work too, as the count goes
// up before it goes down.
MvName& MvName::operator=(const MvName& other)
{
    if (this == &other)
        return *this;
    if (!g_names.table)
    {
        MV_LOG(Logging::Panic) << "Attempt to assign to name before MvName::Startup() called!";
        return *this;
    }
    const std::lock_guard<std::mutex> lock(g_names.lock);
    MvNameEntry* entry = other.m_entry;
    // The new entry is counted before the old one is dropped; otherwise dropping the last
    // reference to a shared entry would delete it just before its reuse.
    if (entry)
        entry->AddRef();
    DropEntry(m_entry);
    m_entry = entry;
    return *this;
}

// Builds an empty name in raw memory supplied by the caller. Nothing already there is released,
// and the caller has to run the destructor.
void MvName::ConstructInPlace(void* place)
{
    new (place) MvName();
}

// Moves this handle to an entry that is already in the table; null just lets go of the current
// one.
void MvName::SetEntry(MvNameEntry* entry)
{
    if (entry == m_entry)
        return;
    const std::lock_guard<std::mutex> lock(g_names.lock);
    if (entry)
        entry->AddRef();
    DropEntry(m_entry);
    m_entry = entry;
}

// Finds or creates the entry for a text. It overwrites m_entry without dropping it, so it must be
// called on a handle that holds none, as the constructors do.
void MvName::SetText(const char* text)
{
    if (!g_names.table)
    {
        MV_LOG(Logging::Panic) << "Attempt to create name " << (text ? text : "") << " before MvName::Startup() called!";
        return;
    }
    char work[kWorkBufferSize];
    // Done before taking the lock, since it touches only the local buffer.
    ApplyTextRules(text, work);

    // Lookup and insertion share one lock, so two threads cannot both add the same text.
    const std::lock_guard<std::mutex> lock(g_names.lock);
    MvNameEntry* entry;
    NameTable::Iterator found = g_names.table->Find(static_cast<const char*>(work));
    if (found != g_names.table->End())
    {
        entry = found.GetValue();
    }
    else
    {
        entry = new MvNameEntry();
        NameTable::Iterator inserted = g_names.table->Insert(static_cast<const char*>(work), entry);
        // The entry refers to the key stored in the table rather than to the local buffer, which
        // ends with this call.
        entry->SetText(&inserted.GetKey());
    }
    m_entry = entry;
    entry->AddRef();
}

void MvName::ReleaseEntry()
{
    // Without a table the entry may already have been deleted by Shutdown, so the pointer must not
    // be followed.
    if (!g_names.table || !m_entry)
        return;
    const std::lock_guard<std::mutex> lock(g_names.lock);
    DropEntry(m_entry);
    m_entry = nullptr;
}

// A null handle stands in for the empty name. Takes no lock itself, which lets GetRefCount call it
// while holding the lock.
MvNameEntry* MvName::Entry() const
{
    if (m_entry)
        return m_entry;
    return g_names.emptyName ? g_names.emptyName->m_entry : nullptr;
}

const MvString& MvName::GetAsString() const
{
    MvNameEntry* entry = Entry();
    return entry && entry->GetText() ? *entry->GetText() : EmptyText();
}

const char* MvName::GetAsCstr() const
{
    return GetAsString().GetData();
}

// Compares with the stored text, case included, and without applying the text rules to the
// argument. Null equals no name, not even the empty one.
bool MvName::operator==(const char* text) const
{
    return text && std::strcmp(GetAsCstr(), text) == 0;
}

// Orders by text, byte by byte, so the result does not depend on where entries lie in memory.
bool MvName::operator<(const MvName& other) const
{
    return std::strcmp(GetAsCstr(), other.GetAsCstr()) < 0;
}

bool MvName::operator>(const MvName& other) const
{
    return std::strcmp(GetAsCstr(), other.GetAsCstr()) > 0;
}

// Counts the handles on the shared entry, not on this handle alone; a null handle reports the
// count of the empty name.
uint32_t MvName::GetRefCount() const
{
    const std::lock_guard<std::mutex> lock(g_names.lock);
    MvNameEntry* entry = Entry();
    return entry ? entry->GetRefCount() : 0;
}

// Looks the text up exactly as given and creates nothing. The text rules are not applied, so a|b
// is not found when the table holds a_b.
bool MvName::Exists(const char* text)
{
    if (!g_names.table || !text)
        return false;
    const std::lock_guard<std::mutex> lock(g_names.lock);
    return g_names.table->Find(text) != g_names.table->End();
}

void MvName::SetReservedTextGuard(ReservedTextFn guard)
{
    g_names.reservedTextGuard = guard;
}

// Gives the shared entry a new text, and with it every handle on that entry. Refuses built-in
// names, names of classes, guarded texts, an unchanged text and a text already in the table.
bool MvName::Rename(const char* newText)
{
    if (!g_names.table || !m_entry)
        return false;
    const char* current = GetAsCstr();
    if ((g_names.emptyName && *this == *g_names.emptyName) ||
        (g_names.defaultName && *this == *g_names.defaultName) ||
        (g_names.newActorName && *this == *g_names.newActorName))
        return false;
    if (MvClass::FindClassDesc(current))
        return false;
    if (g_names.reservedTextGuard && g_names.reservedTextGuard(current))
        return false;

    char work[kWorkBufferSize];
    // A text that is too long turns into the empty text here, which is then refused below because
    // the built-in empty name holds that key.
    ApplyTextRules(newText, work);
    if (std::strcmp(work, current) == 0)
        return false;
    const std::lock_guard<std::mutex> lock(g_names.lock);
    if (g_names.table->Find(static_cast<const char*>(work)) != g_names.table->End())
        return false;

    // The old key has to go before the entry is inserted again, or the entry would be listed under
    // both texts.
    g_names.table->Remove(current);
    NameTable::Iterator inserted = g_names.table->Insert(static_cast<const char*>(work), m_entry);
    // The entry's text pointed at the key just removed, so it must be moved to the new key.
    m_entry->SetText(&inserted.GetKey());
    return true;
}

void MvName::Startup()
{
    MV_LOG(Logging::Detail) << "Starting up name manager...";
    Logging::MvLogManager::Indent();
    MV_LOG(Logging::Verbose) << "MV_ALLOW_SPACES_IN_NAMES is " << 1 << ".";
    MV_LOG(Logging::Verbose) << "MV_MAX_NAME_LENGTH is " << 512 << ".";
    // A second call without a shutdown in between keeps the existing table and names.
    if (!g_names.table)
    {
        // Comes first, because the name constructors below refuse to work while the table is null.
        g_names.table = new NameTable();
        MvNameEntry::StaticClass();
        g_names.emptyName = new MvName("");
        g_names.defaultName = new MvName("Default");
        g_names.newActorName = new MvName("NewActor");
    }
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Name manager startup complete.";
}

void MvName::Shutdown()
{
    MV_LOG(Logging::Detail) << "Shutting down name manager...";
    Logging::MvLogManager::Indent();
    if (g_names.table)
    {
        // Entries die whatever their count; handles that outlive this are inert.
        while (g_names.table->GetNumEntries() > 0)
        {
            NameTable::Iterator first = g_names.table->Begin();
            // Fetched before the removal, after which the iterator's element is gone.
            MvNameEntry* entry = first.GetValue();
            g_names.table->Remove(first.GetKey().GetData());
            delete entry;
        }
        g_names.table->Clear();
        // The built-in handles' entries are gone: free the handles without
        // touching them.
        NameTable* table = g_names.table;
        // Cleared before the handles are deleted, so that their destructors return early in
        // ReleaseEntry instead of using deleted entries.
        g_names.table = nullptr;
        delete g_names.emptyName;
        delete g_names.defaultName;
        delete g_names.newActorName;
        g_names.emptyName = g_names.defaultName = g_names.newActorName = nullptr;
        delete table;
    }
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Detail) << "Name manager shutdown complete.";
}

void MvName::DumpStats()
{
    if (!g_names.table)
        return;
    const NameTable& table = *g_names.table;
    const MvHashTableStats& stats = table.GetStats();
    // The minimum starts at the largest value, so the first bin replaces it.
    uint32_t usedBins = 0, minBin = 0xFFFFFFFFu, maxBin = 0, totalNodes = 0;
    for (uint32_t i = 0; i < NameTable::GetNumBins(); ++i)
    {
        uint32_t count = table.GetBin(i).GetCount();
        usedBins += count > 0 ? 1 : 0;
        minBin = count < minBin ? count : minBin;
        maxBin = count > maxBin ? count : maxBin;
        totalNodes += count;
    }
    uint32_t bytes = 49152;
    for (NameTable::ConstIterator it = table.Begin(); it != table.End(); ++it)
        bytes += it.GetKey().Length() + 89;

    MV_LOG(Logging::Info) << "Name table stats:";
    Logging::MvLogManager::Indent();
    MV_LOG(Logging::Info) << stats.entries << " unique names";
    MV_LOG(Logging::Info) << stats.collisions << " peak collisions";
    MV_LOG(Logging::Info) << stats.inserts << " peak unique names";
    MV_LOG(Logging::Info) << stats.probes << " peak probes";
    MV_LOG(Logging::Info) << usedBins << " used / " << NameTable::GetNumBins() << " total hash bins";
    MV_LOG(Logging::Info) << "minimum bin size: " << minBin;
    MV_LOG(Logging::Info) << "maximum bin size: " << maxBin;
    // Whole-number division, so this shows 0 while there are fewer names than bins.
    MV_LOG(Logging::Info) << "average bin size: " << totalNodes / NameTable::GetNumBins();
    MV_LOG(Logging::Info) << bytes << " bytes used";
    Logging::MvLogManager::Unindent();
}

void MvName::DumpNameTable()
{
    if (!g_names.table)
        return;
    const NameTable& table = *g_names.table;
    MV_LOG(Logging::Info) << "Name table [" << table.GetNumEntries() << " names]:";
    Logging::MvLogManager::Indent();
    uint32_t number = 0;
    for (NameTable::ConstIterator it = table.Begin(); it != table.End(); ++it, ++number)
    {
        // Read from the entry itself; asking through a temporary handle would raise the count
        // shown.
        uint32_t count = it.GetValue()->GetRefCount();
        MV_LOG(Logging::Info) << "[" << number << "]: " << it.GetKey().GetData() << " (" << count
                              << (count > 1 ? " references)" : " reference)");
    }
    Logging::MvLogManager::Unindent();
}

MV_NAMESPACE_END
