#pragma once
// The skeletal animations scheduled at studio times, as an interval tree:
// a balanced tree keyed by start time whose nodes also know the latest end
// in their subtree, so that the entries playing at a time are found without
// visiting the whole tree. Per frame: BeginFrame, blend-mask entries,
// Update and EndFrame, all at the same studio time.

#include <cstdint>

#include "OgreSupport/Inc/MvOgreAnimationStateInterface.h"
#include "runtime/animation/MvSkeletalAnimationEventDefinition.h"
#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

// The floor of every end-time maximum (the smallest normal float).
inline constexpr float kMvAnimationTreeMinEnd = 1.17549435e-38f;

// One scheduled animation. Without a state it is inert: it changes nothing
// and weighs 0.
class MvOgreAnimationTreeEntry
{
public:
    // length is the state's length, or one frame when that is 0.
    MvOgreAnimationTreeEntry(Ogre::Animation* animation, MvOgreAnimationStateInterface* state,
                             const MvSkeletalAnimationEventDefinition& definition, float length);
    // Deactivates.
    ~MvOgreAnimationTreeEntry();
    MvOgreAnimationTreeEntry(const MvOgreAnimationTreeEntry&) = delete;
    MvOgreAnimationTreeEntry& operator=(const MvOgreAnimationTreeEntry&) = delete;

    void Activate();
    void Deactivate();
    float GetWeight() const;
    void SetWeight(float weight);
    void SetBlendMaskEntry(uint16_t boneHandle, float weight);
    // Time position and blend weight at studio time t.
    void Update(float t);

    const MvSkeletalAnimationEventDefinition& GetDefinition() const { return m_definition; }
    float GetStartTime() const { return m_definition.GetStartTime(); }
    float GetEndTime() const { return m_endTime; }
    float GetLength() const { return m_length; }
    MvOgreAnimationStateInterface* GetState() const { return m_state; }

private:
    bool IsInert() const { return !m_animation || !m_state; }

    Ogre::Animation* m_animation;
    MvOgreAnimationStateInterface* m_state;
    MvSkeletalAnimationEventDefinition m_definition;
    float m_length;
    float m_endTime;
    float m_timeFactor;
    float m_blendIn;
    float m_blendOut;
    float m_blendOutStart;
    float m_magnitude;
    bool m_reverse;
};

class MvActiveAnimationNotificationInterface
{
public:
    virtual ~MvActiveAnimationNotificationInterface() = default;
    virtual void OnAnimationActivated(MvOgreAnimationTreeEntry* entry) = 0;
    virtual void OnAnimationDeactivated(MvOgreAnimationTreeEntry* entry) = 0;
};

// The entries of one start time, in the order added; owns them.
class MvOgreAnimationTreeEntryList
{
public:
    MvOgreAnimationTreeEntryList() = default;
    ~MvOgreAnimationTreeEntryList();
    MvOgreAnimationTreeEntryList(const MvOgreAnimationTreeEntryList&) = delete;
    MvOgreAnimationTreeEntryList& operator=(const MvOgreAnimationTreeEntryList&) = delete;

    // Takes the entry; false (not taken) for none or one held already.
    bool Add(MvOgreAnimationTreeEntry* entry);
    // Tells the notification it goes, then deletes it; false when not held.
    bool Remove(MvOgreAnimationTreeEntry* entry, MvActiveAnimationNotificationInterface* notification);
    MvOgreAnimationTreeEntry* Find(const MvSkeletalAnimationEventDefinition& definition) const;
    bool IsEmpty() const { return m_entries.IsEmpty(); }
    uint32_t GetNumEntries() const { return m_entries.Length(); }
    MvOgreAnimationTreeEntry* GetEntry(uint32_t index) const { return m_entries[index]; }
    float GetMaxEndTime() const { return m_maxEndTime; }

private:
    float m_maxEndTime = kMvAnimationTreeMinEnd;
    MvArray<MvOgreAnimationTreeEntry*> m_entries;
};

class MvOgreSkeletalAnimationTree
{
public:
    // What a node holds besides the tree's own bookkeeping.
    struct NodeValue
    {
        MvOgreAnimationTreeEntryList* list = nullptr;  // owned by the tree
        float subtreeMaxEnd = kMvAnimationTreeMinEnd;
    };

    class AnimationTree : public MvAVLTree<float, NodeValue>, public MvActiveAnimationNotificationInterface
    {
    public:
        using Node = MvAVLTree<float, NodeValue>::Node;

        AnimationTree();
        ~AnimationTree() override;
        AnimationTree(const AnimationTree&) = delete;
        AnimationTree& operator=(const AnimationTree&) = delete;

        // Deletes every list and entry; the active list empties.
        void Clear() override;
        // Lists are owned, so another tree's are not taken over: nothing is copied.
        void Assign(const MvTreeBase<Node>& other) override;
        void UpdateNode(Node* node) override;

        void OnAnimationActivated(MvOgreAnimationTreeEntry* entry) override;
        void OnAnimationDeactivated(MvOgreAnimationTreeEntry* entry) override;

        // The node of that start time, null for none.
        Node* FindNode(float start) { return this->Search(start); }
        // Recomputes the subtree maxima from node up to the root.
        void UpdateUpwards(Node* node);

        struct ActiveItem
        {
            bool seen;
            MvOgreAnimationTreeEntry* entry;
        };
        MvArray<ActiveItem> active;
        uint32_t entryCount = 0;
        float remainingWeight = 1.0f;

    private:
        void EmptyActive();
    };

    // The states are not owned (the blend manager's set of the entity).
    explicit MvOgreSkeletalAnimationTree(MvOgreAnimationStateSetInterface* states);

    bool Add(const MvSkeletalAnimationEventDefinition& definition);
    bool Remove(const MvSkeletalAnimationEventDefinition& definition);
    void Clear();

    // Definitions appended: ascending start time, one start time in the
    // order added.
    void GetAnims(MvArray<MvSkeletalAnimationEventDefinition>& out) const;
    // Those with start <= t <= end.
    void GetAnimsContainingTime(float t, MvArray<MvSkeletalAnimationEventDefinition>& out) const;
    // Those whose span meets the closed range [a, b].
    void GetAnimsInTimeRange(float a, float b, MvArray<MvSkeletalAnimationEventDefinition>& out) const;

    void BeginFrame(float t);
    void SetBlendMaskEntry(uint16_t boneHandle, float weight);
    void Update(float t);
    void EndFrame(float t);

    int32_t GetNumAnims() const { return static_cast<int32_t>(m_tree.entryCount); }
    float GetRemainingWeight() const { return m_tree.remainingWeight; }
    // The entries playing since the frame began, in activation order.
    uint32_t GetNumActive() const { return m_tree.active.Length(); }
    MvOgreAnimationTreeEntry* GetActive(uint32_t index) const { return m_tree.active[index].entry; }

private:
    using Node = AnimationTree::Node;

    template <typename Visit>
    static void VisitContaining(Node* node, float t, Visit& visit);
    template <typename Visit>
    static void VisitInRange(Node* node, float a, float b, Visit& visit);

    MvOgreAnimationStateSetInterface* m_states;
    mutable AnimationTree m_tree;
};

// Equal when the names match byte for byte and all five values exactly.
bool MvSameSkeletalAnimationEvent(const MvSkeletalAnimationEventDefinition& a,
                                  const MvSkeletalAnimationEventDefinition& b);

MV_NAMESPACE_END
