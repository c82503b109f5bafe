#pragma once
// One input of a face-graph node: the source node, the link function that
// transforms its value and the function's parameter values (at most four).

#include <cstdint>

#include "runtime/core/MvDataContainer.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvObject.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNode;
class MvLinkFn;

class MvFaceGraphNodeLink : public MvObject, public MvDataContainer
{
    MV_DECLARE_CLASS(MvFaceGraphNodeLink)

public:
    static constexpr uint32_t kMaxParams = 4;

    MvFaceGraphNodeLink();
    MvFaceGraphNodeLink(const MvName& sourceName, MvFaceGraphNode* sourceNode, const MvName& linkFnName,
                        int32_t linkFnType, const MvArray<float>& params);
    MvFaceGraphNodeLink(const MvFaceGraphNodeLink& other) = default;
    MvFaceGraphNodeLink& operator=(const MvFaceGraphNodeLink& other) = default;
    ~MvFaceGraphNodeLink() override = default;

    void Serialize(MvArchive& archive) override;

    const MvName& GetSourceName() const { return m_sourceName; }
    MvFaceGraphNode* GetSourceNode() const { return m_sourceNode; }
    // Null keeps the pointer and resets only the name.
    void SetNode(MvFaceGraphNode* node);

    MvName GetLinkFnName() const { return m_linkFnName; }
    int32_t GetLinkFnType() const { return m_linkFnType; }
    void SetLinkFnName(const MvName& name);
    void SetLinkFn(const MvLinkFn* function);

    const MvArray<float>& GetFunctionParameters() const { return m_params; }
    void SetParams(const MvArray<float>& params) { m_params = params; }
    // p0, or 1.0 without parameters.
    float GetFirstParameter() const { return m_params.IsEmpty() ? 1.0f : m_params[0]; }
    void SetFirstParameter(float value);

private:
    MvName m_sourceName;
    MvFaceGraphNode* m_sourceNode;
    MvName m_linkFnName;
    int32_t m_linkFnType;
    MvArray<float> m_params;
};

MV_NAMESPACE_END
