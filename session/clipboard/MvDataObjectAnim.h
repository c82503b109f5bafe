#pragma once
// The clipboard's animation, format "application/vnd.movara.anim".

#include "session/clipboard/MvArchiveDataObject.h"

MV_NAMESPACE_BEGIN

class MvAnim;

class MvDataObjectAnim : public MvArchiveDataObject
{
public:
    MvDataObjectAnim();
    explicit MvDataObjectAnim(const MvAnim& anim);

    // False (and the block empty) when the animation cannot be archived.
    bool SetAnim(const MvAnim& anim);
    // False, and the animation unchanged, for an empty, damaged, newer or
    // foreign block.
    bool GetAnim(MvAnim& anim) const;
};

MV_NAMESPACE_END
