#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Empties every slot, the one filled last first. The `Runtime` calls it when it ends.
void ResetSlots();

namespace detail {
void OnSlotReset(std::function<void()> reset);
}

/// Process-wide state that lasts as long as the `Runtime`: made on first use, and made anew in the next runtime.
///
///     static inline engine::Slot<std::vector<Ref<Character>>> m_allCharacters;
///
/// A static `Ref` needs no slot: it empties when its target goes.
template <class T>
class Slot {
public:
    constexpr Slot() = default;
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    T& operator*() { return m_value ? *m_value : Fill(); }
    T* operator->() { return &**this; }

    /// The value if there is one, without making it.
    T* Peek() const { return m_value; }

private:
    T& Fill()
    {
        auto value = std::make_shared<T>();
        m_value = value.get();
        detail::OnSlotReset([this, value] { m_value = nullptr; });
        return *m_value;
    }

    T* m_value = nullptr; ///< Owned by the reset list, so that a slot has no destructor to run at exit.
};

} // namespace engine
