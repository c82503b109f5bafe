#pragma once
// Writes an analysis data archive: the scrambled body, then one data record
// per file, whose name carries the check of its bytes that the reader holds
// it to. The program never writes archives; the build's archive tool and
// tests do.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvAnalysisDataArchiveSourceFile
{
    MvString name;
    MvArray<uint8_t> data;
};

struct MvAnalysisDataArchiveSourceLanguage
{
    MvString name;
    MvString annotation;
    MvArray<MvAnalysisDataArchiveSourceFile> files;
};

// The archive's bytes; false when the archive could not be written.
bool MvWriteAnalysisDataArchive(const MvArray<MvAnalysisDataArchiveSourceLanguage>& languages,
                                MvArray<uint8_t>& bytes);

MV_NAMESPACE_END
