#pragma once
// One opaque user-data pointer for the application: null at construction,
// copied with its object, never archived. The application owns what it
// points to.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvDataContainer
{
public:
    MvDataContainer() : m_userData(nullptr) {}

    void* GetUserData() const { return m_userData; }
    void SetUserData(void* data) { m_userData = data; }

protected:
    void* m_userData;
};

MV_NAMESPACE_END
