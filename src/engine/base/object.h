#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The base of every polymorphic class that content can name: components, assets, steps, tasks, commands.
class Configurable {
public:
    Configurable() = default;
    Configurable(const Configurable&) = delete;
    Configurable& operator=(const Configurable&) = delete;
    virtual ~Configurable() = default;

    /// Called once content has set the fields (not for copies). An `Error` thrown here is reported with file and line.
    virtual void OnLoaded() {}
};

/// Names one `Object` for ever, and knows whether it still exists.
class Identity {
public:
    bool IsAlive() const { return m_id != 0 && m_tenants[m_seat] == m_id; }

    /// Never reused; 0 stands for no object.
    int Id() const { return m_id; }

private:
    friend class Object;

    /// The id of the object that holds each seat now.
    static inline int* m_tenants = nullptr;

    int m_id = 0;
    std::uint32_t m_seat = 0;
};

/// Something that a `Ref` can point to: a node or a component. Its memory may outlast its life, while a coroutine of
/// its own is running and until the frame ends.
class Object : public Configurable, public std::enable_shared_from_this<Object> {
public:
    ~Object() override;

    int InstanceId() const { return m_identity.Id(); }
    const Identity& GetIdentity() const { return m_identity; }

    /// False once destroyed. A task asks this after a wait, before it touches its node again.
    bool IsAlive() const { return m_identity.IsAlive(); }

protected:
    Object();

    /// From here on every `Ref` to this object reads as empty.
    void Expire();

private:
    Identity m_identity;
};

} // namespace engine
