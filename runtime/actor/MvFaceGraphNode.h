#pragma once
// The abstract base of every face-graph node kind: a name, a value range, an
// input operation combining its input links, the nodes it feeds and its user
// properties. Nodes hold no evaluated value.

#include <cstdint>

#include "runtime/core/MvDataContainer.h"
#include "runtime/actor/MvFaceGraphNodeLink.h"
#include "runtime/actor/MvFaceGraphNodeUserProperty.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNode : public MvNamedObject, public MvDataContainer
{
    MV_DECLARE_CLASS(MvFaceGraphNode)

public:
    enum InputOperation : int32_t
    {
        IO_Sum = 0,
        IO_Multiply = 1,
        IO_Max = 2,
        IO_Min = 3
    };

    MvFaceGraphNode();
    ~MvFaceGraphNode() override = default;

    void Serialize(MvArchive& archive) override;

    virtual MvFaceGraphNode* Clone() const = 0;
    // Name, range, operation and the user properties the target also has.
    virtual void CopyData(MvFaceGraphNode* target) const;
    // Stores the value when at most 0, else 0; whether it was at most 0.
    virtual bool SetMin(float value);
    virtual bool HasFixedMin() const { return false; }
    // Stores the value when at least 0, else 0; whether it was at least 0.
    virtual bool SetMax(float value);
    virtual bool HasFixedMax() const { return false; }
    virtual void SetInputOperation(int32_t operation) { m_inputOperation = operation; }
    virtual bool HasFixedInputOperation() const { return false; }
    // The hook by which a kind refuses a link.
    virtual bool AddInputLink(const MvFaceGraphNodeLink& link);
    // -1: no limit.
    virtual int32_t GetMaxNumInputs() const { return -1; }

    static MvClass* RegisterClass() { return StaticClass(); }

    float GetMin() const { return m_min; }
    float GetMax() const { return m_max; }
    int32_t GetInputOperation() const { return m_inputOperation; }

    uint32_t GetNumInputLinks() const { return m_inputLinks.Length(); }
    const MvFaceGraphNodeLink& GetInputLink(uint32_t index) const { return m_inputLinks[index]; }
    MvFaceGraphNodeLink& GetInputLink(uint32_t index) { return m_inputLinks[index]; }
    void SetInputLink(uint32_t index, const MvFaceGraphNodeLink& link) { m_inputLinks[index] = link; }
    void RemoveInputLink(uint32_t index) { m_inputLinks.Remove(index); }
    void SortInputLinks();

    uint32_t GetNumOutputNodes() const { return m_outputs.Length(); }
    MvFaceGraphNode* GetOutputNode(uint32_t index) const { return m_outputs[index]; }
    void AddOutputNode(MvFaceGraphNode* node) { m_outputs.PushBack(node); }
    void RemoveOutputNode(uint32_t index) { m_outputs.Remove(index); }
    // Frees the output list's storage.
    void ClearOutputNodes() { m_outputs.Clear(); }

    // The depth-first walk of the cycle check; uses the visiting flags.
    bool HasCycle();
    uint8_t GetVisitingFlag() const { return m_visiting; }
    void SetVisitingFlag(uint8_t flag) { m_visiting = flag; }

    uint32_t GetNumUserProperties() const { return m_userProperties.Length(); }
    const MvFaceGraphNodeUserProperty& GetUserProperty(uint32_t index) const { return m_userProperties[index]; }
    int32_t FindUserProperty(const MvName& name) const;
    void AddUserProperty(const MvFaceGraphNodeUserProperty& property);
    void ReplaceUserProperty(const MvFaceGraphNodeUserProperty& property);

    // The whole link array (used when a node is replaced by another kind).
    const MvArray<MvFaceGraphNodeLink>& GetInputLinks() const { return m_inputLinks; }
    void SetInputLinks(const MvArray<MvFaceGraphNodeLink>& links) { m_inputLinks = links; }

protected:
    uint8_t m_visiting;
    float m_min;
    float m_max;
    int32_t m_inputOperation;
    MvArray<MvFaceGraphNodeLink> m_inputLinks;
    MvArray<MvFaceGraphNode*> m_outputs;
    MvArray<MvFaceGraphNodeUserProperty> m_userProperties;
};

MV_NAMESPACE_END
