#pragma once
// A handle to a shared, reference-counted entry of the process-wide name
// table: equal texts share one entry, copying a name copies a pointer and
// comparing two names compares two pointers. Renaming changes the text for
// every holder at once.
//
// Text rules: at most 511 characters (longer texts become the empty name),
// '|' becomes '_' and '"' becomes '\''.

#include <cstdint>

#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvNameEntry;

class MvName
{
public:
    static constexpr uint32_t kMaxLength = 511;

    MvName();
    MvName(const char* text);  // NOLINT: names are made from texts everywhere
    MvName(const MvString& text);  // NOLINT
    MvName(const MvName& other);
    ~MvName();

    MvName& operator=(const char* text);
    MvName& operator=(const MvString& text);
    MvName& operator=(const MvName& other);

    // Constructs an empty name at place (array element construction).
    static void ConstructInPlace(void* place);

    const MvString& GetAsString() const;
    const char* GetAsCstr() const;

    bool operator==(const MvName& other) const { return Entry() == other.Entry(); }
    bool operator!=(const MvName& other) const { return !(*this == other); }
    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator<(const MvName& other) const;
    bool operator>(const MvName& other) const;

    // Whether the text, as given (no text rules), is in the table.
    static bool Exists(const char* text);
    // Renames the shared entry; false when refused.
    bool Rename(const char* newText);

    // A rename is also refused for texts this guard reports as reserved
    // (link-function and parameter names); installed by their registry.
    using ReservedTextFn = bool (*)(const char* text);
    static void SetReservedTextGuard(ReservedTextFn guard);

    static void Startup();
    static void Shutdown();
    static void DumpStats();
    static void DumpNameTable();

    // The shared entry (null for a handle made before start-up). The
    // archive's name table is keyed by it.
    MvNameEntry* GetEntry() const { return m_entry; }
    // Makes this handle share entry (adding a reference).
    void SetEntry(MvNameEntry* entry);
    uint32_t GetRefCount() const;

private:
    void SetText(const char* text);
    void ReleaseEntry();
    // A null handle reads and compares as the empty name.
    MvNameEntry* Entry() const;

    MvNameEntry* m_entry;
};

MV_NAMESPACE_END
