/*
 * Moves persistent data in both directions: one Serialize routine reads or writes depending on the
 * mode the archive was built with. Open creates the tables that the class version, object, name
 * and lazy loader methods all work on; until then, and again after Close, those methods find no
 * tables and mostly return at once. Bytes pass through ReadRaw and WriteRaw or their in-place
 * shortcuts, which advance m_position, the value behind the bounds checks. The first error sticks
 * and stops later transfers. Small caches in front of the tables answer repeated lookups and have
 * to be dropped when the tables change.
 */
#include "runtime/core/MvArchive.h"

#include <cstring>

#include "runtime/core/MvArchiveInstanceSizes.h"
#include "runtime/core/MvArchiveStore.h"
#include "runtime/core/MvArchiveTables.h"
#include "runtime/core/MvClass.h"
#include "runtime/core/MvLazyLoader.h"
#include "runtime/core/MvLog.h"
#include "runtime/core/MvVersion.h"

MV_NAMESPACE_BEGIN

MvArchive::MvArchive(MvArchiveStore* store, int mode, int byteOrder)
    : m_store(store), m_inPlaceReader(nullptr), m_inPlaceWriter(nullptr), m_mode(mode), m_byteOrder(byteOrder), m_fileFormatVersion(0), m_sdkVersion(0),
      m_licenseeVersion(0), m_tables(nullptr), m_progressCallback(nullptr), m_progressStep(0.0f),
      m_bytesProcessed(0), m_progressTotal(0.0f), m_currentFraction(0.0f), m_lastReportedFraction(0.0f),
      m_error(MV_ERROR_SUCCESS), m_position(0), m_length(0), m_headerEnd(0), m_tablesEnd(0),
      m_tablesAdopted(false), m_objectDepth(0)
{
    InvalidateTableCaches();
}

MvArchive::~MvArchive()
{
    Close();
    // A store handed over but never opened is still ours.
    MvArchiveStore::Dispose(m_store);
    m_store = nullptr;
}

MV_ERROR MvArchive::Open()
{
    if (m_tables)
        return MV_ERROR_INTERNAL;  // an archive is not reopened
    m_tables = new MvArchiveTables();
    InvalidateTableCaches();
    m_error = MV_ERROR_SUCCESS;
    m_position = 0;
    return IsLoading() ? ReadHeader() : WriteHeader();
}

void MvArchive::Close()
{
    if (!m_tables)
        return;
    m_sdkVersionText.Deallocate();
    m_licenseeName.Deallocate();
    m_licenseeProjectName.Deallocate();
    // Must come before the tables are deleted, because the list of loaders lives in them. Passing
    // false detaches the loaders without making them read anything.
    ClearLazyLoaders(false);
    delete m_tables;
    m_tables = nullptr;
    // Runs once m_tables is null, so it drops the archive's own pointers into the deleted tables
    // and does not touch the tables themselves.
    InvalidateTableCaches();
    // These two point to the store's reader and write window, so they are cleared before the store
    // is disposed of.
    m_inPlaceReader = nullptr;
    m_inPlaceWriter = nullptr;
    MvArchiveStore::Dispose(m_store);
    m_store = nullptr;
    m_bytesProcessed = 0;
    m_progressTotal = 0.0f;
}

// Ends a failed Open. The code passed in is returned as it is, while GetError may hold an earlier
// one, since SetError keeps the first. Close leaves m_error alone, so the failure can still be
// read afterwards.
MV_ERROR MvArchive::FailOpen(MV_ERROR code)
{
    SetError(code);
    // The store stays until the archive goes (the destructor disposes it),
    // so the caller can still ask it why it did not open.
    MvArchiveStore* store = m_store;
    m_store = nullptr;
    Close();
    m_store = store;
    return code;
}

const char* MvArchive::GetSDKVersionString()
{
    m_sdkVersionText = MvFormatVersionString(m_sdkVersion);
    return m_sdkVersionText.GetData();
}

uint32_t MvArchive::Tell()
{
    return m_store ? m_store->Tell() : 0;
}

void MvArchive::Seek(uint32_t position)
{
    if (!m_store)
        return;
    m_store->Seek(position);
    // Takes the place the store really reached, not the one asked for, because GetBytesLeft is
    // worked out from m_position.
    m_position = m_store->Tell();
}

void MvArchive::SetError(MV_ERROR code)
{
    if (m_error == MV_ERROR_SUCCESS)
        m_error = code;
}

uint32_t MvArchive::GetBytesLeft() const
{
    // Gives 0 once the position has reached or passed the length. A plain unsigned subtraction
    // would wrap: length 100 and position 104 would give 4294967292 bytes left.
    return m_length > m_position ? m_length - m_position : 0;
}

bool MvArchive::CheckCount(uint32_t count, uint32_t minBytesPerElement)
{
    if (IsSaving())
        return true;
    if (HasError())
        return false;
    // The product is taken in 64 bits. With 0x40000000 elements of 4 bytes, a 32-bit product would
    // be 0 and the count would pass whatever the store holds.
    if (static_cast<uint64_t>(count) * minBytesPerElement > GetBytesLeft())
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        return false;
    }
    return true;
}

// ---- raw transfers ----

bool MvArchive::ReadRaw(void* data, uint32_t count)
{
    if (HasError() || !m_store)
    {
        // The target is zeroed on failure so that a caller which ignores the result works with
        // zeros, not with uninitialised memory. The position does not move.
        std::memset(data, 0, count);
        return false;
    }
    if (!m_store->Read(data, count))
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        std::memset(data, 0, count);
        return false;
    }
    m_position += count;
    return true;
}

bool MvArchive::WriteRaw(const void* data, uint32_t count)
{
    if (HasError() || !m_store)
        return false;
    if (!m_store->Write(data, count))
    {
        SetError(MV_ERROR_STORE_NOT_WRITABLE);
        return false;
    }
    m_position += count;
    return true;
}

// The full path for a bool, taken when the inline transfer declines: foreign byte order, a
// progress callback, an error already set, or bytes not available in place.
MvArchive& MvArchive::TransferBool(bool& value)
{
    uint32_t stored = value ? 1 : 0;
    if (IsLoading())
    {
        if (ReadRawInPlace(&stored, 4) && NeedsSwap())
            stored = MvSwapBytes(stored);
        // A failed read has left stored at 0, so the value becomes false. Any stored number other
        // than 1, such as 2, is false as well.
        value = stored == 1;
    }
    else
    {
        if (NeedsSwap())
            stored = MvSwapBytes(stored);
        WriteRawInPlace(&stored, 4);
    }
    UpdateProgress(1);
    return *this;
}

bool MvArchive::SerializeBlock(void* data, uint32_t count, uint32_t unitSize)
{
    // An empty block returns false but sets no error, so a false result alone does not mean that
    // the archive has failed.
    if (!data || count == 0)
        return false;
    // Keeps the byte count within 32 bits. For 8-byte units the largest count let through is
    // 536870911; one more would wrap to 0 bytes. The error differs because a count met while
    // loading is blamed on the file, and one met while saving on the program.
    if (count > 0xFFFFFFFFu / unitSize)
    {
        SetError(IsLoading() ? MV_ERROR_INVALID_ARCHIVE : MV_ERROR_INTERNAL);
        return false;
    }
    const uint32_t bytes = count * unitSize;
    const bool swap = unitSize > 1 && NeedsSwap();
    if (IsLoading())
    {
        UpdateProgress(bytes);
        if (!ReadRawInPlace(data, bytes))
            return false;
        if (swap)
            MvSwapBlock(data, count, unitSize);
        return true;
    }
    // The caller's own buffer is swapped, which saves a second one, so the data is in the wrong
    // order for this host until the swap after the write.
    if (swap)
        MvSwapBlock(data, count, unitSize);
    UpdateProgress(bytes);
    const bool written = WriteRawInPlace(data, bytes);
    // Swapping twice gives back the original bytes. This runs before the result is returned, so
    // the caller's data is restored after a failed write too.
    if (swap)
        MvSwapBlock(data, count, unitSize);
    return written;
}

bool MvArchive::SerializeBytes(void* data, uint32_t count)
{
    return SerializeBlock(data, count, 1);
}

bool MvArchive::SerializeHalfWords(void* data, uint32_t count)
{
    return SerializeBlock(data, count, 2);
}

bool MvArchive::SerializeWords(void* data, uint32_t count)
{
    return SerializeBlock(data, count, 4);
}

bool MvArchive::SerializeDoubleWords(void* data, uint32_t count)
{
    return SerializeBlock(data, count, 8);
}

// ---- class versions ----

uint16_t MvArchive::LookUpClassVersion(const char* className, bool useGivenVersion, uint16_t givenVersion)
{
    if (!m_tables || !className)
        return 0;
    // This version is deliberately not cached. Each object carries its own copy in the stream, and
    // answering from the cache would leave those two bytes unread and shift everything after them.
    if (m_sdkVersion < 1700)
    {
        // Legacy archives carry the version inline.
        uint16_t version = 0;
        *this << version;
        return version;
    }
    uint16_t cached = 0;
    if (m_classVersionCache.Find(className, cached))
        return cached;
    // Only texts the table held (or now holds) are remembered.
    const auto remember = [&](uint16_t version) {
        m_classVersionCache.Remember(className, version);
        return version;
    };
    MvArchiveTables::ClassTable& table = m_tables->classTable;
    if (IsSaving())
    {
        auto found = table.Find(className);
        if (found != table.End())
            return remember(found.GetValue());
        // The tables have already been written at this stage, so a class added now would be in
        // memory but not in the file.
        if (m_tablesAdopted)
        {
            RefuseUncollected("class", className);
            return 0;
        }
        uint16_t version = givenVersion;
        if (!useGivenVersion)
        {
            const MvClass* desc = MvClass::FindClassDesc(className);
            // A class that is not registered is recorded with version 0.
            version = desc ? desc->GetCurrentVersion() : 0;
        }
        table.Insert(className, version);
        return remember(version);
    }
    auto found = table.Find(className);
    // A class that the loaded table does not list has version 0.
    return remember(found != table.End() ? found.GetValue() : 0);
}

void MvArchive::InvalidateTableCaches()
{
    m_classVersionCache.Clear();
    m_nameIndexCache.Clear();
    // Empty slots hold a null entry. AddName sends names without an entry down the text path, so a
    // lookup cannot match an empty slot by accident.
    for (NameEntrySlot& slot : m_nameEntrySlots)
        slot = NameEntrySlot{nullptr, kNoIndex};
    for (uint8_t& way : m_nameEntryNextWay)
        way = 0;
    // With a count of 0, FindName sends each index to the tree in FindNameInTables until
    // BuildNameIndex has run again.
    m_namesByIndex = nullptr;
    m_namesByIndexCount = 0;
    if (m_tables)
    {
        m_tables->namesByIndex.Clear();
        m_tables->nameIndicesByEntry.Clear();
    }
}

// Lays the name tree out as an array of pointers, so that FindName can index it directly. The
// pointers lead to the names inside the tree, so the view has to be invalidated before those
// entries go away.
void MvArchive::BuildNameIndex()
{
    m_namesByIndex = nullptr;
    m_namesByIndexCount = 0;
    if (!m_tables)
        return;
    MvArray<const MvName*>& flat = m_tables->namesByIndex;
    flat.Clear();
    const MvArchiveTables::NameIndexTree& tree = m_tables->nameIndexTree;
    flat.Reserve(tree.GetCount());
    for (auto it = tree.Begin(); it != tree.End(); ++it)
    {
        // The array position must equal the stored index. Keys 0, 1, 2 pass; with keys 0, 1, 3 the
        // third key meets a length of 2 and the whole array is dropped, since position 2 would
        // hold the name of index 3.
        if (it.GetKey() != flat.Length())
        {
            // Sparse indices: lookups stay with the tree.
            flat.Clear();
            return;
        }
        flat.PushBack(&it.GetValue().name);
    }
    // Published only after the loop has finished, so FindName does not see a partly filled array.
    m_namesByIndex = flat.GetData();
    m_namesByIndexCount = flat.Length();
}

bool MvArchive::ContainsClass(const char* className) const
{
    if (!IsLoading() || !m_tables || !className || m_sdkVersion < 1700)
        return false;
    return m_tables->classTable.GetBin(MvArchiveTables::ClassTable::GetBinIndex(className)).Find(className).GetNode() !=
           nullptr;
}

void MvArchive::RefuseUncollected(const char* what, const char* text)
{
    MV_LOG(Logging::Error) << "Save error: the writing pass met a " << what << " that the collecting pass did not: "
                           << text;
    SetError(MV_ERROR_INTERNAL);
}

// ---- object table ----

uint32_t MvArchive::AddObject(MvObject* object, uint32_t index)
{
    if (!object || !m_tables)
        return kNoIndex;
    // New objects are numbered by the table's size: with 0, 1 and 2 taken, the next one gets 3.
    // Loading passes the index from the file instead, so that later references to it find the same
    // object.
    if (index == kNoIndex)
    {
        // One walk for a new object: the refused insert is what tells a
        // known one.
        index = m_tables->objectsByIndex.GetCount();
        if (m_tables->indicesByObject.Insert(object, index) == m_tables->indicesByObject.End())
            return m_tables->indicesByObject.Find(object).GetValue();
        m_tables->objectsByIndex.Insert(index, object);
        return index;
    }
    m_tables->objectsByIndex.Insert(index, object);
    m_tables->indicesByObject.Insert(object, index);
    return index;
}

uint32_t MvArchive::AddObject(MvObject* object, bool& added)
{
    // Whether the object was new is told by the growth of the table: a known object leaves the
    // count as it was.
    const uint32_t before = m_tables ? m_tables->indicesByObject.GetCount() : 0;
    const uint32_t index = AddObject(object);
    added = m_tables && m_tables->indicesByObject.GetCount() != before;
    return index;
}

uint32_t MvArchive::GetObjectIndex(const MvObject* object) const
{
    if (!object || !m_tables)
        return kNoIndex;
    auto found = m_tables->indicesByObject.Find(const_cast<MvObject*>(object));
    return found != m_tables->indicesByObject.End() ? found.GetValue() : kNoIndex;
}

MvObject* MvArchive::GetObjectPointer(uint32_t index) const
{
    if (!m_tables)
        return nullptr;
    auto found = m_tables->objectsByIndex.Find(index);
    return found != m_tables->objectsByIndex.End() ? found.GetValue() : nullptr;
}

MvObject* MvArchive::ReplaceObject(MvObject* object, uint32_t index)
{
    if (index == kNoIndex || !m_tables)
        return nullptr;
    MvObject* old = GetObjectPointer(index);
    // The old pair leaves both tables before the new one enters, so the old object no longer leads
    // to this index. With a null object the index stays listed but GetObjectPointer returns null
    // for it.
    m_tables->objectsByIndex.Remove(index);
    if (old)
        m_tables->indicesByObject.Remove(old);
    m_tables->objectsByIndex.Insert(index, object);
    if (object)
        m_tables->indicesByObject.Insert(object, index);
    return old;
}

bool MvArchive::ClaimObject(const MvObject* object)
{
    if (IsSaving() || !object)
        return true;
    // An object cannot be owned from inside its own Serialize: that is a
    // cycle of owners, which nothing would ever free.
    if (!CanClaimObject(object) || !m_tables->ownedObjects.Insert(object, 0).GetNode())
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        return false;
    }
    return true;
}

bool MvArchive::IsObjectClaimed(const MvObject* object) const
{
    return m_tables && object && m_tables->ownedObjects.Find(object).GetNode();
}

bool MvArchive::CanClaimObject(const MvObject* object) const
{
    if (!m_tables || !object || IsObjectClaimed(object))
        return false;
    // Walks the chain of references now being read. If A, in slot 0, reads B and B holds an owning
    // reference back to A, A is found here and the claim is refused.
    for (uint32_t i = 0; i < m_objectDepth; ++i)
        if (m_objectsInProgress[i] == object)
            return false;
    return true;
}

bool MvArchive::ClaimTreeNodeIndex(uint32_t index)
{
    if (!m_tables || HasError())
        return false;
    // Tree nodes and objects share one range of indices. This refuses a node whose index is an
    // object's; SerializeObjectReference makes the opposite check against treeNodeIndices.
    if (index == kNoIndex || GetObjectPointer(index) ||
        !m_tables->treeNodeIndices.Insert(index))
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        return false;
    }
    return true;
}

// ---- object references ----

void MvArchive::SerializeObjectReference(MvObject*& object, const MvClass* expected, bool owned)
{
    if (!m_tables)
        return;
    if (IsSaving())
    {
        uint32_t index = kNoIndex;
        if (!object)
        {
            *this << index;
            return;
        }
        bool added = false;
        // The object enters the table before its body is written, so a reference back to it from
        // inside that body ends the recursion. The first reference writes index, class name, size
        // and body; later ones write the index alone.
        index = AddObject(object, added);
        *this << index;
        if (!added)
            return;
        const MvClass* desc = object->GetClassDesc();
        MvName className = desc->GetName();
        *this << className;
        uint32_t size = MvGetArchiveInstanceSize(className.GetAsCstr());
        *this << size;
        ++m_objectDepth;
        object->Serialize(*this);
        --m_objectDepth;
        return;
    }

    if (HasError())
        return;
    uint32_t index = kNoIndex;
    *this << index;
    // Has to come before the index is used: a failed read yields 0, which could be the index of a
    // real object.
    if (HasError())
        return;
    if (index == kNoIndex)
    {
        object = nullptr;
        return;
    }
    if (m_tables->treeNodeIndices.Contains(index))
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    if (MvObject* known = GetObjectPointer(index))
    {
        // The kind is checked here too, because the same index may be referred to from places that
        // expect different classes. The claim is tried only once the kind fits, so a reference of
        // the wrong kind does not mark the object as owned.
        if ((expected && !known->IsKindOf(expected)) || (owned && !ClaimObject(known)))
        {
            SetError(MV_ERROR_INVALID_ARCHIVE);
            return;
        }
        object = known;
        return;
    }

    MvName className;
    // Archives before SDK version 1600 store the class name here as plain text.
    if (m_sdkVersion < 1600)
    {
        MvString text;
        *this << text;
        className = text;
    }
    else
    {
        *this << className;
    }
    // Read to move past the field; nothing below depends on its value.
    uint32_t size = 0;
    *this << size;
    if (HasError())
        return;
    const MvClass* desc = MvClass::FindClassDesc(className);
    // The depth test also guards m_objectsInProgress: its last slot is 1023, so an object met at
    // depth 1024 is refused before anything is stored there.
    if (!desc || (expected && !desc->IsKindOf(expected)) || m_objectDepth >= kMaxObjectDepth)
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    MvObject* created = desc->ConstructObject();
    if (!created)
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    // Set before the body is read, so the caller holds the object even if its Serialize runs into
    // an error.
    object = created;
    // Registered before Serialize so that references to this object from within its own body
    // resolve to it and do not construct a second one.
    AddObject(created, index);
    // Must come before the object is put in progress below; after that, CanClaimObject would take
    // the claim for a cycle and refuse it.
    if (owned)
        ClaimObject(created);
    m_objectsInProgress[m_objectDepth++] = created;
    created->Serialize(*this);
    --m_objectDepth;
}

// ---- names ----

uint32_t MvArchive::AddName(const char* text)
{
    if (!m_tables)
        return kNoIndex;
    // A null text is stored as the empty name.
    if (!text)
        text = "";
    uint32_t cached = kNoIndex;
    if (m_nameIndexCache.Find(text, cached))
        return cached;
    auto found = m_tables->nameTextTree.Find(text);
    if (found != m_tables->nameTextTree.End())
    {
        m_nameIndexCache.Remember(text, found.GetValue());
        return found.GetValue();
    }
    if (m_tablesAdopted)
    {
        RefuseUncollected("name", text);
        return kNoIndex;
    }
    // Names are numbered from 0 in the order they are first met, and both trees get the same
    // number: one leads from index to name, the other from text to index.
    const uint32_t index = m_tables->nameIndexTree.GetCount();
    MvString key(text);
    m_tables->nameIndexTree.Insert(index, MvArchiveNameEntry(key));
    m_tables->nameTextTree.Insert(key, index);
    m_nameIndexCache.Remember(text, index);
    return index;
}

// Tries the cheapest lookup first: the small slot cache by entry address, then the tables' map by
// entry, and last the text. A hit in a later step is copied into the earlier ones, so the next
// save of the same name ends sooner.
uint32_t MvArchive::AddName(const MvName& name)
{
    const MvNameEntry* entry = name.GetEntry();
    if (!m_tables || !entry)
        return AddName(name.GetAsCstr());
    uint32_t cached = kNoIndex;
    if (FindNameEntryIndex(entry, cached))
        return cached;
    auto known = m_tables->nameIndicesByEntry.Find(entry);
    if (known != m_tables->nameIndicesByEntry.End())
    {
        RememberNameEntryIndex(entry, known.GetValue());
        return known.GetValue();
    }
    const uint32_t index = AddName(name.GetAsCstr());
    auto stored = m_tables->nameIndexTree.Find(index);
    if (index == kNoIndex || stored == m_tables->nameIndexTree.End())
        return index;
    // The name kept in the table is made to share this entry, whose address becomes a key just
    // below.
    MvName& held = stored.GetValue().name;
    if (held.GetEntry() != entry)
        held = name;
    m_tables->nameIndicesByEntry.Insert(entry, index);
    RememberNameEntryIndex(entry, index);
    return index;
}

bool MvArchive::FindNameEntryIndex(const MvNameEntry* entry, uint32_t& index) const
{
    // Each set covers four neighbouring slots: set 5 is slots 20 to 23. Only those four are
    // compared, since an entry's address fixes its set.
    const NameEntrySlot* set = &m_nameEntrySlots[NameEntrySetOf(entry) * kNameEntryWays];
    for (uint32_t way = 0; way < kNameEntryWays; ++way)
        if (set[way].entry == entry)
        {
            index = set[way].index;
            return true;
        }
    return false;
}

void MvArchive::RememberNameEntryIndex(const MvNameEntry* entry, uint32_t index)
{
    const uint32_t setIndex = NameEntrySetOf(entry);
    uint8_t& way = m_nameEntryNextWay[setIndex];
    m_nameEntrySlots[setIndex * kNameEntryWays + way] = NameEntrySlot{entry, index};
    // The ways are filled in turn, 0, 1, 2, 3 and then 0 again, so a fifth entry in a set replaces
    // the oldest.
    way = static_cast<uint8_t>((way + 1) % kNameEntryWays);
}

MvName MvArchive::GetName(uint32_t index)
{
    const MvName* name = FindName(index);
    return name ? *name : MvName();
}

// Takes the indices that the flat view does not cover, which is all of them when the stored
// indices have gaps. The result points into the table and does not outlive it.
const MvName* MvArchive::FindNameInTables(uint32_t index)
{
    if (!m_tables)
        return nullptr;
    auto found = m_tables->nameIndexTree.Find(index);
    if (found == m_tables->nameIndexTree.End())
    {
        SetError(MV_ERROR_INVALID_ARCHIVE);
        return nullptr;
    }
    return &found.GetValue().name;
}

// ---- progress ----

void MvArchive::SetProgressCallback(MvProgressCallback callback, float step)
{
    m_progressCallback = callback;
    m_progressStep = step;
}

void MvArchive::ReportProgress(uint32_t count)
{
    m_bytesProcessed += count;
    m_currentFraction = static_cast<float>(m_bytesProcessed) / m_progressTotal;
    // The distance is measured from the last report, not from fixed marks. With a step of 0.25, a
    // call at 0.2 is silent, one at 0.3 reports, and the next report is due at about 0.55.
    if (m_progressStep <= m_currentFraction - m_lastReportedFraction)
    {
        m_progressCallback(m_currentFraction);
        m_lastReportedFraction = m_currentFraction;
    }
}

// ---- lazy loaders ----

void MvArchive::AddLazyLoader(MvLazyLoader* loader)
{
    if (!loader || !m_tables)
        return;
    // A loader that already has an archive keeps it. Otherwise it is given the store's position at
    // this moment, so it matters where in the reading this is called.
    if (!loader->GetArchive())
        loader->Attach(this, static_cast<int32_t>(Tell()));
    m_tables->lazyLoaders.PushBack(loader);
}

void MvArchive::RemoveLazyLoader(MvLazyLoader* loader)
{
    if (!m_tables)
        return;
    const int32_t found = m_tables->lazyLoaders.Find(loader);
    // A loader that is not registered here is left alone and not detached.
    if (found < 0)
        return;
    m_tables->lazyLoaders.Remove(static_cast<uint32_t>(found));
    loader->Detach();
}

void MvArchive::ClearLazyLoaders(bool loadFirst)
{
    if (!m_tables)
        return;
    MvArray<MvLazyLoader*>& loaders = m_tables->lazyLoaders;
    // The length is read again on each turn, so a loader registered while another one loads is
    // handled in the same pass.
    for (uint32_t i = 0; i < loaders.Length(); ++i)
    {
        MvLazyLoader* loader = loaders[i];
        if (!loader)
            continue;
        // Loading comes before Detach, while the loader still has its archive.
        if (loadFirst)
            loader->Load();
        loader->Detach();
    }
    loaders.Clear();
}

// ---- non-member transfers ----

MvArchive& operator<<(MvArchive& archive, MvObject& object)
{
    // Transfers the object's content alone, with no index or class name, so the loading side must
    // already have an object of the right class.
    object.Serialize(archive);
    return archive;
}

MV_NAMESPACE_END
