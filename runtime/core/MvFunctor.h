#pragma once
// A copyable callable value: a free function, or a member function bound to
// an object, behind a small implementation object that the functor owns and
// clones on copy. MvFunctor<R> takes no argument, MvFunctor<R, A1> one and
// MvFunctor<R, A1, A2> two. The bound object is not owned.
//
//   MvFunctor<void, MvConsoleVariable&> onChange(&client, &MvOgreClient::OnChanged);
//   if (!onChange.IsEmpty())
//       onChange(variable);

#include <type_traits>
#include <utility>

#include "runtime/core/MvMemory.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Marks an unused argument.
struct MvNullType
{
};

namespace PrivateImpl {

template <typename R>
class MvFunctorImplBase
{
public:
    virtual ~MvFunctorImplBase() = default;
    virtual MvFunctorImplBase* Clone() const = 0;
};

}  // namespace PrivateImpl

template <typename R, typename A1, typename A2>
class MvFunctorImpl : public PrivateImpl::MvFunctorImplBase<R>, public MvUseAllocator
{
public:
    MvFunctorImpl* Clone() const override = 0;
    virtual R operator()(A1 a1, A2 a2) = 0;
};

template <typename R, typename A1>
class MvFunctorImpl<R, A1, MvNullType> : public PrivateImpl::MvFunctorImplBase<R>, public MvUseAllocator
{
public:
    MvFunctorImpl* Clone() const override = 0;
    virtual R operator()(A1 a1) = 0;
};

template <typename R>
class MvFunctorImpl<R, MvNullType, MvNullType> : public PrivateImpl::MvFunctorImplBase<R>, public MvUseAllocator
{
public:
    MvFunctorImpl* Clone() const override = 0;
    virtual R operator()() = 0;
};

namespace PrivateImpl {

// Overrides the call of each arity and hands the arguments to the handler's
// Invoke, so a handler is written once for all three.
template <typename Handler, typename R, typename A1, typename A2>
class MvFunctorCall : public MvFunctorImpl<R, A1, A2>
{
public:
    R operator()(A1 a1, A2 a2) override
    {
        return static_cast<Handler*>(this)->Invoke(std::forward<A1>(a1), std::forward<A2>(a2));
    }
};

template <typename Handler, typename R, typename A1>
class MvFunctorCall<Handler, R, A1, MvNullType> : public MvFunctorImpl<R, A1, MvNullType>
{
public:
    R operator()(A1 a1) override { return static_cast<Handler*>(this)->Invoke(std::forward<A1>(a1)); }
};

template <typename Handler, typename R>
class MvFunctorCall<Handler, R, MvNullType, MvNullType> : public MvFunctorImpl<R, MvNullType, MvNullType>
{
public:
    R operator()() override { return static_cast<Handler*>(this)->Invoke(); }
};

template <typename Handler, typename Functor>
using MvFunctorCallFor = MvFunctorCall<Handler, typename Functor::ResultType, typename Functor::Arg1Type,
                                       typename Functor::Arg2Type>;

}  // namespace PrivateImpl

// Calls a free function. A void functor drops the function's result.
template <typename Functor, typename Function>
class MvFunctorHandler : public PrivateImpl::MvFunctorCallFor<MvFunctorHandler<Functor, Function>, Functor>
{
public:
    explicit MvFunctorHandler(Function function) : m_function(function) {}

    MvFunctorHandler* Clone() const override { return new MvFunctorHandler(m_function); }

    template <typename... Args>
    typename Functor::ResultType Invoke(Args&&... args)
    {
        if constexpr (std::is_void_v<typename Functor::ResultType>)
            m_function(std::forward<Args>(args)...);
        else
            return m_function(std::forward<Args>(args)...);
    }

private:
    Function m_function;
};

// Calls a member function on an object it does not own.
template <typename Functor, typename Object, typename Member>
class MvMemberFunctionHandler
    : public PrivateImpl::MvFunctorCallFor<MvMemberFunctionHandler<Functor, Object, Member>, Functor>
{
public:
    MvMemberFunctionHandler(Object* object, Member member) : m_object(object), m_member(member) {}

    MvMemberFunctionHandler* Clone() const override { return new MvMemberFunctionHandler(m_object, m_member); }

    template <typename... Args>
    typename Functor::ResultType Invoke(Args&&... args)
    {
        if constexpr (std::is_void_v<typename Functor::ResultType>)
            (m_object->*m_member)(std::forward<Args>(args)...);
        else
            return (m_object->*m_member)(std::forward<Args>(args)...);
    }

private:
    Object* m_object;
    Member m_member;
};

template <typename R, typename A1 = MvNullType, typename A2 = MvNullType>
class MvFunctor
{
public:
    using ResultType = R;
    using Arg1Type = A1;
    using Arg2Type = A2;
    using Impl = MvFunctorImpl<R, A1, A2>;

    MvFunctor() : m_impl(nullptr) {}

    template <typename Function>
        requires std::is_function_v<std::remove_pointer_t<Function>>
    MvFunctor(Function function) : m_impl(new MvFunctorHandler<MvFunctor, Function>(function))
    {
    }

    template <typename Object, typename Member>
        requires std::is_member_function_pointer_v<Member>
    MvFunctor(Object* object, Member member)
        : m_impl(new MvMemberFunctionHandler<MvFunctor, Object, Member>(object, member))
    {
    }

    MvFunctor(const MvFunctor& other) : m_impl(other.m_impl ? other.m_impl->Clone() : nullptr) {}
    MvFunctor(MvFunctor&& other) noexcept : m_impl(other.m_impl) { other.m_impl = nullptr; }
    ~MvFunctor() { delete m_impl; }

    // Clones the source before the old implementation goes, so assigning a
    // functor to itself is safe.
    MvFunctor& operator=(const MvFunctor& other)
    {
        Impl* copy = other.m_impl ? other.m_impl->Clone() : nullptr;
        delete m_impl;
        m_impl = copy;
        return *this;
    }
    MvFunctor& operator=(MvFunctor&& other) noexcept
    {
        if (this != &other)
        {
            delete m_impl;
            m_impl = other.m_impl;
            other.m_impl = nullptr;
        }
        return *this;
    }

    bool IsEmpty() const { return m_impl == nullptr; }
    explicit operator bool() const { return m_impl != nullptr; }

    // Calling an empty functor is not allowed.
    R operator()() const
        requires std::is_same_v<A1, MvNullType>
    {
        return (*m_impl)();
    }
    R operator()(A1 a1) const
        requires(!std::is_same_v<A1, MvNullType> && std::is_same_v<A2, MvNullType>)
    {
        return (*m_impl)(std::forward<A1>(a1));
    }
    R operator()(A1 a1, A2 a2) const
        requires(!std::is_same_v<A2, MvNullType>)
    {
        return (*m_impl)(std::forward<A1>(a1), std::forward<A2>(a2));
    }

private:
    Impl* m_impl;
};

MV_NAMESPACE_END
