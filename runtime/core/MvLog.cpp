/*
 * Builds each log line in a stream object and hands it to the listeners when that object is
 * destroyed. The manager holds the listener slots, the level and the indentation; a stream made
 * from a level alone borrows the manager's slots and starts with its indentation. The output
 * operators turn their value into text and end in Append, which keeps the line within the fixed
 * buffer. The level is not tested here: MV_LOG does that through IsEnabled before a stream exists.
 */
#include "runtime/core/MvLog.h"

#include <cstring>

#include "runtime/core/MvFormat.h"

MV_NAMESPACE_BEGIN
namespace Logging {

// Level 6 equals Verbose, so at first no named level is filtered out.
MvLogManager::MvLogManager() : m_level(6), m_indentation(0)
{
    for (auto& slot : m_listeners)
        slot = nullptr;
}

MvLogManager::~MvLogManager()
{
    // Listeners belong to whoever added them.
    for (auto& slot : m_listeners)
        slot = nullptr;
}

// Takes the first free slot. Adding a listener twice fills two slots, and it then gets each line
// twice; when all 32 are taken, the call changes nothing.
void MvLogManager::AddListener(MvLogListener* listener)
{
    if (!listener)
        return;
    for (auto& slot : m_listeners)
    {
        if (!slot)
        {
            slot = listener;
            return;
        }
    }
}

void MvLogManager::RemoveListener(MvLogListener* listener)
{
    if (!listener)
        return;
    // Clears every slot holding the listener, so one call undoes repeated adds.
    for (auto& slot : m_listeners)
        if (slot == listener)
            slot = nullptr;
}

// Sends to the listeners whatever the level or muting; callers wanting the threshold test
// IsEnabled first.
void MvLogManager::Dispatch(const char* text, int level)
{
    for (MvLogListener* listener : m_listeners)
        if (listener)
            listener->Log(text, level);
}

void MvLogManager::Indent()
{
    if (MvLogManager* manager = Instance())
        ++manager->m_indentation;
}

void MvLogManager::Unindent()
{
    if (MvLogManager* manager = Instance())
        --manager->m_indentation;
}

MvLogStream::MvLogStream(MvLogListener* const* listeners, int level)
    : m_length(0), m_listeners(listeners), m_level(level)
{
    std::memset(m_text, 0, sizeof(m_text));
}

// Needs an existing manager, which MV_LOG has already checked through IsEnabled.
MvLogStream::MvLogStream(int level)
    : MvLogStream(MvLogManager::Instance()->GetListeners(), level)
{
    Indent(MvLogManager::Instance()->GetIndentation());
}

MvLogStream::~MvLogStream()
{
    // The slots are read now, not at construction, so the line goes to those registered when the
    // statement ends. With null listeners the stream only builds text.
    if (m_listeners)
        for (int i = 0; i < MvLogManager::kMaxListeners; ++i)
            if (m_listeners[i])
                m_listeners[i]->Log(m_text, m_level);
    m_length = 0;
    std::memset(m_text, 0, sizeof(m_text));
}

void MvLogStream::Indent(int count)
{
    // Four spaces a step, so a depth of 2 gives eight; a zero or negative count adds nothing.
    for (int i = 0; i < count; ++i)
        Append("    ", 4);
}

MvLogStream& MvLogStream::Append(const char* text, uint32_t length)
{
    if (!text || m_length >= kBufferSize - 1)
        return *this;
    // One byte is kept for the terminator, so a line holds at most 1023 characters. With 1020
    // already used, appending 10 copies only the first 3.
    uint32_t room = kBufferSize - 1 - m_length;
    uint32_t n = length < room ? length : room;
    std::memcpy(m_text + m_length, text, n);
    m_length += n;
    m_text[m_length] = '\0';
    return *this;
}

MvLogStream& MvLogStream::operator<<(const char* text)
{
    if (!text)
        return *this;
    return Append(text, static_cast<uint32_t>(std::strlen(text)));
}

MvLogStream& MvLogStream::operator<<(int32_t value)
{
    char scratch[kMvFormatBufferSize];
    int n = MvFormatInt(scratch, value);
    return Append(scratch, static_cast<uint32_t>(n));
}

MvLogStream& MvLogStream::operator<<(uint32_t value)
{
    // "%d" of an unsigned value: above 2^31 - 1 it reads as negative.
    return *this << static_cast<int32_t>(value);
}

MvLogStream& MvLogStream::operator<<(float value)
{
    char scratch[kMvFormatBufferSize];
    int n = MvFormatFloat(scratch, value);
    return Append(scratch, static_cast<uint32_t>(n));
}

MvLogStream& MvLogStream::operator<<(double value)
{
    char scratch[kMvFormatBufferSize];
    int n = MvFormatFloat(scratch, value);
    return Append(scratch, static_cast<uint32_t>(n));
}

MvLogStream& MvLogStream::operator<<(const void* pointer)
{
    char scratch[kMvFormatBufferSize];
    int n = MvFormatPointer(scratch, pointer);
    return Append(scratch, static_cast<uint32_t>(n));
}

MvLogSuppressor::MvLogSuppressor() : m_savedLevel(0)
{
    if (MvLogManager* manager = MvLogManager::Instance())
    {
        m_savedLevel = manager->GetLevel();
        // Level 0 lies below Panic, which is 1, so all named levels are muted. Nested suppressors
        // restore correctly when destroyed in reverse order, each returning the level it found.
        manager->SetLevel(0);
    }
}

MvLogSuppressor::~MvLogSuppressor()
{
    if (MvLogManager* manager = MvLogManager::Instance())
        manager->SetLevel(m_savedLevel);
}

}  // namespace Logging
MV_NAMESPACE_END
