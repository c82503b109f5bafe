#include "runtime/core/MvReadOnlyText.h"

#include <cstdint>

#include <link.h>

MV_NAMESPACE_BEGIN

namespace {

struct ReadOnlySegments
{
    static constexpr int kMaxSegments = 8;
    uintptr_t begin[kMaxSegments];
    uintptr_t end[kMaxSegments];
    int count = 0;
};

// The first object dl_iterate_phdr reports is the main program, which is
// never unloaded; segments without write permission stay read-only.
int CollectMainProgram(dl_phdr_info* info, size_t, void* data)
{
    auto& segments = *static_cast<ReadOnlySegments*>(data);
    for (int i = 0; i < info->dlpi_phnum && segments.count < ReadOnlySegments::kMaxSegments; ++i)
    {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0)
            continue;
        segments.begin[segments.count] = info->dlpi_addr + header.p_vaddr;
        segments.end[segments.count] = info->dlpi_addr + header.p_vaddr + header.p_memsz;
        ++segments.count;
    }
    return 1;  // stop after the main program
}

const ReadOnlySegments& MainProgramSegments()
{
    static const ReadOnlySegments segments = [] {
        ReadOnlySegments found;
        dl_iterate_phdr(CollectMainProgram, &found);
        return found;
    }();
    return segments;
}

}  // namespace

bool MvIsReadOnlyProgramText(const char* text)
{
    const uintptr_t address = reinterpret_cast<uintptr_t>(text);
    const ReadOnlySegments& segments = MainProgramSegments();
    for (int i = 0; i < segments.count; ++i)
        if (address >= segments.begin[i] && address < segments.end[i])
            return true;
    return false;
}

MV_NAMESPACE_END
